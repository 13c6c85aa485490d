#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"

namespace Engine {
class Transform;
}

namespace Cooking {

class SkeletonAnimation;

// A place of a topping table, adding one kind of topping to the food laid on it.
class ToppingsTableSlot : public Engine::Behaviour {
public:
    Engine::Vector3 walkTarget;
    CookingToppings topping = CookingToppings::LETTUCE;
    std::string foodPosition;  // the sprite of the food lying there; empty: none
    bool clockGroup = false;
    float clockFill = 0;
    float preparationTime = 2;
    bool toppingInProgress = false;
    std::optional<FoodInstance> foodInstance;
    bool toppingAdded = false;

    bool IsWorking() const { return toppingInProgress; }
    bool IsWorkDone() const { return toppingAdded; }
    bool HasPendingWork() const { return foodInstance && !toppingAdded; }

    // Works whenever a cook exists: takes the food lying here, or lays the first held food that
    // accepts this place's topping.
    void OnSlotClick();
    void AddFoodToSlot(const std::optional<FoodInstance>& food);
    std::optional<FoodInstance> RemoveFoodFromSlot();
    void ApplyToppingsToFood(std::function<void()> onComplete);

private:
    Engine::Routine Topping(std::function<void()> onComplete);
    void StopTopping();

    Engine::RoutineHandle m_topping;
};

// A topping table: its own chef walks to a place holding a food and cuts the topping onto it.
class ToppingsTable : public Engine::Behaviour {
public:
    std::string toppingActivateSound = "CuttingBoard";
    Engine::Ref<Engine::Transform> chef;
    Engine::Ref<SkeletonAnimation> chefAnimation;
    float movementSpeed = 50;
    float walkDistanceThreshhold = 10;
    std::vector<Engine::Ref<ToppingsTableSlot>> toppingSlots;
    Engine::Ref<ToppingsTableSlot> selectedSlot;

    bool IsPrepared() const;

    void Start() override;
    void Update() override;
    bool IsCookAtSlot(const ToppingsTableSlot& slot) const;
    void SetChefAnimation(const std::string& name);

private:
    void MoveChefToward(float x);
};

}  // namespace Cooking
