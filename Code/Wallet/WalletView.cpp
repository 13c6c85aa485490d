
/*
 * Runs the deposit popup from its payment arguments to the success screen. Populate stores the
 * payment in s_payment, and the getters, the amounts shown and the analytics all read it from
 * there. SetValuesOnView runs Init on first use, which binds the buttons and configures the
 * payment methods, asking the server while the list is empty. A charge starts in
 * CreditCardProcess, which picks the route by provider and selected method, and its outcome lands
 * in ShowTransactionComplete or one of the FromWeb methods. CheckWhereToGO and GoBack then leave
 * the popup, and GoBack turns off the application-wide switches that Init turned on.
 */
#include "Code/Wallet/WalletView.h"
#include <cmath>
#include <cstdio>
#include <utility>
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Code/Wallet/ApplePayManager.h"
#include "Code/Wallet/DepositWalletPanel.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

// A label the layout does not provide is skipped, so callers need no null checks of their own.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

void Show(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* go = part.Get()) go->SetActive(shown);
}

// For a reference to a component: the whole game object holding it is switched, not the component
// alone.
template <class T>
void Show(const Engine::Ref<T>& part, bool shown) {
    if (T* p = part.Get()) p->gameObject()->SetActive(shown);
}

// The number as the runtime writes a number by default: no trailing zeros.
std::string DefaultNumber(float value) {
    char buffer[32];
    // %g keeps six significant digits: 5.50 gives "5.5" and 10 gives "10", while 1000000 turns
    // into "1e+06". The longest result fits well within the buffer.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

// The match is exact and case-sensitive. An empty type gives false, so Populate tests for it
// separately.
bool IsBannerlessType(const std::string& type) {
    for (const char* kind :
         {"SEASON_PASS", "DEPOSIT-ROULETTE", "NOFTD-DEPOSIT-ROULETTE", "STARTER-PACK", "DEPOSIT-PLAN"})
        if (type == kind) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- current payment

std::string WalletView::GetPaymentId() {
    return s_payment ? s_payment->id : std::string();
}

std::string WalletView::GetPaymentType() {
    // No payment and a payment with an empty type both give DEFAULT_PAYMENT. Populate and
    // SetValuesOnView read the type straight from s_payment instead and see it unchanged.
    const std::string type = s_payment ? s_payment->type : std::string();
    return type.empty() ? std::string(WalletData::DEFAULT_PAYMENT) : type;
}

float WalletView::GetPaymentAmount() {
    return s_payment ? s_payment->amount : 0.f;
}

// ---------------------------------------------------------------- set-up

void WalletView::Init() {
    PopUp::Init();
    Log::Show("***** Init ");
    // A web view from an earlier Init is kept, so repeated calls do not stack up instances.
    if (!_webView && _webViewTemplate) {
        Engine::GameObject* made = Engine::Instantiate(_webViewTemplate, transform());
        _webView = made ? made->GetComponent<WebView>() : nullptr;
    }
    // Covers both a missing template and a template without a WebView component.
    if (!_webView) _webView = gameObject()->AddComponent<WebView>();
    // Removing the previous registration first keeps a single handler however often Init runs.
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnSubscribe(); });
    // ClaimRoutine leaves the root transparent and not interactable; a new opening has to undo
    // that.
    if (Engine::CanvasGroup* root = _rootCanvasGroup.Get()) {
        root->SetAlpha(1);
        root->SetInteractable(true);
    }
    // Clearing comes before BindControls, which only adds: without it a second Init would make
    // each tap fire twice.
    ClearListeners();
    Localize();
    BindControls();
    BlockTouch(false);
    InitStateView();
    // This flag and the focus update below stay on while the popup is in use; GoBack switches both
    // off.
    if (DataManager* data = dataManager) data->StopBalanceNotification = true;
    if (ZUVManager* app = zUVManager) app->SetUpdateOnApplicationFocus(true);
    _initializedView = true;
    RestoreBars();
    if (Engine::Toggle* toggle = _zuvContactTermsToggle.Get()) {
        // The handler captures the button reference rather than the view, and looks the button up
        // again at each change.
        Engine::Ref<Engine::Button> charge = _chargeButton;
        toggle->onValueChanged.Clear();
        toggle->onValueChanged.Add([charge](bool on) {
            if (Engine::Button* b = charge.Get()) b->SetInteractable(on);
        });
    }
    // Set before ConfigurePaymentMethods, because the group reports its first selection while it
    // is being configured.
    if (PayButtonsGroup* group = _payButtonsGroup.Get())
        group->SetPayMethodAction([this](PayMethodType type) { SelectedPaymentMethod(type); });
    // A routine stopped by a closing popup leaves no ask behind.
    if (!m_askProviders.IsRunning()) m_askingProviders = false;
    // A new opening gets the full number of asks again, unless one is still in flight and its
    // count must stand.
    if (!m_askingProviders) m_providerAsks = 0;
    ConfigurePaymentMethods();
}

