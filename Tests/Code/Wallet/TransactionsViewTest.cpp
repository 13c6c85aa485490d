// "Transactions" on the loopback back end: the filters and their requests, the empty list, the
// identifier popup, a failed reload, and a recycled row's late icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Wallet/TransactionsFixture.h"
#include "Tests/Support/FakeClipboard.h"

using namespace VEDErire;

namespace {

using Kind = TransactionData::Type;

// Drives the real screen one list at a time: Opened routes and loads the first list, then Choose
// or a plain Tap asks for others. The lists counter follows the loaded event, since a request that
// has reached the back end does not mean that the view has its list. Tests that end a reload check
// that loading holds no requests and saw no unmatched hides, which shows that the view gave back
// the indicator once and not twice.
class TransactionsViewTest : public Tests::HistoriesOnLoopback {
protected:
    // Opens the view over the given first list and waits until the list is shown.
    TransactionsView* Opened(const std::string& feed) {
        // Routed before the view opens, because opening it sends the request.
        backEnd.RouteJson("GET", ALL_PATH, 200, feed);
        TransactionsView* view = OpenTransactions();
        if (!view) return nullptr;
        // Waits for the request, for the release of the indicator and for something to show.
        // Exactly one request is accepted, so a view that asked twice on opening would fail here.
        // A timeout gives null, which the tests assert on.
        return StepUntil([&] { return RequestsTo(ALL_PATH) == 1 && !view->HoldsLoading() && Listed(view); })
                   ? view
                   : nullptr;
    }
    static bool Listed(TransactionsView* view) {
        // An empty list never raises DataCount above 0, so its text has to count as listed too;
        // otherwise Opened(Feed({})) could not succeed.
        const bool empty = view->m_errorMessage && view->m_errorMessage->gameObject()->activeSelf();
        return empty || view->m_transactionsScroll->DataCount() > 0;
    }
    bool Choose(TransactionsView* view, Engine::Ref<Engine::Button>& filter, const std::string& path) {
        PassRepeatWindow();
        // Both counts are taken before the tap, so a request or a list from an earlier choice
        // cannot satisfy the wait.
        const std::size_t before = RequestsTo(path);
        const int loaded = lists;
        Tap(filter);
        return StepUntil(
            [&] { return RequestsTo(path) == before + 1 && lists > loaded && !view->HoldsLoading(); });
    }
    void SetUp() override {
        HistoriesOnLoopback::SetUp();
        // The callback captures this fixture while the event belongs to EventsManager, so TearDown
        // has to remove it before the fixture is gone.
        listed = EventsManager::OnTrasactionsLoaded.Add([this] { ++lists; });
    }
    void TearDown() override {
        EventsManager::OnTrasactionsLoaded.Remove(listed);
        HistoriesOnLoopback::TearDown();
    }

    int lists = 0;
    Engine::Event<>::Id listed = 0;
};

TEST_F(TransactionsViewTest, EachFilterAsksForItsListAndRealMoneyAlsoKeepsBonusCash) {
    // The server's practice-money kind "G" never reaches the history.
    TransactionsView* view =
        Opened(Feed({Movement("r", "R", 5), Movement("b", "B", 2), Movement("f", "F", 100),
                     Movement("s", "ST", 3), Movement("g", "G", 1)}));
    ASSERT_NE(view, nullptr);
    // Five movements are sent and four are listed: R, B, F and ST stay.
    EXPECT_EQ(view->m_transactionsScroll->DataCount(), 4);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);

