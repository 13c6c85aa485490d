#include "Games/Kits/Tutorial/GameTutorialPopUp.h"

#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Kits {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetButtonShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

// The panel's height above the centre, for a 1920 x 1080 canvas.
float PanelY(TutorialPopupPosition position) {
    switch (position) {
        case TutorialPopupPosition::Top:
            return 300;
        case TutorialPopupPosition::Bottom:
            return -330;
        case TutorialPopupPosition::Center:
            break;
    }
    return 0;
}

}  // namespace

void GameTutorialPopUp::Awake() {
    if (Engine::Button* next = _nextButton.Get())
        next->onClick.Add([this] {
            if (onNext) onNext();
        });
    if (Engine::Button* skip = _skipButton.Get())
        skip->onClick.Add([this] {
            if (onSkip) onSkip();
        });
}

void GameTutorialPopUp::ShowStep(const TutorialExecutionStep& step, int index, int count) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SetActive(_blackBackground, step.showBlackBackground);
    SetActive(_panel, step.showPopup);
    if (!step.showPopup) return;
    GameLocalizationManager* texts = GameLocalizationManager::Instance();
    if (Engine::Text* title = _title.Get()) title->SetText(texts->GetLocalizedValue(step.stepTitle));
    if (Engine::Text* description = _description.Get())
        description->SetText(texts->GetLocalizedValue(step.stepDescription));
    if (Engine::Text* number = _stepNumber.Get())
        number->SetText(std::to_string(index + 1) + "/" + std::to_string(count));
    SetButtonShown(_nextButton, step.showNextButton);
    SetButtonShown(_skipButton, !step.hideSkipButton);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(_panel ? _panel->transform() : nullptr))
        rect->SetAnchoredPosition({0, PanelY(step.popupPosition)});
}

void GameTutorialPopUp::Hide() {
    SetActive(_blackBackground, false);
    SetActive(_panel, false);
}

Engine::Template GameTutorialPopUp::PlaceholderTemplate() {
    return Engine::Template(
        "GameTutorialPopUp",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            // Wakes with its references in place.
            root.SetActive(false);
            Stretch(&root);
            auto* popup = root.AddComponent<GameTutorialPopUp>();
            Engine::Image* veil = Picture("BlackBackground", root.transform(), {0, 0});
            Stretch(veil->gameObject());
            veil->SetColor({0, 0, 0, 0.55f});
            // The dark veil only darkens: the table under it stays playable.
            veil->SetRaycastTarget(false);
            popup->_blackBackground = veil->gameObject();

            Engine::Image* panel = Picture("Panel", root.transform(), {900, 360});
            panel->SetColor({0.97f, 0.95f, 0.86f, 1});
            popup->_panel = panel->gameObject();
            Engine::Transform* p = panel->transform();
            popup->_title = Label("Title", p, {760, 70}, {0, 130});
            popup->_title->SetFontSize(44);
            popup->_title->SetColor({0.1f, 0.2f, 0.12f, 1});
            popup->_stepNumber = Label("StepNumber", p, {120, 50}, {370, 145});
            popup->_stepNumber->SetFontSize(32);
            popup->_stepNumber->SetColor({0.35f, 0.35f, 0.35f, 1});
            popup->_description = Label("Description", p, {820, 150}, {0, 20});
            popup->_description->SetFontSize(32);
            popup->_description->SetColor({0.1f, 0.1f, 0.1f, 1});
            Engine::Text* nextLabel = nullptr;
            popup->_nextButton = TextButton("NextButton", p, {240, 80}, {150, -125}, &nextLabel);
            popup->_nextButton->GetComponent<Engine::Image>()->SetColor({0.95f, 0.75f, 0.2f, 1});
            nextLabel->SetText("NEXT");
            nextLabel->SetFontSize(34);
            nextLabel->SetColor(Engine::Color::Black());
            Engine::Text* skipLabel = nullptr;
            popup->_skipButton = TextButton("SkipButton", p, {240, 80}, {-150, -125}, &skipLabel);
            popup->_skipButton->GetComponent<Engine::Image>()->SetColor({0.8f, 0.8f, 0.8f, 1});
            skipLabel->SetText("SKIP");
            skipLabel->SetFontSize(34);
            skipLabel->SetColor(Engine::Color::Black());
            root.SetActive(true);
        },
        true);
}

}  // namespace Kits
