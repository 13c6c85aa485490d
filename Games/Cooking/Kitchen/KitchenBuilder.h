#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/Cooking/Kitchen/KitchenData.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Cooking {

class ClientsController;
class FoodPreparationSlot;
class FoodPreparator;
class FoodSource;
class KitchenChair;
class KitchenController;
class KitchenCook;
class PowerupController;
class ScoreController;
class ToppingsTable;
class ToppingsTableSlot;

// The kitchen's working parts, made from its data: the managers, the cook, the chairs and the
// stations, each an object at its place under the root.
struct KitchenParts {
    Engine::Ref<KitchenController> kitchen;
    Engine::Ref<ClientsController> clients;
    Engine::Ref<ScoreController> score;
    Engine::Ref<PowerupController> powerups;
    Engine::Ref<KitchenCook> cook;
    std::vector<Engine::Ref<KitchenChair>> chairs;
    std::vector<Engine::Ref<FoodSource>> sources;
    std::vector<Engine::Ref<FoodPreparator>> preparators;
    std::vector<Engine::Ref<ToppingsTable>> toppingTables;
    Engine::Ref<Engine::GameObject> trash;
    Engine::Vector3 powerBarPosition;

    FoodSource* Source(const std::string& name) const;
    FoodPreparator* Preparator(const std::string& name) const;
    FoodPreparationSlot* Place(const std::string& device, int index) const;
    ToppingsTableSlot* ToppingPlace(CookingToppings topping) const;
};

// The power-up a kind stands for, with its icon words and colour.
PowerUpEntry MakePowerUpEntry(PowerUpKind kind);

// Builds the parts under the root (the scene's root when none). The kitchen controller given is
// set up from the data; without one a new one is made.
KitchenParts BuildKitchen(const KitchenData& data, Engine::Transform* root = nullptr,
                          KitchenController* kitchen = nullptr);

}  // namespace Cooking
