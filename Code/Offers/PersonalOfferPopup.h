#pragma once

#include "Code/Offers/WalletOfferPopup.h"

namespace VEDErire {

// "Personal Offer": the daily offer of a player who has not deposited yet, which the loyalty
// check opens. It takes the wallet's first offer anew at each opening.
class PersonalOfferPopup : public WalletOfferPopup {
public:
    void Init() override;
    void Populate(const std::vector<std::any>&) override {}

    // A labelled placeholder popup: title, description, the two amounts, the countdown, the button.
    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
