/*
 * Runs two tweens on one element, a scale and a local move, each tagged with an id built from
 * _animationName. ExecuteAnimation stores the two ids and StopAnimation kills by them, so other
 * tweens on the same target are left alone.
 */
#include "Code/UI/Animations/UpDownAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"

namespace VEDErire {

namespace {
void EaseUnlessUnset(Engine::Tween tween, Engine::Ease ease) {
    if (ease != Engine::Ease::Unset) tween.SetEase(ease);
}
}  // namespace

void UpDownAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    Engine::Transform* target = AnimationTarget();

    _scaleAnimationName = _animationName + "_Scale_Animation";
    Engine::Tween scale = Engine::Tween::Scale(target, _animationScale, _scaleAnimationTime);
    scale.SetId(_scaleAnimationName);
    EaseUnlessUnset(scale, _easeScale);
    SetLoopType(scale, _loopScale);

    _moveAnimationName = _animationName + "_Move_Animation";
    // The goal is fixed here from where the element stands now: at local y 10 with an added 5, the
    // move goes to 15.
    Engine::Tween move =
        Engine::Tween::LocalMove(target, target->localPosition() + _addAnimationPosition, _moveAnimationTime);
    move.SetId(_moveAnimationName);
    EaseUnlessUnset(move, _easeMovement);
    SetLoopType(move, _loopMovement);
}

void UpDownAnimation::StopAnimation() {
    Engine::Transform* target = AnimationTarget();
    // An empty id means ExecuteAnimation has not run yet, so there is nothing to kill.
    if (!_scaleAnimationName.empty()) Engine::Tweening::Kill(target, _scaleAnimationName, false);
    if (!_moveAnimationName.empty()) Engine::Tweening::Kill(target, _moveAnimationName, false);
    _animationActive = false;
}

}  // namespace VEDErire
