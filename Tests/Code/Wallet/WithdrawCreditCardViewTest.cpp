// The card withdrawal page on the loopback back end: the signed gateway form it asks for and posts
// in the web-view plug-in, the gateway's outcomes through the plug-in and the native entry point,
// the server's refusal and the safe page address.
#include "Code/Wallet/WithdrawCreditCardView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Popups/ConfirmPopup.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Native/WebViewPlugin.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {
namespace {

using VEDErire::PopupTypes;
using VEDErire::ViewTypes;
using VEDErire::WithdrawCreditCardView;

constexpr const char* PAYOUT = "/v1/player/payouts/bbva/";
// The order of the form's members matters: the first test expects the plug-in to receive the
// fields in the order they are written here.
constexpr const char* FORM_REPLY =
    R"({"url":"https://gateway.example.test/payout","form":{"Ds_SignatureVersion":"HMAC_SHA256_V1",)"
    R"("Ds_MerchantParameters":"params","Ds_Signature":"signature"}})";

// Each test opens the card withdrawal page in a test lobby, lets it fetch the gateway form from
// the loopback back end and watches the web-view plug-in for what is shown. Outcomes are then sent
// in through the plug-in or the page's static handlers, and the tests look at the current view,
// the popup on screen and whether the web view is still up.
class WithdrawCreditCardViewTest : public PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDPAYOUT", "payout-secret", "payout-token");
        // The page reloads the withdrawal information along with the payout reply, and this route
        // gives that request an answer.
        backEnd.RouteJson("GET", "/v1/player/payouts/", 200, "{}");
        Engine::SceneManager::Register(TestLobby::SCENE, [this](Engine::Scene&) {
            LobbyScreens screens;
            screens.views = {ViewTypes::WITHDRAW_CREDIT_CARD};
            screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM};
            VEDErire::UIManager* made = TestLobby::Build(screens, journal);
            // The lobby is built first, then the entries for both popups and for the page are
            // swapped by name for real templates. Doing it inside the scene builder puts them in
            // place before SetUI and LaunchUI run.
            for (VEDErire::PopupId& id : made->popupsDatabase->PopupIds) {
                if (id.Name == PopupTypes::ALERT) id.Popup = VEDErire::MakeAlertPopupTemplate();
                if (id.Name == PopupTypes::CONFIRM) id.Popup = VEDErire::MakeConfirmPopupTemplate();
            }
            for (VEDErire::ViewId& id : made->viewsDatabase->ViewIds)
                if (id.Name == ViewTypes::WITHDRAW_CREDIT_CARD)
                    id.View = WithdrawCreditCardView::PlaceholderTemplate();
            lobby = made;
        });
        auto op = Engine::SceneManager::LoadSceneAsync(TestLobby::SCENE, Engine::LoadSceneMode::Additive);
        run.StepUntil([&] { return op && op->isDone(); }, 10);
        manager->SetUI();
        manager->LaunchUI();
        run.Steps(2);
        // The reference is filled only by the scene builder, so this also catches a scene load
        // that did not finish in the wait above.
        ASSERT_NE(lobby.Get(), nullptr);
        UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#OPS", "#ACCEPT", "#WITHDRAWAL", "#POP_WITHDRAW_CORRECT_HEADER", "#POP_WITHDRAW_CORRECT",
             "#PAYMENT_SERVER_ERROR_UNKNOWN", "#CONGRATULATIONS", "#POP_PAYPAL_CORRECT", "#PAYPAL_ERROR"});
        Engine::Screen::SetResolution(1080, 1920);
        // Requests made while the lobby started are dropped, so a test that counts requests sees
        // only those of its own page.
        backEnd.ClearRequests();
    }
    void TearDown() override {
        // These handlers are static and outlive the page, so one left set would carry over into
        // the next test.
        WithdrawCreditCardView::onButtonPressed = {};
        WithdrawCreditCardView::onCloseWebView = {};
        Engine::SceneManager::Unregister(TestLobby::SCENE);
        PlatformOnLoopback::TearDown();
    }

    VEDErire::PopsManager* pops() const { return lobby->popsManager(); }
    VEDErire::ViewsManager* views() const { return lobby->viewManager(); }
    Engine::WebViewPlugin& Plugin() { return *Engine::WebViewPlugin::getInstance(); }

    // Opens the page and hands it the amount and currency, without waiting for any reply. The
    // result is null when the current view is not the card page.
    WithdrawCreditCardView* OpenPage(float amount = 12.5f, const std::string& currency = "EUR") {
        views()->OpenView(ViewTypes::WITHDRAW_CREDIT_CARD, true, true);
        auto* page = dynamic_cast<WithdrawCreditCardView*>(views()->Current());
        // std::any keeps the exact type it is given, so the amount travels as a float and the
        // currency as a std::string, in that order.
        if (page) page->Populate({std::any(amount), std::any(currency)});
        return page;
    }
    WithdrawCreditCardView* OpenShownPage() {
        backEnd.RouteJson("GET", PAYOUT, 200, FORM_REPLY);
        // Compared as a count because a test may show several pages: with one already listed, the
        // wait below ends only when a second is added and the web view is up. A timeout gives
        // null, which callers assert on.
        const std::size_t before = Plugin().shown().size();
        WithdrawCreditCardView* page = OpenPage();
        if (!StepUntil([&] { return Plugin().shown().size() > before && Plugin().IsShowing(); }))
            return nullptr;
        return page;
    }
    bool OnPage() const { return views()->CurrentType() == ViewTypes::WITHDRAW_CREDIT_CARD; }
    // The popup on screen ("" for none).
    std::string OnScreen() const {
        VEDErire::PopUp* current = pops()->Current();
        // A current popup whose object is inactive counts as none, so a popup that has been closed
        // is not mistaken for one on screen.
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }
    VEDErire::AlertPopup* Alert() const {
        // Found by type whether or not it is showing, so tests check OnScreen before they trust
        // its texts.
        return dynamic_cast<VEDErire::AlertPopup*>(pops()->GetPopup(PopupTypes::ALERT));
    }
    std::string AlertTitle() const { return Alert() ? Alert()->_titleText->text() : std::string(); }
    std::string AlertText() const { return Alert() ? Alert()->_descriptionText->text() : std::string(); }
    // The page left and nothing of it waiting.
    void Reset() {
        pops()->ForceClose(false);
        // Some cases have already left the page by now, and going back again would leave whatever
        // view lies beneath it.
        if (OnPage()) views()->GoBack();
        // Codes that are not outcomes leave the web view open, so it is closed here before the
        // next page is shown.
        Plugin().closeWebView();
        WithdrawCreditCardView::onButtonPressed = {};
        backEnd.ClearRequests();
        // Past the transport's repeat window for the next request.
        run.RunFor(2.5);
    }

    std::shared_ptr<ScreenJournal> journal = std::make_shared<ScreenJournal>();
    Engine::Ref<VEDErire::UIManager> lobby;
};

