#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerBankCalls.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopupHandOver.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Code/Wallet/PayButtonsGroup.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine

namespace VEDErire {

class ApplePayManager;
class DepositWalletPanel;
class IMessage;
class WebView;
class WebViewPanel;
class WebsocketListener;
struct TransactionStatusMessage;

// "Wallet": the one popup on which a deposit is confirmed and charged. Opened with one payment
// record ([payment, optional automatic flag, optional completion action]); shows what is paid,
// the bonus and the new balance, lets the player pick a method and accept the terms, and charges
// by the provider's session page (WalletViewWeb.cpp), the gateway's drop-in or Apple Pay
// (WalletViewNative.cpp). A completed deposit marks the first deposit, refreshes the wallet tab and
// the offers, and sends a guest to registration.
class WalletView : public PopUp, public IWalletGoBack {
public:
    using PayMethodType = PayButtonsGroup::PayMethodType;

    static constexpr const char* PROVIDER_BRAINTREE = "braintree";
    static constexpr const char* PROVIDER_VIVAWALLET = "vivawallet";
    static constexpr const char* PROVIDER_CHECKOUT = "checkout";
    static constexpr const char* PROVIDER_NUVEI = "nuvei";
    static constexpr const char* PROVIDER_PAYPAL = "paypal";
    // Times an empty method list is asked again before the card is offered alone.
    static constexpr int MAX_PROVIDER_ASKS = 3;
    static constexpr float CLAIM_SECONDS = 2.f;
    static constexpr int BARS_ORDER_OVER_POPUP = 5;
    static constexpr int BARS_ORDER_DEFAULT = 2;

    // --- the current payment, class-wide (the native answers read it)
    static const std::optional<WalletData::Payments>& CurrentPayment() { return s_payment; }
    static std::string GetPaymentId();
    // The payment's type; an empty type reads as "DEFAULT".
    static std::string GetPaymentType();
    static float GetPaymentAmount();

    // --- seams for tests and for analytics
    // Replace the wallet tab's list refresh (LayoutWallet::RefreshScrollView on "Layout wallet")
    // and its refresh after a deposit when set.
    static inline std::function<void()> RefreshWalletTab;
    static inline std::function<void()> RefreshWalletTabAfterDeposit;
    // AnalyticsConnector::SendMobileAnalyticsTransaction(currency, amount).
    static inline std::function<void(const std::string&, float)> SendTransactionAnalytics;

    // PopUp
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    // A popup closed with its payment page open takes the page with it.
    void OnDisable() override;
    void OnDestroy() override;
    // A popup never shown gets no OnDestroy: it lets go of the events here too.
    ~WalletView() override;
    // IWalletGoBack: the back action of this opening (none clears the previous one).
    void SetWalletGoBack(std::function<void()> goBack) override { goBackAction = std::move(goBack); }

    void UnSubscribe();
    void SetValuesOnView();
    void SetActiveSuccessDeposit(bool enable);
    void InitStateView();
    void BlockTouch(bool block);

    // The buttons group's selection report.
    void SelectedPaymentMethod(PayMethodType type);
    // Charge button.
    void CreditCardProcess();
    void Charge();
    void GoTerms();
    void GoPaypal();
    void OpenCreditCardView();
    void CheckWhereToGO();

    void ShowTransactionComplete();
    void ShowError(const FullLocalizedError& error);
    void ShowMessage(const std::string& description, bool forceInitState);

    // Answers of the card and PayPal page views.
    void SuccessFromWeb(bool isOneClickPayment);
    void CancelFromWeb();
    void ErrorFromWeb();

    // --- web payment (WalletViewWeb.cpp)
    void OpenWebviewProcess(const std::string& provider);
    void OpenLinkinWebview(const std::optional<ServerBankCalls::WebviewResult>& webviewResult);
    void WebViewForceBack();
    void FinishWebviewTransaction();
    void CheckLayout(int page);
    void OnTransactionMessage(const TransactionStatusMessage& message);
    void ResetWebsocket();

    // --- drop-in and Apple Pay (WalletViewNative.cpp)
    void OpenPaypalBraintree();
    void OnGetBrainTreeToken(const std::string& token, bool use3ds,
                             const std::optional<FullLocalizedError>& error);
    void FinishBrainTree(int state, const std::string& nonce, const std::string& deviceData,
                         const std::string& countryCode);
    static void CallbackFromBraintreePlugin(int state, const std::string& nonce,
                                            const std::string& deviceData);
    static void OnsTransactionCompleted(bool success, const std::optional<FullLocalizedError>& error);
    static ServerBankCalls::ApplePayPaymentSelected GetApplePayPaymentSelected();
    // The drop-in plug-in's class ("com.vederire.braintreeunity.BtLauncher") and whether its instance
    // has been made; both are made once, on the first drop-in.
    static std::string PluginClass();
    static bool PluginInstance();
    void RequestApplePayData();
    void OnApplePayPaymentDataReceived(const std::optional<ServerBankCalls::ApplePayPaymentInfo>& info);
    void ApplePayCompleted(const std::string& result);

