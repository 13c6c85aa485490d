/*
 * Shows the promo-code caption and turns a tap into either a registration request or the code
 * popup. SetUp wires the tap to GoToPromoCode, which hands the popup two callbacks; these come
 * back here to change the caption once a code has been entered.
 */
#include "Code/Wallet/PromoCodeButton.h"

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/Wallet/BonusCashPopup.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void PromoCodeButton::SetUp() {
    WalletTab::Write(_codePromoText.Get(), WalletTab::Localized("#POP_INSERT_CODE_TITLE", true));
    if (Engine::Button* button = _promoCodeButton.Get()) {
        // Clearing first lets SetUp run again without one tap opening the popup twice; it also
        // drops every other handler on this button.
        button->onClick.Clear();
        button->onClick.Add(this, &PromoCodeButton::GoToPromoCode);
    }
}

void PromoCodeButton::GoToPromoCode() {
    WalletTab::SendEvent("MoneyScreen", {{"PromoButton", "Pressed"}});
    DataManager* data = AppAccess::Data();
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    // Only a loaded player with an empty email counts as a guest; with no data manager the popup
    // opens.
    if (data && data->GetPlayerData().email.empty()) {
        WalletTab::AskToRegister({});
        return;
    }
    pops->OpenPopup(PopupTypes::BONUS_CODE, true, true);
    if (auto* popup = dynamic_cast<BonusCashPopup*>(pops->Current())) {
        // The popup keeps these callbacks, so they hold a Ref and check it, in case the button is
        // gone when the code is answered.
        const Engine::Ref<PromoCodeButton> self(this);
        popup->OnEnteredCode = [self](const ServerBankCallsJson::RedeemCodeDataResult& result) {
            if (PromoCodeButton* button = self.Get()) button->ChangeCodeButtonText(result);
        };
        popup->OnEnteredCodeError = [self](bool error) {
            if (PromoCodeButton* button = self.Get()) button->ChangeCodeButtonTextError(error);
        };
    }
}

void PromoCodeButton::ChangeCodeButtonText(const ServerBankCallsJson::RedeemCodeDataResult&) {
    WalletTab::Write(_codePromoText.Get(), WalletTab::Localized("#FRIEND_SHARE_CODE_BONUS_CASH"));
    WalletTab::Show(_tic_icon.Get(), true);
}

void PromoCodeButton::ChangeCodeButtonTextError(bool error) {
    // A call with false leaves the caption as it is.
    if (error) WalletTab::Write(_codePromoText.Get(), WalletTab::Localized("#POP_INSERT_CODE_TITLE", true));
}

}  // namespace VEDErire
