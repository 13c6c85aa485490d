/*
 * Runs the withdrawal popup: it shows the balance, checks the typed amount, sends the withdrawal
 * or cancels a pending one, and reloads the data after each answer. Init requests the data and
 * UpdateView turns it into one of two states, amount entry or pending withdrawal, which also
 * decide what the main button does. TryWithdraw opens a payout panel, and ShowWithDrawPaypal sends
 * the amount with the payout details. Answers arrive through shared events, so handlers are added
 * for one request and removed when it is answered. currentWithdrawData, currentWithdrawPaypal and
 * cancelWithdrawalId carry the state between these steps.
 */
#include "Code/Wallet/WithdrawPopup.h"
#include "Code/Offers/PlainArt.h"

#include <cmath>
#include <utility>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/Wallet/PayoutPanels.h"
#include "Code/Wallet/WithdrawLooks.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {

using namespace AppAccess;
namespace {

// How long the loading overlay stays up before ShowPending switches the popup to the pending
// withdrawal.
constexpr float PENDING_DELAY_SECONDS = 0.5f;

// An empty reference is skipped, so a layout may leave out a label without the callers having to
// check. The Show helpers below follow the same rule.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* p = part.Get()) p->SetActive(shown);
}

// For references to components: it switches the whole GameObject that owns the component, not the
// component alone. References to a GameObject pick the plain overload above.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject()->SetActive(shown);
}

// A missing toggle counts as off.
bool IsOn(const Engine::Ref<Engine::Toggle>& toggle) {
    const Engine::Toggle* t = toggle.Get();
    return t && t->isOn();
}

}  // namespace

// The popup's own manager comes first and the application's is the fallback; with neither, the
// text is empty rather than an error.
std::string WithdrawPopup::Text(const char* key, bool toUpper) const {
    LocalizationManager* texts = localizationManager;
    if (!texts)
        if (ZUVManager* app = App()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, toUpper) : std::string();
}

// Reads currentWithdrawData, so that has to be updated before the symbol is asked for. Without a
// symbol table the currency code itself is shown.
std::string WithdrawPopup::CurrencySymbol() const {
    LocalizationManager* texts = localizationManager;
    if (!texts)
        if (ZUVManager* app = App()) texts = app->GetLocalizationManager();
    if (texts && texts->currencySymbols)
        return texts->currencySymbols->GetSymbol(currentWithdrawData.currency);
    return currentWithdrawData.currency;
}

// Rounds to hundredths with the current rounding mode, by default half to even: 12.346 gives
// 12.35, and 0.125 gives 12.5 hundredths, then 12, so 0.12. The result goes to the payout panels,
// while the request itself carries currentWithdrawPaypal.
float WithdrawPopup::ShownAmount(float amount) {
    return std::nearbyint(amount * 100.f) / 100.f;
}

// ---------------------------------------------------------------- opening

void WithdrawPopup::Init() {
    PopUp::Init();
    if (Engine::Button* main = WithdrawPaypalButton.Get()) {
        auto* image = main->gameObject()->GetComponent<Engine::Image>();
        // SetMainButton later swaps this image's sprite, so the original is saved once. Without
        // the check for an already saved sprite, a second Init while the button is blocked would
        // store the grey look as the enabled one.
        if (!_enableButtonSprite && image && image->sprite()) _enableButtonSprite = *image->sprite();
        if (!_disableButtonSprite) {
            AppCommonConfig* config = uiManager ? uiManager->AppCommonConfig() : nullptr;
            if (const PlayColor* grey = config ? config->GetPlayColor(AppCommonConfig::GREY) : nullptr)
                _disableButtonSprite = grey->BgPlayButton;
        }
    }
    ZUVManager* app = zUVManager ? zUVManager : App();
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    // Has to be known before Localize and the listener setup below, as both branch on it. With no
    // settings the popup behaves as the version with payments.
    isNoPaymentsVersion = settings && settings->Value.BuildType == BUILD_TYPE::NoPayments;

    Localize();
    // Clearing first lets Init run again without one tap calling its handler twice. The main
    // button is emptied too and gets its action when SetWithdrawStatus or ShowPending runs.
    ClearListeners();
    if (Engine::Button* back = goBackButton.Get()) back->onClick.Add(this, &WithdrawPopup::GoBack);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &WithdrawPopup::GoBack);
    if (Engine::Button* info = infoTotalAvailablePPButton.Get())
        info->onClick.Add(this, &WithdrawPopup::GoInfoAvailable);
    if (!isNoPaymentsVersion)
        if (Engine::InputField* field = WithdrawPaypalInput.Get())
            field->onValueChanged.Add(this, &WithdrawPopup::CheckAmount);

    currentWithdrawPaypal = 0;
    currentWithdrawCreditCard = 0;
    hasErrorWithdrawFromServer = false;
    // Set without notifying, so that CheckAmount does not judge the empty field before any data
    // has arrived.
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) field->SetTextWithoutNotify("");

    // Each handler is removed before it is added, here and further down, so that repeated calls
    // leave a single registration.
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    ErrorManager::OnServerError.Add(this, &WithdrawPopup::OnGeneralError);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnFirstData);
    EventsManager::OnWithdrawDataLoaded.Add(this, &WithdrawPopup::OnFirstData);
    // Requested after both handlers are registered, so that neither the data nor an error can be
    // missed.
    if (DataManager* data = dataManager ? dataManager : Data()) data->GetWithdrawInfo({}, "");

    m_unsubscribeAll.Listen([this] { UnsucribeAll(); });
}

