/*
 * Checks the rules of the Blocks board: how it is built, how lines are found and cleared over
 * time, how drops are previewed, placed and scored, and which turns of a shape fit. The tests make
 * their own boards, fill cells by hand and then place a shape or start a clear. Clears take time,
 * so a test steps the board itself before it reads the cells at a later moment. Streak and combo
 * counts live outside the board and have to be reset before they are compared.
 */
#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Engine/Core/Log.h"
#include "Games/Blocks/GamePlay.h"
#include "Games/Blocks/ScoreManager.h"
#include "Tests/Games/Blocks/BlocksFixture.h"

namespace {

using QNU::AreaId;
using QNU::Block;
using QNU::BlockShape;
using QNU::BlockShapeTemplate;
using QNU::GamePlay;

// Each string is a row and an X is a cell. The tag counts too: cells tagged b3 score 20 each in
// the drop test, those tagged b2 score 15 in the preview test.
BlockShape Shape(std::vector<std::string> cells, const std::string& tag = "b3") {
    BlockShape shape = BlockShape::FromTemplate({"shape", std::move(cells)});
    shape.spriteTag = tag;
    return shape;
}

// Writes straight to the cell instead of going through a drop, so a full row stays as it is until
// a test clears it.
void Fill(GamePlay& board, int row, int column) {
    board.At(row, column)->PlaceBlock("b1", "b1");
}

void StepBoard(GamePlay& board, float seconds) {
    for (float t = 0; t < seconds; t += 0.01f) board.Step(0.01f);
}

using BlocksBoardTest = Tests::BlocksTest;

TEST_F(BlocksBoardTest, CellsAreNamedByRowAndColumnAndAreasShadeAsAChessboard) {
    GamePlay board;
    board.GenerateBoard(Mode(9));
    ASSERT_EQ(board.allRows.size(), 9u);
    ASSERT_EQ(board.allColumns.size(), 9u);
    EXPECT_EQ(board.At(0, 0)->name, "block-00");
    EXPECT_EQ(board.At(8, 8)->name, "block-88");
    EXPECT_EQ(board.At(3, 7)->name, "block-37");
    EXPECT_TRUE(board.IsAreaActive());
    // The shade goes by the sum of the area's row and column: the even sums of areas (0,0) and
    // (1,1) give 0.75, the odd sum of (0,1) gives 1.0.
    EXPECT_FLOAT_EQ(board.At(0, 0)->backgroundImage.shade, 0.75f);
    EXPECT_FLOAT_EQ(board.At(0, 3)->backgroundImage.shade, 1.0f);
    EXPECT_FLOAT_EQ(board.At(3, 3)->backgroundImage.shade, 0.75f);
    EXPECT_EQ(board.At(4, 7)->areaId, (AreaId{1, 2}));
    EXPECT_EQ(board.GetEntireArea({2, 2}).size(), 9u);
    EXPECT_EQ(board.GetEntireColumn(4)[6], board.At(6, 4));

    // The same board is generated again at a new size. Row and column are joined without padding,
    // so row 3 and column 10 read 310.
    board.GenerateBoard(Mode(12, 3));
    EXPECT_EQ(board.At(3, 10)->name, "block-310");
}

struct SizeCase {
    int boardSize;
    int areaSize;
    int effective;
    // Whether areas take part: the area size must be above 0 and divide the effective size. 15 and
    // 5 would fit, but that board falls back to 9, and 5 does not divide 9.
    bool areas;
    bool invalidLine;
};

TEST_F(BlocksBoardTest, SizesFallBackToNineAndAreasFollowTheBoardActuallyBuilt) {
    const SizeCase cases[] = {
        {9, 3, 9, true, false},   {10, 3, 10, false, false}, {6, 3, 6, true, false}, {12, 4, 12, true, false},
        // The fall-back board of 9 decides the areas, not the configured size.
        {0, 2, 9, false, true},   {0, 4, 9, false, true},    {15, 5, 9, false, true}, {0, 3, 9, true, true},
        {4, 3, 9, true, true},    {13, 3, 9, true, true},
        // An area size of 0 (or less) makes no areas and divides nothing.
        {9, 0, 9, false, false},  {9, -3, 9, false, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.boardSize) + " area " + std::to_string(c.areaSize));
        std::vector<std::string> lines;
        // The platform's log writes while debugging.
        VEDErire::Log::SetConfigSource([] {
            // Static, because its address is returned and used after the lambda has ended.
            static const VEDErire::ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        // Takes in the log lines while the board is generated. It holds a reference to the local
        // list, so it is removed before that list goes away.
        const int sink = Engine::Debug::AddSink([&](Engine::LogType, std::string_view line) { lines.emplace_back(line); });
        GamePlay board;
        board.GenerateBoard(Mode(c.boardSize, c.areaSize));
        Engine::Debug::RemoveSink(sink);
        VEDErire::Log::SetConfigSource({});
        EXPECT_EQ(board.BoardSize(), c.effective);
        EXPECT_EQ(board.allRows.size(), static_cast<std::size_t>(c.effective));
        EXPECT_EQ(board.IsAreaActive(), c.areas);
        bool logged = false;
        for (const std::string& line : lines)
            logged = logged || line.find("Invalid size (" + std::to_string(c.boardSize) + "), using 9×9 by default.") !=
                                   std::string::npos;
        EXPECT_EQ(logged, c.invalidLine);
        // Filling a whole area-sized corner completes an area only when areas take part.
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) Fill(board, r, col);
        EXPECT_EQ(board.FindLines({board.At(0, 0)}).areas.size(), c.areas && c.areaSize == 3 ? 1u : 0u);
    }
}

TEST_F(BlocksBoardTest, LinesClearFromTheMiddleOutwards) {
    using Steps = std::vector<std::vector<int>>;
    // Starts at (n - 1) / 2 and the index after it, then goes one outwards on both sides. With an
    // odd count the right side runs out first: for 9 the last step is 0 alone.
    EXPECT_EQ(GamePlay::MiddleOutSteps(9), (Steps{{4, 5}, {3, 6}, {2, 7}, {1, 8}, {0}}));
    EXPECT_EQ(GamePlay::MiddleOutSteps(8), (Steps{{3, 4}, {2, 5}, {1, 6}, {0, 7}}));
    EXPECT_EQ(GamePlay::MiddleOutSteps(5), (Steps{{2, 3}, {1, 4}, {0}}));
    EXPECT_EQ(GamePlay::MiddleOutSteps(1), (Steps{{0}}));

    // On the board, one step every 0.03 s.
    GamePlay board;
    board.GenerateBoard(Mode(9));
    for (int c = 0; c < 9; ++c) Fill(board, 0, c);
    board.ClearRows({0});
    auto started = [&] {
        std::vector<int> columns;
        for (int c = 0; c < 9; ++c)
            if (board.At(0, c)->clearsStarted > 0) columns.push_back(c);
        return columns;
    };
    // The first pair starts inside ClearRows, before any Step. The five steps of a row of 9 then
    // need four intervals, 0.12 s.
    EXPECT_EQ(started(), (std::vector<int>{4, 5}));
    board.Step(0.03f);
    EXPECT_EQ(started(), (std::vector<int>{3, 4, 5, 6}));
    board.Step(0.03f);
    board.Step(0.03f);
    board.Step(0.03f);
    EXPECT_EQ(started().size(), 9u);
    EXPECT_EQ(board.totalLinesCompleted, 1);
}

TEST_F(BlocksBoardTest, ClearAllGridClearsEveryRowOfAnyBoard) {
    for (int n : {5, 8, 9, 10, 12}) {
        SCOPED_TRACE(n);
        GamePlay board;
        board.GenerateBoard(Mode(n));
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) Fill(board, r, c);
        board.ClearAllGrid();
        StepBoard(board, 1.0f);
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                EXPECT_FALSE(board.At(r, c)->isFilled) << r << "," << c;
                EXPECT_TRUE(board.At(r, c)->IsFree());
            }
        // Rows are counted, not columns as well: a board of 5 gives 5, not 10.
        EXPECT_EQ(board.totalLinesCompleted, n);
    }
}

