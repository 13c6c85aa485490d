// The cook: walks replaced by later taps, two hands, combining on receipt, and the trash.
#include "Games/Cooking/Kitchen/Walking.h"
#include "Games/Cooking/Views/SkeletonAnimation.h"
#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::CookingToppings;

// Each test fills the cook's hands with Hold, drives one action on the cook or the kitchen and
// reads the result back by food name through Held. Walking takes game time, so a test that needs
// an arrival steps frames until IsWalking turns false. Hold empties the hands before each table
// row, but the score and the cook's position carry over from row to row within a test.
class CookingCook : public CookingTest {
protected:
    // The order matters: the base loads the kitchen data, Open builds the scene from it and fills
    // parts, and Play starts the clients that parts points to.
    void SetUp() override {
        CookingTest::SetUp();
        Open();
        Play();
    }
    Cooking::KitchenCook& cook() { return *parts.cook; }
    // Taps the trash and lets the cook get there.
    void Trash() {
        // The tap only starts the walk, and the food goes on arrival, so a caller may read the
        // hands only after this wait. A hundred steps of 0.25 s allow 25 s of game time.
        parts.kitchen->TriggerGarbage();
        ASSERT_TRUE(StepUntil([&] { return !cook().IsWalking(); }, 100));
    }
};

// A match is looked for in both hands before a food is refused: with Cola and Bun held, both hands
// are full, yet a Sausage is taken because it turns hand 1 into a HotDog. Fries match neither Cola
// nor Cake, so they are refused and the hands stay as they were. An empty hand reads as "".
TEST_F(CookingCook, ReceivedFoodCombinesWithAHeldOneOrTakesTheFirstFreeHand) {
    const struct {
        const char* what;
        std::vector<const char*> held;
        const char* received;
        bool taken;
        const char* hand0;
        const char* hand1;
    } cases[] = {
        {"a bun onto a patty", {"Patty"}, "Bun", true, "Burger", ""},
        {"a patty onto a bun", {"Bun"}, "Patty", true, "Burger", ""},
        {"a drink beside a burger", {"Burger"}, "Cola", true, "Burger", "Cola"},
        {"a sausage onto the second hand's bun", {"Cola", "Bun"}, "Sausage", true, "Cola", "HotDog"},
        {"a third food", {"Cola", "Cake"}, "Fries", false, "Cola", "Cake"},
        {"into empty hands", {}, "Fries", true, "Fries", ""},
    };
    for (const auto& c : cases) {
        std::vector<Cooking::FoodInstance> held;
        // The order of the names is the order of the hands: the first goes to hand 0, the second
        // to hand 1.
        for (const char* name : c.held) held.push_back(Dish(name));
        Hold(held);
        EXPECT_EQ(c.taken, cook().TryReceiveFood(Food(c.received))) << c.what;
        EXPECT_EQ(c.hand0, Held(0)) << c.what;
        EXPECT_EQ(c.hand1, Held(1)) << c.what;
    }
    // A combined food is plain, whatever the held one carried.
    Hold({Dish("Patty")});
    cook().TryReceiveFood(Food("Bun"));
    EXPECT_TRUE(cook().cookHands[0].food->toppings.empty());
    EXPECT_EQ("burger", cook().cookHands[0].image);
    EXPECT_TRUE(cook().cookHands[0].dish);
}

// In the first row the burned patty leaves hand 0 and the Cola moves down from hand 1, so the
// hands have no gap. In the third nothing is burned, so the Cake goes as the last one held. Empty
// hands waste nothing.
TEST_F(CookingCook, TheTrashTakesABurnedFoodFirstElseTheLastOne) {
    const struct {
        std::vector<const char*> held;
        const char* hand0;
        int wasted;
    } cases[] = {
        {{"BurnedPatty", "Cola"}, "Cola", 1},
        {{"Cola", "BurnedFries"}, "Cola", 1},
        {{"Cola", "Cake"}, "Cola", 1},
        {{"Cola"}, "", 1},
        {{}, "", 0},
    };
    for (const auto& c : cases) {
        std::vector<Cooking::FoodInstance> held;
        for (const char* name : c.held) held.push_back(Dish(name));
        Hold(held);
        // The counter keeps growing over the rows, so each row checks only its own difference.
        const int before = parts.score->wastedFoodCount;
        Trash();
        EXPECT_EQ(c.hand0, Held(0)) << c.held.size();
        EXPECT_EQ("", Held(1));
        EXPECT_EQ(c.wasted, parts.score->wastedFoodCount - before);
    }
    // Four rows wasted one food each, which makes -200 at 50 a food. The total still reads 0, not
    // -200.
    EXPECT_EQ(-200, parts.score->scoreByFoodWasted);
    EXPECT_EQ(0, parts.score->TotalScore());
    // The cook walked to the trash.
    EXPECT_LE(Cooking::PlaneDistance(cook().transform()->position(), parts.kitchen->trashWalkTarget),
              cook().walkDistanceThreshhold);
}

