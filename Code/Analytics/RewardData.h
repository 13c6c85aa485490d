#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One advert report, and the description of a loaded advert worth a premium offer. The keys go in
// this order on the wire.
struct VideoAdInfo {
    std::string adViewId;
    std::string adUnitRequestId;
    std::string inAppEvent;
    std::string mediationEventType;
    // The advert's and the error's descriptions, each a JSON text.
    std::string adInfo;
    std::string adError;
    std::string adUnitIdentifier;
    float videoRevenue = 0;

    VideoAdInfo() = default;
    VideoAdInfo(std::string adViewId, std::string adUnitRequestId, std::string adUnit, std::string inAppEvent,
                std::string mediationEventType, std::string adInfo, std::string adError, float videoRevenue)
        : adViewId(std::move(adViewId)),
          adUnitRequestId(std::move(adUnitRequestId)),
          inAppEvent(std::move(inAppEvent)),
          mediationEventType(std::move(mediationEventType)),
          adInfo(std::move(adInfo)),
          adError(std::move(adError)),
          adUnitIdentifier(std::move(adUnit)),
          videoRevenue(videoRevenue) {}

    bool operator==(const VideoAdInfo&) const = default;

    ZUV_RECORD(VideoAdInfo, adViewId, adUnitRequestId, inAppEvent, mediationEventType, adInfo, adError,
               adUnitIdentifier, videoRevenue)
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
    // The names the reward kinds go by elsewhere.
    static constexpr const char* TYPE_MULTIPLIER_MATCH = VIDEO_MULTIPLIER_SPINS;
    static constexpr const char* TYPE_LEVEL = XP_LEVEL_UP;

    std::string rewardType;
    std::string matchId;
    int32_t level = 0;
    std::string type;
    int32_t order = 0;
    VideoAdInfo data;

    RewardData() = default;
    // `data` is the match id or the level by kind; a mission takes its type and order, a premium
    // video its advert.
    RewardData(const std::string& type, const std::string& data, const std::string& typeData, int32_t order,
               const VideoAdInfo& videoAdInfo);

    bool operator==(const RewardData&) const = default;

    ZUV_RECORD(RewardData, rewardType, matchId, level, type, order, data)
};

}  // namespace VEDErire
