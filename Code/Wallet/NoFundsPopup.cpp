/*
 * Shows the deposit tiles to a player who is short of money and leads from a tapped tile to the
 * wallet popup. Init reads the wallet data once into _myPayments, offers after deposits, and gives
 * tile i the payment at index i. A tap passes only that index to OpenWallet, which looks the
 * payment up in the same list, so list and tiles must keep the same order. The second popup here
 * is a one-button message that sets a force-close flag before it leaves.
 */
#include "Code/Wallet/NoFundsPopup.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Code/Wallet/DepositsPanelItems.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
void NoFundsPopup::Init() {
    PopUp::Init();
    // Init may run again on the same object, so old listeners go first; otherwise one tap would
    // open the wallet twice.
    for (const Engine::Ref<DepositItem>& ref : _depositItems)
        if (DepositItem* item = ref.Get())
            if (Engine::Button* button = item->DepositButton()) button->onClick.Clear();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();

    DataManager* data = AppAccess::Data();
    // Without a DataManager an empty record is used: the loop below then hides each tile, and the
    // popup still opens with its texts and close button.
    const WalletData wallet = data ? data->GetWalletData() : WalletData{};
    _myPayments = wallet.payments;
    _myOffer = wallet.offers;
    DepositItem* offerTile = _depositItems.empty() ? nullptr : _depositItems.back().Get();
    if (!_myOffer.empty()) {
        // Offers go behind the deposits so that they reach the later tiles: with three deposits
        // and one offer the offer gets index 3, the last of four tiles.
        _myPayments.insert(_myPayments.end(), _myOffer.begin(), _myOffer.end());
        if (offerTile) WalletTab::Show(offerTile->gameObject(), true);
    } else {
        // The loop below visits this tile as well and shows it again if a payment has its index.
        if (offerTile) WalletTab::Show(offerTile->gameObject(), false);
        WalletTab::Show(_offerObject.Get(), false);
    }
    Localize();

    // More payments than tiles fill the tiles there are; a tile without a payment is hidden.
    const Engine::Ref<NoFundsPopup> self(this);
    for (std::size_t i = 0; i < _depositItems.size(); ++i) {
        DepositItem* item = _depositItems[i].Get();
        if (!item) continue;
        if (i >= _myPayments.size()) {
            WalletTab::Show(item->gameObject(), false);
            continue;
        }
        const WalletData::Payments& payment = _myPayments[i];
        const std::string sym = WalletTab::Symbol(payment.currency);
        const std::string amount = sym + WalletTab::DefaultNumber(payment.amount);
        // A bonus of zero gives an empty text and a false flag for the tile; a positive one reads
        // "+ ", symbol, number.
        const std::string bonus =
            payment.bonus > 0 ? "+ " + sym + WalletTab::DefaultNumber(payment.bonus) : "";
        WalletTab::Show(item->gameObject(), true);
        item->Configurate(amount, bonus, WalletTab::Localized("#WALLET_VIEW_BONIFICATION", true),
                          payment.bonus > 0);
        // The listener holds a Ref and an index, not a pointer or a payment, so a tap after the
        // popup is gone does nothing.
        if (Engine::Button* button = item->DepositButton())
            button->onClick.Add([self, i] {
                if (NoFundsPopup* popup = self.Get()) popup->OpenWallet(i);
            });
    }
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &NoFundsPopup::GoBack);
    WalletTab::SendEvent("Insufficient_Funds", {{"Status", "Showed"}});
}

void NoFundsPopup::Localize() {
    WalletTab::Write(_bestValue.Get(), WalletTab::Localized("#OFFER_DEPOSITS_BEST_VALUE"));
    WalletTab::Write(_title.Get(), WalletTab::Localized("#OUT_OF_FUNDS", true));
    WalletTab::Write(_description.Get(), WalletTab::Localized("#DEPOSIT_TO_CONTINUE", true));
}

void NoFundsPopup::ClearListeners() {
    for (const Engine::Ref<DepositItem>& ref : _depositItems)
        if (DepositItem* item = ref.Get())
            if (Engine::Button* button = item->DepositButton()) button->onClick.Clear();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
}

void NoFundsPopup::GoBack() {
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
}

void NoFundsPopup::GoToWalletAfterConfirm() {
    if (_indexPayment >= 0) OpenWallet(static_cast<std::size_t>(_indexPayment));
}

void NoFundsPopup::OpenWallet(std::size_t index) {
    // The list may have changed since the tap was bound, so the index is checked again here.
    if (index >= _myPayments.size()) return;
    _indexPayment = static_cast<int>(index);
    // The std::any holds exactly a WalletData::Payments; a receiver must cast to that type, as
    // any_cast does not convert.
    if (PopsManager* pops = AppAccess::Popups()) pops->ShowWalletPopUp({std::any(_myPayments[index])}, {});
    _indexPayment = 0;
}

void RegisterAfterDepositPopup::Init() {
    AlertPopup::Init();
}

// Arguments go by position: 0 title, 1 description, 2 button text.
void RegisterAfterDepositPopup::Populate(const std::vector<std::any>& args) {
    if (Engine::Button* confirm = _confirmButton.Get()) {
        // One binding: the alert's own set-up bound it already.
        confirm->onClick.Clear();
        confirm->onClick.Add(this, &RegisterAfterDepositPopup::GoBack);
    }
    SetLabel(_titleText.Get(), PopupArguments::Text(args, 0));
    SetLabel(_descriptionText.Get(), PopupArguments::Text(args, 1));
    SetLabel(_confirmButtonText.Get(), PopupArguments::Text(args, 2));
}

void RegisterAfterDepositPopup::GoBack() {
    // Must be set before the base call, which does the actual leaving.
    useForceClose = true;
    AlertPopup::GoBack();
}

}  // namespace VEDErire
