#pragma once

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

enum class SlotState { EMPTY = 0, PREPARING = 1, PREPARED = 2, BURNED = 3 };

// One cooking place: done after the preparation time, burned if left for the burn time after that.
class FoodPreparationSlot : public Engine::Behaviour {
public:
    static constexpr float SHAKE_INTERVAL = 0.1f;

    SlotState state = SlotState::EMPTY;
    Engine::Vector3 walkTarget;
    const FoodData* preparedFood = nullptr;
    const FoodData* burnedFood = nullptr;
    float imageFillDone = 0;
    float imageFillBurned = 0;
    bool clock = false;
    // The looks of each state, shaken while cooking and while waiting to burn.
    std::vector<Engine::Ref<Engine::Transform>> showOnPreparing;
    std::vector<Engine::Ref<Engine::Transform>> showOnPrepared;
    std::vector<Engine::Ref<Engine::Transform>> showOnBurned;
    float shakeOnPreparing = 2;
    float shakeOnBurning = 1;
    std::string onStartPreparation;
    std::string onLoopPreparation;
    std::string onFoodComplete;
    std::string onFoodBurned;

    bool IsAvailable() const { return state == SlotState::EMPTY; }
    bool IsPreparing() const { return state == SlotState::PREPARING; }
    bool IsPrepared() const { return state == SlotState::PREPARED; }
    bool IsBurned() const { return state == SlotState::BURNED; }

    void StartPreparationOnSlot(float preparationTime, float burningTime);
    // The tap on the place: the cook walks over and takes the done (or by then burned) food.
    void GivePreparedFood();
    void UpdateSlotStatus(SlotState newState);

private:
    Engine::Routine CookFood(float preparationTime, float burningTime);
    Engine::Routine Shake();

    Engine::RoutineHandle m_cooking;
};

// A cooking device: a tap starts its first empty place.
class FoodPreparator : public Engine::Behaviour {
public:
    Engine::Vector3 walkTarget;
    std::vector<Engine::Ref<FoodPreparationSlot>> preparationSlots;
    float preparationTime = 2;
    float burnTime = 8;
    bool HasGivenFood = false;

    bool IsPreparing() const;
    void TryStartPreparation();
    // A fixed gift bound in the scene: the cook walks over and receives the food.
    void GiveFood(const FoodData* food);
};

}  // namespace Cooking
