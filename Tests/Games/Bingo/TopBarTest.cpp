/*
 * Checks what the top bar shows during a match, from the time and score to the floating messages,
 * the double score badge and the pause button, and also the game's own sound switches. Two tests
 * call the text functions directly; the others build a whole scene without the platform. They
 * change state, timers and score through that scene and then read the view, so the path from model
 * to screen is covered. Build has to come first, since it makes the scene and finds the bar.
 */
#include "Games/Bingo/TopBarPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Tests/Games/Bingo/BingoFixture.h"

namespace {

using Bingo::State;
using Bingo::TopBarPresenter;

TEST(BingoTopBarTextTest, TimeLeftShowsMinutesSecondsAndHundredthsCut) {
    const std::pair<float, const char*> cases[] = {
        {90, "1:30:00"}, {9.876f, "0:09:87"}, {12.5f, "0:12:50"}, {60, "1:00:00"},
        {59.999f, "0:59:99"}, {0.01f, "0:00:01"}, {0, "0:00:00"}, {-0.02f, "0:00:00"}, {100, "1:40:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TopBarPresenter::TimeText(seconds), text) << seconds;
}

// The bands are exactly 150, then 101 to 149, then 1 to 100, while zero and below give #UPS. Above
// 150 there is no message, which keeps a claim of 1000 silent.
TEST(BingoTopBarTextTest, TheMarkMessageFollowsTheChange) {
    const std::pair<int, const char*> cases[] = {
        {150, "#MARCAPERFECTA"}, {149, "#MARCAEXPRESS"}, {101, "#MARCAEXPRESS"}, {100, "#BUENAMARCA"},
        {1, "#BUENAMARCA"},      {151, ""},             {1000, ""},             {0, "#UPS"},
        {-100, "#UPS"}};
    for (const auto& [change, key] : cases) EXPECT_EQ(TopBarPresenter::MarkMessageKey(change), key) << change;
}

class TopBarTest : public Tests::BingoTest {
protected:
    void Build() {
        platform->present = false;
        Engine::Preferences::DeleteAll();
        Engine::Screen::SetResolution(1080, 1920);
        scene = Bingo::BuildBingoScene();
        runner.Step();
        bar = Engine::FindObjectOfType<TopBarPresenter>();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->View(), nullptr);
    }
    std::string Time() const { return bar->View()->_timeTxt->text(); }
    std::string Mark() const { return bar->View()->_markMessage->text(); }
    std::string Floating() const { return bar->View()->_scoreMessage->text(); }

    Bingo::BingoScene scene;
    TopBarPresenter* bar = nullptr;
};

TEST_F(TopBarTest, ShowsTheFullTimeAtTheStartAndCountsDownFromTheFirstPlay) {
    Build();
    EXPECT_EQ(scene.states->CurrentState(), State::InitScreen);
    EXPECT_TRUE(bar->_viewObject->activeInHierarchy());
    EXPECT_EQ(Time(), "1:30:00");
    EXPECT_EQ(bar->View()->_scoreTxt->text(), "0");
    scene.states->StartCoundDown();
    // Entering Play starts the play clock; the test does not call InitPlayTime itself.
    scene.states->StartPlaying();
    EXPECT_TRUE(scene.timers->IsPlayTimerInitialized());
    runner.RunFor(69.5);
    // 20.5 s are left here and 19.9 after the next run, so the pulse begins between them. The
    // colour changes later: it is still the starting one at 19.9 and red by 9.9.
    EXPECT_FALSE(bar->View()->IsPulsing());
    runner.RunFor(0.6);
    EXPECT_TRUE(bar->View()->IsPulsing());
    EXPECT_EQ(bar->View()->_timeTxt->color(), bar->View()->_originalTimerColor);
    runner.RunFor(10);
    EXPECT_EQ(bar->View()->_timeTxt->color(), TopBarPresenter::RED);
    // Bonus time from 8 to 18 seconds: the starting colour again.
    runner.RunFor(2);
    scene.timers->AddTime(10);
    runner.Step();
    EXPECT_EQ(bar->View()->_timeTxt->color(), bar->View()->_originalTimerColor);
    ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == State::GameOver; }, 60 * 30));
    EXPECT_EQ(Time(), "0:00:00");
}

TEST_F(TopBarTest, EachChangeFloatsItsPointsWithItsMarkMessage) {
    Build();
    // Played alone, the keys stand as they are.
    struct Case {
        int points;
        const char* floating;
        const char* mark;
    };
    for (const Case c : {Case{100, "+100", "#BUENAMARCA"}, Case{150, "+150", "#MARCAPERFECTA"},
                         Case{-100, "-100", "#UPS"}}) {
        // The total is 250 before the loss, so the full 100 points can be taken and float.
        scene.game->IncreaseScore(c.points);
        EXPECT_EQ(Floating(), c.floating);
        EXPECT_EQ(Mark(), c.mark);
        EXPECT_TRUE(bar->View()->_markMessage->gameObject()->activeSelf());
    }
    // A claim floats its points with no mark message.
    bar->View()->_markMessage->SetText("");
    // The mark text was emptied by hand, so an empty read means that this change wrote no key and
    // left no "#UPS" from the last case.
    scene.game->IncreaseScore(1000);
    EXPECT_EQ(Floating(), "+1000");
    EXPECT_EQ(Mark(), "");
}

