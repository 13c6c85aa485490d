/*
 * Walks the tutorial scene through its shipped steps and checks what moves it on, what leaves it
 * waiting and where it leads when it ends. StartTutorial loads a scene with the managers, adds the
 * tutorial scene to it and finds the guide, its UI and the game controller; GoToStep then brings
 * the guide forward one step at a time. The pin puzzle is replaced by a probe that counts pulls,
 * so the guide's pin button can be tested without the real puzzle. The last test skips this setup
 * and enters through the launch scene, as a run without a platform does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/Scenes/LogicScenes.h"
#include "Games/LogicChallenge/Tutorial/LogicTutorial.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace {

using Logic::ManagerController;
using Logic::SceneNames;

// Serves both as the registered template's name and as the Template value in the list's pin
// levels; the two must agree for the probe to be loaded.
constexpr const char* PIN_PROBE = "PinProbe";

// Stands in for the pin puzzle: counts the pulls the guide's button asks for.
class PinProbe : public Logic::Minigame, public Logic::IPinPuzzle {
public:
    void CheckPositionPin() override { ++pulls; }
    int pulls = 0;
};

// The tutorial scene after the entry's managers, on the shipped steps.
class LogicTutorialTest : public Tests::LogicTest {
protected:
    // Where the shipped steps stand: the HUD first, each mini-game once, the pin, the way out.
    static constexpr int FIRST_MINIGAME_STEP = 1;
    // Also the step of the seventh mini-game, since the mini-games fill steps 1 to 7. The pin
    // button is not pulled until the step after it.
    static constexpr int PIN_LOAD_STEP = 7;
    static constexpr int PIN_STEP = 8;
    static constexpr int LAST_STEP = 9;

    void SetUp() override {
        LogicTest::SetUp();
        // Registered before StartTutorial builds a list whose pin levels name this template.
        Logic::MinigameTemplates::Register(PIN_PROBE, Engine::Template(PIN_PROBE, [](Engine::GameObject& root) {
                                               root.AddComponent<PinProbe>();
                                           }));
        Logic::RegisterScenes();
    }
    void TearDown() override {
        LogicTest::TearDown();
        // Scenes are registered by name outside the fixture, so they are taken out again to keep
        // them from the tests that follow.
        for (const char* name : {SceneNames::LAUNCH_GAME_SCENE, SceneNames::GAME_SCENE, SceneNames::TUTORIAL_SCENE})
            Engine::SceneManager::Unregister(name);
    }

    static bool Loaded(const std::string& name) { return Engine::SceneManager::GetSceneByName(name) != nullptr; }

    void StartTutorial() {
        auto list = Tests::TestMinigameList(7);
        // Changes each level of the pins, so the probe comes up whichever level is asked for.
        for (auto& level : list->List[Logic::PINS_ID]->DifficultyDataList) level->Template = PIN_PROBE;
        runner = std::make_unique<Tests::FrameRunner>();
        runner->LoadScene("LogicEntry", [list](Engine::Scene&) {
            auto* entry = Engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
            entry->_minigameDataList = list;
            // Keeps the entry from moving on to a scene by itself, since the test loads the
            // tutorial below.
            entry->_loadScenes = false;
        });
        runner->Step();
        manager = ManagerController::Instance();
        ASSERT_NE(manager, nullptr);
        // Loaded additively so that the managers' scene, and the instance just found, stay in
        // place.
        Engine::SceneManager::LoadSceneAsync(SceneNames::TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(runner->StepUntil([] { return Loaded(SceneNames::TUTORIAL_SCENE); }));
        guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        ui = Engine::FindObjectOfType<Logic::LogicTutorialUI>();
        game = Engine::FindObjectOfType<Logic::GameController>();
        ASSERT_NE(guide, nullptr);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->IsTutorial());
        // The guide does not show its first step as soon as the scene is loaded, so frames are
        // stepped until it does.
        ASSERT_TRUE(runner->StepUntil([&] { return guide->CurrentStepIndex() == 0; }));
    }
    // Moves the guide to a step as the player would: next buttons and right answers.
    void GoToStep(int index) {
        // Only goes forward: an index at or behind the current step does nothing.
        while (guide->CurrentStepIndex() < index) {
            const int before = guide->CurrentStepIndex();
            // Steps that wait for the NEXT_STEP notice are ended by posting it, as a right answer
            // would; the others are moved on as their next button does.
            if (guide->CurrentStep()->eventTrigger == ManagerController::NEXT_STEP)
                Logic::PostTutorialStep();
            else
                guide->Next();
            // Ends the loop when a step does not advance, which would otherwise repeat for ever.
            // It returns from GoToStep only, so the caller goes on.
            ASSERT_EQ(guide->CurrentStepIndex(), before + 1);
            runner->Steps(2);
        }
    }
    std::string Title() const { return ui->RoundTitleText ? ui->RoundTitleText->text() : std::string(); }
    // Null when the scene has no pin step, so callers check it before pressing.
    static Engine::Button* PinButton() {
        auto* step = Engine::FindObjectOfType<Logic::ClickPinStep>(true);
        return step ? step->_clickPin.Get() : nullptr;
    }

    Kits::GameTutorialManager* guide = nullptr;
    Logic::LogicTutorialUI* ui = nullptr;
};

TEST_F(LogicTutorialTest, EachMiniGameIsPlayedOnceUnderItsRoundTitle) {
    StartTutorial();
    ScriptDraws({});
    std::vector<int> shown;
    for (int round = 1; round <= 7; ++round) {
        SCOPED_TRACE(round);
        // Round 3 goes to step 1 + 3 - 1 = 3.
        GoToStep(FIRST_MINIGAME_STEP + round - 1);
        // The list entry is the round less one: round 3 plays entry 2.
        EXPECT_EQ(Sequence().LastUsedMinigame(), round - 1);
        EXPECT_EQ(Title(), "Round " + std::to_string(round));
        // A countdown of nothing: the mini-game is in play at once.
        EXPECT_EQ(Sequence().MinigameState(), Logic::Enums::MinigameState::Started);
        ASSERT_NE(Current(), nullptr);
        shown.push_back(Sequence().LastUsedMinigame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // The tutorial chose them all: nothing was drawn.
    EXPECT_TRUE(draws.empty());
}

TEST_F(LogicTutorialTest, AWrongAnswerLeavesTheStepWaitingAndOnlyARightOneEndsIt) {
    StartTutorial();
    // After the wrong answer the sequence goes on to a drawn mini-game, entry 1.
    ScriptDraws({1});
    GoToStep(FIRST_MINIGAME_STEP);
    ASSERT_NE(Current(), nullptr);
    Current()->IncorrectAnswer();
    // Long enough for the sequence to change to the drawn mini-game, so the step is seen to hold
    // even after that change.
    runner->RunFor(3.0);
    EXPECT_EQ(guide->CurrentStepIndex(), FIRST_MINIGAME_STEP);
    // A notice of another text is not the step's either.
    game->Dispatcher()->Invoke(Kits::GameTutorialManager::TUTORIAL_NOTICE, std::string("Other"));
    EXPECT_EQ(guide->CurrentStepIndex(), FIRST_MINIGAME_STEP);
    Logic::PostTutorialStep();
    EXPECT_EQ(guide->CurrentStepIndex(), FIRST_MINIGAME_STEP + 1);
}

TEST_F(LogicTutorialTest, ThePinButtonPullsOnlyOnceItsStepIsShownAndMovesOnTwoSecondsLater) {
    StartTutorial();
    ScriptDraws({});
    Engine::Button* button = PinButton();
    ASSERT_NE(button, nullptr);
    // Before its step the button's image takes no hits: a press is nobody's.
    button->onClick.Invoke();
    // Longer than the two seconds after which an accepted pull moves the guide on, so a press
    // wrongly taken would show here.
    runner->RunFor(3.0);
    EXPECT_EQ(guide->CurrentStepIndex(), 0);
    EXPECT_FALSE(runner->Logged(Engine::LogType::Warning, "pin button"));

    GoToStep(PIN_LOAD_STEP);
    auto* probe = dynamic_cast<PinProbe*>(Current());
    ASSERT_NE(probe, nullptr);
    button->onClick.Invoke();
    // The probe is already loaded in this step, so only the step's own state can keep the press
    // from reaching it.
    EXPECT_EQ(probe->pulls, 0) << "still the step that shows the puzzle";
    EXPECT_FALSE(button->gameObject()->activeSelf());
    GoToStep(PIN_STEP);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    button->onClick.Invoke();
    EXPECT_EQ(probe->pulls, 1);
    // The two waits stand on either side of the delay: at 1.9 seconds the step must still be
    // there, at 2.1 it must be gone.
    runner->RunFor(1.9);
    EXPECT_EQ(guide->CurrentStepIndex(), PIN_STEP);
    runner->RunFor(0.2);
    EXPECT_EQ(guide->CurrentStepIndex(), LAST_STEP);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(LogicTutorialTest, ItEndsThroughThePlatformFromTheLobbyAndInTheMatchOnAFirstRun) {
    struct Case {
        const char* name;
        bool tutorialButton;
        std::vector<std::string> skipped;
        bool managersStay;
        bool matchLoaded;
    };
    // From the lobby the platform is told of the skipped tutorial, the managers go and no match is
    // loaded. On a first run nothing is reported, the managers stay and the match scene takes the
    // tutorial's place.
    const Case cases[] = {
        {"opened from the lobby", true, {SceneNames::LAUNCH_GAME_SCENE}, false, false},
        {"the first run", false, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform = std::make_shared<Tests::RecordingPlatform>();
        platform->tutorialButtonEntry = c.tutorialButton;
        // Each case gets a platform of its own, set before the tutorial starts, so the skipped
        // list holds the calls of this case alone.
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        StartTutorial();
        ScriptDraws({});
        GoToStep(FIRST_MINIGAME_STEP);
        ASSERT_NE(Current(), nullptr);
        // The popup's close button ends the tutorial where it stands.
        guide->EndTutorial();
        EXPECT_EQ(Current(), nullptr) << "the sequence is reset";
        EXPECT_EQ(platform->skippedTutorials, c.skipped);
        // Ending the tutorial clears the flag, so a later start is not taken for one from the
        // lobby button.
        EXPECT_FALSE(platform->tutorialButtonEntry);
        if (c.tutorialButton) {
            ASSERT_FALSE(platform->interactiveTutorialScenes.empty());
            EXPECT_EQ(platform->interactiveTutorialScenes.back(), SceneNames::TUTORIAL_SCENE);
        }
        // Scene changes are carried out over the next frames, so they are checked only after some
        // have passed.
        runner->Steps(3);
        EXPECT_EQ(ManagerController::Instance() != nullptr, c.managersStay);
        EXPECT_EQ(Loaded(SceneNames::GAME_SCENE), c.matchLoaded);
        EXPECT_EQ(Loaded(SceneNames::TUTORIAL_SCENE), !c.matchLoaded);
        // Ends this case's run before the next one builds its own runner and scenes.
        runner.reset();
    }
}

// `--scene Logic` alone: the entry goes to the tutorial, its end to a match on the engine's own
// generator, and nothing reaches a platform.
TEST_F(LogicTutorialTest, AStandAloneRunGoesThroughTheTutorialToAMatchThatSendsNothing) {
    // With no platform present the recording one stays installed only to show that nothing is sent
    // to it.
    platform->present = false;
    runner = std::make_unique<Tests::FrameRunner>();
    Engine::SceneManager::LoadSceneAsync(SceneNames::LAUNCH_GAME_SCENE, Engine::LoadSceneMode::Single);
    ASSERT_TRUE(runner->StepUntil([] { return Loaded(SceneNames::TUTORIAL_SCENE); }));
    EXPECT_FALSE(Loaded(SceneNames::LAUNCH_GAME_SCENE));
    manager = ManagerController::Instance();
    ASSERT_NE(manager, nullptr);
    guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(runner->StepUntil([&] { return guide->CurrentStepIndex() == 0; }));
    guide->EndTutorial();
    ASSERT_TRUE(runner->StepUntil([] { return Loaded(SceneNames::GAME_SCENE); }));
    EXPECT_FALSE(Loaded(SceneNames::TUTORIAL_SCENE));
    game = Engine::FindObjectOfType<Logic::GameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->IsTutorial());
    // No draws are scripted here, so the mini-game is picked by the engine's own generator.
    ASSERT_TRUE(UntilPlaying());
    Current()->CorrectAnswer();
    // A score above zero makes sure there is something that could have been sent, so the empty
    // lists below mean something.
    EXPECT_GT(Points().GetTotalPoints(), 0);
    Sequence().EndMinigameSequenceForTime(false);
    runner->Step();
    EXPECT_TRUE(game->GameOverShown());
    // Closes the match to its very end, so that the checks below also cover what is sent when the
    // game-over panel goes.
    game->EndGameOverPanel();
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_TRUE(platform->skippedTutorials.empty());
}

}  // namespace
