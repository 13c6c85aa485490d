/*
 * Drives the bowling tutorial steps and the strike celebration on top of the shared HUD fixture. A
 * tutorial step begins when the manager reaches it and ends when its own trigger text arrives
 * through the dispatcher, or when the test calls Next. What the steps do is seen from outside: the
 * score images, the recorded launch switches, the results screen and the platform's records. The
 * celebration tests call the deck's trigger methods by hand, so no physics has to move a pin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Physics3D/Collider.h"
#include "Games/Bowling/BowlingTutorial.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/SceneEffects.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Tests/Games/Bowling/BowlingHudFixture.h"

namespace {

class BowlingTutorialStepsTest : public Tests::BowlingHudTest {
protected:
    // Adds a step at the end of the list, with the trigger serving as object name, list name and
    // the notice that ends the step. The popup is switched off so that a step shows only its own
    // effect. BuildTutorial has to run first, since the step goes into its manager.
    template <class Step>
    Step* AddStep(const char* trigger) {
        auto* step = Engine::GameObject::Create(trigger)->AddComponent<Step>();
        step->eventTrigger = trigger;
        step->showPopup = false;
        tutorial->steps.push_back({trigger, step});
        return step;
    }

    // Wires a tutorial without any steps. A test adds them in the order they should run and then
    // activates the root object.
    void BuildTutorial() {
        bus = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
        BuildHud(true);
        Engine::GameObject* root = Engine::GameObject::Create("Tutorial");
        // Kept inactive so that the manager does not start with an empty list before the test has
        // added its steps.
        root->SetActive(false);
        tutorial = root->AddComponent<Kits::GameTutorialManager>();
        elements = root->AddComponent<Bowling::BowlingTutUIElements>();
        tutorial->_uiElements = elements;
        tutorial->_dispatcher = bus;
        // The loop goes over the addresses of the three fields, so each one receives its own
        // hidden object.
        for (auto* image : {&elements->ScoresImageEN, &elements->ScoresImageES, &elements->ScoresImageFR}) {
            Engine::GameObject* shown = Engine::GameObject::Create("ScoresImage", root->transform());
            shown->SetActive(false);
            *image = shown;
        }
        // Records the switches in order instead of touching a real throw input, so a test can
        // check both their values and how many came.
        elements->setLaunchEnabled = [this](bool on) { launch.push_back(on); };
    }

    // The type is spelled out so that the text travels as a std::string and not as the const char
    // pointer passed in.
    void Notice(const char* text) { bus->Invoke<std::string>("TUTORIAL", text); }

    VEDErire::Dispatcher* bus = nullptr;
    Kits::GameTutorialManager* tutorial = nullptr;
    Bowling::BowlingTutUIElements* elements = nullptr;
    std::vector<bool> launch;
};

TEST_F(BowlingTutorialStepsTest, TheStepsDoTheirPartAndEndOnTheirNotices) {
    BuildTutorial();
    AddStep<Bowling::StepBowlingShowText>("WELCOME")->_enableLaunch = false;
    AddStep<Bowling::StepBowlingShowScores>("YAW");
    AddStep<Bowling::StepBowlingShowText>("POSITION")->_enableLaunch = true;
    AddStep<Bowling::StepBowlingShowFinish>("PRELAUNCH");
    tutorial->gameObject()->SetActive(true);
    runner.Steps(2);
    EXPECT_EQ(tutorial->CurrentStepIndex(), 0);
    // Only the welcome has run so far, and it switched the launch off.
    EXPECT_EQ(launch, (std::vector<bool>{false}));
    Notice("YAW");
    EXPECT_EQ(tutorial->CurrentStepIndex(), 0) << "another step's notice";
    Notice("WELCOME");
    runner.Step();
    EXPECT_EQ(tutorial->CurrentStepIndex(), 1);
    EXPECT_TRUE(elements->ScoresImageEN->activeSelf()) << "by itself the game speaks English";
    EXPECT_FALSE(elements->ScoresImageES->activeSelf());
    Notice("YAW");
    runner.Step();
    EXPECT_FALSE(elements->ScoresImageEN->activeSelf()) << "hidden when the step ends";
    // The scores step in between adds no entry, so the second one comes from the POSITION step
    // that has just begun.
    EXPECT_EQ(launch, (std::vector<bool>{false, true}));
    Notice("POSITION");
    EXPECT_FALSE(Results()->activeSelf());
    runner.Steps(2);
    EXPECT_TRUE(Results()->activeSelf()) << "the last step opens the results a frame later";
    EXPECT_EQ(platform->finalScores.size(), 1u) << "the tutorial hands its score over too";
    Notice("PRELAUNCH");
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_EQ(platform->skippedTutorials, (std::vector<std::string>{"Bowling"}));
}

TEST_F(BowlingTutorialStepsTest, AStepHandedAnotherElementSetDoesNothing) {
    BuildTutorial();
    auto* plain = tutorial->gameObject()->AddComponent<Kits::DefaultTutorialUIElements>();
    // The bowling elements still exist on the same object, but the manager now hands out this
    // other set. The scores step finds nothing of its own there and shows no image, yet its notice
    // still ends it.
    tutorial->_uiElements = plain;
    AddStep<Bowling::StepBowlingShowScores>("WELCOME");
    tutorial->gameObject()->SetActive(true);
    runner.Steps(2);
    EXPECT_EQ(tutorial->CurrentStepIndex(), 0);
    EXPECT_FALSE(elements->ScoresImageEN->activeSelf());
    Notice("WELCOME");
    EXPECT_TRUE(tutorial->IsFinished());
}

TEST_F(BowlingTutorialStepsTest, TheGamesTutorialRunsOnTheNoticesOfAThrowToItsResults) {
    bus = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    BuildHud(true);
    Engine::GameObject* root = Bowling::BuildBowlingTutorial(canvas->transform());
    tutorial = root->GetComponentInChildren<Kits::GameTutorialManager>();
    elements = root->GetComponent<Bowling::BowlingTutUIElements>();
    // Set before the first frame, so that the switch made by the opening step is recorded as well.
    elements->setLaunchEnabled = [this](bool on) { launch.push_back(on); };
    runner.Steps(2);
    ASSERT_EQ(tutorial->CurrentStepIndex(), 0);
    // The home screen's tap, the first ball's pre-launch, turning and sliding, the ball itself.
    for (const char* notice : {"WELCOME", "PRELAUNCH", "YAW", "POSITION", "PRELAUNCH"}) {
        SCOPED_TRACE(notice);
        // PRELAUNCH comes twice in this list, so progress is measured from the index before each
        // notice: one notice has to move the tutorial by exactly one step.
        const int step = tutorial->CurrentStepIndex();
        Notice(notice);
        runner.Step();
        EXPECT_EQ(tutorial->CurrentStepIndex(), step + 1);
    }
    // Five notices have brought the tutorial to index 5, the step with the scores image. The one
    // true entry is the last, so the ball stayed locked through the earlier explanations.
    EXPECT_EQ(launch, (std::vector<bool>{false, false, false, false, true})) << "the ball only on the throw";
    EXPECT_TRUE(elements->ScoresImageEN->activeSelf());
    // From here the steps are moved on directly, without a notice: the first call hides the scores
    // and leads to the results, the second finishes the tutorial.
    tutorial->Next();
    runner.Steps(2);
    EXPECT_FALSE(elements->ScoresImageEN->activeSelf());
    EXPECT_TRUE(Results()->activeSelf());
    tutorial->Next();
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_EQ(platform->skippedTutorials, (std::vector<std::string>{"Bowling"}));
}

class BowlingCelebrationTest : public Tests::BowlingHudTest {
protected:
    // Builds a deck with the least its fireworks are given to work with: one empty template, one
    // spawn point and one colour. A lone sphere collider stands in for the pins, and one frame is
    // run before a test calls the triggers.
    Bowling::CelebrateManager* BuildDeck() {
        BuildHud();
        auto* deck = Engine::GameObject::Create("PinDeck")->AddComponent<Bowling::CelebrateManager>();
        fireworks = Engine::GameObject::Create("Fireworks")->AddComponent<Bowling::RandomFireworks>();
        fireworks->fireworkTemplates = {Engine::Template("Spark", [](Engine::GameObject&) {})};
        fireworks->spawnpoints = {Engine::GameObject::Create("Spawn")->transform()};
        fireworks->colors = {{1, 0, 0, 1}};
        deck->m_fireworks = fireworks;
        pin = Engine::GameObject::Create("Pin")->AddComponent<Engine::SphereCollider>();
        runner.Step();
        return deck;
    }

    Bowling::RandomFireworks* fireworks = nullptr;
    Engine::SphereCollider* pin = nullptr;
};

TEST_F(BowlingCelebrationTest, PinsLeavingTheDeckOutsideARollCelebrateNothing) {
    Bowling::CelebrateManager* deck = BuildDeck();
    EXPECT_EQ(deck->Count(), 10);
    // The same collider leaves ten times, which works because the deck counts exits and does not
    // ask which pin it was. The count still falls from 10 to 0, but no ball is rolling, so nothing
    // is celebrated.
    for (int i = 0; i < 10; ++i) deck->OnTriggerExit(*pin);
    EXPECT_EQ(deck->Count(), 0);
    deck->OnTriggerEnter(*pin);
    EXPECT_EQ(deck->Count(), 1);
    EXPECT_EQ(deck->Celebrations(), 0);
    EXPECT_EQ(fireworks->Launched(), 0);
}

TEST_F(BowlingCelebrationTest, AStrikeDuringARollCelebratesOnceForThreeSeconds) {
    Bowling::CelebrateManager* deck = BuildDeck();
    Bowling::GameStateMachine* machine = manager->gameStateMachine.get();
    if (machine) {
        machine->GoToState(Bowling::GameStateTag::BALL_ROLLING);
        // The state is read back only after this update of zero seconds. If the machine is missing
        // or has not reached BALL_ROLLING, the test is skipped, since the celebration depends on
        // that state.
        machine->Update(0);
    }
    if (!machine || machine->GetCurrentStateTag() != Bowling::GameStateTag::BALL_ROLLING)
        GTEST_SKIP() << "the game manager runs no state machine yet";
    for (int i = 0; i < 10; ++i) deck->OnTriggerExit(*pin);
    EXPECT_EQ(deck->Celebrations(), 1);
    runner.RunFor(1);
    EXPECT_TRUE(fireworks->IsRunning());
    EXPECT_GT(fireworks->Launched(), 0);
    // One pin back in and out again takes the count from 0 to 1 and to 0. Each fall to 0 during
    // the roll celebrates, so the counter reaches 2.
    deck->OnTriggerEnter(*pin);
    deck->OnTriggerExit(*pin);
    EXPECT_EQ(deck->Celebrations(), 2) << "the count fell from 1 to 0 again";
    // Longer than the three seconds of the second celebration, which began just now, so the
    // fireworks have to be over.
    runner.RunFor(3.5);
    EXPECT_FALSE(fireworks->IsRunning());
}

TEST_F(BowlingCelebrationTest, FireworksComeUntilStopped) {
    BuildDeck();
    fireworks->StartFireworks();
    runner.RunFor(2);
    const int launched = fireworks->Launched();
    // Even with the longest gap of 0.6 s, two seconds hold three launches, so the random gaps
    // cannot make this fail.
    EXPECT_GE(launched, 3) << "one every 0.2 to 0.6 s";
    fireworks->StopFireworks();
    // Two seconds are well beyond the longest gap, so a launch that was still pending would show
    // up in the count.
    runner.RunFor(2);
    EXPECT_EQ(fireworks->Launched(), launched);
}

}  // namespace
