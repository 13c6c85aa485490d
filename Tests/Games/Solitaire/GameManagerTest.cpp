/*
 * Drives a GameManager through its public calls and checks what it passes on to the fake board,
 * HUD, panel, popup and platform that MatchOnFakes puts around it. Every test makes a FrameRunner
 * first and the match after it, because some effects, such as the start of the clock, come a frame
 * later and need run.Step(). Points are read in two places: GetPoints() gives the manager's own
 * count, and hud.shown lists what was sent to the display. The fakes also serve as input:
 * board.aces and hud.remaining are set by hand to choose the time bonus.
 */
#include "Games/Solitaire/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvEvents.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Games/Solitaire/SolitaireFakes.h"
#include "Tests/Support/FrameRunner.h"

using Solitaire::CardLocation;
using Solitaire::GameManager;
using VEDErire::ZuvEvents;

namespace {

// Play hands this place in with its moves, and the HUD must get it back unchanged as the origin of
// the points shown.
constexpr Engine::Vector3 CARD_AT{1, 2, 0};

// One card movement and the score it should leave. An undo has no form of its own: it is the same
// card with from and to swapped, and hidden set where the move had revealed a card.
struct Move {
    const char* name;
    CardLocation from;
    CardLocation to;
    int number;
    bool revealed;
    bool hidden;
    // The running total after the move, not the gain. Play does not pass it on, so it counts only
    // where a test compares it.
    int pointsAfter;
};

void Play(GameManager& manager, const Move& move) {
    manager.ModifyUserPointsOnCardMovement(move.from, move.to, move.number, CARD_AT, move.revealed,
                                           move.hidden);
}

TEST(GameManagerTest, SetUpShowsZeroStandsTheClockStillAndDealsOnce) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    EXPECT_EQ(match.board.prepared, 1);
    EXPECT_EQ(match.hud.initialized, 300.0f);
    ASSERT_EQ(match.hud.shown.size(), 1u);
    EXPECT_EQ(match.hud.shown[0].points, 0);
    // The board was already prepared while the match was set up, so this call must not deal a
    // second time.
    match.manager->LaunchGame();
    EXPECT_EQ(match.board.prepared, 1);
    EXPECT_EQ(GameManager::SharedManager(), match.manager);
}

// The rows build on each other, so their order matters. Between column and foundation a card is
// worth 110 minus ten times its number, but at least 10: the 3 gives 80, the 7 gives 40, the king
// 10. Leaving the waste adds 30, and so does revealing a card. The 3 that also reveals one
// therefore takes 100 to 210, and its undo takes off the same 110.
TEST(GameManagerTest, MovesScoreByTheTableAndAnUndoCancelsThem) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    const Move moves[] = {
        {"ace waste to foundation", CardLocation::GRAVEYARD, CardLocation::COMPLETED, 1, false, false, 130},
        {"king column to foundation", CardLocation::GAME_STACK, CardLocation::COMPLETED, 13, false, false,
         140},
        {"7 foundation to column", CardLocation::COMPLETED, CardLocation::GAME_STACK, 7, false, false, 100},
        {"column to column revealing", CardLocation::GAME_STACK, CardLocation::GAME_STACK, 5, true, false,
         130},
        {"its undo hides the card again", CardLocation::GAME_STACK, CardLocation::GAME_STACK, 5, false, true,
         100},
        {"waste to column", CardLocation::GRAVEYARD, CardLocation::GAME_STACK, 4, false, false, 130},
        {"its undo", CardLocation::GAME_STACK, CardLocation::GRAVEYARD, 4, false, false, 100},
        {"column to foundation revealing", CardLocation::GAME_STACK, CardLocation::COMPLETED, 3, true, false,
         210},
        {"its undo", CardLocation::COMPLETED, CardLocation::GAME_STACK, 3, false, true, 100},
        {"2 waste to foundation", CardLocation::GRAVEYARD, CardLocation::COMPLETED, 2, false, false, 220},
        {"its undo", CardLocation::COMPLETED, CardLocation::GRAVEYARD, 2, false, false, 100},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        Play(*match.manager, move);
        EXPECT_EQ(match.manager->GetPoints(), move.pointsAfter);
        // An assertion, since back() on an empty vector is undefined.
        ASSERT_FALSE(match.hud.shown.empty());
        EXPECT_EQ(match.hud.shown.back().points, move.pointsAfter);
        EXPECT_EQ(match.hud.shown.back().from, std::optional<Engine::Vector3>(CARD_AT));
    }
}