void WithdrawPopup::Localize() {
    SetText(_subtitle, Text("#POP_EXTRACT_MONEY_SUBHEADER_TEXT"));
    SetText(_earnings, Text("#WITHDRAW_GAINS", true));
    SetText(_availableLabel, Text("#WITHDRAW_AVAILABLE"));
    SetText(_balanceLabel, Text("#WITHDRAW_BALANCE_WITHDRAW"));
    SetText(_pendingLabel, Text("#WITHDRAW_PENDING", true));
    SetText(m_withdrawInfoBonus, "");
    SetText(_methodTitle, Text("#WITHDRAW_METHOD"));
    SetText(_paypalToggleLabel, Text("#WITHDRAW_METHOD_PAYPAL"));
    SetText(_bankAccountToggleLabel, Text("#WITHDRAW_METHOD_BANK_ACCOUNT"));
    // Without payments the main button offers the download and the extra line explains it.
    // Otherwise that line starts hidden, since CheckAmount uses it for the amount limits.
    if (isNoPaymentsVersion) {
        SetText(m_withdrawPaypal, Text("#DOWNLOAD"));
        Show(_extraInfo, true);
        SetText(_extraInfo, Text("#DOWNLOAD_FULL_VERSION_DESCRIPTION"));
    } else {
        Show(_extraInfo, false);
        // A first caption for the time before the data arrives; SetWithdrawStatus or ShowPending
        // then replaces it.
        SetText(m_withdrawPaypal, Text("#NEXT", true));
    }
}

void WithdrawPopup::ClearListeners() {
    for (const Engine::Ref<Engine::Button>& button :
         {goBackButton, infoTotalAvailablePPButton, WithdrawPaypalButton, closeButton})
        if (Engine::Button* b = button.Get()) b->onClick.Clear();
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) field->onValueChanged.Clear();
}

// Serves the request made by Init and then unregisters itself, so later loads are left to the
// handler that asked for them. The error handler goes too because the request has succeeded.
void WithdrawPopup::OnFirstData(const WithdrawData& data) {
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnFirstData);
    UpdateView(data);
}

void WithdrawPopup::OnGeneralError(const FullLocalizedError& error) {
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnContinue);
    // A server error without a description falls back to the general error text, so the alert is
    // not blank.
    if (PopsManager* pops = popupsManager)
        pops->ShowAlertPopupLocalized(
            Text("#ERROR", true),
            error.ErrorDescription.empty() ? Text("#ERROR_GENERAL") : error.ErrorDescription, Text("#ACCEPT"),
            false);
}

// ---------------------------------------------------------------- view

void WithdrawPopup::UpdateView(const WithdrawData& data) {
    if (WithdrawPaypalPanel* panel = _paypalPanel.Get()) panel->WithdrawDataLoaded();
    if (WithdrawBankAccountPanel* panel = _bankAccountPanel.Get()) panel->WithdrawDataLoaded();
    Show(closeButton, true);
    // Stored before CurrencySymbol and the delayed ShowPending, which read this copy and not the
    // argument.
    currentWithdrawData = data;
    SetPayMethods(data);

    const std::string symbol = CurrencySymbol();
    SetText(m_amountPaypal, StringUtilities::FormatPlaceholders(Text("#WITHDRAW_AMOUNT_EUROS"), {symbol}));
    SetText(MoneyAvailablePaypal, symbol + Converters::NumberLocalizedAutodecimals(data.balance));
    SetText(BonusWithdrawPaypal, symbol + Converters::NumberLocalizedAutodecimals(data.available));
    if (Engine::InputField* field = WithdrawPaypalInput.Get())
        if (auto* placeholder = dynamic_cast<Engine::Text*>(field->placeholder()))
            placeholder->SetText(symbol + Converters::NumberLocalized(0.f, "n2"));
    SetText(WithdrawPaypalTaxLabel, "");

    // A pending withdrawal is recognised by its non-empty id, not by its amount.
    if (!data.pending.id.empty()) {
        pendingWithdraw = Converters::NumberLocalizedAutodecimals(data.pending.amount);
        cancelWithdrawalId = data.pending.id;
        UIEvents::Trigger_ShowLoading();
        // The routine gets a Ref instead of this, because the popup can be destroyed while it
        // waits. The switch to the pending state happens in ShowPending after the delay.
        if (ZUVManager* app = zUVManager ? zUVManager : App())
            app->StartRoutine(SetWithdrawCancelStatus(Engine::Ref<WithdrawPopup>(this)));
    } else {
        // An empty id also tells a ShowPending still waiting from an earlier answer that there is
        // nothing left to show.
        pendingWithdraw.clear();
        cancelWithdrawalId.clear();
        SetWithdrawStatus();
    }
    // Truncation drops the fraction, so 4.9 becomes 4. TryWithdraw compares these whole numbers
    // and shows them in its messages.
    minMatchesToWithdraw = static_cast<int>(std::trunc(data.minReals));
    numMatchesPlayed = static_cast<int>(std::trunc(data.numReals));

    // Fresh data brings the popup back to its main panel, whichever payout panel was open.
    Show(_paypalPanel, false);
    Show(_bankAccountPanel, false);
    Show(_backgroundPanel, true);
}