// Called by Init and again by each provider answer. A pass ends with the methods configured, the
// card as fallback, or one more ask, so empty answers repeat the cycle until MAX_PROVIDER_ASKS is
// reached.
void WalletView::ConfigurePaymentMethods() {
    // Releases the hold taken for the previous ask; ShowLoading below takes a new one if another
    // ask is needed.
    HideLoading();
    DataManager* data = dataManager;
    PayButtonsGroup* group = _payButtonsGroup.Get();
    if (!data || !group) return;
    if (!data->PaymentMethods().empty()) {
        // The group's own first selection is reported while configuring: it is no tap.
        m_configuringMethods = true;
        group->ConfigurePayMethodsAvailable(data->PaymentMethods());
        m_configuringMethods = false;
        return;
    }
    if (m_providerAsks >= MAX_PROVIDER_ASKS) {
        Engine::Debug::LogWarning("WalletView: no payment methods after " + std::to_string(m_providerAsks) +
                                  " asks; the card is offered");
        // Filling the list makes the nested call take the branch above, so the recursion goes one
        // level deep. The fallback stays in DataManager, and later openings find it there as long
        // as the list is not replaced.
        data->PaymentMethods() = {ServerBankCalls::DEFAULT_PAYMENT_METHOD};
        ConfigurePaymentMethods();
        return;
    }
    // The ask in flight calls this method again when its answer arrives.
    if (m_askingProviders) return;
    m_askingProviders = true;
    ShowLoading();
    // The first ask has a count of 0 and goes out at once; later ones pass true and wait for the
    // repeat window first.
    m_askProviders = StartRoutine("AskPaymentProviders", AskPaymentProviders(m_providerAsks > 0));
}

Engine::Routine WalletView::AskPaymentProviders(bool again) {
    // The transport drops a repeat of the same call within its window without an answer.
    if (again) co_await Engine::WaitRealSeconds(static_cast<float>(ServerDataManager::REPEAT_WINDOW_SECONDS));
    // Looked up after the wait, since the manager may have gone in the meantime.
    DataManager* data = dataManager;
    if (!data) {
        m_askingProviders = false;
        co_return;
    }
    // Counted when sent, so an empty answer also uses up one of the allowed asks.
    ++m_providerAsks;
    // The answer can arrive after the view is destroyed. The weak pointer lets the callback notice
    // that before it touches any member.
    std::weak_ptr<int> alive = m_alive;
    data->GetPaymentProviders([this, alive](const std::vector<std::string>& methods) {
        if (alive.expired()) return;
        // Must be cleared before ConfigurePaymentMethods, which would otherwise take this finished
        // ask for a running one and return without asking again.
        m_askingProviders = false;
        if (DataManager* d = dataManager) d->PaymentMethods() = methods;
        ConfigurePaymentMethods();
    });
}

