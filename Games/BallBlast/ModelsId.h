#pragma once

namespace BallBlast {

// The models of the match, as the registry knows them; no model of this game answers to the last
// three.
enum class ModelsId {
    GameData = 0,
    StateData = 1,
    TimerData = 2,
    LocalizationData = 3,
    BubbleData = 4,
    AnimalsData = 5,
    BoosterData = 6,
};

// The missiles are the one pool.
enum class PoolsId {
    Missiles = 0,
};

// The game's states; StateData is their only writer.
enum class State {
    Init = 0,
    InitScreen = 1,
    Play = 2,
    Pause = 3,
    Settings = 4,
    Tutorial = 5,
    GameOver = 6,
};

// What a booster coin gives the cannon.
enum class CannonBoosterType {
    Shield = 0,
    DoubleShoot = 1,
    Freezing = 2,
    x10Shoot = 3,
};
inline constexpr int CANNON_BOOSTER_COUNT = 4;

// What the presenter kit is instantiated over for this game: the match model seeds the match when
// it wakes, and an id without a pool answers none.
struct Kit {
    using State = BallBlast::State;
    using ModelsId = BallBlast::ModelsId;
    using PoolsId = BallBlast::PoolsId;
    // GameData seeds, not the composition root.
    static constexpr bool SEEDS_MATCH = false;
    static constexpr State FIRST_STATE = State::InitScreen;
};

}  // namespace BallBlast