// Two or more methods show the toggles and TryWithdraw reads those. A single method shows a plain
// line, and _currentSinglePayMethod holds the choice instead.
void WithdrawPopup::SetPayMethods(const WithdrawData& data) {
    if (data.payoutMethods.size() >= 2) {
        Show(_togglePayMethods, true);
        Show(_singlePayMethods, false);
        _isSinglePayMethod = false;
        return;
    }
    Show(_togglePayMethods, false);
    Show(_singlePayMethods, true);
    _isSinglePayMethod = true;
    // With no method offered the line stays empty and no panel can open.
    if (data.payoutMethods.empty()) {
        SetText(_singlePayMethods, "");
        _currentSinglePayMethod.clear();
        return;
    }
    if (data.payoutMethods[0] == WithdrawData::PAYPAL) {
        SetText(_singlePayMethods, Text("#WITHDRAW_METHOD_PAYPAL"));
        _currentSinglePayMethod = WithdrawData::PAYPAL;
    } else if (data.payoutMethods[0] == WithdrawData::BANK_ACCOUNT) {
        SetText(_singlePayMethods, Text("#WITHDRAW_METHOD_BANK_ACCOUNT"));
        _currentSinglePayMethod = WithdrawData::BANK_ACCOUNT;
    }
}

// The main button has one action at a time: withdraw, cancel or download. Without the Clear, a tap
// after a change of state would also run the previous action.
void WithdrawPopup::SetMainAction(void (WithdrawPopup::*action)()) {
    if (Engine::Button* main = WithdrawPaypalButton.Get()) {
        main->onClick.Clear();
        main->onClick.Add(this, action);
    }
}

// Changes whether the button can be tapped together with its text style and sprite, so the three
// stay in step. The action behind it is set separately by SetMainAction.
void WithdrawPopup::SetMainButton(bool enabled) {
    Engine::Button* main = WithdrawPaypalButton.Get();
    if (!main) return;
    main->SetInteractable(enabled);
    m_mainStyle = enabled ? "Blue Button" : "Blocked Button";
    AppTextStyles* styles = uiManager ? uiManager->AppTextStyles() : nullptr;
    if (styles && m_withdrawPaypal) styles->StylingText(m_withdrawPaypal.Get(), m_mainStyle);
    if (auto* image = main->gameObject()->GetComponent<Engine::Image>()) {
        const std::optional<Engine::Sprite>& look = enabled ? _enableButtonSprite : _disableButtonSprite;
        // When no sprite was found for this state the button keeps its present one.
        if (look) image->SetSprite(*look);
    }
}

// Puts the popup in the amount entry state. The version without payments returns early with the
// download action, so its button is not blocked below.
void WithdrawPopup::SetWithdrawStatus() {
    if (isNoPaymentsVersion) {
        SetMainAction(&WithdrawPopup::OpenFullVersion);
        SetText(m_withdrawPaypal, Text("#DOWNLOAD"));
        return;
    }
    SetText(m_withdrawPaypal, Text("#RETIRAR"));
    SetMainAction(&WithdrawPopup::TryWithdraw);
    // Blocked until CheckAmount accepts an amount. A caller that keeps the typed text, as
    // ShowWithDrawPaypal does, has to run CheckAmount again afterwards.
    SetMainButton(false);
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) field->SetInteractable(true);
    Show(withdrawCancelPanel, false);
    Show(withdrawPanel, true);
    SetText(pendingValue, "");
    SetText(m_withdrawInfoBonus, Text("#WITHDRAWAL_LOSE_BONUS"));
}

// Works on a Ref passed by value, which the coroutine keeps across the wait. The overlay is hidden
// even if the popup is gone by then; the popup is touched only if it still exists.
Engine::Routine WithdrawPopup::SetWithdrawCancelStatus(Engine::Ref<WithdrawPopup> popup) {
    co_await Engine::WaitSeconds(PENDING_DELAY_SECONDS);
    UIEvents::Trigger_HideLoading(true);
    if (WithdrawPopup* self = popup.Get()) self->ShowPending();
}

void WithdrawPopup::ShowPending() {
    // A later answer may have ended the pending withdrawal during the wait.
    if (cancelWithdrawalId.empty()) return;
    // From here the main button cancels instead of withdrawing. It is enabled at once, as no
    // amount has to be typed, and the field is locked so that CheckAmount cannot block it again.
    SetText(m_withdrawPaypal, Text("#RETIRAR_CANCEL", true));
    SetMainAction(&WithdrawPopup::SendPaypalCancelWithdraw);
    SetMainButton(true);
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) field->SetInteractable(false);
    Show(withdrawCancelPanel, true);
    Show(withdrawPanel, false);
    const std::string symbol = CurrencySymbol();
    SetText(pendingValue, symbol + pendingWithdraw);
    // The bonus line is written only when the pending withdrawal involves a bonus, as it tells the
    // player the bonus amount.
    if (currentWithdrawData.pending.bonus != 0)
        SetText(m_withdrawInfoBonus,
                StringUtilities::FormatPlaceholders(
                    Text("#INFO_CANCEL_BONUS"),
                    {symbol, Converters::NumberLocalizedAutodecimals(currentWithdrawData.pending.bonus)}));
}

