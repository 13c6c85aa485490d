/*
 * Checks how a Resolution is read from a value's name, turned to the shape of another size and
 * given a height from an aspect ratio, all as plain calculations without shared state.
 */
#include "Code/Recording/Resolution.h"

#include <gtest/gtest.h>

namespace VEDErire::RecordScreen {
namespace {

TEST(ResolutionTest, ReadsTheValueNameNotItsNumber) {
    struct Case {
        const char* name;
        int width, height;
    } cases[] = {
        {"_240x428", 240, 428}, {"_320x568", 320, 568}, {"640", 0, 0}, {"", 0, 0}, {"_axb", 0, 0},
        {"_12x34x56", 12, 34},
    };
    for (const Case& c : cases) {
        // A name without two readable numbers gives 0 by 0 rather than an error, and a third
        // number is ignored.
        Resolution r = Resolution::FromName(c.name);
        EXPECT_EQ(r.Width, c.width) << c.name;
        EXPECT_EQ(r.Height, c.height) << c.name;
    }
    Resolution fromSetting(RESOLUTION::_320x568);
    EXPECT_EQ(fromSetting.Width, 320);
    EXPECT_EQ(fromSetting.Height, 568);
}

TEST(ResolutionTest, OrientateSwapsOnlyOppositeShapes) {
    EXPECT_EQ(Resolution(240, 428).Orientate(1920, 1080).Width, 428);
    EXPECT_EQ(Resolution(240, 428).Orientate(1080, 1920).Width, 240);
    // A square has no orientation, so neither a square target nor a square source swaps the sides.
    EXPECT_EQ(Resolution(240, 428).Orientate(500, 500).Width, 240);
    EXPECT_EQ(Resolution(300, 300).Orientate(1920, 1080).Width, 300);
}

TEST(ResolutionTest, AdjustAspectRatioRoundsHalfToEven) {
    EXPECT_EQ(Resolution(240, 0).AdjustAspectRatio(1080, 1920).Height, 427);  // 426.67
    EXPECT_EQ(Resolution(5, 0).AdjustAspectRatio(2, 1).Height, 2);           // 2.5 -> 2
    EXPECT_EQ(Resolution(7, 0).AdjustAspectRatio(2, 1).Height, 4);           // 3.5 -> 4
}

}  // namespace
}  // namespace VEDErire::RecordScreen
