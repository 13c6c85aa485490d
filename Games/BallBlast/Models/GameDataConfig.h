#pragma once

#include <memory>

namespace Engine {
struct Sprite;
}

namespace BallBlast {

// The tuning of a match. A new asset's values are one-second placeholders; the scene's own asset
// is Shipped().
struct GameDataConfig {
    int gamePlayTime = 1;
    int shieldTime = 1;
    int doubleTime = 1;
    int x10Time = 1;
    int freezingTime = 1;
    // Read by nothing: every hit does one point of damage.
    int scoreByShoot = 1;
    int cannonSpeed = 5;
    float missilesPerSecond = 12;
    float missileSpeed = 15;
    std::shared_ptr<Engine::Sprite> shieldBoosterIcon;
    std::shared_ptr<Engine::Sprite> doubleBoosterIcon;
    std::shared_ptr<Engine::Sprite> x10BoosterIcon;
    std::shared_ptr<Engine::Sprite> freezingBoosterIcon;

    // The scene's values: a three-minute match, boosters of a few seconds.
    static GameDataConfig Shipped();
};

}  // namespace BallBlast
