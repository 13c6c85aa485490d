/*
 * Takes one booster button from charging to ready and runs the timed drain of its icon.
 * FillBoosterBar adds to the load bar until it is full, then SetBoosterClaimable swaps the bar for
 * the icon and makes the button pressable; a press hands the button itself to the callback given
 * to Initialize. MultiplierAnimation separately empties the icon over a fixed time and can be
 * paused. The parts may be missing, so each is tested before use.
 */
#include "Games/Bubble/Boosters/BoosterButton.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Bubble {

std::string BoosterButton::Caption(BoosterId booster) {
    switch (booster) {
        case BoosterId::Bicolor:
            return "TWO COLOURS";
        case BoosterId::GoldBall:
            return "GOLD BALL";
        case BoosterId::SuperSonic:
            return "SUPERSONIC";
        case BoosterId::MultiplierBy2:
            return "DOUBLE SCORE";
        case BoosterId::ExtraTime:
            return "+11 SECONDS";
        case BoosterId::None:
            break;
    }
    return "";
}

// May be called again: the index and callbacks are replaced, while _listening keeps a second click
// listener from being added. The button ends up not pressable until SetBoosterClaimable(true).
void BoosterButton::Initialize(int boosterIndex, std::function<void(BoosterButton*)> applyBooster,
                               std::function<void()> unlockBooster) {
    _boosterIndex = boosterIndex;
    _applyBooster = std::move(applyBooster);
    _unlockBooster = std::move(unlockBooster);
    if (Engine::Button* button = _button.Get(); button && !_listening) {
        button->onClick.Add(this, &BoosterButton::ActionButton);
        _listening = true;
    }
    if (Engine::Button* button = _button.Get()) button->SetInteractable(false);
}

void BoosterButton::OnDestroy() {
    if (Engine::Button* button = _button.Get(); button && _listening) button->onClick.Remove(this, &BoosterButton::ActionButton);
    // Both tweens act on this button's parts, and the drain's completion calls back into it, so
    // neither may outlive it.
    _resize.Kill();
    _drain.Kill();
}

void BoosterButton::ActionButton() {
    if (_applyBooster) _applyBooster(this);
}

void BoosterButton::SetBoosterClaimable(bool active) {
    _boosterClaimable = active;
    if (Engine::Image* icon = _booster.Get()) {
        icon->gameObject()->SetActive(active);
        // Both fills are reset whichever way the switch goes: the icon is whole again after a
        // drain, and the bar starts the next charge from zero.
        icon->SetFillAmount(1);
    }
    if (Engine::Image* bar = _boosterLoadBar.Get()) {
        bar->gameObject()->SetActive(!active);
        bar->SetFillAmount(0);
    }
    if (Engine::Button* button = _button.Get()) button->SetInteractable(active);
    if (Engine::Image* background = _boosterBackground.Get())
        background->SetColor(active ? _boosterBackgroundActive : _boosterBackgroundDeactivate);
    if (Engine::GameObject* glow = _boosterBackgroundActiveAnimation.Get()) glow->SetActive(active);
    if (active) {
        if (_unlockBooster) _unlockBooster();
        ResizeAnimation();
    }
    SetParticle(false);
}

// True means the bar has taken a step and is still charging; false means the booster was ready
// before or has just become so. With a step of 0.25, a bar at 0.5 goes to 0.75 and returns true;
// the next call reaches 1, unlocks the booster and returns false.
bool BoosterButton::FillBoosterBar() {
    if (_boosterClaimable) return false;
    Engine::Image* bar = _boosterLoadBar.Get();
    const float fill = std::clamp((bar ? bar->fillAmount() : 0) + _amountBoosterFill, 0.f, 1.f);
    if (bar) bar->SetFillAmount(fill);
    // The exact comparison works because clamp returns precisely 1 for any sum of 1 or more.
    if (fill != 1) return true;
    SetBoosterClaimable(true);
    return false;
}

