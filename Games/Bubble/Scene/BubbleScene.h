#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class Camera;
class Collider2D;
class EventSystem;
class GameObject;
class Transform;
}  // namespace Engine

namespace Bubble {

class AnimalsData;
class BoosterData;
class BubbleData;
class GameData;
class StateData;
class TimerData;
class ZuvConnection;

// The game scene, by the name the platform's game settings give it and the lobby loads.
inline constexpr const char* GAME_SCENE = "Bubble";
// The game scene in tutorial mode, where the interactive tutorial runs.
inline constexpr const char* TUTORIAL_SCENE = "BubbleTutorial";
// The rules pages, by the name the platform asks for ("QuickTutorial" of the game).
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Bubble/Scenes/QuickTutorial";

// The play box in world units, centred on the origin: the camera fits it to any portrait screen.
struct PlayArea {
    static constexpr float WIDTH = 10;
    static constexpr float HEIGHT = 16;
    static Engine::Vector2 Size() { return {WIDTH, HEIGHT}; }
};

// What the composition root builds the game from. Each presenter joins by one template in its
// group; a group is created in list order, the game's objects first, then its views, then the
// shared popups, so that presenters listen in that order.
struct SceneTemplates {
    std::vector<Engine::Template> game;
    std::vector<Engine::Template> gameUI;
    std::vector<Engine::Template> commonUI;
    // What each pool holds, by pool id (a grid bubble, an explosion effect, a floating score), and
    // how many of each are made in advance; an empty template makes an empty pool.
    struct Pooled {
        Engine::Template item;
        int amount = 0;
    };
    std::array<Pooled, 3> pools{};
    // Builds the walls of the play area under it; the camera then frames them. Without it the
    // camera frames the play box.
    std::function<std::vector<Engine::Collider2D*>(Engine::Transform* playArea)> walls;

    // Every presenter of the game.
    static SceneTemplates Shipped();
};

struct SceneOptions {
    // The interactive tutorial's match: fixed balls and boosters, nothing reaches the platform.
    bool tutorial = false;
};

// What a built scene holds, for the game's tests and tools.
struct BubbleScene {
    Main* main = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* events = nullptr;
    Engine::GameObject* playArea = nullptr;
    GameData* game = nullptr;
    StateData* states = nullptr;
    TimerData* timers = nullptr;
    BubbleData* grid = nullptr;
    AnimalsData* animals = nullptr;
    BoosterData* boosters = nullptr;
    ZuvConnection* bridge = nullptr;
    GameAudioController* audio = nullptr;

    explicit operator bool() const { return main != nullptr; }
};

// Builds the game in the active scene: the camera, the play area, the models, then the composition
// root, which seeds the match, registers the models and creates every presenter and pool; the
// models' own creation steps (the level's draws) follow it.
BubbleScene BuildBubbleScene(const SceneOptions& options = {},
                             const SceneTemplates& templates = SceneTemplates::Shipped());
// The scene of the loaded scenes; empty when none is built.
BubbleScene FindBubbleScene();
// Registers the match's scene under GAME_SCENE and the tutorial's under TUTORIAL_SCENE.
void RegisterScenes();

}  // namespace Bubble
