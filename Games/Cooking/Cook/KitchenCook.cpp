/*
 * Moves the cook and keeps what the hands hold. A walk starts in TryWalkTarget, and the callback
 * that Walk runs on arrival may then give or take food through the Try methods. Those methods
 * change the slots first and call UpdateHandsAnimation afterwards, because the pose is picked from
 * the number of held foods and from m_walk. The methods here fill the first free hand and shift
 * food down after a removal, so hand 1 is filled only while hand 0 is.
 */
#include "Games/Cooking/Cook/KitchenCook.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Food/FoodRepository.h"
#include "Games/Cooking/Kitchen/Walking.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Views/SkeletonAnimation.h"

namespace Cooking {

void CookFoodSlot::AddFood(const FoodInstance& instance) {
    image = instance.Sprite();
    // The plate flag is only raised here, never lowered, so a slot that held something must go
    // through RemoveFood first or it keeps the old plate.
    if (instance.foodData && instance.foodData->hasDish) dish = true;
    food = instance;
}

std::optional<FoodInstance> CookFoodSlot::RemoveFood() {
    dish = false;
    image.clear();
    std::optional<FoodInstance> held = std::move(food);
    // Moving out of an optional leaves it engaged with a moved-from value, so without the reset
    // IsFree would still answer false.
    food.reset();
    return held;
}

void KitchenCook::Awake() {
    // An animator assigned beforehand wins, then one already on the object, and only then is one
    // added. Start sets the first pose through it.
    if (!cookAnimator) cookAnimator = gameObject()->GetComponent<SkeletonAnimation>();
    if (!cookAnimator) cookAnimator = gameObject()->AddComponent<SkeletonAnimation>();
}

void KitchenCook::Start() {
    RemoveAllFood();
}

int KitchenCook::HeldCount() const {
    int held = 0;
    for (const CookFoodSlot& hand : cookHands)
        if (!hand.IsFree()) ++held;
    return held;
}

std::string KitchenCook::GetIdleAnimationName() const {
    switch (HeldCount()) {
        case 1:
            return "IdleHandUp";
        case 2:
            return "Idle2HandUp";
        default:
            return "IdleHandDown";
    }
}

std::string KitchenCook::GetWalkingAnimationName() const {
    switch (HeldCount()) {
        case 1:
            return "WalkHandUp";
        case 2:
            return "Walk2HandUp";
        default:
            return "WalkHandDown";
    }
}

void KitchenCook::UpdateHandsAnimation() {
    if (SkeletonAnimation* animator = cookAnimator.Get())
        animator->SetAnimation(IsWalking() ? GetWalkingAnimationName() : GetIdleAnimationName());
}

void KitchenCook::TryWalkTarget(Engine::Vector3 walkTarget, std::function<void()> onComplete) {
    if (m_walk) StopRoutine(m_walk);
    m_walk = {};
    m_walk = StartRoutine(Walk(walkTarget, std::move(onComplete)));
}

Engine::Routine KitchenCook::Walk(Engine::Vector3 target, std::function<void()> onComplete) {
    if (SkeletonAnimation* animator = cookAnimator.Get()) animator->SetAnimation(GetWalkingAnimationName());
    while (!StepToward(*transform(), target, walkSpeed, walkDistanceThreshhold)) co_await Engine::NextFrame{};
    // The handle is cleared before the callback so that IsWalking is false while it runs: a change
    // of hands then shows an idle pose, and the callback may itself start another walk.
    m_walk = {};
    if (onComplete) onComplete();
    // A handle set at this point belongs to a walk the callback began, whose walking pose must not
    // be overwritten.
    if (!m_walk)
        if (SkeletonAnimation* animator = cookAnimator.Get()) animator->SetAnimation(GetIdleAnimationName());
}

bool KitchenCook::TryReceiveFood(const FoodInstance& food) {
    KitchenController* kitchen = KitchenController::Instance();
    const std::string path = kitchen ? kitchen->kitchenFoodPath : std::string();
    // Combining is tried before a free hand is looked for, so it works with full hands too and
    // leaves the number of held foods unchanged.
    for (CookFoodSlot& hand : cookHands) {
        if (hand.IsFree()) continue;
        if (const FoodData* combined = FoodRepository::TryCombine(path, *hand.food, food)) {
            AudioManager::PlaySound(pickupSound);
            hand.RemoveFood();
            // The result is made from the catalogue item alone, so it starts without toppings.
            hand.AddFood(combined);
            UpdateHandsAnimation();
            return true;
        }
    }
    for (CookFoodSlot& hand : cookHands) {
        if (!hand.IsFree()) continue;
        AudioManager::PlaySound(pickupSound);
        hand.AddFood(food);
        UpdateHandsAnimation();
        if (kitchen) kitchen->SendTutorialEvent("CLIENT");
        return true;
    }
    return false;
}

bool KitchenCook::ReceiveFood(const FoodInstance& food) {
    KitchenCook* cook = Instance();
    return cook && cook->TryReceiveFood(food);
}

void KitchenCook::TryRemoveOneOf(std::vector<FoodInstance>& removed, const std::vector<FoodInstance>& options,
                                 bool apply) {
    for (const FoodInstance& option : options)
        for (std::size_t i = 0; i < cookHands.size(); ++i) {
            if (cookHands[i].IsFree() || !cookHands[i].food->Equals(option)) continue;
            if (apply) {
                cookHands[i].RemoveFood();
                RedistributeFoodInHands();
            }
            removed.push_back(option);
        }
    if (apply) UpdateHandsAnimation();
}

// The pointer leads into cookHands and holds only until that vector is resized.
CookFoodSlot* KitchenCook::GetSlotWithBurnedFood() {
    for (CookFoodSlot& hand : cookHands)
        if (!hand.IsFree() && hand.food->foodData && hand.food->foodData->isBurned) return &hand;
    return nullptr;
}

void KitchenCook::RedistributeFoodInHands() {
    if (cookHands.size() < 2) return;
    if (cookHands[0].IsFree() && !cookHands[1].IsFree()) {
        // AddFood would raise the plate again from the item's hasDish, so the flag the slot really
        // had is saved and put back after the move.
        const bool dish = cookHands[1].dish;
        cookHands[0].AddFood(*cookHands[1].RemoveFood());
        cookHands[0].dish = dish;
    }
}

std::optional<FoodInstance> KitchenCook::TryRemoveLastFood() {
    // Burned food can sit in hand 0, so the other hand may have to shift. With burned meat in hand
    // 0 and a drink in hand 1, the meat is returned and the drink ends up in hand 0.
    if (CookFoodSlot* burned = GetSlotWithBurnedFood()) {
        std::optional<FoodInstance> food = burned->RemoveFood();
        RedistributeFoodInHands();
        UpdateHandsAnimation();
        return food;
    }
    // The unsigned index is tested before it is lowered, so two hands are visited as 1, then 0,
    // without wrapping. Taking from the end leaves no gap, hence no shift here.
    for (std::size_t i = cookHands.size(); i-- > 0;)
        if (!cookHands[i].IsFree()) {
            std::optional<FoodInstance> food = cookHands[i].RemoveFood();
            UpdateHandsAnimation();
            return food;
        }
    return std::nullopt;
}

std::optional<FoodInstance> KitchenCook::RemoveLastFood() {
    KitchenCook* cook = Instance();
    return cook ? cook->TryRemoveLastFood() : std::nullopt;
}

void KitchenCook::RemoveAllFood() {
    for (CookFoodSlot& hand : cookHands) hand.RemoveFood();
    UpdateHandsAnimation();
}

}  // namespace Cooking
