/*
 * Turns a text template into a rectangular cell grid and derives from it the board offsets of the
 * filled cells at a given turn. Cells are stored row by row, so cell (r, c) sits at r * columnSize
 * + c in both the filling and the reading code.
 */
#include "Games/Blocks/BlockShape.h"

#include <algorithm>
#include <cctype>

namespace QNU {

BlockShape BlockShape::FromTemplate(const BlockShapeTemplate& shape) {
    BlockShape made;
    made.name = shape.name;
    made.rowSize = static_cast<int>(shape.cells.size());
    for (const std::string& row : shape.cells) made.columnSize = std::max(made.columnSize, static_cast<int>(row.size()));
    // Rows shorter than the widest one are padded with holes: "X" above "XX" becomes X, hole, X,
    // X.
    for (const std::string& row : shape.cells)
        for (int c = 0; c < made.columnSize; ++c)
            made.cells.push_back(c < static_cast<int>(row.size()) && row[static_cast<std::size_t>(c)] == 'X');
    return made;
}

int BlockShape::ActiveCount() const {
    return static_cast<int>(std::count(cells.begin(), cells.end(), true));
}

std::vector<CellOffset> BlockShape::Offsets(int quarterTurns) const {
    std::vector<CellOffset> offsets;
    for (int r = 0; r < rowSize; ++r) {
        for (int c = 0; c < columnSize; ++c) {
            if (!cells[static_cast<std::size_t>(r * columnSize + c)]) continue;
            // A counter-clockwise quarter turn takes (row, column) to (-column, row).
            int row = r;
            int column = c;
            // The double modulo also brings negative turns into 0 to 3: -1 becomes 3.
            for (int turn = 0; turn < ((quarterTurns % 4) + 4) % 4; ++turn) {
                const int turned = -column;
                column = row;
                row = turned;
            }
            offsets.emplace_back(row, column);
        }
    }
    if (offsets.empty()) return offsets;
    // This must be a copy, because the loop's first step sets the front element itself to (0, 0).
    const CellOffset first = offsets.front();
    for (CellOffset& offset : offsets) {
        offset.first -= first.first;
        offset.second -= first.second;
    }
    return offsets;
}

int BlockShape::ColourNumber() const {
    int number = 0;
    bool any = false;
    for (char ch : spriteTag) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) continue;
        number = number * 10 + (ch - '0');
        any = true;
    }
    return any ? number : 0;
}

}  // namespace QNU