TEST_F(BlocksBoardTest, APreviewLightsTheTargetsAndTheLinesTheDropWouldComplete) {
    GamePlay board;
    board.GenerateBoard(Mode(9));
    std::string floating;
    board.onShowScore = [&](const std::string& text) { floating = text; };
    board.onHideScore = [&] { floating.clear(); };
    for (int c = 0; c < 7; ++c) Fill(board, 4, c);
    const BlockShape two = Shape({"XX"}, "b2");
    EXPECT_TRUE(board.CheckCanPlaceShape(two, 4, 7));
    for (int c = 0; c < 9; ++c) EXPECT_EQ(board.At(4, c)->blockImage.sprite, "b2");
    EXPECT_EQ(QNU::GameData::SELECTED_BLOCK_ID, 2);
    // 100 for the line and 2 x 15 for the cells; without a line the same shape shows 30 further
    // down.
    EXPECT_EQ(floating, "130");  // one line and two cells of colour 2
    // Moving on: the row shows its own blocks again and the old targets are empty.
    EXPECT_TRUE(board.CheckCanPlaceShape(two, 0, 0));
    EXPECT_EQ(board.At(4, 0)->blockImage.sprite, "b1");
    EXPECT_FALSE(board.At(4, 7)->blockImage.shown);
    EXPECT_FALSE(board.At(4, 7)->isFilled);
    EXPECT_EQ(floating, "30");
    // Off the board: nothing lit, no floating score.
    EXPECT_FALSE(board.CheckCanPlaceShape(two, 0, 8));
    EXPECT_FALSE(board.At(0, 0)->blockImage.shown);
    EXPECT_TRUE(floating.empty());
}

