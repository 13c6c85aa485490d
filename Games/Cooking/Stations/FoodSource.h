#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Games/Cooking/Food/FoodData.h"

namespace Cooking {

// A store that gives one food; after each pick-up a short refill makes it ready again, unless it
// is instant.
class FoodSource : public Engine::Behaviour {
public:
    Engine::Vector3 walkTarget;
    bool isPrepared = false;
    float preparationTime = 1;
    // The looks shown by state.
    bool showOnPrepared = false;
    bool showOnNonPrepared = false;
    bool showWhilePreparing = false;
    const FoodData* foodData = nullptr;
    bool hasSmoke = false;
    bool smoke = false;
    bool hasDish = false;
    bool dishGo = false;
    bool isPreparing = false;
    float imageFill = 0;
    std::string onStartSound;
    std::string loopSound;
    std::string onStopSound;
    Engine::Event<> OnStartPreparing;
    Engine::Event<> OnGiveFood;

    bool IsInstantPreparation() const { return preparationTime <= 0; }

    void Start() override;
    void OnFoodStorageClick();
    void UpdateVisuals();

private:
    Engine::Routine Refill();
};

}  // namespace Cooking
