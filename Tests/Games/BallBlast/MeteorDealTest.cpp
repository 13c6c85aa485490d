/*
 * Checks the meteor deal against a second, hand-written walk over the same random stream, then
 * pins the edges of its rules for redraws, boosters, health and allowance. The generator is shared
 * and global, so each side must seed it just before drawing. Any change to the number or order of
 * draws in the deal has to be made in the walk too.
 */
#include "Games/BallBlast/Meteors/MeteorDeal.h"

#include <gtest/gtest.h>

#include <vector>

#include "Code/Core/ZuvRandom.h"

namespace {

using BallBlast::MeteorDeal;
using BallBlast::PreparedMeteor;
using VEDErire::ZuvRandom;

constexpr int TEMPLATES = 3;

// One meteor walked draw by draw in the order the deal promises, noting what each draw was.
struct Walked {
    PreparedMeteor meteor;
    int firstTemplate = 0;
    int boosterRoll = 0;
    int draws = 0;
};

std::vector<Walked> Walk(int seed, int count) {
    ZuvRandom::InitState(seed);
    std::vector<Walked> walked;
    int health = MeteorDeal::FIRST_HEALTH;
    for (int i = 0; i < count; ++i) {
        Walked w;
        w.firstTemplate = ZuvRandom::Range(0, TEMPLATES);
        w.meteor.templateIndex = w.firstTemplate;
        w.draws = 1;
        // The index counts from zero, so this covers the first ten meteors. The second draw
        // replaces the first even when it is 0 again.
        if (i <= 9 && w.firstTemplate == 0) {
            w.meteor.templateIndex = ZuvRandom::Range(0, TEMPLATES);
            ++w.draws;
        }
        w.boosterRoll = ZuvRandom::Range(0, 100);
        ++w.draws;
        w.meteor.hasBooster = w.boosterRoll >= 89;
        if (w.meteor.hasBooster) {
            w.meteor.boosterIndex = ZuvRandom::Range(0, 4);
            ++w.draws;
        }
        // Each health builds on the previous meteor's, so one wrong draw would carry through the
        // rest of the deal. The float bounds choose the fractional overload of Range; integer
        // bounds would choose the whole-number one.
        health = MeteorDeal::NextHealth(health, static_cast<double>(ZuvRandom::Range(0.0f, 1.0f)));
        w.meteor.health = health;
        w.meteor.velocityX = ZuvRandom::Range(1.6f, 1.8f);
        w.meteor.side = ZuvRandom::Range(0, 2);
        // Health, sideways speed and side, drawn for every meteor.
        w.draws += 3;
        walked.push_back(w);
    }
    return walked;
}

TEST(MeteorDealTest, EveryMeteorIsDrawnInTheFixedOrderSoOneSeedGivesOneDeal) {
    for (int seed : {1, 77, 4242, 90001}) {
        // The deal is finished and stored before Walk seeds the generator again; mixing the two
        // would spoil both streams.
        const std::vector<PreparedMeteor> dealt = [&] {
            ZuvRandom::InitState(seed);
            return MeteorDeal::Deal(MeteorDeal::DEFAULT_COUNT, TEMPLATES);
        }();
        const std::vector<Walked> walked = Walk(seed, MeteorDeal::DEFAULT_COUNT);
        ASSERT_EQ(dealt.size(), walked.size());
        for (std::size_t i = 0; i < dealt.size(); ++i) ASSERT_EQ(dealt[i], walked[i].meteor) << "seed " << seed << " meteor " << i;
        for (const PreparedMeteor& meteor : dealt) {
            EXPECT_GE(meteor.velocityX, 1.6f);
            EXPECT_LE(meteor.velocityX, 1.8f);
            EXPECT_GE(meteor.health, MeteorDeal::MIN_HEALTH);
        }
    }
}

// Across many seeds: a first 0 is drawn again only up to the tenth meteor, the second draw
// standing even when it is 0; a roll of 88 gives no coin and 89 gives one, with one more draw.
TEST(MeteorDealTest, TheFirstTenRedrawATemplateZeroOnceAndARollAbove88AddsTheBoosterDraw) {
    // These flags prove that each edge really came up; without them the checks inside the branches
    // could pass by never running. 200 seeds of 30 meteors give 6000 rolls.
    bool redrawnToZero = false, keptZeroAfterTen = false, rolled88 = false, rolled89 = false;
    for (int seed = 1; seed <= 200; ++seed) {
        const std::vector<Walked> walked = Walk(seed, 30);
        for (int index = 0; index < static_cast<int>(walked.size()); ++index) {
            const Walked& w = walked[static_cast<std::size_t>(index)];
            const bool redraw = index <= 9 && w.firstTemplate == 0;
            // Five draws are fixed: template, booster roll, health, speed and side. A redrawn
            // template and a booster add one each, so a meteor takes from 5 to 7.
            EXPECT_EQ(w.draws, 5 + (redraw ? 1 : 0) + (w.meteor.hasBooster ? 1 : 0));
            if (redraw && w.meteor.templateIndex == 0) redrawnToZero = true;
            if (index > 9 && w.firstTemplate == 0 && w.meteor.templateIndex == 0) keptZeroAfterTen = true;
            if (w.boosterRoll == 88) {
                rolled88 = true;
                EXPECT_FALSE(w.meteor.hasBooster);
            }
            if (w.boosterRoll == 89) {
                rolled89 = true;
                EXPECT_TRUE(w.meteor.hasBooster);
            }
        }
    }
    EXPECT_TRUE(redrawnToZero);
    EXPECT_TRUE(keptZeroAfterTen);
    EXPECT_TRUE(rolled88);
    EXPECT_TRUE(rolled89);
}

TEST(MeteorDealTest, HealthStepsCarryOverFromEightAndNeverFallBelowFive) {
    struct Step {
        double r;
        int health;
    };
    // From 8: low draws walk down to the floor and stay there; the band edges fall as written.
    const Step steps[] = {{0.05, 7}, {0.0, 6}, {0.099, 5}, {0.01, 5}, {0.02, 5}, {0.95, 7}, {1.0, 9},
                          {0.1, 9},  {0.549, 9}, {0.55, 10}, {0.899, 11}, {0.9, 13}};
    // The rows trace the bands: below 0.1 takes one off, from 0.1 up to 0.55 changes nothing, from
    // 0.55 up to 0.9 adds one, and from 0.9 adds two. So 5 with 0.01 stays at the floor of 5, and
    // 11 with 0.9 becomes 13.
    int health = MeteorDeal::FIRST_HEALTH;
    for (const Step& step : steps) {
        health = MeteorDeal::NextHealth(health, step.r);
        EXPECT_EQ(health, step.health) << "r = " << step.r;
    }
}

TEST(MeteorDealTest, TheAllowanceGrowsWithTheReleasePositionAndStopsAtTheLastMeteor) {
    // Rows sit on both sides of each change: 9 still allows 1 and 10 allows 2. From 1000 on the
    // answer is -1, which is below any possible number in play.
    const std::pair<int, int> rows[] = {{0, 1},  {9, 1},  {10, 2}, {34, 2},  {35, 3},
                                        {54, 3}, {55, 4}, {999, 4}, {1000, -1}, {1500, -1}};
    for (const auto& [spawned, allowance] : rows) EXPECT_EQ(MeteorDeal::Allowance(spawned), allowance) << spawned;
}

TEST(MeteorDealTest, NoTemplatesOrNoMeteorsDealNothingAndDrawNothing) {
    ZuvRandom::InitState(5);
    const int first = ZuvRandom::Range(0, 1000000);
    ZuvRandom::InitState(5);
    EXPECT_TRUE(MeteorDeal::Deal(0, TEMPLATES).empty());
    EXPECT_TRUE(MeteorDeal::Deal(10, 0).empty());
    // The same first number after reseeding shows that the empty deals left the generator
    // untouched.
    EXPECT_EQ(ZuvRandom::Range(0, 1000000), first);
}

}  // namespace
