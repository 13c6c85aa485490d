/*
 * Builds the game's three scenes in code and registers each under its scene name. The match and
 * the tutorial share BuildPlayScene, which sets up cameras, lights, sound and canvas around a
 * sleeping controller and wakes it last. The tutorial then lays a second canvas over that scene
 * and feeds a step runner from a fixed table, where each row becomes one step component. The guide
 * reads the finished play scene, so it has to be built second.
 */
#include "Games/LogicChallenge/Scenes/LogicScenes.h"

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/LogicChallenge/AudioSourcesController.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/GameplayPanel.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"
#include "Games/LogicChallenge/Scenes/PlayScreen.h"
#include "Games/LogicChallenge/Tutorial/LogicTutorial.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace WB = VEDErire::WidgetBuild;

namespace {

// The tutorial's order is higher than the game's, so its canvas draws on top of the play screen.
constexpr int CANVAS_ORDER = 10;
constexpr int TUTORIAL_ORDER = 30;
constexpr const char* TUTORIAL_TITLE = "#TUT_INT_TITLE";
// A trigger the game never raises: the step's next button ends it.
constexpr const char* NEXT_ONLY = "NEXT";

Engine::GameObject* MainCamera() {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // Set back along z, so that objects around z = 0 lie in front of the camera.
    object->transform()->SetPosition({0, 0, -10});
    return object;
}

// The tutorial's steps as the scene sets them: the HUD, then each mini-game once (the pin puzzle
// with its pin), then the way to the match.
enum class StepKind { Hud, Minigame, Pin };
// The defaults describe the usual mini-game step, which ends on NEXT_STEP and has no next button,
// so most rows give only a kind, a text and an index.
struct StepEntry {
    StepKind kind;
    const char* description;
    // Read only for the Minigame kind; the other kinds leave it at 0.
    int indexMinigame = 0;
    const char* trigger = ManagerController::NEXT_STEP;
    bool nextButton = false;
    // Under the mini-game, over the bust icons.
    Kits::TutorialPopupPosition position = Kits::TutorialPopupPosition::Bottom;
};

// Built once and kept for the whole run, so references to its rows stay valid. The pin puzzle
// takes two rows: the first loads mini-game 7 and explains it until the next button is pressed,
// the second waits for the pin itself.
const std::vector<StepEntry>& Steps() {
    static const std::vector<StepEntry> steps = {
        {StepKind::Hud, "#LOGIC_TUT_HUD", 0, NEXT_ONLY, true, Kits::TutorialPopupPosition::Center},
        {StepKind::Minigame, "#TIP_ORDER_BADGES", 1},
        {StepKind::Minigame, "#TIP_ODD_BADGE", 2},
        {StepKind::Minigame, "#TIP_BALANCE_SCALES", 3},
        {StepKind::Minigame, "#TIP_ARITHMETIC", 4},
        {StepKind::Minigame, "#TIP_EGG_COUNT", 5},
        {StepKind::Minigame, "#TIP_PICTURE_EQUATIONS", 6},
        {StepKind::Minigame, "#TIP_PULL_THE_PIN", 7, NEXT_ONLY, true},
        {StepKind::Pin, "#TIP_PULL_THE_PIN_INGAME"},
        {StepKind::Hud, "#LOGIC_TUT_READY", 0, NEXT_ONLY, true, Kits::TutorialPopupPosition::Center},
    };
    return steps;
}

// A marker box, hidden until a step shows it.
Engine::GameObject* Marker(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::GameObject* box = WB::TintedBox(name, parent, size, {0, 0}, {1, 0.85f, 0.2f, 0.6f});
    // The marker only points at things, so touches have to pass through it to whatever lies below.
    if (auto* image = box->GetComponent<Engine::Image>()) image->SetRaycastTarget(false);
    box->SetActive(false);
    return box;
}

Engine::Button* PinButton(Engine::Transform* parent) {
    // Over the tutorial level's first pin head, shown with its step; it takes hits only from then.
    Engine::Button* button = WB::TextButton("ClickPin", parent, {220, 220}, {0, 120});
    if (auto* image = button->GetComponent<Engine::Image>()) {
        image->SetColor({1, 1, 1, 0.15f});
        image->SetRaycastTarget(false);
    }
    if (Engine::Text* label = button->GetComponentInChildren<Engine::Text>()) label->SetText("");
    // The pin head's highlight.
    Engine::Image* head = WB::Picture("PinHead", button->transform(), {90, 90});
    head->SetColor({1, 0.85f, 0.2f, 0.9f});
    // The highlight lies over the button, so it must not take the touches meant for it.
    head->SetRaycastTarget(false);
    button->gameObject()->SetActive(false);
    return button;
}

// The kind decides which component is added and what it needs for itself; the popup's settings are
// the same for all kinds and are filled in after the switch. A new StepKind needs a case here, or
// step stays null when those fields are written.
Kits::TutorialExecutionStep* MakeStep(Engine::GameObject* object, const StepEntry& entry, Engine::Transform* guide) {
    Kits::TutorialExecutionStep* step = nullptr;
    switch (entry.kind) {
        case StepKind::Hud:
            step = object->AddComponent<ShowHudPanelStep>();
            break;
        case StepKind::Minigame: {
            auto* load = object->AddComponent<LoadMiniGameStep>();
            load->indexMinigame = entry.indexMinigame;
            step = load;
            break;
        }
        case StepKind::Pin: {
            // The button first, so that the step finds it when it becomes active.
            Engine::Button* button = PinButton(guide);
            // On an active object the new component could wake before _clickPin is set.
            object->SetActive(false);
            auto* pin = object->AddComponent<ClickPinStep>();
            pin->_clickPin = button;
            object->SetActive(true);
            step = pin;
            break;
        }
    }
    step->stepTitle = TUTORIAL_TITLE;
    step->stepDescription = entry.description;
    step->showNextButton = entry.nextButton;
    step->popupPosition = entry.position;
    step->eventTrigger = entry.trigger;
    return step;
}

void BuildGuide(const PlayScene& play) {
    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("TutorialCanvas", TUTORIAL_ORDER);
    Engine::GameObject* guide = WB::Element("LogicTutorial", canvas->transform(), {0, 0}, {0, 0});
    WB::Stretch(guide);
    Engine::Transform* t = guide->transform();
    auto* ui = guide->AddComponent<LogicTutorialUI>();
    // Just above the step's popup, under the mini-game.
    ui->RoundTitleText = WB::FitLabel("RoundTitle", t, {600, 80}, {0, -330}, 56, "");
    // Without a controller or a gameplay panel the HUD reference stays unset.
    if (play.controller && play.controller->_gameplayPanel) ui->HudPanel = play.controller->_gameplayPanel->gameObject();
    ui->Arrow = Marker("Arrow", t, {120, 60});
    ui->Circle = Marker("Circle", t, {200, 200});
    ui->Hand = Marker("Hand", t, {120, 120});

    // Upright: in the middle, over the HUD's lower edge, and above the bust icons.
    auto* runner = Kits::GameTutorialManager::Build({t, t, {0, 560, -560}}, ui, "Logic.");
    // Steps are added in table order. The lambda refers to the local t by reference, so it is
    // meant to be used during this call and not kept.
    for (const StepEntry& entry : Steps())
        runner->AddStep([&](Engine::GameObject* stepObject) { return MakeStep(stepObject, entry, t); });
}

}  // namespace

