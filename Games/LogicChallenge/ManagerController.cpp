/*
 * Keeps a single root controller, builds the managers on its object and opens the first scene.
 * Awake claims the shared instance, then Start adds the managers, so their accessors return null
 * until Start has run. Scene changes depend on the host platform: without it the next scene
 * replaces everything, with it the scene is added and the one being left is unloaded.
 */
#include "Games/LogicChallenge/ManagerController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/PointsManager.h"
#include "Games/LogicChallenge/SaveManager.h"

namespace Logic {

void ManagerController::Awake() {
    if (_instance && _instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void ManagerController::Start() {
    // A duplicate has only asked for its destruction in Awake, so Start may still reach it; this
    // keeps it from adding a second set of managers.
    if (_instance != this) return;
    if (!_minigameDataList) _minigameDataList = std::make_shared<MinigameDataList>(MinigameDataList::Load());
    Engine::GameObject* object = gameObject();
    _saveManager = object->AddComponent<Logic::SaveManager>();
    // Loading happens before the other managers are added, so they find the saved data ready when
    // they wake.
    _saveManager->Load();
    _audioManager = object->AddComponent<GameAudioManager>();
    _particlesManager = object->AddComponent<Logic::ParticlesManager>();
    _minigameManager = object->AddComponent<Logic::MinigameManager>();
    // The manager receives a raw pointer while the controller keeps ownership, so the list must
    // not be replaced while the manager uses it.
    _minigameManager->SetMinigameDataList(_minigameDataList.get());
    _pointsManager = object->AddComponent<Logic::PointsManager>();
    _cameraManager = object->AddComponent<Logic::CameraManager>();
    _lightsManager = object->AddComponent<Logic::LightsManager>();
    if (!object->transform()->parent()) Engine::DontDestroyOnLoad(object);
    // Returning here also skips ChooseScene and with it every call to the platform.
    if (!_loadScenes) return;
    std::string scene = ChooseScene();
    // Only a missing tutorial falls back to the play scene; any other unregistered scene ends in
    // the error below.
    if (!Engine::SceneManager::IsRegistered(scene) && scene == SceneNames::TUTORIAL_SCENE) {
        Engine::Debug::Log("Logic: no interactive tutorial in this build; the match starts");
        scene = SceneNames::GAME_SCENE;
    }
    if (!Engine::SceneManager::IsRegistered(scene)) {
        Engine::Debug::LogError("Logic: the scene \"" + scene + "\" is not in this build");
        return;
    }
    GoToScene(scene, SceneNames::LAUNCH_GAME_SCENE);
}

void ManagerController::GoToScene(const std::string& scene, const std::string& leaving) {
    if (!Kits::MatchPlatform::IsPresent()) {
        Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Single);
        return;
    }
    // The platform's own scenes stay: the game's next scene comes beside them and this one goes.
    Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    // Unloading needs a named scene that is loaded and differs from the target; otherwise a reload
    // could unload the scene just requested.
    if (!leaving.empty() && leaving != scene && Engine::SceneManager::GetSceneByName(leaving))
        Engine::SceneManager::UnloadSceneAsync(leaving);
}

// More than a query: it takes hold of the platform, sets its scenes and may mark the tutorial as
// shown, so each call repeats those effects.
std::string ManagerController::ChooseScene() {
    Kits::IGamePlatform& platform = Kits::MatchPlatform::Platform();
    platform.Take();
    if (!platform.IsPresent()) return SceneNames::TUTORIAL_SCENE;
    // The platform's tutorial also comes through the entry.
    platform.SetInteractiveTutorialScene(SceneNames::LAUNCH_GAME_SCENE);
    platform.SetPostLoadingScene(SceneNames::GAME_SCENE);
    if (!platform.ChoosesInteractiveTutorial()) return SceneNames::GAME_SCENE;
    platform.SetTutorialShown();
    return SceneNames::TUTORIAL_SCENE;
}

void ManagerController::OnDestroy() {
    // The comparison keeps a dying duplicate from clearing the pointer to the controller that
    // remains.
    if (_instance == this) _instance = nullptr;
}

void ManagerController::DestroyMe() {
    Engine::Destroy(gameObject());
}

}  // namespace Logic