struct DropCase {
    const char* name;
    std::vector<std::pair<int, int>> filled;
    std::vector<std::string> shape;
    int row, column;
    bool placed;
    int lines;
};

TEST_F(BlocksBoardTest, DropsPlaceOnlyOverFreeCellsAndCountTheirLines) {
    std::vector<std::pair<int, int>> rowAndColumn;
    for (int c = 1; c < 9; ++c) rowAndColumn.emplace_back(0, c);
    for (int r = 1; r < 9; ++r) rowAndColumn.emplace_back(r, 0);
    std::vector<std::pair<int, int>> areaAndRow;
    // Row 2 lacks columns 0 to 2, which are also the last three open cells of the corner area, so
    // one bar finishes both.
    for (int c = 3; c < 9; ++c) areaAndRow.emplace_back(2, c);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) areaAndRow.emplace_back(r, c);
    std::vector<std::pair<int, int>> rowTwice;
    for (int c = 0; c < 7; ++c) rowTwice.emplace_back(5, c);
    const DropCase cases[] = {
        {"row and column at once", rowAndColumn, {"X"}, 0, 0, true, 2},
        {"an area and a row", areaAndRow, {"XXX"}, 2, 0, true, 2},
        {"the same row twice counts once", rowTwice, {"XX"}, 5, 7, true, 1},
        {"nothing completed", {}, {"XX", "XX"}, 0, 0, true, 0},
        {"over an occupied cell", {{0, 1}}, {"XX"}, 0, 0, false, 0},
        {"past the edge", {}, {"XXX"}, 0, 7, false, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The streak and combo counts outlast a board, so the exact checks below need them back at
        // their start for each case.
        QNU::AppConfig::ResetStat();
        GamePlay board;
        QNU::ScoreManager score;
        board.scoreManager = &score;
        board.GenerateBoard(Mode(9));
        for (auto [r, col] : c.filled) Fill(board, r, col);
        const bool placed = board.TryPlacingShape(Shape(c.shape), c.row, c.column);
        EXPECT_EQ(placed, c.placed);
        if (!placed) {
            EXPECT_EQ(score.Score, 0);
            continue;
        }
        EXPECT_EQ(board.totalLinesCompleted, c.lines);
        EXPECT_EQ(QNU::AppConfig::CURRENT_STREAK, c.lines);
        EXPECT_EQ(QNU::AppConfig::TOTAL_COMBO, c.lines >= 2 ? 1 : 0);
        // 100 a line and 20 a cell: a row and a column finished by one cell give 2 x 100 + 20 =
        // 220, and the square that completes nothing gives 4 x 20 = 80.
        EXPECT_EQ(score.Score, c.lines * 100 + Shape(c.shape).ActiveCount() * 20);
    }
}

