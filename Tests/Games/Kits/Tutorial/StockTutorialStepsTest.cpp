/*
 * Covers the ready-made tutorial steps, a complete test scene and a tool that captures and
 * restores object positions. The first fixture gives a manager its steps through AddStep and moves
 * it on by direct calls. Under ZUV_DEVELOPER_TOOLS the test scene is walked by clicks on its
 * buttons, from one hole to the next. The tool is then run on a small tree loaded as a scene: it
 * writes the targets and their children to text, and later loads put them back, first by calls and
 * then by keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/Tutorial/DefaultTutorialSteps.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialSaveSystem.h"
#include "Games/Kits/Tutorial/TestTutorial.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

class StockTutorialStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
        manager = Engine::GameObject::Create("GameTutorialManager")->AddComponent<Kits::GameTutorialManager>();
        manager->keyPrefix = "StockStepsTest.";
        elements = Engine::GameObject::Create("Elements")->AddComponent<Kits::DefaultTutorialUIElements>();
        // The manager gets no popup and no shade here, so its steps have to run without them.
        manager->_uiElements = elements;
    }
    void TearDown() override {
        // The text must be the same as keyPrefix above, or the finish stored by a test would stay
        // behind.
        Engine::Preferences::DeleteKey(std::string("StockStepsTest.") + Kits::GameTutorialManager::FINISHED_KEY);
    }
    // Hidden from the start, so a marker found active was shown by a step.
    Engine::GameObject* Marker(const std::string& name) {
        Engine::GameObject* marker = Engine::GameObject::Create(name);
        marker->SetActive(false);
        return marker;
    }

    Tests::FrameRunner run;
    Kits::GameTutorialManager* manager = nullptr;
    Kits::DefaultTutorialUIElements* elements = nullptr;
};

TEST_F(StockTutorialStepsTest, TheIndicatorStepShowsAndHidesOnlyTheMarkersItHas) {
    Engine::GameObject* hand = Marker("Hand");
    Engine::GameObject* other = Marker("Arrow");
    // AddStep hands the callback an object, and the callback adds the component and returns it.
    // The cast back is valid because this callback makes exactly that type.
    auto* pointing = static_cast<Kits::DefaultIndicatorStep*>(manager->AddStep([&](Engine::GameObject* object) {
        auto* step = object->AddComponent<Kits::DefaultIndicatorStep>();
        // Just the hand is given to the step. The arrow is in the scene but unknown to it, so it
        // has to stay hidden.
        step->Hand = hand;
        step->eventTrigger = "TAP";
        return step;
    }));
    manager->AddStep([](Engine::GameObject* object) {
        auto* step = object->AddComponent<Kits::DefaultTextStep>();
        step->eventTrigger = "READ";
        return step;
    });
    run.Steps(3);
    ASSERT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    // The step keeps the elements the manager ran it with.
    EXPECT_EQ(pointing->_uiElements.Get(), elements);
    // Leaving the step is what hides its marker again.
    manager->Next();
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_EQ(manager->CurrentStepIndex(), 1);
    manager->Next();
    EXPECT_TRUE(manager->IsFinished());
}

#ifdef ZUV_DEVELOPER_TOOLS

TEST(TestTutorialTest, ItsThreeButtonsWalkTheStepsThroughTheirHoles) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1920, 1080);
    Tests::UiDriver ui{run};
    // Deleted at both ends of the test, so an earlier finish cannot be found here and none is left
    // for a later run.
    Engine::Preferences::DeleteKey(std::string("TestTutorial.") + Kits::GameTutorialManager::FINISHED_KEY);
    Kits::GameTutorialManager* manager = Kits::BuildTestTutorialScene();
    run.Steps(2);
    // Looks the button up by name at each call, so 2 finds "Button2".
    auto button = [](int n) { return Engine::GameObject::Find("Button" + std::to_string(n)); };
    ASSERT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "ANIMATE STEP 1"));
    EXPECT_EQ(manager->_popup->_title->text(), "Test tutorial");
    EXPECT_EQ(manager->Holes().size(), 1u);
    // Outside the hole the shade takes the tap.
    ui.Click(button(2));
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    ui.Click(button(1));
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    EXPECT_EQ(manager->Holes().size(), 2u);
    // Button 1 completed the step before, but in this one its tap changes nothing, although the
    // step has two holes. It takes button 2 to go on.
    ui.Click(button(1));
    EXPECT_EQ(manager->CurrentStepIndex(), 1);
    ui.Click(button(2));
    ASSERT_EQ(manager->CurrentStepIndex(), 2);
    EXPECT_EQ(manager->_popup->_stepNumber->text(), "2");
    run.Step();
    // The hand is checked one frame after the step was reached and not at once.
    EXPECT_TRUE(Engine::GameObject::Find("Hand")->activeSelf());
    ui.Click(button(3));
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_FALSE(manager->_fadeBackground->activeSelf());
    Engine::Preferences::DeleteKey(std::string("TestTutorial.") + Kits::GameTutorialManager::FINISHED_KEY);
}

// Board ─ Row0, Row1, Row2 ─ Cell0, Cell1 (Cell1 has a child Dot).
class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.LoadScene("CaptureScene", [this](Engine::Scene&) {
            // Names and codes are built from sibling indices, so the order of creation matters:
            // the board comes first and gets index 0.
            board = Engine::GameObject::Create("Board");
            // The rows share one name, so only their index tells them apart.
            for (int i = 0; i < 3; ++i) rows.push_back(Engine::GameObject::Create("Row", board->transform()));
            Engine::GameObject::Create("Cell", rows[2]->transform());
            cell = Engine::GameObject::Create("Cell", rows[2]->transform());
            dot = Engine::GameObject::Create("Dot", cell->transform());
            tool = Engine::GameObject::Create("Tool")->AddComponent<Kits::GameTutorialSaveSystem>();
        });
    }
    // One frame with the key down and one with it up, so pressing the same key again counts as a
    // new press. The character itself serves as the key code.
    void Press(char key) {
        Engine::Input::InjectKey(static_cast<Engine::KeyCode>(key), true);
        run.Step();
        Engine::Input::InjectKey(static_cast<Engine::KeyCode>(key), false);
        run.Step();
    }

    Tests::FrameRunner run;
    Engine::GameObject* board = nullptr;
    std::vector<Engine::GameObject*> rows;
    Engine::GameObject* cell = nullptr;
    Engine::GameObject* dot = nullptr;
    Kits::GameTutorialSaveSystem* tool = nullptr;
};

TEST_F(SaveSystemTest, ObjectsAreNamedByTheirPathAndCodedByTheirIndicesChildrenFirst) {
    // Each part is the name, three underscores and the index among its siblings. The cell is the
    // second child of the third row, which gives 0-2-1.
    EXPECT_EQ(Kits::GameTutorialSaveSystem::FullPathName(*cell), "/Board___0/Row___2/Cell___1");
    EXPECT_EQ(Kits::GameTutorialSaveSystem::IndexPath(*cell), "0-2-1");
    tool->targets = {cell};
    cell->transform()->SetPosition({1, 2, 3});
    tool->SaveObjectsState();
    // One target gives two items, because the dot below the cell is captured along with it and
    // comes first.
    ASSERT_EQ(tool->items.objects.size(), 2u);
    EXPECT_EQ(tool->items.objects[0].name, "/Board___0/Row___2/Cell___1/Dot___0");
    EXPECT_EQ(tool->items.objects[0].code, "0-2-1-0");
    EXPECT_EQ(tool->items.objects[1].code, "0-2-1");
    EXPECT_EQ(tool->items.objects[1].position.x, 1);
    ASSERT_EQ(tool->loadStates.size(), 1u);
    // Saving appends the text to loadStates and keeps the same text in loadText.
    EXPECT_EQ(tool->loadText, tool->loadStates[0]);
    // Compares only the start of the text, up to the first position value, so the way numbers are
    // written is left open.
    EXPECT_EQ(tool->loadText.rfind("{\"objects\":[{\"name\":\"/Board___0/Row___2/Cell___1/Dot___0\",\"code\":\"0-2-1-0\","
                                   "\"position\":{\"x\":",
                                   0),
              0u);
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Perform operation"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "SAVING"));
}

TEST_F(SaveSystemTest, LoadingPutsTheParentBackBeforeItsChildren) {
    tool->targets = {rows[2]};
    rows[2]->transform()->SetPosition({10, 0, 0});
    dot->transform()->SetPosition({10, 5, 0});
    tool->SaveObjectsState();
    rows[2]->transform()->SetPosition({-40, 0, 0});
    dot->transform()->SetPosition({0, 0, 0});
    // The capture lists children first, so loading has to take the parent first. Were the dot put
    // at x 10 while the row stood at -40, moving the row to 10 would carry it on by 50, to 60.
    tool->Load(0);
    EXPECT_EQ(rows[2]->transform()->position().x, 10);
    // Placed after its parent, the dot keeps where it was captured.
    EXPECT_EQ(dot->transform()->position().x, 10);
    EXPECT_EQ(dot->transform()->position().y, 5);
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "LOADING"));
    // A capture that is not there is passed over.
    tool->Load(7);
}

TEST_F(SaveSystemTest, TheKeysSaveCaptureAndLoadByPosition) {
    tool->targets = {board};
    // A key to press and the board's x expected after it.
    struct Case {
        char key;
        float x;
    };
    // Each R captures and saves at the next position; S saves the last capture once more.
    for (float x : {0.f, 1.f, 2.f, 3.f, 4.f}) {
        // The board's x equals the position of the capture in the list, so the x found after a
        // load tells which capture it was.
        board->transform()->SetPosition({x, 0, 0});
        Press('r');
    }
    ASSERT_EQ(tool->loadStates.size(), 5u);
    Press('s');
    EXPECT_EQ(tool->loadStates.size(), 6u);
    // A digit loads the capture at that position and l loads the first, at x 0. Each expected x
    // differs from the one before it, starting from 4, so a key that did nothing would fail.
    for (const Case& c : {Case{'3', 3}, Case{'1', 1}, Case{'l', 0}, Case{'4', 4}}) {
        SCOPED_TRACE(c.key);
        Press(c.key);
        EXPECT_EQ(board->transform()->position().x, c.x);
    }
}

#endif

}  // namespace
