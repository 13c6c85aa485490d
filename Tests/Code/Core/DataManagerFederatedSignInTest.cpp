#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppleKeychainManager.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Native/SocialSignIn.h"
#include "Tests/Code/Core/ScriptedSocialConnectors.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Engine::SocialProvider;
using Engine::SocialSignIn;

namespace {

constexpr const char* KEY_ID = "ASIA-FED-KEY";
constexpr const char* SECRET = "fed-SECRET-key";
constexpr const char* TOKEN = "fed-TOKEN-value";

struct Answer {
    bool success;
    bool noNetwork;
    bool operator==(const Answer&) const = default;
};

Engine::SocialAccount GoogleAccount() {
    Engine::SocialAccount account;
    account.accessToken = "google-ACCESS-secret";
    account.email = "g@mail.test";
    account.language = "es";
    return account;
}

class DataManagerFederatedSignInTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        SocialSignIn::Reset();
        logged = EventsManager::OnUserLogged.Add([this] { ++userLogged; });
        PlatformOnLoopback::SetUp();
        Tests::AddScriptedSocialConnectors(*data);
        // The checker last reported a connection: a failure is not a missing network.
        manager->SetNetworkConnectionStatus(3);
    }
    void TearDown() override {
        EventsManager::OnUserLogged.Remove(logged);
        PlatformOnLoopback::TearDown();
        SocialSignIn::Reset();
    }

    static std::string LoginReply(const std::string& identityProvider) {
        return R"({"Credentials":{"AccessKeyId":")" + std::string(KEY_ID) + R"(","Expiration":")" +
               Engine::DateTime::UtcNow().AddSeconds(3600).ToRoundTrip() + R"(","SecretKey":")" + SECRET +
               R"(","SessionToken":")" + TOKEN + R"("},"AuthenticationResult":{},"Auth":"auth-fed",)" +
               R"("SessionId":"session-fed","PlayerId":"player-fed","IdentityProvider":")" +
               identityProvider + R"(","FirstTimeInGame":false,"RefreshToken":"refresh-FED"})";
    }

    // The back end of a working federated sign-in, as the sign-in tests serve the loads.
    void ServeFederated() {
        backEnd.RouteJson("POST", "/v1/auth/vederire/sign-fed", 200, LoginReply("Google"));
        backEnd.RouteJson("POST", "/v1//auth/vederire/refresh-fed", 200, LoginReply("Google"));
        backEnd.RouteJson("POST", "/v1/auth/vederire/refresh", 200, LoginReply(""));
        backEnd.RouteJson("GET", "/v1/player/payouts/", 200, R"({"methods":[]})");
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-fed","nickname":"Nick"})");
        backEnd.RouteJson("*", "/v1/games/*", 200, "[]");
        backEnd.ExpectSignature("/v1/player*", {KEY_ID, SECRET, TOKEN});
    }

    DataManager::LoginCallback Collect(std::vector<Answer>& into) {
        return [&into](bool success, bool noNetwork) { into.push_back({success, noNetwork}); };
    }
    DataManager::LoginCallback Collect() { return Collect(answers); }

    std::vector<Answer> answers;
    int userLogged = 0;
    Engine::Event<>::Id logged = 0;
};

