/*
 * Animates the HUD's short-lived parts. The points label flies inside a coroutine that hides its
 * object at the end, while the banners use tweens targeted at themselves. Killing by that target
 * clears earlier motion before a replay, and on destruction it stops callbacks that still hold the
 * component's pointer.
 */
#include "Games/LogicChallenge/Hud/HudParts.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/Tween.h"
#include "Games/LogicChallenge/Animations/Eases.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"

namespace Logic {

void AddedPoints::Awake() {
    // Only a RectTransform has an anchored position; with another transform the flight skips its
    // reset too.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) _restPosition = rect->anchoredPosition();
}

std::string AddedPoints::PointsLabel(int addedScore) {
    // Zero takes the second branch and gets no sign; the minus of a negative number comes from
    // to_string.
    return addedScore >= 1 ? "+" + std::to_string(addedScore) : std::to_string(addedScore);
}

Engine::Routine AddedPoints::AnimateGO(int addedScore, Engine::Ref<Engine::Transform> target) {
    // Each flight starts where the label rests, not where the last one ended.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition(_restPosition);
    gameObject()->SetActive(true);
    if (Engine::Text* text = _pointsText.Get()) {
        text->SetText(PointsLabel(addedScore));
        text->SetColor(addedScore < 0 ? _colorIfIncorrect : _colorIfCorrect);
    }
    co_await Engine::WaitSeconds(_waitTime);
    const Engine::Vector3 start = transform()->position();
    float t = 0;
    // The target is tested and read again each frame, so the label follows a moving target and
    // stops if it disappears. An empty target means no flight, just the wait and then hiding.
    while (target) {
        const Engine::Vector3 to = target->position();
        if (Engine::Vector3::Distance(transform()->position(), to) <= _offsetToEndAnimation) break;
        const float k = _animationLerpTime > 0 ? t / _animationLerpTime : 1;
        // Quadratic ease-out: a quarter second into a half-second flight, k is 0.5 and e is 0.75,
        // so the label covers most of the way early.
        const float e = std::clamp(1 - (1 - k) * (1 - k), 0.f, 1.f);
        transform()->SetPosition(start + (to - start) * e);
        t += Engine::Time::deltaTime();
        co_await Engine::EndOfFrame{};
    }
    gameObject()->SetActive(false);
}

void ResultBanner::OnDestroy() {
    Engine::Tweening::Kill(this);
}

void ResultBanner::Play() {
    // Kill comes before the flag is set because the old tween's OnKill clears _playing; in the
    // other order a replay would report itself finished.
    Engine::Tweening::Kill(this);
    _playing = true;
    gameObject()->SetActive(true);
    const float pop = _popSeconds;
    // With the defaults the tween lasts 0.7 seconds: 0.25 of pop, then 0.45 at scale 1. Play
    // leaves the object active afterwards, so hiding it is up to the caller.
    ElapsedTween(this, pop + _staySeconds, false, [this, pop](float t) {
        SetUniformScale(transform(), t < pop && pop > 0 ? Eases::OutBack(t / pop, Eases::GAME_BACK) : 1);
    }).OnComplete([this] { _playing = false; }).OnKill([this] { _playing = false; });
}

void DifficultyDisplay::Awake() {
    InstantHide();
}

void DifficultyDisplay::OnDestroy() {
    Engine::Tweening::Kill(this);
}

void DifficultyDisplay::InstantHide() {
    Engine::Tweening::Kill(this);
    if (_backgroundPanel) _backgroundPanel->SetAlpha(0);
    SetUniformScale(_textTransform.Get(), 0);
    // The zero background alpha and text scale do the hiding. The group goes back to 1 because the
    // last fade-out left it at 0, which would make the next display invisible.
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

void DifficultyDisplay::Display() {
    InstantHide();
    const float in = _fadeInSeconds;
    const float c = _bounceElasticity;
    ElapsedTween(this, in, false, [this, in, c](float t) {
        const float u = in > 0 ? t / in : 1;
        if (_backgroundPanel) _backgroundPanel->SetAlpha(Eases::OutCubic(u));
        SetUniformScale(_textTransform.Get(), Eases::OutBack(u, c));
    });
    // By default the fade-out starts after 1.3 seconds and ends at 1.6. SetTarget lets Kill(this)
    // cancel the call while it is still waiting.
    Engine::Tween::DelayedCall(in + _staySeconds, [this] {
        const float out = _fadeOutSeconds;
        ElapsedTween(this, out, false, [this, out](float t) {
            const float r = 1 - (out > 0 ? t / out : 1);
            if (_canvasGroup) _canvasGroup->SetAlpha(std::clamp(r * r * r, 0.f, 1.f));
        });
    }, false).SetTarget(this);
}

}  // namespace Logic
