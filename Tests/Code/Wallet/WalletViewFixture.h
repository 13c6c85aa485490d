/*
 * Gives the wallet tests one shared fixture: canned payment routes on the loopback back end, a
 * lobby whose wallet popup, alert popup and credit card view come from the real templates, and a
 * text table that maps each key to itself. SetUp prepares all of this and ends by clearing the
 * recorded requests, so a test counts only the calls it causes itself. A test then calls Open to
 * show the popup, acts on the returned WalletView, and reads the outcome through the helpers for
 * screen, alert and text. UI work and answers arrive over frames, so helpers and tests step `run`
 * between an action and its check.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/Wallet/CreditCardView.h"
#include "Code/Wallet/DepositWalletPanel.h"
#include "Code/Wallet/PayButtonsGroup.h"
#include "Code/Wallet/WalletView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/InAppWebView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/SettingsOverride.h"

namespace Tests {

// The platform on the loopback back end with its push channel ready, and a test lobby whose
// "Wallet", "Alert" and "Credit card" are the real screens. Every text key reads as itself.
class WalletLobby : public PlatformOnLoopback {
protected:
    using WalletView = VEDErire::WalletView;
    using PopupTypes = VEDErire::PopupTypes;
    using ViewTypes = VEDErire::ViewTypes;
    using Payments = VEDErire::WalletData::Payments;
    using Method = VEDErire::PayButtonsGroup::PayMethodType;

    // The same constants feed both RouteJson and RequestsTo, so a canned answer and the check on
    // its request cannot name different paths.
    static constexpr const char* METHODS = "/v1/payments/available-payment-methods";
    static constexpr const char* SESSION = "/v1/payments/generate-payment-session-url";
    static constexpr const char* BRAINTREE_TOKEN = "/v1/payments/braintree/client-token";
    static constexpr const char* BRAINTREE_PAY = "/v1/payments/braintree/pay";
    static constexpr const char* APPLE_INFO = "/v1/payments/get-apple-pay-payment-session-info";
    static constexpr const char* APPLE_PAY = "/v1/payments/process-apple-pay-payment-session";
    static constexpr const char* PLAYER = "/v1/player";
    static constexpr const char* CARD = "/v1/player/pays/bbva/";

    // Order matters here: the push channel is pointed before the base set-up runs, and the routes
    // are registered before the lobby enters and frames are stepped, so calls made during start-up
    // already find an answer.
    void SetUp() override {
        PointPushChannelAtBackEnd();
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDWALLET", "wallet-secret", "wallet-token");
        // PayPal and the card are both offered by default, and the tests rely on PayPal ending up
        // as the first selection. A test that needs another list routes METHODS again before it
        // opens the popup.
        backEnd.RouteJson("GET", METHODS, 200,
                          R"({"availablePaymentMethods":["paypalaccount","creditcard"]})");
        backEnd.RouteJson("GET", PLAYER, 200, "{}");
        RouteLobbyBackgroundCalls();
        LobbyScreens screens;
        // REGISTER is listed without a template in realViews, because the tests only check that it
        // becomes the current view.
        screens.views = {ViewTypes::CREDIT_CARD, ViewTypes::REGISTER};
        screens.popups = {PopupTypes::WALLET, PopupTypes::ALERT};
        screens.realPopups = {{PopupTypes::WALLET, WalletView::MakeTemplate()},
                              {PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()}};
        screens.realViews = {{ViewTypes::CREDIT_CARD, VEDErire::CreditCardView::PlaceholderTemplate()}};
        lobby = lobbyScene.Enter(manager, screens);
        run.Steps(2);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // lobby that is not deployed. TearDown still runs in that case.
        ASSERT_NE(ui(), nullptr);
        ASSERT_TRUE(ui()->AllDeployed());
        UseKeysAsTexts();
        auto symbols = std::make_shared<VEDErire::CurrencySymbols>();
        // USD amounts read as "$20" in the expected texts because of the first entry. The escaped
        // bytes are the UTF-8 form of the euro sign.
        symbols->items = {{"USD", "$", "$"}, {"EUR", "\xE2\x82\xAC", "EUR"}};
        manager->GetLocalizationManager()->currencySymbols = symbols;
        data->GetPlayerData().language = "en";
        backEnd.ClearRequests();
    }
    // These hooks are static, so they outlive the test. Tests fill them with lambdas that capture
    // locals by reference, and one left set could run later against a stack frame that is gone.
    void TearDown() override {
        WalletView::RefreshWalletTab = {};
        WalletView::RefreshWalletTabAfterDeposit = {};
        WalletView::SendTransactionAnalytics = {};
        PlatformOnLoopback::TearDown();
    }

    // Each row holds the key in all four columns, so the text read is the key whichever language
    // is active, and tests compare with "#OPS" instead of with wording. A key that a new test
    // compares against belongs in this list.
    void UseKeysAsTexts() {
        auto table = std::make_shared<VEDErire::TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        for (const char* key : {"#WALLET_VIEW_INFO_DEPOSIT",
                                "#WALLET_VIEW_HEADER",
                                "#WALLET_VIEW_AMOUNT",
                                "#WALLET_VIEW_BONUS_AMOUNT",
                                "#WALLET_VIEW_NEW_BALANCE",
                                "#POP_ONECLICK_PAY",
                                "#WALLET_DEPOSIT_SUCCESS",
                                "#WALLET_READY_WIN",
                                "#deposit",
                                "#BONUS_CASH_ALERT",
                                "#WALLETVIEW_LEGAL_TERMS",
                                "#PAYMENT_METHODS",
                                "#BONUS_CASH",
                                "#LIMITED_OFFER",
                                "#WALLET_INFO_SUCCESS",
                                "#OPS",
                                "#ACCEPT",
                                "#WARNING",
                                "#ERROR",
                                "#ERROR_GENERAL",
                                "#PAYMENT_RESTRICTED_TERRITORY",
                                "#PAYMENT_REJECTED",
                                "#CRITICAL_ERROR",
                                "#PAYMENT_SERVER_ERROR_UNKNOWN"})
            rows.push_back({key, key, key, key});
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        manager->GetLocalizationManager()->Localization = table;
    }

    // SetUp asserts that this is not null. pops() and views() dereference it unchecked, so they
    // need the lobby to have been entered.
    VEDErire::UIManager* ui() const { return lobby.Get(); }
    VEDErire::PopsManager* pops() const { return ui()->popsManager(); }
    VEDErire::ViewsManager* views() const { return ui()->viewManager(); }
    // The cast gives null when the popup is null or of another class, which is why tests assert on
    // the pointer before using it.
    WalletView* Wallet() const { return dynamic_cast<WalletView*>(pops()->GetPopup(PopupTypes::WALLET)); }
    VEDErire::AlertPopup* Alert() const {
        return dynamic_cast<VEDErire::AlertPopup*>(pops()->GetPopup(PopupTypes::ALERT));
    }
    // The popup on screen ("" for none).
    std::string OnScreen() const {
        // A current popup whose object or parent is inactive also counts as none.
        VEDErire::PopUp* current = pops()->Current();
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }
    // Reads the text whether or not the alert is on screen, so a test that cares about visibility
    // checks OnScreen as well. A missing alert or text part reads as "".
    std::string AlertText() const {
        VEDErire::AlertPopup* alert = Alert();
        return alert && alert->_descriptionText ? alert->_descriptionText->text() : std::string();
    }
    std::string AlertTitle() const {
        VEDErire::AlertPopup* alert = Alert();
        return alert && alert->_titleText ? alert->_titleText->text() : std::string();
    }
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) {
        return text ? text->text() : std::string();
    }
    // Null counts as not shown in all three overloads, so EXPECT_FALSE(Shown(x)) also passes for a
    // part that does not exist.
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const Engine::Ref<T>& part) {
        return part && part->gameObject()->activeInHierarchy();
    }
    // A game object is asked directly rather than through gameObject(). Being a non-template with
    // an exact match, this overload wins over the template above.
    static bool Shown(const Engine::Ref<Engine::GameObject>& part) {
        return part && part->activeInHierarchy();
    }
    // The amount line of one of the deposit panel's sub-panels.
    std::string Line(VEDErire::DepositWalletSubPanel* sub) const {
        return sub && sub->AmountText() ? sub->AmountText()->text() : std::string();
    }

    // The id is fixed so that the session test can look for "pay-1" in the request body. An empty
    // type stands for the plain deposit, which is charged as "DEFAULT".
    static Payments Payment(float amount, float bonus, std::string type = "", std::string currency = "USD") {
        Payments p;
        p.id = "pay-1";
        p.currency = std::move(currency);
        p.amount = amount;
        p.bonus = bonus;
        p.fake = 50;
        p.type = std::move(type);
        return p;
    }
    // Opens the popup as the app does and lets its methods arrive.
    WalletView* Open(std::vector<std::any> args, std::function<void()> goBack = {}) {
        // The arguments are positional: the payment, then optionally the automatic flag as a bool,
        // then the completion action as a std::function<void()>. The types inside std::any should
        // be exactly these, since any_cast does not convert.
        pops()->ShowWalletPopUp(args, std::move(goBack));
        run.Steps(2);
        WalletView* wallet = Wallet();
        // The wait is not asserted: if the methods never arrive, the popup is still returned,
        // unconfigured. If there is no wallet popup the result is null.
        if (wallet && wallet->_payButtonsGroup && !wallet->_payButtonsGroup->IsConfigured())
            StepUntil([&] { return wallet->_payButtonsGroup->IsConfigured(); });
        run.Steps(2);
        return wallet;
    }
    // Sets only the real part of the balance; the other parts keep their defaults. The amounts
    // test starts from 100 here and expects the popup to add the deposit to it.
    void SetBalance(float real) {
        VEDErire::PlayerBalance balance;
        balance.real = real;
        data->SetPlayerBalance(balance, false);
    }
    void Click(const Engine::Ref<Engine::Button>& button) {
        // ASSERT leaves only this helper, not the calling test, so a null button is reported as a
        // failure and the test goes on. Invoking onClick runs the listeners directly, without any
        // pointer input.
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }

    // Must run before Send, which pushes to the socket stored here.
    void OpenChannel() { socket = OpenPushChannel(); }
    void Send(const std::string& frame) { PushFrame(socket, frame); }
    // DepositResult(true, false) gives
    // {"action":"onPaypalDepositChange","timeStamp":5,"result":true,"resultProvider":false,"errorMessage":"x"}.
    static std::string DepositResult(bool result, bool provider) {
        return std::string(R"({"action":"onPaypalDepositChange","timeStamp":5,"result":)") +
               (result ? "true" : "false") + R"(,"resultProvider":)" + (provider ? "true" : "false") +
               R"(,"errorMessage":"x"})";
    }
    // The address goes into the JSON as it is, so it must not need escaping. One colour is valid
    // and the other is not, so a single answer covers both the parsing and the fallback.
    void RouteSession(const std::string& url = "https://pay.example.test/session/1") {
        backEnd.RouteJson(
            "POST", SESSION, 200,
            R"({"paymentSessionUrl":")" + url +
                R"(","token":"t","webviewBackgroundColor":"#112233","webviewFontColor":"nonsense"})");
    }

    TestLobby lobbyScene{run};
    Engine::Ref<VEDErire::UIManager> lobby;
    int socket = 0;
};

}  // namespace Tests
