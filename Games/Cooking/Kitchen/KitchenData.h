#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Math.h"
#include "Games/Cooking/Food/FoodData.h"

namespace Cooking {

enum class KitchenDiffulty { EASY = 0, NORMAL = 1, HARD = 2 };

// A point of the kitchen's 2D world.
struct KitchenPoint {
    float x = 0;
    float y = 0;
    ZUV_RECORD(KitchenPoint, x, y)
};

// One entry of a kitchen's schedule: from which second it applies, how many chairs are in use, and
// the weights each client's order is drawn from.
struct ClientSettingsTimeInterval {
    float startAtSeconds = 0;
    float maxClientCount = 2;
    int dishCount1 = 10;
    int dishCount2 = 10;
    int dishCount3 = 10;
    int drinkChance = 10;
    int desertChance = 10;
    int simpleChance = 10;
    int complexChance = 10;
    int toppingCount0 = 10;
    int toppingCount1 = 10;
    int toppingCount2 = 10;
    int toppingCount3 = 10;
    ZUV_RECORD(ClientSettingsTimeInterval, startAtSeconds, maxClientCount, dishCount1, dishCount2, dishCount3,
               drinkChance, desertChance, simpleChance, complexChance, toppingCount0, toppingCount1,
               toppingCount2, toppingCount3)

    // Each food kind still open for a client, with its weight, in the order DRINKS, DESERTS, SIMPLE, COMPLEX.
    using Availability = std::vector<std::pair<FoodKind, int>>;

    // One client's order (seeded draws in their fixed order; the tutorial's always the same dish).
    std::vector<std::optional<FoodInstance>> GenerateFoodClientRequest(const std::string& kitchenPath,
                                                                       bool tutorial = false) const;
    std::optional<FoodInstance> GenerateFoodInstanceRequest(const std::string& kitchenPath,
                                                            Availability& availability) const;
    std::optional<FoodInstance> GenerateFoodInstanceRequestForTutorial(const std::string& kitchenPath,
                                                                       Availability& availability) const;

