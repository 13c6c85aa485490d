/*
 * Stores scale settings and, on each run, applies the start scale and tweens the target to the
 * final one.
 */
#include "Code/UI/Animations/ScaleAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"

namespace VEDErire {

// Only stores the values; they take effect at the next ExecuteAnimation.
void ScaleAnimation::ConfigurateAnimation(Engine::Vector2 animationInitialScale,
                                          Engine::Vector2 animationFinalScale, float time, LoopType loopType,
                                          Engine::Ease easeType) {
    _animationInitialScale = animationInitialScale;
    _animationFinalScale = animationFinalScale;
    _animationTime = time;
    _loop = loopType;
    _ease = easeType;
}

void ScaleAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    Engine::Transform* target = AnimationTarget();
    // Set before the tween is made, so a repeated run doesn't begin at the scale the last one
    // ended on.
    transform()->SetLocalScale({_animationInitialScale.x, _animationInitialScale.y, 0});
    Engine::Tweener<Engine::Vector3> scale =
        Engine::Tween::Scale(target, {_animationFinalScale.x, _animationFinalScale.y, 0}, _animationTime);
    Tag(scale);
    scale.SetEase(_ease);
    SetLoopType(scale);
}

}  // namespace VEDErire
