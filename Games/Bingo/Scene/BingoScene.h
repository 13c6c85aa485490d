#pragma once

#include <vector>

#include "Engine/Core/Scene.h"
#include "Games/Bingo/GameDataConfig.h"
#include "Games/Bingo/Main.h"

namespace Engine {
class EventSystem;
}

namespace Bingo {

class GameData;
class StateData;
class TimerData;
class ZuvConnection;

// The play scene, by the name the entry scene loads.
inline constexpr const char* GAME_SCENE = "Bingo";
// Before the stored music and sounds switches ("Bingo.musicOn").
inline constexpr const char* AUDIO_KEY_PREFIX = "Bingo.";

// What the composition root builds the game from; each presenter joins by one template in its
// group, created in list order.
struct SceneTemplates {
    std::vector<Engine::Template> game;
    std::vector<Engine::Template> gameUI;
    std::vector<Engine::Template> commonUI;

    // Every presenter of the game.
    static SceneTemplates Shipped();
};

struct SceneOptions {
    // The interactive tutorial's match: the fixed ball 67, nothing reaches the platform.
    bool tutorial = false;
    GameDataConfig config = Shipped();

    // The tuning the game ships with.
    static GameDataConfig Shipped();
};

// What a built scene holds, for the game's tests and tools.
struct BingoScene {
    Main* main = nullptr;
    Engine::EventSystem* events = nullptr;
    GameData* game = nullptr;
    StateData* states = nullptr;
    TimerData* timers = nullptr;
    ZuvConnection* bridge = nullptr;
    GameAudioController* audio = nullptr;

    explicit operator bool() const { return main != nullptr; }
};

// Builds the game in the active scene: the composition root first, which seeds the match,
// registers the models and creates every presenter; then the models wake, the deal first, so
// that the deal's draws start at the match seed.
BingoScene BuildBingoScene(const SceneOptions& options = {}, const SceneTemplates& templates = SceneTemplates::Shipped());
// Registers the play scene under GAME_SCENE.
void RegisterScenes();

}  // namespace Bingo