// Neither a plain column move nor a foundation-to-foundation move changes the score, and the HUD
// is then not called at all, not even with the old value.
TEST(GameManagerTest, AMoveWorthNothingShowsNothing) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    const std::size_t shownBefore = match.hud.shown.size();
    Play(*match.manager,
         {"column to column", CardLocation::GAME_STACK, CardLocation::GAME_STACK, 9, false, false, 0});
    Play(*match.manager,
         {"foundation to foundation", CardLocation::COMPLETED, CardLocation::COMPLETED, 1, false, false, 0});
    EXPECT_EQ(match.hud.shown.size(), shownBefore);
}

// The undo is scored as a move in its own right and does not remember that the loss was cut.
// Taking the 2 off the foundation costs 90, but 20 points can only fall to 0; putting it back then
// earns the full 90, which leaves 70 more than before.
TEST(GameManagerTest, PointsStopAtZeroSoTheUndoOfACutLossGains) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    Play(*match.manager,
         {"9 column to foundation", CardLocation::GAME_STACK, CardLocation::COMPLETED, 9, false, false, 20});
    ASSERT_EQ(match.manager->GetPoints(), 20);
    Play(*match.manager,
         {"2 foundation to column", CardLocation::COMPLETED, CardLocation::GAME_STACK, 2, false, false, 0});
    EXPECT_EQ(match.manager->GetPoints(), 0);
    Play(*match.manager,
         {"its undo", CardLocation::GAME_STACK, CardLocation::COMPLETED, 2, false, false, 90});
    EXPECT_EQ(match.manager->GetPoints(), 90);
}

// The count of free draws goes 3, 2, 1, 0 without a charge, and the recycle that takes it to -1 is
// the first one paid for. With 10 points against a cost of 15, the score stops at 0.
TEST(GameManagerTest, ThreeRecyclesAreFreeThenEachCostsFifteen) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    GameManager& manager = *match.manager;
    Play(manager, {"10 column to foundation", CardLocation::GAME_STACK, CardLocation::COMPLETED, 10, false,
                   false, 10});
    const Engine::Vector3 stock{-3, 4, 0};
    for (int i = 0; i < 3; ++i) manager.OnUserPutGraveyardInDeck(stock);
    EXPECT_EQ(manager.GetPoints(), 10);
    EXPECT_EQ(manager.GetFreeDrawsRemaining(), 0);

    // The undo of a recycle is given the earlier score to restore. Adding the cost back would give
    // 0 + 15 = 15 here instead of 10.
    const int beforeFourth = manager.GetPoints();
    manager.OnUserPutGraveyardInDeck(stock);
    EXPECT_EQ(manager.GetPoints(), 0);
    EXPECT_EQ(manager.GetFreeDrawsRemaining(), -1);
    EXPECT_EQ(match.hud.shown.back().from, std::optional<Engine::Vector3>(stock));

    manager.OnUserRolledBackPuttingGraveyardOnDeck(stock, beforeFourth);
    EXPECT_EQ(manager.GetPoints(), 10);
    EXPECT_EQ(manager.GetFreeDrawsRemaining(), 0);
    EXPECT_EQ(match.hud.shown.back().points, 10);

    // The undo gave back one draw, from -1 to 0, but no free one, so this recycle is charged
    // again.
    manager.OnUserPutGraveyardInDeck(stock);
    EXPECT_EQ(manager.GetPoints(), 0);
    EXPECT_EQ(manager.GetDrawCostPoints(), 15);
}

