#include "Code/Server/ServerPlayerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

constexpr const char* KEY_ID = "ASIA-SESSION-KEY";
constexpr const char* SECRET = "session-SECRET-key";
constexpr const char* TOKEN = "session-TOKEN-value";
constexpr const char* PASSWORD = "pass-WORD-secret";

struct Answer {
    bool success;
    bool noNetwork;
    bool operator==(const Answer&) const = default;
};

class ServerPlayerCallsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        logged = EventsManager::OnUserLogged.Add([this] { ++userLogged; });
        loggedOut = EventsManager::OnUserLoggedOut.Add([this] { ++userLoggedOut; });
        PlatformOnLoopback::SetUp();
    }
    void TearDown() override {
        EventsManager::OnUserLogged.Remove(logged);
        EventsManager::OnUserLoggedOut.Remove(loggedOut);
        PlatformOnLoopback::TearDown();
        Log::SetConfigSource({});
    }

    static std::string Expiration(double seconds) {
        return Engine::DateTime::UtcNow().AddSeconds(seconds).ToRoundTrip();
    }
    static std::string SessionReply() {
        return R"({"Credentials":{"AccessKeyId":")" + std::string(KEY_ID) + R"(","Expiration":")" +
               Expiration(3600) + R"(","SecretKey":")" + SECRET + R"(","SessionToken":")" + TOKEN +
               R"("},"playerId":"player-7","Auth":"auth-text","SessionId":"session-7","identityProvider":"",)"
               R"("Expiration":"","RefreshToken":""})";
    }
    static std::string LoginReply() {
        return R"({"Credentials":{"AccessKeyId":")" + std::string(KEY_ID) + R"(","Expiration":")" +
               Expiration(3600) + R"(","SecretKey":")" + SECRET + R"(","SessionToken":")" + TOKEN +
               R"("},"AuthenticationResult":{"AccessToken":"access-SECRET","RefreshToken":"refresh-SECRET"},)"
               R"("Auth":"auth-text","SessionId":"session-9","PlayerId":"player-9","FirstTimeInGame":false})";
    }

    // The back end of a working sign-in: the loads answer signed with the session.
    void ServeLogin() {
        backEnd.RouteJson("POST", "/v1/auth/vederire/id", 200, SessionReply());
        backEnd.RouteJson("GET", "/v1/auth/vederire/credentials", 200, SessionReply());
        backEnd.RouteJson("POST", "/v1/auth/vederire/sign-in", 200, LoginReply());
        backEnd.RouteJson("POST", "/v1/auth/vederire/refresh", 200, LoginReply());
        backEnd.RouteJson("GET", "/v1/player/payouts/", 200, R"({"methods":[]})");
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-7","nickname":"Nick"})");
        backEnd.RouteJson("*", "/v1/games/*", 200, "[]");
        backEnd.ExpectSignature("/v1/player*", {KEY_ID, SECRET, TOKEN});
    }

    DataManager::LoginCallback Collect() {
        return [this](bool success, bool noNetwork) { answers.push_back({success, noNetwork}); };
    }

    bool LoggedAnywhere(const std::string& fragment) const {
        for (const auto& [type, line] : run.logs())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<Answer> answers;
    int userLogged = 0;
    int userLoggedOut = 0;
    Engine::Event<>::Id logged = 0;
    Engine::Event<>::Id loggedOut = 0;
};

}  // namespace

