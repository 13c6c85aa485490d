// Clients at their chairs: patience, serving from the cook's hands, grades, coins and leaving.
#include "Games/Cooking/Views/FloatingText.h"
#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::CookingToppings;

class CookingClients : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        // Emptied after the base SetUp, which could otherwise refill it. Without time factors a
        // dish scores 500 however long the cook takes.
        data.factorByRemainingTime.clear();
    }
    void OpenWithClient() {
        Open();
        Play();
        client = WaitingClient(0);
        ASSERT_TRUE(client);
    }
    // Gives the waiting client this order instead of its drawn one.
    void Order(std::vector<std::optional<Cooking::FoodInstance>> dishes) {
        // Fitted to the client's own number of requests: Order({Dish("Cola")}) on a client with
        // two leaves the second empty, and dishes beyond that number are dropped.
        dishes.resize(client->requests.size());
        for (std::size_t i = 0; i < dishes.size(); ++i) client->requests[i].SetupRequest(dishes[i]);
    }
    float Now() const { return Engine::Time::time(); }

    // A plain pointer that is not reset when the client is removed, so tests that follow the
    // client to its end hold an Engine::Ref.
    Cooking::KitchenClient* client = nullptr;
};

TEST_F(CookingClients, StarsStayFullForTheGraceTimeThenEmptyAndTheClientLeavesAngry) {
    OpenWithClient();
    // The expected fills follow a grace of 10 seconds and an even fall over the next 20: at 20 s
    // it is (30 - 20) / 20 = 0.5, at 29.5 s it is 0.5 / 20 = 0.025. By 30.5 s patience is gone.
    const struct {
        double after;  // seconds since the order showed
        float fill;    // of all stars together
        bool waiting;
    } timeline[] = {{9.5, 1, true}, {20, 0.5f, true}, {29.5, 0.025f, true}, {30.5, 0, false}};
    Engine::Ref<Cooking::KitchenClient> ref(client);
    double now = 0;
    for (const auto& t : timeline) {
        // Times in the table count from the start, so only the difference is run: 9.5, 10.5, 9.5
        // and 1 second.
        Run(t.after - now);
        now = t.after;
        if (!t.waiting) break;
        float fill = 0;
        for (const auto& star : client->clientStars) fill += star.filler;
        EXPECT_NEAR(t.fill, fill / static_cast<float>(client->clientStars.size()), 0.02f) << t.after;
        EXPECT_EQ(client, ClientOn(0));
    }
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->IsLeaving());
    EXPECT_TRUE(ref->isAngry);
    EXPECT_EQ("IdleAngry", ref->IdleAnimationName());
    EXPECT_EQ(1, parts.score->clientsLostCount);
    EXPECT_EQ(-100, parts.score->scoreByClientsLost);
    EXPECT_FALSE(parts.chairs[0]->pendingReward);
    // It walks out and is removed.
    ASSERT_TRUE(StepUntil([&] { return !ref; }, 100));
}

