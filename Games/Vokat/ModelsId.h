#pragma once

namespace VOKAT {

// The models of the match, as the registry knows them.
enum class ModelsId {
    GameData = 0,
    StateData = 1,
    TimerData = 2,
    LocalizationData = 3,
    BoosterData = 4,
    DictionaryData = 5,
};

// Defined for the kit; the word game draws nothing from them.
enum class PoolsId {
    Effects = 0,
    Scores = 1,
};

// The game's states; StateData is their only writer.
enum class State {
    Init = 0,
    InitScreen = 1,
    InitPanel = 2,
    WaitClickWord = 3,
    CheckWord = 4,
    AnimateWord = 5,
    Pause = 6,
    Tutorial = 7,
    GameOver = 8,
};

// What the presenter kit is instantiated over for this game.
struct Kit {
    using State = VOKAT::State;
    using ModelsId = VOKAT::ModelsId;
    using PoolsId = VOKAT::PoolsId;
    // Any id but Effects answers the scores pool.
    static constexpr PoolsId FALLBACK_POOL = PoolsId::Scores;
    static constexpr State FIRST_STATE = State::InitScreen;
    // The bridge seeds, after the models are registered; a tutorial scene leaves it inert.
    static constexpr bool CONNECTION_SEEDS = true;
    static constexpr const char* CHANGED_STATE_NOTICE = "CHANGED_STATE";
    static constexpr const char* SEND_END_SCORE_NOTICE = "SEND_END_SCORE";
};

}  // namespace VOKAT
