/*
 * Runs the steps of the Solitaire tutorial. Execute() stores the references it is given and then
 * starts the step's Step() routine, which reads them back, so the storing has to come first. The
 * pointing steps switch elements on in Step() and hide them in FinishedStep(); the redraw step
 * moves on without outside help, as its routine itself asks the tutorial manager for the next
 * step.
 */
#include "Games/Solitaire/TutorialSteps.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/SolitaireTutUIElements.h"

namespace Solitaire {

namespace {

// Without an element nothing happens; without a place the element is still shown, at the position
// it already has. It is moved before it is switched on, so it does not appear at its old spot
// first.
void ShowAt(const Engine::Ref<Engine::GameObject>& element, const Engine::Ref<Engine::Transform>& place) {
    Engine::GameObject* object = element.Get();
    if (!object) return;
    if (Engine::Transform* at = place.Get()) object->transform()->SetPosition(at->position());
    object->SetActive(true);
}

// Elements of another type, or null, leave kept empty; Step() and FinishedStep() then skip their
// work on the elements instead of failing.
SolitaireTutUIElements* Keep(Engine::Ref<SolitaireTutUIElements>& kept, Kits::GameTutorialUIElements* given) {
    kept = dynamic_cast<SolitaireTutUIElements*>(given);
    return kept.Get();
}

}  // namespace

void StepSolitaireWelcome::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepSolitaireWelcome::Step() {
    co_await Engine::NextFrame{};
}

void StepSolitaireShowDeck::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepSolitaireShowDeck::Step() {
    if (SolitaireTutUIElements* ui = _uiElements.Get()) {
        if (ShowHand) ShowAt(ui->Hand, HandPosition);
        if (ShowArrow) ShowAt(ui->Arrow, ArrowPosition);
        if (Engine::GameObject* blocker = ui->BlockDeckOfCards.Get()) blocker->SetActive(true);
    }
    co_await Engine::NextFrame{};
}

void StepSolitaireShowDeck::FinishedStep() {
    if (SolitaireTutUIElements* ui = _uiElements.Get()) ui->HideElements();
}

void StepSolitaireShowText::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepSolitaireShowText::Step() {
    if (SolitaireTutUIElements* ui = _uiElements.Get()) {
        if (ShowHand) ShowAt(ui->Hand, HandPosition);
        if (ShowCircle) ShowAt(ui->Circle, CirclePosition);
        if (ShowArrow) ShowAt(ui->Arrow, ArrowPosition);
        if (OpenPause)
            if (GameplayUI* hud = ui->gameUI.Get()) hud->OnLeaveGameButtonTapped();
    }
    co_await Engine::NextFrame{};
}

void StepSolitaireShowText::FinishedStep() {
    if (SolitaireTutUIElements* ui = _uiElements.Get()) ui->HideElements();
}

void StepSolitaireReDraw::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    Keep(_uiElements, elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine StepSolitaireReDraw::Step() {
    co_await Engine::WaitSeconds{WAIT_BEFORE_DEAL};
    if (GameManager* manager = GameManager::SharedManager())
        if (IBoard* board = manager->Board()) board->PrepareBoardForLastKing();
    co_await Engine::WaitSeconds{WAIT_AFTER_DEAL};
    // Reached 1.5 seconds after the start, also when there was no manager or board to prepare, so
    // the tutorial moves on either way.
    if (auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>()) tutorial->Next();
}

}  // namespace Solitaire
