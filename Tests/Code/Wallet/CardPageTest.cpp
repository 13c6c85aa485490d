/*
 * Follows a card payment from the request for the gateway page to the outcome the web view
 * reports. OpenCardPage opens the wallet and populates the card view over it; the view then asks
 * the back end for the page and hands its address and form to the web view plug-in. The plug-in
 * records what it was shown and lets a test send loading notices and result codes back. The back
 * end's route has to be set before the page is opened, because populating starts the request.
 * Replies and notices take effect in later frames, so the tests step the loop before they look.
 */
#include <gtest/gtest.h>

#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/Screen.h"
#include "Engine/Native/WebViewPlugin.h"
#include "Tests/Code/Wallet/WalletViewFixture.h"

namespace Tests {
namespace {

using VEDErire::CreditCardView;

// An https address, the three signed form fields and no direct payment: the reply that makes the
// view open the gateway page.
constexpr const char* PAGE_REPLY =
    R"({"url":"https://bank.example.test/pay","form":{"Ds_SignatureVersion":"HMAC_SHA256_V1",)"
    R"("Ds_MerchantParameters":"params","Ds_Signature":"signature"},"directPayment":false})";

class CardPageTest : public WalletLobby {
protected:
    void SetUp() override {
        WalletLobby::SetUp();
        // A fixed screen size keeps the page's offset below the top bar the same on every machine.
        Engine::Screen::SetResolution(1080, 1920);
    }
    // The wallet open, then the card page populated as the wallet does, with this alias.
    CreditCardView* OpenCardPage(const std::string& alias = "MYCARD") {
        wallet = Open({std::any(Payment(25, 0))});
        views()->OpenView(ViewTypes::CREDIT_CARD, true, true);
        auto* page = dynamic_cast<CreditCardView*>(views()->GetView(ViewTypes::CREDIT_CARD));
        // Null tells the test that the card view is missing or of another type.
        if (!page) return nullptr;
        // The view reads its arguments by position, and std::any gives a value back only as the
        // exact type stored. That is why the alias is a std::string and the wallet's object is
        // wrapped in a Ref here.
        page->Populate({std::any(Payment(25, 0)), std::any(alias), std::any(true),
                        std::any(Engine::Ref<Engine::GameObject>(wallet->gameObject()))});
        return page;
    }
    Engine::WebViewPlugin& Plugin() { return *Engine::WebViewPlugin::getInstance(); }

    WalletView* wallet = nullptr;
};

TEST_F(CardPageTest, TheGatewayPageOpensBelowTheTopBarWithItsThreeFormFields) {
    backEnd.RouteJson("GET", CARD, 200, PAGE_REPLY);
    CreditCardView* page = OpenCardPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Plugin().IsShowing(); }));
    ASSERT_EQ(Plugin().shown().size(), 1u);
    const Engine::WebViewPlugin::Shown& shown = Plugin().shown()[0];
    EXPECT_EQ(shown.operation, "showWebViewCC");
    EXPECT_EQ(shown.url, "https://bank.example.test/pay");
    // Names and values are two parallel lists, so the order matters: each value below belongs to
    // the name at the same index.
    EXPECT_EQ(shown.names,
              (std::vector<std::string>{"Ds_SignatureVersion", "Ds_MerchantParameters", "Ds_Signature"}));
    EXPECT_EQ(shown.values, (std::vector<std::string>{"HMAC_SHA256_V1", "params", "signature"}));
    // The top bar's lower edge is a tenth of the screen below the top.
    EXPECT_NEAR(shown.shift, 10.f, 0.01f);
    EXPECT_TRUE(Engine::WebViewPlugin::MainActivitySet());
    // The alias travels in the query of the GET request, not in a body.
    const std::string query = RequestsTo(CARD)[0].query;
    EXPECT_NE(query.find("alias=MYCARD"), std::string::npos) << query;
}

TEST_F(CardPageTest, TheSpinnerHidesOnlyOnATrueLoadingNotice) {
    backEnd.RouteJson("GET", CARD, 200, PAGE_REPLY);
    CreditCardView* page = OpenCardPage();
    ASSERT_TRUE(StepUntil([&] { return Plugin().IsShowing(); }));
    EXPECT_TRUE(page->SpinnerShown());
    // A notice that carries false leaves the spinner up, even though it is the one for finished
    // loading.
    Plugin().SendFinishLoading(false);
    run.Steps(2);
    EXPECT_TRUE(page->SpinnerShown());
    // The value decides, not the kind of notice: true hides the spinner although it comes with the
    // start notice.
    Plugin().SendStartLoading(true);
    run.Steps(2);
    EXPECT_FALSE(page->SpinnerShown());
}

