/*
 * Starts endless back-and-forth tweens on the element, -1 being the loop count for no end. Goals
 * are computed once, in Start, so later changes to the fields do not reach a running tween.
 */
#include "Code/UI/Animations/YoyoAnimations.h"

#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"

namespace VEDErire {

void FloatingAnimation::Start() {
    Engine::Transform* element = transform();
    Engine::Tween::MoveY(element, element->position().y + _floatHeight, _floatDuration)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

void HandMovement::Start() {
    Engine::Transform* element = transform();
    const Engine::Vector3 at = element->localPosition();
    if (_horizontal)
        Engine::Tween::LocalMoveX(element, at.x + _offset, _time)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    if (_vertical)
        Engine::Tween::LocalMoveY(element, at.y + _offset, _time)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    // Unlike the moves, which add _offset to the current position, the zoom takes it as the goal
    // scale itself: 1.2 means a scale of 1.2.
    if (_zoom)
        Engine::Tween::Scale(element, _offset, _time)
            .SetEase(Engine::Ease::InOutSine)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

}  // namespace VEDErire
