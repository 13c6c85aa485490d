#pragma once

#include <functional>

#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"

namespace Logic {

// The mini-games' effects: step(u) once per frame with u the elapsed part of the duration (the
// frame's time added after each step), then step(1) at the end.
inline Engine::Routine Animate(float seconds, std::function<void(float)> step) {
    float elapsed = 0;
    while (elapsed < seconds) {
        step(elapsed / seconds);
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    step(1.0f);
}

}  // namespace Logic
