#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Camera;
}

namespace Cooking {

// The game's entry scene, as the app's game settings name it.
inline constexpr const char* ENTRY_SCENE = "Cooking";
inline constexpr const char* GAME_ID = "Cooking";

// The entry scene's start: seeds a platform match, draws one of the kitchens (the match's first
// draw) and loads it over itself, unless the platform shows the game's tutorial first.
class SceneSelector : public Engine::Behaviour {
public:
    std::vector<std::string> _gameScenes;
    bool _loadAutomatically = true;
    Engine::Ref<Engine::Camera> camera;
    std::string _loadedScene;

    void Start() override;
    void OnDestroy() override;
    void LoadRandomScene();

private:
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    Engine::Event<Engine::Scene&, Engine::LoadSceneMode>::Id m_loadedId = 0;
};

}  // namespace Cooking
