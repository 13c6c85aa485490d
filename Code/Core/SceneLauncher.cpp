/*
 * Performs the launch action stored in the settings as a coroutine that swaps scenes, turns the
 * screen and cleans up, one awaited step after another. OnEnable launches a waiting action or
 * subscribes to settings changes, and Launch picks the sequence, starts it and resets the action
 * to None. The sequences share the load, unload and rotate steps. Those that unload the launcher's
 * own scene do it last, because this component lives in it. Scenes of games outside the build go
 * through the manager's scene content loader, others through the engine's scene manager.
 */
#include "Code/Core/SceneLauncher.h"

#include <optional>

#include "Code/Core/DataManager.h"
#include "Code/Core/SceneContentLoader.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/LoadingBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {
namespace {
// Fallback for when there is no manager or no settings. The one static object is reset on each
// call, so a value written through the reference is gone at the next call.
VedErireSettings& NoSettings() {
    static VedErireSettings none;
    none = VedErireSettings{};
    return none;
}
}  // namespace

void SceneLauncher::BuildScene(Engine::Scene&, Engine::Template loadingBarTemplate) {
    Engine::GameObject* go = Engine::GameObject::Create("SceneLauncher");
    auto* launcher = go->AddComponent<SceneLauncher>();
    launcher->loadingBarTemplate = std::move(loadingBarTemplate);
}

bool SceneLauncher::TurnsScreen() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager && manager->Settings() &&
           manager->Settings()->Value.GameOrientation == ORIENTATION::LANDSCAPE && Engine::Screen::handheld();
}

Engine::Routine SceneLauncher::TurnScreen(bool portrait) {
    if (!TurnsScreen()) {
        co_await Engine::NextFrame{};
        co_return;
    }
    Engine::Screen::SetOrientation(portrait ? Engine::ScreenOrientation::Portrait
                                            : Engine::ScreenOrientation::LandscapeLeft);
    // The wait is on the measured size, as the turn may not have happened yet when the request
    // returns. At 1080 wide and 1920 high the portrait test passes and the landscape test keeps
    // waiting; a square screen passes both.
    Engine::WaitUntil shaped([portrait] {
        return portrait ? Engine::Screen::height() >= Engine::Screen::width()
                        : Engine::Screen::width() >= Engine::Screen::height();
    });
    co_await shaped;
}

void SceneLauncher::Awake() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->SetGameTutorialShown();
}

// Either launches or subscribes, never both: with an action already waiting, m_changeSubscription
// stays 0 and OnDisable has nothing to remove.
void SceneLauncher::OnEnable() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager || !manager->Settings()) return;
    if (!manager->Settings()->Value.LayoutBackground.empty())
        m_background = manager->Settings()->Value.LayoutBackground;
    m_launcherSettings = manager->Settings();
    if (m_launcherSettings->Value.action != LaunchAction::None)
        Launch();
    else
        m_changeSubscription =
            m_launcherSettings->OnValueChanged.Add(this, &SceneLauncher::OnSettingsChanged);
}

void SceneLauncher::OnDisable() {
    // The settings outlive this scene only while the manager does.
    if (m_changeSubscription && ZUVManager::Instance() &&
        ZUVManager::Instance()->Settings() == m_launcherSettings)
        m_launcherSettings->OnValueChanged.Remove(m_changeSubscription);
    // Zero stands for no subscription, so a repeated disable does not try to remove it again.
    m_changeSubscription = 0;
}

// Asks the manager on each call instead of using m_launcherSettings, so a sequence that resumes
// after the manager has gone reads blank settings, not a stale pointer.
VedErireSettings& SceneLauncher::Settings() const {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->Settings()) return manager->Settings()->Value;
    return NoSettings();
}

LoadingBar* SceneLauncher::loadingBarGame() const {
    return _loadingBarGame.Get();
}

// Decides which loader the sequences use. Without a manager the answer is false, which selects the
// engine's own scene loading.
bool SceneLauncher::IsMultiGamesAnExcludedInBuild() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager && manager->IsMultiGames() && !manager->IsGameIncludedInBuildByScene(Settings().GameScene);
}

