#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One banner of the play tab's carousel. Its call-to-action settings join with the lobby screens.
struct BannerData {
    std::string name;
    std::string iconUrl;
    std::string detailUrl;
    ZUV_RECORD(BannerData, name, iconUrl, detailUrl)
};

// The reply of "games/carousel-banner".
struct CarouselData {
    bool isActive = false;
    std::vector<BannerData> bannersData;
    ZUV_RECORD(CarouselData, isActive, bannersData)
};

}  // namespace VEDErire
