/*
 * Checks how a bowling match turns into figures and reports: the clock's text, the points and
 * bonuses, the calls to the recorder and the scores handed to the platform. The plain tests
 * compute from values alone. The fixture tests build a scene, throw balls through it and then read
 * the lists that the platform and the recorder log have gathered. Order matters in them: the
 * platform's flags are set before Build, and the results are opened after the balls, because
 * opening them closes the unfinished frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/MatchResult.h"
#include "Tests/Games/Bowling/BowlingFixture.h"
#include "Tests/Games/Kits/RecorderLog.h"

namespace {

using Bowling::MatchReport;
using Bowling::MatchResult;
using Bowling::TimeManager;
using Bowling::VedErireAdapter;

class BowlingMatchReportTest : public Tests::BowlingTest {};

TEST(BowlingClockTextTest, MinutesThenTwoDigitSeconds) {
    // Fractions of a second are dropped, not rounded: 70.9 gives 1:10 and 9.99 gives 0:09. Seconds
    // are padded to two digits, minutes are not.
    const std::pair<float, const char*> cases[] = {
        {240, "4:00"}, {239, "3:59"}, {7, "0:07"}, {70.9f, "1:10"}, {9.99f, "0:09"}, {0, "0:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeManager::FormatTime(seconds), text) << seconds;
}

// Expected values stand in the order frame points, golden bonus, time bonus, total, shown bonus,
// shown total. The time bonus is the whole seconds left and is paid at 300 points only, so 300 +
// 17 + 20 makes 337 with 20.9 s left, while 299 points with 100 s left earn nothing. The tutorial
// ignores the ball thrown: 300 + 200 gives a total of 500, and 100 more appears only in the shown
// figures.
TEST(BowlingResultTest, FramePointsGoldenBonusAndAPerfectGamesSecondsLeft) {
    struct Case {
        const char* name;
        std::vector<int> balls;
        int goldenBonus;
        float restTime;
        bool tutorial;
        MatchResult expected;
    };
    // Twelve strikes are ten frames plus the two extra balls of the last one. With a 9 as the
    // twelfth ball the last frame is worth 29 and the game 299.
    const std::vector<int> perfect(12, 10);
    std::vector<int> oneShort(11, 10);
    oneShort.push_back(9);
    const Case cases[] = {
        {"300 with 20.9 s left and bonus 17", perfect, 17, 20.9f, false, {300, 17, 20, 337, 17, 337}},
        {"300 with 37.6 s left", perfect, 20, 37.6f, false, {300, 20, 37, 357, 20, 357}},
        {"299: no time bonus", oneShort, 0, 100, false, {299, 0, 0, 299, 0, 299}},
        {"no ball thrown", {}, 0, 240, false, {0, 0, 0, 0, 0, 0}},
        {"tutorial: a perfect game, shown with 100 more", {3}, 0, 200.4f, true, {300, 0, 200, 500, 100, 600}},
    };
    Tests::FrameRunner runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bowling::BowlingRoundsProgress rounds;
        for (int pins : c.balls) rounds.OnUserFinishedLaunch(pins);
        const MatchResult result = MatchReport::Compute(c.tutorial, rounds, c.goldenBonus, c.restTime);
        EXPECT_EQ(result.framePoints, c.expected.framePoints);
        EXPECT_EQ(result.goldenBonus, c.expected.goldenBonus);
        EXPECT_EQ(result.timeBonus, c.expected.timeBonus);
        EXPECT_EQ(result.total, c.expected.total);
        EXPECT_EQ(result.shownBonus, c.expected.shownBonus);
        EXPECT_EQ(result.shownTotal, c.expected.shownTotal);
    }
}

// The clock falls in whole seconds: 1.05 s after the first ball it holds exactly 239, where a
// continuous countdown would hold 238.95 and read 3:58.
TEST_F(BowlingMatchReportTest, TheClockRunsFromTheFirstBallForFourMinutes) {
    Build();
    bool ended = false;
    clock->SetEndCallback([&] { ended = true; });
    runner.RunFor(10);
    EXPECT_EQ(clock->TimeText(), "4:00") << "no ball, no clock";
    EXPECT_EQ(clock->GetRestTime(), 240);
    Throw(3);
    runner.RunFor(1.05);
    EXPECT_EQ(clock->TimeText(), "3:59");
    // The argument works the other way round from the function's name: false holds the clock and
    // true lets it run again.
    VedErireAdapter::SetGameplayPaused(false);
    runner.RunFor(30);
    EXPECT_EQ(clock->GetRestTime(), 239) << "paused";
    VedErireAdapter::SetGameplayPaused(true);
    // The limit of 15,000 steps is 250 s at 60 steps a second, more than the 239 s still on the
    // clock.
    EXPECT_TRUE(runner.StepUntil([&] { return ended; }, 60 * 250));
    EXPECT_TRUE(clock->Finished());
    EXPECT_EQ(clock->TimeText(), "0:00");
}

TEST_F(BowlingMatchReportTest, OnceTheClockHasRunOutPauseAndResumeDoNothing) {
    Build();
    Tests::RecorderLog recorder;
    Throw(3);
    clock->SetEndCallback([] { MatchReport::ResultsPopupOpened(); });
    ASSERT_TRUE(runner.StepUntil([&] { return clock->Finished(); }, 60 * 250));
    // Copied before the pause and resume below, so that a call added by either of them would show
    // up as a difference. Opening the popup from the end callback accounts for both entries, a
    // resume and then the end.
    const std::vector<std::string> atTheEnd = recorder.calls;
    EXPECT_EQ(atTheEnd, (std::vector<std::string>{"resume", "end"}));
    VedErireAdapter::SetGameplayPaused(false);
    VedErireAdapter::SetGameplayPaused(true);
    EXPECT_EQ(recorder.calls, atTheEnd);
    EXPECT_EQ(platform->finalScores, (std::vector<float>{3}));
}

// Two strikes still wait for their extra balls when the results open. Zeros fill the gap: the
// first frame is 10 + 10 + 0 = 20, the second 10 + 0 + 0 = 10, together 30.
TEST_F(BowlingMatchReportTest, AResultOpenedDuringABallCountsThatBallAsZero) {
    Build();
    for (int pins : {10, 10}) Throw(pins);
    const MatchResult result = MatchReport::ResultsPopupOpened();
    EXPECT_EQ(rounds->GetPointsForRound(0), 20);
    EXPECT_EQ(rounds->GetPointsForRound(1), 10);
    EXPECT_EQ(result.total, 30);
}

// The road of one match in each setting: scene start, home screen gone, three balls with the
// in-game bar's first cell, a pause, the results popup, a ball finishing behind it, send.
struct SettingCase {
    const char* name;
    bool present;
    bool zuvGame;
    bool tutorial;
    // Whether Build must ask the platform for a seed, exactly once. It does so in a platform
    // match, the tutorial included.
    bool seeded;
    std::vector<std::string> recording;
    std::vector<float> running;
    std::vector<float> finals;
    std::vector<float> ends;
};

TEST_F(BowlingMatchReportTest, EachSettingReportsItsPartOfTheTimeline) {
    // The home screen's removal gives begin, the pause gives pause and resume, and the popup adds
    // a resume of its own before end.
    const std::vector<std::string> recorded{"begin", "pause", "resume", "resume", "end"};
    const SettingCase cases[] = {
        {"platform match", true, true, false, true, recorded, {27}, {51}, {51}},
        {"free play with a manager", true, false, false, false, recorded, {}, {51}, {51}},
        {"stand-alone", false, false, false, false, recorded, {}, {}, {}},
        {"tutorial in a platform match", true, true, true, true, {}, {}, {}, {}},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each row, paired with Clear at the bottom, so that the platform's counts
        // and lists begin empty. The flags must be set after it and before Build.
        SetUp();
        platform->present = c.present;
        platform->zuvGame = c.zuvGame;
        Tests::RecorderLog recorder;
        Build(c.tutorial);
        EXPECT_EQ(platform->seedRequests, c.seeded ? 1 : 0);
        VedErireAdapter::HomeScreenRemoved();

        // One cell follows the first frame through three balls. Its strike is settled by the
        // third, 10 + 10 + 7 = 27, so 27 is the only running score. The final score is 27 + 17 + 7
        // = 51, with zeros for the balls not thrown.
        Bowling::RunningTotalReport cell;
        for (int pins : {10, 10, 7}) {
            Throw(pins);
            cell.Refresh(rounds->GetAccumulatedPointsForRound(0));
        }
        VedErireAdapter::SetGameplayPaused(false);
        runner.RunFor(5);
        // Read while still paused. A running clock would have lost about five seconds by now.
        const float rest = clock->GetRestTime();
        VedErireAdapter::SetGameplayPaused(true);
        EXPECT_EQ(rest, 240) << "the pause holds the clock, also in the tutorial";

        const MatchResult result = MatchReport::ResultsPopupOpened();
        // A ball finishing behind the results: its cell must not overwrite the final score.
        rounds->OnUserFinishedLaunch(2);
        // A new cell has no earlier total to compare with, so if nothing is reported it is because
        // the results are open, not because the total failed to rise.
        Bowling::RunningTotalReport laterCell;
        laterCell.Refresh(rounds->GetAccumulatedPointsForRound(2));
        VedErireAdapter::UploadPointsAndEndGame(result.total);

        EXPECT_EQ(recorder.calls, c.recording);
        EXPECT_EQ(platform->runningScores, c.running);
        // The tutorial's final score is compared with the computed total, so the finals column of
        // its row is not read.
        if (c.tutorial)
            EXPECT_EQ(platform->finalScores, (std::vector<float>{static_cast<float>(result.total)}))
                << "the popup hands the tutorial's score over too";
        else
            EXPECT_EQ(platform->finalScores, c.finals);
        EXPECT_EQ(platform->gameEnds, c.ends);
        EXPECT_TRUE(platform->events.empty()) << "no analytics event of its own";
        Clear();
    }
}

// This way of opening the results differs from the popup in two points: an extra end comes before
// the resume and end, and no final score goes to the platform.
TEST_F(BowlingMatchReportTest, TheFullScreenResultsEndTheRecordingWithoutSendingTheScore) {
    Tests::RecorderLog recorder;
    Build();
    VedErireAdapter::HomeScreenRemoved();
    Throw(4);
    const MatchResult result = MatchReport::FullScreenResultsOpened();
    EXPECT_EQ(result.total, 4);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "end", "resume", "end"}));
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(VedErireAdapter::IsResultShown());
}

// Totals of -1 and 0 are not reported, nor is a repeat or a fall. From 9, 9, 5, 17 only 9 and 17
// go out.
TEST_F(BowlingMatchReportTest, ACellReportsOnlyARisingTotal) {
    Build();
    Bowling::RunningTotalReport cell;
    for (int total : {-1, 0, 9, 9, 5, 17}) cell.Refresh(total);
    EXPECT_EQ(platform->runningScores, (std::vector<float>{9, 17}));
    EXPECT_EQ(cell.LastReported(), 17);
}

TEST_F(BowlingMatchReportTest, BestScoresComeFromThePlatform) {
    Build();
    EXPECT_EQ(VedErireAdapter::GetBestDayScore(), 350);
    EXPECT_EQ(VedErireAdapter::GetBestScoreAllTime(), 600);
    // Without a platform the best score of the day reads as 0, with no error.
    platform->present = false;
    EXPECT_EQ(VedErireAdapter::GetBestDayScore(), 0);
}

}  // namespace
