// "Refunds" on the loopback back end: the list, the states and where each leads, the rows'
// recycling, and a pending refund whose result request fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Core/SideMenuManager.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Wallet/TransactionsFixture.h"

using namespace VEDErire;

namespace {

// One refund for each state, so a status is enough to find its row. The rejected one alone has a
// message, and none has an avatar address.
constexpr const char* REFUNDS =
    R"({"refunds":[)"
    R"({"rivalNickname":"Ana","date":"2026-12-21T10:15:00","score":1830,"betEntry":2,"status":"APPROVED","matchId":"m-1"},)"
    R"({"rivalNickname":"Marc","date":"2026-12-22T19:40:00","score":960,"betEntry":1.5,"status":"PENDING","matchId":"m-2"},)"
    R"({"rivalNickname":"Lea","date":"2026-12-23T16:05:00","score":2210,"betEntry":5,"status":"REJECTED","matchId":"m-3",)"
    R"("message":"Both scores arrived."}]})";
// The match of the pending refund above; the two must keep the same id.
constexpr const char* RESULT_PATH = "/v1/player/matches/m-2";

class RefundsViewTest : public Tests::HistoriesOnLoopback {
protected:
    // Routes the reply before opening the view, which asks for the list as it opens. It waits for
    // rows or for the error text, because an empty list never produces a row. Null means that the
    // view did not open or that neither appeared in time.
    RefundsView* Opened(const std::string& reply = REFUNDS) {
        backEnd.RouteJson("GET", REFUNDS_PATH, 200, reply);
        RefundsView* view = OpenRefunds();
        if (!view) return nullptr;
        const bool listed = StepUntil([&] {
            return view->_errorText->gameObject()->activeSelf() || view->_infiniteScroller->DataCount() > 0;
        });
        return listed ? view : nullptr;
    }
    // Searches the rows the scroller currently has, not its data, and returns null when none shows
    // that status.
    static RefundScrollItem* RowOf(RefundsView* view, const std::string& status) {
        for (RefundScrollItem* row : Rows<RefundScrollItem>(view->_infiniteScroller.Get()))
            if (row->refund().status == status) return row;
        return nullptr;
    }
    // Matches the first listed refund except for the status and avatar given, and for a message
    // that is set whatever the status. Handing it to a row imitates the scroller reusing that row.
    static RefundScrollItem::Refund Refund(const std::string& status, const std::string& avatar = "") {
        RefundScrollItem::Refund refund;
        refund.rivalNickname = "Ana";
        refund.rivalAvatarUrl = avatar;
        refund.date = "2026-12-21T10:15:00";
        refund.score = 1830;
        refund.betEntry = 2;
        refund.status = status;
        refund.matchId = "m-1";
        refund.message = "why";
        return refund;
    }
};

TEST_F(RefundsViewTest, TheListShowsEveryRefundAndEachStateItsTextColourAndIcon) {
    RefundsView* view = Opened();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_infiniteScroller->DataCount(), 3);
    EXPECT_FALSE(view->_errorText->gameObject()->activeSelf());
    // A show without its hide would leave the first count above zero, and a hide without a show
    // would appear in the second. Checking both proves that the calls were paired.
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);

    RefundScrollItem* row = RowOf(view, RefundScrollItem::APPROVED_STATUS);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->_userNameText), "Ana");
    EXPECT_EQ(TextOf(row->_scoreText), "1830");
    // rfind from position 0 can match at the very start and nowhere else, so the result 0 means
    // that the text begins with "+ ".
    EXPECT_EQ(TextOf(row->_entryText).rfind("+ ", 0), 0u);
    struct Case {
        const char* status;
        const char* text;
        // A pointer to the row's own colour field: the expected colour is read from the row under
        // test, so the table holds no colour values that could drift from it.
        Engine::Color RefundScrollItem::*colour;
        bool rejectedIcon;
    } cases[] = {
        {RefundScrollItem::APPROVED_STATUS, "#REFUND_APPROVED", &RefundScrollItem::_approvedTextColor, false},
        {RefundScrollItem::REJECTED_STATUS, "#REFUND_REJECTED", &RefundScrollItem::_rejectedTextColor, true},
        {RefundScrollItem::PENDING_STATUS, "#REFUND_PENDING", &RefundScrollItem::_pendingTextColor, false},
        // Recycled from a rejected refund: the icon goes.
        {RefundScrollItem::APPROVED_STATUS, "#REFUND_APPROVED", &RefundScrollItem::_approvedTextColor, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The row takes its data as std::any, so it must be handed the very type it unpacks, here
        // a Refund.
        row->UpdateData(std::any(Refund(c.status)));
        EXPECT_EQ(TextOf(row->_statusText), c.text);
        EXPECT_EQ(row->_statusText->color(), row->*c.colour);
        EXPECT_EQ(row->_rejectedIcon->activeSelf(), c.rejectedIcon);
    }
}

