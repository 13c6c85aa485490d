/*
 * Keeps a number inside a range, shows it by moving the anchors of a fill and a handle, and turns
 * pointer positions back into that number. Value changes go through Set, which clamps, refreshes
 * the anchors and then notifies if asked. A press or drag goes through UpdateDrag, which makes a 0
 * to 1 fraction of the screen point and hands it to SetNormalizedValue. OnPointerDown leaves the
 * grab offset in m_offset for the OnDrag calls that follow.
 */
#include "Engine/UI/Slider.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {
namespace {

RectTransform* ParentRect(RectTransform* rt) {
    return rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
}
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void Slider::OnEnable() {
    // Clamps the stored value to the current limits without an event. The visuals are refreshed
    // separately because Set returns early when the value is unchanged.
    Selectable::OnEnable();
    Set(m_value, false);
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    m_min = v;
    // The value may now lie outside the range, and moving it back in notifies listeners. Even if
    // it stays put, its share of the range has changed, hence the UpdateVisuals after Set.
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::value() const {
    return m_wholeNumbers ? std::nearbyint(m_value) : m_value;
}

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse order, so they are sorted before clamping.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    float c = Mathf::Clamp(v, lo, hi);
    // Halves go to the even number, as the engine rounds.
    return m_wholeNumbers ? std::nearbyint(c) : c;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2 gives
    // (2 - 10) / (0 - 10) = 0.8.
    if (Mathf::Approximately(m_min, m_max)) return 0;
    return Mathf::Clamp01((value() - m_min) / (m_max - m_min));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(m_min + (m_max - m_min) * Mathf::Clamp01(v));
}

void Slider::Set(float input, bool sendCallback) {
    float v = ClampValue(input);
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    // Listeners run last, so they find the new value and visuals in place; the equality test above
    // ends the recursion if one sets the same value again.
    if (sendCallback) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    int a = axis();
    float nv = normalizedValue();
    if (RectTransform* fill = m_fillRect.Get(); fill && ParentRect(fill)) {
        Vector2 min{0, 0}, max{1, 1};
        auto* img = fill->gameObject()->GetComponent<Image>();
        // A filled image keeps its full anchors and shows the value by its fill amount. Otherwise
        // the anchors shrink: at 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (img && img->type() == Image::Type::Filled)
            img->SetFillAmount(nv);
        else if (reverseValue())
            SetAxis(min, a, 1 - nv);
        else
            SetAxis(max, a, nv);
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_handleRect.Get(); handle && ParentRect(handle)) {
        Vector2 min{0, 0}, max{1, 1};
        float at = reverseValue() ? 1 - nv : nv;
        SetAxis(min, a, at);
        SetAxis(max, a, at);
        handle->SetAnchors(min, max);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the handle's parent, else the fill's parent, else the slider's own rectangle.
    RectTransform* clickRect = ParentRect(m_handleRect.Get());
    if (!clickRect) clickRect = ParentRect(m_fillRect.Get());
    if (!clickRect) clickRect = dynamic_cast<RectTransform*>(transform());
    if (!clickRect) return;
    Rect r = clickRect->rect();
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position, nullptr,
                                                                  &local))
        return;
    // Measures from the rectangle's lower corner instead of its pivot. On a 200 wide track, a
    // point 60 along with a grab offset of 10 gives 0.25, or 0.75 when reversed.
    local = local - Vector2{r.x, r.y};
    float v = Mathf::Clamp01((Axis(local, axis()) - Axis(m_offset, axis())) / size);
    SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Clears the offset of an earlier grab, which would otherwise shift a press on the track.
    m_offset = {};
    RectTransform* handle = m_handleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position)) {
        // Grabbing the handle keeps it under the finger instead of jumping its centre there.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, nullptr,
                                                                     &local))
            m_offset = local - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked again on each drag, so a slider disabled in mid-drag stops following the pointer.
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace Engine
