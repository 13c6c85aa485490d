#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One card of the league information panel.
struct InfoCardChild {
    std::string imgUrl;
    std::string type;
    std::string url;

    bool operator==(const InfoCardChild&) const = default;

    ZUV_RECORD(InfoCardChild, imgUrl, type, url)
};

}  // namespace VEDErire
