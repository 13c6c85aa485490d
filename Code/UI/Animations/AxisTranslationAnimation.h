#pragma once

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace VEDErire {

// Slides the element along one axis to a target's place and back to where it started. Its moves
// carry no run id and no loops; the base settings give their time and ease.
class AxisTranslationAnimation : public BaseAnimation {
public:
    Engine::Ref<Engine::Transform> _targetTransform;
    bool _moveAlongX = true;

    // Runs the base start, then remembers the element's rectangle and anchored position.
    void Start() override;

    void MoveToTarget(float delayTime);
    void ReturnToOriginalPosition(float delayTime);
    void KillAnimation();

    Engine::Vector2 OriginalPosition() const { return _originalPosition; }
    const Engine::Tweener<Engine::Vector2>& CurrentTween() const { return _tween; }

protected:
    const char* FullTypeName() const override { return "VEDErire::AxisTranslationAnimation"; }

private:
    Engine::Ref<Engine::RectTransform> _uiElement;
    Engine::Vector2 _originalPosition;
    Engine::Tweener<Engine::Vector2> _tween;
};

}  // namespace VEDErire