TEST_F(DataManagerFederatedSignInTest, AGoogleSignInRunsThroughTheDevicesSignInToTheServerAndCompletes) {
    ServeFederated();
    Log::SetConfigSource([] {
        static const ErrorMonitorConfig debug{true, "debug"};
        return &debug;
    });
    SocialSignIn::ScriptLogin(SocialProvider::Google, SocialSignIn::Reply::Succeed, GoogleAccount());
    data->SocialMediaSDKLogin(Collect(), "Google", false, false, true);
    EXPECT_EQ(SocialSignIn::LoginCount(SocialProvider::Google), 1);
    EXPECT_EQ(loading.Requests() > 0, true);
    run.Step();  // the provider answers on the frame loop, not inside the call
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    run.Steps(3);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
    EXPECT_EQ(userLogged, 1);
    EXPECT_TRUE(data->logged);

    const auto posts = RequestsTo("/v1/auth/vederire/sign-fed");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(
        posts[0].body,
        R"({"accessToken":"google-ACCESS-secret","email":"g@mail.test","identityProvider":"Google","language":"es"})");
    EXPECT_EQ(RequestsTo("/v1/player/payouts/").size(), 1u);
    EXPECT_EQ(data->GetLocalData()->GetCredentials().identityProvider, "Google");
    EXPECT_EQ(data->GetLocalData()->GetIdentityProvider(), "Google");
    EXPECT_TRUE(data->IsSocialRefreshAvailable());

    ASSERT_NE(manager->analytics(), nullptr);
    const auto& sent = manager->analytics()->sent();
    const auto logIn =
        std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.eventName == "LogIn"; });
    ASSERT_NE(logIn, sent.end());
    EXPECT_EQ(logIn->properties, (VEDErire::AnalyticsProperties{{"Google", "Success"}}));
    for (const char* secret : {"google-ACCESS-secret", SECRET, TOKEN, "refresh-FED"})
        for (const auto& [type, line] : run.logs()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    Log::SetConfigSource({});
}

TEST_F(DataManagerFederatedSignInTest,
       TheSilentSignInWithAStoredProviderTakesTheProviderRefreshAndCompletes) {
    ServeFederated();
    LocalDataManager* local = data->GetLocalData();
    local->SetIdentityProvider("Google", true);
    local->SetRefreshToken("refresh-OLD", true);
    local->SetPlayerId("player-fed", true);
    SocialSignIn::ScriptRefresh(SocialProvider::Google, SocialSignIn::Reply::Succeed, GoogleAccount());
    data->LoginAuto(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    run.Steps(3);
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
    EXPECT_EQ(userLogged, 1);
    EXPECT_EQ(SocialSignIn::RefreshCount(SocialProvider::Google), 1);
    EXPECT_EQ(SocialSignIn::LoginCount(SocialProvider::Google), 0);
    EXPECT_TRUE(RequestsTo("/v1/auth/vederire/refresh").empty());
    const auto posts = RequestsTo("/v1//auth/vederire/refresh-fed");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].body.find(R"("playerId":"player-fed")"), std::string::npos);
    EXPECT_FALSE(data->IsSocialProcessInProgress());

    // A later provider sign-in with the refresh possible takes the refresh road too.
    answers.clear();
    run.Step(1.5);
    data->SocialMediaSDKLogin(Collect(), "Google", false, true, true);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(SocialSignIn::RefreshCount(SocialProvider::Google), 2);
    EXPECT_EQ(SocialSignIn::LoginCount(SocialProvider::Google), 0);
}

TEST_F(DataManagerFederatedSignInTest, ARefreshWhileAnotherWaitsIsDroppedAndANewOneRunsAfterTheFirstEnds) {
    data->GetLocalData()->SetIdentityProvider("Apple", true);
    data->GetLocalData()->SetAccessToken("apple-ACCESS", true);
    SocialSignIn::ScriptRefresh(SocialProvider::Apple, SocialSignIn::Reply::Hold);
    std::vector<Answer> first;
    std::vector<Answer> second;
    data->SocialSDKRefreshLogin(Collect(first), "");
    data->SocialSDKRefreshLogin(Collect(second), "Apple");
    EXPECT_EQ(SocialSignIn::RefreshCount(SocialProvider::Apple), 1);
    run.RunFor(2.0, 0.5);
    EXPECT_TRUE(first.empty());
    SocialSignIn::ReleaseHeld(false);
    ASSERT_TRUE(StepUntil([&] { return !first.empty(); }));
    run.RunFor(2.0, 0.5);
    EXPECT_EQ(first, (std::vector<Answer>{{false, false}}));
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(data->IsSocialProcessInProgress());

    SocialSignIn::ScriptRefresh(SocialProvider::Apple, SocialSignIn::Reply::Fail);
    std::vector<Answer> third;
    data->SocialSDKRefreshLogin(Collect(third), "");
    ASSERT_TRUE(StepUntil([&] { return !third.empty(); }));
    EXPECT_EQ(SocialSignIn::RefreshCount(SocialProvider::Apple), 2);
    EXPECT_TRUE(second.empty());
}

