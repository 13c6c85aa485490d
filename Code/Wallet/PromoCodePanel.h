#pragma once

#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class PromoCodeButton;

// The promo-code entry as a section of its own: only in the build without payments, where the
// deposit section that otherwise holds the button is not shown.
class PromoCodePanel : public LayoutWalletSection {
public:
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<PromoCodeButton> _promoCodeButton;

    bool CheckSectionExistence(const WalletData& walletData) override;
    void CheckUpdateOfSection() override {}
    void SetUpPanelSection(const WalletData& walletData) override;
    void CleanBeforeErasing() override;
    void SetUp(const std::vector<WalletData::Payments>& payments);
};

}  // namespace VEDErire
