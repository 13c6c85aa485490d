#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Engine {
class Scene;
}

namespace Kits {

// A game's entry scene: seeds a platform match before the game scene wakes, loads the game scene
// beside itself (the interactive tutorial instead, the first time on a device) and sees that the
// game scene goes when this scene goes.
class TutorialGameSceneSelector : public Engine::Behaviour {
public:
    std::string _gameName;
    std::string _selectorScene;
    std::string _gameScene;
    std::string _interactiveTutorialScene;
    bool _loadAutomatically = true;
    // Stored 1 once the first-time tutorial was shown on this device.
    std::string _tutorialSeenKey;
    // Names the game scene as the one the platform unloads at the game's exit. Only for an entry
    // that leaves when the game scene is in: the launcher unloads that scene alone.
    bool _storePostLoadingScene = false;

    void Start() override;
    // The game scene, or the tutorial the first time.
    void LoadGameScene();
    // The scene-unloaded notice: when the selector scene went, its game scene goes too; true then.
    // The selector is gone with its scene by the time this is told, so it reads only the names.
    static bool OnSceneUnloaded(Engine::Scene& scene, const std::string& selectorScene,
                                const std::string& gameScene);
};

}  // namespace Kits
