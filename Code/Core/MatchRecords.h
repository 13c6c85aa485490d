#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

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

    ZUV_RECORD(BetDefinition, id, currency, isLive, type, name, amount, total, stars, code, real, fake,
               topicId, mainPrize, entry, multiPlayer)
};

}  // namespace VEDErire
