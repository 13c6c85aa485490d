#pragma once

#include <vector>

#include "Code/UI/Utilities/ScreenFit.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/BrickBreaker/Main.h"

namespace Engine {
class Camera;
class Collider2D;
class EventSystem;
}  // namespace Engine

namespace BrickBreaker {

class GameData;
class StateData;
class TimerData;
class ZuvConnection;

// The scenes, by the names the platform's game settings give them.
inline constexpr const char* GAME_SCENE = "BrickBreaker";
inline constexpr const char* SELECTOR_SCENE = "BrickBreakerSceneSelector";
inline constexpr const char* TUTORIAL_SCENE = "QuickTutorial_BrickBreaker";
// The rules pages the platform's quick tutorial shows over the game.
inline constexpr const char* RULES_SCENE = "Games/BrickBreaker/Scenes/QuickTutorial";
// Before the stored music and sounds switches and volumes the games share.
inline constexpr const char* AUDIO_KEY_PREFIX = "BrickBreaker.";
// Stored 1 once the interactive tutorial was shown on this device.
inline constexpr const char* TUTORIAL_SEEN_KEY = "INTERACTIVE_TUTORIAL_BRICKBREAKER";

// The field in world units: side walls' inner faces at +-HALF_WIDTH, the top wall's at TOP, the
// launch point on the floor line.
struct Field {
    static constexpr float HALF_WIDTH = 5;
    static constexpr float TOP = 7.5f;
    static constexpr float WALL_THICKNESS = 0.5f;
    // The side walls reach above the top wall: the room under the HUD.
    static constexpr float WALLS_TOP = 10;
    static constexpr float WALLS_BOTTOM = -10.5f;
    static constexpr float FLOOR = -9.5f;
    // Rows enter behind the top wall.
    static constexpr float ROWS_TOP = 8;
};

// Frames the listed colliders on any screen; on a screen wider than 0.55 of its height the camera
// sits 0.7 higher.
class CamScaler : public VEDErire::CamScaler {
public:
    static constexpr float WIDE_SCREEN = 0.55f;
    static constexpr float WIDE_LIFT = 0.7f;

    void Start() override;
    std::pair<Engine::Vector3, float> Fit() const;
};

struct SceneOptions {
    // The state label, a developer's aid.
    bool stateLabel = false;
};

// What a built scene holds, for the game's tests and tools.
struct BrickBreakerScene {
    Main* main = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* events = nullptr;
    GameData* game = nullptr;
    StateData* states = nullptr;
    TimerData* timers = nullptr;
    ZuvConnection* bridge = nullptr;
    GameAudioController* audio = nullptr;

    explicit operator bool() const { return main != nullptr; }
};

// Builds the game in the active scene: the camera on the walls, the models, then the composition
// root with every presenter and pool, then the audio, whose wake draws the music track.
BrickBreakerScene BuildBrickBreakerScene(const SceneOptions& options = {});
BrickBreakerScene FindBrickBreakerScene();
// The scene in front of the game in a platform match: it seeds the match and loads the game
// scene, or the interactive tutorial the first time.
void BuildSelectorScene();
// The game scene, its selector, the interactive tutorial and the rules pages.
void RegisterScenes();

}  // namespace BrickBreaker
