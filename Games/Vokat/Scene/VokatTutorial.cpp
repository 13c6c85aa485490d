/*
 * Builds two teaching scenes: an interactive one that steps through pictures, and a set of rules
 * pages laid over what is loaded. In the first, VokatGameTutorialElements joins its two buttons to
 * the tutorial manager, and each picture is a StepVokatShowImage added to that manager. In the
 * second, each page is a template whose VokatRulesPage fills in localized text when it starts. The
 * elements object and the pages stay inactive until their fields are set, because Start reads
 * those fields.
 */
#include "Games/Vokat/Scene/VokatTutorial.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"
#include "Games/Vokat/Scene/VokatScene.h"
#include "Games/Vokat/Screens/Look.h"

namespace VOKAT {

namespace WB = VEDErire::WidgetBuild;

namespace {

constexpr int TUTORIAL_ORDER = 30;
constexpr const char* TUTORIAL_PREFIX = "Vokat.";
constexpr const char* NEXT_KEY = "#NEXT";

std::string Localized(const std::string& key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

bool GameSceneLoaded() {
    const Engine::Scene* scene = Engine::SceneManager::GetSceneByName(GAME_SCENE);
    // A scene can be known by name and still not be loaded, hence the second test.
    return scene && scene->isLoaded();
}

}  // namespace

void VokatGameTutorialElements::Start() {
    // The manager is looked up when this component starts, so it has to exist before the elements
    // object is activated; BuildVokatTutorialScene keeps that order.
    auto* manager = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    if (manager) manager->SetOnFinishAction([] { OnFinish(); });
    for (Engine::Button* button : {_previousButton.Get(), _nextButton.Get()})
        if (button) button->gameObject()->SetActive(true);
    if (Engine::Button* previous = _previousButton.Get()) {
        // Clearing first leaves this listener as the only one added to the button from code, so a
        // press moves one step. The lambda keeps the pointer found above and does nothing when
        // none was found.
        previous->onClick.Clear();
        previous->onClick.Add([manager] {
            if (manager) manager->Previous();
        });
    }
    if (Engine::Button* next = _nextButton.Get()) {
        next->onClick.Clear();
        next->onClick.Add([manager] {
            if (manager) manager->Next();
        });
    }
}

void VokatGameTutorialElements::OnFinish() {
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    // Without a platform there is nothing to hand control back to, so finishing has no effect
    // here.
    if (!platform.IsPresent()) return;
    // Over the game the quick tutorial closes; otherwise the platform leaves the tutorial.
    if (GameSceneLoaded())
        platform.HideQuickTutorial();
    else
        platform.SkipInteractiveTutorial(GAME_NAME);
}

void StepVokatShowImage::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    // Both overrides pass straight to the base step, which does the showing and the finishing.
    TutorialShowImageStep::Execute(elements, popup);
}

void StepVokatShowImage::FinishedStep() {
    TutorialShowImageStep::FinishedStep();
}

void VokatRulesPage::Start() {
    // Runs on activation, after the template has stored the keys and labels; a missing label is
    // passed over.
    if (Engine::Text* title = _title.Get()) title->SetText(Localized(_titleKey));
    if (Engine::Text* text = _text.Get()) text->SetText(Localized(_textKey));
    if (Engine::Text* next = _next.Get()) next->SetText(Localized(NEXT_KEY));
}

Engine::Template VokatRulesPageTemplate(int index) {
    // The index must lie within RULES_PAGES, from 0 to 2. Names count from one, so index 0 gives
    // VokatRulesPage1.
    return Engine::Template(
        "VokatRulesPage" + std::to_string(index + 1),
        [index](Engine::GameObject& root) {
            root.SetActive(false);
            auto* page = root.AddComponent<VokatRulesPage>();
            page->_titleKey = RULES_PAGES[index].title;
            page->_textKey = RULES_PAGES[index].text;
            Engine::Text* next = nullptr;
            Engine::Transform* box = Kits::QuickTutorialPageFrame(root, *page, &next, index > 0);
            // Created with empty text; VokatRulesPage::Start writes the localized words.
            page->_title = WB::Caption("Title", box, {820, 120}, {0, 420}, 64, "", Look::INK, 36);
            page->_text = WB::Caption("Text", box, {820, 620}, {0, 20}, 52, "", Look::INK, 30);
            page->_next = next;
            root.SetActive(true);
        },
        true);
}

void BuildVokatQuickTutorialScene() {
    std::vector<Engine::Template> pages;
    // The page count follows the table, so a new row in RULES_PAGES becomes a page without a
    // change here.
    for (int i = 0; i < static_cast<int>(std::size(RULES_PAGES)); ++i)
        pages.push_back(VokatRulesPageTemplate(i));
    Kits::BuildQuickTutorialCanvas(std::move(pages));
}

void BuildVokatTutorialScene() {
    // The same upright rule as in the game scene, repeated because this scene is built by itself.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Engine::Camera>()->SetOrthographic(true);
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("Tutorial", TUTORIAL_ORDER);
    Engine::Transform* t = canvas->transform();
    WB::Stretch(WB::TintedBox("Background", t, {0, 0}, {}, Look::BACKGROUND));

    Engine::GameObject* elementsObject = WB::Element("VokatGameTutorialElements", t, {1080, 1920});
    elementsObject->SetActive(false);
    auto* elements = elementsObject->AddComponent<VokatGameTutorialElements>();
    Engine::Text* previousLabel = nullptr;
    Engine::Text* nextLabel = nullptr;
    elements->_previousButton =
        WB::LabelledButton("PreviousButton", elementsObject->transform(), {300, 130}, {-300, -780},
                           Look::WHITE, "<", 72, Look::INK, &previousLabel);
    elements->_nextButton = WB::LabelledButton("NextButton", elementsObject->transform(), {300, 130},
                                               {300, -780}, Look::GOLD, ">", 72, Look::INK, &nextLabel);

    auto* manager = Kits::GameTutorialManager::Build({t, t, {}}, elements, TUTORIAL_PREFIX);
    for (const char* key : TUTORIAL_PICTURES) {
        // The callback captures the key, the canvas and the elements by reference, so it has to
        // run within this turn of the loop.
        manager->AddStep([&](Engine::GameObject* stepObject) -> Kits::TutorialExecutionStep* {
            auto* step = stepObject->AddComponent<StepVokatShowImage>();
            // Moving on is left to the two buttons built above, so the step's popup and next
            // button are off while the skip button stays.
            step->showPopup = false;
            step->showNextButton = false;
            step->hideSkipButton = false;
            step->eventTrigger = "NEXT";
            step->_imageLocalizationKey = key;
            Engine::Text* words = nullptr;
            step->_image =
                Kits::TutorialShowImageStep::MakePicturePanel("Picture", t, {920, 1300}, {0, 80}, 56, &words);
            step->_imageText = words;
            step->_previousButton = elements->_previousButton->gameObject();
            return step;
        });
    }
    elementsObject->SetActive(true);
}

}  // namespace VOKAT