void WalletView::Localize() {
    // Each part of the panel is checked on its own, so a missing title or sub-panel does not stop
    // the other texts.
    if (DepositWalletPanel* panel = _depositWalletPanel.Get()) {
        if (Engine::Text* title = panel->DepositPanelTitle())
            title->SetText(Text("#WALLET_VIEW_INFO_DEPOSIT", true));
        if (DepositWalletSubPanel* sub = panel->DepositAmountSubPanel())
            if (Engine::Text* info = sub->InfoText()) info->SetText(Text("#WALLET_VIEW_AMOUNT", true));
        if (DepositWalletSubPanel* sub = panel->BonusAmountSubPanel())
            if (Engine::Text* info = sub->InfoText()) info->SetText(Text("#WALLET_VIEW_BONUS_AMOUNT", true));
        if (DepositWalletSubPanel* sub = panel->NewBalanceSubPanel())
            if (Engine::Text* info = sub->InfoText()) info->SetText(Text("#WALLET_VIEW_NEW_BALANCE", true));
        if (Tooltip* tip = panel->BonusTooltip()) tip->SetMessage(Text("#BONUS_CASH_ALERT"));
    }
    SetText(_headerText, Text("#WALLET_VIEW_HEADER", true));
    SetText(_chargeButtonText, Text("#POP_ONECLICK_PAY", true));
    SetText(_successTitle, Text("#WALLET_DEPOSIT_SUCCESS", true));
    SetText(_readyToWinText, Text("#WALLET_READY_WIN", true));
    SetText(_webViewTitle, Text("#deposit", true));
    SetText(_termsText, Text("#WALLETVIEW_LEGAL_TERMS"));
    SetText(_paymentMethodsTitle, Text("#PAYMENT_METHODS"));
    SetText(_bonusOfferAmountTitle, Text("#BONUS_CASH", true));
}

// Drops every handler on these buttons. The list has to match the one in BindControls: a button
// bound there but absent here would collect duplicate handlers.
void WalletView::ClearListeners() {
    for (const Engine::Ref<Engine::Button>& button :
         {_backButton, _chargeButton, _successButton, _webViewCloseButton, _termsButton})
        if (Engine::Button* b = button.Get()) b->onClick.Clear();
}

void WalletView::BindControls() {
    if (Engine::Button* b = _backButton.Get()) b->onClick.Add(this, &WalletView::GoBack);
    if (Engine::Button* b = _chargeButton.Get()) b->onClick.Add(this, &WalletView::CreditCardProcess);
    if (Engine::Button* b = _successButton.Get()) b->onClick.Add(this, &WalletView::CheckWhereToGO);
    if (Engine::Button* b = _webViewCloseButton.Get()) b->onClick.Add(this, &WalletView::WebViewForceBack);
    if (Engine::Button* b = _termsButton.Get()) b->onClick.Add(this, &WalletView::GoTerms);
}

// Reached through the OnUnSubscribe event. Afterwards the buttons do nothing until BindControls
// runs again.
void WalletView::UnSubscribe() {
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
    ClearListeners();
}

// ---------------------------------------------------------------- filling

void WalletView::Populate(const std::vector<std::any>& args) {
    // Expected arguments, by position: the payment, the automatic flag, the completion action.
    // any_cast needs the exact type, so the action must be stored as std::function<void()>; a bare
    // lambda would be ignored, as would any other mismatch.
    Log::Show("***** Populate WalletView ");
    // Reset first, so a missing or mistyped argument does not leave the payment of an earlier
    // opening in place.
    s_payment.reset();
    if (!args.empty())
        if (const auto* payment = std::any_cast<WalletData::Payments>(&args[0])) s_payment = *payment;
    const std::string type = s_payment ? s_payment->type : std::string();
    // The banner needs a type that is neither empty nor in the bannerless list: "SEASON_PASS"
    // hides it, and so does no payment at all.
    Show(_offerBanner, !type.empty() && !IsBannerlessType(type));
    // The completion action belongs to this opening only.
    _transactionComplete = {};
    if (args.size() > 2)
        if (const auto* action = std::any_cast<std::function<void()>>(&args[2]))
            _transactionComplete = *action;
    // Comes before the automatic charge below, because it runs Init if that has not happened yet.
    SetValuesOnView();
    bool automatic = false;
    if (args.size() > 1)
        if (const auto* flag = std::any_cast<bool>(&args[1])) automatic = *flag;
    _automaticMode = automatic;
    // Automatic mode makes the content transparent but leaves it active.
    if (Engine::CanvasGroup* content = _contentPanel.Get()) content->SetAlpha(automatic ? 0.f : 1.f);
    if (DataManager* data = dataManager) Show(_termsBlock, !data->GetDepositDone());
    if (automatic) CreditCardProcess();
    if (PayButtonsGroup* group = _payButtonsGroup.Get(); group && group->IsApplePayAvailable())
        RequestApplePayData();
}

