#pragma once

#include <string>

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Math.h"

namespace VEDErire {

// A pulsing scale with a bobbing move, each with its own time, ease and loop type.
class UpDownAnimation : public BaseAnimation {
public:
    float _scaleAnimationTime = 0.5f;
    Engine::Vector3 _animationScale{1, 1, 1};
    // Unset keeps the tween engine's default ease.
    Engine::Ease _easeScale = Engine::Ease::Unset;
    LoopType _loopScale = LoopType::Yoyo;
    float _moveAnimationTime = 0.5f;
    // Added to the element's local position at the start of the run.
    Engine::Vector3 _addAnimationPosition;
    Engine::Ease _easeMovement = Engine::Ease::Unset;
    LoopType _loopMovement = LoopType::Yoyo;

    void ExecuteAnimation(bool stopPreviousAnimation = true) override;
    // Kills both tweens of the element, whether or not a run is marked active.
    void StopAnimation() override;

    const std::string& ScaleAnimationName() const { return _scaleAnimationName; }
    const std::string& MoveAnimationName() const { return _moveAnimationName; }

protected:
    const char* FullTypeName() const override { return "VEDErire::UpDownAnimation"; }

private:
    std::string _scaleAnimationName;
    std::string _moveAnimationName;
};

}  // namespace VEDErire
