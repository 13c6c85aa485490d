#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Games/Blocks/GamePlaySettings.h"

namespace QNU {

// (row, column) on the board, row 0 at the top.
using CellOffset = std::pair<int, int>;

// A shape the player drags: its cell grid (row by row; holes are inactive cells), colour and turn.
class BlockShape {
public:
    std::string name;
    int rowSize = 0;
    int columnSize = 0;
    // Row-major; false is a hole.
    std::vector<bool> cells;
    std::string spriteTag;
    bool isAdvanceShape = false;
    // Quarter turns counter-clockwise: the shape's z rotation is 90 degrees times this.
    int rotation = 0;
    // The whole shape's transparency: 0.5 while it fits nowhere.
    float alpha = 1.0f;

    static BlockShape FromTemplate(const BlockShapeTemplate& shape);

    int ActiveCount() const;
    // The active cells, in child order, as board offsets from the first one at the given turn.
    std::vector<CellOffset> Offsets(int quarterTurns) const;
    std::vector<CellOffset> Offsets() const { return Offsets(rotation); }
    // The colour number of the tag ("b3" is 3); 0 when it has none.
    int ColourNumber() const;
    // A short tap turns the shape a quarter clockwise.
    void ResetShapeWithAddRotation() { rotation = (rotation + 3) % 4; }
    // A failed drop with rotation allowed: a press shorter than 0.3 s turns the shape (true);
    // a longer one sends it back as it was.
    bool CheckForShapeRotation(float pressedSeconds) {
        if (pressedSeconds >= 0.3f) return false;
        ResetShapeWithAddRotation();
        return true;
    }
};

}  // namespace QNU
