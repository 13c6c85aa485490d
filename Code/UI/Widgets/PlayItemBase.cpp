/*
 * Slides a list element to its target position and keeps requests that arrive while it is
 * inactive. Animate either stores the request in a pending flag, updates m_expanded when the
 * element is already in place, or starts Slide. OnEnable replays a stored request through Animate,
 * and OnDisable turns an interrupted slide into one. The positions have to be set before Animate,
 * which compares against them.
 */
#include "Code/UI/Widgets/PlayItemBase.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

Engine::RectTransform* PlayItemBase::RectTransform() const {
    // Looked up on first use and kept; without a RectTransform the position reads as 0 and writes
    // are dropped.
    if (!m_rectTransform) m_rectTransform = dynamic_cast<Engine::RectTransform*>(gameObject()->transform());
    return m_rectTransform.Get();
}

float PlayItemBase::PosY() const {
    Engine::RectTransform* rect = RectTransform();
    return rect ? rect->anchoredPosition().y : 0;
}

void PlayItemBase::SetPosY(float y) {
    if (Engine::RectTransform* rect = RectTransform()) {
        Engine::Vector2 at = rect->anchoredPosition();
        at.y = y;
        rect->SetAnchoredPosition(at);
    }
}

void PlayItemBase::SetIsVisible(bool visible) {
    m_isVisible = visible;
    gameObject()->SetActive(visible);
    if (!visible) {
        m_expanded = false;
        SetPosY(m_initialPosY);
    }
}

Engine::Vector2 PlayItemBase::GetSize() const {
    Engine::RectTransform* rect = RectTransform();
    return rect ? Engine::Vector2{rect->rect().width, rect->rect().height} : Engine::Vector2{};
}

bool PlayItemBase::Validate(bool expand) const {
    return PosY() != (expand ? m_targetPosY : m_initialPosY);
}

bool PlayItemBase::IsInFinalPos() const {
    return PosY() == m_targetPosY;
}

void PlayItemBase::StopAnimation() {
    StopRoutine(m_cAnimation);
    m_cAnimation = {};
    m_animating = false;
}

void PlayItemBase::ResetItemState() {
    StopAnimation();
    m_pendingAnimateExpand = m_pendingAnimateCollapse = false;
    m_expanded = false;
    m_isVisible = true;
    SetPosY(m_initialPosY);
}

void PlayItemBase::Animate(bool expand) {
    if (!gameObject()->activeInHierarchy()) {
        m_pendingAnimateExpand = expand;
        m_pendingAnimateCollapse = !expand;
        return;
    }
    m_pendingAnimateExpand = m_pendingAnimateCollapse = false;
    if (!Validate(expand)) {
        m_expanded = expand;
        return;
    }
    StopAnimation();
    m_cAnimation = StartRoutine(Slide(expand));
}

Engine::Routine PlayItemBase::Slide(bool expand) {
    if (expand && !m_expanded) {
        m_animating = true;
        SetPosY(m_initialPosY - GetSize().y / 2);
        const float distance = m_targetPosY - m_initialPosY;
        // Elements slide downwards; a target above the start has nothing to slide through.
        while (distance < 0 && PosY() > m_targetPosY) {
            // The step is a share of the whole distance, not of what is left: from 0 to -200 with
            // a height of 100 the slide starts at -50, and a deltaTime of 0.1 moves it by 60 to
            // -110.
            SetPosY(PosY() + distance * std::clamp(Engine::Time::deltaTime() * ANIM_VELOCITY, 0.0f, 1.0f));
            co_await Engine::NextFrame{};
        }
        m_animating = false;
    }
    // The last step may pass the target, so the exact value is set here; Validate and IsInFinalPos
    // compare without tolerance.
    SetPosY(m_targetPosY);
    m_cAnimation = {};
    m_expanded = expand;
}

void PlayItemBase::RunPendingAnimation() {
    if (m_pendingAnimateExpand)
        Animate(true);
    else if (m_pendingAnimateCollapse)
        Animate(false);
}

void PlayItemBase::OnEnable() {
    RunPendingAnimation();
}

void PlayItemBase::OnDisable() {
    // The slide stops with the object; it is carried out when the element shows again.
    if (m_animating) {
        m_animating = false;
        // m_expanded is still false at this point, so the replay starts the slide over from its
        // beginning.
        m_pendingAnimateExpand = true;
        m_pendingAnimateCollapse = false;
    }
    m_cAnimation = {};
}

}  // namespace VEDErire
