#pragma once

#include "Engine/Core/DateTime.h"

namespace VEDErire {

// The current time as the server's time stamps count it.
class TimeUtils {
public:
    TimeUtils() = delete;

    static constexpr Engine::DateTime UNIX_EPOCH{Engine::DateTime::UNIX_EPOCH_TICKS,
                                                 Engine::DateTimeKind::Utc};

    // Milliseconds from the Unix epoch to now (UTC), whole, with halves going to the even neighbour.
    static double GetUtcTimeStamp();
};

}  // namespace VEDErire
