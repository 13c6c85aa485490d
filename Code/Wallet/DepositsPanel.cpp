/*
 * Fills the deposit tab and turns a press on it into a wallet popup for one payment. SetUp copies
 * the preset payments, binds the tiles by index and resets the custom amount item. A tile press
 * goes straight to OpenWallet with its index, while a custom amount first passes CheckDeposit,
 * which stores it in _currentPayment and calls OpenWallet with INDEX_FREE_DEPOSIT. The tile order
 * and _myPayments must stay in step, since the index is all that links them.
 */
#include "Code/Wallet/DepositsPanel.h"

#include <cctype>
#include <charconv>

#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/Wallet/DepositsPanelItems.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Code/Wallet/PromoCodeButton.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using WalletTab::Localized;
using WalletTab::Show;
using WalletTab::Write;

bool DepositsPanel::CheckSectionExistence(const WalletData& walletData) {
    return !walletData.payments.empty() && !WalletTab::IsNoPayments();
}

void DepositsPanel::SetUpPanelSection(const WalletData& walletData) {
    SetUp(walletData.payments);
}

void DepositsPanel::CleanBeforeErasing() {
    Engine::Destroy(gameObject());
}

// The number is printed unchanged, followed by a space and the symbol of the platform currency: 10
// with the symbol "$" gives "10 $". Without a config the dollar is used.
std::string DepositsPanel::GetConvertedLimit(int value) {
    DataManager* data = AppAccess::Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    const std::string platform = config ? config->platformCurrency : std::string(ConfigAppData::ISO_DOLLAR);
    return std::to_string(value) + " " + WalletTab::Symbol(platform);
}

std::string DepositsPanel::LimitMessage() const {
    DataManager* data = AppAccess::Data();
    const int limit = data ? data->GetPlayerData().freeDepositLimit : 0;
    return StringUtilities::FormatPlaceholders(
        Localized("#LIMIT_FREE_DEPOSIT"),
        {GetConvertedLimit(MINIMUM_FREE_DEPOSIT), GetConvertedLimit(limit)});
}

// Accepts a whole number with blanks around it and an optional plus sign: " +25 " gives 25. Blank
// input gives 0.
int DepositsPanel::ReadFreeAmount(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin == end) return 0;
    // std::from_chars takes a minus sign but not a plus, so the plus is stepped over here.
    if (text[begin] == '+') ++begin;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Text left over, as in "12.50" or "12abc", and numbers too large for an int become a value
    // just under the minimum, so CheckDeposit refuses them through its ordinary range test.
    if (ec != std::errc() || ptr != last) return MINIMUM_FREE_DEPOSIT - 1;
    return value;
}

void DepositsPanel::SetUp(const std::vector<WalletData::Payments>& payments) {
    // Kept as a copy because the tile handlers look a payment up by index at the time of the
    // press, after this call has returned.
    _myPayments = payments;
    DataManager* data = AppAccess::Data();

    Write(_headerText.Get(), Localized("#WALLET_DEPOSIT_HEADER", true));
    Write(_headerCustomDepositText.Get(), Localized("#TITLE_CUSTOM_AMOUNT", true));
    Write(_headerPromotionalCodeText.Get(), Localized("#TITLE_PROMOTIONAL_CODE", true));
    FreeDepositItem* free = _freeDepositItem.Get();
    if (free) {
        Write(free->ErrorText(), LimitMessage());
        Write(free->PlaceHolderinputFieldText(), Localized("#ENTER_AMOUNT"));
    }
    // A rebuild of the tab forgets a friend's code that was not used for a deposit.
    if (data) data->DeletingUserFriendCode();

    // The handlers hold this reference instead of a bare pointer, so a press after the panel is
    // gone does nothing.
    const Engine::Ref<DepositsPanel> self(this);
    for (std::size_t i = 0; i < _depositItems.size(); ++i) {
        DepositItem* item = _depositItems[i].Get();
        Engine::Button* button = item ? item->DepositButton() : nullptr;
        if (!button) continue;
        // SetUp can run again on the same tiles; without the clear, handlers would pile up and one
        // press would open the wallet several times.
        button->onClick.Clear();
        button->onClick.Add([self, i] {
            DepositsPanel* panel = self.Get();
            if (!panel) return;
            // Tiles beyond the named positions are reported under the common name "OfferButton".
            const std::string position =
                i < _boxButtonPositions.size() ? _boxButtonPositions[i] : "OfferButton";
            WalletTab::SendEvent("MoneyScreen", {{position, "Pressed"}});
            panel->OpenWallet(static_cast<int>(i));
        });
    }
    if (free && free->ConfirmDepositButton()) {
        free->ConfirmDepositButton()->onClick.Clear();
        free->ConfirmDepositButton()->onClick.Add(this, &DepositsPanel::CheckDeposit);
    }

    // More presets than tiles fill the tiles there are; tiles without a preset are hidden.
    for (std::size_t i = 0; i < _depositItems.size(); ++i) {
        DepositItem* item = _depositItems[i].Get();
        if (!item) continue;
        if (i >= _myPayments.size()) {
            Show(item->gameObject(), false);
            continue;
        }
        const WalletData::Payments& payment = _myPayments[i];
        const std::string sym = WalletTab::Symbol(payment.currency);
        const std::string amount = sym + WalletTab::DefaultNumber(payment.amount);
        // A payment without a bonus gets an empty text, and the same test passed to Configurate as
        // its last argument tells the tile so.
        const std::string bonus =
            payment.bonus > 0 ? "+" + sym + WalletTab::DefaultNumber(payment.bonus) : "";
        Show(item->gameObject(), true);
        item->Configurate(amount, bonus, Localized("#BONUS_CASH", true), payment.bonus > 0);
    }

    if (PromoCodeButton* promo = _promoCodeButton.Get()) promo->SetUp();
    if (free) {
        // Puts the custom amount item back to its resting state, with a blank bonus and the error
        // hidden; the error's text was already written above.
        free->ActivateBonusCashPanel("", "");
        if (free->ErrorText()) Show(free->ErrorText()->gameObject(), false);
    }
}

