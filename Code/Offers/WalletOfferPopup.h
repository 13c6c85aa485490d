#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Offers/OfferPopupCommon.h"
#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class Chrono;

// The deposit offer kept as the wallet's first offer, shown with its real money, its bonus cash
// and a countdown to its end; its button leads to the wallet popup (or, in the build without
// payments, to the store page of the full version). "Personal Offer" and "Missions Offer" are two
// of its kind.
class WalletOfferPopup : public PopUp {
public:
    void Localize() override {}
    void ClearListeners() override {}
    void GoBack() override;

    void RefuseReward();
    void GoToDeposits();
    void ClosePopup();
    void GoToWallet();
    void OpenFullVersion();
    void SetCountdown();
    // No flow calls these three.
    void OpenPanelDeposit(const std::string& answer);
    void PopUpCancel();
    void OpenWithdrawView();

    bool IsVisible() const { return m_isVisible; }
    const WalletData::Payments& Payment() const { return _payment; }

    Engine::Ref<Engine::Text> m_titleText;
    Engine::Ref<Engine::Text> m_descriptionText;
    Engine::Ref<Engine::Text> m_realText;
    Engine::Ref<Engine::Text> m_bonusText;
    Engine::Ref<Engine::Text> _timeLeft;
    Engine::Ref<Engine::Image> m_realImage;
    Engine::Ref<Engine::Button> m_depositButton;
    Engine::Ref<Engine::Text> m_depositButtonText;
    Engine::Ref<Chrono> m_countdown_chrono;

protected:
    // The title, the time-left caption, the build variant and one handler on each button.
    void SetUp(const std::string& titleKey);
    // The wallet's first offer, when there is one: its amounts and its countdown. False without.
    bool ShowFirstOffer();
    // The labelled placeholder looks, on a popup of the kind.
    static void BuildLooks(Engine::GameObject& root, WalletOfferPopup* popup, const std::string& title);

    WalletData::Payments _payment;
    bool _isNoPaymentsVersion = false;
    bool m_isVisible = false;
};

}  // namespace VEDErire