void WalletView::SetValuesOnView() {
    if (!_initializedView) Init();
    // Clears a success state left from an earlier opening. It reads s_payment for the bonus
    // background, so the payment must already be stored.
    SetActiveSuccessDeposit(false);
    Show(_headerAmountObject, true);
    Show(_seasonPassObject, false);
    // Without a payment the amount labels below keep their current texts.
    if (!s_payment) return;
    const WalletData::Payments& payment = *s_payment;
    DataManager* data = dataManager;
    const std::string sym = Symbol(payment.currency);
    const std::string amt = Converters::NumberLocalizedAutodecimals(payment.amount);
    // The bonus is cut to whole units, not rounded: 12.9 becomes 12, and a negative value becomes
    // 0. The same whole number goes into the texts and the new balance.
    const int32_t b = payment.bonus > 0 ? static_cast<int32_t>(std::trunc(payment.bonus)) : 0;
    const std::string bText = std::to_string(b);
    // Points into DataManager's own record without copying it. A record with an empty code counts
    // as no code.
    const ServerBankCallsJson::RedeemCodeDataResult* friendCode =
        data && data->m_friendCodeBonushCash && !data->m_friendCodeBonushCash->code.empty()
            ? &*data->m_friendCodeBonushCash
            : nullptr;
    const bool bonus = payment.bonus > 0;
    // With a bonus the amount goes in the smaller title beside it; without one it goes in the full
    // title. The title not in use is emptied, so the amount never appears twice.
    SetText(_depositAmountTitle, bonus ? sym + amt : std::string());
    SetText(_offerDepositAmountTitle, bonus ? sym + amt : std::string());
    SetText(_depositAmountFullTitle, bonus ? std::string() : sym + amt);
    Show(_bonusBackground, bonus);
    if (bonus) {
        SetText(_bonusAmountText, "+" + sym + bText);
        SetText(_offerBonusAmount, sym + bText);
        SetText(_offerTitle, Text("#LIMITED_OFFER", true));
    }
    SetText(_bonusAmountTitle, bonus ? Text("#BONUS_CASH", true) : std::string());

    DepositWalletPanel* panel = _depositWalletPanel.Get();
    auto amountOf = [](DepositWalletSubPanel* sub) { return sub ? sub->AmountText() : nullptr; };
    Engine::Text* bonusLine = panel ? amountOf(panel->BonusAmountSubPanel()) : nullptr;
    Engine::Text* depositLine = panel ? amountOf(panel->DepositAmountSubPanel()) : nullptr;
    Engine::Text* balanceLine = panel ? amountOf(panel->NewBalanceSubPanel()) : nullptr;
    // The friend code carries its own currency, which may differ from the payment's.
    std::string fsym;
    if (friendCode) fsym = Symbol(friendCode->currency);
    // With a code worth 10 and a bonus of 5, the line reads 10 + 5 and the bonus text; the code
    // alone gives +10. Without a code it is the bonus, or 0 if there is none.
    if (bonusLine) {
        if (friendCode && bonus)
            bonusLine->SetText(fsym + DefaultNumber(friendCode->amount) + " + " + bText +
                               Text("#BONUS_CASH", true));
        else if (friendCode)
            bonusLine->SetText("+" + fsym + DefaultNumber(friendCode->amount));
        else
            bonusLine->SetText(sym + (bonus ? bText : std::string("0")));
    }
    if (depositLine) depositLine->SetText(sym + amt);

    const float real = data && data->GetBalance() ? data->GetBalance()->real : 0.f;
    // With a real balance of 12.5, a payment of 20 and a bonus of 5.9, this gives 12.5 + 20 + 5 =
    // 37.5. A friend code worth 10 raises it to 47.5.
    float balance = real + payment.amount + static_cast<float>(b);
    if (friendCode) {
        balance = real + payment.amount + static_cast<float>(b) + friendCode->amount;
    } else if (payment.type == "SEASON_PASS") {
        // A season pass replaces the amount in the header, and its price is not added to the
        // balance: 12.5 with a bonus of 5 gives 17.5. A friend code is tested first, so this
        // branch runs only without one.
        Show(_headerAmountObject, false);
        Show(_seasonPassObject, true);
        balance = real + static_cast<float>(b);
    }
    if (balanceLine) balanceLine->SetText(sym + Converters::NumberLocalizedAutodecimals(balance));
}

