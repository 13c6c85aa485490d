/*
 * Loads the food catalogues and answers questions about recipes and toppings from them. GetAllFood
 * is the way in for the lookups: it reads a folder's file on first use, has Parse check it, links
 * the sources and stores the list in Cache. Later calls get that same list, so FoodData pointers
 * can be handed out freely. Recipes are matched by sprite name and toppings as unordered sets.
 */
#include "Games/Cooking/Food/FoodRepository.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace Cooking {

namespace {

// The root object of a catalogue file, which holds the items under the key foods.
struct CatalogueFile {
    std::vector<FoodData> foods;
    ZUV_RECORD(CatalogueFile, foods)
};

// Each catalogue lives as long as the run, at a fixed address, so the items' source pointers and
// every FoodInstance stay valid across matches.
std::map<std::string, std::unique_ptr<std::vector<FoodData>>>& Cache() {
    static std::map<std::string, std::unique_ptr<std::vector<FoodData>>> cache;
    return cache;
}

bool Occurs(CookingToppings topping, const std::vector<CookingToppings>& toppings) {
    return std::find(toppings.begin(), toppings.end(), topping) != toppings.end();
}

}  // namespace

// Equal sizes plus every required topping present means equal sets, as long as the set itself
// lists no topping twice. Required cheese and pepper match a food with pepper and cheese, but not
// one with pepper alone, since the sizes 1 and 2 differ.
bool FoodRepository::ToppingDataMatch(const ToppingData& set, const std::vector<CookingToppings>& toppings) {
    if (toppings.size() != set.requiredToppings.size()) return false;
    return std::all_of(set.requiredToppings.begin(), set.requiredToppings.end(),
                       [&](CookingToppings required) { return Occurs(required, toppings); });
}

bool FoodRepository::ToppingDataMatch(const std::vector<CookingToppings>& toppings1,
                                      const std::vector<CookingToppings>& toppings2) {
    if (toppings1.size() != toppings2.size()) return false;
    return std::all_of(toppings1.begin(), toppings1.end(),
                       [&](CookingToppings topping) { return Occurs(topping, toppings2); });
}

// The pointers lead into the vector that is passed in, so it must not grow or be copied from
// afterwards. The search covers the whole list, so a food may name sources listed after it. The
// first unknown name ends the work, and the foods after it are left as they were.
bool FoodRepository::Link(std::vector<FoodData>& foods, std::string* error) {
    auto find = [&](const std::string& name) -> const FoodData* {
        for (const FoodData& food : foods)
            if (food.name == name) return &food;
        return nullptr;
    };
    for (FoodData& food : foods) {
        food.source1 = food.source1Name.empty() ? nullptr : find(food.source1Name);
        food.source2 = food.source2Name.empty() ? nullptr : find(food.source2Name);
        for (const std::string* name : {&food.source1Name, &food.source2Name})
            if (!name->empty() && !find(*name)) {
                if (error)
                    *error = "the food " + food.name + " is made from " + *name +
                             ", which is not in the catalogue";
                return false;
            }
    }
    return true;
}

std::optional<std::vector<FoodData>> FoodRepository::Parse(std::string_view text, std::string* error) {
    std::string readError;
    std::optional<CatalogueFile> file = Engine::Json::FromJson<CatalogueFile>(text, &readError);
    // Gives each check a one-line exit: the reason is stored only if the caller asked for it, and
    // the result is empty.
    auto fail = [&](std::string reason) -> std::optional<std::vector<FoodData>> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (!file) return fail("not a catalogue (" + readError + ")");
    std::set<std::string> names;
    for (const FoodData& food : file->foods) {
        if (food.name.empty()) return fail("a food without a name");
        // Names must be unique because sources are looked up by name and the first match is taken.
        if (!names.insert(food.name).second) return fail("the food " + food.name + " is listed twice");
        if (food.foodSprite.empty()) return fail("the food " + food.name + " has no sprite");
        // The enum is checked as a number, since a file can carry one that no enumerator has: 0 to
        // 4 pass, 5 is refused.
        const int kind = static_cast<int>(food.kind);
        if (kind < static_cast<int>(FoodKind::NONE) || kind > static_cast<int>(FoodKind::COMPLEX))
            return fail("the food " + food.name + " has the unknown kind " + std::to_string(kind));
        // The two tests differ only when exactly one source is named; both or neither passes.
        if (food.source1Name.empty() != food.source2Name.empty())
            return fail("the food " + food.name + " names one source of two");
        for (const ToppingData& set : food.toppingData)
            for (CookingToppings topping : set.requiredToppings) {
                const int value = static_cast<int>(topping);
                if (value < 0 || value > static_cast<int>(CookingToppings::SAFFRON))
                    return fail("the food " + food.name + " has the unknown topping " +
                                std::to_string(value));
            }
    }
    std::string linkError;
    // Linked here only to check the names: the pointers are set again where the list finally lives.
    if (!Link(file->foods, &linkError)) return fail(linkError);
    return std::move(file->foods);
}

