/*
 * Shows the strip by setting it at the height of one marker, and hides it by sliding it down to
 * the height of another, its images cross-fading. Show cancels a slide or countdown under way and
 * may start a new countdown; when that runs out, Hide takes over and HideSlide moves the bar frame
 * by frame. The two routine handles carry this state between the methods.
 */
#include "Code/UI/Video/VideoControlBar.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void VideoControlBar::Awake() {
    if (!rect) rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!m_parentPanel) m_parentPanel = GetComponent<Engine::Image>();
    ChangeSpritePlay();
}

float VideoControlBar::ShownHeight() const {
    Engine::RectTransform* shown = m_showedPosition.Get();
    return shown ? shown->anchoredPosition().y : 0.0f;
}

float VideoControlBar::HiddenHeight() const {
    Engine::RectTransform* hidden = m_hiddenPosition.Get();
    return hidden ? hidden->anchoredPosition().y : 0.0f;
}

void VideoControlBar::SetPlayIcon(const std::optional<Engine::Sprite>& sprite) {
    Engine::Image* play = m_play.Get();
    if (!play || !sprite) return;
    // The search also returns the play image itself, so the first other image found is taken as
    // the icon.
    for (Engine::Image* image : play->gameObject()->GetComponentsInChildren<Engine::Image>(true))
        if (image != play) {
            image->SetSprite(*sprite);
            return;
        }
}

void VideoControlBar::ChangeSpritePlay() {
    SetPlayIcon(m_playSprite);
}

void VideoControlBar::ChangeSpriteWatchAgain() {
    SetPlayIcon(m_watchAgainSprite);
}

void VideoControlBar::CrossFadeComponents(bool active) {
    // Appearing takes 0.2 seconds, vanishing is immediate. The panel stops at half opacity, so the
    // picture behind it stays visible.
    const float duration = active ? CROSS_FADE_TIME : 0.0f;
    if (Engine::Image* panel = m_parentPanel.Get())
        panel->CrossFadeAlpha(active ? 0.5f : 0.0f, duration, false);
    if (Engine::Image* play = m_play.Get()) play->CrossFadeAlpha(active ? 1.0f : 0.0f, duration, false);
    if (Engine::Image* pause = m_pause.Get()) pause->CrossFadeAlpha(active ? 1.0f : 0.0f, duration, false);
}

void VideoControlBar::EnableBar() {
    CrossFadeComponents(true);
    if (Engine::RectTransform* own = rect.Get())
        own->SetAnchoredPosition({own->anchoredPosition().x, ShownHeight()});
    gameObject()->SetActive(true);
}

void VideoControlBar::DisableBar() {
    CrossFadeComponents(false);
}

void VideoControlBar::Show(bool hideWhenTimeOut) {
    EnableBar();
    // A slide left running would pull the bar down again from the height just set.
    StopHide();
    StopTimer();
    m_currentTime = 0;
    if (hideWhenTimeOut) StartTimer();
}

void VideoControlBar::StartTimer() {
    // The elapsed time is kept, so a call during a countdown goes on from there; Show and
    // StopTimer are what reset it.
    if (m_timer) StopRoutine(m_timer);
    m_timer = StartRoutine(HideTimer());
}

void VideoControlBar::StopTimer() {
    if (m_timer) StopRoutine(m_timer);
    m_timer = {};
    m_currentTime = 0;
}

void VideoControlBar::StopHide() {
    if (m_slide) StopRoutine(m_slide);
    m_slide = {};
}

void VideoControlBar::Hide() {
    StopTimer();
    StopHide();
    m_slide = StartRoutine(HideSlide());
}

Engine::Routine VideoControlBar::HideTimer() {
    for (;;) {
        co_await Engine::EndOfFrame{};
        if (m_currentTime < TIME_TO_HIDE) {
            m_currentTime += Engine::Time::deltaTime();
            continue;
        }
        // The handle is emptied before Hide, whose StopTimer would otherwise stop the very routine
        // that is running here.
        m_timer = {};
        Hide();
        co_return;
    }
}

// Each frame the bar goes down one step, never below the hidden height; at the hidden height it
// stops and its images turn transparent.
Engine::Routine VideoControlBar::HideSlide() {
    for (;;) {
        co_await Engine::EndOfFrame{};
        Engine::RectTransform* own = rect.Get();
        if (!own) co_return;
        const float hidden = HiddenHeight();
        const float shown = ShownHeight();
        const float height = own->anchoredPosition().y;
        if (height <= hidden) {
            m_slide = {};
            CrossFadeComponents(false);
            co_return;
        }
        const float t = std::clamp(Engine::Time::deltaTime() * HIDE_VELOCITY, 0.0f, 1.0f);
        // With shown 100, hidden -50 and a frame of 0.02 seconds, t is 0.02 and the step -50 + 3 +
        // 100 = 53: the height goes 100, 47, -6, then -50, and the frame after that ends the
        // slide.
        const float step = hidden + (shown - hidden) * t + shown;
        if (step > 0) own->SetAnchoredPosition({own->anchoredPosition().x, std::max(height - step, hidden)});
    }
}

}  // namespace VEDErire
