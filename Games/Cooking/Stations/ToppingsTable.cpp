/*
 * Adds toppings to food laid on a table, with a chef who serves one slot at a time. A tap on a
 * slot sends the cook to lay down or take food, which only changes the slot; the table's Update
 * notices pending work, walks the chef there and starts the slot's Topping routine. The two sides
 * share foodInstance, toppingAdded and toppingInProgress, so those must stay in step. selectedSlot
 * holds the chef's present job until the work is done or the food is gone.
 */
#include "Games/Cooking/Stations/ToppingsTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Food/FoodRepository.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Views/SkeletonAnimation.h"

namespace Cooking {

void ToppingsTableSlot::AddFoodToSlot(const std::optional<FoodInstance>& food) {
    foodInstance = food;
    foodPosition = food ? food->OpenSprite() : std::string();
    toppingAdded = false;
}

std::optional<FoodInstance> ToppingsTableSlot::RemoveFoodFromSlot() {
    std::optional<FoodInstance> food = std::move(foodInstance);
    // A moved-from optional still counts as holding a value, so without this reset the slot would
    // go on looking occupied.
    foodInstance.reset();
    foodPosition.clear();
    toppingAdded = false;
    return food;
}

// Ends a cut without calling its completion callback. The table recovers by itself: its next
// Update sees a slot that is no longer working and either releases it or begins the cut again.
void ToppingsTableSlot::StopTopping() {
    if (m_topping) StopRoutine(m_topping);
    m_topping = {};
    clockGroup = false;
    toppingInProgress = false;
}

void ToppingsTableSlot::OnSlotClick() {
    KitchenCook* cook = KitchenCook::Instance();
    if (!cook) return;
    Engine::Ref<ToppingsTableSlot> self(this);
    Engine::Ref<KitchenCook> cookRef(cook);
    if (foodInstance) {
        cook->TryWalkTarget(walkTarget, [self, cookRef] {
            ToppingsTableSlot* slot = self.Get();
            if (!slot || !cookRef || !slot->foodInstance) return;
            // Taken before the cutting ends, the food stays without the topping.
            slot->StopTopping();
            // If the cook cannot take the food, it stays in the slot, and as pending work if it
            // has no topping yet; the chef then cuts again from the start.
            if (cookRef->TryReceiveFood(*slot->foodInstance)) slot->RemoveFoodFromSlot();
        });
        return;
    }
    auto& hands = cook->CookHands();
    for (std::size_t i = 0; i < hands.size(); ++i) {
        if (hands[i].IsFree() || !FoodRepository::CanAddTopping(*hands[i].food, topping)) continue;
        // Only the hand's index is kept for the walk, so the index, the hand and the slot are
        // tested again on arrival. The slot may have been filled meanwhile, in which case the cook
        // keeps the food.
        cook->TryWalkTarget(walkTarget, [self, cookRef, i] {
            ToppingsTableSlot* slot = self.Get();
            if (!slot || !cookRef || slot->foodInstance) return;
            auto& held = cookRef->CookHands();
            if (i >= held.size() || held[i].IsFree()) return;
            slot->AddFoodToSlot(held[i].RemoveFood());
            cookRef->RedistributeFoodInHands();
            cookRef->UpdateHandsAnimation();
        });
        return;
    }
}

void ToppingsTableSlot::ApplyToppingsToFood(std::function<void()> onComplete) {
    if (m_topping) StopRoutine(m_topping);
    m_topping = StartRoutine(Topping(std::move(onComplete)));
}

Engine::Routine ToppingsTableSlot::Topping(std::function<void()> onComplete) {
    toppingInProgress = true;
    clockGroup = true;
    for (float time = 0; time < preparationTime;) {
        time += Engine::Time::deltaTime();
        clockFill = time / preparationTime;
        co_await Engine::NextFrame{};
    }
    // The topped food is a new instance built from the old one, so the sprite name has to be read
    // again below.
    if (foodInstance) foodInstance = FoodInstance(*foodInstance, topping);
    clockGroup = false;
    toppingInProgress = false;
    toppingAdded = true;
    if (KitchenController* kitchen = KitchenController::Instance())
        kitchen->SendTutorialEvent("TOPPING ADDED");
    foodPosition = foodInstance ? foodInstance->OpenSprite() : std::string();
    // The handle is cleared before the callback, so the slot no longer refers to this routine when
    // the table reacts.
    m_topping = {};
    if (onComplete) onComplete();
}

void ToppingsTable::Start() {
    if (!chef) {
        Engine::GameObject* figure = Engine::GameObject::Create("ToppingChef");
        figure->transform()->SetParent(transform(), false);
        chef = figure->transform();
    }
    if (!chefAnimation) chefAnimation = chef->GetComponent<SkeletonAnimation>();
    if (!chefAnimation) chefAnimation = chef->gameObject()->AddComponent<SkeletonAnimation>();
}

// A slot counts from the end of its cut until its food is removed or replaced. The tutorial uses
// this to see that a topping was added.
bool ToppingsTable::IsPrepared() const {
    return std::any_of(toppingSlots.begin(), toppingSlots.end(),
                       [](const auto& slot) { return slot && slot->IsWorkDone(); });
}

bool ToppingsTable::IsCookAtSlot(const ToppingsTableSlot& slot) const {
    if (!chef) return true;
    return std::fabs(chef->position().x - slot.transform()->position().x) <= walkDistanceThreshhold;
}

// Skips a name that is already set, because the walk asks for the same animation on each frame.
void ToppingsTable::SetChefAnimation(const std::string& name) {
    if (SkeletonAnimation* animation = chefAnimation.Get())
        if (animation->AnimationName() != name) animation->SetAnimation(name);
}

void ToppingsTable::MoveChefToward(float x) {
    if (!chef) return;
    Engine::Vector3 position = chef->position();
    const float step = movementSpeed * Engine::Time::deltaTime();
    // The step is limited both ways, so the chef never passes the target. At speed 50 and a frame
    // of 0.1 seconds he moves at most 5; with 3 left he moves 3. movementSpeed must not be
    // negative, as clamp needs its lower bound first.
    position.x += std::clamp(x - position.x, -step, step);
    chef->SetPosition(position);
}

void ToppingsTable::Update() {
    if (!chef) return;
    if (!selectedSlot) {
        for (const Engine::Ref<ToppingsTableSlot>& slot : toppingSlots)
            if (slot && slot->HasPendingWork()) {
                selectedSlot = slot;
                break;
            }
        if (!selectedSlot) {
            // Back to its resting spot at the second place.
            if (toppingSlots.size() > 1 && toppingSlots[1] && chef &&
                std::fabs(chef->position().x - toppingSlots[1]->transform()->position().x) >
                    walkDistanceThreshhold)
                MoveChefToward(toppingSlots[1]->transform()->position().x);
            return;
        }
    }
    ToppingsTableSlot* slot = selectedSlot.Get();
    // While a cut runs, the table waits for its callback; this test comes first so that the cut is
    // not started again on each frame.
    if (slot->IsWorking()) return;
    // Reached when the cook took the food before the chef began, or when the topping is already
    // on. Releasing the slot lets the next frame look for other work.
    if (!slot->foodInstance || slot->IsWorkDone()) {
        SetChefAnimation("Idlefull");
        selectedSlot = nullptr;
        return;
    }
    if (!IsCookAtSlot(*slot)) {
        SetChefAnimation("IdleKnife");
        MoveChefToward(slot->transform()->position().x);
        return;
    }
    SetChefAnimation("Cutting");
    AudioManager::PlaySound(toppingActivateSound);
    Engine::Ref<ToppingsTable> self(this);
    slot->ApplyToppingsToFood([self] {
        if (ToppingsTable* table = self.Get()) {
            table->SetChefAnimation("Idlefull");
            table->selectedSlot = nullptr;
        }
    });
}

}  // namespace Cooking