void DepositsPanel::CheckDeposit() {
    FreeDepositItem* free = _freeDepositItem.Get();
    Engine::InputField* field = free ? free->DepositInputField() : nullptr;
    const int amount = ReadFreeAmount(field ? field->text() : std::string());
    DataManager* data = AppAccess::Data();
    const int limit = data ? data->GetPlayerData().freeDepositLimit : 0;
    // Both ends of the range are accepted. Without player data the limit is 0, so no amount above
    // 0 passes.
    if (amount < MINIMUM_FREE_DEPOSIT || amount > limit) {
        if (free && free->ErrorText()) {
            // Written anew at each refusal, so the message shows the limit as it stands now rather
            // than at SetUp.
            Write(free->ErrorText(), LimitMessage());
            Show(free->ErrorText()->gameObject(), true);
        }
    } else {
        WalletData::Payments payment;
        payment.amount = static_cast<float>(amount);
        const ConfigAppData* config = data ? data->AppConfig() : nullptr;
        payment.currency = config ? config->currency : std::string(ConfigAppData::ISO_EURO);
        // Must be stored before OpenWallet, which reads _currentPayment for the custom amount
        // index.
        _currentPayment = payment;
        if (free && free->ErrorText()) Show(free->ErrorText()->gameObject(), false);
        OpenWallet(INDEX_FREE_DEPOSIT);
        WalletTab::SendEvent("Deposit_Intent",
                             {{"SendPaymentButton", "Pressed"},
                              {"FreeDeposit_Amount", WalletTab::DefaultNumber(static_cast<float>(amount))}});
    }
    // Sent for accepted and refused amounts alike, whereas Deposit_Intent goes out for accepted
    // ones.
    WalletTab::SendEvent("MoneyScreen", {{"FreeDepositButton", "Pressed"}});
}

void DepositsPanel::GoToWalletAfterConfirm() {
    OpenWallet(_indexPayment);
}

// Picks the payment by index and opens the popup with it; an index that matches no payment opens
// nothing. The index is tested for being negative before the cast, which would otherwise turn it
// into a huge position.
void DepositsPanel::OpenWallet(int index) {
    _indexPayment = index;
    std::optional<WalletData::Payments> payment;
    if (index == INDEX_FREE_DEPOSIT)
        payment = _currentPayment;
    else if (index >= 0 && static_cast<std::size_t>(index) < _myPayments.size())
        payment = _myPayments[static_cast<std::size_t>(index)];
    if (payment) {
        // The optional is unwrapped first, so the popup's argument holds a WalletData::Payments
        // and has to be read back as exactly that type.
        if (PopsManager* pops = AppAccess::Popups()) pops->ShowWalletPopUp({std::any(*payment)}, {});
    }
    // The chosen index is held just while the popup call runs, then goes back to 0.
    _indexPayment = 0;
}

}  // namespace VEDErire