    // The same reply serves both the real and the fake path, so the view has to filter it itself:
    // real money keeps R and B, two rows, and the GG filter keeps F, one row.
    const std::string mixed = Feed({Movement("r", "R", 5), Movement("b", "B", 2), Movement("f", "F", 100)});
    backEnd.RouteJson("GET", REAL_PATH, 200, mixed);
    backEnd.RouteJson("GET", FAKE_PATH, 200, mixed);
    backEnd.RouteJson("GET", STARS_PATH, 200, Feed({Movement("s", "ST", 3)}));
    struct Case {
        Engine::Ref<Engine::Button>* button;
        const char* path;
        Kind type;
        int rows;
        const char* title;
    } cases[] = {
        {&view->m_realTransactionsButton, REAL_PATH, Kind::REAL, 2,
         "#POP_TRANSACTIONS_REAL_MONEY_BUTTON_TEXT"},
        {&view->m_fakeTransactionsButton, FAKE_PATH, Kind::FAKE, 1, "#POP_TRANSACTIONS_GG_BUTTON_TEXT"},
        {&view->m_ticketsTransactionsButton, STARS_PATH, Kind::STARS, 1, "#STARS"},
        {&view->m_allTransactionsButton, ALL_PATH, Kind::ALL, 4, "#POP_TRANSACTIONS_ALL_BUTTON_TEXT"},
    };
    // The order matters. All is the filter shown at the start, and choosing the current filter
    // sends no request, so Choose would time out if it came first. As the last case it follows
    // stars and loads again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(Choose(view, *c.button, c.path));
        EXPECT_EQ(view->m_currentType, c.type);
        EXPECT_EQ(view->m_transactionsScroll->DataCount(), c.rows);
        EXPECT_EQ(TextOf(view->m_selectorTitleLabel), c.title);
        EXPECT_FALSE(view->m_filterPanel->activeSelf());
        // Checked after each choice, so a leaked or doubled release is pinned to the filter that
        // caused it.
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_EQ(loading.UnmatchedHides(), 0);
    }
}

TEST_F(TransactionsViewTest, ChoosingTheFilterShownOnlyClosesThePanel) {
    TransactionsView* view = Opened(Feed({Movement("r", "R", 5)}));
    ASSERT_NE(view, nullptr);
    Tap(view->m_filterButton);
    ASSERT_TRUE(view->m_filterPanel->activeSelf());
    // Gives the name of the button's sprite, or an empty string when it has none. The button has
    // to carry an Image.
    auto sprite = [](const Engine::Ref<Engine::Button>& b) {
        const Engine::Sprite* s = b->GetComponent<Engine::Image>()->sprite();
        return s ? s->name : std::string();
    };
    // The open panel marks the current filter: all has the selected sprite and real money the
    // other one.
    EXPECT_EQ(sprite(view->m_allTransactionsButton), view->m_selectedFilter.name);
    EXPECT_EQ(sprite(view->m_realTransactionsButton), view->m_notSelectedFilter.name);

    // Drops the request of the first list, so that the count of 0 below speaks for the tap alone.
    backEnd.ClearRequests();
    Tap(view->m_allTransactionsButton);
    run.Step();
    EXPECT_FALSE(view->m_filterPanel->activeSelf());
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_FALSE(view->HoldsLoading());
}

// Opened finishes here through the empty-list text, as there are no rows to count.
TEST_F(TransactionsViewTest, AnEmptyListShowsItsTextInPlaceOfTheList) {
    TransactionsView* view = Opened(Feed({}));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_errorMessage->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(view->m_errorMessage), "#POP_TRANSACTIONS_NO_TRANSACTIONS_RIGHT_NOW");
    EXPECT_FALSE(view->m_transactionsScroll->gameObject()->activeSelf());
}

