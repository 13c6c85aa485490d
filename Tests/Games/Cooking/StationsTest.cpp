// The stations: food sources and their refill, cooking places that finish and burn, topping tables.
#include "Games/Cooking/Views/SkeletonAnimation.h"
#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::CookingToppings;
using Cooking::SlotState;

// Each test opens a running kitchen and calls the tap handlers of its stations directly. Starting
// a device or a refill takes effect at once, while taking, fetching and laying down food wait
// until the cook has walked there, so those taps are followed by `Arrive()`. After that the tests
// read the station's state and the cook's hands, where an empty name from `Held` stands for an
// empty hand. Cooking and cutting go on with time alone, so tests also let time pass to catch work
// that should have stopped.
class CookingStations : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        Open();
        Play();
    }
    bool Arrive() {
        return StepUntil([&] { return !parts.cook->IsWalking(); }, 400);
    }
};

TEST_F(CookingStations, APlaceLeftAloneIsDoneAtTwoSecondsAndBurnedAtTen) {
    Cooking::FoodPreparator* grill = parts.Preparator("Grill");
    ASSERT_TRUE(grill);
    Cooking::FoodPreparationSlot* place = parts.Place("Grill", 0);
    grill->TryStartPreparation();
    // Each pair of times lies a quarter of a second on either side of a change, at 2 and at 10
    // seconds.
    const struct {
        double at;
        SlotState state;
    } timeline[] = {{1.75, SlotState::PREPARING},
                    {2.25, SlotState::PREPARED},
                    {9.75, SlotState::PREPARED},
                    {10.25, SlotState::BURNED}};
    double now = 0;
    for (const auto& t : timeline) {
        // The table holds times since the start, so each run covers the difference: from 2.25 to
        // 9.75 is 7.5 s.
        Run(t.at - now);
        now = t.at;
        EXPECT_EQ(t.state, place->state) << t.at;
        EXPECT_EQ(t.state != SlotState::BURNED, place->clock) << t.at;
    }
    EXPECT_FLOAT_EQ(1, place->imageFillDone);
    // The burn fill may run past 1, unlike the done fill, which is expected to stand at exactly 1.
    EXPECT_GE(place->imageFillBurned, 1.0f);
}

TEST_F(CookingStations, TheCookTakesTheDoneFoodAtNineSecondsAndTheBurnedOneAtEleven) {
    const struct {
        double tapAt;
        bool cookFar;
        const char* taken;
    } cases[] = {{9, false, "Patty"}, {11, false, "BurnedPatty"}, {9.5, true, "BurnedPatty"}, {1, false, ""}};
    for (const auto& c : cases) {
        // `SetUp` has already opened a kitchen, so it is dropped before each case opens its own.
        runner.reset();
        Open();
        Play();
        Cooking::FoodPreparationSlot* place = parts.Place("Grill", 0);
        parts.Preparator("Grill")->TryStartPreparation();
        // Standing at the place makes the moment of the tap the moment of taking. The far cook
        // taps at 9.5 s while the patty is still good, but it burns at 10 during the walk, so the
        // state on arrival decides what is taken.
        StandAt(c.cookFar ? Engine::Vector3(60, -15, 0) : place->walkTarget);
        Run(c.tapAt);
        place->GivePreparedFood();
        ASSERT_TRUE(Arrive());
        EXPECT_EQ(c.taken, Held(0)) << c.tapAt;
        // The first character is zero for the empty name, so this skips the case where the food
        // was not done and the place goes on cooking.
        if (*c.taken) {
            EXPECT_EQ(SlotState::EMPTY, place->state);
            EXPECT_FALSE(place->clock);
            // Twelve seconds exceed a whole cooking, so a timer left running would have changed
            // the state by now.
            Run(12);
            EXPECT_EQ(SlotState::EMPTY, place->state) << "the cooking stopped";
        }
        runner.reset();
    }
}

