#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Text;
}

namespace VEDErire {

class DepositItem;
class FreeDepositItem;
class PromoCodeButton;

// The wallet tab's deposit section: the server's presets as tiles, a free amount within the
// player's limits and the promo-code button. A preset or a valid free amount opens "Wallet".
class DepositsPanel : public LayoutWalletSection {
public:
    static constexpr int INDEX_FREE_DEPOSIT = -1;
    static constexpr int MINIMUM_FREE_DEPOSIT = 20;
    static constexpr std::array<const char*, 4> _boxButtonPositions = {
        "UpLeftOfferButton", "UpRightOfferButton", "DownLeftOfferButton", "DownRightOfferButton"};

    // The section with four preset tiles, the free amount and the promo-code button.
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Text> _headerCustomDepositText;
    Engine::Ref<Engine::Text> _headerPromotionalCodeText;
    std::vector<Engine::Ref<DepositItem>> _depositItems;
    Engine::Ref<FreeDepositItem> _freeDepositItem;
    Engine::Ref<PromoCodeButton> _promoCodeButton;

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;

    void SetUp(const std::vector<WalletData::Payments>& payments);
    // The confirm button of the free amount.
    void CheckDeposit();
    // The whole number, a blank and the platform currency's symbol ("20 €").
    static std::string GetConvertedLimit(int value);
    // Opens "Wallet" for the pending choice: the free amount at index -1, else the preset.
    void GoToWalletAfterConfirm();

    // The field's text as a whole number: empty counts as 0, anything else that is not a whole
    // number as below the minimum.
    static int ReadFreeAmount(const std::string& text);
    const std::vector<WalletData::Payments>& MyPayments() const { return _myPayments; }
    const std::optional<WalletData::Payments>& CurrentPayment() const { return _currentPayment; }

private:
    void OpenWallet(int index);
    std::string LimitMessage() const;

    std::vector<WalletData::Payments> _myPayments;
    std::optional<WalletData::Payments> _currentPayment;
    int _indexPayment = 0;
};

}  // namespace VEDErire
