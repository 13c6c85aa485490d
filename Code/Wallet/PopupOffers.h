#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The offers the wallet may open as pop-ups after a sign-in. Only the flags the pop-up flow reads.
struct ClaimableOffers {
    std::string type;
    bool displayed = false;
    bool claimed = false;

    bool operator==(const ClaimableOffers&) const = default;

    ZUV_RECORD(ClaimableOffers, type, displayed, claimed)
};

struct StarterpackOffer {
    std::string type;
    bool displayed = false;
    bool showPopup = false;

    bool operator==(const StarterpackOffer&) const = default;

    ZUV_RECORD(StarterpackOffer, type, displayed, showPopup)
};

struct RouletteOffer {
    std::string type;
    bool displayed = false;
    bool showPopup = false;

    bool operator==(const RouletteOffer&) const = default;

    ZUV_RECORD(RouletteOffer, type, displayed, showPopup)
};

struct DepositPlanOffer {
    std::string type;
    bool displayed = false;
    bool showPopup = false;

    bool operator==(const DepositPlanOffer&) const = default;

    ZUV_RECORD(DepositPlanOffer, type, displayed, showPopup)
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
