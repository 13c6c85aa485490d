/*
 * Runs one endless routine that adds up frame time and calls the finished callback each time the
 * sum reaches the duration. Execute replaces the callbacks and restarts that routine, while a
 * pause only skips the adding and leaves the routine alive.
 */
#include "Code/UI/Utilities/RealTimer.h"

#include <utility>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace VEDErire {

void RealTimer::Execute(float duration, std::function<void()> onFinishedCallback,
                        std::function<void(int32_t)> onTickCallback, float waitTime) {
    _duration = duration;
    _onFinishedCallback = std::move(onFinishedCallback);
    _onTickCallback = std::move(onTickCallback);
    _waitTime = waitTime;
    // Two counts side by side would fire twice as often.
    StopRoutine(_routine);
    _routine = {};
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Show("RealTimer: its object is inactive; the timer does not start", Log::LogType::WARNING);
        return;
    }
    _routine = StartRoutine(Count());
}

Engine::Routine RealTimer::Count() {
    for (;;) {
        if (!_isPaused) {
            _timer += Engine::Time::deltaTime();
            if (_timer >= _duration) {
                if (_onFinishedCallback) _onFinishedCallback();
                // The sum starts again from zero: with a duration of 1, a sum of 1.02 does not
                // carry 0.02 over.
                _timer = 0;
            }
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace VEDErire
