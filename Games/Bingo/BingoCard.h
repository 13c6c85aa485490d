#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace Bingo {

// One 5 x 5 card of the deal, drawn column by column from the match's random source. The grid is
// indexed [column][row], column 0 = B and row 0 = top; the free centre holds "0".
class BingoCard {
public:
    static constexpr int STANDARD_COL_COUNT = 5;
    static constexpr int STANDARD_ROW_COUNT = 5;
    static constexpr const char* ColumnLabels[STANDARD_COL_COUNT] = {"B", "I", "N", "G", "O"};
    // Each column's inclusive range, in column order.
    static constexpr std::pair<int, int> columnParams[STANDARD_COL_COUNT] = {
        {1, 15}, {16, 30}, {31, 45}, {46, 60}, {61, 75}};

    using Grid = std::array<std::array<std::string, STANDARD_ROW_COUNT>, STANDARD_COL_COUNT>;

    // Draws the five columns in order B to O, rows top to bottom, then frees the centre.
    void GenerateStandardBingoColumns();
    // A number of [low, high] that none of drawnInColumn holds, drawn again until it is new.
    static int GenerateDistinctRandomInRange(int low, int high, const std::vector<int>& drawnInColumn);

    // The 25 numbers in column order, B top to bottom first; the centre gives 0.
    std::vector<int> GetListNumbersInCard() const;
    int NumberAt(int column, int row) const;

    Grid _bingoCardNumbers{};
    int index = 0;
};

}  // namespace Bingo
