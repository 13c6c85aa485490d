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
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Bubble::HudPresenter;
using Bubble::State;

TEST(HudClockTextTest, MinutesWithoutALeadingZeroAndTwoDigitSeconds) {
    const std::pair<int, const char*> cases[] = {{90, "1:30"}, {60, "1:00"}, {59, "0:59"},
                                                 {30, "0:30"}, {9, "0:09"},  {0, "0:00"},
                                                 {101, "1:41"}, {-3, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HudPresenter::ClockText(seconds), text) << seconds;
}

class HudPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_shared<Tests::RecordingPlatform>();
        platform->present = false;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override { Kits::MatchPlatform::SetPlatformForTests(nullptr); }

    // The match's models and the HUD under a canvas, as the game scene has them.
    void Build(bool tutorial = false) {
        auto model = [](const char* name) { return Engine::GameObject::Create(name); };
        Engine::GameObject* game = model("GameData");
        gameData = game->AddComponent<Bubble::GameData>();
        gameData->IsTutorial = tutorial;
        Engine::GameObject* state = model("StateData");
        states = state->AddComponent<Bubble::StateData>();
        Engine::GameObject* timer = model("TimerData");
        timerData = timer->AddComponent<Bubble::TimerData>(tutorial);
        Engine::GameObject* animals = model("AnimalsData");
        animals->AddComponent<Bubble::AnimalsData>();
        Engine::GameObject* boosters = model("BoosterData");
        boosters->AddComponent<Bubble::BoosterData>();
        Engine::GameObject* root = Engine::GameObject::Create("Main");
        root->SetActive(false);
        canvas = ui.CreateCanvas("Canvas", 0, {1080, 1920});
        main = root->AddComponent<Bubble::Main>();
        main->_modelObjects = {game, state, timer, animals, boosters};
        main->_gameUIParent = canvas->gameObject();
        main->_templateContainers.GameUITemplates = {HudPresenter::PlaceholderTemplate()};
        root->SetActive(true);
        runner.Step();
        hud = canvas->gameObject()->GetComponentInChildren<HudPresenter>();
        ASSERT_NE(hud, nullptr);
    }

    std::string Time() const { return hud->View()->timeTxt->text(); }
    Engine::Color TimeColor() const { return hud->View()->timeTxt->color(); }

    Tests::FrameRunner runner;
    Tests::UiDriver ui{runner};
    std::shared_ptr<Tests::RecordingPlatform> platform;
    Bubble::Main* main = nullptr;
    Engine::Canvas* canvas = nullptr;
    Bubble::GameData* gameData = nullptr;
    Bubble::StateData* states = nullptr;
    Bubble::TimerData* timerData = nullptr;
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
    for (int points : {10, 40, 250}) {
        gameData->IncreaseScore(points);
        EXPECT_EQ(hud->View()->scoreTxt->text(), std::to_string(gameData->TotalScore()));
    }
    EXPECT_EQ(hud->View()->scoreTxt->text(), "300");
}

TEST_F(HudPresenterTest, TheClockRunsFromTheFirstShotAndTurnsRedAtExactlyThirty) {
    Build();
    states->ClickedStartGame();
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
    const Case cases[] = {{89, "1:29", false}, {31, "0:31", false}, {30, "0:30", true}, {29, "0:29", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        while (timerData->GameTimeRemaining() > c.left) runner.Step(0.25);
        EXPECT_EQ(Time(), c.text);
        EXPECT_EQ(TimeColor(), c.red ? HudPresenter::RED : normal);
    }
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
    pause->onClick.Invoke();
    EXPECT_EQ(states->CurrentState(), State::Shoot);
    main->Bus()->Invoke(Bubble::MatchScore::COLOR_BONUS);
    main->Bus()->Invoke(Bubble::MatchScore::DOUBLE_COLOR_BONUS);
    EXPECT_EQ(hud->View()->scoreTxt->text(), "0");
    hud->SetEnabled(false);
    EXPECT_EQ(main->Bus()->ListenerCount(Bubble::TimerData::SECOND_ELAPSED), 0u);
}

}  // namespace
