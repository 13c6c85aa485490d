/*
 * Runs the real battle-cups popup through its panels: start (cups won, or no cup running), ranking
 * and info. A test opens it with a positional argument list, or hands it a cup record directly,
 * then lets time pass and inspects the widgets. Panels slide and lists fill over several frames,
 * so checks come after Settle or WaitForCups. The popup object outlives its closing, so flags left
 * by one opening can affect the next, and several tests depend on that.
 */
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Lobby/BattleCups/BattleCupsPanels.h"
#include "Code/Lobby/BattleCups/BattleCupsScrollItem.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/BattleCups/BattleCupsFixture.h"

namespace VEDErire {
namespace {

using Tests::BattleCupsLobby;

constexpr const char* CUPS = "/v1/battle-cups";

class BattleCupsPopupTest : public BattleCupsLobby {
protected:
    void SetUp() override {
        BattleCupsLobby::SetUp();
        data->logged = true;
        OpenPage(ViewTypes::LAYOUT_PLAY);
    }
    // The arguments are read by position: whether to ask for the cup, the cups won, whether they
    // fly, whether the ranking follows, and the force flag of the query. Trailing ones may be left
    // out.
    BattleCupsPopup* Open(const std::vector<std::any>& args) {
        pops()->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
        pops()->Populate(args);
        run.Steps(2);
        return Popup();
    }
    // Lets the panels slide in, their sequences end and the list fill.
    void Settle() { run.RunFor(1.5); }
    std::size_t CupRequests() { return RequestsTo(CUPS).size(); }
    // The count is the total of cup requests since the test began. A request being seen does not
    // mean that its answer has been shown, hence the settling time afterwards.
    void WaitForCups(std::size_t count) {
        ASSERT_TRUE(StepUntil([&] { return CupRequests() >= count; }));
        Settle();
    }
};

// The popup's argument table, from its openers.
TEST_F(BattleCupsPopupTest, TheArgumentsChooseThePanelAndTheQuery) {
    backEnd.RouteJson("GET", CUPS, 200, Cup(true, 90000));
    struct Case {
        std::vector<std::any> args;
        bool asksTheCup;
        const char* force;  // the query's force flag when the cup is asked for
        int cups;
        bool flies;  // the flying-cups flag after the display
        bool rankingAfter;
    };
    // The order of the cases matters, because an omitted flying flag keeps its last value. The
    // second case sets it to false and the third, with two arguments, still reads false; the
    // fourth sets it to true and the fifth inherits that. The other omitted values start afresh:
    // the third case has no ranking afterwards although the second asked for it, and the fifth has
    // 0 cups after 15.
    const std::vector<Case> cases = {
        {{std::any(false), std::any(5)}, false, nullptr, 5, true, false},  // a new popup flies its cups
        {{std::any(false), std::any(4), std::any(false), std::any(true)}, false, nullptr, 4, false, true},
        {{std::any(false), std::any(2)}, false, nullptr, 2, false, false},  // the flag stays
        {{std::any(false), std::any(15), std::any(true), std::any(true)}, false, nullptr, 15, true, true},
        {{std::any(true)}, true, "false", 0, true, false},
        {{std::any(true), std::any(1), std::any(false), std::any(false), std::any(true)},
         true,
         "true",
         1,
         false,
         false},
    };
    // Requests expected so far. Cases that show the start panel must leave it unchanged, which
    // proves that they never ask the server.
    std::size_t asked = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        BattleCupsPopup* popup = Open(c.args);
        ASSERT_NE(popup, nullptr);
        if (c.asksTheCup) {
            WaitForCups(++asked);
            const std::string query = QueriesTo(CUPS).back();
            // A prefix check, so the query may carry more after the force flag.
            EXPECT_EQ(query.rfind(std::string("showFullRanking=true&forceShowPopup=") + c.force, 0), 0u)
                << query;
            EXPECT_TRUE(Shown(popup->_battleCupsRanking.Get()));
        } else {
            Settle();
            EXPECT_EQ(CupRequests(), asked);
            ASSERT_TRUE(Shown(popup->_battleCupsStart.Get()));
            EXPECT_TRUE(popup->_battleCupsStart->IsBattleCupsActive());
            EXPECT_EQ(popup->_battleCupsStart->ShowRankingAfter(), c.rankingAfter);
            EXPECT_EQ(popup->_battleCupsStart->_cupsValueText->text(), std::to_string(c.cups));
        }
        EXPECT_EQ(popup->CupsWon(), c.cups);
        EXPECT_EQ(popup->ShowCupsAnimation(), c.flies);
        // Closed between cases, so each one goes through a full opening while the popup keeps its
        // flags.
        pops()->ForceClose(false);
        run.Steps(2);
    }
}

// The flight is capped: 15 cups won send up 10 flying ones, while the count of cups won is not
// cut, as the argument table shows.
TEST_F(BattleCupsPopupTest, FifteenCupsFlyAsTenAndTheRankingFollows) {
    backEnd.RouteJson("GET", CUPS, 200, Cup(true, 90000));
    data->SetCurrentGameConfig(GameConfig{});
    int landed = 0;
    int allLanded = 0;
    manager->GetDispatcher()->AddListener("completeCupAnimation", [&] { ++landed; });
    manager->GetDispatcher()->AddListener("completeAllCupsAnimation", [&] { ++allLanded; });
    // The third argument asks for the flight and the fourth for the ranking after it.
    BattleCupsPopup* popup = Open({std::any(false), std::any(15), std::any(true), std::any(true)});
    Settle();
    ASSERT_TRUE(Shown(popup->_battleCupsStart->_letsGoButton.Get()));
    popup->_battleCupsStart->_letsGoButton->onClick.Invoke();
    EXPECT_EQ(popup->FlyingCups(), 10);
    // The end of the flight: the start panel goes, the header hears it, the ranking follows.
    popup->EndAnimationCups();
    EXPECT_EQ(allLanded, 1);
    EXPECT_FALSE(Shown(popup->_battleCupsStart.Get()));
    // This is the first cup request of the test: opening with false asks for nothing, and the
    // ranking fetches its own record once the flight is over.
    WaitForCups(1);
    EXPECT_EQ(CurrentPopup(), PopupTypes::BATTLE_CUPS);
    EXPECT_TRUE(Shown(popup->_battleCupsRanking.Get()));
    (void)landed;
}

TEST_F(BattleCupsPopupTest, EndedAndRunningRankings) {
    // Two distinct words, so the title shows which of the two keys was used.
    UseTexts({{"#TIME_ENDED", "ENDED"}, {"#TIME_LEFT", "LEFT"}});
    for (const bool ended : {true, false}) {
        SCOPED_TRACE(ended ? "ended" : "running");
        BattleCupsPopup* popup = Open({std::any(true)});
        // The record is handed over directly, so the test sets the state itself: ended with no
        // time left, or running with 3600000 ms, one hour.
        popup->ShowBattleCupsFinishedResults(
            Engine::Json::FromJson<ServerMiscCalls::BattleCupsData>(Cup(!ended, ended ? 0 : 3600000)));
        Settle();
        BattleCupsRanking* ranking = popup->_battleCupsRanking.Get();
        ASSERT_TRUE(Shown(ranking));
        const std::string title = ranking->_timeLeftTitleText->text();
        EXPECT_NE(title.find(ended ? "ENDED" : "LEFT"), std::string::npos) << title;
        EXPECT_NE(title.find("sandClock"), std::string::npos);
        // An ended cup offers the continue button and a running one the clock, never both.
        EXPECT_EQ(Shown(ranking->_continueButton.Get()), ended);
        EXPECT_EQ(Shown(ranking->_timeLeftChrono.Get()), !ended);
        auto* rect = dynamic_cast<Engine::RectTransform*>(ranking->transform());
        // Sized from its upper edge; the slide places it.
        EXPECT_EQ(rect->offsetMax().y - rect->offsetMin().y, ended ? 2900.f : 2700.f);
        // The rank is 4 because Cup uses that as its default for the current player.
        EXPECT_EQ(ranking->CurrentRank(), 4);
        // The list holds every player, the own row the current player.
        EXPECT_EQ(ranking->_paginationController->TotalElements(), 4);
        // "Me" is not among the four listed players, so the own row is filled from currentPlayer
        // and not from the list.
        EXPECT_EQ(ranking->_currentPlayerItem->_usernameText->text(), "Me");
        pops()->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(BattleCupsPopupTest, MedalsForTheFirstThreeAndNoPrizeForAZeroPrize) {
    BattleCupsPopup* popup = Open({std::any(true)});
    popup->ShowBattleCupsFinishedResults(
        Engine::Json::FromJson<ServerMiscCalls::BattleCupsData>(Cup(true, 60000)));
    Settle();
    InfiniteScroller* list = popup->_battleCupsRanking->_paginationController->scroller.Get();
    ASSERT_NE(list, nullptr);
    const std::vector<ScrollableItem*> rows = list->Pool();
    // Four players need at least four pooled rows; without this the loop below could index past
    // the end.
    ASSERT_GE(rows.size(), 4u);
    // The fourth name is the plain medal, used from rank 4 on together with the rank number
    // written out; the first three have their own sprites and no number.
    const char* medals[] = {"1st", "2nd", "3rd", "medal"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<BattleCupsScrollItem*>(rows[static_cast<std::size_t>(i)]);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->_medalIcon->sprite(), nullptr);
        EXPECT_EQ(row->_medalIcon->sprite()->name, medals[i]);
        EXPECT_EQ(Shown(row->_rankText.Get()), i == 3);
        // Only the fourth player's prize amount is 0, and the row then swaps the prize text for
        // the "no prize" one.
        EXPECT_EQ(Shown(row->_noPrizeText.Get()), i == 3);
        EXPECT_EQ(Shown(row->_prizeText.Get()), i != 3);
        // Follows the fixture's cups: 40, 30, 20 and 10 for i from 0 to 3.
        EXPECT_EQ(row->_cupsNumberText->text(), BattleCupsScrollItem::CupsText(40 - 10 * i));
    }
    // No prizes at all: a dash, and no "no prize".
    BattleCupsScrollItem* own = popup->_battleCupsRanking->_currentPlayerItem.Get();
    // An empty prize list is a different case from a prize of 0: the prize text stays and reads
    // "-".
    ServerMiscCalls::BattleCupPlayer nobody;
    nobody.rank = 9;
    own->Populate(nobody);
    EXPECT_EQ(own->_prizeText->text(), "-");
    EXPECT_FALSE(Shown(own->_noPrizeText.Get()));
}

TEST_F(BattleCupsPopupTest, TheForcedInactivePanelIsShownOnce) {
    backEnd.RouteJson("GET", CUPS, 200, Cup(true, 90000));
    BattleCupsPopup* popup = Popup();
    // Set before the opening. The routed cup is running and would normally lead to the ranking, so
    // the inactive panel below can only come from this flag.
    popup->ForceShowInactivePopup(true);
    Open({std::any(true)});
    WaitForCups(1);
    EXPECT_TRUE(Shown(popup->_battleCupsStart.Get()));
    EXPECT_FALSE(popup->_battleCupsStart->IsBattleCupsActive());
    EXPECT_FALSE(Shown(popup->_battleCupsRanking.Get()));
    // Showing the panel uses the flag up, which is why the second opening, with the same answer,
    // gets the ranking.
    EXPECT_FALSE(popup->IsForceShowInactivePopup());
    pops()->ForceClose(false);
    run.RunFor(1.1);  // past the repeated-call guard
    Open({std::any(true)});
    WaitForCups(2);
    EXPECT_TRUE(Shown(popup->_battleCupsRanking.Get()));
    EXPECT_FALSE(Shown(popup->_battleCupsStart.Get()));
    // No cup running: the inactive panel, and its close lets the header buttons move.
    pops()->ForceClose(false);
    run.RunFor(1.1);
    backEnd.RouteJson("GET", CUPS, 200, Cup(false, 7200000));
    int headerMoves = 0;
    manager->GetDispatcher()->AddListener("showGameHeaderButtonsAnimation", [&] { ++headerMoves; });
    Open({std::any(true)});
    WaitForCups(3);
    ASSERT_TRUE(Shown(popup->_battleCupsStart.Get()));
    EXPECT_FALSE(popup->_battleCupsStart->IsBattleCupsActive());
    // 7200000 ms is 120 minutes; the bound of 119 leaves a minute for the time that has run since
    // the answer.
    EXPECT_GT(popup->_battleCupsStart->_startsInChrono->CurrentTimeSpan(),
              Chrono::TimeSpan(std::chrono::minutes(119)));
    // On the inactive panel this button closes the popup, where on the won panel it starts the
    // flight.
    popup->_battleCupsStart->_letsGoButton->onClick.Invoke();
    run.RunFor(1);
    EXPECT_EQ(headerMoves, 1);
    EXPECT_EQ(CurrentPopup(), "");
}

TEST_F(BattleCupsPopupTest, InfoAndBackThenClosingUpdatesTheHeaderButton) {
    // Rank 7 is not in the list of four, so finding it in the update shows that the current
    // player's rank is passed on.
    backEnd.RouteJson("GET", CUPS, 200, Cup(true, 90000, 7));
    std::vector<BattleCupsUpdatedUserData> updates;
    manager->GetDispatcher()->AddListener<BattleCupsUpdatedUserData>(
        "updateBattleCupButton", [&](const BattleCupsUpdatedUserData& u) { updates.push_back(u); });
    BattleCupsPopup* popup = Open({std::any(true)});
    WaitForCups(1);
    BattleCupsRanking* ranking = popup->_battleCupsRanking.Get();
    ASSERT_TRUE(Shown(ranking->_infoButton.Get()));
    ranking->_infoButton->onClick.Invoke();
    Settle();
    EXPECT_TRUE(Shown(popup->_battleCupsInfo.Get()));
    EXPECT_FALSE(Shown(ranking));
    popup->_battleCupsInfo->_letsGoButton->onClick.Invoke();
    // Shorter than a full settling on purpose: the ranking is already back but its list is still
    // hidden, and the next Settle brings the list in.
    run.RunFor(0.5);
    // Back without its entrance sequence; the list comes back once refilled.
    EXPECT_TRUE(Shown(ranking));
    EXPECT_FALSE(ranking->ShowSequenceAnimation());
    EXPECT_FALSE(Shown(ranking->_list.Get()));
    Settle();
    EXPECT_TRUE(Shown(ranking->_list.Get()));
    ranking->_closeButton->onClick.Invoke();
    // Checked without running a frame: the click itself sends the update, before the popup has
    // finished closing.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].rank, 7);
    // The cup began with 90 seconds; the bound of 85 allows for the time the panels took.
    EXPECT_GT(updates[0].timeLeft, Chrono::TimeSpan(std::chrono::seconds(85)));
    run.RunFor(1);
    EXPECT_EQ(CurrentPopup(), "");
    // The app-rating question follows.
    EXPECT_TRUE(StepUntil([&] { return !RequestsTo("/v1/social/hasToShowAppRating").empty(); }));
}

}  // namespace
}  // namespace VEDErire
