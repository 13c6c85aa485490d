/*
 * Shows one step's picture and hides it again when the step ends. Execute starts a routine that
 * sets the previous button, writes the words and then reveals the picture; FinishedStep undoes
 * only the reveal. Each of the three objects is optional and is skipped when its reference is
 * empty.
 */
#include "Games/Kits/Tutorial/TutorialShowImageStep.h"

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"

namespace Kits {

void TutorialShowImageStep::Execute(GameTutorialUIElements* elements, GameTutorialPopUp* popup) {
    TutorialExecutionStep::Execute(elements, popup);
    StartRoutine(Step());
}

Engine::Routine TutorialShowImageStep::Step() {
    GameTutorialManager* manager = Manager();
    // Index 0 hides the button and index 1 or later shows it; without a manager it is shown.
    if (Engine::GameObject* previous = _previousButton.Get())
        previous->SetActive(!manager || manager->CurrentStepIndex() > 0);
    // Without a manager to translate it, the raw key is shown.
    if (Engine::Text* text = _imageText.Get())
        text->SetText(manager ? manager->GetLocalizedText(_imageLocalizationKey) : _imageLocalizationKey);
    if (Engine::GameObject* image = _image.Get()) image->SetActive(true);
    // The await also makes this function a coroutine, which its Routine return type needs.
    co_await Engine::NextFrame{};
}

void TutorialShowImageStep::FinishedStep() {
    if (Engine::GameObject* image = _image.Get()) image->SetActive(false);
}

GameTutorialManager* TutorialShowImageStep::Manager() const {
    if (auto* manager = gameObject()->GetComponentInParent<GameTutorialManager>()) return manager;
    return Engine::FindObjectOfType<GameTutorialManager>();
}

Engine::GameObject* TutorialShowImageStep::MakePicturePanel(const std::string& name, Engine::Transform* parent,
                                                            Engine::Vector2 size, Engine::Vector2 position,
                                                            int fontSize, Engine::Text** text) {
    using namespace VEDErire::WidgetBuild;
    Engine::Image* panel = Picture(name, parent, size, position);
    panel->SetColor({0.93f, 0.95f, 1, 1});
    panel->SetRaycastTarget(false);
    // The label is 60 narrower and 40 lower than the panel, so a 600 by 400 panel gets a 540 by
    // 360 text area.
    Engine::Text* label = Label("Words", panel->transform(), {size.x - 60, size.y - 40});
    label->SetFontSize(fontSize);
    label->SetColor(Engine::Color::Black());
    if (text) *text = label;
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace Kits
