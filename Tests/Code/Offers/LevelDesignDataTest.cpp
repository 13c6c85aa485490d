/*
 * Checks the lookups of the level look table by id. One test loads the stored asset and asks it
 * for five known ids; the other fills a table by hand to see what an unknown id and a repeated id
 * give. The order of Levels matters in both, since positions are compared as well as looks.
 */
#include "Code/Offers/LevelDesignData.h"

#include <gtest/gtest.h>

using namespace VEDErire;

namespace {

TEST(LevelDesignDataTest, TheAssetHoldsALookForEveryLevelIdInOrder) {
    std::shared_ptr<LevelDesignData> looks = LevelDesignData::LoadFromAsset(LevelDesignData::ASSET_PATH);
    ASSERT_EQ(looks->Levels.size(), 5u);
    const char* ids[] = {LevelDesignData::CircleMaroon, LevelDesignData::TrianglePurple,
                         LevelDesignData::DiamondGold, LevelDesignData::PentagonIce,
                         LevelDesignData::HexagonRed};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(ids[i]);
        // GetLevelIndex counts from one while IsLevel takes a zero-based position, so the third id
        // gives 3 here and matches at 2 on the next line.
        EXPECT_EQ(looks->GetLevelIndex(ids[i]), i + 1);
        EXPECT_TRUE(looks->IsLevel(ids[i], i));
        EXPECT_NE(looks->GetLevelBadge(ids[i]), nullptr);
        EXPECT_NE(looks->GetLevelBadgeSmall(ids[i]), nullptr);
        EXPECT_NE(looks->GetLevelShine(ids[i]), nullptr);
        // Opaque black is what an unknown id gets, so a different colour shows that the entry was
        // found.
        EXPECT_NE(looks->GetLevelColor(ids[i]), (Engine::Color{0, 0, 0, 1}));
    }
}

TEST(LevelDesignDataTest, AnUnknownIdHasNoBadgeABlackOutlineAndAWhiteShine) {
    LevelDesignData looks;
    LevelData first;
    first.LevelId = "circle_maroon";
    first.LevelColor = {0.5f, 0, 0, 1};
    first.ShineColor = {1, 0.5f, 0.5f, 1};
    LevelData duplicate = first;
    duplicate.LevelColor = {0, 0.5f, 0, 1};
    looks.Levels = {first, duplicate};

    EXPECT_EQ(looks.GetLevelBadge("square_green"), nullptr);
    EXPECT_EQ(looks.GetLevelBadgeSmall("square_green"), nullptr);
    EXPECT_EQ(looks.GetLevelShine("square_green"), nullptr);
    EXPECT_EQ(looks.GetLevelColor("square_green"), (Engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(looks.GetLevelShineColor("square_green"), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(looks.GetLevelIndex("square_green"), -1);
    // The first entry of an id wins.
    EXPECT_EQ(looks.GetLevelColor("circle_maroon"), (Engine::Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(looks.GetLevelIndex("circle_maroon"), 1);
    // Position 1 holds the duplicate, which carries the same id; 2 and -1 fall outside the two
    // entries and give false instead of reading past them.
    EXPECT_TRUE(looks.IsLevel("circle_maroon", 1));
    EXPECT_FALSE(looks.IsLevel("circle_maroon", 2));
    EXPECT_FALSE(looks.IsLevel("circle_maroon", -1));
}

}  // namespace
