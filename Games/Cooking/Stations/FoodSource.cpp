/*
 * Gives out one food and refills after it has been taken. A tap on a prepared source sends the
 * cook to fetch the food, and a tap on an unprepared one starts Refill, so a pick-up alone does
 * not begin the refill. The visible flags are derived in UpdateVisuals, which has to be called
 * after each change of isPrepared or isPreparing.
 */
#include "Games/Cooking/Stations/FoodSource.h"

#include "Engine/Core/Time.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Scene/KitchenController.h"

namespace Cooking {

void FoodSource::Start() {
    if (IsInstantPreparation()) isPrepared = true;
    UpdateVisuals();
}

void FoodSource::UpdateVisuals() {
    dishGo = hasDish && isPrepared;
    smoke = hasSmoke && isPrepared;
    showOnPrepared = isPrepared;
    showOnNonPrepared = !isPrepared;
    showWhilePreparing = isPreparing;
}

void FoodSource::OnFoodStorageClick() {
    KitchenController* kitchen = KitchenController::Instance();
    if (!kitchen || !kitchen->IsRunning()) return;
    if (isPrepared) {
        OnGiveFood.Invoke();
        KitchenCook* cook = KitchenCook::Instance();
        if (!cook) return;
        Engine::Ref<FoodSource> self(this);
        cook->TryWalkTarget(walkTarget, [self, cook = Engine::Ref<KitchenCook>(cook)] {
            FoodSource* source = self.Get();
            if (!source || !cook) return;
            // The source becomes unprepared only if the cook really took the food. An instant
            // source stays prepared, so it never needs Refill.
            if (cook->TryReceiveFood(source->foodData) && !source->IsInstantPreparation()) {
                source->isPrepared = false;
                source->UpdateVisuals();
            }
        });
        return;
    }
    if (isPreparing) return;
    OnStartPreparing.Invoke();
    StartRoutine(Refill());
}

Engine::Routine FoodSource::Refill() {
    AudioManager::PlaySound(onStartSound);
    AudioManager::PlaySound(loopSound);
    // Set before the first wait, so further taps during the refill return early instead of
    // starting a second routine.
    isPreparing = true;
    UpdateVisuals();
    for (float time = 0; time < preparationTime;) {
        time += Engine::Time::deltaTime();
        imageFill = time / preparationTime;
        co_await Engine::NextFrame{};
    }
    AudioManager::StopSound(loopSound);
    AudioManager::PlaySound(onStopSound);
    isPreparing = false;
    isPrepared = true;
    UpdateVisuals();
}

}  // namespace Cooking
