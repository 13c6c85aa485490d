#pragma once

#include "Code/Offers/WalletOfferPopup.h"

namespace VEDErire {

// "Missions Offer": the deposit offer won through the missions, which the missions list stores
// as the wallet's first offer before it opens this popup with [offer].
class MissionsOfferPopup : public WalletOfferPopup {
public:
    void Init() override;
    void Populate(const std::vector<std::any>& args) override;

    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
