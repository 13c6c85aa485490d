/*
 * Deals a bingo card, five distinct numbers to a column, and reads it back as integers from a grid
 * that stores text.
 */
#include "Games/Bingo/BingoCard.h"

#include <algorithm>

#include "Code/Core/ZuvRandom.h"

namespace Bingo {

void BingoCard::GenerateStandardBingoColumns() {
    for (int column = 0; column < STANDARD_COL_COUNT; ++column) {
        const auto [low, high] = columnParams[column];
        std::vector<int> drawn;
        for (int row = 0; row < STANDARD_ROW_COUNT; ++row) {
            const int number = GenerateDistinctRandomInRange(low, high, drawn);
            drawn.push_back(number);
            _bingoCardNumbers[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = std::to_string(number);
        }
    }
    // The centre was drawn like the other cells and is replaced here, so a deal takes at least 25
    // draws from the random source.
    _bingoCardNumbers[2][2] = "0";
}

int BingoCard::GenerateDistinctRandomInRange(int low, int high, const std::vector<int>& drawnInColumn) {
    int number = 0;
    do {
        // Range's upper end is exclusive, hence the + 1: column B asks for 1 to 16 and gets 1 to
        // 15. The loop can end only while the range still holds an undrawn number.
        number = VEDErire::ZuvRandom::Range(low, high + 1);
    } while (std::find(drawnInColumn.begin(), drawnInColumn.end(), number) != drawnInColumn.end());
    return number;
}

std::vector<int> BingoCard::GetListNumbersInCard() const {
    std::vector<int> numbers;
    numbers.reserve(STANDARD_COL_COUNT * STANDARD_ROW_COUNT);
    for (int column = 0; column < STANDARD_COL_COUNT; ++column)
        for (int row = 0; row < STANDARD_ROW_COUNT; ++row) numbers.push_back(NumberAt(column, row));
    return numbers;
}

int BingoCard::NumberAt(int column, int row) const {
    const std::string& text = _bingoCardNumbers[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    return text.empty() ? 0 : std::stoi(text);
}

}  // namespace Bingo