// Both replies arrive with status 200. One has an empty list and the other no list at all, and the
// view must treat them alike, showing the text in place of the scroller.
TEST_F(RefundsViewTest, NoRefundsOrAnErrorReplyShowTheEmptyText) {
    for (const char* reply : {R"({"refunds":[]})", "{}"}) {
        SCOPED_TRACE(reply);
        PassRepeatWindow();
        RefundsView* view = Opened(reply);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->_errorText->gameObject()->activeSelf());
        EXPECT_EQ(TextOf(view->_errorText), "#NOT_REFUNDS_ERROR");
        EXPECT_FALSE(view->_infiniteScroller->gameObject()->activeSelf());
    }
}

// Follows the whole way there and back: refunds, transactions, refunds, side menu. The note that
// the player came from the side menu has to outlast the detour through the transactions and take
// effect at the refunds' own Back.
TEST_F(RefundsViewTest, AnApprovedRefundOpensTheTransactionsWhoseBackReturnsToTheRefunds) {
    backEnd.RouteJson("GET", ALL_PATH, 200, Feed({Movement("r", "R", 2)}));
    data->ComeFromSideMenu = true;  // the refunds were entered from the account side menu
    RefundsView* view = Opened();
    ASSERT_NE(view, nullptr);
    RefundScrollItem* row = RowOf(view, RefundScrollItem::APPROVED_STATUS);
    ASSERT_NE(row, nullptr);
    Tap(row->_statusButton);
    ASSERT_EQ(views->CurrentType(), ViewTypes::TRANSACTIONS);
    auto* transactions = dynamic_cast<TransactionsView*>(views->Current());
    ASSERT_NE(transactions, nullptr);
    EXPECT_TRUE(transactions->ComeFromRefunds());
    // The transactions are allowed to load before going back, so that no list request is still
    // under way when the view changes.
    ASSERT_TRUE(StepUntil([&] { return transactions->m_transactionsScroll->DataCount() == 1; }));

    PassRepeatWindow();
    Tap(transactions->m_goBackButton);
    EXPECT_EQ(views->CurrentType(), ViewTypes::REFUNDS);
    // The mark is cleared on the way back; left set, it would make a later Back from the
    // transactions lead to the refunds again.
    EXPECT_FALSE(transactions->ComeFromRefunds());
    // The side menu waits for the refunds' own back.
    SideMenuManager* menus = ui->sideMenuManager();
    EXPECT_FALSE(menus->IsOpen());
    // The current view is asked for again and its list awaited anew, as the refunds are entered a
    // second time.
    auto* refunds = dynamic_cast<RefundsView*>(views->Current());
    ASSERT_NE(refunds, nullptr);
    ASSERT_TRUE(StepUntil([&] { return refunds->_infiniteScroller->DataCount() == 3; }));
    Tap(refunds->_backButton);
    run.Step();
    EXPECT_TRUE(menus->IsOpen());
}

