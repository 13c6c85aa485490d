/*
 * Checks the scoring rules of a ten-frame game on the rounds object alone, without a scene. Balls
 * go in one by one as pin counts; frame scores and running totals are read while the game is still
 * open, and the final calculation then closes it. A score that depends on balls still to come
 * reads -1 until then, and the final calculation counts those balls as 0. That calculation also
 * lengthens the frame list, so questions about the state of play come before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Bowling::BowlingRoundsProgress;

// One game and what it should give before and after the final calculation. The loop runs over the
// length of frames and uses the same index for running, so both lists need the same number of
// entries.
struct ScoringCase {
    const char* name;
    std::vector<int> balls;
    // Frame scores as known after the last ball (-1 while open), from frame 1 on.
    std::vector<int> frames;
    // Sum of the frame scores up to and including each frame, or -1 where that sum is not known
    // yet.
    std::vector<int> running;
    bool complete;
    // After the final calculation (unthrown balls count 0).
    int finalPoints;
};

TEST(BowlingScoringTest, FramesScoreAsTheBallsComeIn) {
    // In the first case frame 1 is 10 + 10 + 7 = 27, frame 2 is 10 + 7 + 2 = 19 and frame 3 is 9,
    // which makes 55. With 10 and 3 both frames are open, but the final result is 16: 10 + 3 + 0
    // for the strike and 3 for the second frame.
    const ScoringCase cases[] = {
        {"strike, strike, 7 then 2", {10, 10, 7, 2}, {27, 19, 9, -1}, {27, 46, 55, -1}, false, 55},
        {"strike known only after the next two balls", {10, 3}, {-1, -1}, {-1, -1}, false, 16},
        {"strike then 3 and 4", {10, 3, 4}, {17, 7}, {17, 24}, false, 24},
        {"spare known after the next ball", {6, 4, 5}, {15, -1}, {15, -1}, false, 20},
        {"spare then 5 and 0", {6, 4, 5, 0}, {15, 5}, {15, 20}, false, 20},
        {"twelve strikes",
         std::vector<int>(12, 10),
         std::vector<int>(10, 30),
         {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
         true,
         300},
        {"tenth frame spare and bonus 8",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 1, 8},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 18},
         true,
         18},
        {"tenth frame 3 then 4",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 7},
         true,
         7},
        {"tenth frame strike, 10, 4",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 4},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 24},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 24},
         true,
         24},
        {"tenth frame strike, 10, not yet the last",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
         false,
         20},
        {"clock ends after two strikes", {10, 10}, {-1, -1}, {-1, -1}, false, 30},
        {"no ball thrown", {}, {-1}, {-1}, false, 0},
    };
    Tests::FrameRunner runner;
    for (const ScoringCase& c : cases) {
        SCOPED_TRACE(c.name);
        BowlingRoundsProgress rounds;
        for (int pins : c.balls) rounds.OnUserFinishedLaunch(pins);
        for (int i = 0; i < static_cast<int>(c.frames.size()); ++i) {
            EXPECT_EQ(rounds.GetPointsForRound(i), c.frames[static_cast<std::size_t>(i)])
                << "frame " << i + 1;
            EXPECT_EQ(rounds.GetAccumulatedPointsForRound(i), c.running[static_cast<std::size_t>(i)])
                << "frame " << i + 1;
        }
        // Asked before the final calculation, which fills up the frames that were not played.
        EXPECT_EQ(rounds.IsGameComplete(), c.complete);
        EXPECT_EQ(rounds.FinishGameAndCalculatePoints(), c.finalPoints);
        EXPECT_EQ(rounds.FinishGameAndCalculatePoints(), c.finalPoints) << "the same when called again";
        EXPECT_GE(rounds.GetCurrentRound(), BowlingRoundsProgress::PADDED_ROUNDS);
    }
}

TEST(BowlingScoringTest, TheClockEndingAfterTwoStrikesCountsTheMissingBallsAsZero) {
    Tests::FrameRunner runner;
    BowlingRoundsProgress rounds;
    rounds.OnUserFinishedLaunch(10);
    rounds.OnUserFinishedLaunch(10);
    EXPECT_EQ(rounds.FinishGameAndCalculatePoints(), 30);
    // Frame 1 becomes 10 + 10 + 0 and frame 2 becomes 10 + 0 + 0, so the total is 30 and the
    // missing balls add nothing.
    EXPECT_EQ(rounds.GetPointsForRound(0), 20);
    EXPECT_EQ(rounds.GetPointsForRound(1), 10);
    EXPECT_EQ(rounds.GetRound(0)->secondThrow, 0) << "a strike keeps 10 and 0";
}

TEST(BowlingScoringTest, TheFrameListGrowsOnlyAsBallsFillIt) {
    Tests::FrameRunner runner;
    BowlingRoundsProgress rounds;
    EXPECT_EQ(rounds.GetCurrentRound(), 1) << "entry 0 exists from the start";
    EXPECT_EQ(rounds.GetLastLaunchedRound(), nullptr);
    EXPECT_EQ(rounds.GetRound(1), nullptr);
    rounds.OnUserFinishedLaunch(4);
    EXPECT_EQ(rounds.GetCurrentRound(), 1) << "the second ball of the frame is still to come";
    EXPECT_EQ(rounds.GetLastLaunchedRound(), rounds.GetRound(0));
    rounds.OnUserFinishedLaunch(6);
    EXPECT_TRUE(rounds.GetRound(0)->IsSpare());
    rounds.OnUserFinishedLaunch(10);
    // The spare closes entry 0 and the strike closes entry 1 with a single ball, so an empty entry
    // 2 is already waiting and the count is 3. The last launched round skips that empty entry.
    // Entries count from 0 while numRound counts from 1.
    ASSERT_EQ(rounds.GetCurrentRound(), 3);
    EXPECT_TRUE(rounds.GetRound(1)->IsStrike());
    EXPECT_FALSE(rounds.GetRound(1)->IsSpare());
    EXPECT_EQ(rounds.GetRound(2)->numRound, 3);
    EXPECT_EQ(rounds.GetLastLaunchedRound(), rounds.GetRound(1));
}

TEST(BowlingScoringTest, APerfectGameIsCompleteOnlyWithItsTwelfthBall) {
    Tests::FrameRunner runner;
    BowlingRoundsProgress rounds;
    // Ten strikes reach the tenth frame, whose strike earns two more balls, so after eleven the
    // game still waits for one.
    for (int ball = 0; ball < 11; ++ball) rounds.OnUserFinishedLaunch(10);
    EXPECT_FALSE(rounds.IsGameComplete());
    rounds.OnUserFinishedLaunch(10);
    EXPECT_TRUE(rounds.IsGameComplete());
}

TEST(BowlingScoringTest, TheTutorialResultIsAPerfectGameWhateverWasThrown) {
    Tests::FrameRunner runner;
    BowlingRoundsProgress rounds;
    for (int pins : {3, 2, 0, 0, 7}) rounds.OnUserFinishedLaunch(pins);
    EXPECT_EQ(rounds.FinishGameAndSetTutorialPoints(), 300);
    // Twelve entries are the ten frames and two more, the length that a game of twelve strikes
    // needs.
    EXPECT_EQ(rounds.GetCurrentRound(), 12);
}

}  // namespace
