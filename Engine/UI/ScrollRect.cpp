/*
 * Moves a content rectangle inside a view rectangle in answer to drags, the wheel, leftover
 * velocity and code that sets a position. UpdateBounds measures both rectangles in the view's
 * local space, and CalculateOffset uses the result to find the correction that closes a gap at an
 * edge. The handlers move the content at once, while LateUpdate springs it back, lets it glide,
 * samples the drag velocity and raises the change event. The cached bounds describe the content
 * where it last stood, so they are refreshed before they are read.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {
namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Needed for temporaries such as the result of Bounds::min(), which cannot bind to the non-const
// overload.
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Turns an overshoot into a smaller one that grows ever more slowly and never reaches viewSize.
// With an overshoot of 100 in a view of 200, 1 - 1 / 1.275 is about 0.216, giving about 43 units.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// A critically damped spring toward a target, as the engine's smooth damp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or passed the target from either side. The output then lands
    // exactly on the target and the velocity becomes zero. This divides by deltaTime, so callers
    // must pass a value above zero, as LateUpdate does.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace

// Forgets the last snapshot, so the first LateUpdate after enabling records a baseline without
// raising onValueChanged.
void ScrollRect::OnEnable() {
    m_hasPrev = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_scrolling = false;
    m_velocity = {};
}

// Can be null when no viewport is set and the object's own transform is not a RectTransform; the
// bounds methods test for that.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Takes the smallest upright box, in view space, around the four transformed corners, so a rotated
// or scaled content is covered too. Without a content or a view the bounds are empty.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = m_content.Get();
    RectTransform* view = viewRect();
    if (!content || !view) return {};
    auto corners = content->GetWorldCorners();
    view->GetWorldCorners();
    Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-min.x, -min.y};
    for (auto& c : corners) {
        Vector3 p = toView.MultiplyPoint(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {(min + max) / 2, max - min};
}

// Const because it only refreshes the mutable cache, which lets the normalized position getters
// call it. Without a view the earlier bounds stay as they were.
void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    m_viewBounds = {vr.center(), {vr.width, vr.height}};
    m_contentBounds = ContentBounds();
    RectTransform* content = m_content.Get();
    if (!content) return;
    // A content smaller than the view behaves as if it filled it, placed by its pivot.
    Vector2 size = m_contentBounds.size, pos = m_contentBounds.center, pivot = content->pivot();
    // Widens a small content to the view's size while keeping its pivot side in place. With a view
    // 400 wide, a content 300 wide and pivot x 0, the excess is 100, so the centre moves right by
    // 50 and the left edge stays put.
    auto adjust = [&] {
        Vector2 excess = m_viewBounds.size - size;
        if (excess.x > 0) {
            pos.x -= excess.x * (pivot.x - 0.5f);
            size.x = m_viewBounds.size.x;
        }
        if (excess.y > 0) {
            pos.y -= excess.y * (pivot.y - 0.5f);
            size.y = m_viewBounds.size.y;
        }
    };
    adjust();
    m_contentBounds = {pos, size};
}

// Returns the correction needed if the content were moved by delta from its cached bounds, and
// zero on an axis without a gap. For a view spanning 0 to 100 and a content spanning 20 to 320,
// minOffset is -20, so the content must go 20 to the left. The tolerance of 0.001 keeps rounding
// noise from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = m_contentBounds.min(), max = m_contentBounds.max();
    if (m_horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = m_viewBounds.max().x - max.x;
        float minOffset = m_viewBounds.min().x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    // The upper edge is tested first here, so a gap at the top wins over one at the bottom.
    if (m_vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = m_viewBounds.max().y - max.y;
        float minOffset = m_viewBounds.min().y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that is switched off keeps its current coordinate, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Halts a glide on the press itself, even if no drag follows. An elastic return continues, because
// LateUpdate also acts on a nonzero offset.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    m_velocity = {};
}

// Stores where the pointer and the content started. OnDrag adds the whole pointer movement to this
// start, so errors do not build up from event to event. The pointer is measured in the view, which
// stays still while the content moves.
void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !m_content)
        return;
    UpdateBounds();
    m_pointerStartLocal = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                             &m_pointerStartLocal);
    m_contentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is left alone: what LateUpdate sampled during the drag now drives the glide.
    m_dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !m_content)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                                  &local))
        return;
    UpdateBounds();
    Vector2 pointerDelta = local - m_pointerStartLocal;
    Vector2 position = m_contentStartPosition + pointerDelta;
    // The cached bounds belong to the current position, so the proposed one is passed as a
    // difference from it.
    Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position += offset;
    // Adding the offset has put the content exactly at the edge; the elastic type then lets it go
    // past by the damped amount.
    if (m_movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.size.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.size.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;  // wheel up shows what is above
    // With a single scrolling axis, the larger of the two deltas drives it, so a sideways wheel
    // also moves a vertical list.
    if (m_vertical && !m_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) m_scrolling = true;
    Vector2 position = m_content->anchoredPosition();
    position += delta * m_scrollSensitivity;
    // Only the clamped type is corrected here; an elastic content may pass the edge and is pulled
    // back by LateUpdate.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Requires dt above zero because SmoothDamp may divide by it, and leaves the content to the
    // pointer during a drag.
    if (dt > 0 && !m_dragging && (offset != Vector2{} || m_velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(m_velocity, axis);
                // A wheel event since the last LateUpdate makes the spring three times slower, so
                // it resists the wheel less.
                float smoothTime = m_scrolling ? m_elasticity * 3 : m_elasticity;
                float current = At(content->anchoredPosition(), axis);
                At(position, axis) = SmoothDamp(current, current + At(offset, axis), speed, smoothTime, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(m_velocity, axis) = speed;
            } else if (m_inertia) {
                // Raising the rate to the power dt makes the decay independent of the frame rate.
                // At 0.135, a velocity of 1000 falls to 135 after one second, however many frames
                // that takes. Below 1 it is cut to zero so that the glide ends.
                At(m_velocity, axis) *= std::pow(m_decelerationRate, dt);
                if (std::fabs(At(m_velocity, axis)) < 1) At(m_velocity, axis) = 0;
                At(position, axis) += At(m_velocity, axis) * dt;
            } else {
                At(m_velocity, axis) = 0;
            }
        }
        if (m_movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Must run before UpdatePrevData overwrites the previous position. Blending smooths out uneven
    // pointer movement: a dt of 0.02 moves the velocity a fifth of the way to the new value, and
    // from 0.1 up it is replaced outright.
    if (m_dragging && m_inertia && dt > 0 && m_hasPrev) {
        Vector2 newVelocity = (content->anchoredPosition() - m_prevPosition) / dt;
        float t = Mathf::Clamp01(dt * 10);
        m_velocity = m_velocity + (newVelocity - m_velocity) * t;
    }
    if (!m_hasPrev || !(m_viewBounds == m_prevViewBounds) || !(m_contentBounds == m_prevContentBounds) ||
        content->anchoredPosition() != m_prevPosition) {
        bool first = !m_hasPrev;
        // The snapshot is taken before the event, so if a listener moves the content, the next
        // LateUpdate sees that as a new change.
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
    m_scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    m_prevPosition = m_content ? m_content->anchoredPosition() : Vector2{};
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
    m_hasPrev = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    // Nothing to scroll, which includes a small content that UpdateBounds widened to the view.
    // Leaving here also avoids a division by zero.
    if (m_contentBounds.size.x <= m_viewBounds.size.x ||
        Mathf::Approximately(m_contentBounds.size.x, m_viewBounds.size.x))
        return m_viewBounds.min().x > m_contentBounds.min().x ? 1.f : 0.f;
    return (m_viewBounds.min().x - m_contentBounds.min().x) / (m_contentBounds.size.x - m_viewBounds.size.x);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    if (m_contentBounds.size.y <= m_viewBounds.size.y ||
        Mathf::Approximately(m_contentBounds.size.y, m_viewBounds.size.y))
        return m_viewBounds.min().y > m_contentBounds.min().y ? 1.f : 0.f;
    // Hidden length below the view divided by all hidden length. A view from 0 to 100 over a
    // content from -50 to 250 gives 50 / 200, or 0.25. An overstretched content can give values
    // outside 0 to 1.
    return (m_viewBounds.min().y - m_contentBounds.min().y) / (m_contentBounds.size.y - m_viewBounds.size.y);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionOnAxis(p.x, 0);
    SetNormalizedPositionOnAxis(p.y, 1);
}

// The inverse of the normalized getters; value is not clamped. With 200 units hidden and the
// view's minimum at 0, a value of 0.25 puts the content's minimum at -50.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = m_content.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = At(m_contentBounds.size, axis) - At(m_viewBounds.size, axis);
    float contentMin = At(m_viewBounds.min(), axis) - value * hidden;
    Vector3 local = content->localPosition();
    float& l = axis == 0 ? local.x : local.y;
    float newLocal = l + contentMin - At(m_contentBounds.min(), axis);
    if (std::fabs(l - newLocal) > 0.01f) {
        l = newLocal;
        content->SetLocalPosition(local);
        // Stops the glide on this axis, which would otherwise carry the content away from the
        // position just set.
        At(m_velocity, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace Engine