TEST_F(TransactionsViewTest, AFailedReloadReleasesTheIndicatorAndShowsTheError) {
    TransactionsView* view = Opened(Feed({Movement("r", "R", 5)}));
    ASSERT_NE(view, nullptr);
    backEnd.Fault(Tests::LoopbackFault::Status(500), REAL_PATH);
    Tap(view->m_realTransactionsButton);
    // The indicator is taken at the tap, before a reply can arrive, so there is something for the
    // failure to release.
    EXPECT_TRUE(view->HoldsLoading());
    ASSERT_TRUE(StepUntil([&] { return OpenPopupName() == PopupTypes::ALERT; }));
    EXPECT_FALSE(view->HoldsLoading());
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(TransactionsViewTest, LosingTheNetworkDuringAReloadLetsTheViewsRequestGo) {
    TransactionsView* view = Opened(Feed({Movement("r", "R", 5)}));
    ASSERT_NE(view, nullptr);
    // The held request keeps the reload unfinished, so the loss of the network falls in the middle
    // of it.
    backEnd.Fault(Tests::LoopbackFault::Hold(), FAKE_PATH);
    Tap(view->m_fakeTransactionsButton);
    // A wait of zero only polls. StepUntil has to keep stepping frames meanwhile, as the manual
    // clock would stand still during a blocking wait.
    ASSERT_TRUE(StepUntil([&] { return backEnd.WaitForHeld(1, std::chrono::milliseconds(0)); }));
    // Taken as a starting value because others than the view may hold the indicator at this point;
    // the view has to give back exactly one request.
    const int held = loading.Requests();
    view->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(view->HoldsLoading());
    EXPECT_EQ(loading.Requests(), held - 1);
    // Lets the held reply go, so that it is not left waiting when the test ends.
    backEnd.Release();
}

TEST_F(TransactionsViewTest, TheIdentifierPopupShowsAndCopiesTheRowsIdentifier) {
    Tests::FakeClipboard clipboard;
    // The extra name turns the deposit into a bet. A deposit keeps no identifier and shows no
    // button to tap.
    TransactionsView* view = Opened(Feed({Movement("m", "R", -2, R"(,"matchId":"match-41","name":"bet")")}));
    ASSERT_NE(view, nullptr);
    std::vector<TransactionScrollItem*> rows = Rows<TransactionScrollItem>(view->m_transactionsScroll.Get());
    ASSERT_EQ(rows.size(), 1u);
    Tap(rows[0]->m_matchButton);
    ASSERT_TRUE(view->m_matchIdPopup->activeSelf());
    EXPECT_EQ(TextOf(view->m_machIdInPopup), "match-41");
    EXPECT_EQ(TextOf(view->m_matchTypeIdPopup), "#POP_GAME_RESULT_BOTTOM_INFO_MATCHID");
    Tap(view->m_copyIdButton);
    // Comparing the whole vector also proves that there was a single copy, and that it holds the
    // bare identifier without its label.
    EXPECT_EQ(clipboard.copied, std::vector<std::string>{"match-41"});
    EXPECT_FALSE(view->m_matchIdPopup->activeSelf());
}

TEST_F(TransactionsViewTest, ARecycledRowDoesNotTakeTheLateIconOfItsEarlierMovement) {
    Engine::Texture2D picture(4, 4);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    backEnd.ServeFile("/icons/late.png", std::string(png.begin(), png.end()), "image/png");
    backEnd.ServeFile("/icons/now.png", std::string(png.begin(), png.end()), "image/png");
    const std::string late = backEnd.BaseUrl() + "icons/late.png";
    const std::string now = backEnd.BaseUrl() + "icons/now.png";
    // An empty list keeps the view's own rows from asking for icons, so the held request can only
    // be that of the row made below.
    TransactionsView* view = Opened(Feed({}));
    ASSERT_NE(view, nullptr);
    ImageService* images = data->GetImageService();
    ASSERT_NE(images, nullptr);

    // Made by hand under the view, so that the test and not the scroller decides when the row is
    // reused.
    Engine::GameObject* made =
        Engine::Instantiate(TransactionScrollItem::PlaceholderTemplate(), view->gameObject()->transform());
    auto* row = made->GetComponent<TransactionScrollItem>();
    TransactionData first;
    first.gameIcon = late;
    TransactionData second;
    second.gameIcon = now;

    backEnd.Fault(Tests::LoopbackFault::Hold(), "/icons/late.png");
    row->UpdateData(first);
    // While its icon loads, the row shows the transparent one rather than a picture left from
    // before.
    EXPECT_EQ(row->m_gameIcon->sprite()->name, row->m_transparentIcon.name);
    ASSERT_TRUE(StepUntil([&] { return backEnd.WaitForHeld(1, std::chrono::milliseconds(0)); }));

    // Recycled for another movement before the first icon arrived.
    row->UpdateData(second);
    // The next wait dereferences the cached icon on each try, so the icon must be known to be
    // cached first.
    ASSERT_TRUE(StepUntil([&] { return images->Get(now).has_value(); }));
    ASSERT_TRUE(StepUntil([&] { return *row->m_gameIcon->sprite() == *images->Get(now); }));
    backEnd.Release();
    // Only now does the first icon reach the cache. The extra step gives a late callback the
    // chance to change the row, which the two checks below would catch.
    ASSERT_TRUE(StepUntil([&] { return images->Get(late).has_value(); }));
    run.Step();
    EXPECT_EQ(*row->m_gameIcon->sprite(), *images->Get(now));
    EXPECT_EQ(row->CurrentIconURL(), now);

    // The cached icon shows at once on the next row that needs it.
    row->UpdateData(first);
    // No frame passes in between, so UpdateData itself has to set the cached sprite.
    EXPECT_EQ(*row->m_gameIcon->sprite(), *images->Get(late));
}

}  // namespace

