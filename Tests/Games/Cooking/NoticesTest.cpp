// What the kitchen's parts tell the tutorial, and what draws nothing from the match's seeded source.
#include "Games/Cooking/Stations/GenericMouseDown.h"
#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::CookingToppings;

// The fixture opens a tutorial kitchen and gathers the strings its parts send, so that a test can
// act and then look for the expected one. `isTutorial` is set before `Open()`, and whatever the
// start of play sent is cleared. Actions that need the cook are followed by `Arrive()`, because
// their notice can depend on the walk being finished. The tests on the plain `CookingTest` base
// cover the opposite side: silence outside the tutorial, and which work leaves the seeded random
// source untouched.
class CookingNotices : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        data.isTutorial = true;
        Open();
        Play();
        notices.clear();
    }
    bool Arrive() {
        return StepUntil([&] { return !parts.cook->IsWalking(); }, 400);
    }
    // The match is on the whole string, so "Patty" would not be found inside a longer notice.
    bool Heard(const std::string& notice) const {
        return std::find(notices.begin(), notices.end(), notice) != notices.end();
    }
};

TEST_F(CookingNotices, StationsTellTheTutorialWhatHappened) {
    const struct {
        const char* what;
        std::function<void()> act;
        const char* notice;
    } cases[] = {
        // The device's name followed by its parent's.
        {"a device starts", [&] { parts.Preparator("Grill")->TryStartPreparation(); }, "GrillKitchen"},
        {"a done food is taken",
         [&] {
             // The grill was started by the case before this one, so the order of the rows
             // matters. After 2.25 s the patty is past its two seconds of cooking and far from
             // burning at ten.
             Run(2.25);
             parts.Place("Grill", 0)->GivePreparedFood();
             Arrive();
         },
         "Patty"},
        {"a fixed gift",
         [&] {
             // The hands are emptied so that the gift has somewhere to go.
             Hold({});
             parts.Preparator("Fryer")->GiveFood(Food("Fries"));
             Arrive();
         },
         "Fries"},
        {"a topping is added",
         [&] {
             Hold({Dish("Burger")});
             parts.ToppingPlace(CookingToppings::CHEESE)->OnSlotClick();
             Arrive();
             // The notice comes when the topping work is finished, not when the food is laid down,
             // so the chef gets time to work.
             Run(3);
         },
         "TOPPING ADDED"},
        {"a food enters a free hand",
         [&] {
             Hold({});
             parts.Source("Cola fridge")->OnFoodStorageClick();
             Arrive();
         },
         "CLIENT"},
    };
    for (const auto& c : cases) {
        // Without this, a notice left from an earlier row could satisfy a later one.
        notices.clear();
        c.act();
        EXPECT_TRUE(Heard(c.notice)) << c.what;
    }
    // The gift of fries in the third case set this flag, and it is still set after the cases that
    // follow.
    EXPECT_TRUE(parts.Preparator("Fryer")->HasGivenFood);
}

// Three levels are needed to tell the grandparent from the parent: the notice joins "Bell" and
// "Counter" with a dash and leaves out "Shelf". A device's notice differs, as it uses the direct
// parent and no dash.
TEST_F(CookingNotices, AGenericTapRunsItsActionsAndNamesItselfAndItsGrandparent) {
    Engine::GameObject* top = Engine::GameObject::Create("Counter");
    Engine::GameObject* middle = Engine::GameObject::Create("Shelf");
    middle->transform()->SetParent(top->transform());
    Engine::GameObject* button = Engine::GameObject::Create("Bell");
    button->transform()->SetParent(middle->transform());
    auto* tap = button->AddComponent<Cooking::GenericMouseDown>();
    int rung = 0;
    tap->actions = {[&] { ++rung; }, [&] { ++rung; }};
    tap->OnMouseDown();
    EXPECT_EQ(2, rung);
    EXPECT_TRUE(Heard("Bell-Counter"));
}

