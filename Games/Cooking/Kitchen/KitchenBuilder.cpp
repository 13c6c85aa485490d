/*
 * Turns a kitchen's data into game objects with their components and returns references to them.
 * BuildKitchen first makes a Kitchen object that carries the managers, then hangs the cook,
 * chairs, stations and trash below it. Place creates each object, World turns data points into
 * positions, and Food turns names into catalogue items. The lookups in KitchenParts later find
 * stations by the object names given here.
 */
#include "Games/Cooking/Kitchen/KitchenBuilder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Clients/KitchenChair.h"
#include "Games/Cooking/Cook/KitchenCook.h"
#include "Games/Cooking/Food/FoodRepository.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Stations/FoodPreparator.h"
#include "Games/Cooking/Stations/FoodSource.h"
#include "Games/Cooking/Stations/ToppingsTable.h"

namespace Cooking {

namespace {

// Data points are flat, so everything is put at depth 0.
Engine::Vector3 World(KitchenPoint point) {
    return {point.x, point.y, 0};
}

Engine::GameObject* Place(const std::string& name, Engine::Transform* parent, KitchenPoint at) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    // The position is written after the parent is set, so the change of parent cannot disturb it.
    object->transform()->SetPosition(World(at));
    return object;
}

// The result points into the cached catalogue, so components may keep it. An unknown name gives
// null, which the callers below store without a message.
const FoodData* Food(const std::string& path, const std::string& name) {
    for (const FoodData& food : FoodRepository::GetAllFood(path))
        if (food.name == name) return &food;
    return nullptr;
}

}  // namespace

PowerUpEntry MakePowerUpEntry(PowerUpKind kind) {
    switch (kind) {
        case PowerUpKind::FREEZE:
            return {kind, "Freeze", Engine::Color(0.55f, 0.85f, 1, 1), ""};
        case PowerUpKind::DOUBLE_POINTS:
            return {kind, "Double points", Engine::Color(1, 0.85f, 0.2f, 1), ""};
        case PowerUpKind::CANCEL_CLIENT:
            return {kind, "Send away", Engine::Color(1, 0.5f, 0.4f, 1), ""};
        case PowerUpKind::BONUS_TIME:
            return {kind, "+10 s", Engine::Color(0.5f, 1, 0.5f, 1), ""};
    }
    // Reached only by a value that matches none of the cases; it yields an entry without words, in
    // white.
    return {kind, "", Engine::Color::White(), ""};
}

// Compares with the object's name, which BuildKitchen takes from the data. Empty references are
// skipped, and of two stations with the same name the first built is returned.
FoodSource* KitchenParts::Source(const std::string& name) const {
    for (const auto& source : sources)
        if (source && source->gameObject()->name() == name) return source.Get();
    return nullptr;
}

FoodPreparator* KitchenParts::Preparator(const std::string& name) const {
    for (const auto& device : preparators)
        if (device && device->gameObject()->name() == name) return device.Get();
    return nullptr;
}

// The index counts from 0 while the object names count from 1, so index 0 is the object called
// Place 1. Null comes back for an unknown device or an index out of range.
FoodPreparationSlot* KitchenParts::Place(const std::string& device, int index) const {
    FoodPreparator* found = Preparator(device);
    // The negative test has to come before the cast below, which would turn -1 into a huge index.
    if (!found || index < 0 || index >= static_cast<int>(found->preparationSlots.size())) return nullptr;
    return found->preparationSlots[static_cast<std::size_t>(index)].Get();
}

// Searches the tables in build order and returns the first place with the topping, so a topping
// offered twice is found only at its first place.
ToppingsTableSlot* KitchenParts::ToppingPlace(CookingToppings topping) const {
    for (const auto& table : toppingTables)
        if (table)
            for (const auto& slot : table->toppingSlots)
                if (slot && slot->topping == topping) return slot.Get();
    return nullptr;
}