TEST_F(ServerPlayerCallsTest, AQuickAccountPostsItsBodyWithLoginHeadersAndNoSignatureThenLoadsAndCompletes) {
    ServeLogin();
    AvatarImages avatar;
    avatar.small = "c21hbGw=";
    avatar.big = "Ymln";
    data->SimpleLoginAndRegister("Nick", avatar, "es", Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    run.Steps(3);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
    EXPECT_EQ(userLogged, 1);
    EXPECT_TRUE(data->logged);
    EXPECT_TRUE(data->FirstTimeInGame);

    const auto posts = RequestsTo("/v1/auth/vederire/id");
    ASSERT_EQ(posts.size(), 1u);
    const LoopbackRequest& post = posts[0];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body,
              R"({"nickname":"Nick","avatarImage":{"small":"c21hbGw=","big":"Ymln"},"language":"es"})");
    EXPECT_EQ(post.Header("content-type"), "application/json");
    EXPECT_EQ(post.Header("X-Wyf-Game-Id"), "game-1");
    EXPECT_EQ(post.Header("isGeneralApp"), "False");
    EXPECT_EQ(post.Header("Authorization"), "");
    EXPECT_EQ(post.Header("X-Amz-Security-Token"), "");
    EXPECT_EQ(post.Header("X-Wyf-Build-Type"), "");  // a full build
    // The login headers in their order.
    std::vector<std::string> names;
    for (const auto& [name, value] : post.headers) names.push_back(name);
    const std::vector<std::string> order = {
        "X-Wyf-Game-Id",       "X-Wyf-Sdk-Version", "X-Wyf-Game-Version", "X-Wyf-Analytics-Player-Id",
        "x-wyf-store-version", "x-wyf-device-info", "X-Wyf-Instance-Id",  "X-Wyf-Os",
        "isGeneralApp",        "player-Id",         "X-Wyf-Attribution",  "content-type"};
    std::vector<std::string> seen;
    for (const std::string& name : names)
        if (std::find(order.begin(), order.end(), name) != order.end()) seen.push_back(name);
    EXPECT_EQ(seen, order);

    // Both loads went out signed with the new session, and the session is stored.
    EXPECT_EQ(RequestsTo("/v1/player/payouts/").size(), 1u);
    ASSERT_EQ(RequestsTo("/v1/player").size(), 1u);
    EXPECT_NE(RequestsTo("/v1/player")[0].Header("Authorization"), "");
    const ServerSessionData stored = data->GetLocalData()->GetCredentials();
    EXPECT_EQ(stored.Credentials.SecretKey, SECRET);
    EXPECT_EQ(stored.SessionId, "session-7");
    EXPECT_EQ(data->GetLocalPlayerId(), "player-7");  // from the player record
    EXPECT_GT(data->GetExpireTime(), Engine::DateTime::Now().AddSeconds(3500));
}

TEST_F(ServerPlayerCallsTest, EMailSignInSendsTheCredentialsOnlyInTheBodyAndStoresTheRefreshToken) {
    ServeLogin();
    Log::SetConfigSource([] {
        static const ErrorMonitorConfig debug{true, "debug"};
        return &debug;
    });
    // The login's player read brings the same player's record.
    backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-9","nickname":"Nick"})");
    data->Login("a@b.c", PASSWORD, Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
    EXPECT_EQ(userLogged, 1);
    const auto posts = RequestsTo("/v1/auth/vederire/sign-in");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, std::string(R"({"username":"a@b.c","password":")") + PASSWORD + R"("})");
    EXPECT_EQ(posts[0].Header("content-type"), "application/json");
    EXPECT_EQ(posts[0].Header("Authorization"), "");
    EXPECT_EQ(data->GetRefreshToken(), "refresh-SECRET");
    EXPECT_EQ(data->ServerManager()->serverSessionData.SessionId, "session-9");
    EXPECT_EQ(data->GetPlayerData().playerId, "player-9");
    for (const char* secret : {PASSWORD, SECRET, TOKEN, "refresh-SECRET", "access-SECRET"})
        EXPECT_FALSE(LoggedAnywhere(secret)) << secret;
}

