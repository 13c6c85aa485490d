/*
 * Adapts the promo-code button to the wallet's section interface: the build alone decides whether
 * the section exists, and both set-up entries ignore their data and end in the button's repeatable
 * SetUp.
 */
#include "Code/Wallet/PromoCodePanel.h"

#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Code/Wallet/PromoCodeButton.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

bool PromoCodePanel::CheckSectionExistence(const WalletData&) {
    return WalletTab::IsNoPayments();
}

void PromoCodePanel::SetUpPanelSection(const WalletData&) {
    if (PromoCodeButton* button = _promoCodeButton.Get()) button->SetUp();
}

void PromoCodePanel::SetUp(const std::vector<WalletData::Payments>&) {
    if (PromoCodeButton* button = _promoCodeButton.Get()) button->SetUp();
}

void PromoCodePanel::CleanBeforeErasing() {
    Engine::Destroy(gameObject());
}

}  // namespace VEDErire
