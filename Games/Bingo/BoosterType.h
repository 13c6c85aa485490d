#pragma once

namespace Bingo {

// What the booster bar deals; the values are stable.
enum class BoosterType {
    GoldBall = 0,
    FreeMark = 1,
    DoubleScore = 2,
    GGMark = 3,
    BonusTime = 4,
    None = 5,
    DoubleFreeMark = 6,
};

}  // namespace Bingo
