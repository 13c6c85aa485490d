#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Offers/OfferPopupCommon.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Text;
}

namespace VEDErire {

class ShowPopUpAnimation;
class StarterPackIndividualOffer;

// "Starter Pack": three deposit packs, each with its bonus cash; a pack's claim leads to the
// wallet popup with that pack's payment, and leaving the wallet closes this popup too.
class StarterPackOfferPopUp : public PopUp, public ChainsNextOffer {
public:
    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void Localize() override {}
    void ClearListeners() override {}
    void GoBack() override;

    void ClaimOffer(const std::string& id);
    void GoToWallet();
    void CheckNextPopUp();
    void ClosePopup() { GoBack(); }
    void ClosePopUpAnimation();

    const StarterpackOffer& Offer() const { return _starterpackOffer; }
    const WalletData::Payments& Payment() const { return _payment; }

    Engine::Ref<StarterPackIndividualOffer> _offer1;
    Engine::Ref<StarterPackIndividualOffer> _offer2;
    Engine::Ref<StarterPackIndividualOffer> _offer3;
    // The offer's own title, as the server words it.
    Engine::Ref<Engine::Text> _title;

    static Engine::Template MakeTemplate();

private:
    WalletData::Payments _payment;
    StarterpackOffer _starterpackOffer;
    Engine::Ref<ShowPopUpAnimation> _openOfferAnimation;
};

}  // namespace VEDErire
