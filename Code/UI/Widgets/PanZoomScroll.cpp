/*
 * Rescales a scroll view's content from a two-finger pinch or the mouse wheel and decides each
 * frame whether the view may scroll. Update reads the input, Pinch turns finger movement into an
 * increment, and SetZoom applies it within the limits. m_zooming and m_currentThreshold carry a
 * pinch over to the following frames, holding scrolling off until the pause has run out.
 */
#include "Code/UI/Widgets/PanZoomScroll.h"

#include "Engine/Core/Input.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void PanZoomScroll::Awake() {
    m_scrollRect = GetComponent<Engine::ScrollRect>();
}

void PanZoomScroll::Update() {
    Engine::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll) return;
    Engine::RectTransform* content = scroll->content();
    if (!m_zooming && content) {
        const Engine::Vector3 local = content->localPosition();
        // Outside a pinch, content displaced this way keeps scrolling on and takes no zoom input
        // this frame.
        if (local.y < -0.5f || local.x > 0.5f) {
            scroll->SetEnabled(true);
            return;
        }
    }
    if (Engine::Input::touchCount() == 2) {
        m_currentThreshold = 0;
        m_zooming = true;
        Pinch();
    } else {
        m_currentThreshold += Engine::Time::deltaTime();
        if (Engine::Input::touchCount() == 0)
            SetZoom(Engine::Input::mouseScrollDelta().y * WHEEL_AXIS_PER_NOTCH);
        if (m_zooming) {
            if (m_currentThreshold > m_threshold)
                m_zooming = false;
            else
                Pinch();
        }
    }
    scroll->SetEnabled(!m_zooming);
}

void PanZoomScroll::Pinch() {
    if (Engine::Input::touchCount() != 2) return;
    const Engine::Touch first = Engine::Input::GetTouch(0);
    const Engine::Touch second = Engine::Input::GetTouch(1);
    const float now = Engine::Vector2::Distance(first.position, second.position);
    const float before = Engine::Vector2::Distance(first.position - first.deltaPosition,
                                                   second.position - second.deltaPosition);
    // PINCH_FACTOR is negative and SetZoom subtracts: fingers spreading from 200 to 250 at
    // sensibility 1 give -0.05, so a scale of 0.5 grows to 0.55.
    SetZoom((now - before) * PINCH_FACTOR * sensibility);
}

void PanZoomScroll::SetZoom(float increment) {
    Engine::ScrollRect* scroll = m_scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    // Taken before the rescale, which changes the content's extent, and put back after it.
    const float horizontal = scroll->horizontalNormalizedPosition();
    const float vertical = scroll->verticalNormalizedPosition();
    const float scale = Engine::Mathf::Clamp(content->localScale().x - increment, m_zoomOutMin, m_zoomOutMax);
    content->SetLocalScale({scale, scale, scale});
    scroll->SetHorizontalNormalizedPosition(horizontal);
    scroll->SetVerticalNormalizedPosition(vertical);
}

}  // namespace VEDErire
