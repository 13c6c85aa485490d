#include "Code/UI/Utilities/TimeUtils.h"

#include <cstdint>

namespace VEDErire {

double TimeUtils::GetUtcTimeStamp() {
    // Rounded in whole ticks: a double of the ticks would blur the exact half.
    const std::int64_t ticks = Engine::DateTime::UtcNow().ticks - UNIX_EPOCH.ticks;
    constexpr std::int64_t PER_MS = Engine::DateTime::TICKS_PER_MILLISECOND;
    std::int64_t whole = ticks / PER_MS;
    std::int64_t rest = ticks % PER_MS;
    if (rest < 0) {
        rest += PER_MS;
        --whole;
    }
    if (rest * 2 > PER_MS || (rest * 2 == PER_MS && whole % 2 != 0)) ++whole;
    return static_cast<double>(whole);
}

}  // namespace VEDErire
