#pragma once

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Math.h"

namespace VEDErire {

// Puts the element at an initial scale and scales it to a final one (depth 0).
class ScaleAnimation : public BaseAnimation {
public:
    Engine::Vector2 _animationInitialScale{1, 1};
    Engine::Vector2 _animationFinalScale{1, 1};

    void SetAnimationInitialScale(Engine::Vector2 scale) { _animationInitialScale = scale; }
    void SetAnimationFinalScale(Engine::Vector2 scale) { _animationFinalScale = scale; }
    void ConfigurateAnimation(Engine::Vector2 animationInitialScale, Engine::Vector2 animationFinalScale,
                              float time, LoopType loopType, Engine::Ease easeType);
    void ExecuteAnimation(bool stopPreviousAnimation = true) override;

protected:
    const char* FullTypeName() const override { return "VEDErire::ScaleAnimation"; }
};

}  // namespace VEDErire