TEST_F(BlocksBoardTest, ACellMetByARowAndAColumnClearsTwiceAndIsFreeOnlyWhenItsEffectEnds) {
    GamePlay board;
    board.GenerateBoard(Mode(9));
    for (int c = 1; c < 9; ++c) Fill(board, 0, c);
    for (int r = 1; r < 9; ++r) Fill(board, r, 0);
    ASSERT_TRUE(board.TryPlacingShape(Shape({"X"}), 0, 0));
    StepBoard(board, 0.25f);
    EXPECT_EQ(board.At(0, 0)->clearsStarted, 2);
    // Still clearing: no shape can land on the cleared lines yet.
    EXPECT_FALSE(board.At(0, 8)->IsFree());
    EXPECT_FALSE(board.TryPlacingShape(Shape({"X"}), 0, 8));
    StepBoard(board, 0.4f);
    for (int c = 0; c < 9; ++c) EXPECT_TRUE(board.At(0, c)->IsFree());
    EXPECT_TRUE(board.TryPlacingShape(Shape({"X"}), 0, 8));
}

TEST_F(BlocksBoardTest, TheFitTestTriesEveryTurnOnlyWhenRotationIsAllowed) {
    GamePlay board;
    board.GenerateBoard(Mode(5));
    // Only column 2 is open.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (c != 2) Fill(board, r, c);
    BlockShape bar = Shape({"XXX"});
    EXPECT_FALSE(board.CheckShapeCanbePlaced(bar, false));
    EXPECT_TRUE(board.CheckShapeCanbePlaced(bar, true));
    // Three cells across cannot fit in an open strip one cell wide. This turns the bar upright
    // itself, so it fits even with turns switched off.
    bar.rotation = 1;
    EXPECT_TRUE(board.CheckShapeCanbePlaced(bar, false));
    // Turned counter-clockwise, the bar runs upwards from its first cell.
    EXPECT_EQ(bar.Offsets(), (std::vector<QNU::CellOffset>{{0, 0}, {-1, 0}, {-2, 0}}));
    EXPECT_EQ(bar.Offsets(3), (std::vector<QNU::CellOffset>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(BlocksBoardTest, TheTutorialSetUpsOpenOnlyTheirCells) {
    GamePlay board;
    board.IsTutorial = true;
    board.GenerateBoard(Mode(9));
    board.CreateFirstScenario();
    int free = 0;
    for (const auto& row : board.allRows)
        for (const Block* cell : row) free += cell->IsFree() ? 1 : 0;
    EXPECT_EQ(free, 4);
    // The bar covers rows 2 to 5 of column 0, the four cells left open, yet finishes one row.
    EXPECT_TRUE(board.TryPlacingShape(Shape({"X", "X", "X", "X"}), 2, 0));
    EXPECT_EQ(board.totalLinesCompleted, 1);  // row 3

    GamePlay third;
    third.IsTutorial = true;
    third.GenerateBoard(Mode(9));
    third.CreateThirdScenario();
    // The square fills the crossing of rows 3 and 4 with columns 3 and 4, so each of its cells
    // serves one row and one column.
    EXPECT_TRUE(third.TryPlacingShape(Shape({"XX", "XX"}), 3, 3));
    EXPECT_EQ(third.totalLinesCompleted, 4);  // two rows and two columns
}

}  // namespace
