/*
 * Picks a food's sprite from the toppings it carries and compares foods in play, leaving the
 * matching of topping lists to FoodRepository.
 */
#include "Games/Cooking/Food/FoodData.h"

#include "Games/Cooking/Food/FoodRepository.h"

namespace Cooking {

namespace {
// The sprite getters return references, so the empty result needs an object that outlives the
// call.
const std::string EMPTY;
}

const std::string& FoodData::GetSprite(const std::vector<CookingToppings>& toppings) const {
    for (const ToppingData& set : toppingData)
        if (FoodRepository::ToppingDataMatch(set, toppings)) return set.foodSprite;
    return foodSprite;
}

const std::string& FoodData::GetOpenSprite(const std::vector<CookingToppings>& toppings) const {
    // A matching set without an open sprite falls back to its own closed one, not to the item's
    // open sprite.
    for (const ToppingData& set : toppingData)
        if (FoodRepository::ToppingDataMatch(set, toppings))
            return set.foodOpenSprite.empty() ? set.foodSprite : set.foodOpenSprite;
    return foodOpenSprite.empty() ? foodSprite : foodOpenSprite;
}

FoodInstance::FoodInstance(const FoodInstance& instance, CookingToppings extraTopping)
    : foodData(instance.foodData), toppings(instance.toppings) {
    toppings.push_back(extraTopping);
}

bool FoodInstance::Equals(const FoodInstance& other) const {
    // A food without an item equals nothing, not even another one without an item.
    if (!foodData || !other.foodData) return false;
    return foodData->foodSprite == other.foodData->foodSprite &&
           FoodRepository::ToppingDataMatch(toppings, other.toppings);
}

const std::string& FoodInstance::Sprite() const {
    return foodData ? foodData->GetSprite(toppings) : EMPTY;
}

const std::string& FoodInstance::OpenSprite() const {
    return foodData ? foodData->GetOpenSprite(toppings) : EMPTY;
}

}  // namespace Cooking