void WalletView::SetActiveSuccessDeposit(bool enable) {
    Show(_depositAmountTitle, !enable);
    Show(_depositAmountFullTitle, !enable);
    Show(_bonusAmountTitle, !enable);
    // Returning to the payment state shows the background again only if the current payment has a
    // bonus.
    Show(_bonusBackground, !enable && s_payment && s_payment->bonus > 0);
    Show(_chargeButton, !enable);
    Show(_successTitle, enable);
    Show(_successButton, enable);
    if (DepositWalletPanel* panel = _depositWalletPanel.Get())
        if (Engine::Text* title = panel->DepositPanelTitle())
            title->SetText(Text(enable ? "#WALLET_INFO_SUCCESS" : "#WALLET_VIEW_INFO_DEPOSIT", true));
    // GoBack reads this to decide whether to ask for a further close.
    _successPayment = enable;
}

void WalletView::InitStateView() {
    nickNameRandomizer.clear();
    Show(_backButtonObject, true);
}

void WalletView::BlockTouch(bool block) {
    // The blocker and the payment buttons change together, always in opposite directions.
    Show(_touchBlocker, block);
    if (PayButtonsGroup* group = _payButtonsGroup.Get()) group->SetButtonsInteractable(!block);
}

bool WalletView::IsTouchBlocked() const {
    // A layout without a blocker counts as not blocked.
    const Engine::GameObject* blocker = _touchBlocker.Get();
    return blocker && blocker->activeSelf();
}

// ---------------------------------------------------------------- methods and charge

void WalletView::SelectedPaymentMethod(PayMethodType type) {
    // Selecting Apple Pay requests its data and sets the flag that sends CreditCardProcess down
    // that route. Another method opens the web page only on a second tap: the first tap selects
    // it, the next one finds it equal to the last selection.
    if (type == PayMethodType::ApplePay) {
        _isApplePay = true;
        RequestApplePayData();
    } else {
        // Only a tap can repeat a selection; the group's own first report never charges.
        if (!IsSelectionReport() && type == _lastPayMethodSelected)
            if (PayButtonsGroup* group = _payButtonsGroup.Get())
                OpenWebviewProcess(group->GetSelectedPayMethod());
        _isApplePay = false;
    }
    // Stored last, because the repeat test above needs the previous selection.
    _lastPayMethodSelected = type;
}

