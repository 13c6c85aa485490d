#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

// Counts a match's seconds (or ticks of another length) on scaled time: the play clocks and
// booster clocks of the games, the opponent finder's wait, the snap scroller's auto-swipe.
// With a fine-tick callback it counts seconds with fractions, frame by frame, instead.
class Timer : public Engine::Behaviour {
public:
    // Stops any running count, keeps the arguments, zeroes both counters and starts.
    void Execute(float duration, std::function<void()> onFinishedCallback,
                 std::function<void(int32_t)> onTickCallback, float waitTime = 1,
                 std::function<void(float)> onTickCallbackMiliseconds = {});
    // Starts counting, only on an active object.
    void Init();
    // Stops the count; counters and callbacks stay.
    void Reset();
    // The count holds while paused and goes on when unpaused.
    void Pause(bool pause);

    bool IsRunning() const { return _isRunning; }
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    void SetCounterMilliseconds(float seconds) { _counterMilliseconds = seconds; }

    // Coming back after the object was switched off: the count goes on where it stopped.
    void OnEnable() override;

private:
    Engine::Routine TickRoutine(std::uint64_t generation);
    Engine::Routine FineCounterRoutine(std::uint64_t generation);
    // A callback may start the timer again: the routine that called it must then stop.
    bool Superseded(std::uint64_t generation) const { return generation != m_generation; }

    bool _isRunning = false;
    float _duration = 0;
    int32_t _counterSeconds = 0;
    float _counterMilliseconds = 0;
    std::function<void()> _onFinishedCallback;
    std::function<void(int32_t)> _onTickCallback;
    std::function<void(float)> _onTickCallbackMiliseconds;
    Engine::RoutineHandle _routine;
    float _waitTime = 1;
    std::uint64_t m_generation = 0;
};

}  // namespace VEDErire