// The tap does not change the view at once. The row first waits for the match result, with one
// loading indicator showing, and the view changes when the reply is in. By then the wait is over
// and the indicator is released.
TEST_F(RefundsViewTest, APendingRefundOpensTheMatchResultThroughTheMyGamesTab) {
    backEnd.RouteJson("GET", RESULT_PATH, 200, R"({"matchId":"m-2","status":"E"})");
    RefundsView* view = Opened();
    ASSERT_NE(view, nullptr);
    RefundScrollItem* row = RowOf(view, RefundScrollItem::PENDING_STATUS);
    ASSERT_NE(row, nullptr);
    Tap(row->_statusButton);
    EXPECT_TRUE(row->WaitingForResult());
    EXPECT_EQ(loading.Requests(), 1);
    ASSERT_TRUE(StepUntil([&] { return views->CurrentType() == ViewTypes::MATCH_RESULT; }));
    EXPECT_EQ(RequestsTo(RESULT_PATH), 1u);
    EXPECT_FALSE(row->WaitingForResult());
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(RefundsViewTest, AFailedResultRequestReleasesTheIndicatorAndShowsTheError) {
    RefundsView* view = Opened();
    ASSERT_NE(view, nullptr);
    // Set after the list has loaded, and for the result's path alone, so the failure hits the
    // request that the tap sends.
    backEnd.Fault(Tests::LoopbackFault::Status(500), RESULT_PATH);
    RefundScrollItem* row = RowOf(view, RefundScrollItem::PENDING_STATUS);
    ASSERT_NE(row, nullptr);
    Tap(row->_statusButton);
    ASSERT_TRUE(StepUntil([&] { return OpenPopupName() == PopupTypes::ALERT; }));
    // The failure path must undo what the tap started just as success does. Otherwise the row
    // would go on waiting and the indicator would stay over the view.
    EXPECT_FALSE(row->WaitingForResult());
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
    EXPECT_EQ(views->CurrentType(), ViewTypes::REFUNDS);
}

TEST_F(RefundsViewTest, LosingTheNetworkWhileAResultIsAwaitedLetsTheRowsRequestGo) {
    RefundsView* view = Opened();
    ASSERT_NE(view, nullptr);
    // With the reply held, no answer can end the wait, so the loss of the network is the one thing
    // left that can do it.
    backEnd.Fault(Tests::LoopbackFault::Hold(), RESULT_PATH);
    RefundScrollItem* row = RowOf(view, RefundScrollItem::PENDING_STATUS);
    ASSERT_NE(row, nullptr);
    Tap(row->_statusButton);
    // Makes sure that the request has really reached the back end before the network goes. The
    // zero timeout keeps each poll from blocking, since StepUntil does the waiting and keeps the
    // game running meanwhile.
    ASSERT_TRUE(StepUntil([&] { return backEnd.WaitForHeld(1, std::chrono::milliseconds(0)); }));
    view->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(row->WaitingForResult());
    EXPECT_EQ(loading.Requests(), 0);
    backEnd.Release();
}

TEST_F(RefundsViewTest, ARejectedRefundShowsItsReasonInTheBubbleUntilTapped) {
    RefundsView* view = Opened();
    ASSERT_NE(view, nullptr);
    // The object of the hide button stands for the whole bubble here: it is inactive until a
    // rejected row is tapped, and tapping it puts the bubble away.
    Engine::GameObject* hide = view->_rejectedHideButton->gameObject();
    EXPECT_FALSE(hide->activeSelf());
    RefundScrollItem* row = RowOf(view, RefundScrollItem::REJECTED_STATUS);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->_rejectedIcon->activeSelf());
    Tap(row->_statusButton);
    EXPECT_TRUE(hide->activeSelf());
    EXPECT_EQ(TextOf(view->_rejectedMessageText), "Both scores arrived.");
    // The bubble is one panel shared by the view, so it has to be moved to the tapped row's pivot.
    // The positions are compared with a small tolerance for rounding.
    const Engine::Vector3 pivot = row->_rejectMessagePivot->position();
    const Engine::Vector3 bubble = view->_rejectedPanel->position();
    EXPECT_NEAR(bubble.x, pivot.x, 0.01f);
    EXPECT_NEAR(bubble.y, pivot.y, 0.01f);
    Tap(view->_rejectedHideButton);
    EXPECT_FALSE(hide->activeSelf());
}

TEST_F(RefundsViewTest, ARefundWithoutAnAvatarShowsTheRowsOwnAvatar) {
    Engine::Texture2D picture(4, 4);
    // A real PNG is made from a small texture, so the row downloads and decodes an actual picture.
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    backEnd.ServeFile("/avatars/ana.png", std::string(png.begin(), png.end()), "image/png");
    RefundsView* view = Opened();
    ASSERT_NE(view, nullptr);
    RefundScrollItem* row = RowOf(view, RefundScrollItem::APPROVED_STATUS);
    ASSERT_NE(row, nullptr);
    // The name is taken before any picture is loaded: the listed refund has no avatar address, so
    // the row still shows its own.
    const std::string own = row->_userImage->sprite()->name;
    row->UpdateData(
        std::any(Refund(RefundScrollItem::APPROVED_STATUS, backEnd.BaseUrl() + "avatars/ana.png")));
    // The download takes several steps, and a changed sprite name is the sign that the picture has
    // arrived.
    ASSERT_TRUE(StepUntil([&] { return row->_userImage->sprite()->name != own; }));
    // The row is reused for a refund without an address. Its own avatar must be back at once, with
    // no step in between, or the previous rival's face would show beside the wrong name.
    row->UpdateData(std::any(Refund(RefundScrollItem::PENDING_STATUS)));
    EXPECT_EQ(row->_userImage->sprite()->name, own);
}

}  // namespace