KitchenParts BuildKitchen(const KitchenData& data, Engine::Transform* root, KitchenController* kitchen) {
    KitchenParts parts;
    const std::string& path = data.kitchenFoodPath;
    // This object is made even when a controller is passed in; it then carries the other managers,
    // while the given controller stays on its own object.
    Engine::GameObject* managers = Place("Kitchen", root, {});
    Engine::Transform* base = managers->transform();
    if (!kitchen) kitchen = managers->AddComponent<KitchenController>();
    kitchen->IsTutorial = data.isTutorial;
    // The same folder path serves the Food lookups below and the cook's recipe search, so the
    // items placed at stations and the combined results come from one catalogue.
    kitchen->kitchenFoodPath = path;
    kitchen->trashWalkTarget = World(data.trashWalkTarget);
    kitchen->SetupDifficulty(data.difficulty);
    parts.kitchen = kitchen;

    auto* score = managers->AddComponent<ScoreController>();
    score->factorByRemainingTime = data.factorByRemainingTime;
    score->isTutorial = data.isTutorial;
    parts.score = score;

    auto* powerups = managers->AddComponent<PowerupController>();
    for (PowerUpKind kind : data.powerUps) powerups->powerUps.push_back(MakePowerUpEntry(kind));
    parts.powerups = powerups;

    auto* clients = managers->AddComponent<ClientsController>();
    clients->kitchenController = kitchen;
    clients->Configure(data);
    // An empty object at the origin that gives the clients a parent of their own.
    clients->clientContainer = Place("Clients", base, {})->transform();
    parts.clients = clients;

    // Each chair goes into the controller's list and into the parts in the same step, so both
    // follow the order of the data. The names count from 1: the chair at index 0 is Chair 1.
    for (std::size_t i = 0; i < data.chairs.size(); ++i) {
        const ChairData& seat = data.chairs[i];
        auto* chair =
            Place("Chair " + std::to_string(i + 1), base, seat.position)->AddComponent<KitchenChair>();
        chair->walkTarget = World(seat.walkTarget);
        for (const std::string& food : seat.defaultReward)
            chair->defaultReward.emplace_back(Food(path, food));
        clients->clientChairs.push_back(chair);
        parts.chairs.push_back(chair);
    }

    auto* cook = Place("KitchenCook", base, data.cookPosition)->AddComponent<KitchenCook>();
    // Replaces the default speed of 30 that the cook's class sets.
    cook->walkSpeed = data.cookWalkSpeed;
    parts.cook = cook;

    for (const FoodSourceData& source : data.sources) {
        auto* store = Place(source.name, base, source.position)->AddComponent<FoodSource>();
        store->walkTarget = World(source.walkTarget);
        // The name is resolved once, here, so the station holds the item itself and needs no
        // further search by name.
        store->foodData = Food(path, source.food);
        store->preparationTime = source.preparationTime;
        store->hasSmoke = source.hasSmoke;
        store->hasDish = source.hasDish;
        store->onStartSound = source.onStartSound;
        store->loopSound = source.loopSound;
        store->onStopSound = source.onStopSound;
        parts.sources.push_back(store);
    }

    for (const FoodPreparatorData& device : data.preparators) {
        Engine::GameObject* object = Place(device.name, base, device.position);
        auto* preparator = object->AddComponent<FoodPreparator>();
        preparator->walkTarget = World(device.walkTarget);
        preparator->preparationTime = device.preparationTime;
        preparator->burnTime = device.burnTime;
        // The places are children of their device, and each has a walk target of its own besides
        // the device's. They are added in data order, which is what the index of
        // KitchenParts::Place relies on.
        for (std::size_t i = 0; i < device.slots.size(); ++i) {
            const PreparationSlotData& place = device.slots[i];
            auto* slot = Place("Place " + std::to_string(i + 1), object->transform(), place.position)
                             ->AddComponent<FoodPreparationSlot>();
            slot->walkTarget = World(place.walkTarget);
            slot->preparedFood = Food(path, place.preparedFood);
            // Each place names its own prepared and burned food, so two places of one device can
            // turn out different things, while both times are set on the device.
            slot->burnedFood = Food(path, place.burnedFood);
            slot->onStartPreparation = place.onStartPreparation;
            slot->onLoopPreparation = place.onLoopPreparation;
            slot->onFoodComplete = place.onFoodComplete;
            slot->onFoodBurned = place.onFoodBurned;
            preparator->preparationSlots.push_back(slot);
        }
        parts.preparators.push_back(preparator);
    }

    for (const ToppingsTableData& board : data.toppingTables) {
        // The table object stays at the origin; the chef and the places below it carry the
        // positions that matter.
        Engine::GameObject* object = Place(board.name, base, {});
        Engine::GameObject* chef = Place("ToppingChef", object->transform(), board.chefPosition);
        auto* table = object->AddComponent<ToppingsTable>();
        // The table is given only the chef's transform, since the chef is a bare object without a
        // component of its own. The speed and distance set next belong to the table, not to the
        // cook.
        table->chef = chef->transform();
        table->movementSpeed = board.movementSpeed;
        table->walkDistanceThreshhold = board.walkDistanceThreshhold;
        for (std::size_t i = 0; i < board.slots.size(); ++i) {
            const ToppingSlotData& place = board.slots[i];
            auto* slot = Place("Place " + std::to_string(i + 1), object->transform(), place.position)
                             ->AddComponent<ToppingsTableSlot>();
            slot->walkTarget = World(place.walkTarget);
            slot->topping = place.topping;
            slot->preparationTime = place.preparationTime;
            table->toppingSlots.push_back(slot);
        }
        parts.toppingTables.push_back(table);
    }

    // The bin gets no component here: the walk target went to the controller above, whose
    // TriggerGarbage sends the cook there and has one food removed.
    parts.trash = Place("TrashBin", base, data.trashPosition);
    // No object is made for the power bar; the caller receives just the point.
    parts.powerBarPosition = World(data.powerBarPosition);
    return parts;
}

}  // namespace Cooking
