#include "Code/UI/Animations/TranslationAnimation.h"

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

void TranslationAnimation::ConfigurateAnimation(bool initInStartPosition,
                                                Engine::Transform* startLoopPosition,
                                                Engine::Transform* endLoopPosition, LoopType loopType,
                                                Engine::Ease easeType, float animationTime) {
    _initInStartPosition = initInStartPosition;
    _startLoopPosition = startLoopPosition;
    _endLoopPosition = endLoopPosition;
    _loop = loopType;
    _ease = easeType;
    _animationTime = animationTime;
}

void TranslationAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    BaseAnimation::ExecuteAnimation(stopPreviousAnimation);
    Engine::Transform* element = transform();
    Engine::Transform* start = _startLoopPosition.Get();
    _startPosition = start ? start->localPosition() : element->localPosition();
    if (_initInStartPosition) element->SetLocalPosition(_startPosition);
    Engine::Transform* end = _endLoopPosition.Get();
    if (!end) {
        Log::Show("TranslationAnimation: no end marker on '" + gameObject()->name() + "'; nothing moves",
                  Log::LogType::WARNING);
        return;
    }
    const Engine::Vector3 endPosition = end->localPosition();
    // Markers that coincide leave no distance to share the time by: the pass takes the full time.
    const float span = Engine::Vector3::Distance(_startPosition, endPosition);
    const float firstPass =
        span > 0 ? Engine::Vector3::Distance(element->localPosition(), endPosition) * _animationTime / span
                 : _animationTime;
    _tween = Engine::Tween::LocalMove(AnimationTarget(), endPosition, firstPass);
    Tag(_tween);
    _tween.SetEase(_ease);
    SetLoopType(_tween);
    if (_loop != LoopType::None) {
        Engine::Tweener<Engine::Vector3> move = _tween;
        const Engine::Vector3 from = _startPosition;
        const float time = _animationTime;
        // The handle in the callback would keep the tween's core alive through itself: the engine
        // drops callbacks once a tween is killed, which breaks that cycle.
        _tween.OnStepComplete([move, from, time]() mutable { move.ChangeStartValue(from, time); });
    }
}

void TranslationAnimation::ResetToStartPosition() {
    transform()->SetLocalPosition(_startPosition);
}

}  // namespace VEDErire
