/*
 * Compares the generator with the standard library's engine set to the same constants, then checks
 * its ranges, the ends of its floats and its refusal of empty ranges. Where the two run side by
 * side, each draw must use exactly one word; one word more or less would put every later
 * comparison out of step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>

#include "Code/Core/Log.h"
#include "Code/UI/MersenneTwister.h"
#include "Tests/Support/LogCapture.h"

using VEDErire::MersenneTwister;

namespace {

// The standard library's own engine with the platform's state size and middle offset, and
// MT19937's other constants: an independent reference for every word.
using Reference = std::mersenne_twister_engine<uint32_t, 32, 1000, 500, 31, 0x9908B0DFu, 11, 0xFFFFFFFFu, 7,
                                               0x9D2C5680u, 15, 0xEFC60000u, 18, 1812433253u>;

// As an excluded upper bound above 0 it spans 2^31 - 1 values, which is the modulus in the
// expected results below.
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

}  // namespace

TEST(MersenneTwister, EveryWordMatchesTheReferenceAcrossThreeTwists) {
    for (uint32_t seed : {0u, 1u, 5489u, 73194286u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        MersenneTwister words(seed);
        // A second generator on the same seed, because every draw uses up a word: one generator
        // could not show the same word both as an integer and as a float.
        MersenneTwister floats(seed);
        Reference reference(seed);
        // Through the draws 1, 1001 and 2001, each of which twists first.
        for (int i = 0; i < 3000; ++i) {
            uint32_t word = reference();
            // Modulo 2^31 - 1 mixes every bit of the word into the result.
            ASSERT_EQ(words.NextInt(0, INT_MAX32), static_cast<int32_t>(word % 2147483647u)) << "draw " << i;
            // A float is made from the low 16 bits only, divided by 65535, so 0xFFFF gives exactly
            // 1.
            ASSERT_EQ(floats.NextFloat(), static_cast<float>(word & 0xFFFFu) / 65535.0f) << "draw " << i;
        }
    }
}

TEST(MersenneTwister, KnownWordsOfTheDefaultSeedPinTheSequence) {
    // Fixed so that a change of the reference itself would show; 1001 is the first word after the
    // second twist.
    Reference reference(73194286u);
    std::vector<uint32_t> words;
    for (int i = 0; i < 3000; ++i) words.push_back(reference());
    // The indexes sit at the edges of the 1000-word state: the first and last word of the first
    // block, the first of the second and the last of the third.
    EXPECT_EQ(words[0], 955187820u);
    EXPECT_EQ(words[999], 3220721103u);
    EXPECT_EQ(words[1000], 2798317914u);
    EXPECT_EQ(words[2999], 1484381016u);

    MersenneTwister generator(73194286u);
    for (int i = 0; i < 1001; ++i) {
        int32_t value = generator.NextInt(0, INT_MAX32);
        if (i == 0) {
            EXPECT_EQ(value, static_cast<int32_t>(955187820u % 2147483647u));
        }
        // The word is above the modulus this time, so it is reduced: 2798317914 - 2147483647 =
        // 650834267. The first word was below it and came back unchanged.
        if (i == 1000) {
            EXPECT_EQ(value, static_cast<int32_t>(2798317914u % 2147483647u));
        }
    }
}

TEST(MersenneTwister, TwoGeneratorsOnOneSeedGiveOneSequence) {
    MersenneTwister first(20240517u);
    MersenneTwister second(20240517u);
    MersenneTwister other(20240518u);
    int differences = 0;
    for (int i = 0; i < 2500; ++i) {
        int32_t a = first.NextInt(-1000000, 1000000);
        ASSERT_EQ(a, second.NextInt(-1000000, 1000000)) << "draw " << i;
        // The comparison adds 1 for each draw that differs. Two different sequences may still
        // agree by chance, and the limit below leaves room for 99 such matches.
        differences += a != other.NextInt(-1000000, 1000000);
    }
    EXPECT_GT(differences, 2400);
}

TEST(MersenneTwister, NextIntStaysInItsBoundsWithMaxExcluded) {
    MersenneTwister generator(7u);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(generator.NextInt(5, 6), 5);
    }
    std::set<int32_t> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(generator.NextInt(0, 10));
    // Equality checks both sides at once: 10 does not appear, and no value from 0 to 9 is left
    // out. The seed is fixed, so the outcome is the same on every run.
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int i = 0; i < 1000; ++i) {
        int32_t value = generator.NextInt(-3, 2);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 2);
    }
}

TEST(MersenneTwister, TheWidestRangeWrapsLikeUnsignedWords) {
    MersenneTwister generator(11u);
    Reference reference(11u);
    for (int i = 0; i < 100; ++i) {
        // The span from the smallest to the largest int32 is 0xFFFFFFFF, which fits only in an
        // unsigned word, and so the sum is allowed to wrap. A remainder of 0 gives 0x80000000, the
        // minimum; a remainder of 0x80000000 wraps to 0.
        uint32_t expected =
            static_cast<uint32_t>(std::numeric_limits<int32_t>::min()) + reference() % 0xFFFFFFFFu;
        EXPECT_EQ(generator.NextInt(std::numeric_limits<int32_t>::min(), INT_MAX32),
                  static_cast<int32_t>(expected));
    }
}

// One low half in 65536 gives each end, so 400000 draws leave ample room, and the loop stops once
// both were seen. As 1 itself can come out, a caller scaling the result to an index must allow for
// it.
TEST(MersenneTwister, NextFloatReachesExactlyZeroAndOne) {
    Reference reference(3u);
    MersenneTwister generator(3u);
    bool sawOne = false;
    bool sawZero = false;
    for (int i = 0; i < 400000 && !(sawOne && sawZero); ++i) {
        uint32_t low = reference() & 0xFFFFu;
        float value = generator.NextFloat();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        if (low == 0xFFFFu) {
            EXPECT_EQ(value, 1.0f);
            sawOne = true;
        }
        if (low == 0) {
            EXPECT_EQ(value, 0.0f);
            sawZero = true;
        }
    }
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawZero);
}

TEST(MersenneTwister, BoundsWithoutARangeGiveMinWithoutADraw) {
    VEDErire::ErrorMonitorConfig debug{true, "debug"};
    VEDErire::Log::SetConfigSource([&] { return &debug; });
    Engine::Testing::LogCapture log;
    MersenneTwister generator(9u);
    // Stays untouched while the other generator refuses two ranges; their equal next draw then
    // proves that a refusal uses up no word.
    MersenneTwister twin(9u);
    EXPECT_EQ(generator.NextInt(4, 4), 4);
    EXPECT_EQ(generator.NextInt(8, 2), 8);
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_EQ(generator.NextInt(0, 1000), twin.NextInt(0, 1000));
    // The source refers to a local variable, so it must be removed before the function returns.
    VEDErire::Log::SetConfigSource({});
}