TEST_F(ServerPlayerCallsTest, EMailSignInWithoutEMailOrPasswordOrOfflineSendsNothing) {
    ServeLogin();
    struct Case {
        const char* name;
        const char* email;
        const char* pass;
        bool offline;
        Answer answer;
    } cases[] = {{"no e-mail", "", PASSWORD, false, {false, false}},
                 {"no password", "a@b.c", "", false, {false, false}},
                 {"offline", "a@b.c", PASSWORD, true, {false, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        run.RunFor(c.offline ? 10.0 : 0.0, 0.5);  // a check shortly after another reuses its status
        Engine::Reachability::SetForTests(c.offline ? std::optional(Engine::NetworkReachability::NotReachable)
                                                    : std::nullopt);
        data->Login(c.email, c.pass, Collect());
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        run.Steps(3);
        EXPECT_EQ(answers, (std::vector<Answer>{c.answer}));
        EXPECT_EQ(backEnd.RequestCount(), 0u);
    }
    EXPECT_EQ(userLogged, 0);
}

TEST_F(ServerPlayerCallsTest, TheSilentSignInAtStartTakesTheRefreshTokenOrTheStoredQuickAccount) {
    ServeLogin();
    struct Case {
        const char* name;
        const char* refreshToken;
        const char* playerId;
        double expiresIn;
        const char* path;  // empty: nothing is asked
    } cases[] = {
        {"refresh token, login expired", "refresh-OLD", "player-7", -60, "/v1/auth/vederire/refresh"},
        // Without a stored player id the start keeps the expiry, and a valid login asks nothing.
        {"refresh token, login still valid", "refresh-OLD", "", 600, ""},
        {"quick account", "", "player-7", -60, "/v1/auth/vederire/credentials"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        userLogged = 0;
        backEnd.ClearRequests();
        LocalDataManager* local = data->GetLocalData();
        run.Step(1.5);  // past the duplicate guard of the previous case's loads
        local->SetPlayerId(c.playerId, true);
        local->SetRefreshToken(c.refreshToken, true);
        data->UpdateLoggedExpires(c.expiresIn);
        ServerSessionData session;
        session.Credentials = {KEY_ID, "", SECRET, TOKEN};
        data->SetServerSessionData(session);
        data->ServerManager()->serverSessionData = session;
        data->LoginAuto(Collect());
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        run.Steps(3);
        EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
        EXPECT_EQ(userLogged, 1);
        for (const char* path : {"/v1/auth/vederire/refresh", "/v1/auth/vederire/credentials"})
            EXPECT_EQ(RequestsTo(path).size(), std::string(c.path) == path ? 1u : 0u) << path;
        if (std::string(c.path) == "/v1/auth/vederire/refresh") {
            EXPECT_EQ(RequestsTo(c.path)[0].body, R"({"refreshToken":"refresh-OLD"})");
        }
        if (std::string(c.path) == "/v1/auth/vederire/credentials") {
            EXPECT_EQ(RequestsTo(c.path)[0].Header("X-Wyf-Identity-Id"), "player-7");
        }
    }
}

TEST_F(ServerPlayerCallsTest, TheLoginCompletesWhenBothLoadsHaveAnsweredInEitherOrder) {
    ServeLogin();
    for (const char* late : {"/v1/player/payouts/", "/v1/player"}) {
        SCOPED_TRACE(late);
        answers.clear();
        userLogged = 0;
        data->GetLocalData()->SetPlayerId("player-7", true);
        data->GetLocalData()->SetRefreshToken("", true);
        backEnd.Fault(LoopbackFault::Hold(), late);
        data->LoginAuto(Collect());
        ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
        run.Steps(10);
        EXPECT_TRUE(answers.empty());
        EXPECT_FALSE(data->logged);
        EXPECT_TRUE(calls->LoginCallbacks().at(ServerPlayerCalls::AUTH_ID));
        backEnd.Release();
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        run.Steps(3);
        EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
        EXPECT_EQ(userLogged, 1);
        EXPECT_TRUE(data->logged);
        EXPECT_FALSE(calls->IsAllDataReceived());  // reset for the next login
        backEnd.ClearFaults();
        run.Step(1.5);  // past the duplicate guard
    }
}

TEST_F(ServerPlayerCallsTest, TheFirstFailureAnswersOnceAndResetsTheFlags) {
    struct Case {
        const char* name;
        const char* path;
        LoopbackFault fault;
    } cases[] = {{"sign-in refused", "/v1/auth/vederire/credentials", LoopbackFault::Status(401)},
                 {"sign-in reply unreadable", "/v1/auth/vederire/credentials", LoopbackFault::Malformed()},
                 {"withdrawal information fails", "/v1/player/payouts/", LoopbackFault::Status(500)},
                 {"lobby data fails", "/v1/player", LoopbackFault::Status(500)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServeLogin();
        answers.clear();
        run.Step(1.5);  // past the duplicate guard of the previous case's loads
        backEnd.ClearFaults();
        backEnd.Fault(c.fault, c.path, -1);
        data->GetLocalData()->SetPlayerId("player-7", true);
        data->LoginAuto(Collect());
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_FALSE(data->logged);
        EXPECT_FALSE(calls->LoginCallbacks().at(ServerPlayerCalls::AUTH_ID));
        EXPECT_FALSE(calls->LoginCallbacks().at(ServerPlayerCalls::PLAY_DATA));
        EXPECT_FALSE(calls->LoginCallbacks().at(ServerPlayerCalls::WITHDRAW_INFO_ID));
        // The other load's late answer and the session check's own re-login answer nobody.
        run.RunFor(2.0, 0.5);
        EXPECT_EQ(answers, (std::vector<Answer>{{false, false}}));
    }
    EXPECT_EQ(userLogged, 0);
}

TEST_F(ServerPlayerCallsTest, ALoadThatNeverAnswersFailsTheLoginAfterItsWait) {
    ServeLogin();
    data->GetLocalData()->SetPlayerId("player-7", true);
    // Every try is held: the transfer layer may try a connection again.
    backEnd.Fault(LoopbackFault::Hold(), "/v1/player/payouts/", -1);
    data->LoginAuto(Collect());
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() >= 1; }));
    run.RunFor(ServerPlayerCalls::LOGIN_WAIT - 1.0, 0.5);
    // The held read may already have timed out; either way only one answer, a failure.
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }) || (run.RunFor(2.0, 0.5), !answers.empty()));
    EXPECT_EQ(userLogged, 0);
    EXPECT_FALSE(data->logged);
    // The late reply, and any silent re-login the session check starts after it, answer nobody.
    backEnd.ClearFaults();
    backEnd.Release();
    run.RunFor(2.0, 0.5);
    EXPECT_EQ(answers, (std::vector<Answer>{{false, false}}));
}

