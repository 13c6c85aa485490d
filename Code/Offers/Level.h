#pragma once

#include <cstdint>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One row of the offers area's level table, as the game's remote configuration lists it.
struct Level {
    int32_t LevelId = 0;
    int32_t MatchesWin = 0;
    ZUV_RECORD(Level, LevelId, MatchesWin)
};

}  // namespace VEDErire
