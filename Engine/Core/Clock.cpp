/*
 * Measures monotonic time from the object's construction on the steady clock, so that changes to
 * the system date cannot disturb it.
 */
#include "Engine/Core/Clock.h"

namespace Engine {

double RealClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

std::int64_t RealClock::UtcUnixMicroseconds() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace Engine