TEST_F(ServerPlayerCallsTest, AStoredSessionIsReadBackByANewRunAndSignsTheNextRequest) {
    ServeLogin();
    data->Login("a@b.c", PASSWORD, Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers, (std::vector<Answer>{{true, false}}));
    run.Step(1.5);
    StopApp();

    StartApp();
    ServeLogin();
    EXPECT_TRUE(data->ServerManager()->serverSessionData.IsEmpty());
    bool answered = false;
    calls->GetUserGame([&](bool success, const std::string&) { answered = success; }, "check");
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    const auto reads = RequestsTo("/v1/player");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].Header("X-Amz-Security-Token"), TOKEN);
    EXPECT_EQ(data->ServerManager()->serverSessionData.SessionId, "session-9");
}

TEST_F(ServerPlayerCallsTest, LogOutEmptiesTheStoredSessionAndTheModel) {
    ServeLogin();
    data->Login("a@b.c", PASSWORD, Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(data->logged);
    data->LogOut();
    EXPECT_EQ(userLoggedOut, 1);
    EXPECT_FALSE(data->logged);
    EXPECT_TRUE(data->GetLocalData()->GetCredentials().IsEmpty());
    EXPECT_TRUE(data->ServerManager()->serverSessionData.IsEmpty());
    EXPECT_EQ(data->GetRefreshToken(), "");
    EXPECT_EQ(data->GetPlayerData().playerId, "");
}

TEST_F(ServerPlayerCallsTest, AProviderRefreshWithNoSignInIntegrationAnswersAFailureAtOnce) {
    ServeLogin();
    LocalDataManager* local = data->GetLocalData();
    local->SetIdentityProvider("Google", true);
    local->SetRefreshToken("refresh-OLD", true);
    ASSERT_TRUE(data->IsSocialRefreshAvailable());
    manager->SetNetworkConnectionStatus(3);  // the checker last reported a connection
    data->LoginAuto(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    run.Steps(3);
    EXPECT_EQ(answers, (std::vector<Answer>{{false, false}}));
    EXPECT_TRUE(RequestsTo("/v1/auth/vederire/refresh").empty());
    EXPECT_FALSE(data->IsLoginPending());
}

TEST_F(ServerPlayerCallsTest, TheLoadingBarAwaitsThreeAnswersAndHearsEachOne) {
    ServeLogin();
    int answered = 0;
    int failed = 0;
    EXPECT_EQ(calls->SetLoadingBarCallback([&] { ++answered; }, [&] { ++failed; }), 3);
    data->GetLocalData()->SetPlayerId("player-7", true);
    data->LoginAuto(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(failed, 0);
    calls->RemoveLoadingBarCallback();
}

// From a clean data folder to a quick account, then a second start on the same folder that signs in
// silently with what the first one stored.
TEST_F(ServerPlayerCallsTest, AQuickAccountFromACleanFolderSignsInSilentlyOnTheNextStart) {
    ServeLogin();
    EXPECT_TRUE(data->GetLocalData()->GetCredentials().IsEmpty());
    data->SimpleLoginAndRegister("Nick", AvatarImages{}, "en", Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    run.Steps(3);
    ASSERT_EQ(answers, (std::vector<Answer>{{true, false}}));
    EXPECT_EQ(userLogged, 1);
    run.Step(1.5);
    StopApp();

    StartApp();
    ServeLogin();
    answers.clear();
    EXPECT_FALSE(data->logged);
    data->LoginAuto(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    run.Steps(3);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
    EXPECT_EQ(userLogged, 2);
    EXPECT_TRUE(data->logged);
    // No new account was made; the lobby data was read with the stored session's signature.
    EXPECT_TRUE(RequestsTo("/v1/auth/vederire/id").empty());
    const auto reads = RequestsTo("/v1/player");
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back().Header("X-Amz-Security-Token"), TOKEN);
}