TEST_F(CookingClients, OneTapServesBothHeldDishesWithStaggeredGradesAndScores) {
    OpenWithClient();
    Order({Dish("Cola"), Dish("Burger", {CookingToppings::CHEESE})});
    // Held in the opposite order to the requests, so the dishes have to be matched by what they
    // are and not by hand.
    Hold({Dish("Burger", {CookingToppings::CHEESE}), Dish("Cola")});
    client->OnClientClick();
    Engine::Ref<Cooking::KitchenClient> ref(client);
    // Small steps of 0.05 s fix the arrival to within one step, which is what the tolerances of
    // 0.051 allow for.
    ASSERT_TRUE(runner->StepUntil([&] { return !parts.cook->IsWalking(); }, 400, 0.05));
    const float arrival = Now();
    EXPECT_EQ("", Held(0));
    EXPECT_EQ("", Held(1));
    EXPECT_TRUE(ref->IsLeaving());
    EXPECT_EQ(2, parts.score->GetFoodCount(Cooking::FoodKind::DRINKS) +
                     parts.score->GetFoodCount(Cooking::FoodKind::COMPLEX));
    EXPECT_EQ(1000, parts.score->TotalScore());
    // Coins wait on the chair with the whole order.
    ASSERT_TRUE(parts.chairs[0]->pendingReward);
    EXPECT_EQ(2u, parts.chairs[0]->pendingReward->size());
    EXPECT_FALSE(parts.chairs[0]->activeClient);
    // Grades 0.3 s and 0.8 s after arrival (the second restarts the same text); the score
    // numbers start at once and half a second later.
    std::vector<float> gradesAt, numbersAt;
    bool wasShown = false;
    float lastRisen = 0;
    std::size_t numbers = 0;
    runner->StepUntil(
        [&] {
            const Cooking::FeedbackText& text = parts.chairs[0]->perfectText;
            // The second grade may start while the first is still shown, so a restart is also
            // recognised by risen falling back.
            if (text.shown && (!wasShown || text.risen < lastRisen)) gradesAt.push_back(Now() - arrival);
            wasShown = text.shown;
            lastRisen = text.risen;
            std::size_t count = 0;
            Engine::Transform* root = parts.score->transform();
            for (int i = 0; i < root->childCount(); ++i)
                if (root->GetChild(i)->GetComponent<Cooking::FloatingText>()) ++count;
            // Notes the time once for each text beyond the highest count so far.
            for (; numbers < count; ++numbers) numbersAt.push_back(Now() - arrival);
            // The predicate does the sampling at each step and ends the run past 1.2 s, after the
            // latest expected start at 0.8 s.
            return Now() - arrival > 1.2f;
        },
        100, 0.05);
    ASSERT_EQ(2u, gradesAt.size());
    EXPECT_NEAR(0.3f, gradesAt[0], 0.051f);
    EXPECT_NEAR(0.8f, gradesAt[1], 0.051f);
    ASSERT_EQ(2u, numbersAt.size());
    EXPECT_NEAR(0, numbersAt[0], 0.051f);
    EXPECT_NEAR(0.5f, numbersAt[1], 0.051f);
    // Both texts report the running score when they land.
    ASSERT_TRUE(StepUntil([&] { return platform->runningScores.size() == 2; }, 20));
    EXPECT_EQ(1000, platform->runningScores.back());
    // Collecting the coins adds the tip.
    parts.chairs[0]->PickupCoins();
    EXPECT_EQ(1100, parts.score->TotalScore());
    EXPECT_TRUE(parts.chairs[0]->IsVacant());
}

TEST_F(CookingClients, AServedDishIsTakenOnlyWhenItIsTheOrderedOne) {
    OpenWithClient();
    Order({Dish("Cola"), Dish("Cake")});
    Hold({Dish("Burger"), Dish("Cake")});
    client->OnClientClick();
    ASSERT_TRUE(StepUntil([&] { return !parts.cook->IsWalking(); }, 100));
    // The burger was not ordered and stays in hand; the cake answers the second request, and the
    // client keeps waiting for the cola.
    EXPECT_EQ("Burger", Held(0));
    EXPECT_EQ("", Held(1));
    EXPECT_FALSE(client->IsLeaving());
    EXPECT_TRUE(client->requests[0].requestGroup);
    EXPECT_FALSE(client->requests[1].requestGroup);
    EXPECT_TRUE(client->requests[1].fulfilled);
    EXPECT_EQ(500, parts.score->TotalScore());
}