// ---------------------------------------------------------------- amount

std::string WithdrawPopup::FormatWithdrawTwoDecimals(const std::string& value) {
    // The first separator with two digits after it, the digits right before it and those two
    // digits: what "(\d*[,.])(\d{2})\d*" finds first, without a backtracking search.
    auto digit = [&](std::size_t i) { return i < value.size() && value[i] >= '0' && value[i] <= '9'; };
    // Start of the digit run that ends just before position i. It moves past every character that
    // is not a digit, so only the digits touching the separator are kept.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (digit(i)) continue;
        // The digit check is false beyond the end of the text, so looking two places ahead is in
        // range. In "12.345" the point is at index 2 and the result is the first 5 characters,
        // "12.34". In "1.2.345" the first point has a single digit after it, the run restarts at
        // index 2, and the result is "2.34".
        if ((value[i] == ',' || value[i] == '.') && digit(i + 1) && digit(i + 2))
            return value.substr(runStart, i + 3 - runStart);
        runStart = i + 1;
    }
    // Text with fewer than two decimals, such as "12" or "12.5", comes back unchanged.
    return value;
}

// Decides whether the typed amount can be withdrawn and sets the hint and the main button to
// match. With a minimum of 10 and 50 available, "12,345" is cut to "12,34", read as 12.34 and
// accepted; "8" shows the minimum and "60" the maximum. Both limits themselves are accepted.
void WithdrawPopup::CheckAmount(const std::string& typed) {
    Engine::InputField* field = WithdrawPaypalInput.Get();
    std::string value = typed;
    bool valid = false;
    if (!value.empty()) {
        value = FormatWithdrawTwoDecimals(value);
        // Writing the shortened text back with a notification would call this method again from
        // within itself.
        if (value != typed && field) field->SetTextWithoutNotify(value);
        // The comma becomes a point in a copy, so the field keeps the separator the player typed.
        std::string number = value;
        for (char& c : number)
            if (c == ',') c = '.';
        // Text that is no number is no amount.
        const std::optional<float> parsed = InvariantText::ToFloat(number);
        // Unreadable text counts as 0. The separate test of parsed below keeps it invalid even if
        // the minimum were 0.
        currentWithdrawPaypal = parsed.value_or(0.f);
        valid = parsed && currentWithdrawData.minimum <= currentWithdrawPaypal &&
                currentWithdrawPaypal <= currentWithdrawData.available;
    }
    if (valid) {
        Show(_extraInfo, false);
        SetMainButton(true);
        return;
    }
    // The amount is known to be refused here, so one that is not under the minimum is reported
    // against the maximum.
    if (!value.empty()) {
        Show(_extraInfo, true);
        if (currentWithdrawPaypal < currentWithdrawData.minimum)
            SetText(_extraInfo,
                    "Min: " + InvariantText::FromFloat(currentWithdrawData.minimum) + CurrencySymbol());
        else
            SetText(_extraInfo,
                    "Max: " + Converters::NumberLocalizedAutodecimals(currentWithdrawData.available));
        SetMainButton(false);
        return;
    }
    // An empty field is no mistake, so it gets no hint, only a blocked button.
    // currentWithdrawPaypal keeps its last value; OnContinue compares with it after
    // ShowWithDrawPaypal has emptied the field.
    Show(_extraInfo, false);
    SetMainButton(false);
}

// ---------------------------------------------------------------- withdraw

void WithdrawPopup::ShowAdvert(const std::string& text) {
    // Expects text that is already translated and filled in, not a key.
    if (PopsManager* pops = popupsManager)
        pops->ShowAlertPopupLocalized(Text("#OPS", true), text, Text("#ACCEPT"), false);
}

