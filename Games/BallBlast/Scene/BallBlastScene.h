#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Main.h"
#include "Games/BallBlast/Models/GameDataConfig.h"

class CannonPresenter;

namespace Engine {
class Camera;
class EventSystem;
class GameObject;
}  // namespace Engine

namespace BallBlast {

class GameData;
class MeteorSpawnerPresenter;
class MissileSpawnPresenter;
class StateData;
class TimerData;
class ZuvConnection;

// The play field in world units, centred on the origin: the camera fits its walls to the screen.
struct PlayField {
    static constexpr float WIDTH = 9;
    static constexpr float HEIGHT = 16;
    static constexpr float WALL_THICKNESS = 1;
    // The ground's upper face, the cannon's wheels on it.
    static constexpr float GROUND_Y = -6.5f;
    static constexpr float CANNON_Y = -5.75f;
    // Where meteors are let into play, before they move to their side.
    static constexpr float SPAWN_Y = 4.5f;
};

struct SceneOptions {
    GameDataConfig config = GameDataConfig::Shipped();
    // How many meteors are dealt.
    int meteorsCount = 1000;
    bool tutorial = false;
};

// What a built scene holds, for the game's tests and tools.
struct BallBlastScene {
    Main* main = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* events = nullptr;
    GameData* game = nullptr;
    StateData* states = nullptr;
    TimerData* timers = nullptr;
    ZuvConnection* bridge = nullptr;
    GameAudioController* audio = nullptr;
    MeteorSpawnerPresenter* spawner = nullptr;
    CannonPresenter* cannon = nullptr;
    MissileSpawnPresenter* shooters = nullptr;

    explicit operator bool() const { return main != nullptr; }
};

// The game's prefix of the music and sounds preferences the games share.
inline constexpr const char* AUDIO_KEY_PREFIX = "BallBlast.";
// The music tracks, one drawn per match.
inline constexpr int MUSIC_TRACK_COUNT = 2;

// Builds the game in the active scene: the camera, the field, the models, then the composition
// root and the audio, whose start draws the track before the spawner's start deals the meteors.
BallBlastScene BuildBallBlastScene(const SceneOptions& options = {});
// The scene of the loaded scenes; empty when none is built.
BallBlastScene FindBallBlastScene();
// Registers the game scene under GAME_SCENE and its rules pages.
void RegisterScenes();

}  // namespace BallBlast
