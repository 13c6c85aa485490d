/*
 * Drives the HUD through real match states and a stepped clock and reads its labels back. Build
 * puts the HUD on the screens fixture and finds it; a test then starts the game, shoots and runs
 * frames. The play clock starts at the first shot, and its text and colour are refreshed when a
 * second elapses, so tests about time have to shoot and then step the runner.
 */
#include "Games/Bubble/Screens/HudPresenter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/StateData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Bubble/ScreensFixture.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Bubble::HudPresenter;
using Bubble::State;

TEST(HudClockTextTest, MinutesWithoutALeadingZeroAndTwoDigitSeconds) {
    // Whole minutes are seconds divided by 60, so 101 gives 1 and a rest of 41. A negative time
    // shows as zero, without a sign.
    const std::pair<int, const char*> cases[] = {{90, "1:30"}, {60, "1:00"}, {59, "0:59"},
                                                 {30, "0:30"}, {9, "0:09"},  {0, "0:00"},
                                                 {101, "1:41"}, {-3, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HudPresenter::ClockText(seconds), text) << seconds;
}

class HudPresenterTest : public Tests::BubbleScreensFixture {
protected:
    void Build(bool tutorial = false) {
        // This Build hides the fixture's, so the base has to be named.
        BubbleScreensFixture::Build({HudPresenter::PlaceholderTemplate()}, tutorial);
        hud = Find<HudPresenter>();
        ASSERT_NE(hud, nullptr);
    }

    std::string Time() const { return hud->View()->timeTxt->text(); }
    Engine::Color TimeColor() const { return hud->View()->timeTxt->color(); }

    HudPresenter* hud = nullptr;
};

TEST_F(HudPresenterTest, ShowsAtTheStartScreenWithTheFullClockAndTheTitlesOfAStandaloneRun) {
    Build();
    EXPECT_EQ(states->CurrentState(), State::InitScreen);
    EXPECT_TRUE(hud->_viewObject->activeInHierarchy());
    EXPECT_EQ(Time(), "1:30");
    EXPECT_EQ(hud->View()->scoreTxt->text(), "0");
    EXPECT_EQ(hud->View()->scoreTitleTxt->text(), "TEST");
    EXPECT_EQ(hud->View()->timeTitleTxt->text(), "TEST");
}

TEST_F(HudPresenterTest, TheScoreLabelFollowsEveryChangeOfTheMatchScore) {
    Build();
    // No frame is run between the score and the check, so the label has to change within the call.
    // The totals are 10, 50 and 300.
    for (int points : {10, 40, 250}) {
        gameData->IncreaseScore(points);
        EXPECT_EQ(hud->View()->scoreTxt->text(), std::to_string(gameData->TotalScore()));
    }
    EXPECT_EQ(hud->View()->scoreTxt->text(), "300");
}

TEST_F(HudPresenterTest, TheClockRunsFromTheFirstShotAndTurnsRedAtExactlyThirty) {
    Build();
    states->ClickedStartGame();
    // Five seconds of waiting cost no play time, as the timer is not initialised until
    // ShootBubble.
    runner.RunFor(5);
    EXPECT_EQ(Time(), "1:30");
    EXPECT_FALSE(timerData->IsPlayTimerInitialized());
    states->ShootBubble();
    EXPECT_TRUE(timerData->IsPlayTimerInitialized());
    const Engine::Color normal = hud->View()->_originalTimerColor;
    // Seconds left: the clock text and its colour once that second has elapsed.
    struct Case {
        int left;
        const char* text;
        bool red;
    };
    // Times must fall from row to row, since the loop can only run the clock down. Red begins at
    // 30 itself: 31 still has the normal colour.
    const Case cases[] = {{89, "1:29", false}, {31, "0:31", false}, {30, "0:30", true}, {29, "0:29", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        while (timerData->GameTimeRemaining() > c.left) runner.Step(0.25);
        EXPECT_EQ(Time(), c.text);
        EXPECT_EQ(TimeColor(), c.red ? HudPresenter::RED : normal);
    }
    // The match is led back to waiting before GameOver is asked for, and the assertion makes sure
    // that state was reached before the stopped clock is judged.
    states->BubbleCollision();
    states->WaitingForShoot();
    states->GameOver();
    ASSERT_EQ(states->CurrentState(), State::GameOver);
    const std::string stopped = Time();
    runner.RunFor(5);
    EXPECT_EQ(Time(), stopped);
}

TEST_F(HudPresenterTest, PauseIsAskedOnlyWhileWaitingAndBonusNoticesLeaveTheLabelsAlone) {
    Build();
    states->ClickedStartGame();
    Engine::Button* pause = hud->View()->_pauseButton.Get();
    ASSERT_NE(pause, nullptr);
    pause->onClick.Invoke();
    EXPECT_EQ(states->CurrentState(), State::Pause);
    states->BackPlay();
    states->ShootBubble();
    // The same click that paused the match while it waited does nothing during a shot.
    pause->onClick.Invoke();
    EXPECT_EQ(states->CurrentState(), State::Shoot);
    main->Bus()->Invoke(Bubble::MatchScore::COLOR_BONUS);
    main->Bus()->Invoke(Bubble::MatchScore::DOUBLE_COLOR_BONUS);
    EXPECT_EQ(hud->View()->scoreTxt->text(), "0");
    // Disabling the HUD must drop its subscription. The count covers whatever listens for this
    // event, so the HUD is also its sole listener in this scene.
    hud->SetEnabled(false);
    EXPECT_EQ(main->Bus()->ListenerCount(Bubble::TimerData::SECOND_ELAPSED), 0u);
}

// The bonus lengthens the running clock by 11 s; the text follows at the next second, so a bonus
// at 0:30 reads 0:40 (101 - 61), not 0:41. Two bonuses make a 112-second match.
TEST_F(HudPresenterTest, TimeBonusesShowAtTheNextSecondAndTwoMakeA112SecondMatch) {
    Build();
    states->ClickedStartGame();
    PlayAShot();
    const Engine::Color normal = hud->View()->_originalTimerColor;
    while (timerData->GameTimeRemaining() > 30) runner.Step(0.25);
    ASSERT_EQ(Time(), "0:30");
    ASSERT_EQ(TimeColor(), HudPresenter::RED);
    timerData->SetTimeBonus();
    EXPECT_EQ(Time(), "0:30");
    EXPECT_EQ(TimeColor(), HudPresenter::RED);
    while (timerData->GameTimeRemaining() <= 30) runner.Step(0.25);
    EXPECT_EQ(Time(), "0:40");
    EXPECT_EQ(TimeColor(), normal);
    while (timerData->GameTimeRemaining() > 30) runner.Step(0.25);
    EXPECT_EQ(TimeColor(), HudPresenter::RED);  // red again at 30
    timerData->SetTimeBonus();
    EXPECT_EQ(timerData->DurationPlayTime(), 112);
    // 71 seconds have been played: 41 are left of the 112.
    runner.RunFor(40.5, 0.25);
    // 71 + 40.5 = 111.5 seconds played: 111 whole seconds have elapsed and 1 is left. The further
    // second passes 112 and ends the match.
    EXPECT_EQ(states->CurrentState(), State::WaitShoot);
    EXPECT_EQ(Time(), "0:01");
    runner.RunFor(1, 0.25);
    EXPECT_EQ(states->CurrentState(), State::GameOver);
    EXPECT_EQ(Time(), "0:00");
}

TEST_F(HudPresenterTest, InATutorialTheClockStaysAtTheFullTime) {
    Build(true);
    states->ClickedStartGame();
    PlayAShot();
    runner.RunFor(5, 0.25);
    // A shot has been played, which would start the clock in an ordinary match, and five seconds
    // still take nothing off.
    EXPECT_EQ(Time(), "1:30");
}

}  // namespace
