#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/Sockets/Message.h"
#include "Code/Server/Sockets/MessageType.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

namespace Tests {

// The sign-in reply of player "player-7" (session "session-7") with these keys, valid for an hour.
inline std::string SignInReply(const std::string& keyId, const std::string& secret,
                               const std::string& token) {
    const std::string expires = Engine::DateTime::UtcNow().AddSeconds(3600).ToRoundTrip();
    return R"({"Credentials":{"AccessKeyId":")" + keyId + R"(","Expiration":")" + expires +
           R"(","SecretKey":")" + secret + R"(","SessionToken":")" + token +
           R"("},"AuthenticationResult":{"AccessToken":"access","RefreshToken":"refresh"},)"
           R"("Auth":"auth-text","SessionId":"session-7","PlayerId":"player-7","FirstTimeInGame":false})";
}

// The platform started on a scratch data folder against the loopback back end, ready once its
// start-up downloads and configuration have answered. A later StartApp is a new run of the app on
// the same folder.
class PlatformOnLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        StartApp();
    }
    void TearDown() override {
        backEnd.Release();
        if (manager) Engine::Destroy(manager->gameObject());
        run.Step();
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::Preferences::Reload();
    }

    void StartApp() {
        Engine::Preferences::Reload();
        Engine::GameObject* made = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate());
        manager = made->GetComponent<VEDErire::ZUVManager>();
        auto appSettings = std::make_shared<VEDErire::SO_VedErireSettings>();
        appSettings->Value.GameID = "game-1";
        appSettings->Value.EnterZuvAutomatically = false;
        manager->SetSettings(appSettings);
        manager->Init();
        data = manager->GetDataManager();
        calls = data->ServerManager()->playerCalls();
        ASSERT_TRUE(StepUntil([&] { return data->IsInitialized() && data->AppConfig(); }));
        backEnd.ClearRequests();
    }

    void StopApp() {
        Engine::Destroy(manager->gameObject());
        manager = nullptr;
        run.Step();
    }

    // A signed-in session whose login has not expired.
    void SignInAs(const char* keyId, const char* secret, const char* token) {
        data->ServerManager()->serverSessionData.Credentials = {keyId, "", secret, token};
        data->UpdateLoggedExpires(3600);
    }

    bool StepUntil(const std::function<bool()>& condition) { return StepUntilIo(run, condition); }

    // The calls a lobby makes by itself (the games list, the opponents panel) answer, so that no
    // unrelated server error comes up over the screens a test watches.
    void RouteLobbyBackgroundCalls() {
        backEnd.RouteJson("GET", "/v1/games", 200, "[]");
        backEnd.RouteJson("GET", "/v1/player/opponents", 200, R"({"matches":[]})");
        // The server copy of the lobby's analytics events (a sign-in's, a match's).
        backEnd.RouteJson("POST", "/v1/analytics-events", 200, "{}");
    }

    // Points the app's push channel at the back end, which answers its pings: before StartApp.
    void PointPushChannelAtBackEnd() {
        std::string json = SettingsOverride::PointAt(backEnd);
        const std::string host = "127.0.0.1:" + std::to_string(backEnd.WssPort());
        json.insert(json.size() - 1, R"(,"WebsocketsEndpoints":{"SAND_BOX":")" + host + R"("})");
        settings.Write(json);
        backEnd.AcceptSockets("/sandbox", [](int, const LoopbackFrame& frame) {
            if (frame.data.find(R"("action":"ping")") != std::string::npos)
                return std::vector<LoopbackFrame>{{false, R"({"action":"pong","timeStamp":1})"}};
            return std::vector<LoopbackFrame>{};
        });
    }
    VEDErire::WebsocketsWrapper& Push() { return *manager->GetWebsocketsWrapper(); }
    bool PushChannelOpen() {
        return Push().Manager() && Push().Manager()->State() == VEDErire::SocketManager::States::Open;
    }
    // Opens the channel as a signed-in player with a session; the back end's socket id.
    int OpenPushChannel() {
        data->GetLocalData()->SetCredentials(R"({"playerId":"p1","Auth":"auth-t","SessionId":"s-2"})", true);
        data->logged = true;
        manager->InitWebSocket();
        EXPECT_TRUE(StepUntil([&] { return PushChannelOpen(); }));
        return backEnd.Sockets().empty() ? 0 : backEnd.Sockets().back().id;
    }
    // Sends the frame, then a marker of another kind, and steps until the marker has come.
    void PushFrame(int socket, const std::string& frame) {
        int marker = 0;
        const auto id =
            Push().AddListener(VEDErire::MessageType::tournEnd, [&](const VEDErire::IMessage&) { ++marker; });
        backEnd.SendText(socket, frame);
        backEnd.SendText(socket, R"({"action":"tournEnd"})");
        EXPECT_TRUE(StepUntil([&] { return marker > 0; }));
        Push().RemoveListener(VEDErire::MessageType::tournEnd, id);
        run.Steps(2);
    }

    std::vector<LoopbackRequest> RequestsTo(const std::string& path) const {
        std::vector<LoopbackRequest> found;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.path == path) found.push_back(r);
        return found;
    }

    Engine::Testing::ScratchDataFolder scratch;
    // The loading blocker's requests as the calls raise them.
    LoadingCounter loading;
    LoopbackBackEnd backEnd;
    SettingsOverride settings{scratch.Path(), SettingsOverride::PointAt(backEnd)};
    FrameRunner run;
    VEDErire::ZUVManager* manager = nullptr;
    VEDErire::DataManager* data = nullptr;
    VEDErire::ServerPlayerCalls* calls = nullptr;
};

// One way a call's reply fails: a transport fault, or (with none) the body as the server sent it.
struct FailedReply {
    const char* name;
    std::optional<LoopbackFault> fault;
    const char* body;
};

}  // namespace Tests
