/*
 * Checks how the grid model turns a contact point into a cell, beside a touched bubble and along
 * the last row. Some tests hand in a bare centre and compare the result with Offset or fixed
 * values; others load a level, finish its move and compare with the bubbles the panel holds. Those
 * register the touched bubble before asking for a cell beside it, and open occupied cells by
 * switching bubbles off.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Tests/Games/Bubble/GridFixture.h"

using Bubble::BubbleData;
using Bubble::GridCoordinates;
using Bubble::GridPlace;

namespace {

class GridSnapTest : public Tests::GridTest {
protected:
    // The six candidate offsets around a hit bubble, in snap order.
    static Engine::Vector3 Offset(int k) {
        // Rows are c times the square root of 3 apart, so all six candidates lie equally far from
        // the hit bubble: sqrt(c*c + 3*c*c) = 2c.
        const float c = C(), e = C() * std::sqrt(3.f);
        const Engine::Vector3 offsets[6] = {{-c, -e, 0}, {c, -e, 0}, {-2 * c, 0, 0},
                                            {2 * c, 0, 0}, {-c, e, 0}, {c, e, 0}};
        return offsets[k];
    }
};

// A contact point next to a candidate picks that candidate; the cell is counted from the bubble touched.
TEST_F(GridSnapTest, TheCandidateNearestTheContactPointIsChosen) {
    const Engine::Vector3 hit{0, 2, 0};
    const GridCoordinates expected[6] = {{-1, -1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // At 0.6 of the way the contact is 0.8c from candidate k and about 1.74c from the two
        // beside it, so the winner is clear.
        const Engine::Vector3 contact = hit + Offset(k) * 0.6f;
        const GridPlace place = grid.GetBubblePositionInGrid(hit, contact, false);
        EXPECT_NEAR(place.position.x, hit.x + Offset(k).x, 1e-5f);
        EXPECT_NEAR(place.position.y, hit.y + Offset(k).y, 1e-5f);
        EXPECT_EQ(place.position.z, 0.f);
        EXPECT_EQ((GridCoordinates{place.column, place.row}), expected[k]);
    }
}

TEST_F(GridSnapTest, OnEqualDistancesTheEarlierCandidateWins) {
    const Engine::Vector3 hit{0, 2, 5};
    struct Case {
        Engine::Vector3 contact;
        int winner;
    };
    // The first two contacts lie straight below and above the hit centre, where offsets -c and c
    // are equally far. A later candidate must be strictly nearer to replace an earlier one, so 0
    // stays over 1 and 4 over 5.
    const Case cases[] = {
        {hit + Engine::Vector3{0, -1, 0}, 0},  // between lower left and lower right
        {hit + Engine::Vector3{0, 1, 0}, 4},   // between upper left and upper right
        {hit + Engine::Vector3{-3, 0, 0}, 2},  // only the left one is nearest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        const GridPlace place = grid.GetBubblePositionInGrid(hit, c.contact, true);
        EXPECT_NEAR(place.position.x, hit.x + Offset(c.winner).x, 1e-5f);
        EXPECT_NEAR(place.position.y, hit.y + Offset(c.winner).y, 1e-5f);
    }
}

TEST_F(GridSnapTest, ABubbleInColumnZeroOfAnUnshiftedRowTakesNothingOnItsLeft) {
    Load(Tests::TenLineText(), 10);
    FinishMove();
    Bubble::GridBubble* edge = At(0, 2);
    grid.SetLastBubbleTouched(edge);
    const Engine::Vector3 hit = panel.WorldPosition(*edge);
    // The lower right and upper right neighbours stay occupied, which leaves (1, 2) as the one
    // cell the shot can take.
    At(1, 2)->SetActive(false);
    // Hit from the wall side: the left, lower left and upper left cells lie beyond the wall.
    const GridPlace preview = grid.GetBubblePositionInGrid(hit, hit + Offset(2), true);
    // A preview ignores occupancy but not the wall. From the left contact the lower right
    // candidate is about 3.46c away and the right one 4c, so the answer lies right of the bubble
    // though the contact is on its left.
    EXPECT_GT(preview.position.x, hit.x);
    const GridPlace shot = grid.GetBubblePositionInGrid(hit, hit + Offset(2), false);
    EXPECT_EQ((GridCoordinates{shot.column, shot.row}), (GridCoordinates{1, 2}));
    EXPECT_NEAR(shot.position.x, hit.x + 2 * C(), 1e-5f);
}

// For both row parities, each free neighbour cell is found at the centre the panel gives that cell.
TEST_F(GridSnapTest, ASnappedCellIsTheCellThePanelBuildsThere) {
    Load(Tests::TenLineText(), 10);
    FinishMove();
    for (GridCoordinates centre : {GridCoordinates{4, 4}, GridCoordinates{4, 5}}) {
        Bubble::GridBubble* touched = At(centre.x, centre.y);
        ASSERT_NE(touched, nullptr);
        grid.SetLastBubbleTouched(touched);
        const Engine::Vector3 hit = panel.WorldPosition(*touched);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << centre.x << "," << centre.y << " k" << k);
            const GridCoordinates cell = BubbleData::GetCoordinatesFromRelativePosition(centre, k);
            Bubble::GridBubble* neighbour = At(cell.x, cell.y);
            ASSERT_NE(neighbour, nullptr);
            // With the other five neighbours still in place, the cell just emptied is the only
            // possible answer; it is filled again before the next k.
            neighbour->SetActive(false);
            const GridPlace place = grid.GetBubblePositionInGrid(hit, hit + Offset(k) * 0.5f, false);
            EXPECT_EQ((GridCoordinates{place.column, place.row}), cell);
            EXPECT_NEAR(place.position.x, panel.WorldPosition(*neighbour).x, 1e-4f);
            EXPECT_NEAR(place.position.y, panel.WorldPosition(*neighbour).y, 1e-4f);
            neighbour->SetActive(true);
        }
    }
}

TEST_F(GridSnapTest, OccupiedCellsAreSkippedUnlessItIsAPreview) {
    Load(Tests::TenLineText(), 10);
    FinishMove();
    Bubble::GridBubble* touched = At(4, 4);
    grid.SetLastBubbleTouched(touched);
    const Engine::Vector3 hit = panel.WorldPosition(*touched);
    const Engine::Vector3 towardsLeft = hit + Offset(2) * 0.5f;

    // Every neighbour is there: nothing qualifies.
    EXPECT_EQ(grid.GetBubblePositionInGrid(hit, towardsLeft, false), GridPlace{});
    // A preview ignores occupancy and reports no cell.
    const GridPlace preview = grid.GetBubblePositionInGrid(hit, towardsLeft, true);
    EXPECT_NEAR(preview.position.x, hit.x + Offset(2).x, 1e-5f);
    EXPECT_EQ(preview.column, 0);
    EXPECT_EQ(preview.row, 0);

    // A bubble being removed no longer holds its cell; the nearest free one is taken.
    At(3, 4)->SetDeactivating(true);
    EXPECT_FALSE(grid.IsBusyInPanel(3, 4));
    // The bubble at (3, 4) is still active here, so the deactivating flag alone frees its cell.
    EXPECT_EQ(grid.GetBubblePositionInGrid(hit, towardsLeft, false).column, 3);
    At(3, 4)->SetDeactivating(false);
    // Now (4, 5) is the single free neighbour. It is the upper right candidate, about 2.65c from a
    // contact that is c from the busy left one, so being free outweighs being near.
    At(4, 5)->SetActive(false);
    const GridPlace fallback = grid.GetBubblePositionInGrid(hit, towardsLeft, false);
    EXPECT_EQ((GridCoordinates{fallback.column, fallback.row}), (GridCoordinates{4, 5}));
}

TEST_F(GridSnapTest, ABallAtTheTopWallTakesTheNearestCentreOfTheLastRow) {
    Load(Tests::TenLineText(), 8);
    FinishMove();
    ASSERT_EQ(game.GetGeneratedRows(), 7);
    const std::vector<Engine::Vector3>& top = game.GetLastLinePositions();
    ASSERT_EQ(top.size(), 9u);
    for (int column : {0, 3, 8}) {
        SCOPED_TRACE(column);
        // The rise and the depth add the same to the distance of each centre in the row, so the
        // sideways 0.1 decides the column. The depth must not reach the result.
        const Engine::Vector3 above = top[static_cast<std::size_t>(column)] + Engine::Vector3{0.1f, 0.4f, 3};
        const GridPlace place = grid.GetBubblePositionInLastLine(above);
        EXPECT_EQ(place.column, column);
        EXPECT_EQ(place.row, 7);
        EXPECT_FLOAT_EQ(place.position.x, top[static_cast<std::size_t>(column)].x);
        EXPECT_EQ(place.position.z, 0.f);
    }
}

TEST_F(GridSnapTest, TheLastRowSnapSkipsTheWallsAndKeepsTheEarliestOnTies) {
    struct Case {
        std::vector<Engine::Vector3> positions;
        Engine::Vector3 contact;
        GridPlace expected;
    };
    // In order: a tie keeps column 0; a centre on the left wall is passed over even with the
    // contact right on it, yet still counts, so the next is column 1; a lone centre on the right
    // wall and an empty list both leave position and column at zero with row 7 kept.
    const Case cases[] = {
        {{{-1, 0, 0}, {1, 0, 0}}, {0, 5, 0}, {{-1, 0, 0}, 0, 7}},
        {{{-Wall(), 0, 0}, {0.5f, 0, 0}}, {-Wall(), 0, 0}, {{0.5f, 0, 0}, 1, 7}},
        {{{Wall(), 2, 0}}, {Wall(), 2, 0}, {{0, 0, 0}, 0, 7}},
        {{}, {1, 1, 0}, {{0, 0, 0}, 0, 7}},
    };
    for (const Case& c : cases) {
        std::vector<Engine::Vector3> positions = c.positions;
        game.SetLastLinePositions(positions, 7);
        EXPECT_EQ(grid.GetBubblePositionInLastLine(c.contact), c.expected);
    }
}

}  // namespace
