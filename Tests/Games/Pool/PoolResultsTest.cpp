/*
 * Checks the screen that closes a match: how it splits the score, fades the values in, sends the
 * total and handles music, time scale and recording. EndWith plants a score, trick shots and
 * seconds left, ends the match and steps until the screen runs. The total leaves in two steps that
 * are checked apart: finalScores receives it when the screen opens, gameEnds only when it is sent,
 * by the button or by the fill running out. Tests that loop over cases call SetUp and TearDown
 * themselves to give each case a new match.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Pool/PoolRules.h"
#include "Games/Pool/Results/FinalScoreScreen.h"
#include "Games/Pool/Settings/PoolPreferences.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Pool/PoolFixture.h"

namespace Tests {
namespace {

// Adds the results screen to the pool fixture. The flag has to be on before a test calls Open,
// which is why SetUp leaves the opening to the test.
class PoolResultsTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        withResults = true;
    }
    void TearDown() override {
        // The time scale is shared engine state, and a match left at 0 would freeze whatever runs
        // next. The runner may already be gone, because the framework calls TearDown once more
        // after the tests that have torn down inside their loops.
        if (runner) Engine::Time::SetTimeScale(1);
        PoolTest::TearDown();
        // The looping tests compare ends with a single result, so one left over from the case
        // before would fail the next.
        ends.clear();
    }
    // Ends the match with this HUD score, trick shots and seconds left, and steps until the
    // results stand.
    void EndWith(bool won, int64_t score, int tricks, float secondsLeft) {
        // All of this must be in place before GameOver, since the screen works from these values.
        // The trick shots add nothing to the score here, so the given score has to include their
        // 75 points each.
        table.hud->SetScore(score);
        for (int i = 0; i < tricks; ++i) table.manager->UpdateTrickyCount();
        play().timer = secondsLeft;
        play().GameOver(won);
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(runner->StepUntil([this] { return results->running(); }, 600));
    }
    // A missing label gives a readable mismatch instead of a null access.
    static std::string Shown(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : "(none)"; }
    float Alpha(const Engine::Ref<Engine::Text>& text) { return text->color().a; }

    RecorderLog recorder;
};

// What the screen splits the score into, and the total sent: ball points, 75 a trick shot, and the
// whole seconds left only for a win.
TEST_F(PoolResultsTest, TheScreenSplitsTheScoreAndSendsTheTotalOnce) {
    // In the first case 1240 holds two trick shots, so the balls made 1240 - 150 = 1090; 37.8 s
    // counts as 37 and the total is 1240 + 37 = 1277, above both bests. The lost 500 gets no time
    // and beats only today's 350. In the last case 0.4 s is worth 0, and 300 beats neither.
    struct Case {
        bool won;
        int64_t score;
        int tricks;
        float left;
        const char* points;
        const char* trickPoints;
        const char* time;
        int total;
        const char* bestToday;
        const char* bestAllTime;
    };
    // The platform's bests are 350 today and 600 of all time.
    for (const Case& c : {Case{true, 1240, 2, 37.8f, "1090", "150", "37", 1277, "1277", "1277"},
                          Case{false, 500, 0, 37.8f, "500", "0", "0", 500, "500", "600"},
                          Case{true, 300, 1, 0.4f, "225", "75", "0", 300, "350", "600"}}) {
        SCOPED_TRACE(c.total);
        SetUp();
        Open();
        EndWith(c.won, c.score, c.tricks, c.left);
        EXPECT_EQ(ends, std::vector<bool>{c.won});
        EXPECT_TRUE(results->gameObject()->activeSelf());
        EXPECT_EQ(Shown(results->_scoreValue), c.points);
        EXPECT_EQ(Shown(results->_trickyShotsValue), c.trickPoints);
        EXPECT_EQ(Shown(results->_timeValue), c.time);
        EXPECT_EQ(Shown(results->_bestTodayValue), c.bestToday);
        EXPECT_EQ(Shown(results->_bestAllTimesValue), c.bestAllTime);
        EXPECT_EQ(Shown(results->_totalScoreValue), std::to_string(c.total));
        EXPECT_EQ(results->totalScore(), c.total);
        EXPECT_EQ(platform->finalScores, std::vector<float>{static_cast<float>(c.total)});
        // Opening the screen reports the final score but does not yet end the game on the
        // platform.
        EXPECT_TRUE(platform->gameEnds.empty());
        TearDown();
    }
}

TEST_F(PoolResultsTest, TheValuesFadeInOneByOneAndTheFillSendsByItselfEightSecondsLater) {
    Open();
    EndWith(true, 1240, 2, 37.8f);
    EXPECT_EQ(Alpha(results->_scoreValue), 0);
    EXPECT_EQ(Alpha(results->_totalScoreValue), 0);
    // The captions are the game's texts.
    runner->Steps(1);
    EXPECT_EQ(Shown(results->_tittleText), "Results");
    EXPECT_EQ(Shown(results->_sendScoreText), "Send score");
    // One fade is enough for the first value while the total is still hidden, which shows that
    // they come in turn and not together.
    runner->RunFor(Pool::FinalScoreScreen::VALUE_FADE + 0.05);
    EXPECT_EQ(Alpha(results->_scoreValue), 1);
    EXPECT_EQ(Alpha(results->_totalScoreValue), 0);
    ASSERT_TRUE(runner->StepUntil([this] { return Alpha(results->_totalScoreValue) == 1; }, 600));
    // The fill counts down the eight seconds, then the match ends by itself, once.
    runner->RunFor(Pool::FinalScoreScreen::FILL_SECONDS / 2);
    EXPECT_NEAR(results->_buttonFillImage->fillAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(platform->gameEnds.empty());
    ASSERT_TRUE(runner->StepUntil([this] { return !platform->gameEnds.empty(); }, 600));
    EXPECT_EQ(platform->gameEnds, std::vector<float>{1277});
    // A send by hand after the automatic one must change nothing, neither at once nor ten seconds
    // later.
    results->SendScore();
    runner->RunFor(10);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{1277});
    EXPECT_EQ(platform->finalScores, std::vector<float>{1277});
}

TEST_F(PoolResultsTest, TappingSendDuringTheValuesSendsAtOnceAndTheFillThenDoesNothing) {
    Open();
    int silenced = 0;
    results->onStopAudio = [&] { ++silenced; };
    EndWith(false, 500, 0, 90);
    // Two frames in, the values are still fading and the fill has not started.
    runner->Steps(2);
    results->_sendScoreButton->onClick.Invoke();
    EXPECT_EQ(platform->gameEnds, std::vector<float>{500});
    EXPECT_EQ(silenced, 1);
    results->_sendScoreButton->onClick.Invoke();
    // Long enough for a fill that was still alive to run its full length and send a second time.
    runner->RunFor(2 + Pool::FinalScoreScreen::FILL_SECONDS + 1);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{500});
    EXPECT_EQ(silenced, 1);
    // The fill never began, so the early send cancelled it instead of letting it run out
    // unnoticed.
    EXPECT_EQ(results->_buttonFillImage->fillAmount(), 0);
}

// A lost match (ended from the pause popup too) gives no time bonus, unfreezes the game and plays
// the game-over music unless the music is at 0.
TEST_F(PoolResultsTest, ALossUnfreezesTheGameAndPlaysTheGameOverMusicUnlessTheMusicIsAtZero) {
    struct Case {
        bool won;
        float musicVolume;
        int music;
    };
    for (const Case& c : {Case{false, 0.1f, 1}, Case{false, 0, 0}, Case{true, 0.1f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.won << " " << c.musicVolume);
        SetUp();
        // Stored before Open, so the volume is in place for the whole match.
        Engine::Preferences::SetFloat(Pool::PoolPreferences::MUSIC_VOLUME, c.musicVolume);
        Open();
        int music = 0;
        results->onGameOverMusic = [&] { ++music; };
        // A loss starts frozen, as under the pause popup, so a scale of 1 afterwards proves that
        // the screen released it. A win starts at 1 and only has to keep it.
        Engine::Time::SetTimeScale(c.won ? 1.0f : 0.0f);
        if (c.won) {
            EndWith(true, 100, 0, 20);
        } else {
            // The pause popup's end of the match opens the screen directly.
            results->gameObject()->SetActive(true);
            results->Init(false);
        }
        EXPECT_EQ(Engine::Time::timeScale(), 1);
        EXPECT_EQ(music, c.music);
        TearDown();
    }
}

TEST_F(PoolResultsTest, TheClockRunningOutOpensTheResultsASecondLaterWithNoTimeBonus) {
    Open();
    Miss();
    Pot(Ball(5), 1);
    ASSERT_TRUE(WaitReady());
    play().timer = 0.5f;
    ASSERT_TRUE(runner->StepUntil([this] { return play().tiempoParado; }, 120));
    EXPECT_EQ(play().tiempoText, "0:00");
    EXPECT_FALSE(results->running());
    runner->RunFor(1.1);
    ASSERT_TRUE(results->running());
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(Shown(results->_timeValue), "0");
    // Ball 5 on the opening shot gives 5 x 10 = 50, and a clock at zero adds nothing.
    EXPECT_EQ(results->totalScore(), 50);
    EXPECT_EQ(platform->runningScores, std::vector<float>{50});
    EXPECT_EQ(platform->finalScores, std::vector<float>{50});
}

TEST_F(PoolResultsTest, EveryOpeningEndsTheRecordingButOnlyTheFirstActs) {
    Open();
    EndWith(false, 200, 0, 60);
    // Had this second opening acted as a win, the seconds left would have raised the time value
    // above 0 and sent another total.
    results->Init(true);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"end", "end"}));
    EXPECT_EQ(Shown(results->_timeValue), "0");
    EXPECT_EQ(platform->finalScores, std::vector<float>{200});
}

TEST_F(PoolResultsTest, InTheTutorialNothingGoesToThePlatform) {
    Open(true);
    EndWith(false, 240, 1, 60);
    // Nobody taps the button, so the fill sends by itself. The screen counts the score as sent
    // even though the platform hears nothing.
    ASSERT_TRUE(runner->StepUntil([this] { return results->scoreSended(); }, 2000));
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_TRUE(recorder.calls.empty());
    // A lost match adds no time, and the trick shot's 75 is already inside the 240.
    EXPECT_EQ(Shown(results->_totalScoreValue), "240");
}

}  // namespace
}  // namespace Tests
