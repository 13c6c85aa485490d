/*
 * Keeps the bookkeeping of a run for animated elements: showing the element, naming the run,
 * marking it active and finding its opacity group. Subclasses call the base ExecuteAnimation
 * before they build tweens, because Tag stamps each tween with the name and target set there, and
 * StopAnimation later kills by that same pair.
 */
#include "Code/UI/Animations/BaseAnimation.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

Engine::CanvasGroup* BaseAnimation::OpacityGroup() {
    if (Engine::CanvasGroup* cached = _canvasGroup.Get()) return cached;
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<Engine::CanvasGroup>();
    _canvasGroup = group;
    return group;
}

void BaseAnimation::OnCreate() {
    _animationTarget = transform();
    if (StartAlphaZero) OpacityGroup()->SetAlpha(0);
}

void BaseAnimation::OnBegin() {
    if (AutoStartAnimation) ExecuteAnimation(true);
}

void BaseAnimation::ExecuteAnimation(bool stopPreviousAnimation) {
    Engine::GameObject* element = gameObject();
    element->SetActive(true);
    // An element under an inactive parent has not been created yet; its tweens still need a target.
    if (!_animationTarget) _animationTarget = transform();
    // Must come before the name is rebuilt: the kill looks tweens up by the old name, and a
    // changed _animationID or object name would otherwise leave the previous run alive.
    if (stopPreviousAnimation) StopAnimation();
    _animationName = std::string(FullTypeName()) + "_" + element->name() + "_" +
                     std::to_string(element->GetInstanceID()) + "_" + _animationID;
    _animationActive = true;
    if (StartAlphaZero) OpacityGroup()->SetAlpha(1);
}

void BaseAnimation::StopAnimation() {
    if (_animationActive) Engine::Tweening::Kill(_animationTarget.Get(), _animationName, false);
    _animationActive = false;
}

void BaseAnimation::SetLoopType(Engine::Tween animation, LoopType loopType) const {
    if (loopType == LoopType::None) return;
    animation.SetLoops(_loopIterations, static_cast<Engine::LoopType>(loopType));
}

void BaseAnimation::Tag(Engine::Tween animation) const {
    animation.SetId(_animationName).SetTarget(_animationTarget.Get());
}

}  // namespace VEDErire
