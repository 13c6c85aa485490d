#pragma once

#include <cstdint>
#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The advert mediation's report of one loaded advert. Only the unit id is read here; the
// mediation writes the rest.
struct VideoAdInfo {
    std::string adUnitIdentifier;

    bool operator==(const VideoAdInfo&) const = default;

    ZUV_RECORD(VideoAdInfo, adUnitIdentifier)
};

// What a reward claim asks for: the reward kind, its match, level or mission order, and the advert
// that earned it. A `type` of OFFER asks for an offer in return.
struct RewardData {
    static constexpr const char* VIDEO_MULTIPLIER_SPINS = "VIDEO_MULTIPLIER_SPINS";
    static constexpr const char* XP_LEVEL_UP = "XP_LEVEL_UP";
    static constexpr const char* MISSION = "MISSION";
    static constexpr const char* PREMIUM_REWARDED_AD_POPUP = "PREMIUM_REWARDED_AD_POPUP";
    static constexpr const char* PREMIUM_REWARDED_AD_MATCH_POPUP = "PREMIUM_REWARDED_AD_MATCH_POPUP";
    static constexpr const char* OFFER = "OFFER";

    std::string rewardType;
    std::string matchId;
    int32_t level = 0;
    std::string type;
    int32_t order = 0;
    VideoAdInfo data;

    bool operator==(const RewardData&) const = default;

    ZUV_RECORD(RewardData, rewardType, matchId, level, type, order, data)
};

}  // namespace VEDErire
