#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace Cooking {

// The kind picks the score base, the score-screen row and which foods take toppings in orders.
enum class FoodKind { NONE = 0, DRINKS = 1, DESERTS = 2, SIMPLE = 3, COMPLEX = 4 };

enum class CookingToppings {
    LETTUCE = 0,
    CHEESE = 1,
    RED_SAUCE = 2,
    PEPPER = 3,
    BBQ_SAUCE = 4,
    PURE = 5,
    ALLIOLI = 6,
    SAFFRON = 7
};

// One set of toppings a food can carry, with the food's look when it carries exactly that set.
struct ToppingData {
    std::string foodSprite;
    std::string foodOpenSprite;  // empty: none
    std::vector<CookingToppings> requiredToppings;
    ZUV_RECORD(ToppingData, foodSprite, foodOpenSprite, requiredToppings)
};

// One food item of a kitchen's catalogue. Items are told apart by their sprite names only.
struct FoodData {
    std::string name;   // the asset's name, sent as a tutorial notice
    std::string title;  // what a person reads on it
    std::string foodSprite;
    std::string foodOpenSprite;  // empty: none
    bool isBurned = false;
    bool hasDish = true;
    FoodKind kind = FoodKind::NONE;
    // Asset names of the two foods this one is combined from (both or neither); read into the
    // pointers below when the catalogue loads.
    std::string source1Name;
    std::string source2Name;
    std::vector<ToppingData> toppingData;
    ZUV_RECORD(FoodData, name, title, foodSprite, foodOpenSprite, isBurned, hasDish, kind, source1Name,
               source2Name, toppingData)

    const FoodData* source1 = nullptr;
    const FoodData* source2 = nullptr;

    // The look of the item carrying the toppings: the first matching set's, else the item's own.
    const std::string& GetSprite(const std::vector<CookingToppings>& toppings) const;
    const std::string& GetOpenSprite(const std::vector<CookingToppings>& toppings) const;
};

// A food in play (in a hand, on a topping place, in an order): an item and its toppings. A value:
// adding a topping makes a new instance.
struct FoodInstance {
    const FoodData* foodData = nullptr;
    std::vector<CookingToppings> toppings;

    FoodInstance() = default;
    explicit FoodInstance(const FoodData* data) : foodData(data) {}
    FoodInstance(const FoodInstance& instance, CookingToppings extraTopping);

    // The same dish: equally named item sprites and the same set of toppings, in any order.
    bool Equals(const FoodInstance& other) const;
    // Empty when the item is missing.
    const std::string& Sprite() const;
    const std::string& OpenSprite() const;
};

// A food asset that holds a scene template for a composite food; nothing in play reads it.
struct CompositeFoodData {
    std::string name;
    std::string compositeTemplate;
    ZUV_RECORD(CompositeFoodData, name, compositeTemplate)
};

}  // namespace Cooking
