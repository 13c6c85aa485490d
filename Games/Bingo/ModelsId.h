#pragma once

namespace Bingo {

// The models of the match, as the registry knows them.
enum class ModelsId {
    GameData = 0,
    StateData = 1,
    TimerData = 2,
    LocalizationData = 3,
};

// The game's states; StateData is their only writer.
enum class State {
    Init = 0,
    InitScreen = 1,
    CountDown = 2,
    Play = 3,
    CheckNumber = 4,
    Pause = 5,
    Settings = 6,
    Tutorial = 7,
    GameOver = 8,
};

// The floating scores come from the one pool.
enum class PoolsId {
    Scores = 0,
    None = 1,
};

// What the presenter kit is instantiated over for this game.
struct Kit {
    using State = Bingo::State;
    using ModelsId = Bingo::ModelsId;
    using PoolsId = Bingo::PoolsId;
    static constexpr PoolsId FALLBACK_POOL = PoolsId::Scores;
    static constexpr State FIRST_STATE = State::InitScreen;
    // Played alone, the game shows its text keys as they stand.
    static constexpr bool STANDALONE_SHOWS_KEYS = true;
};

}  // namespace Bingo
