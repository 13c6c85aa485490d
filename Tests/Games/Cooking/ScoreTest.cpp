// Scoring: food by kind and patience, tips, penalties kept above zero, double points, the AWESOME
// window, and the running score sent when a number lands.
#include "Games/Cooking/Views/FloatingText.h"
#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::CookingToppings;
using Cooking::DeliveryFeedback;
using Cooking::KitchenChair;

// The tests call the score controller directly in a kitchen that is opened but never set to play.
// The patience curve is emptied before `Open()`, so foods score their plain base unless a test
// sets a curve again. Totals change within the call itself, while the floating numbers follow over
// several frames and send the running score as they land. The recent deliveries kept by the
// controller also decide the AWESOME grade, which links scoring to the power bar's charge.
class CookingScore : public CookingTest {
protected:
    void SetUp() override {
        CookingTest::SetUp();
        data.factorByRemainingTime.clear();  // factor 1: the bases show as they are
        Open();
    }
    Cooking::ScoreController& score() { return *parts.score; }
    // The texts come back in child order, so later numbers follow earlier ones. One that is
    // already asked to be destroyed can still be a child, and it is left out.
    std::vector<Cooking::FloatingText*> Numbers() {
        std::vector<Cooking::FloatingText*> numbers;
        Engine::Transform* root = parts.score->transform();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* text = root->GetChild(i)->GetComponent<Cooking::FloatingText>())
                if (!text->gameObject()->IsDestroyRequested()) numbers.push_back(text);
        return numbers;
    }
};

TEST_F(CookingScore, PenaltiesStopTheTotalAtZeroWithoutEatingLaterGains) {
    // A drink is worth less than the 100 a lost client costs, so the very first penalty already
    // reaches the floor.
    score().scoreForDrink = 50;
    const Cooking::FoodInstance drink = Dish("Cola");
    const Cooking::FoodInstance burger = Dish("Burger");
    struct Step {
        const char* what;
        std::function<void()> act;
        int total, lost, wasted, extra;
    };
    // The total is the gains plus both penalty sums plus `extraScore`, which makes up what a
    // penalty would take below zero. After the first loss that is 50 - 100 + 50 = 0, and the
    // burger then counts in full for 500. A loss at exactly 100 needs nothing extra, while one at
    // 0 adds 100 and brings the extra to 150.
    const Step steps[] = {
        {"a drink of 50", [&] { score().AddFoodScore(drink, 20, {}, 0); }, 50, 0, 0, 0},
        {"a lost client", [&] { score().OnClientLost(nullptr); }, 0, -100, 0, 50},
        {"a burger of 500", [&] { score().AddFoodScore(burger, 20, {}, 0); }, 500, -100, 0, 50},
        {"a wasted food", [&] { score().OnFoodWasted(drink); }, 450, -100, -50, 50},
        {"a lost client", [&] { score().OnClientLost(nullptr); }, 350, -200, -50, 50},
        {"a lost client", [&] { score().OnClientLost(nullptr); }, 250, -300, -50, 50},
        {"a lost client", [&] { score().OnClientLost(nullptr); }, 150, -400, -50, 50},
        {"a wasted food", [&] { score().OnFoodWasted(drink); }, 100, -400, -100, 50},
        {"a lost client at 100", [&] { score().OnClientLost(nullptr); }, 0, -500, -100, 50},
        {"a lost client at 0", [&] { score().OnClientLost(nullptr); }, 0, -600, -100, 150},
        {"a drink of 50", [&] { score().AddFoodScore(drink, 20, {}, 0); }, 50, -600, -100, 150},
    };
    // The steps share one controller and build on each other, so their order is part of the
    // expected numbers.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(step.total, score().TotalScore()) << step.what;
        EXPECT_EQ(step.lost, score().scoreByClientsLost) << step.what;
        EXPECT_EQ(step.wasted, score().scoreByFoodWasted) << step.what;
        EXPECT_EQ(step.extra, score().extraScore) << step.what;
    }
    // The counts include the penalties that were made up for by the extra score.
    EXPECT_EQ(6, score().clientsLostCount);
    EXPECT_EQ(2, score().wastedFoodCount);
}

