#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Games/Cooking/Food/FoodData.h"

namespace Cooking {

// The kitchens' food catalogues, each loaded once from the built-in assets and kept for the run, so
// every match of a run sees the same items in the same order (orders are drawn by index into it).
// A folder "Food/Burgers" is the file Assets/Games/Cooking/Food/Burgers/Catalogue.json.
class FoodRepository {
public:
    FoodRepository() = delete;

    static constexpr std::string_view ASSET_ROOT = "Games/Cooking/";
    static constexpr std::string_view CATALOGUE_FILE = "/Catalogue.json";

    // The cached catalogue of the folder; a missing or broken one is empty (logged once).
    static const std::vector<FoodData>& GetAllFood(const std::string& kitchenPath);
    // The items of one kind, in catalogue order.
    static std::vector<const FoodData*> GetFoodByType(const std::string& kitchenPath, FoodKind kind);
    // The first item of the catalogue made from the two foods' items, in either order.
    static const FoodData* TryCombine(const std::string& kitchenFood, const FoodInstance& food1,
                                      const FoodInstance& food2);
    // True when the food's toppings with this one added are exactly one of its item's sets.
    static bool CanAddTopping(const FoodInstance& food, CookingToppings topping);
    static bool ToppingDataMatch(const ToppingData& set, const std::vector<CookingToppings>& toppings);
    static bool ToppingDataMatch(const std::vector<CookingToppings>& toppings1,
                                 const std::vector<CookingToppings>& toppings2);

    // Reads a catalogue file: every item named once with a sprite, a known kind, and both sources
    // or neither, each naming an item of the same file. Nothing on a fault, with the reason.
    static std::optional<std::vector<FoodData>> Parse(std::string_view text, std::string* error);
    // Links the sources of parsed items; false (with the reason) when one names no item.
    static bool Link(std::vector<FoodData>& foods, std::string* error);

    // Tests: a catalogue under a path that is not read from the assets (the sources are linked).
    static const std::vector<FoodData>& SetCatalogueForTests(const std::string& kitchenPath,
                                                             std::vector<FoodData> foods);
};

}  // namespace Cooking