    // r = ZuvRandom.Range(0, sum); the first index whose running sum is >= r, or -1. One draw.
    static int GetRandomIndex(const std::vector<int>& weights);
    static int GetRandomWeightedIndex(const std::vector<int>& weights) { return GetRandomIndex(weights); }
};

// Orders a schedule by its start times, keeping the order of intervals that start together.
void SortSchedule(std::vector<ClientSettingsTimeInterval>& schedule);

// Patience left (seconds, grace included) to a score factor; between keys the factor is linear,
// outside them it holds the end key's value, and a curve without keys is 1.
struct PatienceKey {
    float time = 0;
    float value = 1;
    ZUV_RECORD(PatienceKey, time, value)
};
float EvaluatePatience(const std::vector<PatienceKey>& curve, float remaining);

enum class PowerUpKind { FREEZE = 0, DOUBLE_POINTS = 1, CANCEL_CLIENT = 2, BONUS_TIME = 3 };

// One power-up a kitchen offers; its kind picks the action it runs when fired.
struct PowerUpEntry {
    PowerUpKind action = PowerUpKind::FREEZE;
    std::string icon;
    Engine::Color color = Engine::Color::White();
    std::string activationSound;
};

// A client figure that seating may draw.
struct ClientFigureData {
    int clientId = 0;
    std::string name;  // what a person sees on the figure
    int requestSlots = 3;
    int stars = 3;
    float graceTime = 10;
    float waitingTime = 20;
    float walkSpeed = 80;
    float walkDistanceThreshhold = 10;
    ZUV_RECORD(ClientFigureData, clientId, name, requestSlots, stars, graceTime, waitingTime, walkSpeed,
               walkDistanceThreshhold)
};

struct ChairData {
    KitchenPoint position;
    KitchenPoint walkTarget;
    std::vector<std::string> defaultReward;  // asset names of foods whose coins lie there from the start
    ZUV_RECORD(ChairData, position, walkTarget, defaultReward)
};

struct FoodSourceData {
    std::string name;
    std::string food;  // asset name of the item given
    float preparationTime = 1;
    bool hasSmoke = false;
    bool hasDish = false;
    KitchenPoint position;
    KitchenPoint walkTarget;
    std::string onStartSound;
    std::string loopSound;
    std::string onStopSound;
    ZUV_RECORD(FoodSourceData, name, food, preparationTime, hasSmoke, hasDish, position, walkTarget,
               onStartSound, loopSound, onStopSound)
};

struct PreparationSlotData {
    std::string preparedFood;
    std::string burnedFood;
    KitchenPoint position;
    KitchenPoint walkTarget;
    std::string onStartPreparation;
    std::string onLoopPreparation;
    std::string onFoodComplete;
    std::string onFoodBurned;
    ZUV_RECORD(PreparationSlotData, preparedFood, burnedFood, position, walkTarget, onStartPreparation,
               onLoopPreparation, onFoodComplete, onFoodBurned)
};

struct FoodPreparatorData {
    std::string name;
    float preparationTime = 2;
    float burnTime = 8;
    KitchenPoint position;
    KitchenPoint walkTarget;
    std::vector<PreparationSlotData> slots;
    ZUV_RECORD(FoodPreparatorData, name, preparationTime, burnTime, position, walkTarget, slots)
};

struct ToppingSlotData {
    CookingToppings topping = CookingToppings::LETTUCE;
    float preparationTime = 2;
    KitchenPoint position;
    KitchenPoint walkTarget;
    ZUV_RECORD(ToppingSlotData, topping, preparationTime, position, walkTarget)
};

struct ToppingsTableData {
    std::string name;
    float movementSpeed = 50;
    float walkDistanceThreshhold = 10;
    KitchenPoint chefPosition;
    std::vector<ToppingSlotData> slots;
    ZUV_RECORD(ToppingsTableData, name, movementSpeed, walkDistanceThreshhold, chefPosition, slots)
};

// Everything a kitchen scene holds as data: Assets/Games/Cooking/Kitchens/<name>.json.
struct KitchenData {
    std::string name;
    std::string kitchenFoodPath = "Food/Burgers";
    bool isTutorial = false;
    KitchenDiffulty difficulty = KitchenDiffulty::NORMAL;
    float timeLimit = 120;
    int numberClientsToGenerate = 50;
    float delayBetweenClients = 1;
    std::vector<ClientSettingsTimeInterval> settingsEasy;
    std::vector<ClientSettingsTimeInterval> settingsNormal;
    std::vector<ClientSettingsTimeInterval> settingsHard;
    std::vector<PatienceKey> factorByRemainingTime;
    std::vector<PowerUpKind> powerUps;
    std::vector<ClientFigureData> clients;
    std::vector<ChairData> chairs;
    std::vector<FoodSourceData> sources;
    std::vector<FoodPreparatorData> preparators;
    std::vector<ToppingsTableData> toppingTables;
    KitchenPoint cookPosition;
    float cookWalkSpeed = 30;
    KitchenPoint trashPosition;
    KitchenPoint trashWalkTarget;
    KitchenPoint clientsSpawnPoint;
    KitchenPoint clientsDespawnPoint;
    KitchenPoint powerBarPosition = {-82, -45};  // the power bar, with the stack beside it
    ZUV_RECORD(KitchenData, name, kitchenFoodPath, isTutorial, difficulty, timeLimit, numberClientsToGenerate,
               delayBetweenClients, settingsEasy, settingsNormal, settingsHard, factorByRemainingTime,
               powerUps, clients, chairs, sources, preparators, toppingTables, cookPosition, cookWalkSpeed,
               trashPosition, trashWalkTarget, clientsSpawnPoint, clientsDespawnPoint, powerBarPosition)

    static constexpr std::string_view ASSET_FOLDER = "Games/Cooking/Kitchens/";

    // The schedule of a difficulty.
    const std::vector<ClientSettingsTimeInterval>& Schedule(KitchenDiffulty level) const;

    // What breaks the kitchen's rules (empty when none): each schedule holds four intervals or more,
    // the earliest at 0 s, and every weight list of an interval sums above 0, also the food-kind
    // chances with any two kinds taken out; figures, chairs and power-ups exist; every food named
    // is in the catalogue; a tutorial kitchen has two complex foods.
    std::string Fault() const;

    // Reads a kitchen's text; nothing, with a clear error line, when it is unreadable or faulty.
    static std::optional<KitchenData> Parse(std::string_view text, const std::string& source);
    // Assets/Games/Cooking/Kitchens/<name>.json.
    static std::optional<KitchenData> Load(const std::string& name);
};

}  // namespace Cooking
