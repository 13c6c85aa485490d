#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/MatchFlow.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/LoadingBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/ScratchFolder.h"

namespace Tests {

// The data manager's match side as the app states see it, scripted by the test.
class FakeMatchFlow : public VEDErire::IMatchFlow {
public:
    std::shared_ptr<VEDErire::PlayBaseModeData> GetPlayData() const override { return playData; }
    void SetPlayData(std::shared_ptr<VEDErire::PlayBaseModeData> data) override {
        playData = std::move(data);
    }
    const VEDErire::GameStats* GetPlayerStatsGame() const override { return stats ? &*stats : nullptr; }
    void PushPartialScoreToServer(float value, std::function<void(bool)>) override {
        pushed.push_back(value);
    }
    bool HasReceivedGameEndResponse() const override { return received; }
    void SetResponseReceivedFromMatch(bool value) override { received = value; }
    void SetLastMatchEndData(const VEDErire::MatchEndData* data) override { lastMatchEnd = data; }
    void SetMatchEndCallback(MatchEndCallback callback) override { matchEndCallback = std::move(callback); }
    // Hands the record over once the answer is in, as the data manager's wait does.
    void ChangeStateFromMatchToApi() override { ++waits; }
    void CheckAppCredentials(std::function<void(bool)> callback) override {
        ++credentialChecks;
        callback(credentialsValid);
    }
    void RevokeIOSAppCredential() override { ++revocations; }

    // One frame of the data manager's wait.
    bool HandOverWhenAnswered() {
        if (!received || !matchEndCallback) return false;
        auto callback = std::move(matchEndCallback);
        matchEndCallback = nullptr;
        callback(lastMatchEnd);
        return true;
    }

    std::shared_ptr<VEDErire::PlayBaseModeData> playData;
    std::optional<VEDErire::GameStats> stats;
    std::vector<float> pushed;
    bool received = false;
    const VEDErire::MatchEndData* lastMatchEnd = nullptr;
    MatchEndCallback matchEndCallback;
    int waits = 0;
    int credentialChecks = 0;
    bool credentialsValid = true;
    int revocations = 0;
};

// The app manager in a test world whose scenes are registered by name: the host scene, the lobby
// "zUvUI" with its UIManager, the "Launcher", a game with its rules and tutorial scenes.
class SceneSwitchFixture : public ::testing::Test {
protected:
    static constexpr const char* GAME = "Bingo";
    static constexpr const char* RULES = "BingoRules";
    static constexpr const char* TUTORIAL = "BingoTutorial";

    void SetUp() override {
        Engine::Preferences::Reload();
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        settings = std::make_shared<VEDErire::SO_VedErireSettings>();
        settings->Value.GameScene = GAME;
        settings->Value.GameRulesScene = RULES;
        settings->Value.InteractiveTutorialScene = TUTORIAL;
        settings->Value.GameID = "bingo-id";
        host = run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
        settings->Value.InitialScene = host;
        Register(VEDErire::SceneLauncher::LAUNCHER_SCENE, [](Engine::Scene& scene) {
            VEDErire::SceneLauncher::BuildScene(scene,
                                                Engine::Template("LoadingBar", [](Engine::GameObject& root) {
                                                    root.AddComponent<VEDErire::LoadingBar>();
                                                }));
        });
        // The lobby with the views the app states open; it deploys itself when the lobby UI is launched.
        Register(VEDErire::SceneLauncher::UI_SCENE, [](Engine::Scene&) {
            LobbyScreens screens;
            screens.views = {VEDErire::ViewTypes::NOT_NETWORK, VEDErire::ViewTypes::VIDEO_TUTORIAL};
            TestLobby::Build(screens, std::make_shared<ScreenJournal>());
        });
        for (const char* name : {GAME, RULES, TUTORIAL, VEDErire::SceneLauncher::TUTORIAL_SCENE})
            Register(name, [](Engine::Scene&) { Engine::GameObject::Create("Root"); });
        Engine::GameObject* go = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate());
        manager = go->GetComponent<VEDErire::ZUVManager>();
        manager->SetSettings(settings);
        manager->Init();
        manager->SetMatchFlow(&flow);
        manager->_gamesConfig->Games.clear();  // each test lists the games it needs
        // A player who has played this game: no tutorial is due unless a test says so.
        flow.stats = VEDErire::GameStats{};
        flow.stats->nAllMatchesPlayed = 3;
        Data()->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, true);
        // Signed in: the lobby opens on its play page and chooses no other start screen.
        Data()->logged = true;
    }
    void TearDown() override {
        if (manager) manager->SetMatchFlow(nullptr);
        for (const std::string& name : registered) Engine::SceneManager::Unregister(name);
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::Device::SetPlatformForTests(std::nullopt);
        Engine::Time::SetTimeScale(1);
    }

    void Register(const std::string& name, Engine::SceneBuilder builder) {
        Engine::SceneManager::Register(name, std::move(builder));
        registered.push_back(name);
    }

    static bool Loaded(const std::string& name) {
        return Engine::SceneManager::GetSceneByName(name) != nullptr;
    }
    static int LoadedCount(const std::string& name) {
        int n = 0;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            n += Engine::SceneManager::GetSceneAt(i)->name() == name &&
                 Engine::SceneManager::GetSceneAt(i)->isLoaded();
        return n;
    }
    // Steps until "Launcher" has come and gone (or the frame budget runs out).
    bool RunLauncher(int maxFrames = 300) {
        run.StepUntil([] { return Loaded(VEDErire::SceneLauncher::LAUNCHER_SCENE); }, 10);
        return run.StepUntil([] { return !Loaded(VEDErire::SceneLauncher::LAUNCHER_SCENE); }, maxFrames);
    }
    // Writes the action and loads "Launcher", as every caller does.
    void Request(VEDErire::LaunchAction action) {
        manager->SetLaunchAction(action);
        manager->StartToLoadAsyncScene(VEDErire::SceneLauncher::LAUNCHER_SCENE,
                                       Engine::LoadSceneMode::Additive, {});
    }
    // The lobby as EnterZuv leaves it.
    void EnterLobby() {
        manager->ShowZuv();
        ASSERT_TRUE(RunLauncher());
        ASSERT_TRUE(Loaded(VEDErire::SceneLauncher::UI_SCENE));
    }
    VEDErire::DataManager* Data() const { return manager->GetDataManager(); }
    VEDErire::LaunchAction Action() const { return settings->Value.action; }
    std::string StateId() const {
        auto* state = manager->GetCurrentState();
        return state ? state->GetID() : std::string();
    }

    LoadingCounter loading;
    Engine::Testing::ScratchDataFolder scratch;
    FrameRunner run;
    std::shared_ptr<VEDErire::SO_VedErireSettings> settings;
    std::string host;
    VEDErire::ZUVManager* manager = nullptr;
    FakeMatchFlow flow;
    std::vector<std::string> registered;
};

}  // namespace Tests