void SceneLauncher::Launch() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager || !manager->Settings()) return;
    m_launcherSettings = manager->Settings();
    VedErireSettings& settings = m_launcherSettings->Value;
    DataManager* data = manager->GetDataManager();
    // Only ExitZuv passes during maintenance. Returning here skips the reset at the end, which is
    // what keeps the action pending.
    if (data && data->IsMaintenance && settings.action != LaunchAction::ExitZuv) {
        Engine::Debug::Log("SceneLauncher: maintenance, the action stays pending");
        return;
    }
    // Starts empty and is filled by the matching case. The default case returns before anything is
    // started or written back, so Launch with the action None changes nothing in the settings.
    std::optional<Engine::Routine> sequence;
    switch (settings.action) {
        case LaunchAction::EnterZuv:
            sequence.emplace(SequenceEnterZuv());
            break;
        case LaunchAction::ExitZuv:
            sequence.emplace(SequenceExitZuv());
            break;
        case LaunchAction::EnterGame:
            sequence.emplace(SequenceEnterGame());
            break;
        case LaunchAction::ExitGame:
            sequence.emplace(SequenceExitGame());
            break;
        case LaunchAction::OpenQT:
            // The scene name is passed by value, so the running sequence keeps it whatever happens
            // to the settings later.
            sequence.emplace(SequenceOpenQT(settings.GameRulesScene));
            break;
        case LaunchAction::CloseQT:
            sequence.emplace(SequenceCloseQT());
            break;
        case LaunchAction::EnterInteractiveTutorial:
            sequence.emplace(SequenceEnterInteractiveTutorial());
            break;
        case LaunchAction::ExitInteractiveTutorial:
            sequence.emplace(SequenceExitInteractiveTutorial());
            break;
        default:
            return;
    }
    StartRoutine(std::move(*sequence));
    // Cleared so that the action is performed once. If SetValue raises the change notice,
    // OnSettingsChanged enters Launch again, finds None and leaves through the default case.
    settings.action = LaunchAction::None;
    m_launcherSettings->SetValue(settings);
}

void SceneLauncher::OnLoadedGame() {
    if (_loadingBarGame) _loadingBarGame->CloseLoadingBar();
}

// Without a template _loadingBarGame keeps its former value; a made object that has no LoadingBar
// sets it to null.
void SceneLauncher::CreateLoadingBarGame() {
    if (!loadingBarTemplate) return;
    Engine::GameObject* made = Engine::Instantiate(loadingBarTemplate, transform());
    _loadingBarGame = made ? made->GetComponent<LoadingBar>() : nullptr;
}

// ---------------------------------------------------------------- shared steps

Engine::Routine SceneLauncher::CleanLoop(Finished finished) {
    // Assets are owned by what uses them and go with it: there is no cache or collector to run,
    // only the frame the switch gives the engine to settle.
    co_await Engine::NextFrame{};
    if (finished) finished();
}

Engine::Routine SceneLauncher::CleanZuvSceneResources() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->Clean();
    co_await CleanLoop();
}

Engine::Routine SceneLauncher::SequenceRotateToPortraid() {
    Engine::WaitSeconds delay(UNLOAD_DELAY);
    co_await delay;
    co_await TurnScreen(true);
}

Engine::Routine SceneLauncher::SequenceRotateToLandscape() {
    Engine::WaitSeconds delay(UNLOAD_DELAY);
    co_await delay;
    co_await TurnScreen(false);
}

// A null operation is not awaited and the routine simply goes on. The game's loading bar is closed
// here only for a caller that passes a callback; otherwise it is left to others, such as
// OnLoadedGame.
Engine::Routine SceneLauncher::LoadAsyncScene(std::string name, Engine::LoadSceneMode mode,
                                              Finished finished) {
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::LoadSceneAsync(name, mode);
    if (operation) co_await operation;
    if (finished) {
        if (_loadingBarGame) _loadingBarGame->CloseLoadingBar();
        finished();
    }
}

Engine::Routine SceneLauncher::UnloadAsyncScene(std::string name, Finished finished) {
    // For a game outside the build every name takes this path, including the UI and launcher
    // scenes. The content loader has no handle for those and falls back to the plain name. The
    // routine then waits one frame, not for the end of the unload.
    if (IsMultiGamesAnExcludedInBuild()) {
        if (ZUVManager* manager = ZUVManager::Instance(); manager && manager->sceneContentLoader())
            manager->sceneContentLoader()->UnloadScene(Settings().GameScene, name);
        co_await Engine::NextFrame{};
        co_return;
    }
    // A scene that is not loaded ends the step quietly, so sequences may ask to unload scenes that
    // might not be there.
    if (!Engine::SceneManager::GetSceneByName(name)) co_return;
    std::shared_ptr<Engine::AsyncOperation> operation = Engine::SceneManager::UnloadSceneAsync(name);
    if (!operation) {
        Engine::Debug::LogError("Failed to unload scene: " + name + ". The scene is not loaded.");
        co_return;
    }
    co_await operation;
    if (finished) finished();
}