void WalletView::CreditCardProcess() {
    DataManager* data = dataManager;
    const std::vector<std::string> providers =
        data ? data->GetPlayerData().paymentsMethods : std::vector<std::string>();
    // Braintree takes precedence over whatever the player selected, then comes Apple Pay, and the
    // web page serves the rest.
    for (const std::string& provider : providers)
        if (provider == PROVIDER_BRAINTREE) return OpenPaypalBraintree();
    if (_isApplePay) return RequestApplePayData();
    PayButtonsGroup* group = _payButtonsGroup.Get();
    OpenWebviewProcess(group ? group->GetSelectedPayMethod()
                             : PayButtonsGroup::MethodName(PayMethodType::PayPal));
}

void WalletView::Charge() {
    // Sends the analytics event and nothing more; the charge button itself is bound to
    // CreditCardProcess.
    if (ZUVManager* app = zUVManager)
        if (AnalyticsConnector* analytics = app->analytics())
            analytics->SendEngagementEventWithProperty("Deposit_Intent", "SendPaymentButton", "pressed",
                                                       false, false);
}

void WalletView::GoTerms() {
    if (ZUVManager* app = zUVManager) app->GoToc();
}

void WalletView::GoPaypal() {
    OpenWebviewProcess(PROVIDER_PAYPAL);
}

void WalletView::OpenCreditCardView() {
    ViewsManager* views = viewsManager;
    if (!views) return;
    // Works on a copy, so the stored alias keeps its case. The cast to unsigned char is needed
    // because toupper is undefined for negative char values.
    std::string alias = nickNameRandomizer;
    for (char& c : alias) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Opened before GetView is asked for it, so that the arguments reach the view just opened.
    views->OpenView(ViewTypes::CREDIT_CARD, true, true);
    if (View* view = views->GetView(ViewTypes::CREDIT_CARD))
        view->Populate({std::any(s_payment.value_or(WalletData::Payments{})), std::any(alias), std::any(true),
                        std::any(Engine::Ref<Engine::GameObject>(gameObject()))});
}

// ---------------------------------------------------------------- outcomes

void WalletView::ShowTransactionComplete() {
    DataManager* data = dataManager;
    if (data) data->SetDepositDone();
    // A set hook replaces the built-in analytics call, so one payment is reported once.
    if (SendTransactionAnalytics && s_payment) {
        SendTransactionAnalytics(s_payment->currency, s_payment->amount);
    } else if (s_payment) {
        if (ZUVManager* app = zUVManager)
            if (AnalyticsConnector* analytics = app->analytics())
                analytics->SendMobileAnalyticsTransaction(s_payment->currency, s_payment->amount);
    }
    InitStateView();
    Show(_termsBlock, false);
    Show(_backButtonObject, false);
    if (data && data->IsDepositBuySpins) {
        if (ZUVManager* app = zUVManager)
            if (AnalyticsConnector* analytics = app->analytics())
                analytics->SendEngagementEventWithProperty("SpinsTry", "spinsAmount",
                                                           DefaultNumber(s_payment ? s_payment->fake : 0.f),
                                                           false, false);
        // Cleared after use, so the next deposit is not reported as a spins purchase too.
        data->IsDepositBuySpins = false;
    }
    SetActiveSuccessDeposit(true);
    // The action runs from a copy, so it may replace or clear the stored one while it is running.
    if (std::function<void()> done = _transactionComplete) done();
    RestoreBars();
    if (m_checkLayoutSubscribed) {
        UIEvents::OnGoLayout.Remove(m_goLayoutId);
        m_checkLayoutSubscribed = false;
    }
    StartRoutine("ClaimRoutine", ClaimRoutine());
}

Engine::Routine WalletView::ClaimRoutine() {
    ShowLoading();
    // The popup stays active but invisible and untouchable during the wait, so the player cannot
    // leave twice.
    if (Engine::CanvasGroup* root = _rootCanvasGroup.Get()) {
        root->SetAlpha(0);
        root->SetInteractable(false);
    }
    co_await Engine::WaitSeconds(CLAIM_SECONDS);
    // Also drops this view's own hold, so a later HideLoading does nothing.
    ForceHideLoading();
    CheckWhereToGO();
}

