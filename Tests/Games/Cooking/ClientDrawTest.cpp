// The seeded draws of a match: the weighted draw, the client list and the power-up sequence, in
// their fixed order.
#include <map>
#include <set>

#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::ClientSettingsTimeInterval;
using VEDErire::ZuvRandom;

// For each seed, the value r the weighted draw will see and the index it answers.
std::map<int, std::set<int>> IndexesByDrawnValue(const std::vector<int>& weights, int seeds) {
    int sum = 0;
    for (int w : weights) sum += w;
    std::map<int, std::set<int>> seen;
    for (int seed = 1; seed <= seeds; ++seed) {
        // Seeds twice with the same number: the first draw only shows r, the second lets
        // GetRandomIndex draw that same r. This holds as long as it makes one Range(0, sum) draw.
        // The set keeps apart different answers for one r, which the test then rejects.
        ZuvRandom::InitState(seed);
        const int r = ZuvRandom::Range(0, sum);
        ZuvRandom::InitState(seed);
        seen[r].insert(ClientSettingsTimeInterval::GetRandomIndex(weights));
    }
    return seen;
}

// Range leaves out its upper bound, so weights of 10, 10, 10 draw r from 0 to 29. Index 0 takes 0
// to 10, which is eleven values, index 1 takes 11 to 20 and index 2 the nine from 21 to 29. With
// 5, 0, 5 the middle index is out of reach, since index 0 already reaches the sum of 5.
TEST(CookingWeightedDraw, EachValueOfTheDrawPicksTheFirstIndexWhoseRunningSumReachesIt) {
    const struct {
        std::vector<int> weights;
        std::vector<int> valuesPerIndex;
    } cases[] = {
        {{10, 10, 10}, {11, 10, 9}},
        {{0, 10}, {1, 9}},  // r = 0 lands on the weight of 0
        {{5, 0, 5}, {6, 0, 4}},
        {{1, 1}, {2, 0}},
    };
    for (const auto& c : cases) {
        const std::map<int, std::set<int>> seen = IndexesByDrawnValue(c.weights, 800);
        int sum = 0;
        for (int w : c.weights) sum += w;
        // With too few seeds some r would be absent, and the counts below would fall short through
        // no fault of the draw.
        ASSERT_EQ(static_cast<std::size_t>(sum), seen.size()) << "every value drawn";
        std::vector<int> counts(c.weights.size(), 0);
        for (const auto& [r, indexes] : seen) {
            ASSERT_EQ(1u, indexes.size()) << "r = " << r;
            ++counts[static_cast<std::size_t>(*indexes.begin())];
        }
        EXPECT_EQ(c.valuesPerIndex, counts);
    }
    // One draw per call.
    ZuvRandom::InitState(7);
    // Weights 3 and 4 sum to 7, so this should use up as much of the sequence as one Range(0, 7);
    // a second draw inside would shift the next value.
    ClientSettingsTimeInterval::GetRandomIndex({3, 4});
    const int next = ZuvRandom::Range(0, 1000);
    ZuvRandom::InitState(7);
    ZuvRandom::Range(0, 7);
    EXPECT_EQ(ZuvRandom::Range(0, 1000), next);
}

// What a match drew: each client's figure and order, and the power-ups.
struct Deal {
    std::vector<int> figures;
    std::vector<std::vector<std::string>> orders;
    std::vector<int> powerUps;
    bool operator==(const Deal&) const = default;
};

class CookingDeal : public CookingTest {
protected:
    Deal DealOf(int seed) {
        // Seeded before Open, so that no draw of the match precedes the seed.
        ZuvRandom::InitState(seed);
        Open();
        Play();
        Deal deal;
        for (const auto* figure : parts.clients->clientsList) deal.figures.push_back(figure->clientId);
        for (const auto& order : parts.clients->clientsListOrder) {
            std::vector<std::string> dishes;
            for (const auto& dish : order) dishes.push_back(dish ? dish->Sprite() : "(none)");
            deal.orders.push_back(dishes);
        }
        for (const auto& entry : parts.powerups->PowerUpList())
            deal.powerUps.push_back(static_cast<int>(entry.action));
        runner.reset();
        return deal;
    }
};

TEST_F(CookingDeal, OneSeedGivesTheSameFiftyClientsAndTwentyPowerUpsTwice) {
    const Deal first = DealOf(1234);
    EXPECT_EQ(50u, first.figures.size());
    EXPECT_EQ(50u, first.orders.size());
    EXPECT_EQ(20u, first.powerUps.size());
    EXPECT_EQ(first, DealOf(1234));
    // Without this, a match that ignored its seed would pass.
    EXPECT_FALSE(first == DealOf(4321));
}

