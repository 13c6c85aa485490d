#pragma once

namespace BallBlast {

// The notices of the game's bus.
struct EventConstants {
    static constexpr const char* CHANGED_STATE = "changedState";
    static constexpr const char* SECOND_ELAPSED = "secondElapsed";
    static constexpr const char* SEND_PARTIAL_SCORE = "sendPartialScore";
    static constexpr const char* SEND_END_SCORE = "sendEndScore";
    static constexpr const char* SHAKE_CAMERA = "shakeCamera";
    static constexpr const char* DESTROY_CANNON = "DESTROY_CANNON";
    static constexpr const char* ACTIVE_BOOSTER = "ACTIVE_BOOSTER";
    static constexpr const char* SECOND_ELAPSED_SHIELD = "SECOND_ELAPSED_SHIELD";
    static constexpr const char* SECOND_ELAPSED_DOUBLE = "SECOND_ELAPSED_DOUBLE";
    static constexpr const char* SECOND_ELAPSED_X10 = "SECOND_ELAPSED_X10";
    static constexpr const char* SECOND_ELAPSED_FREEZING = "SECOND_ELAPSED_FREEZING";
    static constexpr const char* FINISHED_SHIELD = "FINISHED_SHIELD";
    static constexpr const char* FINISHED_DOUBLE = "FINISHED_DOUBLE";
    static constexpr const char* FINISHED_X10 = "FINISHED_X10";
    static constexpr const char* FINISHED_FREEZING = "FINISHED_FREEZING";
};

// The sounds the game plays, by their ids in the game's sounds table.
struct GameSoundsType {
    static constexpr const char* EXPLODE = "Explode";
    static constexpr const char* SHOOT = "Shoot";
    static constexpr const char* BOOSTER_LASER = "Booster Laser";
    static constexpr const char* BUTTON = "Button";
    static constexpr const char* END_GAME = "End Game";
    static constexpr const char* CLAPS = "Claps";
};

// The stored preferences of the game.
struct BallBlastPrefs {
    static constexpr const char* VIBRATION = "BALLBLAST_VIBRATION";
    static constexpr const char* INITIALIZED = "BALLBLAST_INITIALIZED";
    // Haptics are on unless the player switched them off.
    static bool VibrationOn();
};

// The game scene, by the name the platform's game settings give it.
inline constexpr const char* GAME_SCENE = "CannonBlast";

}  // namespace BallBlast