TEST_F(CookingStations, EachTapOnADeviceStartsOneEmptyPlace) {
    Cooking::FoodPreparator* fryer = parts.Preparator("Fryer");
    fryer->TryStartPreparation();
    EXPECT_TRUE(parts.Place("Fryer", 0)->IsPreparing());
    EXPECT_TRUE(parts.Place("Fryer", 1)->IsAvailable());
    fryer->TryStartPreparation();
    EXPECT_TRUE(parts.Place("Fryer", 1)->IsPreparing());
    // With the first two places busy, one more tap must not disturb the cooking.
    fryer->TryStartPreparation();
    EXPECT_TRUE(fryer->IsPreparing());
    EXPECT_FALSE(parts.cook->IsWalking()) << "the cook does not walk to start a device";
}

TEST_F(CookingStations, StationsIgnoreTapsWhileTheKitchenIsNotRunning) {
    parts.kitchen->SetRunning(false);
    parts.Preparator("Grill")->TryStartPreparation();
    parts.Source("Cola fridge")->OnFoodStorageClick();
    // A box that is not ready would start its refill on a tap, so this checks that the stopped
    // kitchen blocks refills as well as walks.
    parts.Source("Ice cream box")->isPrepared = false;
    parts.Source("Ice cream box")->OnFoodStorageClick();
    EXPECT_TRUE(parts.Place("Grill", 0)->IsAvailable());
    EXPECT_FALSE(parts.cook->IsWalking());
    EXPECT_FALSE(parts.Source("Ice cream box")->isPreparing);
}

TEST_F(CookingStations, ASourceGivesItsFoodAndRefillsUnlessInstant) {
    Cooking::FoodSource* cola = parts.Source("Cola fridge");
    Cooking::FoodSource* iceCream = parts.Source("Ice cream box");
    EXPECT_TRUE(cola->isPrepared);
    EXPECT_TRUE(cola->IsInstantPreparation());
    EXPECT_FALSE(iceCream->isPrepared);
    EXPECT_TRUE(iceCream->showOnNonPrepared);
    // Not ready: the refill runs at once, without the cook.
    iceCream->OnFoodStorageClick();
    EXPECT_TRUE(iceCream->isPreparing);
    EXPECT_FALSE(parts.cook->IsWalking());
    iceCream->OnFoodStorageClick();  // refilling: nothing
    Run(0.5);
    // Half a second into a refill of about one second the fill is near 0.5, and the wide tolerance
    // leaves room for the size of a frame.
    EXPECT_NEAR(0.5f, iceCream->imageFill, 0.26f);
    Run(0.75);
    EXPECT_TRUE(iceCream->isPrepared);
    EXPECT_TRUE(iceCream->dishGo);
    EXPECT_FALSE(iceCream->isPreparing);

    // The box is ready now, so the same tap that started the refill sends the cook to fetch.
    iceCream->OnFoodStorageClick();
    ASSERT_TRUE(Arrive());
    EXPECT_EQ("IceCream", Held(0));
    // The ice cream is used up by the taking and needs another tap to refill, whereas the instant
    // cola is ready again at once.
    EXPECT_FALSE(iceCream->isPrepared);
    cola->OnFoodStorageClick();
    ASSERT_TRUE(Arrive());
    EXPECT_EQ("Cola", Held(1));
    EXPECT_TRUE(cola->isPrepared);
}

TEST_F(CookingStations, AReadySourceKeepsItsFoodWhenTheHandsAreFull) {
    Cooking::FoodSource* iceCream = parts.Source("Ice cream box");
    iceCream->isPrepared = true;
    // Both hands are filled, so the food has nowhere to go and must not be lost from the box.
    Hold({Dish("Cola"), Dish("Juice")});
    iceCream->OnFoodStorageClick();
    ASSERT_TRUE(Arrive());
    EXPECT_TRUE(iceCream->isPrepared);
    EXPECT_EQ("Cola", Held(0));
    EXPECT_EQ("Juice", Held(1));
}

