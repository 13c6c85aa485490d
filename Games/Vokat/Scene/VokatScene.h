#pragma once

#include <vector>

#include "Engine/Core/Scene.h"
#include "Games/Vokat/Main.h"

namespace Engine {
class EventSystem;
}

namespace VOKAT {

class BoosterData;
class DictionaryData;
class GameData;
class ServerManager;
class StateData;
class TimerData;
class ZuvConnection;

// The game scene, by the name the platform's game settings give it and the lobby loads.
inline constexpr const char* GAME_SCENE = "VokatScene";
// The game's name as the platform knows it (tutorial hand-over, quick tutorial).
inline constexpr const char* GAME_NAME = "Vokat";
inline constexpr const char* TUTORIAL_SCENE = "VokatTutorial";
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Vokat/Scenes/QuickTutorial";

// The presenters of the game, by group, in their waking order.
struct SceneTemplates {
    std::vector<Engine::Template> game;
    std::vector<Engine::Template> gameUI;
    std::vector<Engine::Template> commonUI;
    static SceneTemplates Shipped();
};

// What a built scene holds, for the game's tests and tools.
struct VokatScene {
    Main* main = nullptr;
    Engine::EventSystem* events = nullptr;
    GameData* game = nullptr;
    StateData* states = nullptr;
    TimerData* timer = nullptr;
    BoosterData* boosters = nullptr;
    DictionaryData* dictionary = nullptr;
    ServerManager* server = nullptr;
    ZuvConnection* bridge = nullptr;
    GameAudioController* audio = nullptr;

    explicit operator bool() const { return main != nullptr; }
};

// Builds the game in the active scene: the models and the composition root, which registers them,
// seeds a platform match, creates every presenter, and, once started, shows the start button.
VokatScene BuildVokatScene(const SceneTemplates& templates = SceneTemplates::Shipped());
// The scene of the loaded scenes; empty when none is built.
VokatScene FindVokatScene();
// Registers the game scene, the tutorial scene and the rules pages.
void RegisterScenes();

}  // namespace VOKAT
