#pragma once

namespace Bubble {

// The boosters the panel offers; None marks no booster ball loaded.
enum class BoosterId {
    None = 0,
    Bicolor = 1,
    GoldBall = 2,
    SuperSonic = 3,
    MultiplierBy2 = 4,
    ExtraTime = 5,
};

}  // namespace Bubble
