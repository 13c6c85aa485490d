#pragma once

#include <string>
#include <vector>

namespace Bingo {

struct PatternCell {
    int ColIndex = 0;
    int RowIndex = 0;
    bool operator==(const PatternCell&) const = default;
};

// One win pattern. The mask is five groups of five characters joined by "-": group g is card row
// g, character c is card column c; a cell's number is the card's [RowIndex][ColIndex].
struct WinCondition {
    std::vector<PatternCell> Cells;
    std::string Description;

    static std::vector<PatternCell> BuildPatternCells(const std::string& mask);
    // Two patterns are the same when they have the same description.
    bool operator==(const WinCondition& other) const { return Description == other.Description; }
};

class IBingoPattern {
public:
    virtual ~IBingoPattern() = default;
    virtual std::string PatternName() const = 0;
    std::vector<WinCondition> WinConditions;
};

class BasePattern : public IBingoPattern {
public:
    virtual std::vector<WinCondition> BuildWinConditions() const = 0;

protected:
    void Fill() { WinConditions = BuildWinConditions(); }
};

// The 13 patterns of a card: five columns, five lines, the corners and two diagonals.
class BingoPatterns final : public BasePattern {
public:
    BingoPatterns() { Fill(); }
    std::string PatternName() const override { return "Standard Bingo"; }
    std::vector<WinCondition> BuildWinConditions() const override;
};

// The patterns newly claimed on one card: the payload of "callBingo".
struct WinConditionsCard {
    std::vector<WinCondition> conditions;
    int cardIndex = 0;
};

}  // namespace Bingo