// The fraction of a second counts until after the multiplication: 212.58 × 4 = 850.32 gives 850,
// whereas whole seconds would give 212 × 4 = 848. A clock slightly below zero must not turn into a
// negative bonus.
TEST(GameManagerTest, TheTimeBonusIsTheSecondsLeftTimesTheAces) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    match.board.aces = 4;
    match.hud.remaining = 212.58f;
    EXPECT_EQ(match.manager->CalculateTimeBonusPoints(), 850);
    match.hud.remaining = 0;
    EXPECT_EQ(match.manager->CalculateTimeBonusPoints(), 0);
    match.hud.remaining = -0.4f;
    EXPECT_EQ(match.manager->CalculateTimeBonusPoints(), 0);
}

TEST(GameManagerTest, ACompletedMatchShowsPointsPlusBonusAndOpensThePanelOnce) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    GameManager& manager = *match.manager;
    // The clock has to be running before the finish, so that the stop checked at the end has
    // something to stop.
    manager.OnUserStartedMovingCard();
    run.Step();
    Play(manager,
         {"ace waste to foundation", CardLocation::GRAVEYARD, CardLocation::COMPLETED, 1, false, false, 130});
    match.board.aces = 4;
    match.hud.remaining = 212.58f;

    manager.FinishGame(false);
    EXPECT_TRUE(manager.IsGameFinished());
    // The bonus goes into the number shown but not into the manager's points, which stay at 130.
    // The panel gets the two parts separately and can add them up itself.
    EXPECT_EQ(match.hud.shown.back().points, 130 + 850);
    EXPECT_FALSE(match.hud.shown.back().from.has_value());
    EXPECT_EQ(manager.GetPoints(), 130);
    ASSERT_EQ(match.gameOver.configured.size(), 1u);
    const auto& panel = match.gameOver.configured[0];
    EXPECT_EQ(panel.points, 130);
    EXPECT_EQ(panel.bonus, 850);
    EXPECT_EQ(panel.bestDay, 350);
    EXPECT_EQ(panel.best, 600);
    EXPECT_FALSE(panel.isTimeOut);
    EXPECT_EQ(panel.aces, 4);
    EXPECT_EQ(match.gameOver.shows, 1);
    EXPECT_EQ(match.hud.stopTime.back(), true);

    // A time-out reported after the end changes nothing.
    const std::size_t shown = match.hud.shown.size();
    const std::size_t stops = match.hud.stopTime.size();
    manager.FinishGame(true);
    EXPECT_EQ(match.gameOver.configured.size(), 1u);
    EXPECT_EQ(match.gameOver.shows, 1);
    EXPECT_EQ(match.hud.shown.size(), shown);
    EXPECT_EQ(match.hud.stopTime.size(), stops);
}

// Three aces are set so that the zero bonus cannot come from a missing ace.
TEST(GameManagerTest, ATimeOutHasNoBonus) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    match.board.aces = 3;
    match.hud.remaining = 0;
    match.manager->FinishGame(true);
    ASSERT_EQ(match.gameOver.configured.size(), 1u);
    EXPECT_EQ(match.gameOver.configured[0].bonus, 0);
    EXPECT_TRUE(match.gameOver.configured[0].isTimeOut);
}

// In the tutorial the seconds left play no part: two aces show 2 × 300 = 600. A first interaction
// and a frame come before the finish, which in a normal match would send -1 and start the clock,
// so the empty lists prove that both are held back.
TEST(GameManagerTest, TheTutorialEndsWithoutPanelShowingThreeHundredPerAceAndSendsNothing) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match(true);
    GameManager& manager = *match.manager;
    manager.OnUserStartedMovingCard();
    run.Step();
    match.board.aces = 2;
    manager.FinishGame(false);
    EXPECT_EQ(match.hud.shown.back().points, 600);
    EXPECT_EQ(match.gameOver.shows, 0);
    EXPECT_TRUE(match.gameOver.configured.empty());
    EXPECT_TRUE(match.platform->runningScores.empty());
    EXPECT_TRUE(match.hud.stopTime.empty());
}