TEST_F(WithdrawCreditCardViewTest, TheSignedFormIsPostedBelowTheTopBarInItsFieldOrder) {
    WithdrawCreditCardView* page = OpenShownPage();
    ASSERT_NE(page, nullptr);
    const std::vector<LoopbackRequest> asked = RequestsTo(PAYOUT);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    // A search limited to position 0 is a prefix test: the query must begin with the amount and
    // currency, 12.5 written without padding zeros, while further parameters may follow.
    EXPECT_EQ(asked[0].query.rfind("amount=12.5&currency=EUR", 0), 0u) << asked[0].query;
    ASSERT_EQ(Plugin().shown().size(), 1u);
    const Engine::WebViewPlugin::Shown& shown = Plugin().shown()[0];
    EXPECT_EQ(shown.operation, "showWebViewCC");
    EXPECT_EQ(shown.url, "https://gateway.example.test/payout");
    // Names and values are parallel lists, so the field at index 1, Ds_MerchantParameters, pairs
    // with the value params.
    EXPECT_EQ(shown.names,
              (std::vector<std::string>{"Ds_SignatureVersion", "Ds_MerchantParameters", "Ds_Signature"}));
    EXPECT_EQ(shown.values, (std::vector<std::string>{"HMAC_SHA256_V1", "params", "signature"}));
    EXPECT_NEAR(shown.shift, 10.f, 0.01f);
    EXPECT_EQ(page->m_header->text(), "#WITHDRAWAL");
    EXPECT_TRUE(page->SpinnerShown());
    // The withdrawal information is reloaded with the reply.
    EXPECT_TRUE(StepUntil([&] { return !RequestsTo("/v1/player/payouts/").empty(); }));
}

TEST_F(WithdrawCreditCardViewTest, EachOutcomeThroughThePlugInAndTheNativeEntryPoint) {
    // One row is a code, the side it comes from and what must follow. Row {false, 3, true, "", ""}
    // sends 3 through the plug-in and expects the page left with no alert.
    struct Case {
        bool native;
        int code;
        bool left;          // the page is left at once
        const char* title;  // the alert's; "" for none
        const char* text;
    };
    // Codes 2 and 4 raise an alert whose texts differ between the two sides, 3 leaves the page at
    // once, and 1 and 5 change nothing.
    const Case cases[] = {
        {false, 2, false, "#POP_WITHDRAW_CORRECT_HEADER", "#POP_WITHDRAW_CORRECT"},
        {false, 3, true, "", ""},
        {false, 4, false, "#OPS", "#PAYMENT_SERVER_ERROR_UNKNOWN"},
        {false, 1, false, "", ""},
        {false, 5, false, "", ""},
        {true, 2, false, "#CONGRATULATIONS", "#POP_PAYPAL_CORRECT"},
        {true, 3, true, "", ""},
        {true, 4, false, "#OPS", "#PAYPAL_ERROR"},
        {true, 5, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.native ? "native " : "plug-in ") + std::to_string(c.code));
        WithdrawCreditCardView* page = OpenShownPage();
        ASSERT_NE(page, nullptr);
        if (c.native) {
            WithdrawCreditCardView::closeButtonHandler(c.code);
        } else {
            Plugin().SendResult(c.code);
            // Checked before any frame is stepped. Code 3 shows the point best: the page is still
            // current here and is left only during the three frames below.
            EXPECT_TRUE(OnPage()) << "nothing runs on the plug-in's thread";
        }
        run.Steps(3);
        // An empty title has the terminating zero as its first character, so this is true only for
        // the rows that name an alert.
        const bool alert = *c.title != 0;
        EXPECT_EQ(!OnPage(), c.left);
        EXPECT_EQ(OnScreen() == PopupTypes::ALERT, alert);
        if (alert) {
            EXPECT_EQ(AlertTitle(), c.title);
            EXPECT_EQ(AlertText(), c.text);
            EXPECT_FALSE(Plugin().IsShowing()) << "the web view closes behind the alert";
            // The alert's OK leaves the page.
            VEDErire::UIEvents::OnAlertOk.Invoke();
            run.Steps(2);
            EXPECT_FALSE(OnPage());
        }
        // The web view must be closed for codes 2 to 4 and still open for others. Code 3 closes it
        // without an alert, while code 5 gives false here and so expects it showing.
        const bool outcome = c.code >= 2 && c.code <= 4;
        EXPECT_EQ(Plugin().IsShowing(), !outcome) << "any other code leaves the page open";
        Reset();
    }
}

