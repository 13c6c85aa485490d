#pragma once

#include <array>

namespace Engine {
class Camera;
class GameObject;
class Scene;
}  // namespace Engine

namespace Bowling {

class BowlGuardScript;
class BowlingBall;
class BowlingRoundsProgress;
class GameManager;
class GoldenBowlSpawner;
class InputManager;
class Recorder;
class SceneLinker;
class TimeManager;
class UIManager;

// The scene's name.
constexpr const char* BOWLING_SCENE = "BowlingScene";
// The first-run interactive tutorial, as the platform's game settings name it.
constexpr const char* BOWLING_TUTORIAL_SCENE = "BowlingTutorial";

// What the lane scene is made of, for the tests, the benchmark and the tutorial to reach.
struct BowlingLane {
    Engine::GameObject* root = nullptr;
    GameManager* manager = nullptr;
    BowlingRoundsProgress* rounds = nullptr;
    GoldenBowlSpawner* spawner = nullptr;
    TimeManager* clock = nullptr;
    SceneLinker* linker = nullptr;
    Recorder* recorder = nullptr;
    InputManager* input = nullptr;
    BowlingBall* ball = nullptr;
    BowlGuardScript* guard = nullptr;
    Engine::Camera* camera = nullptr;
    // The game's interface, when the lane has one.
    UIManager* ui = nullptr;
    std::array<Engine::GameObject*, 10> pins{};
};

struct BowlingLaneOptions {
    bool tutorial = false;
    // The game's interface and home screen; off for a lane alone.
    bool withInterface = true;
};

// The lane in the scene being built: floor, gutters, pit and back wall, the ten pins and the
// ball with their bodies and solids, the triggers, the pin guard, the cameras, and the game
// manager with its parts; it wakes at once and starts with the scene's first frame.
BowlingLane BuildBowlingLane(const BowlingLaneOptions& options = {});
void BuildBowlingScene(Engine::Scene& scene);
// The tutorial's lane: the lane of a tutorial match with the tutorial's steps over its interface.
BowlingLane BuildBowlingTutorialLane();
void BuildBowlingTutorialScene(Engine::Scene& scene);
// The game, its tutorial and its rules pages.
void RegisterScenes();

}  // namespace Bowling
