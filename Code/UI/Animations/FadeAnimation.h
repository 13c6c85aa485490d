#pragma once

#include <functional>

#include "Code/UI/Animations/BaseAnimation.h"

namespace VEDErire {

// Fades the element in (0 to 1) or out (1 to 0) through its opacity group.
class FadeAnimation : public BaseAnimation {
public:
    bool _fadeIn = true;
    // Seconds before the fade starts.
    float _delay = 0;
    // Called at the end of every pass.
    std::function<void()> _onCompleteCallback;

    // Leaves the loop settings as they are.
    void ConfigurateAnimation(bool fadeIn, float delay, std::function<void()> onCompleteCallback);
    void ExecuteAnimation(bool stopPreviousAnimation = true) override;

protected:
    const char* FullTypeName() const override { return "VEDErire::FadeAnimation"; }
};

}  // namespace VEDErire