// The order matters: cameras, lights, sound and canvas come first because the controller is handed
// references to them, and it must have them all before it wakes.
PlayScene BuildPlayScene(bool tutorial) {
    PlayScene play;
    // The game is played upright.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    Engine::GameObject* mainCamera = MainCamera();
    // The pin puzzle is seen through cameras of its own, off until it plays.
    const FluidCameras fluid = MakeFluidCameras();
    Engine::GameObject* mainLight = Engine::GameObject::Create("MainLight");
    Engine::GameObject* fluidsLight = Engine::GameObject::Create("FluidsLight");
    // Off at the start like the pin puzzle's cameras, which leaves the main light as the only one
    // on.
    fluidsLight->SetActive(false);
    play.audio = AudioSourcesController::Create();
    play.canvas = Kits::PortraitScreenCanvas("Canvas", CANVAS_ORDER);

    // Woken once its parts are set, and after the entry's managers.
    Engine::GameObject* object = Engine::GameObject::Create("GameController");
    object->SetActive(false);
    auto* controller = object->AddComponent<GameController>();
    // Set while the controller is still asleep, so it already knows on waking whether this is the
    // tutorial.
    controller->_isTutorial = tutorial;
    controller->_mainCamera = mainCamera;
    controller->_fluidCamera = fluid.fluidCamera;
    controller->_renderFluidCamera = fluid.renderFluidCamera;
    controller->_mainLight = mainLight;
    controller->_fluidsLight = fluidsLight;
    controller->_audioSourcesController = play.audio;
    // With 10 seconds on the clock, the time bonus can reach 10 * 100 = 1000, as much as the base
    // points at multiplier 1. Changing either number shifts the balance between speed and correct
    // answers.
    controller->_secondsPerMinigame = 10.0f;
    controller->_maxBusts = 3;
    controller->_basePoints = 1000;
    controller->_waitSeconds = 1.5f;
    controller->_endingWaitSeconds = 2.0f;
    object->AddComponent<ZuvFunctions>();
    // Runs before the controller is activated, so whatever it connects to the controller is there
    // on waking. BuildGuide later looks for the gameplay panel on this same controller.
    BuildPlayScreen(*play.canvas, *controller);
    object->SetActive(true);
    play.controller = controller;
    return play;
}

// Creates only the manager root, which the score and tips code reach through
// ManagerController::Instance.
void BuildEntryScene(Engine::Scene&) {
    // The shipped mini-game list, read when the controller starts.
    Engine::GameObject::Create("ManagerController")->AddComponent<ManagerController>();
}

void BuildGameScene(Engine::Scene&) {
    BuildPlayScene(false);
}

void BuildTutorialScene(Engine::Scene&) {
    // The inner call finishes first, so the guide receives a play scene whose controller is
    // already awake.
    BuildGuide(BuildPlayScene(true));
}

// Has to run before one of these scenes is loaded by name, since the name leads to its builder
// only through this registration.
void RegisterScenes() {
    Engine::SceneManager::Register(SceneNames::LAUNCH_GAME_SCENE, BuildEntryScene);
    Engine::SceneManager::Register(SceneNames::GAME_SCENE, BuildGameScene);
    Engine::SceneManager::Register(SceneNames::TUTORIAL_SCENE, BuildTutorialScene);
}

}  // namespace Logic
