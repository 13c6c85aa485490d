#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics2D/Collider2D.h"
#include "Tests/Games/Bubble/GridSceneFixture.h"

namespace Tests {
namespace {

using Bubble::BubbleColor;
using Bubble::State;

// Six pops (three a cluster, the ball in each) at the bicolor value of 100.
constexpr int BICOLOR_SIX_POPS = 600;

// Row 1 (the top line, half-shifted) holds one yellow over the first two cells of row 0.
// Level values: 2 blue, 3 red, 4 green, 5 yellow, 1 an animal.
std::string TwoRows(const std::string& bottom) {
    return "5 0 0 0 0 0 0 0 0 0\n" + bottom;
}

struct ClusterCase {
    const char* name;
    std::string bottom;
    BubbleColor ball;
    int misses;
    int successes;
    int explodedScore;
    int failScore;
    bool ballStays;
};

class GridClusters : public GridScene, public ::testing::WithParamInterface<ClusterCase> {};

TEST_P(GridClusters, ALandedBallMissesPairsOrPops) {
    const ClusterCase& c = GetParam();
    Level(TwoRows(c.bottom), 2);
    Bubble::BubbleItem* ball = Ball(c.ball);
    // Under the first bubble of row 0, to its lower right: touching the first two cells.
    Land(ball, At(0, 0), {C(), -E()});
    ASSERT_TRUE(SettleToWaitShoot());
    EXPECT_EQ(misses, c.misses);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(game->ExplodedBubblesScore(), c.explodedScore);
    EXPECT_EQ(game->FailBubblesScore(), c.failScore);
    const auto& placed = Panel().GetListBubblesGenerated();
    EXPECT_EQ(std::find(placed.begin(), placed.end(), ball) != placed.end(), c.ballStays);
    EXPECT_EQ(ball->IsActive(), c.ballStays);
    EXPECT_EQ(ball->GetCoordinates(), (Bubble::GridCoordinates{0, -1}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridClusters,
    ::testing::Values(ClusterCase{"Miss", "2 2 4 0 0 0 0 0 0 0", BubbleColor::Pink, 1, 0, 0, -25, true},
                      ClusterCase{"Pair", "2 4 4 0 0 0 0 0 0 0", BubbleColor::Blue, 0, 0, 0, 0, true},
                      // Three pops, then the green cut off by them falls: 10 more.
                      ClusterCase{"ThreePop", "3 3 4 0 0 0 0 0 0 0", BubbleColor::Red, 0, 1, 40, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridScene, APopScoresInPopOrderAndTheClusterIsFoundBreadthFirst) {
    // Six reds along row 0 and the ball under the first make seven: 10, 10, 10, 20, 30, 40, 50
    // and 100 for the seventh, 270.
    Level(TwoRows("3 3 3 3 3 3 0 0 0 0"), 2);
    Bubble::BubbleItem* ball = Ball(BubbleColor::Red);
    const std::vector<Bubble::GridBubble*> row = {At(0, 0), At(1, 0), At(2, 0), At(3, 0), At(4, 0), At(5, 0)};
    Land(ball, At(0, 0), {C(), -E()});
    ASSERT_TRUE(SettleToWaitShoot());
    EXPECT_EQ(game->ExplodedBubblesScore(), 270);
    for (Bubble::GridBubble* bubble : row) EXPECT_FALSE(bubble->IsActive());
}

TEST_F(GridScene, ABallAttachedToTheTopWallIsNeverAMiss) {
    Level(TwoRows("2 2 4 0 0 0 0 0 0 0"), 2);
    Bubble::BubbleItem* ball = Ball(BubbleColor::Pink);
    const Engine::Vector3 top = Panel().GetLastLinePositions().front();
    Land(ball, nullptr, Engine::Vector2{top.x + 0.01f, top.y + 0.3f}, false);
    ASSERT_TRUE(SettleToWaitShoot());
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(game->FailBubblesScore(), 0);
    EXPECT_TRUE(game->HasToCheckAllCollisions);
    const auto& top_row = Panel().GetLastLineGenerated();
    EXPECT_NE(std::find(top_row.begin(), top_row.end(), ball), top_row.end());
}

TEST_F(GridScene, ABicolorBallPopsBothClustersAndTheNextShotWaitsForBoth) {
    // Red over red on the left, blue over blue on the right of the ball's cell.
    Level("3 2 0 0 0 0 0 0 0 0\n3 2 0 0 0 0 0 0 0 0", 2);
    Bubble::BubbleItem* ball = Ball(BubbleColor::Red);
    ball->SetBicolorType(*grid->GetBubbleData(BubbleColor::Red), *grid->GetBubbleData(BubbleColor::Blue));
    int activeAtWait = -1;
    Bus()->AddListener<State>(Kits::Presenter::CHANGED_STATE, [&](State state) {
        if (state == State::WaitShoot) activeAtWait = ActiveBubbles();
    });
    Land(ball, At(0, 0), {C(), -E()});
    ASSERT_TRUE(SettleToWaitShoot());
    EXPECT_EQ(successes, 1);
    // The ball pops once for each cluster: six bicolor pops.
    EXPECT_EQ(game->ExplodedBubblesScore(), BICOLOR_SIX_POPS);
    EXPECT_EQ(presenter->NumberElementsToDestroy(), 0);
    EXPECT_EQ(activeAtWait, 0) << "the next shot was awaited before the first cluster popped";
    EXPECT_FALSE(ball->IsActive());
}

TEST_F(GridScene, TheGoldBallRemovesEverythingAtOrBelowItAcrossTheWidthFreeingAnimals) {
    Level(TwoRows("2 3 1 4 5 6 7 8 2 3"), 2);
    const int freedBefore = animals->TotalCollectedAnimals();
    Bubble::BubbleItem* ball = Ball(BubbleColor::Red);
    ball->SetBoosterBallType(*boosters->GetBoosterValues(Bubble::BoosterId::GoldBall));
    // Beside the top bubble: every bubble of row 0 lies below it.
    Land(ball, At(0, 1), {2 * C(), 0});
    ASSERT_TRUE(SettleToWaitShoot());
    for (int x = 0; x < 10; ++x) EXPECT_EQ(At(x, 0), nullptr) << "column " << x;
    EXPECT_EQ(animals->TotalCollectedAnimals(), freedBefore + 1);
    EXPECT_EQ(misses + successes, 0);
}

TEST_F(GridScene, ASupersonicBallLandingBecomesABubbleOfTheColourItStoppedAt) {
    Level(TwoRows("2 2 4 0 0 0 0 0 0 0"), 2);
    Bubble::BubbleItem* ball = Ball(BubbleColor::Pink);
    ball->SetBoosterBallType(*boosters->GetBoosterValues(Bubble::BoosterId::SuperSonic));
    Land(ball, At(0, 0), {C(), -E()});
    EXPECT_EQ(states->CurrentState(), State::CheckCollision);
    runner.RunFor(0.2);
    EXPECT_EQ(states->CurrentState(), State::CheckCollision) << "the drop test waits 0.3 s";
    ASSERT_TRUE(SettleToWaitShoot());
    EXPECT_EQ(ball->GetBubbleType(), Bubble::BubbleType::Color);
    EXPECT_EQ(ball->GetColorType(), BubbleColor::Blue);
    const auto& placed = Panel().GetListBubblesGenerated();
    EXPECT_NE(std::find(placed.begin(), placed.end(), ball), placed.end());
}

TEST_F(GridScene, ACutOffGroupFallsAfterTheLastPopFreeingItsAnimalThenTheShotIsAwaited) {
    // The animal at column 2 hangs from the top only through the reds.
    Level(TwoRows("3 3 1 0 0 0 0 0 0 0"), 2);
    Bubble::GridBubble* animal = At(2, 0);
    ASSERT_NE(animal, nullptr);
    const int freedBefore = animals->TotalCollectedAnimals();
    Land(Ball(BubbleColor::Red), At(0, 0), {C(), -E()});
    bool fellAfterPops = false;
    runner.StepUntil([&] {
        if (animal->IsDeactivating() && !At(0, 0) && !At(1, 0)) fellAfterPops = true;
        return presenter->AmountUnconnectedBubbles() > 0;
    });
    EXPECT_TRUE(fellAfterPops);
    EXPECT_EQ(states->CurrentState(), State::CheckCollision) << "the fall is still running";
    ASSERT_TRUE(SettleToWaitShoot());
    EXPECT_FALSE(animal->IsActive());
    EXPECT_EQ(animals->TotalCollectedAnimals(), freedBefore + 1);
    EXPECT_EQ(presenter->AmountUnconnectedBubbles(), 0);
}

TEST_F(GridScene, AnEmptiedGridGetsTheNewRowsTogetherAfterAShortWait) {
    std::string text;
    for (int line = 0; line < 8; ++line) text += (line % 2 == 0 ? "4 4 4 4 4 4 4 4 4 0\n" : "4 4 4 4 4 4 4 4 4 4\n");
    text += "3 3 0 0 0 0 0 0 0 0\n5 0 0 0 0 0 0 0 0 0";
    // Only the last two lines come in: a red pair hanging under a yellow.
    Level(text, 2);
    Land(Ball(BubbleColor::Yellow), At(0, 1), {2 * C(), 0});
    ASSERT_TRUE(SettleToWaitShoot());
    // Yellow pair only: nothing popped, so pop the reds for an empty grid.
    Land(Ball(BubbleColor::Red), At(0, 0), {C(), -E()});
    ASSERT_TRUE(SettleToWaitShoot());
    const int rowsBefore = Panel().GeneratedRows();
    runner.RunFor(0.2);
    EXPECT_EQ(Panel().GeneratedRows(), rowsBefore);
    runner.RunFor(0.2);
    EXPECT_EQ(Panel().GeneratedRows(), rowsBefore + game->TotalNewLines());
}

TEST_F(GridScene, ARowDueDuringAFlightEntersAtTheNextWaitForAShot) {
    std::string text;
    for (int line = 0; line < 6; ++line) text += "4 4 4 4 4 4 4 4 4 0\n";
    text += "5 0 0 0 0 0 0 0 0 0\n2 2 4 0 0 0 0 0 0 0";
    Level(text, 2);
    states->ShootBubble();  // the first shot starts the new-line timer
    const int rows = Panel().GeneratedRows();
    runner.RunFor(timers->TimeToGenerateNewLine() + 0.5);
    EXPECT_TRUE(presenter->GenerateLineInNextWaitShoot());
    EXPECT_EQ(Panel().GeneratedRows(), rows);
    grid->LastBubbleShootData()._bubble = Ball(BubbleColor::Pink);
    grid->LastBubbleShootData()._endShootPosition = {0, 0};
    grid->SetLastBubbleTouched(At(0, 0));
    states->BubbleCollision();
    ASSERT_TRUE(SettleToWaitShoot());
    EXPECT_EQ(Panel().GeneratedRows(), rows + 1);
    EXPECT_FALSE(presenter->GenerateLineInNextWaitShoot());
}

TEST_F(GridScene, TheFirstWaitForAShotBuildsTheMatchLevelOnce) {
    game->gameObject()->SetActive(true);  // draws the level
    states->ChangeState(State::InitScreen);
    states->ClickedStartGame();
    EXPECT_EQ(Panel().GeneratedRows(), game->InitialLoadedLines());
    EXPECT_TRUE(presenter->_viewObject->activeSelf());
    states->RequestPause();
    states->BackPlay();
    EXPECT_EQ(Panel().GeneratedRows(), game->InitialLoadedLines());
}

}  // namespace
}  // namespace Tests
