/*
 * Sells packs of practice money against the player's real balance. SetUp binds the packs to the
 * buttons; a tap stores the pack's index, blocks further taps and lets Decide choose between
 * registration, a purchase and the message about adding money. A confirmed purchase runs Buy,
 * OnBought, a short wait, ShowConfirm and AnimateBalance, which finally releases the block.
 * Callbacks look the pack up again by index, so _indexPayment and _myPayments must stay in step.
 */
#include "Code/Wallet/BuyGGPanel.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Returns null when any link from the UI manager to the bar is missing; callers then skip the
// bar's part.
CoinsBar* Bar() {
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetCoinsBar() : nullptr;
}

}  // namespace

void BuyGGItem::Configurate(const std::string& depositAmountText, const std::string& ggAmount) {
    WalletTab::Write(m_depositText.Get(), depositAmountText);
    WalletTab::Write(m_ggAmountText.Get(), ggAmount);
}

bool BuyGGPanel::CheckSectionExistence(const WalletData& walletData) {
    return !walletData.paymentsGG.empty() && !WalletTab::IsNoPayments();
}

// An empty list leaves the panel as it was.
void BuyGGPanel::SetUpPanelSection(const WalletData& walletData) {
    if (!walletData.paymentsGG.empty()) SetUp(walletData.paymentsGG);
}

void BuyGGPanel::CleanBeforeErasing() {
    Engine::Destroy(gameObject());
}

// The real figure already includes the bonus, so the bonus is subtracted when the pack may not be
// paid with it: 20 real with 5 bonus leaves 15, or the full 20 if bonus is allowed.
float BuyGGPanel::UsableBalance(float real, float bonus, bool payableWithBonus) {
    return payableWithBonus ? real : real - bonus;
}

void BuyGGPanel::SetUp(const std::vector<WalletData::Payments>& paymentsGG) {
    _myPayments = paymentsGG;
    WalletTab::Write(_headerText.Get(), WalletTab::Localized("#BUY_GG", true));
    if (DataManager* data = AppAccess::Data()) data->DeletingUserFriendCode();
    const Engine::Ref<BuyGGPanel> self(this);
    for (std::size_t i = 0; i < _buyItems.size(); ++i) {
        BuyGGItem* item = _buyItems[i].Get();
        if (!item) continue;
        if (Engine::Button* button = item->DepositButton()) {
            // SetUp can run again with new packs; clearing first keeps one handler per button.
            button->onClick.Clear();
            // Captures the position and not the pack, so a tap reads whatever list is current at
            // that moment.
            button->onClick.Add([self, i] {
                if (BuyGGPanel* panel = self.Get()) panel->OnPackTapped(static_cast<int>(i));
            });
        }
        // Buttons without a pack are hidden: with four items and three packs the fourth
        // disappears. Packs beyond the number of items are not shown.
        if (i >= _myPayments.size()) {
            WalletTab::Show(item->gameObject(), false);
            continue;
        }
        const WalletData::Payments& pack = _myPayments[i];
        WalletTab::Show(item->gameObject(), true);
        item->Configurate(AppTextStyles::FormatTextByCurrency(pack.amount, pack.currency, true, false),
                          WalletTab::DefaultNumber(pack.fake));
    }
}

void BuyGGPanel::OnPackTapped(int index) {
    if (_blockedWhileBuyingSpins) return;
    if (index < 0 || static_cast<std::size_t>(index) >= _myPayments.size()) return;
    _indexPayment = index;
    // Set before Decide opens a dialogue, so a second tap cannot change _indexPayment while the
    // player is still answering. Every way out of the flow has to call Unblock, or the panel stops
    // reacting to taps.
    _blockedWhileBuyingSpins = true;
    Decide();
}

// Runs the decision again for the pack chosen last, without the blocked check that a tap goes
// through.
void BuyGGPanel::GoToWalletAfterConfirm() {
    _blockedWhileBuyingSpins = true;
    Decide();
}

