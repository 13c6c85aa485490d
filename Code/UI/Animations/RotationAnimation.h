#pragma once

#include "Code/UI/Animations/BaseAnimation.h"

namespace VEDErire {

// Turns the element about its depth axis to an angle, through the whole angle even past a turn.
class RotationAnimation : public BaseAnimation {
public:
    float _rotationDegrees = 0;

    void ExecuteAnimation(bool stopPreviousAnimation = true) override;

protected:
    const char* FullTypeName() const override { return "VEDErire::RotationAnimation"; }
};

}  // namespace VEDErire