void WithdrawPopup::TryWithdraw() {
    ZUVManager* app = zUVManager ? zUVManager : App();
    // Sent before any check, so attempts that are refused below are counted as well.
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("Withdraw_Try", "When", "TRUE", false, false);
    // Checks run from the amount to the account: nothing typed ends silently, then the minimum, a
    // deposit made and the matches played each answer with their own alert. The first failure ends
    // the attempt.
    if (currentWithdrawPaypal <= 0) return;
    if (currentWithdrawPaypal < currentWithdrawData.minimum) {
        // In the withdrawal's currency, not always dollars.
        ShowAdvert(StringUtilities::FormatPlaceholders(
            Text("#WITHDROW_MINIMUN_LIMIT"),
            {InvariantText::FromFloat(currentWithdrawData.minimum), CurrencySymbol()}));
        return;
    }
    DataManager* data = dataManager ? dataManager : Data();
    // Missing player data is treated like a missing deposit, so past this point data is not null.
    if (!data || !data->GetPlayerData().depositDone) {
        ShowAdvert(StringUtilities::FormatPlaceholders(Text("#WITHDRAW_NO_DEPOSIT"),
                                                       {std::to_string(minMatchesToWithdraw)}));
        return;
    }
    // With 5 matches required, 3 played is refused and 5 passes. The message shows both numbers.
    if (numMatchesPlayed < minMatchesToWithdraw) {
        ShowAdvert(StringUtilities::FormatPlaceholders(
            Text("#WITHDRAW_MIN_MATCHES"),
            {std::to_string(minMatchesToWithdraw), std::to_string(numMatchesPlayed)}));
        return;
    }
    const float shown = ShownAmount(currentWithdrawPaypal);
    const PlayerPayoutData& stored = data->GetWithdrawData().playerPayoutsData;
    // With a single method the stored choice decides and the toggles, hidden by SetPayMethods, are
    // ignored. With no method offered both flags are false and no panel opens.
    const bool bank =
        _isSinglePayMethod ? _currentSinglePayMethod == WithdrawData::BANK_ACCOUNT : IsOn(_bankAccountToggle);
    const bool paypal =
        _isSinglePayMethod ? _currentSinglePayMethod == WithdrawData::PAYPAL : IsOn(_paypalToggle);
    if (bank)
        if (WithdrawBankAccountPanel* panel = _bankAccountPanel.Get()) {
            panel->gameObject()->SetActive(true);
            panel->SetData(stored, shown, this);
            // The main panel is hidden only once a payout panel has been found to take its place.
            Show(_backgroundPanel, false);
        }
    if (paypal)
        if (WithdrawPaypalPanel* panel = _paypalPanel.Get()) {
            panel->gameObject()->SetActive(true);
            panel->SetData(stored, shown, this);
            Show(_backgroundPanel, false);
        }
    // ShowPrincipalPanel or the next UpdateView brings the close button back.
    Show(closeButton, false);
}

void WithdrawPopup::GoInfoAvailable() {
    const float bonus = currentWithdrawData.bonus;
    // A whole bonus is shown without decimals and any other with two: 5 uses "n0" and 5.5 uses
    // "n2".
    const std::string amount = Converters::NumberLocalized(bonus, bonus == std::trunc(bonus) ? "n0" : "n2");
    if (PopsManager* pops = popupsManager)
        pops->ShowAlertPopupLocalized(
            Text("#WARNING", true),
            StringUtilities::FormatPlaceholders(Text("#INFO_TOTAL_AVAILABLE"), {CurrencySymbol(), amount}),
            Text("#ACCEPT"), false);
}

// Undoes what TryWithdraw hid. It leaves the payout panels as they are, so whoever calls it has to
// hide the open one.
void WithdrawPopup::ShowPrincipalPanel() {
    Show(_backgroundPanel, true);
    Show(closeButton, true);
}

// Sends the withdrawal with the given payout details. The answer is OnWithdrawDone or
// OnSendFailure, and both remove the pair of handlers registered here, so one request gets one
// outcome.
void WithdrawPopup::ShowWithDrawPaypal(const PlayerPayoutData& payoutData) {
    // Also stops a ShowPending that is still waiting out its delay from switching the popup to the
    // cancel state.
    cancelWithdrawalId.clear();
    SetWithdrawStatus();
    // SetWithdrawStatus has just blocked the button, so the text still in the field is checked
    // again; that also reads the amount to send afresh.
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) CheckAmount(field->text());

    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnSendFailure);
    ErrorManager::OnServerError.Add(this, &WithdrawPopup::OnSendFailure);
    EventsManager::OnWithdrawDone.Remove(this, &WithdrawPopup::OnWithdrawDone);
    EventsManager::OnWithdrawDone.Add(this, &WithdrawPopup::OnWithdrawDone);

    UIEvents::Trigger_ShowLoading();
    // Kept until the answer: OnWithdrawDone makes these the stored details, while OnSendFailure
    // discards them.
    m_sentRecord = payoutData;
    if (DataManager* data = dataManager ? dataManager : Data())
        data->SendWithDraw(currentWithdrawPaypal, currentWithdrawData.currency, payoutData);
    // Emptied after the request has been sent, since the amount came from this text.
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) field->SetText("");
}

// The server accepted the withdrawal, but the loading overlay stays up: OnAcceptedData hides it
// once the refreshed data has arrived.
void WithdrawPopup::OnWithdrawDone() {
    SetMainButton(false);
    currentWithdrawPaypal = 0;
    currentWithdrawCreditCard = 0;
    // Cleared without notifying, as the amount and the button have already been reset above.
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) field->SetTextWithoutNotify("");
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnSendFailure);
    EventsManager::OnWithdrawDone.Remove(this, &WithdrawPopup::OnWithdrawDone);
    DataManager* data = dataManager ? dataManager : Data();
    // The server took these details: now they are the stored ones.
    if (data && m_sentRecord) data->GetWithdrawData().playerPayoutsData = *m_sentRecord;
    m_sentRecord.reset();
    // Registered before the request below, so that this load ends in OnAcceptedData.
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnAcceptedData);
    EventsManager::OnWithdrawDataLoaded.Add(this, &WithdrawPopup::OnAcceptedData);
    if (!data) return;
    data->GetWithdrawInfo({}, "");
    if (ServerDataManager* server = data->ServerManager())
        if (ServerPlayerCalls* player = server->playerCalls()) player->UpdateBalance(true);
}

