/*
 * Checks how level text becomes rows of bubbles and how the panel slides down to show them. Lines
 * are taken from the end of the text upward, and the panel remembers between calls how far it has
 * read, so the order of calls matters. Making rows sets the end of the move at once, but the panel
 * gets there only through Advance, which is why many tests finish the move before they compare
 * positions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Motion/Ease.h"
#include "Tests/Games/Bubble/GridFixture.h"
#include "Tests/Support/LogCapture.h"

using Bubble::BubbleType;

namespace {

class GridLevelTextTest : public Tests::GridTest {};

TEST_F(GridLevelTextTest, LinesOfZerosNeverBecomeRowsAndAreNotCounted) {
    const std::string text =
        "2 2 2 2 2 2 2 2 2 0 \n0 0 0 0 0 0 0 0 0 0 \n3 3 3 3 3 3 3 3 3 0 \n0 0 0 0 0 0 0 0 0 0 ";
    struct Case {
        int asked;
        std::vector<std::string> lines;
        int lineToCheck;
    };
    // The cases share one panel and must run in this order. The first takes the line of 3s, the
    // second goes on to the 2s, and the third finds nothing left; the position read counts only
    // the two lines taken, while the total stays 4.
    const Case cases[] = {
        {1, {"3 3 3 3 3 3 3 3 3 0 "}, 1},
        {5, {"2 2 2 2 2 2 2 2 2 0 "}, 2},
        {1, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(panel.GetLinesFromBubbleData(text, c.asked), c.lines);
        EXPECT_EQ(panel.LineToCheck(), c.lineToCheck);
        EXPECT_EQ(panel.TotalLevelLines(), 4);
    }
}

// Names follow the order of placing, row 0 from left to right and then row 1; a 0 uses up no
// number, so the 8 in column 9 becomes bubble_3.
TEST_F(GridLevelTextTest, RowsAreNamedDressedAndReportedAsTheyAreMade) {
    Load("0 4 0 0 0 0 0 0 0 0 \n2 1 3 0 0 0 0 0 0 8 ", 2);
    const std::vector<Bubble::GridBubble*>& placed = panel.GetListBubblesGenerated();
    ASSERT_EQ(placed.size(), 5u);
    const char* names[] = {"bubble_0", "bubble_1", "bubble_2", "bubble_3", "bubble_4"};
    const Bubble::GridCoordinates cells[] = {{0, 0}, {1, 0}, {2, 0}, {9, 0}, {1, 1}};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placed[i]->GetName(), names[i]);
        EXPECT_EQ(placed[i]->GetCoordinates(), cells[i]);
        EXPECT_TRUE(placed[i]->IsActive());
    }
    EXPECT_EQ(placed[1]->GetBubbleType(), BubbleType::Animal);
    EXPECT_EQ(animalsDressed, 1);
    EXPECT_EQ(placed[3]->GetColorType(), Bubble::BubbleColor::Pink);
    EXPECT_EQ(placed[4]->GetColorType(), Bubble::BubbleColor::Green);
    EXPECT_EQ(reportedRows, (std::vector<int>{0, 1}));
    // The match model holds the panel's own lists.
    EXPECT_EQ(&game.GetLevelBubbles(), &panel.GetListBubblesGenerated());
    // The addresses are compared, not the contents, so a copy in the model would fail even with
    // equal elements.
    EXPECT_EQ(&game.GetLastLinePositions(), &panel.GetLastLinePositions());
    // This is the index of the last row reported, so two rows give 1.
    EXPECT_EQ(game.GetGeneratedRows(), 1);
    EXPECT_EQ(panel.GetLastLineYPosition(), 1);
    ASSERT_EQ(panel.GetLastLineGenerated().size(), 1u);
    EXPECT_EQ(panel.GetLastLineGenerated()[0], placed[4]);
}

TEST_F(GridLevelTextTest, ThePanelMovesDownByTheRowsActuallyMade) {
    struct Case {
        int asked;
        int made;
    };
    const Case cases[] = {{8, 3}, {2, 0}};
    // Asking for no rows only hands over the text; the three filled lines are left for the cases
    // below, where 8 asked makes 3 and the next 2 asked makes none.
    Load("3 3 3 3 3 3 3 3 3 0 \n4 4 4 4 4 4 4 4 4 4 \n5 5 5 5 5 5 5 5 5 0 \n0 0 0 0 0 0 0 0 0 0 ", 0);
    FinishMove();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const float start = panel.GetPosition().y;
        panel.CreateLines(c.asked);
        // The target is already set before the first Advance, here three line distances or about
        // 1.829 below the start.
        EXPECT_FLOAT_EQ(panel.ActualPos().y, start - L() * static_cast<float>(c.made));
        FinishMove();
        EXPECT_FLOAT_EQ(panel.GetPosition().y, start - L() * static_cast<float>(c.made));
        EXPECT_EQ(panel.ActualPanelMovement(), 0.f);
    }
    EXPECT_EQ(panel.GeneratedRows(), 3);
}

// The last row's positions are panel-local while the panel moves, world ones once it stands.
TEST_F(GridLevelTextTest, TheMoveEasesAndEndsWithWorldPositionsOfTheLastRow) {
    Load(Tests::TenLineText(), 8);
    // A copy is needed, because the panel's own list changes to world positions when the move
    // ends.
    const std::vector<Engine::Vector3> local = panel.GetLastLinePositions();
    panel.Advance(0.25f);
    // Half of the 0.5 second move gives 1 - 0.5 * 0.5 = 0.75 with OutQuad, so the panel has
    // covered six of its eight line distances.
    const float eased = Engine::Easing::Evaluate(Engine::Ease::OutQuad, 0.25f, 0.5f);
    EXPECT_NEAR(panel.GetPosition().y, -8 * L() * eased, 1e-5f);
    EXPECT_NEAR(panel.ActualPanelMovement(), -8 * L() * eased, 1e-5f);
    EXPECT_EQ(panel.GetLastLinePositions(), local);
    panel.Advance(0.25f);
    EXPECT_FALSE(panel.IsMoving());
    EXPECT_FLOAT_EQ(panel.GetPosition().y, -8 * L());
    EXPECT_EQ(panel.ActualPanelMovement(), 0.f);
    ASSERT_EQ(panel.GetLastLinePositions().size(), local.size());
    for (std::size_t i = 0; i < local.size(); ++i) {
        EXPECT_FLOAT_EQ(panel.GetLastLinePositions()[i].x, local[i].x - Wall());
        // Row 7 has the local height 8 * L(), so the top row comes to rest at world height 0.
        EXPECT_FLOAT_EQ(panel.GetLastLinePositions()[i].y, local[i].y - 8 * L());
    }
}

// The tutorial's combo may be asked for while the first level is still sliding in: its rows end
// where a finished move would have put them, not above the top row's place.
TEST_F(GridLevelTextTest, TheTutorialLevelMadeDuringAMoveEndsWhereAFinishedMoveWould) {
    Load(Tests::TenLineText(), 8);
    // After 0.1 of 0.5 seconds the panel has covered 0.36 of its way, 2.88 lines. Two more rows
    // must be added to the old target of 8 lines, giving 10, and not to the present place, which
    // would give 4.88.
    panel.Advance(0.1f);
    ASSERT_TRUE(panel.IsMoving());
    panel.SetLevelData("5 5 5 5 5 5 5 5 5 0 \n2 2 5 5 1 5 5 2 2 0 ");
    panel.GenerateLevelForTutorial(2, 3, 0.01f);
    panel.Advance(0.5f);
    EXPECT_FALSE(panel.IsMoving());
    EXPECT_FLOAT_EQ(panel.GetPosition().y, -10 * L());
}

// New text starts the reading position afresh while the row numbers go on, so the two new lines
// become rows 2 and 3. The old 19 bubbles are switched off first, which lets the pool serve all 18
// new cells without growing.
TEST_F(GridLevelTextTest, TheTutorialLevelContinuesTheNumberingAboveTheOldRows) {
    Load(Tests::TenLineText(), 2);
    const std::vector<Bubble::GridBubble*> old = panel.GetGeneratedBubbles();
    ASSERT_EQ(old.size(), 19u);
    panel.SetLevelData("5 5 5 5 5 5 5 5 5 0 \n2 2 5 5 1 5 5 2 2 0 ");
    panel.GenerateLevelForTutorial(2, 3, 0.01f);
    EXPECT_EQ(panel.GeneratedRows(), 4);
    EXPECT_EQ(panel.LineToCheck(), 2);
    EXPECT_EQ(At(4, 2)->GetBubbleType(), BubbleType::Animal);
    EXPECT_EQ(At(0, 3)->GetColorType(), Bubble::BubbleColor::Yellow);
    EXPECT_EQ(At(0, 0), nullptr);
    // The pool gives the old bubbles back out, so they stand in the list twice.
    EXPECT_EQ(panel.GetListBubblesGenerated().size(), 19u + 18u);
    EXPECT_EQ(pool.bubbles.size(), 19u);
    EXPECT_EQ(panel.GetListBubblesGenerated()[19], old[0]);
}

// The last line has no closing space, so the carriage return sticks to its tenth cell and spoils
// that number. One cell is lost in each row: 9 remain of ten and 8 of nine.
TEST_F(GridLevelTextTest, ACellThatIsNoNumberIsLoggedAndLeftEmpty) {
    Engine::Testing::LogCapture log;
    Load("3 x 3 3 3 3 3 3 3 0 \n4 4 4 4 4 4 4 4 4 4\r", 2);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"x\""));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"4\r\""));
    EXPECT_EQ(panel.GeneratedRows(), 2);
    EXPECT_EQ(panel.GetListBubblesGenerated().size(), 9u + 8u);
    EXPECT_EQ(At(1, 1), nullptr);
    EXPECT_EQ(At(9, 0), nullptr);
}

TEST_F(GridLevelTextTest, WithoutABubbleToTakeTheRowStaysEmptyWithAnErrorLine) {
    Engine::Testing::LogCapture log;
    panel.SetBubbleSource({});
    Load("3 3 3 3 3 3 3 3 3 0 ", 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "no bubble"));
    EXPECT_TRUE(panel.GetListBubblesGenerated().empty());
    // The row still counts as made, although it holds no bubble.
    EXPECT_EQ(panel.GeneratedRows(), 1);
}

}  // namespace
