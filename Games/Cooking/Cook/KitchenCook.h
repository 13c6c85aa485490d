#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"
#include "Games/Cooking/SceneSingleton.h"

namespace Cooking {

class SkeletonAnimation;

// One of the cook's hands.
struct CookFoodSlot {
    std::optional<FoodInstance> food;
    std::string image;  // the food's sprite
    bool dish = false;  // the plate is shown

    bool IsFree() const { return !food; }
    void AddFood(const FoodData* data) { AddFood(FoodInstance(data)); }
    void AddFood(const FoodInstance& instance);
    std::optional<FoodInstance> RemoveFood();
};

// The cook: walks to what was tapped and acts on arrival, carries foods in two hands, combines a
// new food with a held one when a recipe allows, serves clients and throws food away.
class KitchenCook : public SceneSingleton<KitchenCook> {
public:
    Engine::Ref<SkeletonAnimation> cookAnimator;
    std::vector<CookFoodSlot> cookHands = std::vector<CookFoodSlot>(2);
    float walkDistanceThreshhold = 1;
    float walkSpeed = 30;
    std::string pickupSound = "PickupFood";

    std::vector<CookFoodSlot>& CookHands() { return cookHands; }
    bool IsWalking() const { return static_cast<bool>(m_walk); }

    void Awake() override;
    void Start() override;

    // Replaces the walk in progress (whose action then never runs).
    void TryWalkTarget(Engine::Vector3 walkTarget, std::function<void()> onComplete);

    bool TryReceiveFood(const FoodData* food) { return TryReceiveFood(FoodInstance(food)); }
    bool TryReceiveFood(const FoodInstance& food);
    static bool ReceiveFood(const FoodData* food) { return ReceiveFood(FoodInstance(food)); }
    static bool ReceiveFood(const FoodInstance& food);

    // For each option, the held foods equal to it (emptied and shifted when apply); each taken one
    // is appended to removed.
    void TryRemoveOneOf(std::vector<FoodInstance>& removed, const std::vector<FoodInstance>& options,
                        bool apply);
    // A burned food first, else the last held one; none with empty hands.
    std::optional<FoodInstance> TryRemoveLastFood();
    static std::optional<FoodInstance> RemoveLastFood();

    CookFoodSlot* GetSlotWithBurnedFood();
    void RedistributeFoodInHands();
    void RemoveAllFood();
    void UpdateHandsAnimation();
    std::string GetIdleAnimationName() const;
    std::string GetWalkingAnimationName() const;

private:
    Engine::Routine Walk(Engine::Vector3 target, std::function<void()> onComplete);
    int HeldCount() const;

    Engine::RoutineHandle m_walk;
};

}  // namespace Cooking