void WithdrawPopup::OpenSuccess() {
    PopsManager* pops = popupsManager;
    if (!pops) return;
    DataManager* data = dataManager ? dataManager : Data();
    // The popup is opened before it is populated with the player's e-mail, which is empty when
    // there is no player data.
    pops->OpenPopup(PopupTypes::SUCCESSFUL_WITHDRAW, true, true);
    pops->Populate({std::any(data ? data->GetPlayerData().email : std::string())});
}

void WithdrawPopup::OnAcceptedData(const WithdrawData& data) {
    UIEvents::Trigger_HideLoading(false);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnAcceptedData);
    // The view is updated first, so that the main popup already matches the new data behind the
    // success popup.
    UpdateView(data);
    // Success is announced only if the reloaded data really contains a pending withdrawal.
    // GoBackPopUp then drops the remaining data and error handlers but does not close this popup.
    if (!data.pending.id.empty()) {
        OpenSuccess();
        GoBackPopUp();
    }
}

// An error does not prove that the withdrawal was not made. The message is therefore kept in
// errorDescription, the data is loaded again, and OnContinue decides what to tell the player.
void WithdrawPopup::OnSendFailure(const FullLocalizedError& error) {
    std::optional<MinimumDeposit> detail = Engine::Json::FromJson<MinimumDeposit>(error.ExtraInfo);
    // Only this code carries a minimum deposit to put into the message. The flag makes OnContinue
    // show the error whatever the amounts say.
    if (detail && detail->code == MIN_DEPOSIT_CODE) {
        hasErrorWithdrawFromServer = true;
        errorDescription = StringUtilities::FormatPlaceholders(
            error.ErrorDescription, {InvariantText::FromFloat(detail->minDepositAmount)});
    } else {
        errorDescription = error.ErrorDescription;
    }
    UIEvents::Trigger_HideLoading(true);
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnSendFailure);
    EventsManager::OnWithdrawDone.Remove(this, &WithdrawPopup::OnWithdrawDone);
    // Details of a request that failed must not become the stored ones.
    m_sentRecord.reset();
    if (DataManager* data = dataManager ? dataManager : Data()) data->GetWithdrawInfo({}, "");
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnContinue);
    EventsManager::OnWithdrawDataLoaded.Add(this, &WithdrawPopup::OnContinue);
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    ErrorManager::OnServerError.Add(this, &WithdrawPopup::OnGeneralError);
}

// If the pending amount equals the amount just requested, the withdrawal went through in spite of
// the error and the success popup opens. Otherwise the message kept by OnSendFailure is shown.
void WithdrawPopup::OnContinue(const WithdrawData& data) {
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnContinue);
    // Compared at the precision of a float, because the requested amount was parsed as one; as a
    // double, 12.34 would not equal 12.34f.
    if (static_cast<float>(data.pending.amount) != currentWithdrawPaypal || hasErrorWithdrawFromServer) {
        if (PopsManager* pops = popupsManager)
            pops->ShowAlertPopupLocalized(Text("#WARNING", true), errorDescription, Text("#ACCEPT"), false);
    } else {
        OpenSuccess();
    }
    UpdateView(data);
}

// ---------------------------------------------------------------- cancel

void WithdrawPopup::SendPaypalCancelWithdraw() {
    // A second tap while the request is under way would ask to delete the same withdrawal again.
    // The callback lifts the lock on success and on failure.
    if (_isWithdrawCancelling) return;
    _isWithdrawCancelling = true;
    SetText(m_withdrawPaypal, Text("#CANCELLING", true));
    DataManager* data = dataManager ? dataManager : Data();
    if (!data) {
        _isWithdrawCancelling = false;
        return;
    }
    // The answer can come after the popup is destroyed, so the callback holds a Ref and returns if
    // it is empty.
    Engine::Ref<WithdrawPopup> self = this;
    data->DeletePayout(cancelWithdrawalId, CANCEL_ROUTE,
                       [self](bool done, const std::optional<FullLocalizedError>& error) {
                           WithdrawPopup* popup = self.Get();
                           if (!popup) return;
                           popup->_isWithdrawCancelling = false;
                           // The popup goes back to amount entry even if the cancellation failed.
                           // That state lasts until the alert's OK runs Reload, which takes the
                           // true one from the server.
                           popup->cancelWithdrawalId.clear();
                           popup->SetWithdrawStatus();
                           UIEvents::OnAlertOk.Remove(popup, &WithdrawPopup::Reload);
                           UIEvents::OnAlertOk.Add(popup, &WithdrawPopup::Reload);
                           PopsManager* pops = popup->popupsManager;
                           if (!pops) return;
                           // The success alert is given text keys, the failure alert ready text,
                           // as the server's description is not a key. A failure without an error
                           // shows an empty message.
                           if (done)
                               pops->ShowAlertPopup("#WARNING", "#WITHDRAW_PENDING_CANCEL", "#ACCEPT", false);
                           else
                               pops->ShowAlertPopupLocalized(popup->Text("#WARNING", true),
                                                             error ? error->ErrorDescription : std::string(),
                                                             popup->Text("#ACCEPT"), false);
                       });
}

