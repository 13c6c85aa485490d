/*
 * Checks the measures and neighbour rules of the bubble grid, first on the static functions of
 * BubbleData alone, then on rows a panel has placed. The sizes are static state shared by the
 * tests, so a test that depends on them sets the radius first, and the one that tries other radii
 * puts 0.325 back at its end. A placed bubble's centre must follow from its column, its row and
 * whether that row is shifted by half a cell.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Games/Bubble/GridFixture.h"

using Bubble::BubbleData;
using Bubble::GridCoordinates;

namespace {

TEST(GridGeometryTest, TheCellSizesFollowTheBubbleRadius) {
    struct Case {
        float radius, withOffset, diameter, lines;
    };
    // The radius with offset is 1.083 times the radius, the diameter is twice that, and the line
    // distance is the offset radius times the square root of three.
    const Case cases[] = {
        {0.325f, 0.351975f, 0.70395f, 0.6096385f},
        {0.5f, 0.5415f, 1.083f, 0.5415f * std::sqrt(3.f)},
        {0.25f, 0.27075f, 0.5415f, 0.27075f * std::sqrt(3.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        BubbleData::SetBubbleData(c.radius);
        EXPECT_FLOAT_EQ(BubbleData::Radius, c.radius);
        EXPECT_FLOAT_EQ(BubbleData::RadiusWithOffset, c.withOffset);
        EXPECT_FLOAT_EQ(BubbleData::Diameter, c.diameter);
        EXPECT_FLOAT_EQ(BubbleData::DistanceBetweenLines, c.lines);
        EXPECT_FLOAT_EQ(BubbleData::WallX(), 5 * c.diameter);
    }
    BubbleData::SetBubbleData(0.325f);
}

// The modifier is a percentage taken off the bubble's radius: the default 25 leaves 0.75 * 0.325 =
// 0.24375, and 40 leaves 0.195.
TEST(GridGeometryTest, AShotBallIsTheModifierSmallerThanABubble) {
    BubbleData::SetBubbleData(0.325f);
    EXPECT_FLOAT_EQ(BubbleData().RadiusShotBall(), 0.75f * 0.325f);
    EXPECT_FLOAT_EQ(BubbleData().RadiusShotBallModifier(), 25.f);
    Bubble::BubbleDataConfig config;
    config.RadiusModifier = 40;
    EXPECT_FLOAT_EQ(BubbleData(config).RadiusShotBall(), 0.6f * 0.325f);
}

TEST(GridGeometryTest, ACentreMustKeepATenthClearOfEitherWall) {
    BubbleData::SetBubbleData(0.325f);
    // Five diameters of 0.70395 put the wall at 3.51975, so centres are allowed up to about
    // 3.41975, that limit included.
    const float wall = BubbleData::WallX();
    struct Case {
        float x;
        bool inside;
    };
    const Case cases[] = {
        {0, true},           {wall - 0.1f, true},  {0.1f - wall, true},  {wall - 0.09f, false},
        {0.09f - wall, false}, {wall, false},      {-wall, false},       {wall + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(BubbleData::IsInsideWalls(c.x), c.inside);
    }
}

TEST(GridGeometryTest, TheNeighbourCellsOfEvenAndOddRows) {
    struct Case {
        GridCoordinates cell;
        int k;
        GridCoordinates neighbour;
    };
    // Directions 0 and 1 lead to row y - 1, 2 and 3 to the left and right in the same row, 4 and 5
    // to row y + 1.
    const Case cases[] = {
        // An even row: its lower and upper neighbours lie to the left.
        {{4, 2}, 0, {3, 1}}, {{4, 2}, 1, {4, 1}}, {{4, 2}, 2, {3, 2}}, {{4, 2}, 3, {5, 2}},
        {{4, 2}, 4, {3, 3}}, {{4, 2}, 5, {4, 3}},
        // An odd row, shifted half a cell to the right.
        {{4, 3}, 0, {4, 2}}, {{4, 3}, 1, {5, 2}}, {{4, 3}, 2, {3, 3}}, {{4, 3}, 3, {5, 3}},
        {{4, 3}, 4, {4, 4}}, {{4, 3}, 5, {5, 4}},
        // Any other direction answers (0, 0).
        {{4, 3}, 6, {0, 0}}, {{4, 3}, -1, {0, 0}},
        // At the edges the rule gives cells outside the field; the caller finds them empty.
        {{0, 0}, 0, {-1, -1}}, {{9, 1}, 5, {10, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y << " k" << c.k);
        EXPECT_EQ(BubbleData::GetCoordinatesFromRelativePosition(c.cell, c.k), c.neighbour);
    }
}

class GridCellsTest : public Tests::GridTest {};

// Ten rows from the text's last line upward; with an even count of lines the odd rows are shifted.
TEST_F(GridCellsTest, EveryCellCentreFollowsItsColumnAndRow) {
    // Local heights must not contain the panel's own y of 1.5, while its depth of 0.25 is expected
    // back as the local z.
    panel.SetPosition({-Wall(), 1.5f, 0.25f});
    Load(Tests::TenLineText(), 10);
    // Five rows of ten and five of nine; the 0 that closes a short line places nothing.
    ASSERT_EQ(panel.GetListBubblesGenerated().size(), 95u);
    EXPECT_EQ(panel.GeneratedRows(), 10);
    EXPECT_EQ(reportedRows, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int row = 0; row < 10; ++row) {
        const bool shifted = row % 2 == 1;
        const int columns = shifted ? 9 : 10;
        for (int column = 0; column < 10; ++column) {
            SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
            Bubble::GridBubble* bubble = At(column, row);
            if (column >= columns) {
                EXPECT_EQ(bubble, nullptr);
                continue;
            }
            ASSERT_NE(bubble, nullptr);
            const Engine::Vector3 local = bubble->GetLocalPosition();
            EXPECT_FLOAT_EQ(local.x, D() * static_cast<float>(column) + (shifted ? D() / 2 : 0) + C());
            EXPECT_FLOAT_EQ(local.y, L() * static_cast<float>(row + 1));
            EXPECT_FLOAT_EQ(local.z, 0.25f);
            EXPECT_TRUE(BubbleData::IsInsideWalls(panel.WorldPosition(*bubble).x));
            EXPECT_EQ(static_cast<int>(bubble->GetColorType()), 2 + (9 - row) % 7);
        }
    }
    // Column 0 of an unshifted row touches the left wall, column 9 the right one.
    EXPECT_NEAR(panel.WorldPosition(*At(0, 0)).x - C(), -Wall(), 1e-5f);
    EXPECT_NEAR(panel.WorldPosition(*At(9, 0)).x + C(), Wall(), 1e-5f);
    // A shifted row of nine leaves half a cell free at each wall.
    EXPECT_NEAR(panel.WorldPosition(*At(0, 1)).x - C(), D() / 2 - Wall(), 1e-5f);
    EXPECT_NEAR(panel.WorldPosition(*At(8, 1)).x + C(), Wall() - D() / 2, 1e-5f);
}

// The shift goes by the parity of the line count, not by how many bubbles a line holds: here the
// row of nine starts at 0.351975 and the full rows around it at 0.70395.
TEST_F(GridCellsTest, WithAnOddCountOfLinesTheEvenRowsAreShifted) {
    Load("3 3 3 3 3 3 3 3 3 3 \n4 4 4 4 4 4 4 4 4 0 \n5 5 5 5 5 5 5 5 5 5 ", 3);
    ASSERT_EQ(panel.TotalLevelLines(), 3);
    EXPECT_FLOAT_EQ(At(0, 0)->GetLocalPosition().x, D() / 2 + C());
    EXPECT_FLOAT_EQ(At(0, 1)->GetLocalPosition().x, C());
    EXPECT_FLOAT_EQ(At(0, 2)->GetLocalPosition().x, D() / 2 + C());
}

}  // namespace
