#include "Games/Kits/Tutorial/TutorialGameSceneSelector.h"

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Kits {

bool TutorialGameSceneSelector::OnSceneUnloaded(Engine::Scene& scene, const std::string& selectorScene,
                                                const std::string& gameScene) {
    if (scene.name() != selectorScene) return false;
    if (Engine::SceneManager::GetSceneByName(gameScene)) Engine::SceneManager::UnloadSceneAsync(gameScene);
    return true;
}

namespace {

// The handler outlives the selector and drops itself once its scene went.
void UnloadGameSceneWithSelector(const std::string& selectorScene, const std::string& gameScene) {
    auto id = std::make_shared<Engine::Event<Engine::Scene&>::Id>(0);
    *id = Engine::SceneManager::sceneUnloaded().Add([selectorScene, gameScene, id](Engine::Scene& scene) {
        if (TutorialGameSceneSelector::OnSceneUnloaded(scene, selectorScene, gameScene))
            Engine::SceneManager::sceneUnloaded().Remove(*id);
    });
}

}  // namespace

void TutorialGameSceneSelector::Start() {
    UnloadGameSceneWithSelector(_selectorScene, _gameScene);
    // The game draws from the match seed from its first wake.
    MatchPlatform::SeedMatch();
    if (_loadAutomatically) LoadGameScene();
}

void TutorialGameSceneSelector::LoadGameScene() {
    if (VedErireAdapter::PlatformOpensInteractiveTutorial()) {
        // The platform opens the tutorial itself, and its end brings the match: one tutorial.
        Engine::Preferences::SetInt(_tutorialSeenKey, 1);
        return;
    }
    const bool tutorialDue = Engine::Preferences::GetInt(_tutorialSeenKey, 0) == 0;
    if (tutorialDue && !Engine::SceneManager::IsRegistered(_interactiveTutorialScene))
        // This build has no interactive tutorial yet: the match, and the tutorial stays unseen.
        Engine::Debug::Log(_gameName + ": no interactive tutorial in this build; the match starts");
    if (tutorialDue && Engine::SceneManager::IsRegistered(_interactiveTutorialScene)) {
        Engine::SceneManager::LoadSceneAsync(_interactiveTutorialScene, Engine::LoadSceneMode::Additive);
        Engine::Preferences::SetInt(_tutorialSeenKey, 1);
        return;
    }
    if (_storePostLoadingScene) MatchPlatform::Platform().SetPostLoadingScene(_gameScene);
    Engine::SceneManager::LoadSceneAsync(_gameScene, Engine::LoadSceneMode::Additive);
}

}  // namespace Kits
