/*
 * Draws a kitchen scene by name and loads it additively, then switches off this scene's own camera
 * once that kitchen is in. Start seeds the match before the draw and subscribes before the load
 * begins, so the load event cannot be missed. The drawn name in _loadedScene links the request to
 * the event.
 */
#include "Games/Cooking/Scene/SceneSelector.h"

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Camera.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Cooking {

void SceneSelector::Start() {
    Kits::MatchPlatform::SeedMatch();
    m_loadedId = Engine::SceneManager::sceneLoaded().Add(
        [this](Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    if (_loadAutomatically) LoadRandomScene();
}

void SceneSelector::OnDestroy() {
    if (m_loadedId) Engine::SceneManager::sceneLoaded().Remove(m_loadedId);
    m_loadedId = 0;
}

void SceneSelector::LoadRandomScene() {
    if (_gameScenes.empty()) {
        // The draw below indexes the list directly, so an empty list has to stop here.
        Engine::Debug::LogError("Cooking: the entry scene names no kitchen to load");
        return;
    }
    const int32_t index = VEDErire::ZuvRandom::Range(0, static_cast<int32_t>(_gameScenes.size()));
    _loadedScene = _gameScenes[static_cast<std::size_t>(index)];
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    // Without the platform the start screen picks the kitchen; on the first entry the platform
    // shows the tutorial kitchen instead, and the kitchen drawn here is never loaded.
    if (!platform.IsPresent() || platform.OpensInteractiveTutorial()) return;
    platform.SetPostLoadingScene(_loadedScene);
    Engine::SceneManager::LoadSceneAsync(_loadedScene, Engine::LoadSceneMode::Additive);
}

// Listens for one load event only: the subscription goes at the first scene reported, whichever it
// is, and the camera is switched off only if the name matches.
void SceneSelector::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode) {
    if (m_loadedId) Engine::SceneManager::sceneLoaded().Remove(m_loadedId);
    m_loadedId = 0;
    if (scene.name() == _loadedScene)
        if (Engine::Camera* own = camera.Get()) own->gameObject()->SetActive(false);
}

}  // namespace Cooking
