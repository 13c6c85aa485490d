#pragma once

namespace Pool {

class PEBall;
struct PoolTable;

// The table seen from above as plain shapes: felt, cushions, pockets and balls as coloured discs.
struct PoolTableView {
    // Draws the table's fixed parts and a camera that shows it whole.
    static void Draw(const PoolTable& table);
    // A disc in the ball's colour; object balls carry a white spot.
    static void DrawBall(PEBall& ball);
};

}  // namespace Pool