TEST_F(CookingStations, TheToppingChefCutsTheToppingOntoALaidFood) {
    // The chef rests at the second place (lettuce) and walks over to the lettuce.
    Cooking::ToppingsTableSlot* lettuce = parts.ToppingPlace(CookingToppings::LETTUCE);
    Cooking::ToppingsTable* table = parts.toppingTables[0].Get();
    ASSERT_TRUE(lettuce);
    // The cola comes first but takes no topping, so the place has to look past it to the burger in
    // the second hand.
    Hold({Dish("Cola"), Dish("Burger")});
    lettuce->OnSlotClick();
    ASSERT_TRUE(Arrive());
    EXPECT_EQ("Cola", Held(0));
    ASSERT_TRUE(lettuce->foodInstance);
    EXPECT_EQ("burger_open", lettuce->foodPosition);
    // The chef's animation follows the table's state in the next frame, so a step is needed before
    // it is read.
    runner->Step(STEP);
    EXPECT_EQ("IdleKnife", table->chefAnimation->AnimationName());
    ASSERT_TRUE(StepUntil([&] { return lettuce->IsWorking(); }, 40));
    EXPECT_EQ("Cutting", table->chefAnimation->AnimationName());
    ASSERT_TRUE(StepUntil([&] { return lettuce->IsWorkDone(); }, 12));
    EXPECT_TRUE(table->IsPrepared());
    // The picture on the table changes when the cutting is finished. The "_open" ending belongs to
    // the table, and the same food in the hand shows as "burger_lettuce".
    EXPECT_EQ("burger_lettuce_open", lettuce->foodPosition);
    runner->Step(STEP);
    EXPECT_EQ("Idlefull", table->chefAnimation->AnimationName());

    Hold({});
    // The same tap that laid the food down picks it up again once the place is occupied and a hand
    // is free.
    lettuce->OnSlotClick();
    ASSERT_TRUE(Arrive());
    ASSERT_TRUE(parts.cook->cookHands[0].food);
    EXPECT_TRUE(parts.cook->cookHands[0].food->Equals(Dish("Burger", {CookingToppings::LETTUCE})));
    EXPECT_EQ("burger_lettuce", parts.cook->cookHands[0].image);
    EXPECT_FALSE(lettuce->foodInstance);
}

TEST_F(CookingStations, AFoodTakenDuringTheCuttingStaysWithoutItsTopping) {
    Cooking::ToppingsTableSlot* cheese = parts.ToppingPlace(CookingToppings::CHEESE);
    Cooking::ToppingsTable* table = parts.toppingTables[0].Get();
    Hold({Dish("Burger")});
    cheese->OnSlotClick();
    ASSERT_TRUE(Arrive());
    ASSERT_TRUE(StepUntil([&] { return cheese->IsWorking(); }, 40));
    // The burger left the hand when it was laid down, so the hand is free to take it back while
    // the knife is still at work.
    cheese->OnSlotClick();
    ASSERT_TRUE(Arrive());
    EXPECT_FALSE(cheese->IsWorking());
    EXPECT_FALSE(cheese->clockGroup);
    ASSERT_TRUE(parts.cook->cookHands[0].food);
    EXPECT_TRUE(parts.cook->cookHands[0].food->toppings.empty());
    runner->Step(STEP);
    EXPECT_EQ("Idlefull", table->chefAnimation->AnimationName());
    // The wait is long enough for an abandoned cutting to finish, which would wrongly mark the
    // table as prepared.
    Run(3);
    EXPECT_FALSE(table->IsPrepared());
}

TEST_F(CookingStations, AnEmptyToppingPlaceTakesOnlyAFoodThatAcceptsItsTopping) {
    Cooking::ToppingsTableSlot* sauce = parts.ToppingPlace(CookingToppings::RED_SAUCE);
    // A plain burger cannot take sauce first; the cook does not even walk.
    Hold({Dish("Cola"), Dish("Burger")});
    sauce->OnSlotClick();
    // This is read with no step in between, so the refusal is made in the tap itself and not on
    // arrival.
    EXPECT_FALSE(parts.cook->IsWalking());
    EXPECT_FALSE(sauce->foodInstance);
    // The second hand's burger with cheese and lettuce can.
    Hold({Dish("Cola"), Dish("Burger", {CookingToppings::LETTUCE, CookingToppings::CHEESE})});
    sauce->OnSlotClick();
    ASSERT_TRUE(Arrive());
    ASSERT_TRUE(sauce->foodInstance);
    EXPECT_EQ("Cola", Held(0));
    EXPECT_EQ("", Held(1));
}

}  // namespace
}  // namespace Tests
