/*
 * Turns a game and a scene name into a content address, loads the scene there asynchronously and
 * keeps the handle of a successful load so the scene can be released by the same address. A load
 * ends in OnLoaded, at once when the address is not registered, otherwise from the engine
 * operation's completion notice. The newest handle sits in _sceneLoadHandle, which the routine
 * form polls to feed a loading bar. Only LoadSceneByName sets _showDefaultLoading, so the other
 * two ways in use the value it last left.
 */
#include "Code/Core/SceneContentLoader.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/LoadingBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// Loading and unloading both build their key here, so a scene is found again only when both get
// the same two names, letter for letter.
std::string SceneContentLoader::GetAddressScene(const std::string& game, const std::string& scene) {
    return "Assets/Games/" + game + "/Scenes/" + scene + Engine::SceneManager::SCENE_FILE_EXTENSION;
}

void SceneContentLoader::LoadSceneByName(const std::string& game, const std::string& scene,
                                         bool showDefaultLoading, bool isAdditive) {
    _showDefaultLoading = showDefaultLoading;
    LoadScene(game, scene, isAdditive);
}

void SceneContentLoader::LoadScene(const std::string& game, const std::string& scene, bool isAdditive) {
    if (_showDefaultLoading) UIEvents::Trigger_ShowLoading();
    _sceneAddress = GetAddressScene(game, scene);
    Engine::Debug::Log("SceneContentLoader: game " + game + ", scene " + scene + ", address " +
                       _sceneAddress + (isAdditive ? ", additive" : ", single"));
    auto handle = std::make_shared<LoadHandle>();
    handle->address = _sceneAddress;
    // Stored before the registration check, so that LoadSceneByNameRoutine finds the handle even
    // when the load fails at once; IsDone is then already true and its loop never runs.
    _sceneLoadHandle = handle;
    if (!Engine::SceneManager::IsRegistered(_sceneAddress)) {
        handle->failed = true;
        handle->error = "no content at " + _sceneAddress;
        OnLoaded(handle);
        return;
    }
    handle->operation = Engine::SceneManager::LoadSceneAsync(
        _sceneAddress, isAdditive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single);
    // The operation's notice holds the handle weakly (the handle holds the operation); the loader
    // keeps it until the load has ended.
    m_pending.push_back(handle);
    Engine::Ref<SceneContentLoader> self(this);
    std::weak_ptr<LoadHandle> weak = handle;
    handle->operation->completed.Add([self, weak](Engine::AsyncOperation&) {
        if (auto loaded = weak.lock(); loaded && self) self->OnLoaded(loaded);
    });
}

void SceneContentLoader::OnLoaded(const std::shared_ptr<LoadHandle>& handle) {
    // A load that failed the registration check was never put in the list, and erase then finds
    // nothing to remove.
    std::erase(m_pending, handle);
    if (handle->failed) {
        Engine::Debug::LogError("Error al cargar la escena: " + handle->error);
        return;
    }
    if (!_loadedScenes)
        _loadedScenes = std::make_unique<std::map<std::string, std::shared_ptr<LoadHandle>>>();
    // try_emplace leaves an existing entry alone: a second load of an address still in the map
    // keeps the first handle there.
    _loadedScenes->try_emplace(handle->address, handle);
    if (_loadingBar) Engine::Destroy(_loadingBar->gameObject());
    if (_showDefaultLoading) UIEvents::Trigger_HideLoading(false);
    Engine::Debug::Log("///// La escena se ha cargado correctamente.");
}

Engine::Routine SceneContentLoader::LoadSceneByNameRoutine(std::string game, std::string scene,
                                                           bool isAdditive, LoadingBar* bar,
                                                           bool showLoadingText) {
    _loadingBar = bar;
    if (bar) {
        ZUVManager* manager = ZUVManager::Instance();
        bool shown = manager && manager->IsGameTutorialShown();
        bar->ShowText(!(shown && !showLoadingText));
    }
    LoadScene(game, scene, isAdditive);
    // A copy of its own keeps this load's handle even if another LoadScene replaces the member
    // between frames.
    std::shared_ptr<LoadHandle> handle = _sceneLoadHandle;
    // OnLoaded destroys the bar's object on success, so the bar is tested through a Ref on every
    // frame.
    Engine::Ref<LoadingBar> shownBar(bar);
    while (handle && !handle->IsDone()) {
        if (shownBar) shownBar->SetPercentage(handle->PercentComplete());
        co_await Engine::NextFrame{};
    }
}

void SceneContentLoader::UnloadScene(const std::string& game, const std::string& scene) {
    std::string address = GetAddressScene(game, scene);
    Engine::Debug::Log("SceneContentLoader: unloading game " + game + ", scene " + scene + ", address " +
                       address);
    std::shared_ptr<LoadHandle> handle;
    if (_loadedScenes) {
        auto it = _loadedScenes->find(address);
        if (it != _loadedScenes->end()) handle = it->second;
    }
    // Only an address loaded here has a handle; anything else is unloaded by its plain scene name.
    if (handle && handle->IsValid())
        Engine::SceneManager::UnloadSceneAsync(address);
    else
        Engine::SceneManager::UnloadSceneAsync(scene);
    if (_loadedScenes) _loadedScenes->erase(address);
}

}  // namespace VEDErire
