/*
 * Shows a step's pointing objects while it is current: Execute stores what it is given and starts
 * Step, and FinishedStep hides the objects again.
 */
#include "Games/Kits/Tutorial/DefaultTutorialSteps.h"

#include "Engine/Core/GameObject.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"

namespace Kits {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void DefaultIndicatorStep::Execute(GameTutorialUIElements* elements, GameTutorialPopUp* popup) {
    // Null when the element set is of another type.
    _uiElements = dynamic_cast<DefaultTutorialUIElements*>(elements);
    _popup = popup;
    StartRoutine(Step());
}

Engine::Routine DefaultIndicatorStep::Step() {
    Show(Arrow, true);
    Show(Circle, true);
    Show(Hand, true);
    // Nothing follows this wait; the co_await makes Step a coroutine that StartRoutine can take.
    co_await Engine::NextFrame{};
}

void DefaultIndicatorStep::FinishedStep() {
    Show(Arrow, false);
    Show(Circle, false);
    Show(Hand, false);
}

}  // namespace Kits
