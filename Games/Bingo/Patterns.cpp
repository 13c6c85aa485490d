/*
 * Turns text masks into the cell lists that make up the winning patterns. BuildWinConditions holds
 * the table of descriptions and masks and passes each mask through BuildPatternCells, which splits
 * it at the dashes and collects the cells marked '1'. The results follow the table's order and are
 * built anew on each call.
 */
#include "Games/Bingo/Patterns.h"

#include <utility>

namespace Bingo {

std::vector<PatternCell> WinCondition::BuildPatternCells(const std::string& mask) {
    std::vector<std::string> groups;
    std::string group;
    for (char c : mask) {
        if (c == '-') {
            groups.push_back(std::move(group));
            // A moved-from string has unspecified content, so it is cleared before the next group.
            group.clear();
        } else {
            group.push_back(c);
        }
    }
    // No dash follows the last group, so it is added here.
    groups.push_back(std::move(group));
    std::vector<PatternCell> cells;
    // Cells come out ordered by position within the group, then by group: "Corners" gives {0,0},
    // {4,0}, {0,4}, {4,4}. Missing or short groups add no cells, and anything past the fifth is
    // ignored.
    for (int c = 0; c < 5; ++c)
        for (int g = 0; g < 5 && g < static_cast<int>(groups.size()); ++g) {
            const std::string& row = groups[static_cast<std::size_t>(g)];
            if (c < static_cast<int>(row.size()) && row[static_cast<std::size_t>(c)] == '1')
                cells.push_back({g, c});
        }
    return cells;
}

std::vector<WinCondition> BingoPatterns::BuildWinConditions() const {
    static const std::pair<const char*, const char*> masks[] = {
        {"B column", "10000-10000-10000-10000-10000"}, {"I column", "01000-01000-01000-01000-01000"},
        {"N column", "00100-00100-00100-00100-00100"}, {"G column", "00010-00010-00010-00010-00010"},
        {"O column", "00001-00001-00001-00001-00001"}, {"1 line", "11111-00000-00000-00000-00000"},
        {"2 line", "00000-11111-00000-00000-00000"},   {"3 line", "00000-00000-11111-00000-00000"},
        {"4 line", "00000-00000-00000-11111-00000"},   {"5 line", "00000-00000-00000-00000-11111"},
        {"Corners", "10001-00000-00000-00000-10001"},  {"Diagonal1", "10000-01000-00100-00010-00001"},
        {"Diagonal2", "00001-00010-00100-01000-10000"},
    };
    std::vector<WinCondition> conditions;
    for (const auto& [description, mask] : masks)
        conditions.push_back({WinCondition::BuildPatternCells(mask), description});
    return conditions;
}

}  // namespace Bingo