// A folder that is refused, missing or broken is stored as an empty list as well, so it is neither
// read nor logged again. Callers therefore get a valid reference in every case.
const std::vector<FoodData>& FoodRepository::GetAllFood(const std::string& kitchenPath) {
    auto& cache = Cache();
    auto found = cache.find(kitchenPath);
    if (found != cache.end()) return *found->second;
    auto foods = std::make_unique<std::vector<FoodData>>();
    const std::string file = std::string(ASSET_ROOT) + kitchenPath + std::string(CATALOGUE_FILE);
    // A path with two dots in a row is turned away before any read, so the file name built above
    // stays unused except in that it was composed.
    if (kitchenPath.find("..") != std::string::npos) {
        Engine::Debug::LogError("Cooking: the food folder " + kitchenPath + " leaves the assets");
    } else if (std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(file)) {
        std::string error;
        if (std::optional<std::vector<FoodData>> parsed = Parse(*text, &error))
            *foods = std::move(*parsed);
        else
            Engine::Debug::LogError("Cooking: the food catalogue " + file + " is refused: " + error);
    } else {
        Engine::Debug::LogError("Cooking: the food catalogue " + file + " is missing");
    }
    // Linking waits until the items are in the heap vector that the cache keeps. The move into the
    // map passes on only the owning pointer, so the items stay where they are and the links hold.
    Link(*foods, nullptr);
    return *cache.emplace(kitchenPath, std::move(foods)).first->second;
}

const std::vector<FoodData>& FoodRepository::SetCatalogueForTests(const std::string& kitchenPath,
                                                                  std::vector<FoodData> foods) {
    auto stored = std::make_unique<std::vector<FoodData>>(std::move(foods));
    Link(*stored, nullptr);
    auto& slot = Cache()[kitchenPath];
    // This frees a catalogue stored earlier under the same path, so pointers into the old one must
    // be dropped first.
    slot = std::move(stored);
    return *slot;
}

std::vector<const FoodData*> FoodRepository::GetFoodByType(const std::string& kitchenPath, FoodKind kind) {
    std::vector<const FoodData*> foods;
    // The loop takes references, so the pointers collected lead to the cached items and not to
    // copies.
    for (const FoodData& food : GetAllFood(kitchenPath))
        if (food.kind == kind) foods.push_back(&food);
    return foods;
}

// Only the items' sprites count: toppings are ignored, and two items with the same sprite are
// interchangeable. For an item made from a bun and a patty, holding the patty and receiving the
// bun gives the same result as the reverse.
const FoodData* FoodRepository::TryCombine(const std::string& kitchenFood, const FoodInstance& food1,
                                           const FoodInstance& food2) {
    if (!food1.foodData || !food2.foodData) return nullptr;
    const std::string& a = food1.foodData->foodSprite;
    const std::string& b = food2.foodData->foodSprite;
    for (const FoodData& food : GetAllFood(kitchenFood)) {
        // Plain foods have no sources, and a source that could not be linked is null as well;
        // neither can be a recipe.
        if (!food.source1 || !food.source2) continue;
        const std::string& s1 = food.source1->foodSprite;
        const std::string& s2 = food.source2->foodSprite;
        if ((s1 == a && s2 == b) || (s1 == b && s2 == a)) return &food;
    }
    return nullptr;
}

bool FoodRepository::CanAddTopping(const FoodInstance& food, CookingToppings topping) {
    if (!food.foodData) return false;
    // The topping is tried on a copy, so the food itself is unchanged. With cheese held and the
    // sets cheese and cheese with pepper, pepper is accepted, while a second cheese is not: the
    // sizes agree at 2, but pepper is missing.
    std::vector<CookingToppings> candidate = food.toppings;
    candidate.push_back(topping);
    for (const ToppingData& set : food.foodData->toppingData)
        if (set.requiredToppings.size() == candidate.size() && ToppingDataMatch(set, candidate)) return true;
    return false;
}

}  // namespace Cooking
