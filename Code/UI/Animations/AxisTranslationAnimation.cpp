/*
 * Slides a UI element along one axis with a single tween that both directions share. Start has to
 * run first: it stores the element and the resting position that the moves rely on, and before it
 * they do nothing.
 */
#include "Code/UI/Animations/AxisTranslationAnimation.h"

#include "Engine/Core/Transform.h"
#include "Engine/UI/Layout.h"

namespace VEDErire {

void AxisTranslationAnimation::Start() {
    BaseAnimation::Start();
    _uiElement = Engine::RectOf(*this);
    if (Engine::RectTransform* element = _uiElement.Get()) _originalPosition = element->anchoredPosition();
}

void AxisTranslationAnimation::MoveToTarget(float delayTime) {
    Engine::RectTransform* element = _uiElement.Get();
    Engine::Transform* target = _targetTransform.Get();
    // This check comes before the kill, so a missing target leaves a running move untouched.
    if (!element || !target) return;
    KillAnimation();
    const Engine::Vector3 local = element->InverseTransformPoint(target->position());
    // The other axis keeps its resting value: from a rest at (40, 10), a local x of 200 gives
    // (200, 10).
    const Engine::Vector2 end = _moveAlongX ? Engine::Vector2{local.x, _originalPosition.y}
                                            : Engine::Vector2{_originalPosition.x, local.y};
    _tween = Engine::Tween::AnchorPos(element, end, _animationTime);
    _tween.SetEase(_ease).SetDelay(delayTime);
}

void AxisTranslationAnimation::ReturnToOriginalPosition(float delayTime) {
    Engine::RectTransform* element = _uiElement.Get();
    if (!element) return;
    // Two live tweens would both write the anchored position, so the old one goes first.
    KillAnimation();
    _tween = Engine::Tween::AnchorPos(element, _originalPosition, _animationTime);
    _tween.SetEase(_ease).SetDelay(delayTime);
}

void AxisTranslationAnimation::KillAnimation() {
    if (_tween.IsActive()) _tween.Kill();
}

}  // namespace VEDErire
