#pragma once

#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// One practice-money pack: its price and the GG it gives.
class BuyGGItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_depositButton;
    Engine::Ref<Engine::Text> m_depositText;
    Engine::Ref<Engine::Text> m_ggAmountText;
    Engine::Ref<Engine::Image> m_ggImage;

    Engine::Button* DepositButton() const { return m_depositButton.Get(); }
    Engine::Text* DepositText() const { return m_depositText.Get(); }
    Engine::Text* GGAmountText() const { return m_ggAmountText.Get(); }
    Engine::Image* GGImage() const { return m_ggImage.Get(); }

    void Configurate(const std::string& depositAmountText, const std::string& ggAmount);
};

// The wallet tab's section that sells practice money for real balance. A tap asks the player to
// confirm; one server call pays from the real balance, then the coins bar flies the new balances.
// Guests are sent to registration, players without a deposit or enough funds are told so.
class BuyGGPanel : public LayoutWalletSection {
public:
    static constexpr float WAIT_POPUP_TIME = 0.5f;

    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _headerText;
    std::vector<Engine::Ref<BuyGGItem>> _buyItems;

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;

    void SetUp(const std::vector<WalletData::Payments>& paymentsGG);
    // A tap on pack i; ignored while a dialogue or a purchase is under way.
    void OnPackTapped(int index);
    // Opens "Wallet" for the chosen pack in automatic mode.
    void OpenWallet();
    // The success dialogue of a completed purchase.
    void ShowConfirm();
    void GoToWalletAfterConfirm();

    // The real balance that pays for the pack: with or without the bonus cash.
    static float UsableBalance(float real, float bonus, bool payableWithBonus);
    bool IsBlocked() const { return _blockedWhileBuyingSpins; }
    int IndexPayment() const { return _indexPayment; }
    const std::vector<WalletData::Payments>& MyPayments() const { return _myPayments; }

private:
    void Decide();
    void Buy();
    void OnBought(bool success);
    void AnimateBalance();
    void Unblock() { _blockedWhileBuyingSpins = false; }
    Engine::Routine ConfirmAfterWait();

    std::vector<WalletData::Payments> _myPayments;
    int _indexPayment = 0;
    bool _blockedWhileBuyingSpins = false;
};

}  // namespace VEDErire
