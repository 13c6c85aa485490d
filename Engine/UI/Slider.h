/*
 * Declares a slider whose value, limits and direction are private state, changed through setters
 * that keep the value and the visuals in step. The value setters share the private Set and differ
 * in whether onValueChanged fires. The pointer handlers feed the same path, so user input and code
 * obey the same clamping.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle and a handle and set by
// pressing or dragging along the slider.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    void OnEnable() override;

    RectTransform* fillRect() const { return m_fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    float minValue() const { return m_min; }
    void SetMinValue(float v);
    float maxValue() const { return m_max; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool on);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    // Still clamps and redraws; only the event is left out, which lets a listener write back
    // without calling itself.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    // Returns 0 for x and 1 for y, whichever way the slider runs; reverseValue() carries the sign.
    int axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reverseValue() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    float ClampValue(float v) const;
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> m_fillRect, m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    // The minimum may exceed the maximum; clamping sorts the two.
    float m_min = 0, m_max = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    // Distance from the handle's centre to the point where it was grabbed, zero after a press
    // elsewhere.
    Vector2 m_offset;
};

}  // namespace Engine