void WalletView::RefreshTab(bool afterDeposit) {
    // A set hook takes over completely and the wallet tab is not looked up.
    if (const std::function<void()>& seam = afterDeposit ? RefreshWalletTabAfterDeposit : RefreshWalletTab) {
        seam();
        return;
    }
    ViewsManager* views = viewsManager;
    // The cast gives null both for a missing view and for one of another class; either way there
    // is nothing to refresh.
    auto* tab = dynamic_cast<LayoutWallet*>(views ? views->GetView(ViewTypes::LAYOUT_WALLET) : nullptr);
    if (!tab) return;
    if (afterDeposit)
        tab->RefreshScrollViewAfterDeposit();
    else
        tab->RefreshScrollView();
}

void WalletView::SuccessFromWeb(bool isOneClickPayment) {
    (void)isOneClickPayment;
    // Unlike ShowTransactionComplete, this path sends no analytics and starts no ClaimRoutine: the
    // player leaves with the success button, which calls CheckWhereToGO.
    RefreshTab(false);
    if (DataManager* data = dataManager) data->SetDepositDone();
    InitStateView();
    Show(_backButtonObject, false);
    SetActiveSuccessDeposit(true);
    BlockTouch(false);
}

void WalletView::CancelFromWeb() {
    InitStateView();
}

void WalletView::ErrorFromWeb() {
    // An open page would hold back the alert: it goes first.
    if (_webView && _webView->IsOpen()) FinishWebviewTransaction();
    InitStateView();
    if (PopsManager* pops = popupsManager) pops->ShowCriticalError(true);
}

void WalletView::CheckWhereToGO() {
    DataManager* data = dataManager;
    ViewsManager* views = viewsManager;
    // A registered player gets the visible tab refreshed, with missions reloaded on the offers tab
    // if there are some. Anyone else is taken to registration. Both routes end in GoBack.
    if (data && data->IsRegisteredUser()) {
        const std::string current = views ? views->CurrentType() : std::string();
        if (current == ViewTypes::LAYOUT_WALLET || current == ViewTypes::LAYOUT_OFFERS ||
            current == ViewTypes::LAYOUT_PLAY)
            RefreshTab(true);
        if (current == ViewTypes::LAYOUT_OFFERS && !data->GetPlayerData().missions.missionsData.empty())
            data->GetMissions();
    } else {
        // Emptied before it is called, so the action runs once even if it leads back here.
        if (std::function<void()> action = std::exchange(WhereToGoAction, {})) action();
        if (UIManager* ui = uiManager) ui->HideAllUI();
        if (views) views->OpenRegister(this);
        // Dropped so that GoBack below does not run the onboarding back step after registration
        // has been opened.
        goBackInOnboardingAction = {};
    }
    GoBack();
}

void WalletView::GoBack() {
    if (ZUVManager* app = zUVManager) app->SetUpdateOnApplicationFocus(false);
    if (DataManager* data = dataManager) data->StopBalanceNotification = false;
    if (ZUVManager* app = zUVManager)
        if (AnalyticsConnector* analytics = app->analytics())
            analytics->SendEngagementEventWithProperty("MoneyScreen", "DepositBackButton", "Pressed", false,
                                                       false);
    if (std::function<void()> onboarding = std::exchange(goBackInOnboardingAction, {})) onboarding();
    PopUp::GoBack();
    // The back action belongs to this opening only.
    std::function<void()> back = std::exchange(goBackAction, {});
    PopsManager* pops = popupsManager;
    // A back action takes the place of the plain close.
    if (back)
        back();
    else if (pops)
        pops->ForceClose(false);
    // After a successful payment or an automatic opening, a close is requested even when a back
    // action has run.
    if ((_successPayment || _automaticMode) && pops) pops->ForceClose(false);
    if (ZUVManager* app = zUVManager)
        if (OffersVisualization* offers = app->GetOffersVisualization()) offers->CheckShowOffers(true);
}

