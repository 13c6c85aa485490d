/*
 * Builds a small tutorial scene in code and wires its three buttons to the notices that its steps
 * wait for. A click goes through a trigger method to Raise, which sends the event's text over the
 * dispatcher, and a step carries the same text in eventTrigger. The scene builder works in
 * dependency order: event system and dispatcher, canvas, buttons and hand, then the manager, and
 * last the steps that refer to those objects. The code exists only in builds that define
 * ZUV_DEVELOPER_TOOLS.
 */
#include "Games/Kits/Tutorial/TestTutorial.h"

#ifdef ZUV_DEVELOPER_TOOLS

#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/CardTable.h"
#include "Games/Kits/Tutorial/DefaultTutorialSteps.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"

namespace Kits {

namespace WB = VEDErire::WidgetBuild;

void TestTutorial::TriggerEvent1() {
    Raise(EVENT_1);
}

void TestTutorial::TriggerEvent2() {
    Raise(EVENT_2);
}

void TestTutorial::TriggerEvent3() {
    Raise(EVENT_3);
}

void TestTutorial::Raise(const char* event) {
    // The dispatcher is looked up at each click, so the component keeps no pointer to it; when
    // there is none, the click does nothing.
    if (auto* dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>())
        dispatcher->Invoke(GameTutorialManager::TUTORIAL_NOTICE, std::string(event));
}

// Only logs that the call arrived; the step's popup and highlight come from the fields that the
// scene builder sets.
void TestTutorialStep1::Execute(GameTutorialUIElements*, GameTutorialPopUp*) {
    Engine::Debug::Log("ANIMATE STEP 1");
}

GameTutorialManager* BuildTestTutorialScene() {
    // Both objects are made only when none is found, so a scene that already has them gets no
    // second one.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    if (!Engine::FindObjectOfType<VEDErire::Dispatcher>())
        Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    Engine::Transform* root = LandscapeScreenCanvas("TestTutorialCanvas", 10, true)->transform();
    // Added first, so that the siblings added after it are drawn above it.
    WB::Stretch(WB::TintedBox("Background", root, {0, 0}, {}, {0.16f, 0.3f, 0.45f, 1}));
    auto* test = root->gameObject()->AddComponent<TestTutorial>();
    Engine::Button* buttons[3] = {};
    // The order must match the button order: index 0 is the button labelled 1 and raises EVENT_1.
    void (TestTutorial::*triggers[3])() = {&TestTutorial::TriggerEvent1, &TestTutorial::TriggerEvent2,
                                           &TestTutorial::TriggerEvent3};
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        // The x positions come out as -520, 0 and 520; with a width of 320 that leaves a gap of
        // 200 between neighbours.
        buttons[i] = WB::LabelledButton("Button" + number, root, {320, 140}, {-520.f + 520 * i, 200},
                                        {0.95f, 0.75f, 0.2f, 1}, number, 64, Engine::Color::Black());
        buttons[i]->onClick.Add(test, triggers[i]);
    }
    auto* elements = root->gameObject()->AddComponent<DefaultTutorialUIElements>();
    // Placed relative to the third button at 520, 200: 90 to the right and 110 down gives 610, 90.
    Engine::Image* hand = WB::Picture("Hand", root, {120, 90}, {520 + 90, 200 - 110});
    hand->SetColor({0.96f, 0.8f, 0.65f, 1});
    // Keeps the hand from taking clicks meant for whatever lies beneath it.
    hand->SetRaycastTarget(false);
    Engine::Text* handLabel = WB::Label("Label", hand->transform(), {120, 90});
    handLabel->SetText("TAP");
    handLabel->SetFontSize(30);
    handLabel->SetColor(Engine::Color::Black());
    hand->gameObject()->SetActive(false);
    elements->Hand = hand->gameObject();

    GameTutorialManager* manager = GameTutorialManager::Build({root, nullptr, {}, true}, elements, "TestTutorial.");
    // The hand stands above the shade.
    hand->transform()->SetAsLastSibling();
    // Takes the base type so that one helper fills all three kinds of step. Without a next button,
    // a step waits for the notice named by its trigger.
    auto common = [](TutorialExecutionStep& step, const char* description, const char* trigger) {
        step.stepTitle = "#TEST_TUTORIAL_TITLE";
        step.stepDescription = description;
        step.showNextButton = false;
        step.popupPosition = TutorialPopupPosition::Bottom;
        step.eventTrigger = trigger;
    };
    // The step builders capture locals of this function by reference, so they must not run after
    // it has returned.
    manager->AddStep([&](Engine::GameObject* object) {
        auto* step = object->AddComponent<TestTutorialStep1>();
        common(*step, "#TEST_TUTORIAL_STEP1", TestTutorial::EVENT_1);
        step->targetObject = {buttons[0]->gameObject()};
        return step;
    });
    manager->AddStep([&](Engine::GameObject* object) {
        auto* step = object->AddComponent<DefaultTextStep>();
        common(*step, "#TEST_TUTORIAL_STEP2", TestTutorial::EVENT_2);
        // Two targets, but only the second button raises EVENT_2; a click on the first sends
        // ClickButton1, which is not this step's trigger.
        step->targetObject = {buttons[0]->gameObject(), buttons[1]->gameObject()};
        return step;
    });
    manager->AddStep([&](Engine::GameObject* object) {
        auto* step = object->AddComponent<DefaultIndicatorStep>();
        common(*step, "#TEST_TUTORIAL_STEP3", TestTutorial::EVENT_3);
        step->Hand = hand->gameObject();
        step->targetObject = {buttons[2]->gameObject()};
        return step;
    });
    return manager;
}

}  // namespace Kits

#endif
