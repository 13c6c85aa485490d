/*
 * Checks that kitchen and catalogue data are accepted when they keep their rules and refused with
 * a telling message when they don't. The shipped kitchen is loaded first as it stands, then serves
 * as the base for broken copies that are written to JSON and parsed again, so each refusal comes
 * from the one change made. Kitchen errors are read from the captured log, while the catalogue
 * parser hands its error back in a string. The tests read the shipped KitchenBurgers data, so
 * editing that data can change their results.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Codec/JsonRecord.h"
#include "Games/Cooking/Food/FoodRepository.h"
#include "Games/Cooking/Kitchen/KitchenData.h"
#include "Tests/Support/LogCapture.h"

namespace Cooking {
namespace {

TEST(CookingKitchenData, TheShippedKitchenLoadsWithItsCatalogue) {
    // The capture has to exist before the load, or errors logged while loading would be missed.
    Engine::Testing::LogCapture logs;
    std::optional<KitchenData> kitchen = KitchenData::Load("KitchenBurgers");
    ASSERT_TRUE(kitchen) << logs.All();
    EXPECT_EQ(0, logs.Errors()) << logs.All();
    const auto& foods = FoodRepository::GetAllFood(kitchen->kitchenFoodPath);
    EXPECT_FALSE(foods.empty());
    for (FoodKind kind : {FoodKind::DRINKS, FoodKind::DESERTS, FoodKind::SIMPLE, FoodKind::COMPLEX})
        EXPECT_FALSE(FoodRepository::GetFoodByType(kitchen->kitchenFoodPath, kind).empty());
    // Start times may repeat but never go back within a level. The loop begins at 1 because each
    // interval is compared with the one before it.
    for (KitchenDiffulty level : {KitchenDiffulty::EASY, KitchenDiffulty::NORMAL, KitchenDiffulty::HARD}) {
        const auto& schedule = kitchen->Schedule(level);
        for (std::size_t i = 1; i < schedule.size(); ++i)
            EXPECT_LE(schedule[i - 1].startAtSeconds, schedule[i].startAtSeconds);
    }
}

// A good kitchen of the shipped file, with one thing broken per case.
TEST(CookingKitchenData, KitchenDataBreakingTheRulesIsRefusedAtLoadWithTheReason) {
    std::optional<KitchenData> good = KitchenData::Load("KitchenBurgers");
    ASSERT_TRUE(good);
    struct Case {
        const char* what;
        void (*breakIt)(KitchenData&);
        const char* reason;
    };
    // Each reason is a fragment looked for in the logged error, so rewording a message in the
    // loader means updating it here too. The first case also fixes the shipped size: dropping one
    // interval leaves 3, so a schedule has four.
    const Case cases[] = {
        {"three intervals", [](KitchenData& k) { k.settingsNormal.pop_back(); },
         "the normal schedule holds 3 intervals"},
        {"no interval at 0 s", [](KitchenData& k) { k.settingsHard[0].startAtSeconds = 5; },
         "the hard schedule starts at"},
        {"dish weights of 0",
         [](KitchenData& k) {
             k.settingsEasy[1].dishCount1 = k.settingsEasy[1].dishCount2 = k.settingsEasy[1].dishCount3 = 0;
         },
         "dish counts summing to 0"},
        {"topping weights of 0",
         [](KitchenData& k) {
             auto& s = k.settingsNormal[2];
             s.toppingCount0 = s.toppingCount1 = s.toppingCount2 = s.toppingCount3 = 0;
         },
         "topping counts summing to 0"},
        {"two kinds only, three dishes",
         [](KitchenData& k) {
             // Zeroing two chances is refused here only together with an interval that can ask for
             // three dishes; the twoDishes kitchen below shows a zero chance passing once
             // dishCount3 is 0.
             auto& s = k.settingsNormal[3];
             s.drinkChance = s.desertChance = 0;
         },
         "food-kind chances summing to 0"},
        {"no power-ups", [](KitchenData& k) { k.powerUps.clear(); }, "no power-ups"},
        {"no figures", [](KitchenData& k) { k.clients.clear(); }, "no client figures"},
        {"no chairs", [](KitchenData& k) { k.chairs.clear(); }, "no chairs"},
        {"a source of an unknown food", [](KitchenData& k) { k.sources[0].food = "Pizza"; }, "gives Pizza"},
        {"a one-place topping table", [](KitchenData& k) { k.toppingTables[0].slots.resize(1); },
         "fewer than two places"},
        {"a tutorial without its dish",
         [](KitchenData& k) {
             // Copies the shipped catalogue without Sandwich, which leaves Burger as the only
             // complex food, one short of the two required. It is registered under its own path so
             // that the shipped catalogue, shared by the other tests, stays unchanged.
             std::vector<FoodData> foods;
             for (const FoodData& food : FoodRepository::GetAllFood(k.kitchenFoodPath))
                 if (food.name != "Sandwich") foods.push_back(food);
             FoodRepository::SetCatalogueForTests("Test/OneComplex", foods);
             k.kitchenFoodPath = "Test/OneComplex";
             k.isTutorial = true;
         },
         "fewer than two complex foods"},
        {"a patience curve out of order",
         [](KitchenData& k) {
             // The first value of each pair is the time, so going from 10 down to 5 breaks the
             // rising order.
             k.factorByRemainingTime = {{10, 1}, {5, 0.5f}};
         },
         "out of time order"},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh copy, so changes don't add up. The capture is made anew
        // too, after the change, so a message from an earlier case can't satisfy this one.
        KitchenData broken = *good;
        c.breakIt(broken);
        Engine::Testing::LogCapture logs;
        EXPECT_FALSE(KitchenData::Parse(Engine::Json::ToJson(broken), "test")) << c.what;
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, c.reason)) << c.what << ": " << logs.All();
    }
    // Two kinds without chance are fine while nobody orders three dishes.
    KitchenData twoDishes = *good;
    for (auto& s : twoDishes.settingsNormal) {
        s.dishCount3 = 0;
        s.drinkChance = 0;
    }
    EXPECT_TRUE(KitchenData::Parse(Engine::Json::ToJson(twoDishes), "test"));
    Engine::Testing::LogCapture logs;
    // Cut off in the middle of the object, the text fails as JSON before any rule is checked. The
    // second argument is the name that the error message shows.
    EXPECT_FALSE(KitchenData::Parse("{\"settingsNormal\": 3", "damaged"));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "the kitchen damaged cannot be read"));
}

// Each text breaks one rule in an otherwise minimal catalogue. With both sources unknown, as in
// the "made from B" case, the expected message names the first.
TEST(CookingKitchenData, ACatalogueBreakingItsRulesIsRefusedWithTheReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {R"({"foods":[{"name":"A","foodSprite":"a"},{"name":"A","foodSprite":"b"}]})", "listed twice"},
        {R"({"foods":[{"name":"A","foodSprite":""}]})", "has no sprite"},
        {R"({"foods":[{"name":"A","foodSprite":"a","kind":9}]})", "unknown kind 9"},
        {R"({"foods":[{"name":"A","foodSprite":"a","source1Name":"B"}]})", "one source of two"},
        {R"({"foods":[{"name":"A","foodSprite":"a","source1Name":"B","source2Name":"C"}]})", "made from B"},
        {R"({"foods":[{"name":"A","foodSprite":"a","toppingData":[{"requiredToppings":[12]}]}]})",
         "unknown topping 12"},
        {R"({"foods":)", "not a catalogue"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(FoodRepository::Parse(c.text, &error)) << c.text;
        EXPECT_NE(std::string::npos, error.find(c.reason)) << c.text << ": " << error;
    }
    Engine::Testing::LogCapture logs;
    // A missing catalogue gives an empty list and a logged error, so callers see no foods instead
    // of a failure.
    EXPECT_TRUE(FoodRepository::GetAllFood("Food/NoSuchFolder").empty());
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "Food/NoSuchFolder/Catalogue.json is missing"));
}

}  // namespace
}  // namespace Cooking
