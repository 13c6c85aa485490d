// The food catalogue's two recipe rules (combining, toppings) and when two foods are the same dish.
#include <gtest/gtest.h>

#include "Games/Cooking/Food/FoodRepository.h"

namespace Cooking {
namespace {

using T = CookingToppings;

// A: plain, topped with cheese, or cheese then lettuce; C is made of A and B; D of A and A's copy.
const std::vector<FoodData>& TestCatalogue() {
    // The static runs the registration once, on first use. Instances from Make point into this
    // vector, so registering the path again for each call could leave earlier ones dangling.
    static const std::vector<FoodData>& foods = []() -> const std::vector<FoodData>& {
        FoodData a{.name = "A", .foodSprite = "a", .foodOpenSprite = "a_open", .kind = FoodKind::COMPLEX};
        // Each entry pairs a look with the exact toppings it needs. No entry holds lettuce alone,
        // so lettuce can only follow cheese, and the empty open sprite of the second entry tests
        // the fallback to its closed one.
        a.toppingData = {{"a_cheese", "a_cheese_open", {T::CHEESE}},
                         {"a_cheese_lettuce", "", {T::CHEESE, T::LETTUCE}}};
        FoodData b{.name = "B", .foodSprite = "b", .kind = FoodKind::NONE};
        FoodData c{
            .name = "C", .foodSprite = "c", .kind = FoodKind::SIMPLE, .source1Name = "A", .source2Name = "B"};
        // Shares the sprite "a" with A but has its own name and no topping sets, which shows
        // whether a rule goes by sprite or by name.
        FoodData twin{.name = "ATwin", .foodSprite = "a", .kind = FoodKind::COMPLEX};
        return FoodRepository::SetCatalogueForTests("Test/Rules", {a, b, c, twin});
    }();
    return foods;
}

// The index is the place in the list above: 0 is A, 1 is B, 2 is C and 3 is ATwin; it is not
// range-checked. Toppings are assigned directly, without asking CanAddTopping, so a case can hold
// a set that no item lists, such as lettuce alone on A.
FoodInstance Make(int index, std::vector<T> toppings = {}) {
    FoodInstance food(&TestCatalogue()[static_cast<std::size_t>(index)]);
    food.toppings = std::move(toppings);
    return food;
}

TEST(CookingFoodRules, TheSameDishIsTheSameSpriteWithTheSameSetOfToppings) {
    const struct {
        FoodInstance one, other;
        bool same;
    } cases[] = {
        {Make(0, {T::CHEESE, T::LETTUCE}), Make(0, {T::LETTUCE, T::CHEESE}), true},
        {Make(0, {T::CHEESE}), Make(0), false},
        {Make(0, {T::CHEESE}), Make(0, {T::LETTUCE}), false},
        {Make(0, {T::CHEESE, T::CHEESE}), Make(0, {T::CHEESE}), false},
        {Make(0), Make(1), false},
        // Items are told apart by their sprite names only.
        {Make(0, {T::CHEESE}), Make(3, {T::CHEESE}), true},
        {FoodInstance(), Make(0), false},
    };
    for (const auto& c : cases) {
        // Equality has to hold in both directions, and for the last case this also puts the
        // instance without a food on either side. Order is ignored but repeats count: cheese twice
        // differs from cheese once.
        EXPECT_EQ(c.same, c.one.Equals(c.other)) << c.one.Sprite() << " / " << c.other.Sprite();
        EXPECT_EQ(c.same, c.other.Equals(c.one));
    }
}

TEST(CookingFoodRules, AToppingIsAcceptedOnlyWhenTheResultIsOneOfTheItemsSets) {
    const struct {
        FoodInstance food;
        T topping;
        bool accepted;
    } cases[] = {
        {Make(0), T::CHEESE, true},
        {Make(0), T::LETTUCE, false},
        {Make(0, {T::CHEESE}), T::LETTUCE, true},
        {Make(0, {T::CHEESE}), T::CHEESE, false},
        {Make(0, {T::CHEESE, T::LETTUCE}), T::RED_SAUCE, false},
        {Make(1), T::CHEESE, false},
    };
    // What counts is the set after adding. A with cheese plus lettuce gives the listed pair and
    // passes, while plain A plus lettuce gives lettuce alone, which is not listed.
    for (const auto& c : cases)
        EXPECT_EQ(c.accepted, FoodRepository::CanAddTopping(c.food, c.topping))
            << c.food.Sprite() << " + " << static_cast<int>(c.topping);
}

TEST(CookingFoodRules, TheLookFollowsTheMatchingSet) {
    const struct {
        FoodInstance food;
        const char* sprite;
        const char* open;
    } cases[] = {
        {Make(0), "a", "a_open"},
        {Make(0, {T::CHEESE}), "a_cheese", "a_cheese_open"},
        {Make(0, {T::LETTUCE, T::CHEESE}), "a_cheese_lettuce", "a_cheese_lettuce"},
        {Make(0, {T::LETTUCE}), "a", "a_open"},
        {Make(1), "b", "b"},
        {FoodInstance(), "", ""},
    };
    // Without a matching set the item's own sprites are used, so A with only lettuce still looks
    // like "a" and "a_open". An item with no open sprite, like B, answers its closed one for both.
    for (const auto& c : cases) {
        EXPECT_EQ(c.sprite, c.food.Sprite());
        EXPECT_EQ(c.open, c.food.OpenSprite());
    }
    // Adding a topping makes a new instance and leaves the old one.
    const FoodInstance plain = Make(0);
    const FoodInstance topped(plain, T::CHEESE);
    EXPECT_TRUE(plain.toppings.empty());
    EXPECT_EQ("a_cheese", topped.Sprite());
}

TEST(CookingFoodRules, CombiningFindsTheItemOfBothSourcesInEitherOrderWhateverTheirToppings) {
    TestCatalogue();
    const struct {
        FoodInstance held, added;
        const char* made;  // empty: none
    } cases[] = {
        {Make(0), Make(1), "C"}, {Make(1), Make(0), "C"}, {Make(0, {T::CHEESE}), Make(1), "C"},
        {Make(3), Make(1), "C"},  // same sprite as A
        {Make(0), Make(0), ""},  {Make(2), Make(1), ""},
    };
    for (const auto& c : cases) {
        // Null means no recipe fits, and is compared as an empty name. A with A makes nothing
        // because B is absent, while ATwin with B gives C through the shared sprite.
        const FoodData* made = FoodRepository::TryCombine("Test/Rules", c.held, c.added);
        EXPECT_EQ(std::string(c.made), made ? made->name : "")
            << c.held.Sprite() << " + " << c.added.Sprite();
    }
}

TEST(CookingFoodRules, ACatalogueIsLoadedOnceAndKeptInItsOrder) {
    const std::vector<FoodData>& first = FoodRepository::GetAllFood("Food/Burgers");
    const std::vector<FoodData>& again = FoodRepository::GetAllFood("Food/Burgers");
    // Comparing addresses, not contents, proves that the second call returned the same vector
    // instead of loading an equal copy.
    EXPECT_EQ(&first, &again);
    ASSERT_FALSE(first.empty());
    const std::vector<const FoodData*> complex =
        FoodRepository::GetFoodByType("Food/Burgers", FoodKind::COMPLEX);
    // The size has to be asserted before indexing, since a shorter list would be read out of
    // bounds below.
    ASSERT_EQ(2u, complex.size());
    EXPECT_EQ("Burger", complex[0]->name);
    EXPECT_EQ("Sandwich", complex[1]->name);
    for (const FoodData* food : complex) EXPECT_EQ(FoodKind::COMPLEX, food->kind);
}

}  // namespace
}  // namespace Cooking
