#pragma once

namespace Logic {

// The stored-preference keys. The volumes carry the game's prefix: other games of the app keep
// linear volumes under the plain names, this one keeps decibels.
struct Const {
    static constexpr const char* MUSIC_VOLUME = "Logic.MusicVolume";
    static constexpr const char* SOUND_VOLUME = "Logic.SoundVolume";
    static constexpr const char* BEST_POINTS = "BestPoints";
    static constexpr const char* FIRST_TIME = "FirstTime";
};

struct SceneNames {
    static constexpr const char* GAME_SCENE = "GameScene";
    static constexpr const char* LAUNCH_GAME_SCENE = "Logic";
    static constexpr const char* TUTORIAL_SCENE = "Logic_Interactive_Tutorial";
};

struct Enums {
    enum class MinigameState { Ended = 0, SetUp = 1, Started = 2 };
};

}  // namespace Logic
