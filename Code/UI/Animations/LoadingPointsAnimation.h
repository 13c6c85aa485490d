#pragma once

#include <vector>

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// Loading dots that fade out one after the other, each a share of the pass later than the last.
class LoadingPointsAnimation : public BaseAnimation {
public:
    std::vector<Engine::Ref<Engine::Text>> _points;
    // Kept with the screens' settings; the run does not use it.
    float _upSpeed = 5;

    void ExecuteAnimation(bool stopPreviousAnimation = true) override;

protected:
    const char* FullTypeName() const override { return "VEDErire::LoadingPointsAnimation"; }
};

}  // namespace VEDErire
