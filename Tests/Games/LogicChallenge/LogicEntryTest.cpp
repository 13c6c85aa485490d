/*
 * Checks how the game is entered: which managers the controller creates, which scene it picks and
 * what happens when that scene is not registered. The first test uses the fixture's StartGame,
 * which switches scene loading off; the last builds its own entry scene so that loading really
 * runs. The controller and ZuvFunctions are reached through a static Instance, so the tests also
 * check that the first object keeps that place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/Managers.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::ManagerController;
using Logic::SceneNames;

using LogicEntryTest = Tests::LogicTest;

TEST_F(LogicEntryTest, TheControllerAddsItsManagersToItsOwnObjectAndASecondOneGoes) {
    StartGame(Tests::TestMinigameList(7));
    Engine::GameObject* root = manager->gameObject();
    EXPECT_EQ(ManagerController::Instance(), manager);
    EXPECT_EQ(manager->SaveManager(), root->GetComponent<Logic::SaveManager>());
    EXPECT_EQ(manager->AudioManager(), root->GetComponent<Logic::GameAudioManager>());
    EXPECT_EQ(manager->ParticlesManager(), root->GetComponent<Logic::ParticlesManager>());
    EXPECT_EQ(manager->MinigameManager(), root->GetComponent<Logic::MinigameManager>());
    EXPECT_EQ(manager->PointsManager(), root->GetComponent<Logic::PointsManager>());
    EXPECT_EQ(manager->CameraManager(), root->GetComponent<Logic::CameraManager>());
    EXPECT_EQ(manager->LightsManager(), root->GetComponent<Logic::LightsManager>());
    EXPECT_NE(manager->SaveManager(), nullptr);
    // The managers and the play scene live on separate objects, so this shows that the game
    // controller made itself known to them when it woke.
    EXPECT_EQ(Sequence().GetGameController(), game);
    EXPECT_EQ(Points().GetGameController(), game);

    ZuvFunctions* door = ZuvFunctions::Instance();
    ASSERT_NE(door, nullptr);
    // Held as a Ref so that it can be tested after the object is destroyed: the checks below
    // expect it to turn false, where a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> second = Engine::GameObject::Create("Managers again");
    second->AddComponent<ManagerController>();
    Engine::Ref<Engine::GameObject> secondDoor = Engine::GameObject::Create("Door again");
    secondDoor->AddComponent<ZuvFunctions>();
    runner->Step();
    EXPECT_EQ(ManagerController::Instance(), manager);
    EXPECT_EQ(ZuvFunctions::Instance(), door);
    EXPECT_FALSE(second);
    EXPECT_FALSE(secondDoor);
    // Two controllers and two doors were created, but the seed was asked for once.
    EXPECT_EQ(platform->seedRequests, 1);
}

TEST_F(LogicEntryTest, TheEntryGoesOnToThePlayOrTheTutorialScene) {
    struct Case {
        const char* name;
        bool present;
        bool chooses;
        const char* scene;
        int markedShown;
        std::vector<std::string> postLoading;
    };
    // With a platform present, the play scene is named for post-loading in both cases, even when
    // the tutorial comes first. Stand-alone goes to the tutorial too, but marks nothing as shown
    // and names no scene.
    const Case cases[] = {
        {"a match", true, false, SceneNames::GAME_SCENE, 0, {SceneNames::GAME_SCENE}},
        {"the first run or the tutorial button", true, true, SceneNames::TUTORIAL_SCENE, 1, {SceneNames::GAME_SCENE}},
        {"stand-alone", false, false, SceneNames::TUTORIAL_SCENE, 0, {}},
    };
    for (const Case& c : cases) {
        // A new platform for each case, as its counters and lists only grow and would carry over.
        platform = std::make_shared<Tests::RecordingPlatform>();
        platform->present = c.present;
        platform->choosesTutorial = c.chooses;
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        EXPECT_EQ(ManagerController::ChooseScene(), c.scene) << c.name;
        EXPECT_EQ(platform->tutorialsMarkedShown, c.markedShown) << c.name;
        EXPECT_EQ(platform->postLoadingScenes, c.postLoading) << c.name;
    }
}

TEST_F(LogicEntryTest, WithoutATutorialSceneInTheBuildTheEntryLoadsThePlayScene) {
    // Stand-alone the controller picks the tutorial, as the table above shows, which is what makes
    // this test reach the fallback.
    platform->present = false;
    bool built = false;
    Engine::SceneManager::Register(SceneNames::GAME_SCENE, [&](Engine::Scene&) { built = true; });
    // The test means something only while no tutorial scene is registered, so it stops here if one
    // is.
    const bool hadTutorial = Engine::SceneManager::IsRegistered(SceneNames::TUTORIAL_SCENE);
    ASSERT_FALSE(hadTutorial);
    Engine::Testing::LogCapture logs;
    // StartGame is not used because it turns _loadScenes off; here the default must stay for the
    // entry to move on by itself.
    runner = std::make_unique<Tests::FrameRunner>();
    runner->LoadScene("LogicEntry", [&](Engine::Scene&) {
        auto* entry = Engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
        entry->_minigameDataList = Tests::TestMinigameList(7);
    });
    EXPECT_TRUE(runner->StepUntil([&] { return built; }, 10));
    EXPECT_NE(ManagerController::Instance(), nullptr);  // it outlives the entry scene
    EXPECT_TRUE(logs.Has(Engine::LogType::Log, "no interactive tutorial in this build"));
    runner.reset();
    // The registered builder holds a reference to the local flag, so it has to go before the test
    // returns.
    Engine::SceneManager::Unregister(SceneNames::GAME_SCENE);
}

}  // namespace
