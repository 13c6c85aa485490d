/*
 * Turns a drag at the top of a list into a pull that moves an indicator instead of the list. While
 * the pull lasts the scroll rect is disabled, and the vertical drag deltas are summed into the
 * indicator's position down to a limit. Reaching that limit sets m_trigger; ending the drag
 * restores the list and the indicator and raises the event if the flag is set. Start measures the
 * limit and the indicator's rest height, which the drag handlers rely on.
 */
#include "Code/UI/Widgets/PullToAction.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void PullToAction::Start() {
    if (Engine::Image* icon = m_circleContent.Get())
        m_circleContentT = dynamic_cast<Engine::RectTransform*>(icon->transform());
    if (m_scroll) CalculateLocalDistance();
    if (Engine::RectTransform* indicator = m_circleBackground.Get())
        m_initialPosY = indicator->anchoredPosition().y;
    ShowIndicator(false);
    SetCircleContentAlpha(MIN_ALPHA);
}

void PullToAction::CalculateLocalDistance() {
    Engine::ScrollRect* scroll = m_scroll.Get();
    if (!scroll) return;
    Engine::RectTransform* viewport = scroll->viewport();
    if (!viewport) viewport = dynamic_cast<Engine::RectTransform*>(scroll->transform());
    if (!viewport) return;
    // The limit is a share of the viewport's height: corners 800 apart and a share of 0.1 give 80.
    const auto corners = viewport->GetWorldCorners();
    m_localDistanceToPull = std::fabs(corners[1].y - corners[0].y) * m_normalizedPercentageDistanceToPull;
}

float PullToAction::TopPosition() const {
    const Engine::ScrollRect* scroll = m_scroll.Get();
    if (!scroll) return 1;
    const Engine::RectTransform* content = scroll->content();
    const Engine::RectTransform* viewport = scroll->viewport();
    if (!viewport) viewport = dynamic_cast<const Engine::RectTransform*>(scroll->transform());
    if (!content || !viewport) return 1;
    return content->rect().height < viewport->rect().height ? 0.f : 1.f;
}

void PullToAction::ShowIndicator(bool visible) {
    if (Engine::RectTransform* indicator = m_circleBackground.Get())
        indicator->gameObject()->SetActive(visible);
}

void PullToAction::SetCircleContentAlpha(float a) {
    if (Engine::Image* icon = m_circleContent.Get()) {
        Engine::Color c = icon->color();
        c.a = a;
        icon->SetColor(c);
    }
}

void PullToAction::StartPull() {
    m_pulling = true;
    m_distancePulled = 0;
    if (Engine::ScrollRect* scroll = m_scroll.Get()) scroll->SetEnabled(false);
}

void PullToAction::CancelPull() {
    m_distancePulled = 0;
    m_pulling = false;
    if (Engine::ScrollRect* scroll = m_scroll.Get()) scroll->SetEnabled(true);
    if (Engine::RectTransform* indicator = m_circleBackground.Get())
        indicator->SetAnchoredPosition({0, m_initialPosY});
    SetCircleContentAlpha(MIN_ALPHA);
}

void PullToAction::FinishPull() {
    // CancelPull leaves m_trigger alone, so the test below still knows whether the limit was
    // reached.
    CancelPull();
    if (m_trigger) {
        m_trigger = false;
        OnFinishPull.Invoke();
    }
}

void PullToAction::OnBeginDrag(Engine::PointerEventData&) {
    Engine::ScrollRect* scroll = m_scroll.Get();
    if (!scroll) return;
    if (std::fabs(scroll->verticalNormalizedPosition() - TopPosition()) < 1e-3f) StartPull();
}

void PullToAction::OnDrag(Engine::PointerEventData& eventData) {
    Engine::ScrollRect* scroll = m_scroll.Get();
    if (!scroll) return;
    // A drag that began further down the list becomes a pull once it has scrolled to the top.
    if (scroll->verticalNormalizedPosition() >= TopPosition() && !m_pulling) StartPull();
    if (!m_pulling) return;
    const float delta = eventData.delta.y;
    m_distancePulled += delta;
    // Downwards is negative: with the default of -30 the indicator appears once the pull is more
    // than 30 units down.
    ShowIndicator(m_distancePulled < m_distanceToShowIcon);
    const float lowest = -m_localDistanceToPull;
    // Holds the indicator between its rest height and the limit: with rest 0 and limit 80, a pull
    // of -50 gives -50 and one of -120 gives -80.
    m_nextPosition = std::max(lowest, std::min(m_distancePulled + m_initialPosY, m_initialPosY));
    if (Engine::RectTransform* indicator = m_circleBackground.Get())
        indicator->SetAnchoredPosition({0, m_nextPosition});
    // The exact comparison works because std::max returns lowest itself once the pull has passed
    // it; moving back up clears the flag again.
    m_trigger = m_nextPosition == lowest;
    SetCircleContentAlpha(m_trigger ? 1.f : MIN_ALPHA);
    if (m_distancePulled > 0) {
        CancelPull();
    } else if (m_distancePulled + m_initialPosY > -2 * m_localDistanceToPull) {
        if (Engine::RectTransform* icon = m_circleContentT.Get())
            icon->SetLocalRotation(icon->localRotation() *
                                   Engine::Quaternion::AngleAxis(delta * -1.5f, {0, 0, 1}));
    }
}

void PullToAction::OnEndDrag(Engine::PointerEventData&) {
    Engine::ScrollRect* scroll = m_scroll.Get();
    if (!scroll) return;
    ShowIndicator(false);
    if (Engine::RectTransform* content = scroll->content())
        if (content->anchoredPosition().y < 0.01f) content->SetAnchoredPosition({0, 1});
    FinishPull();
}

}  // namespace VEDErire