TEST_F(CardPageTest, TheOutcomeCodesOfThePage) {
    // What each code leads to: 2 leaves the page with success and stores the card, 3 leaves
    // without a message, 4 leaves with the critical error, and 5 keeps the page open.
    struct Case {
        int code;
        bool left, success;
        const char* alert;
    };
    for (const Case& c : {Case{2, true, true, ""}, Case{3, true, false, ""},
                          Case{4, true, false, "#CRITICAL_ERROR"}, Case{5, false, false, ""}}) {
        SCOPED_TRACE(c.code);
        backEnd.RouteJson("GET", CARD, 200, PAGE_REPLY);
        // Cards stored by an earlier pass go first, so that a success has to add the alias itself.
        data->GetPlayerData().cards.clear();
        CreditCardView* page = OpenCardPage();
        ASSERT_TRUE(StepUntil([&] { return Plugin().IsShowing(); }));
        // From the plug-in's own thread; the page acts on the main loop.
        Plugin().SendResult(c.code);
        EXPECT_EQ(views()->CurrentType(), ViewTypes::CREDIT_CARD) << "nothing runs on the plug-in's thread";
        run.Steps(3);
        EXPECT_EQ(views()->CurrentType() != ViewTypes::CREDIT_CARD, c.left);
        EXPECT_EQ(wallet->_successPayment, c.success);
        // An empty alert text has the terminator as its first character, which stands for no alert
        // expected.
        EXPECT_EQ(OnScreen() == PopupTypes::ALERT, *c.alert != 0);
        if (*c.alert) {
            EXPECT_EQ(AlertText(), c.alert);
        }
        if (c.success) {
            EXPECT_EQ(data->GetPlayerData().cards, std::vector<std::string>{"MYCARD"});
        }
        // The web view closes exactly when the view is left; with code 5 both remain.
        EXPECT_EQ(Plugin().IsShowing(), !c.left);
        (void)page;
        // Clears the screen for the next pass: code 4 leaves an alert up, and code 5 leaves the
        // card view current.
        pops()->ForceClose(false);
        if (views()->CurrentType() == ViewTypes::CREDIT_CARD) views()->GoBack();
        // Past the transport's repeat window for the next card request.
        run.RunFor(2.5);
    }
}

TEST_F(CardPageTest, AStoredCardThatPaidAtOnceOpensNoPage) {
    // A direct payment is already settled by this reply, so there is no address to open and the
    // wallet goes straight to success.
    backEnd.RouteJson("GET", CARD, 200, R"({"url":"","form":{},"directPayment":true})");
    OpenCardPage("STORED-1");
    ASSERT_TRUE(StepUntil([&] { return wallet->_successPayment; }));
    EXPECT_TRUE(Plugin().shown().empty());
    // The alias is remembered as the last card used, although no page was ever shown.
    EXPECT_EQ(data->GetLocalLastCardUsed(), "STORED-1");
    EXPECT_NE(views()->CurrentType(), ViewTypes::CREDIT_CARD);
}

TEST_F(CardPageTest, ARefusedRequestShowsTheServersTextAndItsOkLeaves) {
    backEnd.RouteJson("GET", CARD, 400, R"({"message":"card_not_allowed"})");
    OpenCardPage();
    ASSERT_TRUE(StepUntil([&] { return OnScreen() == PopupTypes::ALERT; }));
    EXPECT_EQ(AlertTitle(), "#OPS");
    EXPECT_TRUE(Plugin().shown().empty());
    // Leaving hangs on the alert's OK event, so the test raises that event instead of pressing a
    // button.
    VEDErire::UIEvents::OnAlertOk.Invoke();
    run.Steps(2);
    EXPECT_NE(views()->CurrentType(), ViewTypes::CREDIT_CARD);
}

TEST_F(CardPageTest, AGatewayAddressThatIsNotHttpsOpensNothingAndAClosesTwiceIsSafe) {
    backEnd.RouteJson(
        "GET", CARD, 200,
        R"({"url":"http://bank.example.test/pay","form":{"Ds_Signature":"s"},"directPayment":false})");
    CreditCardView* page = OpenCardPage();
    // A page that never opens cannot be waited for. The test waits for the request instead and
    // then gives the reply ten frames to be handled.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(CARD).empty(); }));
    run.Steps(10);
    EXPECT_TRUE(Plugin().shown().empty());
    page->CloseWebViewTapped();
    page->CloseWebViewTapped();
    // Both taps reach the plug-in, though no page was open at either of them.
    EXPECT_GE(Plugin().closes(), 2);
    EXPECT_FALSE(Plugin().IsShowing());
}

TEST_F(CardPageTest, LosingTheNetworkClosesThePageAndKeepsTheView) {
    backEnd.RouteJson("GET", CARD, 200, PAGE_REPLY);
    CreditCardView* page = OpenCardPage();
    ASSERT_TRUE(StepUntil([&] { return Plugin().IsShowing(); }));
    // Only the web view goes. The player stays on the card view and is not sent back to the
    // wallet.
    page->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(Plugin().IsShowing());
    EXPECT_EQ(views()->CurrentType(), ViewTypes::CREDIT_CARD);
}

}  // namespace
}  // namespace Tests
