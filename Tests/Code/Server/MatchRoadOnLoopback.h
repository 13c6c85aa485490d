#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvStates.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

namespace Tests {

// The platform on the loopback back end, ready to walk a match: the launcher, a lobby scene and a
// game scene registered, the app's entry scene loaded, and a player who has finished the tutorial.
class MatchRoadOnLoopback : public PlatformOnLoopback {
protected:
    // A lobby scene whose UI manager holds no screens.
    static void BareLobby(Engine::Scene&) {
        Engine::GameObject::Create("UIManager")->AddComponent<VEDErire::UIManager>();
    }

    void UseScenes(Engine::SceneBuilder lobby, const std::string& gameScene, Engine::SceneBuilder game) {
        Register(VEDErire::SceneLauncher::LAUNCHER_SCENE,
                 [](Engine::Scene& scene) { VEDErire::SceneLauncher::BuildScene(scene); });
        Register(VEDErire::SceneLauncher::UI_SCENE, std::move(lobby));
        Register(gameScene, std::move(game));
        LoadHost();
        PlayFromHost(gameScene);
    }
    // The app's own entry scene, which it returns to when it leaves the platform.
    void LoadHost() {
        host = run.LoadScene("Host", [](Engine::Scene&) { Engine::GameObject::Create("HostRoot"); });
    }
    // The game of this build, entered from the host, by a player who has played it before.
    void PlayFromHost(const std::string& gameScene) {
        manager->Settings()->Value.GameScene = gameScene;
        manager->Settings()->Value.InitialScene = host;
        data->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, true);
    }
    // The sign-in with these keys and the payout data it loads.
    void RouteSignIn(const char* keyId, const char* secret, const char* token) {
        backEnd.RouteJson("POST", "/v1/auth/vederire/sign-in", 200, SignInReply(keyId, secret, token));
        backEnd.RouteJson("GET", "/v1/player/payouts/", 200, R"({"methods":[]})");
    }

    // The practice duel the games' road tests play: match m-1 between Nick and Bob, its events
    // signed with the session's keys, its end answered with Nick's win.
    static constexpr const char* DUEL_KEY_ID = "ASIA-SESSION-KEY";
    static constexpr const char* DUEL_SECRET = "session-SECRET-key";
    static constexpr const char* DUEL_TOKEN = "session-TOKEN-value";
    static constexpr const char* DUEL_MATCH_REPLY =
        R"({"id":"m-1","status":"M","gameId":"game-1","token":"tok-9","date":"2024-05-01T10:20:30.123Z",)"
        R"("players":[{"id":"player-7","nickname":"Nick"},{"id":"p-2","nickname":"Bob"}],"chl":false})";
    static constexpr const char* DUEL_END_REPLY =
        R"({"id":"m-1","status":"E","result":"W","winner":"Nick","score":35,"gameStats":{"nAllMatchesPlayed":4}})";
    static constexpr const char* DUEL_EVENT_PATH = "/v1/player/matches/m-1/event";
    void RouteDuel(const char* eventReply = DUEL_END_REPLY) {
        RouteSignIn(DUEL_KEY_ID, DUEL_SECRET, DUEL_TOKEN);
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-7","nickname":"Nick"})");
        backEnd.RouteJson("*", "/v1/games/*", 200, "[]");
        backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, DUEL_MATCH_REPLY);
        backEnd.RouteJson("POST", DUEL_EVENT_PATH, 200, eventReply);
        backEnd.ExpectSignature("/v1/player/matches*", {DUEL_KEY_ID, DUEL_SECRET, DUEL_TOKEN});
    }

    void TearDown() override {
        PlatformOnLoopback::TearDown();
        for (const std::string& name : registered) Engine::SceneManager::Unregister(name);
    }

    void Register(const std::string& name, Engine::SceneBuilder builder) {
        Engine::SceneManager::Register(name, std::move(builder));
        registered.push_back(name);
    }
    static bool Loaded(const std::string& name) {
        return Engine::SceneManager::GetSceneByName(name) != nullptr;
    }
    // Scene switches and animations step the clock a frame at a time, which stands still while a
    // request is in flight so that none runs past its time-out on a loaded machine.
    bool Frames(const std::function<bool()>& condition) {
        return StepUntilIoAnswered(run, condition, std::chrono::seconds(30), FrameRunner::FRAME);
    }
    // What the app sent to one route, in order.
    std::vector<std::string> BodiesSentTo(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.path == path) bodies.push_back(r.body);
        return bodies;
    }
    // Signs in, opens the lobby, takes the bet and starts the game as a player who has played it
    // before (or, when not, for the first time); returns once the game's scene says it is ready.
    void EnterMatch(const std::string& bet, const std::function<bool()>& gameReady, bool playedBefore = true) {
        std::vector<bool> answers;
        data->Login("a@b.c", "pass", [&](bool success, bool) { answers.push_back(success); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        ASSERT_TRUE(data->logged);
        manager->ShowZuv();
        ASSERT_TRUE(Frames([] {
            return Loaded(VEDErire::SceneLauncher::UI_SCENE) && !Loaded(VEDErire::SceneLauncher::LAUNCHER_SCENE);
        }));
        std::vector<bool> ready;
        auto id = VEDErire::ZuvEvents::OnMatchReady.Add([&](bool found) { ready.push_back(found); });
        VEDErire::EventsManager::StartMatching(bet);
        const bool answered = StepUntil([&] { return !ready.empty(); });
        VEDErire::ZuvEvents::OnMatchReady.Remove(id);
        ASSERT_TRUE(answered);
        ASSERT_TRUE(manager->isZuvGame);
        if (playedBefore) {
            VEDErire::GameStats played;
            played.nAllMatchesPlayed = 3;
            data->SetStats(played);
            manager->SetGameTutorialShown();
        }
        VEDErire::ZuvEvents::GameStart();
        ASSERT_TRUE(Frames([&] { return gameReady() && !Loaded(VEDErire::SceneLauncher::LAUNCHER_SCENE); }));
    }
    std::string StateId() const {
        VEDErire::ZuvBaseState* state = manager->GetCurrentState();
        return state ? state->GetID() : std::string();
    }

    std::string host;
    std::vector<std::string> registered;
};

}  // namespace Tests