void BuyGGPanel::Decide() {
    DataManager* data = AppAccess::Data();
    PopsManager* pops = AppAccess::Popups();
    // The index starts at 0, so this also catches an empty pack list; a negative index would turn
    // into a huge unsigned value and fail as well.
    if (!data || !pops || static_cast<std::size_t>(_indexPayment) >= _myPayments.size()) {
        Unblock();
        return;
    }
    const Engine::Ref<BuyGGPanel> self(this);
    auto unblock = [self] {
        if (BuyGGPanel* panel = self.Get()) panel->Unblock();
    };
    if (!data->IsRegisteredUser()) {
        // The block is handed over with the callback and released when the registration dialogue
        // calls it.
        WalletTab::AskToRegister(unblock);
        return;
    }
    const WalletData::Payments& pack = _myPayments[static_cast<std::size_t>(_indexPayment)];
    const PlayerBalance* balance = data->GetBalance();
    // An unknown balance counts as 0, which sends a player to the message about money instead of
    // to a purchase.
    const float usable = balance ? UsableBalance(balance->real, balance->bonus, pack.payableWithBonus) : 0;
    auto unblockAndBack = [self] {
        if (BuyGGPanel* panel = self.Get()) panel->Unblock();
        if (PopsManager* popups = AppAccess::Popups()) popups->GoBack();
    };
    if (data->GetPlayerData().depositDone) {
        // An exact match is enough. With 20 real, 5 bonus and a price of 18, the player can buy if
        // bonus is allowed (20) but not otherwise (15).
        if (usable >= pack.amount) {
            pops->ShowConfirmPopup(
                "#BUY_GG", "#BUY_GG_WITH_FUNDS",
                [self] {
                    if (BuyGGPanel* panel = self.Get()) panel->Buy();
                },
                unblock, "#BUY", true, false, {}, "");
        } else {
            Unblock();
            pops->ShowConfirmPopup("#BUY_GG", "#BUY_GG_WITH_MONEY", unblockAndBack, unblock, "#ACCEPT", true,
                                   false, {}, "");
        }
        return;
    }
    // Players without a deposit get the text with the pack's GG amount filled in, so it is
    // localized here before it is passed on.
    pops->ShowConfirmPopupLocalized(
        WalletTab::Localized("#BUY_GG"),
        StringUtilities::FormatPlaceholders(WalletTab::Localized("#BUY_GG_WITH_MONEY"),
                                            {WalletTab::DefaultNumber(pack.fake)}),
        unblockAndBack, unblock, WalletTab::Localized("#ACCEPT"), true, false, {}, "");
}

void BuyGGPanel::Buy() {
    DataManager* data = AppAccess::Data();
    if (PopsManager* pops = AppAccess::Popups()) pops->ForceClose(false);
    // Has to come before BuyGG, so that the bar records the balance from before the purchase.
    if (CoinsBar* bar = Bar()) bar->SaveLastBalanceForAnimation();
    if (!data || static_cast<std::size_t>(_indexPayment) >= _myPayments.size()) {
        Unblock();
        return;
    }
    const Engine::Ref<BuyGGPanel> self(this);
    data->BuyGG(_myPayments[static_cast<std::size_t>(_indexPayment)],
                [self](bool success, const std::optional<FullLocalizedError>&) {
                    if (BuyGGPanel* panel = self.Get()) panel->OnBought(success);
                });
}

// A failure just frees the panel. On success the block stays until the balance animation has
// finished.
void BuyGGPanel::OnBought(bool success) {
    if (!success) {
        Unblock();
        return;
    }
    StartRoutine(ConfirmAfterWait());
}

Engine::Routine BuyGGPanel::ConfirmAfterWait() {
    Engine::WaitSeconds wait(WAIT_POPUP_TIME);
    co_await wait;
    ShowConfirm();
}

void BuyGGPanel::ShowConfirm() {
    PopsManager* pops = AppAccess::Popups();
    if (!pops) {
        // With no popup manager there is no button to continue from, so the animation starts
        // directly and the block still gets released.
        AnimateBalance();
        return;
    }
    const Engine::Ref<BuyGGPanel> self(this);
    pops->ShowConfirmPopup(
        "#BUY_GG", "#SUCCESFULL_BUY",
        [self] {
            if (BuyGGPanel* panel = self.Get()) panel->AnimateBalance();
        },
        {}, "#ACCEPT", false, false, {}, "");
}

// Both branches end in the same callback: the bar receives it to call, and without a bar it runs
// at once, so a missing bar cannot leave the panel blocked.
void BuyGGPanel::AnimateBalance() {
    const Engine::Ref<BuyGGPanel> self(this);
    auto done = [self] {
        if (BuyGGPanel* panel = self.Get()) panel->Unblock();
    };
    if (CoinsBar* bar = Bar())
        bar->AnimateBalance(true, true, done);
    else
        done();
    if (PopsManager* pops = AppAccess::Popups()) pops->ForceClose(false);
}

void BuyGGPanel::OpenWallet() {
    DataManager* data = AppAccess::Data();
    PopsManager* pops = AppAccess::Popups();
    if (!data || !pops || static_cast<std::size_t>(_indexPayment) >= _myPayments.size()) return;
    data->IsDepositBuySpins = true;
    if (CoinsBar* bar = Bar()) bar->SaveLastBalanceForAnimation();
    const Engine::Ref<BuyGGPanel> self(this);
    // The pack is copied into the std::any, so the wallet popup does not depend on this panel's
    // list. The balance saved just above is the one from before the deposit.
    pops->ShowWalletPopUp({std::any(_myPayments[static_cast<std::size_t>(_indexPayment)]), std::any(true)},
                          [self] {
                              if (BuyGGPanel* panel = self.Get()) panel->AnimateBalance();
                          });
}

}  // namespace VEDErire
