#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace Bingo {

// The scene the platform loads for the game, and its tutorial's.
inline constexpr const char* SELECTOR_SCENE = "BingoSceneSelector";
inline constexpr const char* TUTORIAL_SCENE = "Bingo_Interactive_Tutorial";

// The game's entry: seeds a platform match and loads the play scene beside itself (the
// interactive tutorial the first time on a device), and unloads it when it is unloaded itself.
class BingoSceneSelector : public Engine::Behaviour {
public:
    static constexpr const char* TUTORIAL_SEEN_KEY = "INTERACTIVE_TUTORIAL_BINGO";

    bool _loadAutomatically = true;

    // Seeds a match, loads the play scene and sees that it goes when this scene goes.
    void Start() override;
    void LoadGameScene();
    // The selector is gone with its scene by the time the scene's unloading is told: the play
    // scene is unloaded by a handler that outlives it and drops itself.
    static void OnSceneUnloaded(Engine::Scene& scene);
};

// Registers the entry scene.
void RegisterSelectorScene();

}  // namespace Bingo
