/*
 * Runs one count as a routine, either in whole ticks of _waitTime or, with a fine callback, as a
 * sum of frame times. Execute resets, stores its arguments and calls Init, which raises the
 * generation and passes it to the new routine. _isRunning is both the flag the loops read for a
 * pause and the sign by which OnEnable knows that a count was cut off. The counters are members,
 * so a routine started again goes on from them.
 */
#include "Code/UI/Utilities/Timer.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace VEDErire {

void Timer::Execute(float duration, std::function<void()> onFinishedCallback,
                    std::function<void(int32_t)> onTickCallback, float waitTime,
                    std::function<void(float)> onTickCallbackMiliseconds) {
    Reset();
    _duration = duration;
    _onFinishedCallback = std::move(onFinishedCallback);
    _onTickCallback = std::move(onTickCallback);
    _waitTime = waitTime;
    _onTickCallbackMiliseconds = std::move(onTickCallbackMiliseconds);
    _counterSeconds = 0;
    _counterMilliseconds = 0;
    Init();
}

void Timer::Init() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    _isRunning = true;
    const std::uint64_t generation = ++m_generation;
    _routine =
        StartRoutine(_onTickCallbackMiliseconds ? FineCounterRoutine(generation) : TickRoutine(generation));
}

void Timer::Reset() {
    _isRunning = false;
    ++m_generation;
    StopRoutine(_routine);
    _routine = {};
}

void Timer::Pause(bool pause) {
    _isRunning = !pause;
}

void Timer::OnEnable() {
    if (!_isRunning) return;
    StopRoutine(_routine);
    Init();
}

Engine::Routine Timer::TickRoutine(std::uint64_t generation) {
    // A duration of 3 gives the ticks 1, 2 and 3 and then the finish; a duration of 0 finishes
    // with no tick.
    while (static_cast<float>(_counterSeconds) < _duration) {
        if (!_isRunning) {
            co_await Engine::NextFrame{};
            continue;
        }
        co_await Engine::WaitSeconds(_waitTime);
        ++_counterSeconds;
        // A pause that began during the wait holds this tick until the count goes on.
        if (!_isRunning) {
            Engine::WaitUntil resumed([this] { return _isRunning; });
            co_await resumed;
        }
        if (_onTickCallback) _onTickCallback(_counterSeconds);
        if (Superseded(generation)) co_return;
    }
    _isRunning = false;
    // Only a count that lands exactly on the duration finishes: a fractional one just stops.
    if (_duration == static_cast<float>(_counterSeconds) && _onFinishedCallback) _onFinishedCallback();
}

Engine::Routine Timer::FineCounterRoutine(std::uint64_t generation) {
    for (;;) {
        if (!(_counterMilliseconds < _duration)) {
            // Cleared before the callback, so that a restart made inside it keeps its own running
            // flag.
            _isRunning = false;
            if (_onFinishedCallback) _onFinishedCallback();
            co_return;
        }
        if (_isRunning) {
            _counterMilliseconds += Engine::Time::deltaTime();
            // Here _waitTime is a threshold and not a step: with 1, the callback is silent until
            // the sum reaches 1 and then runs on each unpaused frame.
            if (_counterMilliseconds >= _waitTime && _onTickCallbackMiliseconds) {
                _onTickCallbackMiliseconds(_counterMilliseconds);
                if (Superseded(generation)) co_return;
            }
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace VEDErire
