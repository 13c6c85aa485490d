// The cooking game's own tutorial list over the tutorial kitchen: each step ends on its condition
// in the kitchen (a tap on the overlay, cooking started, the food taken, the coins picked up), lifts
// its objects above the overlay while it shows, and the last hands back to the platform.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Scene/CookingScenes.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Screens/StartScreen.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Tutorial/TutorialManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {
namespace {

using namespace Cooking;

// Every test gets a fresh recording platform, installed before any scene exists, and a frame
// runner of its own. The scene is left to each test, which calls Open() after arranging what the
// manager should find at its start.
class CookingTutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored values outlive a test, so each one begins with none.
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
        runner = std::make_unique<FrameRunner>();
    }
    void TearDown() override {
        // The runner goes before the platform is withdrawn, so whatever it tears down still finds
        // the recording platform in place.
        runner.reset();
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
    }
    // The tutorial kitchen under the own list: tap, cook a patty, take it, pick up the coins.
    TutorialManager* Open() {
        // Filled inside the scene's build callback, so it may be returned only because that
        // callback has run by the end of the step below.
        TutorialManager* manager = nullptr;
        runner->LoadScene(TUTORIAL_KITCHEN_SCENE, [&](Engine::Scene&) {
            parts = BuildKitchenScene({.tutorial = true, .rulesPages = false});
            Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
            object->AddComponent<GameTutorialCooking>();
            manager = object->AddComponent<TutorialManager>();
            title = Engine::GameObject::CreateUI("Title")->AddComponent<Engine::Text>();
            manager->tutorialTitleText = title;
            tap = Engine::GameObject::Create("TapToContinue");
            manager->tapToContinueGroup = tap;
            // The first slot of the first station. Steps 1 and 2 both name it, and the first test
            // reads its depth and takes the food from it.
            Engine::GameObject* grill = parts.world.preparators[0]->preparationSlots[0]->gameObject();
            // currentStepIndex counts through this list: 0 ends on a tap, 1 when cooking starts, 2
            // when the food is taken, 3 when the coins are picked up. Only 1 and 2 name an object
            // of the kitchen.
            manager->tutorialSteps = {{"#COOKING_TUT_WELCOME_TITLE",
                                       "#COOKING_TUT_WELCOME",
                                       120,
                                       0,
                                       false,
                                       TutorialPopupEmotion::SMILE,
                                       {},
                                       {},
                                       TutorialCheckCondition::TAP_TO_CONTINUE},
                                      {"#COOKING_TUT_CLIENT_TITLE",
                                       "#COOKING_TUT_CLIENT",
                                       0,
                                       0,
                                       false,
                                       TutorialPopupEmotion::NONE,
                                       grill,
                                       {},
                                       TutorialCheckCondition::START_PREPARING_FOOD},
                                      {"#COOKING_TUT_SERVE_TITLE",
                                       "#COOKING_TUT_SERVE",
                                       0,
                                       0,
                                       false,
                                       TutorialPopupEmotion::WINK,
                                       grill,
                                       {},
                                       TutorialCheckCondition::PICKUP_FOOD},
                                      {"#COOKING_TUT_END_TITLE",
                                       "#COOKING_TUT_END",
                                       0,
                                       0,
                                       true,
                                       TutorialPopupEmotion::HAPPY,
                                       {},
                                       {},
                                       TutorialCheckCondition::PICKUP_COINS}};
        });
        // The tests read the title and the index straight after Open(), so the frame that brings
        // up step 0 has to pass here.
        runner->Step();
        return manager;
    }
    KitchenSceneParts parts;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::GameObject> tap;
    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<FrameRunner> runner;
};

TEST_F(CookingTutorialManagerTest, EachStepEndsOnItsConditionInTheKitchenAndTheLastHandsBack) {
    TutorialManager& manager = *Open();
    ASSERT_EQ(manager.currentStepIndex, 0);
    EXPECT_TRUE(parts.kitchen->IsRunning()) << "the stations take taps from the start";
    EXPECT_EQ(title->text(), "Welcome to the kitchen");
    EXPECT_TRUE(tap->activeSelf());
    // Frames alone must not end step 0; only the tap does, and the index is read one frame after
    // it.
    runner->Steps(3);
    EXPECT_EQ(manager.currentStepIndex, 0);
    manager.OnOverlayTap();
    runner->Step();
    ASSERT_EQ(manager.currentStepIndex, 1);
    EXPECT_FALSE(tap->activeSelf());
    // The step's object stands above the overlay while the step shows.
    FoodPreparationSlot& grill = *parts.world.preparators[0]->preparationSlots[0];
    // Read while step 1 already shows, so this is the raised depth and not the resting one.
    // Lifting lowers z by LIFT, which is why the slot is later expected back at lifted + LIFT.
    const float lifted = grill.transform()->localPosition().z;

    parts.world.preparators[0]->TryStartPreparation();
    runner->Step();
    ASSERT_EQ(manager.currentStepIndex, 2);
    // Both steps name the same slot, so the change from 1 to 2 must leave its depth alone:
    // dropping it would give lifted + LIFT, lifting it twice lifted - LIFT.
    EXPECT_FLOAT_EQ(grill.transform()->localPosition().z, lifted) << "still the step's object";
    // Long enough for the patty to be done. The index staying at 2 shows that the step waits for
    // the food to be taken, not for it to be ready.
    runner->RunFor(2.5);
    EXPECT_EQ(manager.currentStepIndex, 2) << "done, not yet taken";
    grill.GivePreparedFood();
    ASSERT_TRUE(runner->StepUntil([&] { return manager.currentStepIndex == 3; }, 600));
    EXPECT_FLOAT_EQ(grill.transform()->localPosition().z, lifted + TutorialManager::LIFT) << "back under";
    // The hands were emptied for the last step; the coins lying on the last chair from the start.
    EXPECT_TRUE(KitchenCook::Instance()->cookHands[0].IsFree());
    EXPECT_TRUE(platform->skippedTutorials.empty());
    // The coins may take a while to appear, so up to 900 frames are allowed. The assertion stops
    // the test if they never do, since the next line picks them up.
    ASSERT_TRUE(runner->StepUntil([&] { return parts.world.chairs.back()->coins; }, 900));
    parts.world.chairs.back()->PickupCoins();
    runner->Step();
    EXPECT_EQ(parts.world.score->TotalScore(), 100);
    EXPECT_TRUE(manager.isClosedTutorial);
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Cooking"});
    // The list is finished here, and further frames must not report the tutorial to the platform a
    // second time.
    runner->Steps(3);
    EXPECT_EQ(platform->skippedTutorials.size(), 1u);
}

// Covers leaving early: closing on step 0 reports the tutorial just as finishing the list does,
// without passing through the other steps.
TEST_F(CookingTutorialManagerTest, TheCloseButtonEndsAtOnceAndWithoutThePlatformTheKeysShowRaw) {
    // Has to come before Open(), because the title is written when step 0 comes up.
    platform->present = false;
    TutorialManager& manager = *Open();
    EXPECT_EQ(title->text(), "#COOKING_TUT_WELCOME_TITLE");
    platform->present = true;
    manager.OnCloseButtonPressed();
    EXPECT_TRUE(manager.isClosedTutorial);
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Cooking"});
    // A tap would normally end step 0. After closing it must do nothing, so the index stays at 0.
    manager.OnOverlayTap();
    runner->Steps(2);
    EXPECT_EQ(manager.currentStepIndex, 0);
}

}  // namespace
}  // namespace Tests
