#pragma once

namespace Bubble {

// The models of the match, as the registry knows them.
enum class ModelsId {
    GameData = 0,
    StateData = 1,
    TimerData = 2,
    LocalizationData = 3,
    BubbleData = 4,
    AnimalsData = 5,
    BoosterData = 6,
};

// The pools filled at start, so that a match makes no such objects while they suffice.
enum class PoolsId {
    Bubbles = 0,
    Effects = 1,
    Scores = 2,
};

// The game's states; StateData is their only writer.
enum class State {
    Init = 0,
    InitScreen = 1,
    WaitFirstShoot = 2,
    WaitShoot = 3,
    Shoot = 4,
    CheckCollision = 5,
    Pause = 6,
    Settings = 7,
    Tutorial = 8,
    GameOver = 9,
};

// What the presenter kit is instantiated over for this game.
struct Kit {
    using State = Bubble::State;
    using ModelsId = Bubble::ModelsId;
    using PoolsId = Bubble::PoolsId;
    // The pool answered for an id the pools do not have.
    static constexpr PoolsId FALLBACK_POOL = PoolsId::Scores;
    // The state the composition root's start step leaves Init for.
    static constexpr State FIRST_STATE = State::InitScreen;
};

}  // namespace Bubble
