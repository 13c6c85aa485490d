#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "Engine/Core/Clock.h"

namespace Tests {

// The local back end's clock for an app on a manual clock: it starts at the app's date and runs
// in real time, so that the app's signatures fall within the back end's window. It reads the app's
// clock once, here: the server thread never touches it.
inline std::function<std::int64_t()> BackEndClockFrom(const Engine::Clock& app) {
    const std::int64_t start = app.UtcUnixMicroseconds() / 1000000;
    const auto since = std::chrono::steady_clock::now();
    return [start, since] {
        return start +
               std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since)
                   .count();
    };
}

}  // namespace Tests
