/*
 * Shows the rules of ball blast as picture pages with a text under each, and decides where the
 * player goes after the last one. BuildQuickTutorialScene lays out the canvas, the two buttons and
 * one step per rules text, all driven by a tutorial manager. The buttons only ask that manager for
 * the previous or next page, and the manager calls back into OnFinish when the pages end. A step
 * fills its description when it executes and empties it when it finishes.
 */
#include "Games/BallBlast/Tutorial/CannonTutorial.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Tutorial/RulesTexts.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Engine/UI/EventSystem.h"

namespace VEDErire {

// Looks the manager up in the loaded scenes, so the manager must exist before this runs. Without
// one the buttons still show, but pressing them does nothing.
void CannonGameTutorialElements::Start() {
    _manager = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    if (_manager) _manager->SetOnFinishAction([this] { OnFinish(); });
    for (Engine::Button* button : {_previousButton.Get(), _nextButton.Get()})
        if (button) button->gameObject()->SetActive(true);
    AddListeners();
}

void CannonGameTutorialElements::AddListeners() {
    if (Engine::Button* previous = _previousButton.Get()) {
        // Cleared first, so that running this again leaves one listener per button and a press
        // still turns a single page.
        previous->onClick.Clear();
        previous->onClick.Add([this] {
            if (_manager) _manager->Previous();
        });
    }
    if (Engine::Button* next = _nextButton.Get()) {
        next->onClick.Clear();
        next->onClick.Add([this] {
            if (_manager) _manager->Next();
        });
    }
}

void CannonGameTutorialElements::OnFinish() {
    ++_finishes;
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    if (!platform.IsPresent()) {
        // Played alone, the pages lead into the game.
        Engine::SceneManager::LoadScene(BallBlast::GAME_SCENE);
        return;
    }
    // Laid over the match or over the platform, the pages go away; a first run leads into the match.
    if (Engine::SceneManager::GetSceneByName(BallBlast::GAME_SCENE) || platform.IsZuvOpen())
        platform.HideQuickTutorial();
    else
        platform.SkipInteractiveTutorial(BallBlast::GAME_SCENE);
}

// The base step runs first, then the description is filled and shown. With no manager to
// translate, the localization key itself appears as the text.
void StepCannonShowImage::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    TutorialShowImageStep::Execute(elements, popup);
    Engine::Text* description = _descriptionText.Get();
    if (!description) return;
    Kits::GameTutorialManager* manager = Manager();
    description->SetText(manager ? manager->GetLocalizedText(_textLocalizationKey) : _textLocalizationKey);
    description->gameObject()->SetActive(true);
}

void StepCannonShowImage::FinishedStep() {
    if (Engine::Text* description = _descriptionText.Get()) {
        // The descriptions of all pages lie at the same spot, so one left visible would overlap
        // the text of the next page.
        description->SetText("");
        description->gameObject()->SetActive(false);
    }
    TutorialShowImageStep::FinishedStep();
}

}  // namespace VEDErire

namespace BallBlast {

namespace WB = VEDErire::WidgetBuild;

void BuildQuickTutorialScene(Engine::Scene&) {
    // The pages may be laid over a scene that already has an event system, so one is created only
    // when none is found.
    if (!Engine::FindObjectOfType<Engine::EventSystem>())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    // The pages' notices go over the game's bus when laid over the game, else over their own.
    if (!Engine::FindObjectOfType<VEDErire::Dispatcher>())
        Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("BallBlastRules", 40);
    Engine::Transform* c = canvas->transform();
    WB::TintedBox("Backdrop", c, {1080, 1920}, {0, 0}, {0.1f, 0.12f, 0.28f, 1});
    Engine::GameObject* elementsObject = Engine::GameObject::Create("CannonGameTutorialElements");
    // Kept inactive while it is being wired: Start needs the manager and both buttons, which are
    // set further down. It is switched on as the last step.
    elementsObject->SetActive(false);
    auto* elements = elementsObject->AddComponent<VEDErire::CannonGameTutorialElements>();
    elements->_previousButton = WB::LabelledButton("PreviousButton", c, {380, 140}, {-230, -760},
                                                   {0.95f, 0.8f, 0.25f, 1}, "PREVIOUS", 48,
                                                   Engine::Color{0.1f, 0.1f, 0.2f, 1});
    elements->_nextButton = WB::LabelledButton("NextButton", c, {380, 140}, {230, -760}, {0.3f, 0.8f, 0.35f, 1},
                                               "NEXT", 48, Engine::Color{0.05f, 0.15f, 0.05f, 1});
    Kits::GameTutorialManager* manager =
        Kits::GameTutorialManager::Build({.popupParent = c}, elements, TUTORIAL_KEY_PREFIX);
    // One page per rules text. PICTURE_KEYS is read with the same index, so it needs at least as
    // many entries as RULES_TEXT_KEYS; both have three now.
    for (std::size_t i = 0; i < RULES_TEXT_KEYS.size(); ++i) {
        // Captures the loop index and the locals by reference, so this function must not be kept
        // and run after the loop has moved on.
        manager->AddStep([&](Engine::GameObject* object) {
            auto* step = object->AddComponent<VEDErire::StepCannonShowImage>();
            step->showPopup = false;
            step->showNextButton = false;
            step->hideSkipButton = true;
            step->eventTrigger = "NEXT_PAGE";
            Engine::Text* words = nullptr;
            step->_image = Kits::TutorialShowImageStep::MakePicturePanel("Picture" + std::to_string(i + 1), c,
                                                                        {900, 800}, {0, 300}, 56, &words);
            step->_imageText = words;
            step->_imageLocalizationKey = PICTURE_KEYS[i];
            step->_previousButton = elements->_previousButton->gameObject();
            step->_descriptionText = WB::FitLabel("Description" + std::to_string(i + 1), c, {900, 360}, {0, -330},
                                                  52, "");
            // Hidden until the step's Execute fills it, since the labels of all pages are built at
            // once in one place.
            step->_descriptionText->gameObject()->SetActive(false);
            step->_textLocalizationKey = RULES_TEXT_KEYS[i];
            return step;
        });
    }
    elementsObject->SetActive(true);
}

}  // namespace BallBlast
