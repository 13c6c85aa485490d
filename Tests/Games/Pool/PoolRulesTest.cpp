#include "Games/Pool/PoolRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Pool;

namespace {

TEST(PoolRules, PocketValuesGoByIndexAndAPocketOutsideTheListCountsOne) {
    const struct {
        int index, value;
        const char* text;
    } cases[] = {{0, 1, "x1"}, {1, 2, "x2"}, {2, 4, "x4"}, {3, 6, "x6"}, {4, 8, "x8"}, {5, 10, "x10"}, {-1, 1, "x1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PocketValue(c.index), c.value) << c.index;
        EXPECT_EQ(PocketValueText(c.index), c.text) << c.index;
    }
}

TEST(PoolRules, TheClockLabelCutsMinutesAndSecondsToWholeNumbers) {
    const struct {
        float seconds;
        const char* label;
    } cases[] = {{150, "2:30"}, {65.4f, "1:05"}, {9.99f, "0:09"}, {60, "1:00"}, {59.99f, "0:59"},
                 {0.4f, "0:00"}, {0, "0:00"}, {-0.01f, "0:00"}, {119.5f, "1:59"}};
    for (const auto& c : cases) EXPECT_EQ(ClockLabel(c.seconds), c.label) << c.seconds;
}

TEST(PoolRules, TheRackMovesRAlongTheDrawnAngleFromTheYAxis) {
    const struct {
        float r, degrees, x, y;
    } cases[] = {{0, 123, 0, 0}, {0.5f, 0, 0, 0.5f}, {0.5f, 90, 0.5f, 0}, {1, 180, 0, -1}, {2, 270, -2, 0},
                 {1, 45, std::sqrt(0.5f), std::sqrt(0.5f)}};
    for (const auto& c : cases) {
        const Engine::Vector2 o = RackOffset(c.r, c.degrees);
        EXPECT_NEAR(o.x, c.x, 1e-5f) << c.r << " at " << c.degrees;
        EXPECT_NEAR(o.y, c.y, 1e-5f) << c.r << " at " << c.degrees;
    }
}

TEST(PoolRules, BallPointsAreValueTimesNumberTimesMultiplierPlusTheTrickBonus) {
    const struct {
        int pocketValue, number, multiplier;
        bool tricky;
        int shotCount;
        int64_t points;
    } cases[] = {
        {1, 3, 1, false, 1, 30},   // opening shot: every pocket counts x10
        {6, 7, 2, false, 1, 140},  // still the opening shot
        {1, 1, 1, true, 2, 76},    // tricky 1 in the x1 pocket
        {6, 5, 3, false, 4, 90},   // third of a streak in the x6 pocket
        {10, 8, 5, true, 3, 475},
        {2, 4, 1, false, 0, 40},  // a ball dropping before any shot counts as the opening one
    };
    for (const auto& c : cases)
        EXPECT_EQ(BallPoints(c.pocketValue, c.number, c.multiplier, c.tricky, c.shotCount), c.points)
            << c.pocketValue << " x " << c.number << " x " << c.multiplier;
}

TEST(PoolRules, TheMultiplierTurnsYellowAtThreeAndRedAtFive) {
    const Engine::Color white = Engine::Color::White();
    const Engine::Color red{1, 0, 0, 1};
    const struct {
        int multiplier;
        Engine::Color current, expected;
    } cases[] = {{1, white, white}, {2, white, white}, {3, white, POOL_YELLOW}, {4, POOL_YELLOW, POOL_YELLOW},
                 {5, POOL_YELLOW, red}, {9, red, red}, {2, POOL_YELLOW, POOL_YELLOW}};
    for (const auto& c : cases) EXPECT_EQ(MultiplierColor(c.multiplier, c.current), c.expected) << c.multiplier;
}

TEST(PoolRules, TheShotEndsInTheFirstOutcomeThatHolds) {
    const struct {
        bool fouled;
        int potted, shotCount, spares, left;
        ShotEnd end;
    } cases[] = {
        {false, 0, 1, 2, 8, ShotEnd::PocketDisplay},  // opening shot never charged
        {false, 0, 2, 2, 8, ShotEnd::ShowMiss},       // a later miss shows the highlights, then charges
        {false, 0, 3, 0, 5, ShotEnd::Lost},           // a miss with no spare left
        {true, 2, 4, 0, 3, ShotEnd::Lost},            // cue ball potted, no spare: lost despite the balls
        {true, 1, 4, 1, 3, ShotEnd::PocketDisplay},   // a foul with a spare is charged after the display
        {true, 0, 4, 1, 3, ShotEnd::ShowMiss},
        {false, 3, 5, 1, 0, ShotEnd::Won},            // table cleared
        {true, 1, 5, 1, 0, ShotEnd::Won},             // cleared with the cue ball down and a spare left
        {false, 8, 1, 2, 0, ShotEnd::Won},
        {false, 1, 6, 0, 2, ShotEnd::PocketDisplay},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecideShotEnd(c.fouled, c.potted, c.shotCount, c.spares, c.left), c.end)
            << c.fouled << " " << c.potted << " " << c.shotCount << " " << c.spares << " " << c.left;
}

TEST(PoolRules, ReadyingTheBoardChargesAFoulFirstThenAMissAfterTheOpeningShots) {
    const struct {
        bool fouled;
        int potted, shotCount;
        BoardReady ready;
    } cases[] = {{true, 3, 1, BoardReady::Foul},     {true, 0, 5, BoardReady::Foul},
                 {false, 0, 0, BoardReady::Continue}, {false, 0, 1, BoardReady::Continue},
                 {false, 2, 7, BoardReady::Continue}, {false, 0, 2, BoardReady::Miss}};
    for (const auto& c : cases)
        EXPECT_EQ(DecideBoardReady(c.fouled, c.potted, c.shotCount), c.ready)
            << c.fouled << " " << c.potted << " " << c.shotCount;
}

}  // namespace