TEST_F(TopBarTest, AWrongMarkAtZeroShowsOnlyTheMessage) {
    Build();
    runner.RunFor(3);
    // Hidden before the change, so the same check afterwards shows that nothing brought it up: at
    // a total of 0 there are no points to take away.
    EXPECT_FALSE(bar->View()->_scoreMessage->gameObject()->activeSelf());
    scene.game->IncreaseScore(-100);
    EXPECT_FALSE(bar->View()->_scoreMessage->gameObject()->activeSelf());
    EXPECT_EQ(Mark(), "#UPS");
    EXPECT_EQ(bar->View()->_markMessage->color(), Bingo::TopBarView::RED_TEXT);
}

TEST_F(TopBarTest, TheScoreCountsUpByTheSizeOfTheChange) {
    Build();
    struct Case {
        int change;
        int firstFrame;
        int frames;
    };
    // Under 500: 5 a frame; up to 10000: 20 a frame; above: over 2 seconds.
    for (const Case c : {Case{100, 5, 20}, Case{1000, 20, 50}, Case{15000, -1, 120}}) {
        const int from = scene.game->TotalScore();
        scene.game->IncreaseScore(c.change);
        runner.Step();
        if (c.firstFrame > 0) {
            EXPECT_EQ(bar->View()->ShownScore(), from + c.firstFrame) << c.change;
        }
        EXPECT_LT(bar->View()->ShownScore(), from + c.change) << c.change;
        // One frame has run already, so this makes frames - 1 in all, one short of the end: for
        // 100 that is 19 x 5 = 95. Three more go past the end, where the text must stand at the
        // full total.
        runner.Steps(c.frames - 2);
        EXPECT_LT(bar->View()->ShownScore(), from + c.change) << c.change;
        runner.Steps(3);
        EXPECT_EQ(bar->View()->_scoreTxt->text(), std::to_string(from + c.change)) << c.change;
    }
}

TEST_F(TopBarTest, DoubleScoreBadgeAndThePauseButtonDuringPanels) {
    Build();
    scene.states->StartCoundDown();
    scene.states->StartPlaying();
    scene.timers->InitX2Multi();
    EXPECT_TRUE(scene.game->IsX2Active());
    EXPECT_EQ(bar->View()->_x2Text->text(), "10");
    ASSERT_TRUE(runner.StepUntil([&] { return !scene.game->IsX2Active(); }, 60 * 12));
    EXPECT_FLOAT_EQ(bar->View()->_x2Canvas->alpha(), 0);

    scene.main->Bus()->Invoke(Bingo::EventConstants::OPEN_FREE_MARK_POPUP);
    // While the panel is open the button does nothing, so the state is still Play. After the close
    // notice the same press pauses.
    bar->View()->_pauseButton->onClick.Invoke();
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
    scene.main->Bus()->Invoke(Bingo::EventConstants::CLOSE_FREE_MARK_POPUP);
    bar->View()->_pauseButton->onClick.Invoke();
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
}

TEST_F(TopBarTest, AMatchEndedCompleteKeepsItsTimeLeft) {
    Build();
    scene.states->StartCoundDown();
    scene.states->StartPlaying();
    runner.RunFor(77.5);
    // Marked complete before GameOver, with about 12.5 s left. A match that runs out ends at
    // 0:00:00, but this one must keep its shown time, even after more frames.
    scene.game->SetFinishedWithBingo(true);
    const std::string shown = Time();
    scene.states->GameOver();
    EXPECT_EQ(Time(), shown);
    runner.RunFor(1);
    EXPECT_EQ(Time(), shown);
}

}  // namespace

namespace {

TEST_F(TopBarTest, TheGamesMusicAndSoundsSwitchesAreItsOwn) {
    Build();
    // The default is 0, so reading 1 means that the key was written after Build wiped the
    // preferences.
    EXPECT_EQ(Engine::Preferences::GetInt("Bingo.musicOn", 0), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("Bingo.soundsOn", 0), 1);
    EXPECT_FALSE(Engine::Preferences::HasKey("musicOn"));
    EXPECT_FALSE(Engine::Preferences::HasKey("soundsOn"));
    scene.audio->SetToogleMusic();
    EXPECT_FALSE(scene.audio->IsMusicOn());
    EXPECT_TRUE(scene.audio->IsSoundsOn());
}

}  // namespace
