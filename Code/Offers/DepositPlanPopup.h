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
}  // namespace Engine

namespace VEDErire {

class DepositPlanCard;
class ShowPopUpAnimation;

// "Deposit Plan": the weekly and the monthly deposit plan side by side; a card's button leads to
// the wallet popup with that plan's payment.
class DepositPlanPopup : public PopUp, public ChainsNextOffer {
public:
    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void Localize() override {}
    void ClearListeners() override {}
    void GoBack() override;

    void GetWeeklyOffer();
    void GetMonthlyOffer();
    void ClaimOffer(const std::string& id);
    void GoToWallet();
    void ClosePopUpAnimation();
    // No flow calls these two.
    void PopUpCancel();
    void OpenWithdrawView();

    const DepositPlanOffer& Offer() const { return _depositPlanOffer; }
    const WalletData::Payments& Payment() const { return _payment; }

    Engine::Ref<Engine::Text> _tittleText;
    Engine::Ref<DepositPlanCard> _weeklyCard;
    Engine::Ref<DepositPlanCard> _monthlyCard;

    static Engine::Template MakeTemplate();

private:
    DepositPlanOffer _depositPlanOffer;
    WalletData::Payments _payment;
    Engine::Ref<ShowPopUpAnimation> _openOfferAnimation;
};

}  // namespace VEDErire
