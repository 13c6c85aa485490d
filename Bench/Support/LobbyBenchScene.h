/*
 * Brings up a lobby that benchmarks can drive frame by frame, and takes it down again in its
 * destructor. The constructor creates the manager, settings and signed-in state first, then loads
 * the lobby scene beside a host scene and launches the UI. Callers step frames through the runner
 * and reach the app through the manager and data pointers.
 */
#pragma once

#include <memory>

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Scenes/LobbyScene.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

namespace Bench {

// The lobby scene of a signed-in player who finished the onboarding, on a scratch data folder at
// 540 x 960, on the manual clock; unloaded again when it goes.
class LobbyBenchScene {
public:
    explicit LobbyBenchScene(bool multiGames = true) {
        Engine::Debug::SetConsoleEcho(false);
        Engine::Screen::SetResolution(540, 960);
        // The scratch folder member already exists when this body runs, so preferences are read
        // again with it in place.
        Engine::Preferences::Reload();
        run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
        manager = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<VEDErire::ZUVManager>();
        auto settings = std::make_shared<VEDErire::SO_VedErireSettings>();
        // Settings are changed before SetSettings() and Init(), so the manager starts with the
        // flag already off.
        if (!multiGames) settings->Value.IsMultiGames = false;
        manager->SetSettings(settings);
        manager->Init();
        data = manager->GetDataManager();
        data->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, true);
        data->logged = true;
        Engine::SceneManager::Register(SCENE, Scenes::BuildLobbyScene);
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        // SetUI() and LaunchUI() come after this wait, when the scene's objects have been built.
        run.StepUntil([&] { return op && op->isDone(); }, 10);
        manager->SetUI();
        manager->LaunchUI();
        run.Steps(3);
    }
    // Undoes the set-up while the runner still exists: the unload gets its frames first, then the
    // name is freed and the manager goes last.
    ~LobbyBenchScene() {
        Engine::SceneManager::UnloadSceneAsync(SCENE);
        run.Steps(3);
        Engine::SceneManager::Unregister(SCENE);
        Engine::DestroyImmediate(manager->gameObject());
    }
    LobbyBenchScene(const LobbyBenchScene&) = delete;
    LobbyBenchScene& operator=(const LobbyBenchScene&) = delete;

    static constexpr const char* SCENE = "zUvUI";

    // Declared before the runner, so it is created first and removed last.
    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    VEDErire::ZUVManager* manager = nullptr;
    VEDErire::DataManager* data = nullptr;
};

}  // namespace Bench
