/*
 * Moves a popup in and out with parallel tweens that share one id, so Show and Hide can each
 * cancel what the other left running before building their own set. Show works out both off-side
 * positions from the element's size and stores them; Hide only travels to the stored _finalPos, so
 * Show has to run first. The move tween carries the sound and the completion callbacks, while
 * growth and fade are optional companions. The callbacks capture this, which is why OnDestroy
 * kills the tweens.
 */
#include "Code/UI/Animations/ShowPopUpAnimation.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

std::optional<ShowPopUpAnimation::PopupSound> ShowPopUpAnimation::SoundOf(SoundPopups soundType) {
    switch (soundType) {
        case SoundPopups::None:
            break;
        case SoundPopups::ShowDefault:
            return PopupSound{"Show Popup", 0.6f};
        case SoundPopups::HideDefault:
            return PopupSound{"Hide Popup", 0.6f};
        case SoundPopups::ShowStarterPack:
            return PopupSound{"Show Starter Pack", 0.5f};
        case SoundPopups::ShowRoulette:
            return PopupSound{"Show Roulette", 0.5f};
        case SoundPopups::HideNinja:
            return PopupSound{"Hide Popup Ninja", 0.5f};
        case SoundPopups::ShowInfo:
            return PopupSound{"Show Info", 0.5f};
        case SoundPopups::HideProfile:
            return PopupSound{"Hide Profile", 0.5f};
    }
    // Reached by None and by a value outside the enumeration. As the switch has no default case, a
    // compiler can warn when a new enumerator is left out.
    return std::nullopt;
}

// The distance is one full size of the element itself, not of the screen: for an 800 by 600
// rectangle LEFT gives x = -800 and TOP gives y = 600.
Engine::Vector3 ShowPopUpAnimation::Offset(Direction direction) const {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    const Engine::Rect area = rect ? rect->rect() : Engine::Rect{};
    switch (direction) {
        case Direction::TOP:
            return {0, area.height, 0};
        case Direction::DOWN:
            return {0, -area.height, 0};
        case Direction::LEFT:
            return {-area.width, 0, 0};
        case Direction::RIGHT:
            return {area.width, 0, 0};
        case Direction::NONE:
            break;
    }
    return {0, 0, 0};
}

float ShowPopUpAnimation::GetAlpha() const {
    const Engine::CanvasGroup* group = _canvasGroup.Get();
    return group ? group->alpha() : 1.f;
}

void ShowPopUpAnimation::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

void ShowPopUpAnimation::Fade(float from, float to, float duration, float delay) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Without an opacity group there is no fade, and the rest of the motion plays as usual.
    if (!group) return;
    Engine::Tween::To(
        group, [this] { return GetAlpha(); }, [this](float a) { SetAlpha(a); }, to, duration)
        .From(from, false)
        .SetId(OwnId())
        .SetDelay(delay)
        .SetUpdate(true);
}

void ShowPopUpAnimation::Resize(float from, float to, float duration, float delay, Engine::Ease ease) {
    Engine::Tween::Scale(transform(), to, duration)
        .From(Engine::Vector3{from, from, from}, false)
        .SetEase(ease)
        .SetId(OwnId())
        .SetDelay(delay)
        .SetUpdate(true);
}

// The growth and the fade start with the move, on the same delay. They are made before the move so
// that they take their last step in the frame the move ends, before its end kills what remains.
void ShowPopUpAnimation::Show() {
    Stop();
    _closing = false;
    // Looked up on each Show, so before the first one GetAlpha answers 1 and SetAlpha does
    // nothing.
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    // The popup comes to rest at its local origin, wherever it was placed before.
    _mediumPos = {0, 0, 0};
    _initialPos = Offset(dirIn);
    _finalPos = Offset(dirOut);
    Engine::Transform* element = transform();
    // An earlier exit may have left the element shrunk or transparent; scale and opacity are
    // restored so that a reused popup is visible even when _resizeIn and _fadeIn are off.
    element->SetLocalScale({1, 1, 1});
    SetAlpha(1);
    // Applied directly, so the popup is already invisible while the fade waits out _delayIn.
    if (_fadeIn) SetAlpha(0);
    element->SetLocalPosition(_initialPos);
    if (_resizeIn) Resize(_resizeFrom, 1, _durationIn, _delayIn, _easeDotResizeIn);
    if (_fadeIn) Fade(0, 1, _durationIn, _delayIn);
    Engine::Tween::LocalMove(element, _mediumPos, _durationIn)
        .SetId(OwnId())
        .SetEase(_easeDotIn)
        .SetDelay(_delayIn)
        .SetUpdate(true)
        .OnStart([this] { PlaySound(_soundIn, 0); })
        .OnComplete([this] {
            if (_onCompleteStartAnimation) _onCompleteStartAnimation();
            if (ZUVManager* app = ZUVManager::Instance())
                if (PopsManager* pops = app->PopsManager()) pops->OnPopUpVisible();
        });
}

void ShowPopUpAnimation::Hide() {
    if (_closing) return;
    // Only Show clears this, so a second Hide after the exit has ended is ignored too and cannot
    // run the close action again.
    _closing = true;
    Stop();
    if (_resizeOut) Resize(1, _resizeTo, _durationOut, _delayOut, _easeDotResizeOut);
    if (_fadeOut) Fade(1, 0, _durationOut, _delayOut);
    Engine::Tween::LocalMove(transform(), _finalPos, _durationOut)
        .SetId(OwnId())
        .SetEase(_easeDotOut)
        .SetDelay(_delayOut)
        .SetUpdate(true)
        .OnStart([this] { PlaySound(_soundOut, _delaySoundOut); })
        .OnComplete([this] {
            // The exit has ended: nothing of the element may go on moving while it is put away.
            Engine::Tweening::Kill(transform());
            // Killing by target also ends tweens that other code put on the group, which Stop
            // would miss because they do not carry this component's id.
            if (Engine::CanvasGroup* group = _canvasGroup.Get()) Engine::Tweening::Kill(group);
            Stop();
            if (_onCloseAction) _onCloseAction();
        });
}

void ShowPopUpAnimation::PlaySound(SoundPopups soundType, float delay) {
    const std::optional<PopupSound> sound = SoundOf(soundType);
    if (!sound) return;
    if (AudioController* audio = GetAudioController())
        audio->PlaySoundEffect(sound->id, delay, sound->volume);
}

// Null without an app manager; PlaySound then stays silent.
AudioController* ShowPopUpAnimation::GetAudioController() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->audioManager.Get() : nullptr;
}

// The id is this object's own address, so two popups animating at once do not stop each other's
// tweens.
Engine::TweenId ShowPopUpAnimation::OwnId() const {
    return Engine::TweenId(static_cast<const Engine::Object*>(this));
}

void ShowPopUpAnimation::Stop() {
    Engine::Tweening::Kill(OwnId());
}

void ShowPopUpAnimation::OnDestroy() {
    Stop();
}

}  // namespace VEDErire
