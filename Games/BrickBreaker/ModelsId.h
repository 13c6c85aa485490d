#pragma once

namespace BrickBreaker {

// The models of the match, as the registry knows them; the game looks up only the first four.
enum class ModelsId {
    GameData = 0,
    StateData = 1,
    TimerData = 2,
    LocalizationData = 3,
    BubbleData = 4,
    AnimalsData = 5,
    BoosterData = 6,
};

enum class PoolsId {
    Balls = 0,
    Bricks = 1,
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

namespace EventConstants {
inline constexpr const char* CHANGED_STATE = "changedState";
inline constexpr const char* SECOND_ELAPSED = "secondElapsed";
inline constexpr const char* SEND_END_SCORE = "sendEndScore";
inline constexpr const char* INCREASE_SCORE = "increaseScore";
}  // namespace EventConstants

// The sounds the game plays, by their names in the sounds asset.
namespace GameSoundsType {
inline constexpr const char* BUTTON = "Button";
inline constexpr const char* SHOW_POPUP = "Show Popup";
inline constexpr const char* BRICK_HIT = "Brick Hit";
inline constexpr const char* SPAWN_BALL_1 = "Spawn Ball 1";
inline constexpr const char* SPAWN_BALL_2 = "Spawn Ball 2";
inline constexpr const char* SPAWN_BALL_3 = "Spawn Ball 3";
}  // namespace GameSoundsType

// The walls of the field; the balls tell them from bricks by it.
inline constexpr const char* WALL_TAG = "Wall";
// The balls' layer, whose colliders pass through each other.
inline constexpr const char* BALLS_LAYER_NAME = "ShooterBall";
inline constexpr int BALLS_LAYER = 10;

// What the presenter kit is instantiated over for this game.
struct Kit {
    using State = BrickBreaker::State;
    using ModelsId = BrickBreaker::ModelsId;
    using PoolsId = BrickBreaker::PoolsId;
    static constexpr PoolsId FALLBACK_POOL = PoolsId::Bricks;
    static constexpr State FIRST_STATE = State::InitScreen;
    // The scene selector seeds the match before the scene wakes.
    static constexpr bool SEEDS_MATCH = false;
    static constexpr bool AUDIO_STARTS_MUSIC = true;
};

}  // namespace BrickBreaker