    // --- state, readable by tests
    bool _initializedView = false;
    bool _successPayment = false;
    bool _automaticMode = false;
    bool _isApplePay = false;
    PayMethodType _lastPayMethodSelected = PayMethodType::PayPal;
    std::string _braintreeToken;
    bool _use3ds = false;
    std::optional<ServerBankCalls::WebviewResult> _webviewData;
    bool _setWebsockets = false;
    std::string nickNameRandomizer;
    std::function<void()> goBackAction;
    std::function<void()> goBackInOnboardingAction;
    std::function<void()> WhereToGoAction;
    std::function<void()> _transactionComplete;
    bool IsTouchBlocked() const;
    // Session pages opened whose pushed result has not come yet.
    int PendingSessionResults() const { return m_pendingSessionResults; }
    int ProviderAsks() const { return m_providerAsks; }

    // --- parts of the screen
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Button> _chargeButton;
    Engine::Ref<Engine::Text> _chargeButtonText;
    Engine::Ref<Engine::Text> _successTitle;
    Engine::Ref<Engine::Text> _readyToWinText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::GameObject> _backButtonObject;
    Engine::Ref<Engine::Button> _successButton;
    Engine::Ref<DepositWalletPanel> _depositWalletPanel;
    Engine::Ref<Engine::CanvasGroup> _contentPanel;
    Engine::Ref<Engine::CanvasGroup> _rootCanvasGroup;
    Engine::Ref<Engine::GameObject> _offerBanner;
    Engine::Ref<Engine::Text> _offerDepositAmountTitle;
    Engine::Ref<Engine::Text> _offerBonusAmount;
    Engine::Ref<Engine::Text> _offerTitle;
    Engine::Ref<Engine::GameObject> _headerAmountObject;
    Engine::Ref<Engine::GameObject> _seasonPassObject;
    Engine::Ref<Engine::Text> _depositAmountTitle;
    Engine::Ref<Engine::Text> _depositAmountFullTitle;
    Engine::Ref<Engine::Text> _bonusAmountText;
    Engine::Ref<Engine::Text> _bonusAmountTitle;
    Engine::Ref<Engine::Text> _bonusOfferAmountTitle;
    Engine::Ref<Engine::GameObject> _bonusBackground;
    Engine::Ref<Engine::GameObject> _touchBlocker;
    Engine::Ref<Engine::Text> _paymentMethodsTitle;
    Engine::Ref<PayButtonsGroup> _payButtonsGroup;
    Engine::Ref<WebViewPanel> _webViewPanel;
    Engine::Ref<Engine::Button> _webViewCloseButton;
    Engine::Ref<Engine::Text> _webViewTitle;
    Engine::Ref<Engine::RectTransform> _webViewReference;
    Engine::Template _webViewTemplate;
    Engine::Ref<WebView> _webView;
    Engine::Ref<Engine::GameObject> _termsBlock;
    Engine::Ref<Engine::Toggle> _zuvContactTermsToggle;
    Engine::Ref<Engine::Text> _termsText;
    Engine::Ref<Engine::Button> _termsButton;
    Engine::Ref<WebsocketListener> _websocketListener;
    Engine::Ref<ApplePayManager> _applePayManager;

    // A labelled placeholder popup until its art exists.
    static Engine::Template MakeTemplate();

private:
    // The wallet tab's refresh, through the seam when one is set.
    void RefreshTab(bool afterDeposit);
    void BindControls();
    void ConfigurePaymentMethods();
    void ShowLoading();
    // Releases this popup's own request of the loading indicator, once.
    void HideLoading();
    void ForceHideLoading();
    // The top bar and the bottom bar above (5) or below (2) the popup, with their touch input.
    void SetBarsOrder(int order, bool topBarTouch, bool navigationTouch);
    void RestoreBars() { SetBarsOrder(BARS_ORDER_DEFAULT, true, true); }
    std::string Text(const std::string& key, bool upper = false) const;
    std::string Symbol(const std::string& currency) const;
    Engine::Routine ClaimRoutine();
    Engine::Routine AskPaymentProviders(bool again);
    Engine::Routine OpenPageRoutine(std::string url);
    bool IsSelectionReport() const { return m_configuringMethods; }

    static inline std::optional<WalletData::Payments> s_payment;
    static inline bool s_pluginInstance = false;

    Engine::RoutineHandle m_openPage;
    Engine::RoutineHandle m_askProviders;
    bool m_openPageRunning = false;
    bool m_checkLayoutSubscribed = false;
    bool m_loadingHeld = false;
    bool m_configuringMethods = false;
    bool m_askingProviders = false;
    int m_providerAsks = 0;
    int m_pendingSessionResults = 0;
    Engine::Event<>::Id m_userLoggedId = 0;
    Engine::Event<int>::Id m_goLayoutId = 0;
    std::uint64_t m_unSubscribeId = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
