/*
 * Draws the whole list of meteors in one pass, each health stepping from the one before, and gives
 * the limits by which they are later released. The number and order of draws matter: adding,
 * dropping or moving one changes everything after it for the same random sequence.
 */
#include "Games/BallBlast/Meteors/MeteorDeal.h"

#include <algorithm>

#include "Code/Core/ZuvRandom.h"
#include "Games/BallBlast/ModelsId.h"

namespace BallBlast {

using VEDErire::ZuvRandom;

int MeteorDeal::NextHealth(int health, double r) {
    // Steps are -1 below 0.1, none up to 0.55, +1 up to 0.9 and +2 from there, so health tends to
    // rise. At 5, r = 0.05 gives 4, which the floor lifts back to 5.
    if (r < 0.1)
        health -= 1;
    else if (r >= 0.9)
        health += 2;
    else if (r >= 0.55)
        health += 1;
    return std::max(health, MIN_HEALTH);
}

std::vector<PreparedMeteor> MeteorDeal::Deal(int count, int templateCount) {
    std::vector<PreparedMeteor> meteors;
    if (count <= 0 || templateCount <= 0) return meteors;
    meteors.reserve(static_cast<std::size_t>(count));
    int health = FIRST_HEALTH;
    for (int i = 0; i < count; ++i) {
        PreparedMeteor meteor;
        meteor.templateIndex = ZuvRandom::Range(0, templateCount);
        if (i <= REDRAW_UP_TO_INDEX && meteor.templateIndex == 0) meteor.templateIndex = ZuvRandom::Range(0, templateCount);
        meteor.hasBooster = ZuvRandom::Range(0, 100) > BOOSTER_ROLL_ABOVE;
        // Drawn only for a meteor with a booster, so the draws per meteor vary.
        if (meteor.hasBooster) meteor.boosterIndex = ZuvRandom::Range(0, CANNON_BOOSTER_COUNT);
        const double r = static_cast<double>(ZuvRandom::Range(0.0f, 1.0f));
        health = NextHealth(health, r);
        meteor.health = health;
        meteor.velocityX = ZuvRandom::Range(MIN_VELOCITY_X, MAX_VELOCITY_X);
        meteor.side = ZuvRandom::Range(0, 2);
        meteors.push_back(meteor);
    }
    return meteors;
}

int MeteorDeal::Allowance(int spawned) {
    if (spawned < 10) return 1;
    if (spawned < 35) return 2;
    if (spawned < 55) return 3;
    if (spawned < DEFAULT_COUNT) return 4;
    return -1;
}

}  // namespace BallBlast
