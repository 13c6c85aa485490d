#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The lobby section a play cell is listed in. Travels as an integer.
enum class PlaySectionType { Events = 0, Tournaments = 1, OneVsOne = 2, Training = 3, AllCompetitions = 4 };

// An amount in one currency ("EUR", "GG", "ST", ...).
struct AmountType {
    float amount = 0;
    std::string currencyId;

    AmountType() = default;
    AmountType(float amount_, std::string currencyId_)
        : amount(amount_), currencyId(std::move(currencyId_)) {}
    bool operator==(const AmountType&) const = default;

    ZUV_RECORD(AmountType, amount, currencyId)
};

// One bet offer of the lobby. Only the plain fields the player records carry so far; the lobby's
// nested parts (banners, prize tables, unlock conditions) join when the lobby reads them.
struct BetDefinition {
    std::string id;
    std::string currency;
    bool isLive = false;
    std::string type;
    PlaySectionType sectionType = PlaySectionType::AllCompetitions;
    std::string name;
    float amount = 0;
    float total = 0;
    int32_t stars = 0;
    std::string code;
    float real = 0;
    float fake = 0;
    std::string topicId;
    AmountType mainPrize;
    AmountType entry;
    int32_t multiPlayer = 0;

    bool operator==(const BetDefinition&) const = default;

    ZUV_RECORD(BetDefinition, id, currency, isLive, type, sectionType, name, amount, total, stars, code, real,
               fake, topicId, mainPrize, entry, multiPlayer)
};

// A lobby play cell: the base of a match cell and of a tournament. Only its plain fields so far;
// fee, pot, banners and unlock conditions join when the lobby reads them.
struct PlayBaseModeData {
    std::string id;
    bool isLive = false;
    std::string img;
    std::string imgUrl;
    std::string topicId;
    std::string engagementPack;
    int32_t multiplayer = 2;
    std::string background;
    std::string boxColor;
    PlaySectionType sectionType = PlaySectionType::Events;
    bool blocked = false;
    bool waiting = false;
    int32_t realCups = 0;
    int32_t fakeCups = 0;
    int32_t hostCupsPercentage = 0;
    bool showInChallenge = false;
    bool isOnBoarding = false;
    int32_t onBoardingOrder = 0;

    bool operator==(const PlayBaseModeData&) const = default;

    ZUV_RECORD(PlayBaseModeData, id, isLive, img, imgUrl, topicId, engagementPack, multiplayer, background,
               boxColor, sectionType, blocked, waiting, realCups, fakeCups, hostCupsPercentage,
               showInChallenge, isOnBoarding, onBoardingOrder)
};

}  // namespace VEDErire
