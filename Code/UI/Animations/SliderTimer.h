#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Slider;
}

namespace VEDErire {

// Fills a slider over a number of seconds and then calls back (the opponent finder's wait bar).
class SliderTimer : public Engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    void Execute(float totalSeconds, std::function<void()> completedTime);
    void Reset();
    void SetSliderIncrease(bool increaseValue) { _increaseValue = increaseValue; }
    // A hidden slider gets no frames, so hiding pauses the filling; showing resumes it.
    void SetSliderVisible(bool visible);

    bool IsFilling() const { return _increaseValue; }

private:
    Engine::Ref<Engine::Slider> _slider;
    float _totalSeconds = 0;
    float _elapsed = 0;
    bool _increaseValue = false;
    std::function<void()> _completedTime;
};

}  // namespace VEDErire
