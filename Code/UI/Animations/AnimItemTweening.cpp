/*
 * Flies one item through the legs of a shared animation asset, one tween set at a time. The move
 * tween sets the pace: its completion ends the leg, stops the other tweens and launches the next
 * leg or, after the last one, plays the sound and destroys the item. Tweens are found again by ids
 * built from the instance id, so stopping one item leaves the others of a burst alone. Destruction
 * by any route stops the tweens and then tells the owner.
 */
#include "Code/UI/Animations/AnimItemTweening.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

// Start delay, endless loop when asked, ease, id.
template <class T>
void Configure(T tween, const MultipleAnimationSettings& settings, const std::string& id) {
    // A loop count of -1 repeats without end, so such a tween stops when StopAnimate kills it by
    // this id.
    tween.SetDelay(settings.Delay).SetEase(settings.EaseType).SetId(id);
    if (settings.UseLoop) tween.SetLoops(-1, settings.LoopType);
}

}  // namespace

std::string AnimItemTweening::AnimationId(const char* kind) const {
    return std::to_string(gameObject()->GetInstanceID()) + kind;
}

void AnimItemTweening::Start() {
    if (_anims && !_anims->Anims.empty()) LaunchNextAnimation();
}

void AnimItemTweening::LaunchNextAnimation() {
    // The index runs one past the end after the last leg, so a late call does nothing.
    if (!_anims || _currentAnim < 0 || _currentAnim >= static_cast<int>(_anims->Anims.size())) return;
    const MultipleAnimation& asset = *_anims;
    const MultipleAnimationData& leg = asset.Anims[static_cast<std::size_t>(_currentAnim)];
    const bool first = _currentAnim == 0;
    const bool last = _currentAnim + 1 == static_cast<int>(asset.Anims.size());
    Engine::Transform* item = transform();

    // A text item skips this, or each new leg would bring the picture back over the amount set by
    // SetText.
    if (!_isText) {
        if (Engine::Image* image = _image.Get()) {
            image->SetSprite(asset.Sprite);
            image->SetEnabled(true);
        }
        if (Engine::Text* text = _text.Get()) text->SetEnabled(false);
    }
    // Later legs start from wherever the previous one left the item, in place and in scale.
    if (first) {
        item->SetPosition(asset.InitialPosition);
        const float from = leg.ResizeSettings.From;
        item->SetLocalScale({from, from, from});
    }

    Engine::Vector3 destination = asset.FinalPosition;
    // With three legs, the first ends near the initial position, the second near its own target
    // and the third exactly on the final position. A radius of 2 around x = 10 gives an x between
    // 8 and 12; z is not scattered. A single leg is both first and last and goes straight to the
    // final position.
    if (!last) {
        // Cosmetic scatter: the engine's own random source, never the match's.
        const Engine::Vector3 centre = first ? asset.InitialPosition : leg.Target;
        const float r = leg.TargetRadius;
        destination = {centre.x + Engine::Random::Range(-r, r), centre.y + Engine::Random::Range(-r, r),
                       centre.z};
    }
    // The move takes no delay or loop from the settings, because its completion has to come for
    // the flight to go on. The callback holds a bare this, which is why OnDestroy must kill the
    // tween.
    Engine::Tween::Move(item, destination, leg.Time)
        .SetEase(leg.MovementEaseType)
        .SetId(AnimationId(ANIM_MOVE))
        .OnComplete([this] { EndOfLeg(); });

    if (leg.ResizeSettings.Active)
        Configure(Engine::Tween::Scale(item, leg.ResizeSettings.To, leg.ResizeSettings.Time),
                  leg.ResizeSettings, AnimationId(ANIM_RESIZE));
    if (leg.FadeSettings.Active) {
        Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
        if (!group) group = gameObject()->AddComponent<Engine::CanvasGroup>();
        // The tween's accessors hold a reference rather than the pointer, so they do nothing
        // harmful once the group is gone.
        Engine::Ref<Engine::CanvasGroup> ref = group;
        Configure(Engine::Tween::To(
                      group, [ref] { return ref ? ref->alpha() : 0.f; },
                      [ref](float a) {
                          if (ref) ref->SetAlpha(a);
                      },
                      leg.FadeSettings.To, leg.FadeSettings.Time),
                  leg.FadeSettings, AnimationId(ANIM_FADE));
    }
    if (leg.RotationSettings.Active)
        Configure(Engine::Tween::Rotate(item, {0, 0, leg.RotationSettings.To}, leg.RotationSettings.Time,
                                        Engine::RotateMode::FastBeyond360),
                  leg.RotationSettings, AnimationId(ANIM_ROTATE));
    _animationActive = true;
}

void AnimItemTweening::EndOfLeg() {
    // Resize, fade and rotation may loop or outlast the move. They must go before the next leg
    // starts tweens under the same ids, since a later kill would hit the new ones too.
    StopAnimate();
    ++_currentAnim;
    if (_anims && _currentAnim < static_cast<int>(_anims->Anims.size())) {
        LaunchNextAnimation();
        return;
    }
    if (_anims && _anims->SoundOnTick)
        if (ZUVManager* app = ZUVManager::Instance())
            if (ZuvAudioController* audio = app->audioManager.Get())
                audio->PlaySoundEffect(_anims->SoundOnTick, 0, 1);
    Engine::Destroy(gameObject());
}

void AnimItemTweening::StopAnimate() {
    // The flag starts true, so a stop before the first leg still goes through the ids once.
    if (!_animationActive) return;
    for (const char* kind : {ANIM_MOVE, ANIM_RESIZE, ANIM_FADE, ANIM_ROTATE})
        Engine::Tweening::Kill(AnimationId(kind));
    _animationActive = false;
}

void AnimItemTweening::SetText(float amount, const std::string& currency) {
    Engine::Text* label = _text.Get();
    if (label) {
        label->SetEnabled(true);
        ZUVManager* app = ZUVManager::Instance();
        UIManager* ui = app ? app->GetUIManager() : nullptr;
        // Without the app's text styles the amount is shown as a plain shortened number, without
        // its currency.
        if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
            styles->FormatAndStylingTextPlay(label, amount, currency, false, true, true, false);
        else
            label->SetText(Converters::ConvertToKMB(static_cast<double>(amount), false));
    }
    if (Engine::Image* image = _image.Get()) image->SetEnabled(false);
    _isText = true;
}

void AnimItemTweening::OnDestroy() {
    StopAnimate();
    // The field is emptied before the call, so the owner is told once even if the action leads
    // back here.
    if (auto action = std::move(_onDestroyAction)) {
        _onDestroyAction = nullptr;
        action();
    }
}

}  // namespace VEDErire