void WithdrawPopup::Reload() {
    // OnAlertOk is shared by the alerts, so this handler removes itself at once; otherwise the OK
    // of an unrelated alert would load the data again.
    UIEvents::OnAlertOk.Remove(this, &WithdrawPopup::Reload);
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    ErrorManager::OnServerError.Add(this, &WithdrawPopup::OnGeneralError);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnReloadData);
    EventsManager::OnWithdrawDataLoaded.Add(this, &WithdrawPopup::OnReloadData);
    // Ends in OnReloadData, which may put the popup back into the pending state if the withdrawal
    // still exists.
    if (DataManager* data = dataManager ? dataManager : Data()) data->GetWithdrawInfo({}, "");
}

void WithdrawPopup::OnReloadData(const WithdrawData& data) {
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnReloadData);
    UpdateView(data);
}

// ---------------------------------------------------------------- other ways out

void WithdrawPopup::ShowWithDrawCard() {
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    if (ViewsManager* views = viewsManager ? viewsManager : Views()) {
        views->OpenView(ViewTypes::WITHDRAW_CREDIT_CARD, true, true);
        // The arguments are read by position in WithdrawCreditCardView::Populate: first the
        // amount, then the currency. The new view has to be the current one before it is
        // populated.
        if (View* view = views->Current())
            view->Populate({std::any(currentWithdrawCreditCard), std::any(currentWithdrawData.currency)});
    }
    if (Engine::InputField* field = WithdrawPaypalInput.Get()) field->SetText("");
}

// The main action in the version without payments. The store address comes from the app
// configuration, and without one nothing opens.
void WithdrawPopup::OpenFullVersion() {
    DataManager* data = dataManager ? dataManager : Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    if (!config || config->fullVersionStoreUrl.empty()) {
        Engine::Debug::LogWarning("WithdrawPopup: no store address for the full version");
        return;
    }
    Engine::Browser::OpenURL(config->fullVersionStoreUrl);
}

// Drops handlers and nothing more: the popup stays open, which is why OnAcceptedData can call it
// too. The handlers of a withdrawal being sent are left in place; UnsucribeAll removes those.
void WithdrawPopup::GoBackPopUp() {
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnGeneralError);
    UIEvents::OnAlertOk.Remove(this, &WithdrawPopup::Reload);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnFirstData);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnContinue);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnReloadData);
}

