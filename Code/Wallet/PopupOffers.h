#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Engine/Codec/JsonRecord.h"

// The offers of the player record: those that can be claimed now and those that can be bought.
// Wire keys are the field names, in the order of each record's list.
namespace VEDErire {

struct ClaimableOffers {
    static constexpr const char* DEPOSIT_PLAN = "DEPOSIT-PLAN";
    static constexpr const char* DEPOSIT_ROULETTE = "DEPOSIT-ROULETTE";
    static constexpr const char* NOFTD_DEPOSIT_ROULETTE = "NOFTD-DEPOSIT-ROULETTE";
    static constexpr const char* WEEKLY_PLAN = "WEEKLY-PLAN";

    // The first three come first in memory so that callers may list them in braces; the wire
    // order is the record's list below.
    std::string type;
    bool displayed = false;
    bool claimed = false;
    std::string id;
    std::vector<Localization> title;
    float bonus = 0;
    // A roulette stops on slot position + 1.
    int32_t position = 0;
    std::vector<float> rouletteBonusValues;
    std::string depositPlanType;

    // The slot a roulette's wheel stops on.
    int32_t WinningSlot() const { return position + 1; }

    bool operator==(const ClaimableOffers&) const = default;

    ZUV_RECORD(ClaimableOffers, id, type, title, bonus, position, rouletteBonusValues, depositPlanType,
               displayed, claimed)
};

struct StarterPackData {
    std::string id;
    std::string title;
    int32_t amount = 0;
    int32_t bonus = 0;

    bool operator==(const StarterPackData&) const = default;

    ZUV_RECORD(StarterPackData, id, title, amount, bonus)
};

struct StarterpackOffer {
    // Empty: no starter pack.
    std::string type;
    bool displayed = false;
    bool showPopup = false;
    std::string title;
    std::vector<StarterPackData> packs;

    bool IsPresent() const { return !type.empty(); }

    bool operator==(const StarterpackOffer&) const = default;

    ZUV_RECORD(StarterpackOffer, showPopup, type, title, packs, displayed)
};

struct DepositPlanData {
    std::string id;
    std::vector<Localization> title;
    std::vector<Localization> subtitle;
    std::vector<Localization> actionTitle;
    std::vector<Localization> actionTitle2;
    int32_t amount = 0;
    int32_t bonus = 0;
    int32_t days = 0;

    bool operator==(const DepositPlanData&) const = default;

    ZUV_RECORD(DepositPlanData, id, title, subtitle, actionTitle, actionTitle2, amount, bonus, days)
};

struct DepositPlanOffer {
    // Empty: no deposit plan.
    std::string type;
    bool displayed = false;
    bool showPopup = false;
    // The weekly plan first, the monthly one second.
    std::vector<DepositPlanData> plans;

    bool IsPresent() const { return !type.empty(); }

    bool operator==(const DepositPlanOffer&) const = default;

    ZUV_RECORD(DepositPlanOffer, showPopup, type, plans, displayed)
};

struct RouletteOffer {
    // Empty: no roulette.
    std::string type;
    bool displayed = false;
    bool showPopup = false;
    std::string id;
    float depositAmount = 0;
    std::vector<float> rouletteBonusValues;

    bool IsPresent() const { return !type.empty(); }

    bool operator==(const RouletteOffer&) const = default;

    ZUV_RECORD(RouletteOffer, showPopup, id, type, depositAmount, rouletteBonusValues, displayed)
};

struct Offers {
    StarterpackOffer starterPack;
    RouletteOffer depositRoulette;
    DepositPlanOffer depositPlan;

    bool operator==(const Offers&) const = default;

    ZUV_RECORD(Offers, starterPack, depositRoulette, depositPlan)
};

struct PopupOffers {
    std::vector<ClaimableOffers> claimableOffers;
    VEDErire::Offers offers;

    bool operator==(const PopupOffers&) const = default;

    ZUV_RECORD(PopupOffers, claimableOffers, offers)
};

}  // namespace VEDErire