Engine::Routine SceneLauncher::UnloadTutorialWhenLoaded() {
    // UnloadAsyncScene tests for the scene itself, but only after its branch for games outside the
    // build; testing here keeps an absent tutorial from reaching that branch.
    if (Engine::SceneManager::GetSceneByName(TUTORIAL_SCENE)) co_await UnloadAsyncScene(TUTORIAL_SCENE);
}

// ---------------------------------------------------------------- sequences

Engine::Routine SceneLauncher::SequenceEnterZuv() {
    if (loadingBarTemplate) {
        Engine::GameObject* made = Engine::Instantiate(loadingBarTemplate, transform());
        // This bar is not stored in _loadingBarGame, so OnLoadedGame does not close it; it depends
        // on the events added here.
        if (LoadingBar* bar = made ? made->GetComponent<LoadingBar>() : nullptr) bar->AddEnterZuvEvents();
    }
    co_await SequenceRotateToPortraid();
    // The UI scene has to be in place before InstantiateUI. Loading it additively leaves the
    // launcher scene, and the component running this routine, alive for the steps that follow.
    co_await LoadAsyncScene(UI_SCENE, Engine::LoadSceneMode::Additive);
    if (ZUVManager* manager = ZUVManager::Instance()) manager->InstantiateUI();
    co_await CleanLoop();
    co_await UnloadAsyncScene(Settings().InitialScene);
    co_await UnloadAsyncScene(LAUNCHER_SCENE);
}

// Undoes SequenceEnterZuv: the UI and any tutorial go before the manager cleans up, and the
// initial scene is back before the launcher leaves.
Engine::Routine SceneLauncher::SequenceExitZuv() {
    Engine::WaitSeconds delay(UNLOAD_DELAY);
    co_await delay;
    co_await UnloadAsyncScene(UI_SCENE);
    co_await UnloadTutorialWhenLoaded();
    if (ZUVManager* manager = ZUVManager::Instance()) manager->Clean();
    co_await CleanLoop();
    co_await LoadAsyncScene(Settings().InitialScene, Engine::LoadSceneMode::Additive);
    co_await UnloadAsyncScene(LAUNCHER_SCENE);
}

Engine::Routine SceneLauncher::SequenceEnterGame() {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->GetDataManager()) manager->GetDataManager()->AllowBannersSafeArea = false;
    // Worked out once, before the first wait, so that creating the bar and choosing the loader
    // below rest on the same answer.
    const bool downloadable = IsMultiGamesAnExcludedInBuild();
    if (downloadable) CreateLoadingBarGame();
    co_await UnloadTutorialWhenLoaded();
    co_await CleanZuvSceneResources();
    co_await SequenceRotateToLandscape();

    // Fetched again because the manager may have gone during the waits above; the same is done
    // after the game scene has loaded.
    manager = ZUVManager::Instance();
    const bool tutorialDue = manager && manager->ShowGameTutorial();
    // A copy, since the settings can change while the routine waits.
    const std::string gameScene = Settings().GameScene;
    // Nothing is loaded here when LoadGameScene is off and a tutorial is due. With LoadGameScene
    // on and a tutorial due, the game scene comes first and the tutorial is added to it below.
    if (!Settings().LoadGameScene && tutorialDue) {
        // The tutorial scene comes alone on the first entry.
    } else if (downloadable && manager && manager->sceneContentLoader()) {
        // The game scene's name also serves as the game's folder: "Foo" is looked up as scene
        // "Foo" under "Assets/Games/Foo/Scenes/". UnloadAsyncScene builds its address from the
        // same setting.
        co_await manager->sceneContentLoader()->LoadSceneByNameRoutine(gameScene, gameScene, true,
                                                                       _loadingBarGame.Get(), false);
    } else {
        co_await LoadAsyncScene(gameScene, Engine::LoadSceneMode::Additive);
    }
    co_await UnloadAsyncScene(UI_SCENE);
    co_await CleanLoop();

    manager = ZUVManager::Instance();
    if (manager && manager->ShowGameTutorial()) {
        const VedErireSettings& settings = Settings();
        // An interactive tutorial without a scene name opens nothing and only the launcher goes.
        // With a name that scene is opened, and without an interactive tutorial the rules scene
        // is.
        if (settings.HasInteractiveTutorial && settings.InteractiveTutorialScene.empty())
            co_await UnloadAsyncScene(LAUNCHER_SCENE);
        else
            co_await SequenceOpenQT(settings.HasInteractiveTutorial ? settings.InteractiveTutorialScene
                                                                    : settings.GameRulesScene);
    } else {
        co_await UnloadAsyncScene(LAUNCHER_SCENE);
    }
}

