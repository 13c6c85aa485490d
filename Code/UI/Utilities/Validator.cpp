/*
 * Decides whether a player may enter a match at a given price, and opens the prompt that fits a
 * refusal. ValidatePlay turns the currency code into a kind: stars and practice money are settled
 * by one comparison, while real money passes the offer check, the registration check and the
 * balance check, stopping at the first failure. Balances are read from the data manager anew for
 * each check. Prompts go through the popups manager, and the registration prompt leads on to the
 * register view once it is confirmed.
 */
#include "Code/UI/Utilities/Validator.h"

#include <optional>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Text/DateText.h"
#include "Engine/Text/Unicode.h"

namespace VEDErire {
namespace {

// Sent with both layout events in GoToWallet, which must name the same page.
constexpr int WALLET_PAGE = 3;

}  // namespace

// A null manager is accepted: the members taken from it are then null as well, and the methods
// test them before use.
Validator::Validator(ZUVManager* manager)
    : zuvManager(manager),
      dataManager(manager ? manager->GetDataManager() : nullptr),
      localizationManager(manager ? manager->GetLocalizationManager() : nullptr),
      uiManager(manager ? manager->GetUIManager() : nullptr) {}

// ---------------------------------------------------------------- checks

Validator::ValidationResponse Validator::ValidatePlay(const std::string& currencyStr, float amount,
                                                      std::function<void()> /*playFromOneClickAction*/,
                                                      std::function<void()> /*recursiveAction*/) {
    const Funds funds = Balance();
    switch (ConvertCurrencyType(currencyStr)) {
        // Equality is enough: 10 stars enter a match that costs 10, and 9 are refused with a
        // prompt.
        case CurrencyType::STAR:
            if (funds.stars >= amount) return ValidationResponse::ALL_OK;
            OpenPopNotEnoughMoneyOrSpins(true);
            return ValidationResponse::FAIL_BALANCE;
        case CurrencyType::FAKE:
            if (amount <= funds.fake) return ValidationResponse::ALL_OK;
            OpenPopNotEnoughMoneyOrSpins(false);
            return ValidationResponse::FAIL_BALANCE;
        case CurrencyType::REAL:
            // Real money alone goes on to the checks below; the other kinds have returned by now.
            break;
    }
    // The offer rule is the app manager's current checker's, as every caller reaches it.
    Validator* current = zuvManager ? zuvManager->GetValidator() : nullptr;
    // ShowBonusOffer only decides and opens nothing, so its prompt is opened here.
    if ((current ? current : this)->ShowBonusOffer(amount) == ValidationResponse::FAIL_BALANCE) {
        if (IsNoPaymentsBuild())
            OpenPopNotEnoughMoneyOrSpins(true);
        else
            OpenPopGoToWallet();
        return ValidationResponse::FAIL_BALANCE;
    }
    // This follows the offer check, so an unregistered player who is short of money while an offer
    // runs gets the funds prompt and not the register one.
    if (ValidateRegister() == ValidationResponse::FAIL_UNREGISTER) {
        OpenRegisterPopup();
        return ValidationResponse::FAIL_UNREGISTER;
    }
    // A shortfall with no running offer gets this far and is refused here. ShowOneClick opens its
    // own prompt, so none is added.
    return ShowOneClick(amount) == ValidationResponse::FAIL_BALANCE ? ValidationResponse::FAIL_BALANCE
                                                                    : ValidationResponse::ALL_OK;
}

Validator::CurrencyType Validator::ConvertCurrencyType(std::string_view currency) {
    // Upper case first, so that "eur" and "EUR" give the same kind.
    const std::string code = Engine::Text::Unicode::ToUpper(currency);
    // Bonus cash is paid from the real balance, as the data model counts it
    // (DataManager::GetBalanceByCurrency); checked against the practice balance, a guest short of
    // real money could enter a bonus-cash match on practice money.
    if (code == "EUR" || code == "USD" || code == "B") return CurrencyType::REAL;
    if (code == "ST") return CurrencyType::STAR;
    // Any other code, an empty one included, counts as practice money.
    return CurrencyType::FAKE;
}

// FAIL_BALANCE means that the real balance is too small and the first offer has not ended. Missing
// or unreadable offer data gives ALL_OK, which does not let a short player in, since ValidatePlay
// still compares the balance in ShowOneClick.
Validator::ValidationResponse Validator::ShowBonusOffer(float amount) {
    if (amount <= Balance().real) return ValidationResponse::ALL_OK;
    if (!dataManager) return ValidationResponse::ALL_OK;
    const std::vector<WalletData::Payments>& offers = dataManager->GetWalletData().offers;
    if (offers.empty()) return ValidationResponse::ALL_OK;
    // Only the first offer counts, and only with both ends of its window.
    const WalletData::Payments& offer = offers.front();
    if (offer.start.empty() || offer.end.empty()) return ValidationResponse::ALL_OK;
    const std::optional<Engine::DateTime> end = Engine::Text::ParseDateTime(offer.end);
    if (!end) {
        Log::Show("Validator: the end of the offer " + offer.id + " is not a date", Log::LogType::ERROR);
        return ValidationResponse::ALL_OK;
    }
    // Both sides are in UTC, so the device's time zone does not move the end. An offer that ends
    // at this very instant still counts as running.
    return end->ToUniversalTime() >= Engine::DateTime::UtcNow() ? ValidationResponse::FAIL_BALANCE
                                                                : ValidationResponse::ALL_OK;
}

// Opens the prompt itself before it reports the failure, so a caller must not open a second one.
Validator::ValidationResponse Validator::ShowOneClick(float amount) {
    if (amount <= Balance().real) return ValidationResponse::ALL_OK;
    if (IsNoPaymentsBuild())
        OpenPopNotEnoughMoneyOrSpins(true);
    else
        OpenPopGoToWallet();
    return ValidationResponse::FAIL_BALANCE;
}

// A missing data manager counts as unregistered, so real-money play is refused in that case.
Validator::ValidationResponse Validator::ValidateRegister() {
    return dataManager && dataManager->IsRegisteredUser() ? ValidationResponse::ALL_OK
                                                          : ValidationResponse::FAIL_UNREGISTER;
}

// FAIL_UNDERAGE stands for a birth date that is not on record, or for no data manager; no age is
// worked out here.
Validator::ValidationResponse Validator::ValidateBirthDate() {
    if (!dataManager || dataManager->GetPlayerData().birthDate.empty())
        return ValidationResponse::FAIL_UNDERAGE;
    return ValidationResponse::ALL_OK;
}

// ---------------------------------------------------------------- prompts

void Validator::OpenPopNotEnoughMoneyOrSpins(bool isMoney) {
    PopsManager* pops = Pops();
    if (!pops) return;
    pops->OpenPopup(PopupTypes::WATCH_AD, true, true);
    // Populate is given no popup type, so it has to follow the OpenPopup call that its texts
    // belong to.
    pops->Populate({Localized("#OPS", false),
                    Localized(isMoney ? "#POP_ALERT_MONEY_DESC_WALLET" : "#POP_ALERT_GG_DESC_WALLET", false),
                    Localized("#SHOP_INTERNAL_AD_BUTTON_TEXT", true)});
}

void Validator::OpenPopGoToWallet() {
    if (PopsManager* pops = Pops()) pops->OpenPopup(PopupTypes::NO_FUNDS, true, true);
}

void Validator::OpenRegisterPopup() {
    PopsManager* pops = Pops();
    if (!pops) return;
    // The confirmation may outlive this checker (the lobby is left for a game): it then does nothing.
    pops->ShowConfirmPopup(
        "#WARNING", "#POP_ERROR_RULES_AND_REWARDS",
        [this, alive = std::weak_ptr<const bool>(m_life)] {
            // The weak pointer is tested before the captured this is touched, as the object behind
            // it may be gone.
            if (!alive.expired()) GoToRegister();
        },
        {}, "#REGISTER", true, false, {}, "#CANCEL");
}

void Validator::GoToRegister() {
    // The confirmation popup that ran this drops its handler from UIEvents::OnConfirmSent right
    // after raising it, so nothing of ours stays on the confirm event.
    if (UIManager* ui = uiManager.Get()) ui->HideAllUI();
    // Without an owner; the register view clears its AccesedFromSideMenu flag on this path, as it
    // is not reached from the side menu.
    if (ViewsManager* views = Views()) views->OpenRegister(nullptr);
}

// The open view is closed and the UI brought back before the layout events go out. Both events are
// raised even when there is no views or UI manager.
void Validator::GoToWallet() {
    if (ViewsManager* views = Views()) views->ForceClose();
    if (UIManager* ui = uiManager.Get()) ui->ShowAllUI();
    UIEvents::Trigger_GoLayout(WALLET_PAGE);
    UIEvents::Trigger_LayoutItemShown(WALLET_PAGE);
}

// The action is handed over to the popup; without a popups manager it is dropped and does not run.
void Validator::OpenPopBirthDate(std::function<void()> action) {
    if (PopsManager* pops = Pops()) pops->ShowDatePickerPopup(std::move(action), false);
}

void Validator::OpenPopPendingWithdraw() {
    PopsManager* pops = Pops();
    if (!pops) return;
    pops->OpenPopup(PopupTypes::CANCEL_WITHDRAW, true, true);
    pops->Populate({Localized("#POP_CANCEL_WITHDRAW_TOP", true),
                    Localized("#POP_CANCEL_WITHDRAW_WITHOUT_REALMONEY", false),
                    Localized("#POP_CANCEL_WITHDRAW_CONFIRM", false),
                    Localized("#POP_CANCEL_WITHDRAW_BOTTOM_PLAY", false)});
}

// ---------------------------------------------------------------- helpers

Validator::Funds Validator::Balance() const {
    // No data manager and no balance record are treated alike: the caller gets an empty Funds and
    // needs no null check.
    const PlayerBalance* balance = dataManager ? dataManager->GetBalance() : nullptr;
    if (!balance) return {};
    // The order real, fake, stars has to match the fields of Funds.
    return {balance->real, balance->fake, balance->stars};
}

bool Validator::IsNoPaymentsBuild() const {
    // Missing settings count as a build with payments, so a shortfall then leads to the wallet
    // prompt.
    const SO_VedErireSettings* settings = zuvManager ? zuvManager->Settings() : nullptr;
    return settings && settings->Value.BuildType == BUILD_TYPE::NoPayments;
}

std::string Validator::Localized(const std::string& key, bool toUpper) const {
    // Without a localization manager the key itself is shown, and toUpper has no effect.
    return localizationManager ? localizationManager->GetLocalizedText(key, toUpper) : key;
}

// The warning is logged here for all prompts, so callers simply return on null.
PopsManager* Validator::Pops() const {
    UIManager* ui = uiManager.Get();
    PopsManager* pops = ui ? ui->popsManager() : nullptr;
    if (!pops) Log::Show("Validator: no popups manager, the prompt is not shown", Log::LogType::WARNING);
    return pops;
}

// Gives null without a log line when the UI is missing; callers then skip their step.
ViewsManager* Validator::Views() const {
    UIManager* ui = uiManager.Get();
    return ui ? ui->viewManager() : nullptr;
}

}  // namespace VEDErire
