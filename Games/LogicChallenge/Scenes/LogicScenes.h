#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Logic {

class AudioSourcesController;
class GameController;

// What the play scene is made of, for the tutorial and the tests to reach.
struct PlayScene {
    GameController* controller = nullptr;
    Engine::GameObject* canvas = nullptr;
    AudioSourcesController* audio = nullptr;
};

// The play scene's parts in the scene being built: the cameras and lights, the sound, the notice
// bus, the portrait canvas with the play screen, and the match controller with the platform door
// (after the entry's managers exist).
PlayScene BuildPlayScene(bool tutorial);
// "Logic": the entry, whose managers outlive it and which goes on to the match or the tutorial.
void BuildEntryScene(Engine::Scene& scene);
// "GameScene".
void BuildGameScene(Engine::Scene& scene);
// "Logic_Interactive_Tutorial": the play scene in tutorial mode with the guide over it.
void BuildTutorialScene(Engine::Scene& scene);
void RegisterScenes();

}  // namespace Logic
