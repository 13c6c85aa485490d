#include "Code/Core/ZuvApiGames.h"

#include "Code/Core/SceneContentLoader.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

std::string ZuvApiGames::CheckQuickTutorial(const std::string& game, const std::string& scene) {
    return scene == "QuickTutorial" ? "Games/" + game + "/Scenes/QuickTutorial" : scene;
}

bool ZuvApiGames::ByName(const std::string& game) const {
    return !_zuvManager || !_zuvManager->IsMultiGames() || _zuvManager->IsGameIncludedInBuildByScene(game);
}

void ZuvApiGames::LoadScene(const std::string& game, const std::string& scene, bool showDefaultLoading,
                            bool isAdditive) {
    if (ByName(game) || !_zuvManager->sceneContentLoader()) {
        Engine::SceneManager::LoadScene(CheckQuickTutorial(game, scene), isAdditive
                                                                             ? Engine::LoadSceneMode::Additive
                                                                             : Engine::LoadSceneMode::Single);
        return;
    }
    _zuvManager->sceneContentLoader()->LoadSceneByName(game, scene, showDefaultLoading, isAdditive);
}

void ZuvApiGames::UnloadScene(const std::string& game, const std::string& scene) {
    if (ByName(game) || !_zuvManager->sceneContentLoader()) {
        Engine::SceneManager::UnloadSceneAsync(scene);
        return;
    }
    _zuvManager->sceneContentLoader()->UnloadScene(game, scene);
}

}  // namespace VEDErire
