/*
 * Covers deposits paid on a web page inside the app: the charge asks the back end for a session,
 * its address opens in the in-app web view, and the result arrives later as a message. Each
 * session page opened leaves one result pending, and OnTransactionMessage uses it up; the tests on
 * closing, repeated and stray results all rest on that count. Most tests hand the result to the
 * popup directly, while the last one sends it through the push channel.
 */
#include <gtest/gtest.h>

#include "Code/Core/EventsManager.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Native/InAppWebView.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Wallet/WalletViewFixture.h"

namespace Tests {
namespace {

class WebDepositTest : public WalletLobby {
protected:
    // Opens the popup, charges by the session page and waits for the page to show.
    WalletView* OpenPage() {
        WalletView* wallet = Open({std::any(Payment(15, 0))});
        Click(wallet->_chargeButton);
        // EXPECT is used because this method returns a value, and GoogleTest's ASSERT macros work
        // only in functions that return void.
        EXPECT_TRUE(StepUntil([&] { return Engine::InAppWebView::IsOpen(); }));
        run.Steps(3);
        return wallet;
    }
    static VEDErire::TransactionStatusMessage Result(bool result, bool provider) {
        VEDErire::TransactionStatusMessage message;
        message.result = result;
        message.resultProvider = provider;
        return message;
    }
};

TEST_F(WebDepositTest, TheSessionPageOpensInTheServersColoursAndItsCloseButtonLeavesWithoutACall) {
    RouteSession();
    WalletView* wallet = OpenPage();
    EXPECT_EQ(Engine::InAppWebView::CurrentUrl(), "https://pay.example.test/session/1");
    EXPECT_TRUE(Shown(wallet->_webViewPanel));
    EXPECT_TRUE(wallet->IsTouchBlocked());
    EXPECT_EQ(loading.Requests(), 0) << "the page's load releases the loading indicator";
    VEDErire::WebViewPanel* frame = wallet->_webViewPanel.Get();
    // The background text "#112233" is read as the byte pairs 11, 22 and 33, each divided by 255,
    // with full alpha. "nonsense" cannot be read as a colour, so the close button falls back to
    // black.
    EXPECT_EQ(frame->headerImage->color(), (Engine::Color{0x11 / 255.f, 0x22 / 255.f, 0x33 / 255.f, 1}));
    EXPECT_EQ(frame->closeButtonImage->color(), (Engine::Color{0, 0, 0, 1}))
        << "a font text that is no colour";

    // Forgets the session request, so the count of 0 at the end covers the closing alone.
    backEnd.ClearRequests();
    Click(wallet->_webViewCloseButton);
    run.Steps(2);
    EXPECT_FALSE(Engine::InAppWebView::IsOpen());
    EXPECT_FALSE(Shown(wallet->_webViewPanel));
    EXPECT_FALSE(wallet->IsTouchBlocked());
    EXPECT_EQ(OnScreen(), PopupTypes::WALLET);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(WebDepositTest, LeavingTheWalletPageClosesThePageAndEveryPopup) {
    RouteSession();
    WalletView* wallet = OpenPage();
    // Moving to the wallet page first shows that the event as such does not close the page; only a
    // different layout does.
    VEDErire::UIEvents::Trigger_GoLayout(VEDErire::LayoutManager::LAYOUT_WALLET);
    run.Steps(2);
    EXPECT_TRUE(Engine::InAppWebView::IsOpen()) << "the wallet page itself keeps it open";
    VEDErire::UIEvents::Trigger_GoLayout(VEDErire::LayoutManager::LAYOUT_PLAY);
    run.Steps(3);
    EXPECT_FALSE(Engine::InAppWebView::IsOpen());
    EXPECT_EQ(OnScreen(), "");
    EXPECT_FALSE(wallet->IsTouchBlocked());
}

TEST_F(WebDepositTest, AnAddressThatIsNotHttpsOpensNothing) {
    // Plain http, another scheme and no address at all must end alike, with the general error
    // alert.
    for (const char* url : {"http://pay.example.test/session/1", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        RouteSession(url);
        WalletView* wallet = Open({std::any(Payment(15, 0))});
        Click(wallet->_chargeButton);
        ASSERT_TRUE(StepUntil([&] { return OnScreen() == PopupTypes::ALERT; }));
        EXPECT_EQ(AlertText(), "#ERROR_GENERAL");
        EXPECT_TRUE(Engine::InAppWebView::opened().empty());
        // A refused address must not count as an opened session, or a later stray result could
        // mark a payment as paid.
        EXPECT_EQ(wallet->PendingSessionResults(), 0);
        pops()->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(WebDepositTest, TheDepositResultTable) {
    struct Case {
        const char* name;
        bool result, provider, automatic;
        const char* screen;
        const char* text;
        bool success;
    };
    // When the result is false, the provider flag picks the text: set means a provider error,
    // unset means a rejection. In automatic mode a paid result just closes the popup, so `success`
    // is false there: it describes the popup's success state and the deposit flag, not whether the
    // money was paid.
    const Case cases[] = {
        {"paid", true, false, false, PopupTypes::WALLET, "", true},
        {"paid, automatic", true, false, true, "", "", false},
        {"provider error", false, true, false, PopupTypes::ALERT, "#CRITICAL_ERROR", false},
        {"rejected", false, false, false, PopupTypes::ALERT, "#PAYMENT_REJECTED", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteSession();
        WalletView* wallet = Open({std::any(Payment(15, 0)), std::any(c.automatic)});
        // Automatic mode has already started its own charge on opening.
        if (!c.automatic) Click(wallet->_chargeButton);
        ASSERT_TRUE(StepUntil([&] { return Engine::InAppWebView::IsOpen(); }));
        run.Steps(2);
        wallet->OnTransactionMessage(Result(c.result, c.provider));
        run.Steps(3);
        EXPECT_FALSE(Engine::InAppWebView::IsOpen());
        EXPECT_EQ(OnScreen(), c.screen);
        // Tests for a non-empty string; the rows that end without an alert have no text to
        // compare.
        if (*c.text) {
            EXPECT_EQ(AlertText(), c.text);
        }
        EXPECT_EQ(wallet->_successPayment, c.success);
        EXPECT_EQ(data->GetDepositDone(), c.success);
        // The flag is shared player data. Left set by the first row, it would fail the next one,
        // which expects false.
        data->GetPlayerData().depositDone = false;
        pops()->ForceClose(false);
        // Outlasts the delay after which a successful popup leaves by itself, so that it cannot
        // interfere with the next row.
        run.RunFor(2.5);
    }
}

// A result acts once for each session page opened: a repeated or stray one must not mark another
// payment as paid.
TEST_F(WebDepositTest, AResultActsOncePerSessionAlsoAfterThePageClosed) {
    RouteSession();
    WalletView* wallet = OpenPage();
    Click(wallet->_webViewCloseButton);
    run.Steps(2);
    // Closing the page does not cancel its session: the player may have paid already, so one
    // result is still awaited.
    EXPECT_EQ(wallet->PendingSessionResults(), 1);
    wallet->OnTransactionMessage(Result(true, false));
    run.Steps(2);
    EXPECT_TRUE(wallet->_successPayment) << "a result after the page closed still counts";
    EXPECT_EQ(wallet->PendingSessionResults(), 0);
    run.RunFor(2.5);
    EXPECT_EQ(OnScreen(), "");

    // Resets the flag set by the first payment, so the check at the end speaks only for the second
    // one.
    data->GetPlayerData().depositDone = false;
    wallet = Open({std::any(Payment(30, 0))});
    // This opening never showed a session page, so nothing is pending. The message is dropped with
    // a warning, and the payment of 30 stays unpaid.
    wallet->OnTransactionMessage(Result(true, false));
    run.Steps(2);
    EXPECT_FALSE(wallet->_successPayment);
    EXPECT_FALSE(data->GetDepositDone());
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "without an open payment session"));
}

TEST_F(WebDepositTest, ANewSignInBindsTheResultListenerAgain) {
    RouteSession();
    WalletView* wallet = OpenPage();
    EXPECT_TRUE(wallet->_setWebsockets);
    // A new sign-in clears the bound flag. The next charge has to bind the listener again, as the
    // last check shows.
    VEDErire::EventsManager::OnUserLogged.Invoke();
    EXPECT_FALSE(wallet->_setWebsockets);
    Click(wallet->_webViewCloseButton);
    run.Steps(2);
    Click(wallet->_chargeButton);
    EXPECT_TRUE(wallet->_setWebsockets);
}

// The whole road: a preset opens the popup, the session page opens, the server pushes the result
// over the secure web socket, and the popup shows its success and leaves.
TEST_F(WebDepositTest, APresetDepositBySessionPageIsCompletedByAPushedResultOverWss) {
    RouteSession();
    OpenChannel();
    int refreshes = 0;
    WalletView::RefreshWalletTabAfterDeposit = [&] { ++refreshes; };
    // The refresh token and the open wallet tab are both set up so that the deposit ends in a
    // refresh of the tab and not on registration.
    data->GetLocalData()->SetRefreshToken("refresh", false);
    views()->OpenView(ViewTypes::LAYOUT_WALLET, true, false);
    run.Steps(2);
    WalletView* wallet = OpenPage();
    ASSERT_EQ(RequestsTo(SESSION).size(), 1u);
    // Any player request seen from here on comes after the page opened, so it can be tied to the
    // pushed result.
    backEnd.ClearRequests();

    Send(DepositResult(true, false));
    EXPECT_FALSE(Engine::InAppWebView::IsOpen());
    EXPECT_TRUE(wallet->_successPayment);
    EXPECT_TRUE(data->GetDepositDone());
    EXPECT_TRUE(StepUntil([&] { return !RequestsTo(PLAYER).empty(); })) << "the offers are reloaded";
    run.RunFor(2.5);
    run.Steps(2);
    EXPECT_EQ(OnScreen(), "");
    EXPECT_EQ(refreshes, 1);

    // The same result again acts on nothing.
    Send(DepositResult(true, false));
    // The first push used up the only pending result, so the count stays at 1.
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace Tests
