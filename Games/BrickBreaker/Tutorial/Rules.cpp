/*
 * Lays the interactive tutorial over whatever is loaded, moves it along with two buttons and
 * decides what happens when it ends. BuildInteractiveTutorialScene creates the widgets, hands them
 * to a GameTutorialManager and adds one picture step per table entry, then a closing text step.
 * Afterwards control runs through the manager: the buttons ask it to move, and its finish action
 * calls OnFinish. The picture steps share one description label, so each fills and shows it on
 * entry and clears it when finished.
 */
#include "Games/BrickBreaker/Tutorial/Rules.h"

#include <vector>

#include "Code/Core/SceneLauncher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"
#include "Games/Kits/VedErireAdapter.h"

namespace BrickBreaker {

namespace WB = VEDErire::WidgetBuild;

namespace {

constexpr int TUTORIAL_ORDER = 40;
constexpr const char* NEXT_ONLY = "NEXT";
const Engine::Color INK{0.08f, 0.1f, 0.2f, 1};

// A picture step as the scene sets it: what the picture shows and the words under it.
struct ImageStep {
    const char* picture;
    const char* description;
};

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// order of the entries is the order in which the picture steps are added.
const std::vector<ImageStep>& ImageSteps() {
    static const std::vector<ImageStep> steps = {
        {"#TUT_BRICK_AIM_PICTURE", "#TUT_BRICK_AIM_DESC"},
        {"#TUT_BRICK_VOLLEY_PICTURE", "#TUT_BRICK_VOLLEY_DESC"},
        {"#TUT_BRICK_BRICKS_PICTURE", "#TUT_BRICK_BRICKS_DESC"},
        {"#TUT_BRICK_LIMIT_PICTURE", "#TUT_BRICK_LIMIT_DESC"},
    };
    return steps;
}

// Looked up afresh on each call and null when no manager is found, so callers test the result
// before using it.
Kits::GameTutorialManager* Manager() {
    return Engine::FindObjectOfType<Kits::GameTutorialManager>();
}

}  // namespace

// ---------------------------------------------------------------- elements

void BrickBreakerGameTutorialElements::Start() {
    // The action captures a bare this, so it may run only while this component exists.
    if (Kits::GameTutorialManager* manager = Manager()) manager->SetOnFinishAction([this] { OnFinish(); });
    if (Engine::Button* previous = _previousButton.Get()) {
        previous->gameObject()->SetActive(true);
        // Clearing first leaves PressedPrevious as the button's one listener; the next button
        // below keeps any it already has.
        previous->onClick.Clear();
        previous->onClick.Add(this, &BrickBreakerGameTutorialElements::PressedPrevious);
    }
    if (Engine::Button* next = _nextButton.Get()) {
        next->gameObject()->SetActive(true);
        next->onClick.Add(this, &BrickBreakerGameTutorialElements::PressedNext);
    }
}

void BrickBreakerGameTutorialElements::PressedPrevious() {
    if (Kits::GameTutorialManager* manager = Manager()) manager->Previous();
}

void BrickBreakerGameTutorialElements::PressedNext() {
    if (Kits::GameTutorialManager* manager = Manager()) manager->Next();
}

void BrickBreakerGameTutorialElements::OnFinish() {
    if (!Kits::VedErireAdapter::IsPlatformPresent()) return;
    // The skip is taken only when neither scene is loaded. With the game loaded and the platform's
    // screens closed, for example, the first test fails and just the tutorial scene is unloaded,
    // leaving the match in place.
    const bool gameLoaded = Engine::SceneManager::GetSceneByName(GAME_SCENE) != nullptr;
    const bool platformOpen =
        Engine::SceneManager::GetSceneByName(VEDErire::SceneLauncher::UI_SCENE) != nullptr;
    if (!gameLoaded && !platformOpen) {
        Kits::VedErireAdapter::SkipInteractiveTutorial(GAME_SCENE);
        return;
    }
    if (Engine::SceneManager::GetSceneByName(TUTORIAL_SCENE))
        Engine::SceneManager::UnloadSceneAsync(TUTORIAL_SCENE);
}

// ---------------------------------------------------------------- steps

void StepBrickBreakerShowImage::Execute(Kits::GameTutorialUIElements* elements,
                                        Kits::GameTutorialPopUp* popup) {
    TutorialShowImageStep::Execute(elements, popup);
    Engine::Text* text = _descriptionText.Get();
    // The base step has already run by now, so a step without a label loses only its description.
    if (!text) return;
    Kits::GameTutorialManager* manager = Manager();
    // Without a manager there is nothing to translate with, and the raw key is shown instead.
    text->SetText(manager ? manager->GetLocalizedText(_textLocalizationKey) : _textLocalizationKey);
    text->gameObject()->SetActive(true);
}

void StepBrickBreakerShowImage::FinishedStep() {
    if (Engine::Text* text = _descriptionText.Get()) {
        // The closing text step never touches this label, so without the reset the last picture's
        // words would stay on under it.
        text->SetText("");
        text->gameObject()->SetActive(false);
    }
    TutorialShowImageStep::FinishedStep();
}

// ---------------------------------------------------------------- scenes

void BuildInteractiveTutorialScene() {
    // Alone it needs a camera and input of its own; over the game it uses the game's.
    if (!Engine::Camera::main()) {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        object->AddComponent<Engine::Camera>()->SetOrthographic(true);
    }
    if (!Engine::EventSystem::current())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("BrickBreakerTutorial", TUTORIAL_ORDER);
    Engine::Transform* t = canvas->transform();
    Engine::GameObject* veil = WB::TintedBox("Veil", t, {0, 0}, {0, 0}, {0.05f, 0.07f, 0.16f, 0.92f});
    WB::Stretch(veil);

    auto* elements = canvas->AddComponent<BrickBreakerGameTutorialElements>();
    Engine::Text* description = WB::FitLabel("Description", t, {900, 300}, {0, -260}, 46, "");
    // Hidden until a picture step's Execute fills it and turns it on.
    description->gameObject()->SetActive(false);
    // The two buttons are 320 wide with positions 520 apart, which leaves a gap of 200 between
    // them.
    elements->_previousButton = WB::LabelledButton("PreviousButton", t, {320, 120}, {-260, -700},
                                                   {0.8f, 0.8f, 0.85f, 1}, "BACK", 44, INK);
    elements->_nextButton = WB::LabelledButton("NextButton", t, {320, 120}, {260, -700},
                                               {0.95f, 0.78f, 0.25f, 1}, "NEXT", 44, INK);
    auto* manager = Kits::GameTutorialManager::Build({t, t, {}}, elements, std::string(GAME_SCENE) + ".");
    for (const ImageStep& entry : ImageSteps()) {
        // Every pass makes its own picture panel and caption, the caption coming back through this
        // pointer; the description label and the previous button are the same for all picture
        // steps.
        Engine::Text* words = nullptr;
        Engine::GameObject* picture =
            Kits::TutorialShowImageStep::MakePicturePanel("Picture", t, {900, 760}, {0, 330}, 50, &words);
        // The builder captures the loop's locals by reference, so it has to run before this pass
        // ends.
        manager->AddStep([&](Engine::GameObject* object) {
            auto* step = object->AddComponent<StepBrickBreakerShowImage>();
            step->showPopup = false;
            step->showNextButton = false;
            step->eventTrigger = NEXT_ONLY;
            step->_image = picture;
            step->_imageText = words;
            step->_imageLocalizationKey = entry.picture;
            step->_previousButton = elements->_previousButton.Get()->gameObject();
            step->_descriptionText = description;
            step->_textLocalizationKey = entry.description;
            return step;
        });
    }
    // Unlike the picture steps, this one leaves showPopup and showNextButton at their defaults,
    // since its words appear in the popup.
    manager->AddStep([](Engine::GameObject* object) {
        auto* step = object->AddComponent<StepBrickBreakerShowText>();
        step->stepTitle = "#TUT_BRICK_DONE_TITLE";
        step->stepDescription = "#TUT_BRICK_DONE_DESC";
        step->eventTrigger = NEXT_ONLY;
        step->popupPosition = Kits::TutorialPopupPosition::Center;
        return step;
    });
}

void BuildQuickTutorialScene() {
    Kits::BuildQuickTutorialPages(GAME_SCENE);
}

}  // namespace BrickBreaker