void BoosterButton::UnFillBoosterBar() {
    // A booster that is ready keeps its charge.
    if (_boosterClaimable) return;
    if (Engine::Image* bar = _boosterLoadBar.Get())
        bar->SetFillAmount(std::clamp(bar->fillAmount() - _amountBoosterFill, 0.f, 1.f));
}

float BoosterButton::LoadBarFill() const {
    const Engine::Image* bar = _boosterLoadBar.Get();
    return bar ? bar->fillAmount() : 0;
}

float BoosterButton::IconFill() const {
    const Engine::Image* icon = _booster.Get();
    return icon ? icon->fillAmount() : 0;
}

void BoosterButton::ResizeAnimation() {
    // Stops a running resize first, so that two tweens don't pull on the same scale. The new one
    // grows from nothing, goes slightly past full size and settles back.
    _resize.Kill();
    Engine::Transform* t = transform();
    t->SetLocalScale({0, 0, 0});
    _resize = Engine::Tween::Scale(t, 1, _resizeTimeAnimation).SetEase(Engine::Ease::OutBack).SetTarget(this);
}

void BoosterButton::MultiplierAnimation() {
    _multiplierAnimationPlaying = true;
    SetParticle(true);
    Engine::Image* icon = _booster.Get();
    if (!icon) return;
    icon->SetType(Engine::Image::Type::Filled);
    icon->SetFillMethod(Engine::Image::FillMethod::Radial360);
    icon->SetFillOrigin(static_cast<int>(Engine::Image::Origin360::Top));
    icon->SetFillClockwise(false);
    icon->SetFillAmount(1);
    // An earlier drain must go before the new one starts, or its completion would mark the
    // animation as finished too soon.
    _drain.Kill();
    // The linear ease makes the visible part of the icon match the time left: half of it remains
    // at half of MULTIPLIER_TIME.
    _drain = Engine::Tween::To(
                 icon, [icon] { return icon->fillAmount(); }, [icon](float v) { icon->SetFillAmount(v); }, 0,
                 MULTIPLIER_TIME)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] { OnCompleteMultiplierAnimation(); });
}

void BoosterButton::OnCompleteMultiplierAnimation() {
    _multiplierAnimationPlaying = false;
    SetParticle(false);
}

void BoosterButton::PauseBoosterAnimation(bool pause) {
    // Pausing or resuming means nothing without a running drain, and would otherwise switch the
    // particles on for an idle button.
    if (!_multiplierAnimationPlaying) return;
    if (pause) {
        if (Engine::ParticleSystem* particle = _timeBoosterParticle.Get()) {
            particle->Pause();
            particle->gameObject()->SetActive(false);
        }
        _drain.Pause();
    } else {
        SetParticle(true);
        _drain.Play();
    }
}

void BoosterButton::SetParticle(bool on) {
    Engine::ParticleSystem* particle = _timeBoosterParticle.Get();
    if (!particle) return;
    if (on) {
        // The object is active before Play and stays so until after Stop.
        particle->gameObject()->SetActive(true);
        particle->Play();
    } else {
        particle->Stop();
        particle->gameObject()->SetActive(false);
    }
}

void BoosterButton::Show(bool withAnimation) {
    SetBoosterButtonVisible(true);
    if (withAnimation) ResizeAnimation();
}

void BoosterButton::SetBoosterButtonVisible(bool visible) {
    gameObject()->SetActive(visible);
    _boosterVisible = visible;
}

void BoosterButton::SetBoosterType(BoosterId booster, const Engine::Sprite* sprite, Engine::Color tint) {
    _boosterType = booster;
    for (Engine::Image* picture : {_booster.Get(), _boosterLoadBar.Get()}) {
        if (!picture) continue;
        // Without a sprite the current picture stays, but the tint is still applied. Icon and bar
        // get the same look.
        if (sprite) picture->SetSprite(sprite);
        picture->SetColor(tint);
    }
    if (Engine::Text* caption = _caption.Get()) caption->SetText(Caption(booster));
}

}  // namespace Bubble
