#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"

namespace Engine {

// A scroll view: drags and the wheel move a content rectangle inside a viewport; past the edges it
// springs back (elastic), stops (clamped) or goes on (unrestricted); released, it glides on with
// a decelerating velocity. Normalized positions run 0..1 from the left and from the bottom.
// The drag and wheel handlers are virtual for views that share their drags with another.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    // How far a wheel notch moves the content, in its units (reference pixels): about a row of a
    // list, as desktop toolkits scroll, where one unit a notch would take dozens of turns.
    static constexpr float DEFAULT_SCROLL_SENSITIVITY = 60;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* rect) { m_content = rect; }
    RectTransform* viewport() const { return m_viewport.Get(); }
    void SetViewport(RectTransform* rect) { m_viewport = rect; }
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType m) { m_movementType = m; }
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float e) { m_elasticity = e; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool on) { m_inertia = on; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float r) { m_decelerationRate = r; }
    // The distance of one wheel notch (the event's scroll delta counts notches).
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float s) { m_scrollSensitivity = s; }
    Vector2 velocity() const { return m_velocity; }
    void SetVelocity(Vector2 v) { m_velocity = v; }
    bool isDragging() const { return m_dragging; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionOnAxis(v, 1); }

    // The viewport, or this object's rectangle without one.
    RectTransform* viewRect() const;
    void StopMovement() { m_velocity = {}; }

    Event<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds() const;

private:
    struct Bounds {
        Vector2 center, size;
        Vector2 min() const { return center - size / 2; }
        Vector2 max() const { return center + size / 2; }
        bool operator==(const Bounds&) const = default;
    };
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdatePrevData();

    Ref<RectTransform> m_content, m_viewport;
    bool m_horizontal = true, m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = DEFAULT_SCROLL_SENSITIVITY;

    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    mutable Bounds m_viewBounds, m_contentBounds;
    Bounds m_prevViewBounds, m_prevContentBounds;
    Vector2 m_prevPosition;
    bool m_hasPrev = false;
};

}  // namespace Engine
