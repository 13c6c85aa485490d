/*
 * Tweens the target's local rotation to a depth angle; with FastBeyond360, going from 0 to 720
 * makes two full turns instead of none.
 */
#include "Code/UI/Animations/RotationAnimation.h"

#include "Engine/Motion/Tween.h"

namespace VEDErire {

void RotationAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    Engine::Tweener<Engine::Vector3> rotation = Engine::Tween::LocalRotate(
        AnimationTarget(), {0, 0, _rotationDegrees}, _animationTime, Engine::RotateMode::FastBeyond360);
    Tag(rotation);
    rotation.SetEase(_ease);
    SetLoopType(rotation);
}

}  // namespace VEDErire
