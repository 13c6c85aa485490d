#pragma once

#include <string>
#include <vector>

#include "Code/UI/Popups/CTABannerConfig.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One banner of the play tab's carousel: its picture, the enlarged picture a tap opens and that
// picture's call-to-action button.
struct BannerData {
    std::string name;
    std::string iconUrl;
    std::string detailUrl;
    CTABannerConfig ctaConfig;
    ZUV_RECORD(BannerData, name, iconUrl, detailUrl, ctaConfig)
};

// The reply of "games/carousel-banner".
struct CarouselData {
    bool isActive = false;
    std::vector<BannerData> bannersData;
    ZUV_RECORD(CarouselData, isActive, bannersData)
};

}  // namespace VEDErire
