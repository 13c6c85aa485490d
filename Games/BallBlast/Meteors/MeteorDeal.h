#pragma once

#include <vector>

namespace BallBlast {

// One meteor of the deal, as drawn before play: which template it is made from, whether it drops
// a booster coin and which, its health, its entry speed and the side it enters from.
struct PreparedMeteor {
    int templateIndex = 0;
    bool hasBooster = false;
    int boosterIndex = 0;
    int health = 0;
    float velocityX = 0;
    int side = 0;
    bool operator==(const PreparedMeteor&) const = default;
};

struct MeteorDeal {
    static constexpr int DEFAULT_COUNT = 1000;
    // Health starts here and carries from meteor to meteor, never below the floor.
    static constexpr int FIRST_HEALTH = 8;
    static constexpr int MIN_HEALTH = 5;
    // A booster roll above this gives a coin.
    static constexpr int BOOSTER_ROLL_ABOVE = 88;
    // The first meteors draw their template again once when the first draw is template 0.
    static constexpr int REDRAW_UP_TO_INDEX = 9;
    static constexpr float MIN_VELOCITY_X = 1.6f;
    static constexpr float MAX_VELOCITY_X = 1.8f;

    // Every meteor of the match, drawn from the match's random source in its fixed order.
    static std::vector<PreparedMeteor> Deal(int count, int templateCount);
    // The health after a step drawn as r (0 to 1, compared in double precision).
    static int NextHealth(int health, double r);
    // How many meteors (a split one counting once) may be in play for the next release at that
    // release position; below 0, no more are released.
    static int Allowance(int spawned);
};

}  // namespace BallBlast
