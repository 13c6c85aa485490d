/*
 * Exercises the in-place vector helpers RemoveAt and Shuffle on small vectors. RemoveAt is
 * compared with exact results for indexes inside and outside the range, and is run on move-only
 * elements. Shuffle gives a random order, so the checks look at what must hold for any order: the
 * same elements remain, and each value can reach the last place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "Code/UI/ArrayUtils.h"

using VEDErire::ArrayUtils;

TEST(ArrayUtils, RemoveAtClosesTheGapAndShrinksByOne) {
    struct Case {
        int32_t index;
        std::vector<int> expected;
    } cases[] = {
        {0, {2, 3, 4}}, {1, {1, 3, 4}}, {3, {1, 2, 3}},  // the last index only shrinks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        std::vector<int> values{1, 2, 3, 4};
        ArrayUtils::RemoveAt(values, c.index);
        EXPECT_EQ(values, c.expected);
    }
    std::vector<int> one{7};
    ArrayUtils::RemoveAt(one, 0);
    EXPECT_TRUE(one.empty());
}

TEST(ArrayUtils, RemoveAtMovesElementsThatCannotBeCopied) {
    std::vector<std::unique_ptr<int>> values;
    // A unique_ptr has no copy constructor, so this test would not even compile if RemoveAt copied
    // elements to close the gap.
    for (int i = 0; i < 3; ++i) values.push_back(std::make_unique<int>(i));
    ArrayUtils::RemoveAt(values, 0);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(*values[0], 1);
    EXPECT_EQ(*values[1], 2);
}

TEST(ArrayUtils, RemoveAtOutsideTheArrayChangesNothing) {
    // For three elements the valid indexes are 0 to 2, so 3 is the first one past the end.
    for (int32_t index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        std::vector<int> values{1, 2, 3};
        ArrayUtils::RemoveAt(values, index);
        EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
    }
    std::vector<int> empty;
    ArrayUtils::RemoveAt(empty, 0);
    EXPECT_TRUE(empty.empty());
}

TEST(ArrayUtils, ShuffleKeepsTheElementsAndLeavesTinyArraysAlone) {
    std::vector<int> empty;
    ArrayUtils::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{42};
    ArrayUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> original(50);
    std::iota(original.begin(), original.end(), 0);
    std::vector<int> values = original;
    ArrayUtils::Shuffle(values);
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, original);

    // The last place takes every value over many shuffles of a short array.
    std::vector<bool> seenLast(4, false);
    // One fair shuffle of four values leaves a given value out of the last place with probability
    // 3/4. Over 400 rounds that is 0.75^400, practically zero, so a failure here means a biased
    // shuffle rather than bad luck.
    for (int round = 0; round < 400; ++round) {
        std::vector<int> small{0, 1, 2, 3};
        ArrayUtils::Shuffle(small);
        seenLast[small.back()] = true;
    }
    EXPECT_EQ(std::count(seenLast.begin(), seenLast.end(), true), 4);
}
