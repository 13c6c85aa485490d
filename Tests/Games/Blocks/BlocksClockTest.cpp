/*
 * Checks a match clock that counts down while a match is played: its label, its time-out, its
 * one-time banner and the restoring of a saved time. The tests step each clock by hand through
 * Update with chosen deltas, so no frame loop is involved. Clock and tests share the AppConfig
 * flags: a test sets IS_PLAYING to let time run, and at the end the clock clears it and sets
 * IS_GAMEOVER.
 */
#include <string>

#include "Games/Blocks/GamePlay.h"
#include "Games/Blocks/GameTimerHelper.h"
#include "Tests/Games/Blocks/BlocksFixture.h"

namespace {

using QNU::AppConfig;
using QNU::GameTimerHelper;

using BlocksClockTest = Tests::BlocksTest;

TEST_F(BlocksClockTest, TheLabelShowsMinutesAndTwoDigitSeconds) {
    // Fractions of a second are cut off, not rounded, so 59.99 still reads 0:59, and a time below
    // zero reads 0:00.
    const std::pair<float, const char*> cases[] = {
        {90.4f, "1:30"}, {9.9f, "0:09"}, {60.0f, "1:00"}, {59.99f, "0:59"}, {120.0f, "2:00"},
        {0.99f, "0:00"}, {1.0f, "0:01"}, {605.5f, "10:05"}, {-0.2f, "0:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(GameTimerHelper::FormatClock(seconds), text) << seconds;
    GameTimerHelper clock;
    clock.gameTimer = 75.0f;
    EXPECT_EQ(clock.LBL_TIMER(), "1:15");
    EXPECT_EQ(clock.minutes, 1);
    EXPECT_EQ(clock.seconds, 15);
}

TEST_F(BlocksClockTest, ItWaitsForTheFirstTouchAndEndsTheMatchBelowOneSecond) {
    GameTimerHelper clock;
    clock.gameTimer = 1.5f;
    int timeOuts = 0;
    clock.onTimeOut = [&] { ++timeOuts; };
    clock.Start();
    clock.Update(0.25f);
    EXPECT_FLOAT_EQ(clock.gameTimer, 1.5f);
    AppConfig::IS_PLAYING = true;
    clock.Update(0.25f);
    clock.Update(0.25f);
    EXPECT_FLOAT_EQ(clock.gameTimer, 1.0f);
    clock.Update(0.25f);  // at 1.0 it still counts
    EXPECT_EQ(timeOuts, 0);
    EXPECT_FLOAT_EQ(clock.gameTimer, 0.75f);
    // At 0.75 the clock is below one second, so this call ends the match and takes nothing off:
    // gameTimer stays 0.75.
    clock.Update(0.25f);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(AppConfig::IS_PLAYING);
    EXPECT_TRUE(AppConfig::IS_GAMEOVER);
    EXPECT_EQ(clock.LBL_TIMER(), "0:00");
    clock.Update(0.25f);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FLOAT_EQ(clock.gameTimer, 0.75f);
}

TEST_F(BlocksClockTest, TheThirtySecondBannerShowsOnceEvenAfterARestoreAboveIt) {
    GameTimerHelper clock;
    clock.gameTimer = 31.0f;
    clock.Start();
    AppConfig::IS_PLAYING = true;
    clock.Update(0.5f);
    EXPECT_EQ(clock.BannerState(), GameTimerHelper::Banner::Hidden);
    clock.Update(0.5f);
    clock.Update(0.1f);
    EXPECT_EQ(clock.BannerState(), GameTimerHelper::Banner::MovingIn);
    clock.Update(0.5f);
    EXPECT_EQ(clock.BannerState(), GameTimerHelper::Banner::Shown);
    for (int i = 0; i < 40; ++i) clock.Update(0.1f);
    EXPECT_EQ(clock.BannerState(), GameTimerHelper::Banner::Gone);
    clock.UpdateDataFromServer(45.0f, 0.0f);
    EXPECT_FLOAT_EQ(clock.gameTimer, 45.0f);
    // 200 steps of 0.1 s bring 45 down to about 25, past 30 once more, and the banner stays gone.
    for (int i = 0; i < 200; ++i) clock.Update(0.1f);
    EXPECT_EQ(clock.BannerState(), GameTimerHelper::Banner::Gone);

    GameTimerHelper shortMatch;
    shortMatch.gameTimer = 20.0f;
    // IS_PLAYING is still true from above, so this clock runs; it is below 30 from the start and
    // the banner comes with the first update.
    shortMatch.Update(0.01f);
    EXPECT_EQ(shortMatch.BannerState(), GameTimerHelper::Banner::MovingIn);
}

TEST_F(BlocksClockTest, ARestoreBeforeTheFirstTouchIsIgnoredAndTheTutorialBoardNeverCounts) {
    GameTimerHelper clock;
    clock.gameTimer = 120.0f;
    clock.UpdateDataFromServer(40.0f, 0.0f);
    EXPECT_FLOAT_EQ(clock.gameTimer, 120.0f);

    QNU::GamePlay tutorial;
    tutorial.IsTutorial = true;
    clock.gamePlay = &tutorial;
    AppConfig::IS_PLAYING = true;
    for (int i = 0; i < 10; ++i) clock.Update(1.0f);
    EXPECT_FLOAT_EQ(clock.gameTimer, 120.0f);
}

}  // namespace