TEST_F(CookingScore, AWastedFoodAtZeroKeepsTheTotalAtZero) {
    score().OnFoodWasted(Dish("Cola"));
    EXPECT_EQ(0, score().TotalScore());
    EXPECT_EQ(50, score().extraScore);
    EXPECT_EQ(-50, score().scoreByFoodWasted);
}

TEST_F(CookingScore, TheBaseFollowsTheKindAndAComplexDishsToppings) {
    // Every base gets its own value, so a food scored under the wrong kind or number of toppings
    // cannot pass by chance.
    score().scoreForDrink = 110;
    score().scoreForDesert = 120;
    score().scoreForSimple = 130;
    score().scoreForComplex0Toppings = 140;
    score().scoreForComplex1Toppings = 150;
    score().scoreForComplex2Toppings = 160;
    score().scoreForComplex3Toppings = 170;
    const struct {
        Cooking::FoodInstance food;
        int base;
    } cases[] = {
        {Dish("Cola"), 110},
        {Dish("Cake"), 120},
        {Dish("Fries"), 130},
        {Dish("Burger"), 140},
        {Dish("Burger", {CookingToppings::CHEESE}), 150},
        {Dish("Burger", {CookingToppings::CHEESE, CookingToppings::LETTUCE}), 160},
        {Dish("Burger", {CookingToppings::CHEESE, CookingToppings::LETTUCE, CookingToppings::RED_SAUCE}),
         170},
        {Dish("Bun"), 0},
        {Cooking::FoodInstance(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.base, score().GetFoodScore(c.food, 25)) << c.food.Sprite();
    // The patience curve scales it, rounded up.
    score().factorByRemainingTime = {{0, 0.5f}, {10, 0.8f}, {30, 1}};
    // Between two points the factor is interpolated: 20 lies halfway from 10 to 30, giving 0.9 and
    // 99 points. At 5 it is 0.65, and 71.5 rounds up to 72. Beyond the ends the nearest point
    // holds, so -3 scores like 0 and 40 like 30.
    const struct {
        float remaining;
        int points;
    } patience[] = {{30, 110}, {20, 99}, {10, 88}, {5, 72}, {0, 55}, {-3, 55}, {40, 110}};
    for (const auto& c : patience)
        EXPECT_EQ(c.points, score().GetFoodScore(Dish("Cola"), c.remaining)) << c.remaining;
}

TEST_F(CookingScore, DoublePointsDoubleFoodsAndTipsAndTheTipsRowCountsADoubledTipAsTwo) {
    score().scoreForDrink = 430;
    score().scoreFactor = 2;
    score().AddFoodScore(Dish("Cola"), 25, {}, 0);
    EXPECT_EQ(860, score().GetFoodScore(Cooking::FoodKind::DRINKS));
    // Doubling changes the points, not the number of foods.
    EXPECT_EQ(1, score().GetFoodCount(Cooking::FoodKind::DRINKS));
    score().AddClientTip({}, 10, {});
    EXPECT_EQ(200, score().customersTipsScore);
    score().scoreFactor = 1;
    score().AddClientTip({}, 10, {});
    score().AddClientTip({}, 10, {});
    EXPECT_EQ(400, score().customersTipsScore);
    // Three tips were given, but the doubled one weighs 200, so 400 divided by a tip of 100 gives
    // 4.
    EXPECT_EQ(4, score().customersTipsScore / score().clientTip);
    EXPECT_EQ(1260, score().TotalScore());
}

TEST_F(CookingScore, NumbersRiseFlyAndThenReportTheRunningScore) {
    score().scoreForDrink = 300;
    score().scoreAnimationTarget = {0, 80, 0};
    // The last argument delays the number by half a second, so the penalty's number appears first
    // although it is called second.
    score().AddFoodScore(Dish("Cola"), 25, {10, 10, 0}, 0.5f);
    score().OnClientLost(nullptr);
    // The total changes at once; the penalty's number is red without a sign, the food's waits its delay.
    EXPECT_EQ(200, score().TotalScore());
    std::vector<Cooking::FloatingText*> numbers = Numbers();
    ASSERT_EQ(1u, numbers.size());
    EXPECT_EQ("-100", numbers[0]->text);
    EXPECT_EQ(Engine::Color(1, 0, 0, 1), numbers[0]->color);
    Run(0.5);
    numbers = Numbers();
    ASSERT_EQ(2u, numbers.size());
    EXPECT_EQ("+300", numbers[1]->text);
    EXPECT_EQ(Engine::Color::White(), numbers[1]->color);
    EXPECT_TRUE(platform->runningScores.empty());
    ASSERT_TRUE(StepUntil([&] { return platform->runningScores.size() == 2; }, 20));
    // Each number reports the total at its landing and not its own amount, so both send 300 - 100
    // = 200.
    EXPECT_EQ(std::vector<float>({200, 200}), platform->runningScores);
    // The counter counts up to the total in 1.25 s; the numbers go a second after landing.
    Run(1.5);
    EXPECT_EQ("200", score().scoreText);
    EXPECT_TRUE(Numbers().empty());
}

TEST_F(CookingScore, TheTutorialKitchenSendsNoRunningScore) {
    score().isTutorial = true;
    score().AddClientTip({}, 10, {});
    // Three seconds give the tip's number time to land, so an empty list means that nothing was
    // sent and not that it is still on its way.
    Run(3);
    EXPECT_EQ(100, score().TotalScore());
    EXPECT_TRUE(platform->runningScores.empty());
}

TEST_F(CookingScore, GradesFollowPatienceAndAwesomeNeedsThreeDeliveriesInTheLastThreeSeconds) {
    // No frame is stepped in this test, so this moment stays the present for all the ages below.
    const float now = Engine::Time::time();
    const struct {
        std::vector<float> agesOfDeliveries;
        float timerPercent;
        DeliveryFeedback grade;
    } cases[] = {
        {{}, 0.9f, DeliveryFeedback::PERFECT},
        {{2.5f, 1.5f, 0.5f}, 0.9f, DeliveryFeedback::AWESOME},  // 10, 11, 12, then one at 12.5
        {{4, 3, 2}, 0.9f, DeliveryFeedback::PERFECT},           // 10, 11, 12, then one at 14
        {{3, 2, 1}, 0.9f, DeliveryFeedback::AWESOME},           // exactly three seconds old stays
        {{2.5f, 1.5f, 0.5f}, 0.6666667f, DeliveryFeedback::GOOD},
        {{}, 0.5f, DeliveryFeedback::GOOD},
        {{}, 0.33333334f, DeliveryFeedback::OK},
        {{}, 0.1f, DeliveryFeedback::OK},
    };
    // AWESOME needs a patience that earns PERFECT as well as three deliveries no more than three
    // seconds old. Ages 4, 3 and 2 leave two and give PERFECT, while 3, 2 and 1 all count.
    // Patience at exactly two thirds or one third falls to the lower grade.
    for (const auto& c : cases) {
        score().fulfilledRequestsByTime.clear();
        for (float age : c.agesOfDeliveries) score().fulfilledRequestsByTime.push_back(now - age);
        EXPECT_EQ(c.grade, KitchenChair::GetDeliveryFeedback(c.timerPercent)) << c.timerPercent;
    }
    // At 14 the grade text counts 11 and 12, while the charge comes after the delivery is recorded.
    score().fulfilledRequestsByTime = {now - 4, now - 3, now - 2};
    EXPECT_EQ(DeliveryFeedback::PERFECT, KitchenChair::GetDeliveryFeedback(0.9f));
    const float bar = parts.powerups->powerUpSlider;
    // This records a delivery at the present moment, so ages 3, 2 and 0 now make three and the
    // charge below is the AWESOME one, 0.8 * 0.40 = 0.32. In the opposite order the charge would
    // see two deliveries and be smaller.
    score().AddFoodScore(Dish("Cola"), 25, {}, 0);
    parts.powerups->OnFoodDelivered(Dish("Cola"), 0.9f);
    EXPECT_NEAR(bar + 0.8f * 0.40f, parts.powerups->powerUpSlider, 1e-5f);
}

}  // namespace
}  // namespace Tests