void WithdrawPopup::GoBack() {
    // The handlers go before the popup does, so that a late answer does not update a popup that is
    // closing.
    GoBackPopUp();
    PopUp::GoBack();
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

void WithdrawPopup::UnsucribeAll() {
    // GoBackPopUp covers the loading and error handlers; the three lines after it add those that
    // follow a sent withdrawal. Any new subscription needs its removal in one of the two places,
    // because the events outlive the popup.
    GoBackPopUp();
    ErrorManager::OnServerError.Remove(this, &WithdrawPopup::OnSendFailure);
    EventsManager::OnWithdrawDone.Remove(this, &WithdrawPopup::OnWithdrawDone);
    EventsManager::OnWithdrawDataLoaded.Remove(this, &WithdrawPopup::OnAcceptedData);
    m_unsubscribeAll.Stop();
    ClearListeners();
}

void WithdrawPopup::OnDestroy() {
    // The events would otherwise go on calling a destroyed popup.
    UnsucribeAll();
    PopUp::OnDestroy();
}

// ---------------------------------------------------------------- template

Engine::Template WithdrawPopup::MakeTemplate() {
    return Engine::Template(
        "WithdrawPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<WithdrawPopup>();
            Engine::Image* background = Picture("Background", root.transform(), {900, 1400});
            background->SetColor({0.13f, 0.16f, 0.24f, 1});
            // Holds the content that disappears while a payout panel is open, so whatever must
            // hide with it belongs under this object.
            popup->_backgroundPanel = background->gameObject();
            Engine::Transform* t = background->transform();
            Engine::Text* heading = Label("Heading", t, {760, 70}, {0, 640});
            heading->SetText("WITHDRAW");
            popup->_subtitle = Label("Subtitle", t, {780, 60}, {0, 570});
            popup->_earnings = Label("Earnings", t, {780, 60}, {0, 490});
            popup->_balanceLabel = Label("BalanceLabel", t, {380, 60}, {-200, 420});
            popup->MoneyAvailablePaypal = Label("BalanceValue", t, {300, 60}, {220, 420});
            popup->_availableLabel = Label("AvailableLabel", t, {380, 60}, {-200, 350});
            popup->BonusWithdrawPaypal = Label("AvailableValue", t, {240, 60}, {190, 350});
            Engine::Text* caption = nullptr;
            popup->infoTotalAvailablePPButton = TextButton("InfoButton", t, {60, 60}, {370, 350}, &caption);
            caption->SetText("i");
            popup->WithdrawPaypalTaxLabel = Label("TaxLabel", t, {780, 40}, {0, 300});

            // Amount entry.
            Engine::GameObject* entry = Element("WithdrawPanel", t, {820, 300}, {0, 150});
            popup->withdrawPanel = entry;
            popup->m_amountPaypal = Label("AmountLabel", entry->transform(), {780, 60}, {0, 110});
            Engine::Image* box = Picture("AmountField", entry->transform(), {600, 100}, {0, 20});
            box->SetColor({0.95f, 0.95f, 0.97f, 1});
            auto* field = box->gameObject()->AddComponent<Engine::InputField>();
            field->SetTargetGraphic(box);
            field->SetLineType(Engine::InputField::LineType::SingleLine);
            field->SetContentType(Engine::InputField::ContentType::DecimalNumber);
            field->SetCharacterLimit(FieldLimits::AMOUNT);
            Engine::Text* typed = Label("Text", box->transform(), {580, 90});
            typed->SetColor({0.1f, 0.1f, 0.1f, 1});
            typed->SetFontSize(44);
            field->SetTextComponent(typed);
            Engine::Text* placeholder = Label("Placeholder", box->transform(), {580, 90});
            placeholder->SetColor({0.5f, 0.5f, 0.55f, 1});
            placeholder->SetFontSize(44);
            field->SetPlaceholder(placeholder);
            popup->WithdrawPaypalInput = field;
            popup->_extraInfo = Label("ExtraInfo", entry->transform(), {780, 60}, {0, -70});

            // The pending withdrawal.
            Engine::GameObject* pending = Element("WithdrawCancelPanel", t, {820, 300}, {0, 150});
            popup->withdrawCancelPanel = pending;
            popup->_pendingLabel = Label("PendingLabel", pending->transform(), {780, 60}, {0, 80});
            popup->pendingValue = Label("PendingValue", pending->transform(), {780, 90}, {0, 0});
            pending->SetActive(false);

            popup->m_withdrawInfoBonus = Label("BonusInfo", t, {780, 80}, {0, -40});

            // The payout method.
            popup->_methodTitle = Label("MethodTitle", t, {780, 60}, {0, -140});
            // Shares its place with the single method line created further down; SetPayMethods
            // shows one of the two.
            Engine::GameObject* toggles = Element("PayMethods", t, {820, 90}, {0, -220});
            popup->_togglePayMethods = toggles;
            auto* group = toggles->AddComponent<Engine::ToggleGroup>();
            // The label goes back through the reference argument, so one call fills both the
            // toggle and the caption that Localize later writes.
            auto toggle = [&](const char* name, float x, Engine::Ref<Engine::Text>& label) {
                Engine::GameObject* go = Element(name, toggles->transform(), {380, 90}, {x, 0});
                auto* image = go->AddComponent<Engine::Image>();
                image->SetColor({0.3f, 0.32f, 0.4f, 1});
                auto* made = go->AddComponent<Engine::Toggle>();
                made->SetTargetGraphic(image);
                Engine::Image* mark = Picture("Checkmark", go->transform(), {40, 40}, {-160, 0});
                mark->SetColor({0.3f, 0.9f, 0.4f, 1});
                made->SetGraphic(mark);
                // The common group is there to keep the choice to one method, as TryWithdraw opens
                // a panel for every toggle that is on.
                made->SetGroup(group);
                label = Label("Label", go->transform(), {300, 80}, {30, 0});
                return made;
            };
            popup->_paypalToggle = toggle("PaypalToggle", -200, popup->_paypalToggleLabel);
            popup->_bankAccountToggle = toggle("BankAccountToggle", 200, popup->_bankAccountToggleLabel);
            // PayPal is the initial choice, so that one method is selected even if the player
            // touches neither toggle.
            popup->_paypalToggle->SetIsOnWithoutNotify(true);
            popup->_singlePayMethods = Label("SinglePayMethod", t, {780, 70}, {0, -220});

            caption = nullptr;
            popup->WithdrawPaypalButton = TextButton("MainButton", t, {480, 130}, {0, -420}, &caption);
            popup->m_withdrawPaypal = caption;
            caption->SetText("NEXT");
            auto* image = popup->WithdrawPaypalButton->gameObject()->GetComponent<Engine::Image>();
            // Init saves this sprite as the enabled look; without it SetMainButton would have
            // nothing to restore after the grey one.
            image->SetSprite(PlainSprite("withdraw button", {8, 8}));
            image->SetColor({0.2f, 0.45f, 0.9f, 1});
            caption = nullptr;
            popup->goBackButton = TextButton("BackButton", t, {100, 100}, {-390, 640}, &caption);
            caption->SetText("<");

            // The close button and the method panels stand beside the background, which they hide.
            caption = nullptr;
            popup->closeButton =
                TextButton("CloseButton", root.transform(), {100, 100}, {390, 640}, &caption);
            caption->SetText("X");
            Engine::GameObject* paypal =
                Engine::Instantiate(WithdrawPaypalPanel::MakeTemplate(), root.transform());
            popup->_paypalPanel = paypal->GetComponent<WithdrawPaypalPanel>();
            // Both payout panels start hidden until TryWithdraw activates one. They are created
            // last, after the background and the close button.
            paypal->SetActive(false);
            Engine::GameObject* bank =
                Engine::Instantiate(WithdrawBankAccountPanel::MakeTemplate(), root.transform());
            popup->_bankAccountPanel = bank->GetComponent<WithdrawBankAccountPanel>();
            bank->SetActive(false);
            // Runs last so that it reaches all the labels made above, hidden ones and those of the
            // payout panels included. The main button's brightness is 0.2*0.3 + 0.45*0.6 + 0.9*0.1
            // = 0.42, not above 0.6, so its caption becomes light. Texts inside the amount field
            // are skipped and keep their size of 44.
            WithdrawLooks::ReadableLabels(root, 34);
        },
        true);
}

}  // namespace VEDErire
