/*
 * Pins down the random source: a seed fixes the whole sequence, draws stay inside their bounds,
 * and an empty integer range yields its minimum.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Engine {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            // Whole numbers below 1000 are exact as float, so one vector can hold all three kinds
            // of draw and be compared exactly.
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-1.f, 1.f));
            values.push_back(Random::Value());
        }
        return values;
    };
    Random::InitState(42);
    std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, DrawsStayInTheirRangesAndCoverThem) {
    Random::InitState(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int32_t pick = Random::Range(-3, 4);
        ASSERT_GE(pick, -3);
        ASSERT_LT(pick, 4);
        seen.insert(pick);
        float value = Random::Value();
        ASSERT_GE(value, 0.f);
        ASSERT_LE(value, 1.f);
        // The bounds are given in reverse order, and the result must still lie between them.
        float scatter = Random::Range(2.f, -2.f);
        ASSERT_GE(scatter, -2.f);
        ASSERT_LE(scatter, 2.f);
    }
    // The upper bound is excluded: -3 to 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
    // The widest range does not overflow.
    int32_t wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, AnEmptyIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace Engine
