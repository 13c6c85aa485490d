#pragma once

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class Transform;
}

namespace VEDErire {

// Moves the element between two markers that share its parent. A first pass begun away from the
// start takes its share of the time; every later pass runs from the start marker in the full time.
class TranslationAnimation : public BaseAnimation {
public:
    bool _initInStartPosition = false;
    // Without a start marker the element starts where it stands.
    Engine::Ref<Engine::Transform> _startLoopPosition;
    Engine::Ref<Engine::Transform> _endLoopPosition;

    void ConfigurateAnimation(bool initInStartPosition, Engine::Transform* startLoopPosition,
                              Engine::Transform* endLoopPosition, LoopType loopType, Engine::Ease easeType,
                              float animationTime);
    void ExecuteAnimation(bool stopPreviousAnimation = true) override;
    void ResetToStartPosition();

    Engine::Vector3 StartPosition() const { return _startPosition; }
    const Engine::Tweener<Engine::Vector3>& CurrentTween() const { return _tween; }

protected:
    const char* FullTypeName() const override { return "VEDErire::TranslationAnimation"; }

private:
    Engine::Vector3 _startPosition;
    Engine::Tweener<Engine::Vector3> _tween;
};

}  // namespace VEDErire