TEST_F(CookingDeal, ThePowerUpsAreDrawnBeforeTheClientsAndEachClientsFigureBeforeItsOrder) {
    const Deal deal = DealOf(99);
    // Replays the draws by hand from the same seed. Each check depends on the draws before it, so
    // one extra or swapped draw upsets those that follow. The drawn indexes are compared directly
    // with action and clientId, which needs the test data listed in the order of those numbers.
    ZuvRandom::InitState(99);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(deal.powerUps[static_cast<std::size_t>(i)],
                  ZuvRandom::Range(0, static_cast<int>(data.powerUps.size())));
    EXPECT_EQ(deal.figures[0], ZuvRandom::Range(0, static_cast<int>(data.clients.size())));
    // Then the first client's dish count, over the first interval's weights.
    const auto& first = data.settingsNormal[0];
    const int dishes =
        ClientSettingsTimeInterval::GetRandomIndex({first.dishCount1, first.dishCount2, first.dishCount3}) +
        1;
    EXPECT_EQ(static_cast<std::size_t>(dishes), deal.orders[0].size());
}

TEST_F(CookingDeal, PositionsPickTheWeightsAndAClientsDishesDifferInKind) {
    // One dish from the first and third intervals; from the others three, but for the draw of 0,
    // which lands on the first weight whatever it is.
    for (auto& interval : data.settingsNormal)
        interval.dishCount1 = interval.dishCount2 = interval.dishCount3 = 0;
    // A sum of 1 can only draw r = 0, hence index 0 and one dish.
    data.settingsNormal[0].dishCount1 = 1;
    data.settingsNormal[1].dishCount3 = 100;
    data.settingsNormal[2].dishCount1 = 1;
    data.settingsNormal[3].dishCount3 = 100;
    ZuvRandom::InitState(5);
    Open();
    Play();
    const auto& orders = parts.clients->clientsListOrder;
    ASSERT_EQ(50u, orders.size());
    int threes = 0;
    for (std::size_t p = 0; p < orders.size(); ++p) {
        // Clients 0 to 4 use the first interval and 10 to 14 the third.
        const bool single = p < 5 || (p >= 10 && p < 15);
        if (single) {
            EXPECT_EQ(1u, orders[p].size()) << "client " << p;
        } else {
            threes += orders[p].size() == 3 ? 1 : 0;
        }
        std::set<Cooking::FoodKind> kinds;
        for (const auto& dish : orders[p]) {
            ASSERT_TRUE(dish);
            kinds.insert(dish->foodData->kind);
            if (dish->foodData->kind != Cooking::FoodKind::COMPLEX) {
                EXPECT_TRUE(dish->toppings.empty());
            }
        }
        EXPECT_EQ(orders[p].size(), kinds.size()) << "client " << p;
    }
    // The other forty clients use weights of 0, 0, 100, where r = 0 gives one dish and 1 to 99
    // give three, so up to four draws of 0 are allowed.
    EXPECT_GE(threes, 36);
}

TEST_F(CookingDeal, AKindWithoutFoodsGivesAnEmptyDishAndNoFurtherDraw) {
    const auto& catalogue = Cooking::FoodRepository::GetAllFood(data.kitchenFoodPath);
    std::vector<Cooking::FoodData> noDrinks;
    for (const auto& food : catalogue)
        if (food.kind != Cooking::FoodKind::DRINKS) noDrinks.push_back(food);
    // Goes under a path of its own, apart from the kitchen's catalogue.
    Cooking::FoodRepository::SetCatalogueForTests("Test/NoDrinks", noDrinks);
    Cooking::ClientSettingsTimeInterval onlyDrinks;
    onlyDrinks.dishCount2 = onlyDrinks.dishCount3 = 0;
    onlyDrinks.desertChance = onlyDrinks.simpleChance = onlyDrinks.complexChance = 0;
    ZuvRandom::InitState(3);
    const auto order = onlyDrinks.GenerateFoodClientRequest("Test/NoDrinks");
    // Marks the generator's position after the order: looking for a food in the empty kind must
    // not have moved it.
    const int next = ZuvRandom::Range(0, 1000);
    ASSERT_EQ(1u, order.size());
    EXPECT_FALSE(order[0]);
    // Two draws only: the dish count and the kind.
    ZuvRandom::InitState(3);
    ZuvRandom::Range(0, 10);
    ZuvRandom::Range(0, 10);
    EXPECT_EQ(next, ZuvRandom::Range(0, 1000));
}

TEST_F(CookingDeal, TheTutorialKitchenOrdersTheSecondComplexFoodWithItsSecondSingleTopping) {
    data.isTutorial = true;
    ZuvRandom::InitState(8);
    Open();
    Play();
    // The whole list is checked, since in the tutorial the order must not vary from client to
    // client.
    for (const auto& order : parts.clients->clientsListOrder) {
        ASSERT_EQ(1u, order.size());
        ASSERT_TRUE(order[0]);
        EXPECT_EQ("Sandwich", order[0]->foodData->name);
        EXPECT_EQ(std::vector<Cooking::CookingToppings>{Cooking::CookingToppings::CHEESE},
                  order[0]->toppings);
    }
}

}  // namespace
}  // namespace Tests