void WalletView::ShowError(const FullLocalizedError& error) {
    InitStateView();
    std::string text = error.ErrorDescription;
    // Error code 413 replaces the server's description with the restricted territory text.
    if (ErrorManager* errors = errorManger; errors && errors->GetErrorCode(error.ExtraInfo) == "413")
        text = Text("#PAYMENT_RESTRICTED_TERRITORY");
    if (PopsManager* pops = popupsManager) pops->ShowAlertPopupLocalized(Text("#OPS"), text, "#ACCEPT", true);
    RestoreBars();
}

void WalletView::ShowMessage(const std::string& description, bool forceInitState) {
    if (forceInitState) InitStateView();
    if (PopsManager* pops = popupsManager) pops->ShowAlertPopup("#WARNING", description, "#ACCEPT", true);
}

void WalletView::OnDestroy() {
    // The registered handler holds a bare this pointer, so it must be gone before the view is.
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    EventsManager::OnUserLogged.Remove(m_userLoggedId);
    if (m_checkLayoutSubscribed) UIEvents::OnGoLayout.Remove(m_goLayoutId);
    m_checkLayoutSubscribed = false;
    PopUp::OnDestroy();
}

WalletView::~WalletView() {
    // Repeats the removals for a view destroyed without OnDestroy. The layout flag is false once
    // OnDestroy has run, so that removal is not repeated.
    EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    EventsManager::OnUserLogged.Remove(m_userLoggedId);
    if (m_checkLayoutSubscribed) UIEvents::OnGoLayout.Remove(m_goLayoutId);
}

// ---------------------------------------------------------------- helpers

void WalletView::ShowLoading() {
    // The view holds the indicator at most once: two calls in a row trigger it once and need a
    // single HideLoading.
    if (m_loadingHeld) return;
    m_loadingHeld = true;
    UIEvents::Trigger_ShowLoading();
}

void WalletView::HideLoading() {
    // Without a hold of its own the view leaves the indicator alone, since another part may be
    // using it.
    if (!m_loadingHeld) return;
    m_loadingHeld = false;
    UIEvents::Trigger_HideLoading(false);
}

void WalletView::ForceHideLoading() {
    m_loadingHeld = false;
    UIEvents::Trigger_HideLoading(true);
}

void WalletView::SetBarsOrder(int order, bool topBarTouch, bool navigationTouch) {
    LayoutManager* layout = layoutManager;
    if (!layout) return;
    if (LayoutTopBar* top = layout->GetTopBar()) {
        top->ChangeCanvasOrder(order);
        // BlockRaycast takes the opposite sense of the parameter: touch allowed means not blocked.
        top->BlockRaycast(!topBarTouch);
    }
    if (LayoutNavigator* navigation = layout->GetNavigator()) {
        navigation->ChangeCanvasOrder(order);
        Engine::CanvasGroup* group = navigation->gameObject()->GetComponent<Engine::CanvasGroup>();
        // A canvas group is added only when touch has to be turned off. If there is none and touch
        // is wanted, nothing needs changing.
        if (!group && !navigationTouch) group = navigation->gameObject()->AddComponent<Engine::CanvasGroup>();
        if (group) {
            group->SetInteractable(navigationTouch);
            group->SetBlocksRaycasts(navigationTouch);
        }
    }
}

std::string WalletView::Text(const std::string& key, bool upper) const {
    LocalizationManager* texts = localizationManager;
    return texts ? texts->GetLocalizedText(key, upper) : std::string();
}

std::string WalletView::Symbol(const std::string& currency) const {
    LocalizationManager* texts = localizationManager;
    // The code is normalised before the lookup. If the symbol table is unavailable, the code
    // itself stands in front of the amount.
    const std::string code = StringUtilities::ChangeToDollar(currency);
    if (!texts || !texts->currencySymbols) return code;
    return texts->currencySymbols->GetSymbol(code, true);
}

}  // namespace VEDErire