namespace {

TEST_F(TransactionsViewTest, TheListsIconsAreCachedBeforeItArrivesSoTheRowsShowThemAtOnce) {
    Engine::Texture2D picture(4, 4);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    backEnd.ServeFile("/icons/solitaire.png", std::string(png.begin(), png.end()), "image/png");
    const std::string icon = backEnd.BaseUrl() + "icons/solitaire.png";
    TransactionsView* view = Opened(Feed({Movement("i", "R", 1, R"(,"gameIcon":")" + icon + "\"")}));
    ASSERT_NE(view, nullptr);
    // Read without a further wait: the icon has to be cached by the time Opened sees the list.
    std::optional<Engine::Sprite> cached = data->GetImageService()->Get(icon);
    ASSERT_TRUE(cached.has_value());
    std::vector<TransactionScrollItem*> rows = Rows<TransactionScrollItem>(view->m_transactionsScroll.Get());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->m_gameIconFrame->activeSelf());
    EXPECT_EQ(*rows[0]->m_gameIcon->sprite(), *cached);
    // A single download shows that the row used the cached picture and did not ask for it again.
    EXPECT_EQ(RequestsTo("/icons/solitaire.png"), 1u);
}

}  // namespace

namespace {

// A reload that ends with neither a list nor a server error: an unreadable reply, or a repeat of
// the same list the transport drops (asked again within a second).
TEST_F(TransactionsViewTest, AReloadThatEndsWithoutAListOrAnErrorStillReleasesTheIndicator) {
    TransactionsView* view = Opened(Feed({Movement("r", "R", 5)}));
    ASSERT_NE(view, nullptr);
    PassRepeatWindow();
    backEnd.Fault(Tests::LoopbackFault::Malformed(), REAL_PATH);
    Tap(view->m_realTransactionsButton);
    ASSERT_TRUE(view->HoldsLoading());
    ASSERT_TRUE(StepUntil([&] { return !view->HoldsLoading(); }));
    // An unreadable reply opens the alert as well. It is closed below before the next filter is
    // chosen.
    EXPECT_EQ(OpenPopupName(), PopupTypes::ALERT);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
    pops->ClosePopUp();

    Tap(view->m_allTransactionsButton);
    // One request came from opening the view and this is the second. It gets through because the
    // window for repeats has passed since then.
    ASSERT_TRUE(StepUntil([&] { return !view->HoldsLoading() && RequestsTo(ALL_PATH) == 2; }));
    // Real money again within the second: the transport drops the repeat.
    Tap(view->m_realTransactionsButton);
    ASSERT_TRUE(StepUntil([&] { return !view->HoldsLoading(); }));
    // Still the one request that got the unreadable reply. The repeat never reached the back end,
    // so the release cannot have come from an answer.
    EXPECT_EQ(RequestsTo(REAL_PATH), 1u);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

}  // namespace
