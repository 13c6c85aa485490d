#include "Games/Cooking/Scene/KitchenController.h"

#include "Code/Core/Dispatcher.h"

namespace Cooking {

void KitchenController::SetDispatcher(VEDErire::Dispatcher* dispatcher) {
    _dispatcher = dispatcher;
}

void KitchenController::PlayGame() {}

void KitchenController::ShowPauseMenu() {}

void KitchenController::ShowScoreScreen() {}

std::string KitchenController::GetLocalizedText(const std::string& key) {
    return key;
}

void KitchenController::SendTutorialEvent(const std::string& eventName) {
    if (!IsTutorial) return;
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get())
        dispatcher->Invoke(std::string_view("TUTORIAL"), eventName);
}

}  // namespace Cooking
