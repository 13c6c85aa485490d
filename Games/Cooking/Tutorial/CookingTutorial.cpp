/*
 * Connects the kitchen to the shared tutorial framework. The elements object registers its finish
 * action and sets the kitchen running, without which stations ignore taps. For each step the
 * framework calls Execute, which opens the tap areas and starts Run, and later FinishedStep, which
 * closes the areas and hides the hand again.
 */
#include "Games/Cooking/Tutorial/CookingTutorial.h"

#include "Engine/Core/GameObject.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Cooking {

void CookingTutUIElements::Start() {
    if (Kits::GameTutorialManager* guide = manager.Get()) guide->SetOnFinishAction([this] { OnFinish(); });
    if (KitchenController* kitchen = KitchenController::Instance()) kitchen->SetRunning(true);
}

void CookingTutUIElements::OnFinish() {
    Kits::VedErireAdapter::SkipInteractiveTutorial(GAME_ID);
}

void StepCookingShowText::Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) {
    // Elements of another type leave the reference already bound here unchanged.
    if (auto* cooking = dynamic_cast<CookingTutUIElements*>(elements)) _uiElements = cooking;
    _popup = popup;
    ActiveStepColliders(true);
    StartRoutine(Run());
}

Engine::Routine StepCookingShowText::Run() {
    // Only steps with AddClient set start the match; the others leave the kitchen as it is.
    if (AddClient)
        if (KitchenController* kitchen = KitchenController::Instance()) kitchen->PlayGame();
    if (Engine::GameObject* hand = _hand.Get()) hand->SetActive(true);
    co_await Engine::NextFrame{};
}

void StepCookingShowText::FinishedStep() {
    ActiveStepColliders(false);
    if (Engine::GameObject* hand = _hand.Get()) hand->SetActive(false);
}

void StepCookingShowText::ActiveStepColliders(bool active) {
    for (const auto& area : _collidersToActive)
        if (Engine::GameObject* object = area.Get()) object->SetActive(active);
}

}  // namespace Cooking