// The first interaction works in two steps: -1 goes to the platform at once, while the clock and
// the recording event wait for the next frame. A second interaction within the same frame must not
// send -1 again or start the clock twice.
TEST(GameManagerTest, TheClockStartsOneFrameAfterTheFirstInteractionWithMinusOneSentFirst) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    std::vector<std::string> order;
    const auto begin = ZuvEvents::OnBeginVideoRecording.Add([&] { order.push_back("recording"); });
    GameManager& manager = *match.manager;

    manager.OnUserStartedMovingCard();
    EXPECT_EQ(match.platform->runningScores, std::vector<float>{-1});
    EXPECT_TRUE(match.hud.stopTime.empty());
    EXPECT_TRUE(order.empty());
    manager.OnUserStartedMovingCard();
    EXPECT_EQ(match.platform->runningScores, std::vector<float>{-1});

    run.Step();
    EXPECT_EQ(match.hud.stopTime, std::vector<bool>{false});
    EXPECT_EQ(order, std::vector<std::string>{"recording"});
    EXPECT_TRUE(manager.HasUserMadeFirstMovement());
    // The event is static and the listener holds a reference to the local vector, so it has to go
    // before the test returns; a later match would otherwise write into a dead object.
    ZuvEvents::OnBeginVideoRecording.Remove(begin);
}

// Before the first movement the popup opens and closes without touching the clock, since a resume
// would start it too early. Once the match runs, stopTime reads false for the start, true for the
// popup and false for its closing.
TEST(GameManagerTest, PauseStopsTheClockOnlyOnceTheMatchRuns) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    GameManager& manager = *match.manager;
    manager.ShowConfirmationMessage();
    manager.OnConfirmationMessageHidden();
    EXPECT_EQ(match.pause.shows, 1);
    EXPECT_TRUE(match.hud.stopTime.empty());

    manager.OnUserStartedMovingCard();
    run.Step();
    manager.ShowConfirmationMessage();
    manager.OnConfirmationMessageHidden();
    EXPECT_EQ(match.pause.shows, 2);
    EXPECT_EQ(match.hud.stopTime, (std::vector<bool>{false, true, false}));

    // Back from the background, play goes on only through the popup.
    manager.OnApplicationPause(true);
    manager.OnApplicationPause(false);
    EXPECT_EQ(match.pause.shows, 3);
}

TEST(GameManagerTest, ValidMovesEnableTheUndoAndTheUndoGoesToTheBoard) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    match.manager->UserMadeValidMovement();
    EXPECT_TRUE(match.hud.rollBackEnabled);
    match.manager->RollBackLastAction();
    EXPECT_EQ(match.board.rollBacks, 1);
}

TEST(GameManagerTest, TutorialNoticesGoThroughTheSceneDispatcher) {
    Tests::FrameRunner run;
    auto* dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    std::vector<std::string> notices;
    // Listening starts before the match is built, so the single notice expected below also shows
    // that the set-up sends none.
    dispatcher->AddListener<std::string>("TUTORIAL",
                                         [&](const std::string& name) { notices.push_back(name); });
    Tests::MatchOnFakes match;
    match.manager->LaunchTutorialEvents("DRAW");
    EXPECT_EQ(notices, std::vector<std::string>{"DRAW"});
}

TEST(GameManagerTest, TheSendButtonCarriesTheMatchRecord) {
    Tests::FrameRunner run;
    Tests::MatchOnFakes match;
    match.manager->GameplayInfo().SetMatchEndedButton("Yes");
    // The score comes in as the argument and the rest from the manager's record, so 980 turns up
    // although no move was scored here.
    Kits::VedErireAdapter::GameFinished(980);
    ASSERT_EQ(match.platform->events.size(), 1u);
    EXPECT_EQ(match.platform->events[0].first, "GameplaySolitaire");
    const Kits::EventProperties& properties = match.platform->events[0].second;
    std::vector<std::string> keys;
    // The properties are an ordered list and are compared in order, which is why the checks below
    // can pick them by index.
    for (const auto& [key, value] : properties) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"MatchID", "TournamentID", "PlayerID", "Score",
                                              "MatchEndedButton", "Time", "ReturnButtonCount", "TimeBonus",
                                              "SaveAces", "PauseButton"}));
    EXPECT_EQ(properties[0].second, "m-1");
    EXPECT_EQ(properties[3].second, VEDErire::AnalyticsValue(980));
    EXPECT_EQ(properties[4].second, "Yes");
    EXPECT_EQ(match.platform->gameEnds, std::vector<float>{980});
}

}  // namespace
