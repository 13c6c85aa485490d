/*
 * Runs one opacity tween between 0 and 1 on the element's canvas group, with direction, delay and
 * callback taken from the last ConfigurateAnimation call or the fields.
 */
#include "Code/UI/Animations/FadeAnimation.h"

#include <utility>

#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

void FadeAnimation::ConfigurateAnimation(bool fadeIn, float delay, std::function<void()> onCompleteCallback) {
    _fadeIn = fadeIn;
    _delay = delay;
    _onCompleteCallback = std::move(onCompleteCallback);
}

void FadeAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    Engine::Ref<Engine::CanvasGroup> group = OpacityGroup();
    // Sets the starting opacity at once, so the element does not show its old alpha while the
    // delay runs. It also overrides the alpha of 1 that the base may just have set.
    group->SetAlpha(_fadeIn ? 0.f : 1.f);
    Engine::Tweener<float> fade = Engine::Tween::To(
        AnimationTarget(), [group] { return group ? group->alpha() : 0.f; },
        [group](float alpha) {
            if (group) group->SetAlpha(alpha);
        },
        _fadeIn ? 1.f : 0.f, _animationTime);
    Tag(fade);
    fade.SetEase(_ease).SetDelay(_delay);
    SetLoopType(fade);
    if (_onCompleteCallback) fade.OnStepComplete(_onCompleteCallback);
}

}  // namespace VEDErire
