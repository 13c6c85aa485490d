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
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VEDErire {

class RouletteGame;
class RouletteReward;
class ShowPopUpAnimation;

// "Offer Roulette": a deposit that earns a spin of a wheel of bonus amounts. With the roulette
// offer it shows the wheel, which cannot turn, and a pay button to the wallet; with the claimable
// offer that the deposit left it spins to the server's slot and claims the bonus.
class OfferRoulettePopup : public PopUp, public ChainsNextOffer {
public:
    static constexpr const char* ANALYTICS_SHOWN = "Offer Roulette Popup";

    ~OfferRoulettePopup() override;

    void Populate(const std::vector<std::any>& args) override;
    void Localize() override;
    void ClearListeners() override {}
    void GoBack() override;

    void SetData();
    void PayOffer();
    void RouletteSpinStopped();
    void OnFinishedRoulette();
    void ClickClaimButton() { ClaimOffer(); }
    void ClaimOffer();
    void ClaimCallback(bool success);
    void CloseRoulette();
    void ClosePopUpAnimation();

    bool ClaimMode() const { return m_claimMode; }
    int WinnerPosition() const { return _winnerPosition; }
    const WalletData::Payments& Payment() const { return _payment; }
    const std::vector<std::string>& SlotTexts() const { return m_slotTexts; }

    Engine::Ref<RouletteGame> _game;
    Engine::Ref<Engine::Button> _claimReward;
    Engine::Ref<Engine::Text> _claimRewardText;
    Engine::Ref<Engine::Text> _tittleText;
    Engine::Ref<Engine::Text> _spinTexxt;
    Engine::Ref<Engine::Text> _getText;
    Engine::Ref<Engine::Text> _quantityText;
    Engine::Ref<Engine::Text> _plusSpinText;
    std::vector<Engine::Sprite> _images;
    Engine::Ref<RouletteReward> _rewardQuantity;

    static Engine::Template MakeTemplate();

private:
    void MarkViewedAndNext();
    void OnBalanceLoaded();
    void StopWaitingForBalance();
    void HideLoading();

    RouletteOffer _rouletteOffer;
    ClaimableOffers _claimableOffer;
    WalletData::Payments _payment;
    Engine::Ref<ShowPopUpAnimation> _openOfferAnimation;
    int _winnerPosition = 0;
    bool m_claimMode = false;
    bool m_waitingForBalance = false;
    bool m_loading = false;
    int m_opening = 0;
    std::vector<std::string> m_slotTexts;
};

}  // namespace VEDErire