Engine::Routine SceneLauncher::SequenceExitGame() {
    // The game scene is the default; in a multi-game app a non-empty PostLoadingScene of the
    // current game is unloaded in its place.
    std::string scene = Settings().GameScene;
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->IsMultiGames() && manager->GetDataManager()) {
        if (const GameConfig* game = manager->GetDataManager()->CurrentGameConfig();
            game && !game->PostLoadingScene.empty())
            scene = game->PostLoadingScene;
    }
    // Restored before the first wait, because a game left at scale 0 could stall any wait that
    // runs on scaled time.
    if (Engine::Time::timeScale() != 1.f) Engine::Time::SetTimeScale(1.f);
    co_await SequenceRotateToPortraid();
    co_await UnloadAsyncScene(scene);
    co_await CleanLoop();
    // "Launcher" stays: the finishing app state unloads it once the lobby is back.
    if (ZUVManager* current = ZUVManager::Instance()) current->ZuvLoaded();
}

Engine::Routine SceneLauncher::SequenceOpenQT(std::string scene) {
    _nameSceneTutorial = scene;
    ZUVManager* manager = ZUVManager::Instance();
    if (manager) manager->SetGameTutorialShown();
    // Read before the load and used for both loaders: true adds the tutorial to the loaded game,
    // false loads it in single mode, replacing the open scenes. For downloadable games only the
    // second case gets the bar, with its text shown.
    const bool loadGameScene = Settings().LoadGameScene;
    if (IsMultiGamesAnExcludedInBuild() && manager && manager->sceneContentLoader()) {
        const std::string game = Settings().GameScene;
        if (loadGameScene)
            co_await manager->sceneContentLoader()->LoadSceneByNameRoutine(game, scene, true, nullptr, false);
        else
            co_await manager->sceneContentLoader()->LoadSceneByNameRoutine(game, scene, false,
                                                                           _loadingBarGame.Get(), true);
    } else {
        co_await LoadAsyncScene(
            scene, loadGameScene ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single);
    }
    co_await UnloadAsyncScene(LAUNCHER_SCENE);
}

// Unlike the exits from a game or an interactive tutorial, this leaves the orientation and the
// time scale alone.
Engine::Routine SceneLauncher::SequenceCloseQT() {
    co_await UnloadAsyncScene(Settings().GameRulesScene);
    co_await CleanLoop();
    co_await UnloadAsyncScene(LAUNCHER_SCENE);
}

Engine::Routine SceneLauncher::SequenceEnterInteractiveTutorial() {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->GetDataManager()) manager->GetDataManager()->AllowBannersSafeArea = false;
    const bool downloadable = IsMultiGamesAnExcludedInBuild();
    if (downloadable) CreateLoadingBarGame();
    co_await CleanZuvSceneResources();
    co_await SequenceRotateToLandscape();
    manager = ZUVManager::Instance();
    // Taken after the waits above and used only for the arguments of one load; both routines take
    // the names by value, so nothing reads this reference while the load runs.
    const VedErireSettings& settings = Settings();
    if (downloadable && manager && manager->sceneContentLoader())
        co_await manager->sceneContentLoader()->LoadSceneByNameRoutine(
            settings.GameScene, settings.InteractiveTutorialScene, true, _loadingBarGame.Get(), false);
    else
        co_await LoadAsyncScene(settings.InteractiveTutorialScene, Engine::LoadSceneMode::Additive);
    co_await UnloadAsyncScene(UI_SCENE);
    co_await CleanLoop();
    co_await UnloadAsyncScene(LAUNCHER_SCENE);
}

// The launcher scene is not unloaded here; the last step hands over to the manager instead.
Engine::Routine SceneLauncher::SequenceExitInteractiveTutorial() {
    if (Engine::Time::timeScale() != 1.f) Engine::Time::SetTimeScale(1.f);
    co_await SequenceRotateToPortraid();
    co_await UnloadAsyncScene(Settings().InteractiveTutorialScene);
    co_await CleanLoop();
    if (ZUVManager* manager = ZUVManager::Instance()) manager->FinishedInteractiveTutorial();
}

}  // namespace VEDErire
