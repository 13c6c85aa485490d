#pragma once

// The fee and the prizes of a play cell, shared by matches, tournaments and events.

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Code/Core/MatchRecordStandIns.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// What entering costs.
struct Fee {
    std::string type;  // a currency type: "S", "R", "F", "ST", "VID", "B"
    float amount = 0;
    std::string currency;

    bool operator==(const Fee&) const = default;

    ZUV_RECORD(Fee, type, amount, currency)
};

// A prize, or the pot of a play cell.
struct Reward {
    static constexpr const char* CURRENCY_TYPE_SPECIAL = "S";
    static constexpr const char* CURRENCY_TYPE_MONEY = "R";
    static constexpr const char* CURRENCY_TYPE_FAKE = "F";
    static constexpr const char* CURRENCY_TYPE_BONUS_CASH = "B";

    std::string type;
    float amount = 0;
    float crowns = 0;
    std::string currency;
    int32_t position = 0;
    std::vector<AmountType> typePrizes;
    std::vector<PrizePosition> allPrizesByPosition;
    AmountType leftPanelPrize;
    int32_t stars = 0;
    std::string img;
    std::string imgUrl;
    std::vector<Localization> title;

    bool operator==(const Reward&) const = default;

    ZUV_RECORD(Reward, type, amount, crowns, currency, position, typePrizes, allPrizesByPosition,
               leftPanelPrize, stars, img, imgUrl, title)
};

// The prize of one position as an event shows it.
struct EventReward {
    int32_t position = 0;
    std::string eventType;
    std::string imgUrl;

    EventReward() = default;
    EventReward(int32_t position_, std::string eventType_, std::string imgUrl_)
        : position(position_), eventType(std::move(eventType_)), imgUrl(std::move(imgUrl_)) {}
    bool operator==(const EventReward&) const = default;

    ZUV_RECORD(EventReward, position, eventType, imgUrl)
};

// How much of the player's location an event needs before a turn: "country", "region" or
// "city" (checked with GeolocationData::GranularityValidation).
struct GeolocationGranularity {
    std::string granularity;

    bool operator==(const GeolocationGranularity&) const = default;

    ZUV_RECORD(GeolocationGranularity, granularity)
};

}  // namespace VEDErire