TEST_F(CookingTest, OutsideTheTutorialNoNoticeIsSent) {
    Open();
    Play();
    parts.Preparator("Grill")->TryStartPreparation();
    // The time is long enough for the grill to finish and burn its food, so those changes are
    // covered by the silence too.
    Run(35);
    EXPECT_TRUE(notices.empty());
}

TEST_F(CookingTest, CookingAndShakingDrawNothingFromTheMatchsSource) {
    Open();
    Play();
    VEDErire::ZuvRandom::InitState(77);
    const int expected = VEDErire::ZuvRandom::Range(0, 100000);
    // Seeding again with the same number puts the source back before its first draw. Any draw made
    // by the cooking or shaking would move the sequence on, and the last check would then read a
    // later number than `expected`.
    VEDErire::ZuvRandom::InitState(77);
    // A place with looks to shake, cooked to burning.
    Cooking::FoodPreparationSlot* place = parts.Place("Fryer", 0);
    Engine::GameObject* look = Engine::GameObject::Create("Basket");
    // The basket keeps its local position of zero under the place, so any other value later means
    // that it is being shaken.
    look->transform()->SetParent(place->transform(), false);
    place->showOnPreparing.push_back(look->transform());
    place->showOnPrepared.push_back(look->transform());
    parts.clients->isRunning = false;  // no seating: nothing else draws
    parts.Preparator("Fryer")->TryStartPreparation();
    Run(1);
    EXPECT_NE(Engine::Vector3(), look->transform()->localPosition()) << "it shakes";
    // Eleven seconds in all take the place past its burning at ten.
    Run(10);
    EXPECT_TRUE(place->IsBurned());
    EXPECT_EQ(Engine::Vector3(), look->transform()->localPosition()) << "back at rest";
    EXPECT_EQ(expected, VEDErire::ZuvRandom::Range(0, 100000));
}

TEST_F(CookingTest, TheSpotSeatingDrawsAnOrderAndAFigureNotAlreadySeated) {
    Open();
    Play();
    Run(3);
    Cooking::KitchenClient* seated = ClientOn(0);
    ASSERT_TRUE(seated);
    Cooking::ClientSettingsTimeInterval oneDrink;
    // With no second or third dish and every other kind's chance at zero, a single drink is what
    // remains to be ordered.
    oneDrink.dishCount2 = oneDrink.dishCount3 = 0;
    oneDrink.desertChance = oneDrink.simpleChance = oneDrink.complexChance = 0;
    for (int i = 0; i < 6; ++i) {
        // The client is created on the chair directly, so the test need not wait for the seating
        // schedule.
        Cooking::KitchenClient* client =
            parts.clients->GenerateClientForChair(oneDrink, parts.chairs[3].Get());
        ASSERT_TRUE(client);
        EXPECT_NE(seated->ClientId(), client->ClientId());
        ASSERT_TRUE(client->requests[0].requestedFood);
        EXPECT_EQ(Cooking::FoodKind::DRINKS, client->requests[0].requestedFood->foodData->kind);
        EXPECT_EQ(client, ClientOn(3));
        // The chair has to be free again before the next round puts a new client on it.
        client->LeaveKitchen(false, false);
    }
    // An order with an empty dish seats nobody.
    Cooking::ClientSettingsTimeInterval onlyNothing = oneDrink;
    // The empty catalogue is registered under a path of its own and the kitchen is pointed at it,
    // so no dish can be drawn and the call returns null.
    Cooking::FoodRepository::SetCatalogueForTests("Test/Empty", {});
    parts.kitchen->kitchenFoodPath = "Test/Empty";
    EXPECT_FALSE(parts.clients->GenerateClientForChair(onlyNothing, parts.chairs[3].Get()));
    parts.kitchen->kitchenFoodPath = data.kitchenFoodPath;
}

}  // namespace
}  // namespace Tests
