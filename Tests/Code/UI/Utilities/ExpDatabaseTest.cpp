/*
 * Checks progress towards the next rank, the rank thresholds and the shields, including what comes
 * back outside the table. Each test fills the database's lists directly, so the number of ranks
 * and of shields can vary independently.
 */
#include "Code/UI/Utilities/ExpDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using VEDErire::ExpDatabase;

namespace {

ExpDatabase WithRanks(std::vector<float> ranks, int shields = 0) {
    ExpDatabase database;
    database.m_experienceRanks = std::move(ranks);
    // The index in the name tells a test which shield it was given.
    for (int i = 0; i < shields; ++i)
        database.m_shields.push_back(Engine::Sprite::Create("shield " + std::to_string(i), {8, 8}));
    return database;
}

TEST(ExpDatabaseTest, ProgressIsTheExperienceOverTheNextRanksThreshold) {
    const ExpDatabase database = WithRanks({0, 100, 300, 600, 1000, 1500, 2100});
    struct Case {
        int64_t experience;
        float progress;
    };
    // Progress counts from zero, not from the current rank: 150 lies between 100 and 300 and gives
    // 150 / 300 = 0.5. The bar therefore falls from 0.99 to a third when 100 is reached.
    for (const Case& c : {Case{0, 0}, Case{50, 0.5f}, Case{99, 0.99f}, Case{100, 100 / 300.f},
                          Case{150, 0.5f}, Case{599, 599 / 600.f}, Case{600, 0.6f}, Case{1499, 1499 / 1500.f},
                          // From the sixth rank on, and below the first, the bar is full.
                          Case{1500, 1}, Case{2000, 1}, Case{5000, 1}, Case{-5, 1}})
        EXPECT_FLOAT_EQ(database.GetNormalizedExp(c.experience), c.progress) << c.experience;
    EXPECT_FLOAT_EQ(WithRanks({50, 100, 300, 600, 1000, 1500}).GetNormalizedExp(10), 1);
}

TEST(ExpDatabaseTest, FewerThanSixRanksMeasureWhatThereIs) {
    const ExpDatabase database = WithRanks({0, 100});
    EXPECT_FLOAT_EQ(database.GetNormalizedExp(50), 0.5f);
    // Past the last rank there is no next threshold to divide by, so the bar is full; an empty
    // table gives the same.
    EXPECT_FLOAT_EQ(database.GetNormalizedExp(150), 1);
    EXPECT_FLOAT_EQ(ExpDatabase().GetNormalizedExp(10), 1);
}

TEST(ExpDatabaseTest, ShieldsRanksAndTheirEnds) {
    const ExpDatabase database = WithRanks({0, 100, 300}, 3);
    EXPECT_EQ(database.NumLevels(), 3);
    EXPECT_EQ(database.GetExperienceGems(2), 300);
    EXPECT_EQ(database.GetExperienceGems(3), 0);
    EXPECT_EQ(database.GetShield(1)->name, "shield 1");
    // At or past the end (and before the start), the first shield.
    EXPECT_EQ(database.GetShield(3)->name, "shield 0");
    EXPECT_EQ(database.GetShield(40)->name, "shield 0");
    EXPECT_EQ(database.GetShield(-1)->name, "shield 0");
    // Without shields there is no first one to fall back on, so the result is null.
    EXPECT_EQ(ExpDatabase().GetShield(0), nullptr);
    EXPECT_EQ(ExpDatabase().NumLevels(), 0);
}

}  // namespace
