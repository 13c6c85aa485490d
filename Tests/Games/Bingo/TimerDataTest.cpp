/*
 * Runs the match clocks frame by frame and checks when they tick, stand still and run out. The
 * fixture turns bus notices into plain strings, so a test can start a clock, let time pass on the
 * runner and ask whether a notice was heard. The play, double score and booster clocks can be held
 * together or apart, and several tests turn on which one keeps standing. Notices pile up until
 * they are cleared, so a check for a repeated notice needs a clear first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Games/Bingo/EventConstants.h"
#include "Tests/Games/Bingo/BingoFixture.h"

namespace {

using Bingo::State;
namespace E = Bingo::EventConstants;

// The whole-second clocks tick on the first frame after each second, so their counts are read a
// few frames late.
class TimerDataTest : public Tests::BingoTest {
protected:
    void SetUp() override {
        BingoTest::SetUp();
        scene.Build();
        for (const char* notice : {E::STOP_BALL_SHOWER, E::RESUME_BALL_SHOWER, E::SELECT_GOLD_BALL,
                                   E::CLOSE_GOLD_BALL_POPUP, E::CLOSE_FREE_MARK_POPUP, E::CLOSE_GG_MARK_POPUP,
                                   E::START_X2, E::FINISH_X2})
            scene.bus->AddListener(notice, [this, notice] { notices.emplace_back(notice); });
        for (const char* notice : {E::SECOND_FREE_MARK_ELAPSED, E::SECOND_X2_ELAPSED, E::SECOND_GOLD_BALL_ELAPSED})
            scene.bus->AddListener<int>(notice, [this, notice](int value) {
                // Kept as the name, a space and the number, so a check has to name the value too.
                notices.push_back(std::string(notice) + " " + std::to_string(value));
            });
        scene.bus->AddListener<State>(E::CHANGED_STATE, [this](State state) {
            if (state == State::GameOver) gameOverAt = runner.clock().MonotonicSeconds();
        });
    }
    // Matches the whole string and looks back to the last clear; neither order nor count is
    // checked.
    bool Heard(const std::string& notice) const {
        return std::find(notices.begin(), notices.end(), notice) != notices.end();
    }
    Bingo::TimerData& timers() { return *scene.timers; }

    Tests::BingoModels scene;
    std::vector<std::string> notices;
    double gameOverAt = -1;
};

TEST_F(TimerDataTest, APlayTimeOf90SecondsEndsTheMatchAfterItsHalfSecondGrace) {
    scene.states->ChangeState(State::Play);
    const double start = runner.clock().MonotonicSeconds();
    timers().InitPlayTime();
    EXPECT_TRUE(timers().IsPlayTimerInitialized());
    runner.RunFor(45);
    EXPECT_NEAR(timers().GameTimeRemainingMiliseconds(), 45, 0.05);
    ASSERT_TRUE(runner.StepUntil([&] { return gameOverAt >= 0; }, 60 * 60));
    // 90 s of play and 0.5 s of grace, with two frames of slack because the end falls on a frame.
    EXPECT_NEAR(gameOverAt - start, 90.5, 2 * Tests::FrameRunner::FRAME);
    EXPECT_FLOAT_EQ(timers().GameTimeRemainingMiliseconds(), 0);
}

TEST_F(TimerDataTest, BonusTimeLiftsTheTimeLeftAndAddsBalls) {
    scene.states->ChangeState(State::Play);
    timers().InitPlayTime();
    runner.RunFor(87);
    timers().AddTime(10);
    // 90 - 87 leaves 3, and 10 more make 13; the whole play time grows from 90 to 100.
    EXPECT_NEAR(timers().GameTimeRemainingMiliseconds(), 13, 0.05);
    EXPECT_FLOAT_EQ(timers().DurationPlayTime(), 100);
    runner.Step();
    // Read again after a frame, so that an addition undone by the next update would show.
    EXPECT_NEAR(timers().GameTimeRemainingMiliseconds(), 13, 0.05);
}

TEST_F(TimerDataTest, PauseFreezesEveryClockAndResumeThawsPlay) {
    scene.states->ChangeState(State::Play);
    timers().InitPlayTime();
    timers().InitX2Multi();
    runner.RunFor(2);
    const float left = timers().GameTimeRemainingMiliseconds();
    const float x2 = timers().MultiTimeRemaining();
    timers().Pause();
    EXPECT_TRUE(Heard(E::STOP_BALL_SHOWER));
    runner.RunFor(5);
    EXPECT_FLOAT_EQ(timers().GameTimeRemainingMiliseconds(), left);
    EXPECT_FLOAT_EQ(timers().MultiTimeRemaining(), x2);
    timers().Resume();
    EXPECT_TRUE(Heard(E::RESUME_BALL_SHOWER));
    runner.RunFor(1);
    EXPECT_LT(timers().GameTimeRemainingMiliseconds(), left - 0.9f);
    EXPECT_LT(timers().MultiTimeRemaining(), x2);
}

TEST_F(TimerDataTest, AnOpenFreeMarkPanelKeepsPlayFrozenAfterAResume) {
    scene.states->ChangeState(State::Play);
    timers().InitPlayTime();
    runner.RunFor(1);
    timers().Pause();
    timers().InitFreeMarkTimer();
    EXPECT_TRUE(Heard(std::string(E::SECOND_FREE_MARK_ELAPSED) + " 0"));
    EXPECT_TRUE(timers().IsBoosterActive());
    // Losing focus pauses again; coming back thaws only the booster clock.
    timers().Pause();
    const float left = timers().GameTimeRemainingMiliseconds();
    notices.clear();
    timers().Resume();
    EXPECT_FALSE(Heard(E::RESUME_BALL_SHOWER));
    runner.RunFor(3.05);
    // The booster clock has counted 3 of its 10 seconds while play still stands.
    EXPECT_FLOAT_EQ(timers().GameTimeRemainingMiliseconds(), left);
    EXPECT_FLOAT_EQ(timers().FreeMarkTimerRemaining(), 7);
    // Run out: 0 again, then the panel closes 0.1 s later.
    notices.clear();
    // 3.05 + 7.2 = 10.25 s, just past the 10 of the panel. The list was cleared first, so the 0
    // heard now is not the one from the opening.
    runner.RunFor(7.2);
    EXPECT_TRUE(Heard(std::string(E::SECOND_FREE_MARK_ELAPSED) + " 0"));
    EXPECT_FALSE(timers().IsBoosterActive());
    runner.RunFor(0.15);
    EXPECT_TRUE(Heard(E::CLOSE_FREE_MARK_POPUP));
    timers().Resume();
    runner.RunFor(1);
    EXPECT_LT(timers().GameTimeRemainingMiliseconds(), left - 0.9f);
}

TEST_F(TimerDataTest, ASecondDoubleScoreAddsItsTimeToTheShownSeconds) {
    scene.states->ChangeState(State::Play);
    timers().InitX2Multi();
    EXPECT_TRUE(Heard(E::START_X2));
    EXPECT_TRUE(Heard(std::string(E::SECOND_X2_ELAPSED) + " 10"));
    runner.RunFor(4.0);
    // Three ticks have come by 4.0 s, as the fourth falls on a later frame: 10 - 3 = 7. The second
    // take adds a full 10 to that, giving 17, rather than starting over at 10.
    EXPECT_EQ(static_cast<int>(timers().MultiTimeRemaining()), 7);
    timers().InitX2Multi();
    EXPECT_EQ(static_cast<int>(timers().MultiTimeRemaining()), 17);
    notices.clear();
    ASSERT_TRUE(runner.StepUntil([&] { return Heard(E::FINISH_X2); }, 60 * 20));
    EXPECT_TRUE(Heard(std::string(E::SECOND_X2_ELAPSED) + " 0"));
    EXPECT_FLOAT_EQ(timers().MultiTimeRemaining(), 0);
}

TEST_F(TimerDataTest, DoubleScoreTakenDuringAPanelWaitsForItsRelease) {
    // Holding the clock before it is started is enough: it is set to 10 but does not count until
    // ResumeX2Timer.
    timers().PauseX2Timer();
    timers().InitX2Multi();
    runner.RunFor(3);
    EXPECT_FLOAT_EQ(timers().MultiTimeRemaining(), 10);
    timers().ResumeX2Timer();
    runner.RunFor(3);
    EXPECT_LT(timers().MultiTimeRemaining(), 10);
}

TEST_F(TimerDataTest, TheGoldBallClocksChooseThenMark) {
    timers().InitGoldBallTimer();
    EXPECT_TRUE(timers().IsBoosterActive());
    runner.RunFor(3.1);
    EXPECT_EQ(timers().GoldBallTimeRemaining(), 7);
    // Starting the marking clock stands for a choice made in time, so SELECT_GOLD_BALL must stay
    // unheard.
    timers().InitGoldBallTimerMark();
    runner.RunFor(5.2);
    EXPECT_TRUE(Heard(E::CLOSE_GOLD_BALL_POPUP));
    EXPECT_FALSE(Heard(E::SELECT_GOLD_BALL));
    EXPECT_FALSE(timers().IsBoosterActive());
    EXPECT_EQ(timers().GoldBallTimeMarkRemaining(), 0);

    // A new match where the choosing time runs out.
    notices.clear();
    // Builds the models again and attaches the listeners anew within the same test.
    SetUp();
    timers().InitGoldBallTimer();
    runner.RunFor(10.3);
    EXPECT_TRUE(Heard(E::SELECT_GOLD_BALL));
    EXPECT_TRUE(Heard(std::string(E::SECOND_GOLD_BALL_ELAPSED) + " 0"));
    EXPECT_FALSE(timers().IsBoosterActive());
}

TEST_F(TimerDataTest, AFinishedCardAddsTheTimeLeftAsBonus) {
    struct Case {
        std::string topic;
        int bonus;
    };
    for (const Case& c : {Case{"", 2500}, Case{"2", 12500}}) {
        platform->topicId = c.topic;
        Tests::BingoModels match;
        match.Build();
        match.states->ChangeState(State::Play);
        match.timers->InitPlayTime();
        // Stops 12.5 s before the end whatever the match length. The bonus is then 12.5 x 200 =
        // 2500 without a topic and 12.5 x 1000 = 12500 for topic "2".
        runner.RunFor(match.game->GetGameTime() - 12.5);
        match.timers->PausePlayTime();
        const int before = match.game->TotalScore();
        match.game->SetFinishedWithBingo(true);
        const Bingo::Score& score = match.game->GetFinalScore();
        // The slack grows with the rate: 2500 / 250 + 1 = 11 points and 12500 / 250 + 1 = 51,
        // about 0.05 s of play in both.
        EXPECT_NEAR(score.bonusTimePoints, c.bonus, c.bonus / 250 + 1) << c.topic;
        EXPECT_EQ(match.game->TotalScore(), before + score.bonusTimePoints);
        EXPECT_EQ(score.GetTotalScore(), match.game->TotalScore());
    }
    // Without a complete card there is none.
    EXPECT_EQ(scene.game->GetFinalScore().bonusTimePoints, 0);
}

}  // namespace
