/*
 * Plays the bowling match scene and its tutorial scene from the outside, with injected pointer
 * taps and simulated time. The fixture puts a recording platform behind the adapter, and the tests
 * then follow the game manager's state machine from the home screen through the presentation
 * towards the throw. Along the way they check that references set up by the scene lead to the same
 * live objects, since the screens, the lane and the tutorial reach one another through them.
 * Adapter and random source hold static state, which is why it is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/CameraBrain.h"
#include "Games/Bowling/BowlingScreens.h"
#include "Games/Bowling/BowlingTutorial.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/InputManager.h"
#include "Games/Bowling/ReplayScreen.h"
#include "Games/Bowling/SceneEffects.h"
#include "Games/Bowling/SceneLinker.h"
#include "Games/Bowling/Scenes/BowlingScenes.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

using Bowling::GameStateTag;

namespace {

// The game's scenes as the app loads them, stand-alone, played by the pointer.
class BowlingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<Tests::RecordingPlatform>();
        // Marked as not present before the adapter receives it, so the scene starts in its
        // stand-alone form.
        platform->present = false;
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        runner = std::make_unique<Tests::FrameRunner>();
        // The taps at (540, 960) are the middle of this screen, so a change of resolution has to
        // change them too.
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        // The runner is released first, so that the frames have ended before the adapter and the
        // random source are reset.
        runner.reset();
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
    }
    static Bowling::GameManager* Game() { return Bowling::GameManager::sharedManager(); }
    // Gives NONE while the manager or its state machine does not exist, so a waiting loop can poll
    // it on any frame without a null check of its own.
    static GameStateTag State() {
        Bowling::GameManager* game = Game();
        return game && game->gameStateMachine ? game->gameStateMachine->GetCurrentStateTag()
                                              : GameStateTag::NONE;
    }
    // Press and release get a frame each, so the input code sees them as two separate moments. The
    // same event is sent twice with only its kind changed, which keeps both at one position.
    void Tap(Engine::Vector2 at) {
        Engine::PointerEvent event;
        event.kind = Engine::PointerEvent::Kind::Down;
        event.position = at;
        Engine::Input::InjectPointer(event);
        runner->Step();
        event.kind = Engine::PointerEvent::Kind::Up;
        Engine::Input::InjectPointer(event);
        runner->Step();
    }

    std::shared_ptr<Tests::RecordingPlatform> platform;
    std::unique_ptr<Tests::FrameRunner> runner;
};

TEST_F(BowlingSceneTest, TheHomeScreensTapStartsTheMatchAndTheSceneHooksReachTheLane) {
    runner->LoadScene(Bowling::BOWLING_SCENE, Bowling::BuildBowlingScene);
    runner->Steps(2);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(Game()->IsHomeShown());
    ASSERT_NE(Engine::FindObjectOfType<Bowling::HomeScreen>(), nullptr);
    // The scene's parts, as the game manager finds them.
    Bowling::UIManager* ui = Game()->uiManager.Get();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(Game()->replayScreen.Get(), nullptr);
    // The manager holds the replay screen as a component and the UI manager holds it as a game
    // object, so the two are compared through the object that owns the component.
    EXPECT_EQ(Game()->replayScreen->gameObject(), ui->replayScreen.Get());
    EXPECT_EQ(Engine::FindObjectOfType<Bowling::ReplayScreen>(true), Game()->replayScreen.Get());
    ASSERT_NE(Game()->soundManager.Get(), nullptr);
    EXPECT_FALSE(Game()->soundManager->sfxSources.empty());
    ASSERT_NE(Engine::FindObjectOfType<Bowling::CelebrateManager>(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<Bowling::CelebrateManager>()->_gm.Get(), Game());

    // Tapped anywhere, the home screen fades and the presentation comes.
    Tap({540, 960});
    ASSERT_TRUE(runner->StepUntil([] { return State() == GameStateTag::PRESENTATION; }, 120));
    EXPECT_EQ(Engine::FindObjectOfType<Bowling::HomeScreen>(), nullptr);
    Tap({540, 960});
    ASSERT_TRUE(runner->StepUntil([] { return State() == GameStateTag::LAUNCHING; }, 600));
    // The state changes before the lane is ready to look at, so the drag areas are checked some
    // time after LAUNCHING begins.
    runner->RunFor(1.5);
    // The drag areas show on the lane while a ball is aimed.
    Bowling::SceneLinker* linker = Game()->sceneLinker.Get();
    ASSERT_TRUE(linker->ControlsUI);
    EXPECT_TRUE(linker->ControlsUI->activeInHierarchy());

    // The pins' view button blends the lane camera to the replay camera, and back.
    ui->SetShowPinsStatusCamera(true);
    // The switch is a blend over time, so the cameras are read after 1.5 s and not on the next
    // frame. On the way back both are checked, since the replay camera also has to be off again.
    runner->RunFor(1.5);
    EXPECT_TRUE(linker->ReplayCamera->isActiveAndEnabled());
    ui->SetShowPinsStatusCamera(false);
    runner->RunFor(1.5);
    EXPECT_TRUE(linker->ThrowCamera->isActiveAndEnabled());
    EXPECT_FALSE(linker->ReplayCamera->isActiveAndEnabled());
    EXPECT_EQ(runner->ErrorCount(), 0);
}

TEST_F(BowlingSceneTest, TheTutorialSceneRunsItsStepsOverTheLaneAndHoldsTheBallWhileTheyTalk) {
    runner->LoadScene(Bowling::BOWLING_TUTORIAL_SCENE, Bowling::BuildBowlingTutorialScene);
    runner->Steps(2);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(Game()->IsTutorial);
    auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    ASSERT_NE(guide, nullptr);
    // The steps' switch of the ball reaches the lane's throw input.
    Bowling::InputManager* input = Game()->inputManager.Get();
    auto* elements = Engine::FindObjectOfType<Bowling::BowlingTutUIElements>();
    ASSERT_NE(elements, nullptr);
    ASSERT_TRUE(elements->setLaunchEnabled);
    // Whatever the flag was before, this sequence forces at least two changes, so a switch that is
    // not connected cannot pass by luck. It also leaves the launch enabled, which the check after
    // the welcome relies on.
    for (const bool on : {true, false, true}) {
        elements->setLaunchEnabled(on);
        EXPECT_EQ(input->_isEnabledLaunch, on);
    }
    // The home screen's tap raises the welcome, whose text forbids picking up the ball.
    ASSERT_EQ(guide->CurrentStepIndex(), 0);
    Tap({540, 960});
    // The welcome has run: the tutorial waits on its next step.
    ASSERT_TRUE(runner->StepUntil([&] { return guide->CurrentStepIndex() == 1; }, 120));
    runner->Steps(2);
    // The loop above left the launch on, so a false here can only have come after it, from the
    // tutorial's run.
    EXPECT_FALSE(input->_isEnabledLaunch);
    ASSERT_TRUE(runner->StepUntil([] { return State() == GameStateTag::PRESENTATION; }, 120));
}

}  // namespace
