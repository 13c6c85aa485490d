#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

// Calls back every `duration` scaled seconds, for as long as its object is active.
class RealTimer : public Engine::Behaviour {
public:
    // Starts the repeating count (a count already running is replaced). The accumulated time is
    // kept; the tick callback and the wait are kept but not used.
    void Execute(float duration, std::function<void()> onFinishedCallback,
                 std::function<void(int32_t)> onTickCallback = {}, float waitTime = 0);
    void PauseTimer() { _isPaused = true; }
    void ResumeTimer() { _isPaused = false; }

private:
    Engine::Routine Count();

    float _timer = 0;
    float _duration = 1;
    float _waitTime = 0;
    bool _isPaused = false;
    std::function<void()> _onFinishedCallback;
    std::function<void(int32_t)> _onTickCallback;
    Engine::RoutineHandle _routine;
};

}  // namespace VEDErire
