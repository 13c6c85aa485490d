#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The server's choice of screen variants for this player.
struct ABTestingData {
    std::string bankView;

    bool operator==(const ABTestingData&) const = default;

    ZUV_RECORD(ABTestingData, bankView)
};

}  // namespace VEDErire