TEST_F(DataManagerFederatedSignInTest,
       AProviderRefreshThatNeverAnswersFailsAfterItsWaitAndALateAnswerCountsForNothing) {
    ServeFederated();
    data->GetLocalData()->SetIdentityProvider("Google", true);
    data->GetLocalData()->SetRefreshToken("refresh-OLD", true);
    SocialSignIn::ScriptRefresh(SocialProvider::Google, SocialSignIn::Reply::Hold, GoogleAccount());
    data->SocialSDKRefreshLogin(Collect(), "");
    run.RunFor(DataManager::SOCIAL_REFRESH_WAIT - 1.0, 0.5);
    EXPECT_TRUE(answers.empty());
    run.RunFor(2.0, 0.5);
    EXPECT_EQ(answers, (std::vector<Answer>{{false, false}}));
    EXPECT_FALSE(data->IsSocialProcessInProgress());
    SocialSignIn::ReleaseHeld(true);
    run.RunFor(2.0, 0.5);
    EXPECT_TRUE(RequestsTo("/v1//auth/vederire/refresh-fed").empty());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DataManagerFederatedSignInTest,
       AFailedMissingOrUnknownProviderAnswersAFailureAndHidesTheLoadingIndicator) {
    struct Case {
        const char* name;
        const char* provider;
        bool removeConnector;
        bool refresh;
        bool offline = false;  // the checker last reported no connection
    } cases[] = {{"Google fails", "Google", false, false},
                 {"Apple fails", "Apple", false, false},
                 {"Apple fails offline", "Apple", false, false, true},
                 {"Google login not connected", "Google", true, false},
                 {"another provider", "DravOnex", false, false},
                 {"Apple refresh fails", "Apple", false, true},
                 {"Apple refresh not connected", "Apple", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        data->GetLocalData()->SetIdentityProvider(c.refresh ? c.provider : "", true);
        data->GetLocalData()->SetAccessToken(c.refresh ? "token" : "", true);
        if (c.removeConnector) {
            if (c.refresh)
                data->AddAppleRefreshConnector({});
            else
                data->AddGoogleLoginConnector({});
        }
        loading.Reset();
        // Really offline: the sign-in's own analytics event checks the connection as it goes out,
        // past the reuse of the last check.
        if (c.offline) run.RunFor(1.0, 0.5);
        Engine::Reachability::SetForTests(c.offline ? std::optional(Engine::NetworkReachability::NotReachable)
                                                    : std::nullopt);
        manager->SetNetworkConnectionStatus(c.offline ? 0 : 3);
        data->SocialMediaSDKLogin(Collect(), c.provider, false, true, true);
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        run.Steps(3);
        if (c.offline) {
            // Online again for the next case, past the reuse of the offline check.
            Engine::Reachability::SetForTests(std::nullopt);
            run.RunFor(1.0, 0.5);
        }
        EXPECT_EQ(answers, (std::vector<Answer>{{false, c.offline}}));
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_EQ(loading.UnmatchedHides(), 0);
        EXPECT_FALSE(data->IsLoginPending());
        EXPECT_FALSE(data->IsSocialProcessInProgress());
    }
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(DataManagerFederatedSignInTest, AFullLogOutRunsTheLogOutConnectorsOfTheStoredProviderAndToken) {
    struct Case {
        const char* name;
        const char* provider;
        const char* accessToken;
        int google;
        int apple;
    } cases[] = {{"Google with an access token", "Google", "token", 1, 0},
                 {"Google without an access token", "Google", "", 1, 1},
                 {"Apple without an access token", "Apple", "", 0, 1},
                 {"own account with a token", "", "token", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocialSignIn::Reset();
        data->GetLocalData()->SetIdentityProvider(c.provider, true);
        data->GetLocalData()->SetAccessToken(c.accessToken, true);
        data->LogOut();
        EXPECT_EQ(SocialSignIn::LogOutCount(SocialProvider::Google), c.google);
        EXPECT_EQ(SocialSignIn::LogOutCount(SocialProvider::Apple), c.apple);
    }
}

TEST_F(DataManagerFederatedSignInTest, AProviderLogOutSignsThatProviderOutAndDeletesItsDataOnlyWhenAsked) {
    LocalDataManager* local = data->GetLocalData();
    for (bool deleteData : {false, true}) {
        SCOPED_TRACE(deleteData);
        SocialSignIn::Reset();
        local->SetAccessToken("token", true);
        local->SetIdentityProvider("Apple", true);
        local->SetRefreshToken("refresh", true);
        local->SetPlayerId("player", true);
        data->LogOut("Apple", deleteData);
        EXPECT_EQ(SocialSignIn::LogOutCount(SocialProvider::Apple), 1);
        EXPECT_EQ(SocialSignIn::LogOutCount(SocialProvider::Google), 0);
        EXPECT_EQ(local->GetAccessToken().empty(), deleteData);
        EXPECT_EQ(local->GetIdentityProvider().empty(), deleteData);
        EXPECT_EQ(local->GetRefreshToken().empty(), deleteData);
        EXPECT_EQ(local->GetPlayerId().empty(), deleteData);
    }
}

TEST_F(DataManagerFederatedSignInTest,
       TheNativeCredentialStorageAnswersAtOnceAndTheKeychainSignInNeedsAnAccount) {
    std::vector<bool> saved;
    data->SaveUserAccountInKeychain("a@b.c", "pass", [&](bool ok) { saved.push_back(ok); });
    EXPECT_EQ(saved, std::vector<bool>{false});
    bool finished = false;
    data->CheckNativeStorage([&] { finished = true; });
    EXPECT_TRUE(finished);
    std::vector<bool> credentials;
    data->CheckAppCredentials([&](bool ok) { credentials.push_back(ok); });
    EXPECT_EQ(credentials, std::vector<bool>{true});
    EXPECT_EQ(data->GetUserIdentifierAccountInKeychain(), "");
    data->RevokeIOSAppCredential();
    EXPECT_EQ(SocialSignIn::AppleCredentialStatusCount(), 1);
    EXPECT_TRUE(data->ApplePlatformSupported());

    // The keychain holds no account on this platform: a failure at once, nothing sent.
    data->AutoLoginTransparent(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<Answer>{{false, false}}));
    EXPECT_TRUE(RequestsTo("/v1/auth/vederire/sign-in").empty());

    // With an account it signs in with it.
    backEnd.RouteJson("POST", "/v1/auth/vederire/sign-in", 200, LoginReply(""));
    ServeFederated();
    answers.clear();
    data->GetKeychainManager()->m_keychainUserAccount = {"a@b.c", "pass-SECRET"};
    data->AutoLoginTransparent(Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
    ASSERT_EQ(RequestsTo("/v1/auth/vederire/sign-in").size(), 1u);
}

TEST_F(DataManagerFederatedSignInTest, TheAppleManualSignInAnswersTheManualLoginConnector) {
    ServeFederated();
    backEnd.RouteJson("POST", "/v1/auth/vederire/sign-in", 200, LoginReply(""));
    data->AddAppleManualLoginConnector(Collect());
    data->AppleManualLogin("a@b.c", "pass-SECRET");
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<Answer>{{true, false}}));
    ASSERT_EQ(RequestsTo("/v1/auth/vederire/sign-in").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/auth/vederire/sign-in")[0].body,
              R"({"username":"a@b.c","password":"pass-SECRET"})");
}

}  // namespace