TEST_F(WithdrawCreditCardViewTest, AnOutcomeIsDeliveredAtMostOnce) {
    WithdrawCreditCardView* page = OpenShownPage();
    ASSERT_NE(page, nullptr);
    Plugin().SendResult(4);
    run.Steps(3);
    ASSERT_EQ(OnScreen(), PopupTypes::ALERT);
    EXPECT_TRUE(page->OutcomeDelivered());
    // The alert is closed without its OK, which would leave the page. The page has to stay current
    // for the repeated reports below to reach the same one.
    pops()->ForceClose(false);
    run.Steps(2);
    // The same page reporting again, from either side, shows nothing more.
    Plugin().SendResult(2);
    // Code 2 would raise a success alert from either side if it got through, so an empty screen
    // shows that both reports were dropped.
    WithdrawCreditCardView::closeButtonHandler(2);
    run.Steps(3);
    EXPECT_EQ(OnScreen(), "");
    EXPECT_TRUE(OnPage());
    // The static handler is empty after the first delivery, so a later native call finds nothing
    // to run.
    EXPECT_FALSE(static_cast<bool>(WithdrawCreditCardView::onButtonPressed));
}

TEST_F(WithdrawCreditCardViewTest, TheServersRefusalAsksToConfirmAndAcceptingLeaves) {
    backEnd.RouteJson("GET", PAYOUT, 400, R"({"message":"payout_not_allowed"})");
    // OpenShownPage would wait here for a web view that never comes, so the page is opened plainly
    // and the test waits for the popup.
    OpenPage();
    ASSERT_TRUE(StepUntil([&] { return OnScreen() == PopupTypes::CONFIRM; }));
    auto* confirm = dynamic_cast<VEDErire::ConfirmPopup*>(pops()->GetPopup(PopupTypes::CONFIRM));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->_titleText->text(), "#OPS");
    EXPECT_EQ(confirm->_confirmButtonText->text(), "#ACCEPT");
    // With the decline button hidden, accepting is the one choice the popup offers.
    EXPECT_FALSE(confirm->_declineButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Plugin().shown().empty());
    confirm->_confirmButton->onClick.Invoke();
    run.Steps(3);
    EXPECT_FALSE(OnPage());
}

TEST_F(WithdrawCreditCardViewTest, AGatewayAddressThatIsNotHttpsOpensNothing) {
    for (const char* url : {"http://gateway.example.test/payout", "", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        // The address is spliced between two raw literals, so the empty case becomes
        // {"url":"","form":{}}: a well-formed reply in which only the address is unacceptable.
        backEnd.RouteJson("GET", PAYOUT, 200, std::string(R"({"url":")") + url + R"(","form":{}})");
        OpenPage();
        ASSERT_TRUE(StepUntil([&] { return !RequestsTo(PAYOUT).empty(); }));
        // The request is recorded before its reply has been handled, so ten more frames are given
        // for a web view to appear if one were going to.
        run.Steps(10);
        EXPECT_TRUE(Plugin().shown().empty());
        EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "the page address is refused"));
        // Clearing the requests matters for the next address: otherwise the wait above would be
        // met at once by the request of the previous one.
        Reset();
    }
}

TEST_F(WithdrawCreditCardViewTest, LosingTheNetworkClosesTheWebViewAndKeepsThePage) {
    WithdrawCreditCardView* page = OpenShownPage();
    ASSERT_NE(page, nullptr);
    // Called directly on the page, with no outcome code sent. Only the web view closes, and the
    // page is not left as it is for code 3.
    page->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(Plugin().IsShowing());
    EXPECT_TRUE(OnPage());
    // The native side reports the web view closed: the page's web-view area goes.
    WithdrawCreditCardView::closeWebViewHandler(0);
    EXPECT_FALSE(page->panelWebview->activeSelf());
}

}  // namespace
}  // namespace Tests
