#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Codec/JsonRecord.h"

// The bodies and replies of the service endpoints: videos and adverts, app rating, battle cups,
// support and analytics forwarding.
namespace VEDErire::ServerMiscCallsJson {

struct VideoAds {
    int32_t id = 0;
    float rewardAmount = 0;
    std::string currencyId;
    std::string status;

    bool operator==(const VideoAds&) const = default;

    ZUV_RECORD(VideoAds, id, rewardAmount, currencyId, status)
};

struct VideoAdList {
    std::vector<VideoAds> videoAds;
    std::string videoAdsSequenceStarted;
    int32_t minutesToResetSequence = 0;

    bool operator==(const VideoAdList&) const = default;

    ZUV_RECORD(VideoAdList, videoAds, videoAdsSequenceStarted, minutesToResetSequence)
};

// The balances before and after a video reward; -1 where the reply has no value.
struct VideoAdResult {
    struct Balance {
        float real = -1;
        float bonus = -1;
        float fake = -1;

        bool operator==(const Balance&) const = default;

        ZUV_RECORD(Balance, real, bonus, fake)
    };

    Balance before;
    Balance after;

    bool operator==(const VideoAdResult&) const = default;

    ZUV_RECORD(VideoAdResult, before, after)
};

struct PremiumVideoMatchAnswer {
    AmountType prize;
    AmountType oldEntry;
    AmountType newEntry;
    int32_t numberOfPlayers = 0;
    std::string betId;

    bool operator==(const PremiumVideoMatchAnswer&) const = default;

    ZUV_RECORD(PremiumVideoMatchAnswer, prize, oldEntry, newEntry, numberOfPlayers, betId)
};

struct PremiumVideoRewardAnswer {
    bool hasToOfferPremiumAd = false;
    AmountType reward;
    bool hasToOfferPremiumAdMatch = false;
    PremiumVideoMatchAnswer premiumMatch;

    bool operator==(const PremiumVideoRewardAnswer&) const = default;

    ZUV_RECORD(PremiumVideoRewardAnswer, hasToOfferPremiumAd, reward, hasToOfferPremiumAdMatch, premiumMatch)
};

struct BattleCupPlayer {
    int32_t rank = 0;
    std::string id;
    std::string nickname;
    std::string avatarUrl;
    std::vector<AmountType> prizes;
    int32_t cups = 0;

    bool operator==(const BattleCupPlayer&) const = default;

    ZUV_RECORD(BattleCupPlayer, rank, id, nickname, avatarUrl, prizes, cups)
};

struct BattleCupsData {
    std::string id;
    AmountType prizePool;
    std::vector<BattleCupPlayer> players;
    double timeLeft = 0;
    BattleCupPlayer currentPlayer;
    bool showBattleCupButton = false;
    bool hasBattleCupActive = false;
    AmountType prizeGuaranteedAmount;
    bool forcedShowInactivePopup = false;

    bool operator==(const BattleCupsData&) const = default;

    ZUV_RECORD(BattleCupsData, id, prizePool, players, timeLeft, currentPlayer, showBattleCupButton,
               hasBattleCupActive, prizeGuaranteedAmount, forcedShowInactivePopup)
};

struct EarnCupsData {
    int32_t cups = 0;
    bool showFullRankingAfter = false;
    bool forceShowPopup = false;

    bool operator==(const EarnCupsData&) const = default;

    ZUV_RECORD(EarnCupsData, cups, showFullRankingAfter, forceShowPopup)
};

struct ShowAppRatingResponse {
    bool showAppRating = false;

    ZUV_RECORD(ShowAppRatingResponse, showAppRating)
};

// The body of the rating report.
struct AppRatingResponse {
    bool hasUserPostponedToRate = false;
    int32_t ratingScore = 0;

    bool operator==(const AppRatingResponse&) const = default;

    ZUV_RECORD(AppRatingResponse, hasUserPostponedToRate, ratingScore)
};

struct RatingAppAnswer {
    bool hasToRedirectToStore = false;
    std::string redirectUrl;

    bool operator==(const RatingAppAnswer&) const = default;

    ZUV_RECORD(RatingAppAnswer, hasToRedirectToStore, redirectUrl)
};

// A support message; typed text, never logged.
struct SupportMsg {
    std::string message;
    std::string email;
    std::string supportTopic;
    std::string matchId;

    bool operator==(const SupportMsg&) const = default;

    ZUV_RECORD(SupportMsg, message, email, supportTopic, matchId)
};

// One analytics event for the server. `evtData` holds the event's properties in order, each a JSON
// boolean, number or text; ToJson writes it as one object.
struct EngagementEventData {
    using Value = std::variant<bool, int64_t, double, std::string>;

    std::string identity;
    std::string type;
    std::string evtName;
    std::vector<std::pair<std::string, Value>> evtData;

    // Sets a property at the end; an earlier entry of that name is removed.
    void Set(const std::string& name, Value value);
    // {"identity", "type", "evtName", "evtData": {...}}, compact.
    std::string ToJson() const;
};

}  // namespace VEDErire::ServerMiscCallsJson