TEST_F(CookingClients, AClientThatLeftWhileTheCookWalkedIsNeitherServedNorScored) {
    OpenWithClient();
    Order({Dish("Cola")});
    Hold({Dish("Cola")});
    // Far enough away that the cook is still walking after the 0.25 s below, when the client
    // leaves.
    StandAt({80, -30, 0});
    client->OnClientClick();
    Run(0.25);
    client->LeaveKitchen(false, false);
    ASSERT_TRUE(StepUntil([&] { return !parts.cook->IsWalking(); }, 400));
    EXPECT_EQ("Cola", Held(0));
    EXPECT_EQ(0, parts.score->GetFoodCount(Cooking::FoodKind::DRINKS));
}

TEST_F(CookingClients, TapsOnAStationThenAClientDoOnlyTheClientsAction) {
    OpenWithClient();
    Order({Dish("Cola")});
    Hold({Dish("Cola")});
    StandAt({0, 0, 0});
    parts.Source("Juice fridge")->OnFoodStorageClick();
    // Gives the first tap a frame to take effect before the client's tap replaces it.
    runner->Step(STEP);
    client->OnClientClick();
    ASSERT_TRUE(StepUntil([&] { return !parts.cook->IsWalking(); }, 400));
    EXPECT_EQ("", Held(0));
    // An empty second hand shows that no juice was taken on the way.
    EXPECT_EQ("", Held(1));
    EXPECT_EQ(1, parts.score->GetFoodCount(Cooking::FoodKind::DRINKS));
}

TEST_F(CookingClients, TapsWhilePausedOrBeforeTheClientSitsAreIgnored) {
    Open();
    Play();
    ASSERT_TRUE(StepUntil([&] { return ClientOn(0) != nullptr; }));
    Cooking::KitchenClient* walking = ClientOn(0);
    walking->OnClientClick();
    EXPECT_FALSE(parts.cook->IsWalking()) << "walking in, no taps";
    // ClientOn answers as soon as the chair has its client; WaitingClient goes on until that
    // client can be served.
    client = WaitingClient(0);
    parts.clients->isPaused = true;
    client->OnClientClick();
    EXPECT_FALSE(parts.cook->IsWalking());
    parts.clients->isPaused = false;
    // The same tap now works, so the pause alone had blocked it.
    client->OnClientClick();
    EXPECT_TRUE(parts.cook->IsWalking());
}

TEST_F(CookingClients, ATutorialClientNeverLosesPatienceAndTheTutorialHearsItsNotices) {
    data.isTutorial = true;
    OpenWithClient();
    // Twice the 30 s within which an ordinary client loses patience.
    Run(60);
    EXPECT_EQ(client, ClientOn(0));
    EXPECT_FLOAT_EQ(30, client->timer);
    ASSERT_TRUE(client->requests[0].requestedFood);
    // Holds whatever was really ordered, so the test need not know the dish beforehand.
    Hold({*client->requests[0].requestedFood});
    client->OnClientClick();
    ASSERT_TRUE(StepUntil([&] { return !parts.cook->IsWalking(); }, 400));
    EXPECT_TRUE(client->IsLeaving());
    EXPECT_NE(std::find(notices.begin(), notices.end(), "SETUP_CLIENT"), notices.end());
    EXPECT_NE(std::find(notices.begin(), notices.end(), "CLIENT"), notices.end());
    Run(3);
    EXPECT_TRUE(platform->runningScores.empty());
}

TEST_F(CookingClients, AChairWithADefaultRewardStartsWithCoinsWorthATip) {
    data.chairs[2].defaultReward = {"Cola"};
    data.isTutorial = true;
    Open();
    // The coins are there after Open alone, before any play.
    EXPECT_FALSE(parts.chairs[2]->IsVacant());
    EXPECT_TRUE(parts.chairs[2]->coins);
    parts.chairs[2]->PickupCoins();
    EXPECT_EQ(100, parts.score->TotalScore());
    EXPECT_FALSE(parts.chairs[2]->coins);
    // A second pickup finds no coins and must leave the 100 as it is.
    parts.chairs[2]->PickupCoins();
    EXPECT_EQ(100, parts.score->TotalScore());
}

}  // namespace
}  // namespace Tests