// IsWalking would also be false after a finished walk, so the Cola still being held is what shows
// that the tap did nothing. Run(5) gives twenty frames in which a walk could have started and
// ended.
TEST_F(CookingCook, TheTrashIsIgnoredWhilePaused) {
    Hold({Dish("Cola")});
    parts.clients->isPaused = true;
    parts.kitchen->TriggerGarbage();
    Run(5);
    EXPECT_EQ("Cola", Held(0));
    EXPECT_FALSE(cook().IsWalking());
}

TEST_F(CookingCook, ALaterTapReplacesTheWalkAndItsActionNeverHappens) {
    StandAt({0, 0, 0});
    int first = 0, second = 0;
    cook().TryWalkTarget({-60, -15, 0}, [&] { ++first; });
    // Two frames put the cook on its way to the left without arriving; had it arrived, the first
    // action would already have run and the second tap would have nothing to replace.
    Run(0.5);
    cook().TryWalkTarget({60, -15, 0}, [&] { ++second; });
    ASSERT_TRUE(StepUntil([&] { return !cook().IsWalking(); }, 200));
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
    EXPECT_NEAR(60, cook().transform()->position().x, cook().walkDistanceThreshhold);
}

TEST_F(CookingCook, TheFigureShowsHowManyHandsCarryFood) {
    const struct {
        std::vector<const char*> held;
        const char* idle;
        const char* walk;
    } cases[] = {{{}, "IdleHandDown", "WalkHandDown"},
                 {{"Cola"}, "IdleHandUp", "WalkHandUp"},
                 {{"Cola", "Cake"}, "Idle2HandUp", "Walk2HandUp"}};
    for (const auto& c : cases) {
        std::vector<Cooking::FoodInstance> held;
        for (const char* name : c.held) held.push_back(Dish(name));
        Hold(held);
        // Hold ends by updating the hands' animation, so the idle name is right without stepping a
        // frame.
        EXPECT_EQ(c.idle, cook().cookAnimator->AnimationName());
        // The target is relative to where the last row left the cook, so there is a real walk in
        // each row. The walking name is read before any frame runs, so it has to change with the
        // call itself.
        cook().TryWalkTarget(cook().transform()->position() + Engine::Vector3(30, 0, 0), nullptr);
        EXPECT_EQ(c.walk, cook().cookAnimator->AnimationName());
        ASSERT_TRUE(StepUntil([&] { return !cook().IsWalking(); }, 100));
        EXPECT_EQ(c.idle, cook().cookAnimator->AnimationName());
    }
}

// Two Colas against one Cola option lose just one. The options need not follow the order of the
// hands: Cake then Cola empties both. Toppings count in the match, so a Burger with cheese does
// not serve a plain Burger and stays.
TEST_F(CookingCook, GivingFoodsForAClientTakesOneHeldFoodPerOptionAndShiftsTheHands) {
    const struct {
        std::vector<Cooking::FoodInstance> held;
        std::vector<Cooking::FoodInstance> options;
        std::size_t removed;
        const char* hand0;
    } cases[] = {
        {{Dish("Cola"), Dish("Cake")}, {Dish("Cola")}, 1, "Cake"},
        {{Dish("Cola"), Dish("Cola")}, {Dish("Cola")}, 1, "Cola"},
        {{Dish("Cola"), Dish("Cake")}, {Dish("Cake"), Dish("Cola")}, 2, ""},
        {{Dish("Burger", {CookingToppings::CHEESE})}, {Dish("Burger")}, 0, "Burger"},
    };
    for (const auto& c : cases) {
        Hold(c.held);
        std::vector<Cooking::FoodInstance> removed;
        cook().TryRemoveOneOf(removed, c.options, true);
        EXPECT_EQ(c.removed, removed.size());
        EXPECT_EQ(c.hand0, Held(0));
        // No row leaves more than one food, and what is left must have moved to hand 0.
        EXPECT_EQ("", Held(1));
    }
}

}  // namespace
}  // namespace Tests
