#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"

namespace Cooking {

// The trash belongs to the kitchen, but what it does is the cook's: walk there, throw one food away.
void KitchenController::TriggerGarbage() {
    ClientsController* clients = ClientsController::Instance();
    if (clients && clients->IsPaused()) return;
    KitchenCook* cook = KitchenCook::Instance();
    if (!cook) return;
    Engine::Ref<KitchenController> kitchen(this);
    cook->TryWalkTarget(trashWalkTarget, [kitchen, cook = Engine::Ref<KitchenCook>(cook)] {
        if (!kitchen || !cook) return;
        AudioManager::PlaySound(kitchen->trashSound);
        std::optional<FoodInstance> food = cook->TryRemoveLastFood();
        if (!food) return;
        if (ScoreController* score = ScoreController::Instance()) score->OnFoodWasted(*food);
    });
}

}  // namespace Cooking
