/*
 * Runs the social sign-in, sign-up and refresh calls against a loopback back end, then checks the
 * request sent, the session stored, the popup shown and the answer handed to the caller. Google()
 * and Apple() build what a provider returns, and LoginReply() builds the server's answer to it.
 * The fixture wires the scripted connectors, the lobby and a listener for re-login notices; each
 * test routes its replies, starts a call, steps time until `answers` fills and only then reads the
 * state. Tests that loop over cases reuse one fixture, so each round has to clear or restore what
 * the previous one left behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/SocialLoginResult.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Native/SocialSignIn.h"
#include "Tests/Code/Core/ScriptedSocialConnectors.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

// These three credentials go into LoginReply and into the signature that ServeLoads expects, so
// the loads after a login are checked against the session that the reply delivered.
constexpr const char* KEY_ID = "ASIA-FED-KEY";
constexpr const char* SECRET = "fed-SECRET-key";
constexpr const char* TOKEN = "fed-TOKEN-value";
constexpr const char* SIGN_FED = "/v1/auth/vederire/sign-fed";
constexpr const char* SIGN_UP_FED = "/v1/auth/vederire/sign-up-fed";
// The doubled slash is part of the address under test. The refresh test compares the start of the
// request target with it, so a tidied path would fail there.
constexpr const char* REFRESH_FED = "/v1//auth/vederire/refresh-fed";

// Leaves the player id and the two Apple fields unset. Pass an empty e-mail to get the "-"
// placeholder in the bodies.
SocialLoginResult Google(std::string email = "g@mail.test") {
    SocialLoginResult r;
    r.accessToken = "google-ACCESS-secret";
    r.email = std::move(email);
    r.provider = "Google";
    r.language = "es";
    return r;
}

// The e-mail is empty by default, so the plain Apple() login body carries "-" in its place.
SocialLoginResult Apple(std::string email = "") {
    SocialLoginResult r;
    r.accessToken = "apple-ACCESS-secret";
    r.email = std::move(email);
    r.provider = "Apple";
    r.authorizationCode = "apple-CODE";
    r.appleUserId = "apple-user-1";
    r.language = "en";
    return r;
}

// Builds a complete login reply that expires an hour from now. An empty refresh token makes the
// client fall back on the provider's access token for renewal.
std::string LoginReply(const std::string& identityProvider, bool firstTime,
                       const std::string& refreshToken = "") {
    // The values are pasted in without JSON escaping, so they must hold no quotes or backslashes.
    return R"({"Credentials":{"AccessKeyId":")" + std::string(KEY_ID) + R"(","Expiration":")" +
           Engine::DateTime::UtcNow().AddSeconds(3600).ToRoundTrip() + R"(","SecretKey":")" + SECRET +
           R"(","SessionToken":")" + TOKEN + R"("},"AuthenticationResult":{},"Auth":"auth-fed",)" +
           R"("SessionId":"session-fed","PlayerId":"player-fed","IdentityProvider":")" + identityProvider +
           R"(","FirstTimeInGame":)" + (firstTime ? "true" : "false") + R"(,"RefreshToken":")" +
           refreshToken + R"("})";
}

// An empty e-mail or player id is written as "-", while empty Apple fields stay "" in the refresh
// body and are left out of the Google login body. Keys are compared as one string, so a changed
// order fails too.
TEST(SocialLoginResultTest, BodiesHoldTheirKeysInOrderWithDashesForEmptyValuesTakenFromTheResult) {
    // Only the provider differs from a valid Google result, which shows that the provider's name
    // alone decides whether a body is built. Both bodies come out empty here.
    SocialLoginResult other = Google();
    other.provider = "DravOnex";
    SocialLoginResult googleRefresh = Google("");
    googleRefresh.playerId = "player-3";
    SocialLoginResult appleRefresh = Apple("a@icloud.test");
    struct Case {
        const char* name;
        std::string body;
        std::string expected;
    } cases[] = {
        {"Google login", Google().GetLoginJson(),
         R"({"accessToken":"google-ACCESS-secret","email":"g@mail.test","identityProvider":"Google","language":"es"})"},
        {"Apple login without e-mail", Apple().GetLoginJson(),
         R"({"accessToken":"apple-ACCESS-secret","email":"-","identityProvider":"Apple",)"
         R"("authorizationCode":"apple-CODE","appleUserId":"apple-user-1","language":"en"})"},
        {"Google refresh", googleRefresh.GetRefreshJson(),
         R"({"accessToken":"google-ACCESS-secret","email":"-","identityProvider":"Google",)"
         R"("authorizationCode":"","appleUserId":"","playerId":"player-3"})"},
        {"Apple refresh without player id", appleRefresh.GetRefreshJson(),
         R"({"accessToken":"apple-ACCESS-secret","email":"a@icloud.test","identityProvider":"Apple",)"
         R"("authorizationCode":"apple-CODE","appleUserId":"apple-user-1","playerId":"-"})"},
        {"another provider's login", other.GetLoginJson(), ""},
        {"another provider's refresh", other.GetRefreshJson(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.body, c.expected) << c.name;
}

// Adds the social connectors, a lobby with one alert popup and the recording of answers and
// notices to the loopback platform. Tests may use `pops` and `lobby` only after SetUp has entered
// the lobby.
class ServerPlayerCallsFederatedTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        // The sign-in state is reached through static calls and does not belong to the fixture, so
        // it is reset before the platform starts. Tests compare sign-out counts with 0 and 1 and
        // need a fresh start.
        Engine::SocialSignIn::Reset();
        PlatformOnLoopback::SetUp();
        Tests::AddScriptedSocialConnectors(*data);
        // With keys standing as their own texts, the alerts can be compared with keys such as
        // "#WARNING". "#UPDATE_AVAILABLE" is not in this list, so the forced-update test asks the
        // localization manager for its text.
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#ACCEPT", "#WARNING", "#EXISTING_ACCOUNT", "#EMAIL_IS_USED_BY_ANOTHER_ACCOUNT",
             "#YOUR_LOGIN_IS_WITH_APPLE", "#YOUR_LOGIN_IS_WITH_GOOGLE", "#YOUR_LOGIN_IS_WITH_ZUV",
             "#LOGIN_OTHER_PLATFORM", "#ERROR_GENERAL"});
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT};
        pops = lobby.Enter(manager, screens, false)->popsManager();
        // Records the provider each notice names. An empty name is recorded as well, so {""} means
        // a notice without a provider and {} means no notice.
        notice = manager->GetDispatcher()->AddListener<std::string>(
            "startLoginWithProvider", [this](const std::string& provider) { notices.push_back(provider); });
    }
    void TearDown() override {
        PlatformOnLoopback::TearDown();
        // Runs after the base teardown, so sign-in changes made while the platform shuts down do
        // not reach the next test.
        Engine::SocialSignIn::Reset();
    }

    // The loads of a login, signed with the federated session.
    void ServeLoads() {
        backEnd.RouteJson("GET", "/v1/player/payouts/", 200, R"({"methods":[]})");
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-fed","nickname":"Nick"})");
        backEnd.RouteJson("*", "/v1/games/*", 200, "[]");
        // The pattern covers both the player and the payouts requests. The tournament and games
        // routes get no signature check here.
        backEnd.ExpectSignature("/v1/player*", {KEY_ID, SECRET, TOKEN});
    }

    // A quick account on the device, with a session that signs its requests.
    void StoreQuickAccount() {
        // The stored player id is what leads a login that is not an account switch to sign-up-fed
        // instead of sign-fed.
        data->GetLocalData()->SetPlayerId("player-quick", true);
        data->UpdateLoggedExpires(600);
        ServerSessionData session;
        session.Credentials = {"ASIA-QUICK", "", "quick-SECRET", "quick-TOKEN"};
        // The session goes both to the data manager and to the server manager's own field, so the
        // stored session and the one in use agree.
        data->SetServerSessionData(session);
        data->ServerManager()->serverSessionData = session;
        backEnd.ExpectSignature(SIGN_UP_FED, {"ASIA-QUICK", "quick-SECRET", "quick-TOKEN"});
    }

    // Every call of the callback appends, so comparing `answers` with a one-element vector proves
    // both the result and that the caller was answered once. The callback holds `this` and must
    // not run after the fixture is gone.
    ServerPlayerCalls::InitialDataLoaded Collect() {
        return [this](bool success) { answers.push_back(success); };
    }

    // Gives up after ten seconds and returns false. Assert on the result before using Alert(),
    // because the tests read the popup straight after it.
    bool WaitForPopup() {
        return StepUntilIo(
            run, [&] { return pops->Current() != nullptr; }, std::chrono::seconds(10), 0.25);
    }

    // The alert on screen, with its title, text and button as it was handed them.
    Tests::TestPopup* Alert() const { return Tests::PopupNamed(lobby.ui(), PopupTypes::ALERT); }
    // The player closes the alert as the stock alert does: its close event runs once and forgets
    // its listeners, then the alert closes at once (these warnings force-close) or steps back.
    void CloseCurrent() {
        Tests::TestPopup* alert = Alert();
        // Read before GoBack, because the close listeners run inside that call and may start
        // further work on the popups.
        const bool force = alert->useForceClose;
        // The qualified name calls the base class version directly, without virtual dispatch, so
        // an override in TestPopup is not used here.
        alert->VEDErire::PopUp::GoBack();
        if (force)
            pops->ForceClose(false);
        else
            pops->GoBack();
    }

    Tests::TestLobby lobby{run};
    // Set in SetUp from the lobby's user interface and not deleted here.
    PopsManager* pops = nullptr;
    std::vector<bool> answers;
    std::vector<std::string> notices;
    Dispatcher::ListenerId notice;
};

// The road depends on two facts: sign-up-fed is taken when a player id is stored and the call is
// not a switch. With quickAccount and switching both true, the login therefore still goes to
// sign-fed.
TEST_F(ServerPlayerCallsFederatedTest, SignFedOrSignUpFedFollowTheStoredPlayerIdAndTheAccountSwitch) {
    struct Case {
        const char* name;
        bool quickAccount;
        bool switching;
        const char* path;
    } cases[] = {{"no stored player", false, false, SIGN_FED},
                 {"quick account, switching", true, true, SIGN_FED},
                 {"quick account joins the provider", true, false, SIGN_UP_FED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->LogOut();  // a device without account or provider
        run.Step(1.5);   // past the duplicate guard
        // The request log is emptied so that the count of one below covers this round alone.
        backEnd.ClearRequests();
        answers.clear();
        ServeLoads();
        // Both addresses get a good reply, so a login sent down the wrong road would show up in
        // the request counts below instead of as a network failure.
        backEnd.RouteJson("POST", SIGN_FED, 200, LoginReply("Google", true));
        // This reply names no identity provider. The checks below still expect "Google" in the
        // stored session, so the provider of the login itself has to fill the gap.
        backEnd.RouteJson("POST", SIGN_UP_FED, 200, LoginReply("", true));
        if (c.quickAccount) StoreQuickAccount();
        calls->SocialLogin(Google(), Collect(), c.switching, false);
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        // A few more steps after the first answer give a second, unwanted one the chance to appear
        // before the comparison.
        run.Steps(3);
        EXPECT_EQ(answers, std::vector<bool>{true});

        const auto posts = RequestsTo(c.path);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(RequestsTo(std::string(c.path) == SIGN_FED ? SIGN_UP_FED : SIGN_FED).size(), 0u);
        EXPECT_EQ(posts[0].body, Google().GetLoginJson());
        // A prefix match, so a charset after the media type is accepted.
        EXPECT_EQ(posts[0].Header("content-type").rfind("application/json", 0), 0u);
        // sign-fed goes with the login headers and no signature; sign-up-fed is signed with the quick
        // account.
        EXPECT_EQ(posts[0].Header("Authorization").empty(), !c.quickAccount || c.switching);
        if (std::string(c.path) == SIGN_FED) {
            EXPECT_EQ(posts[0].Header("X-Wyf-Game-Id"), "game-1");
        }

        // The session, the provider's token and the provider are kept; the reply's first-time flag is taken.
        const ServerSessionData stored = data->GetLocalData()->GetCredentials();
        EXPECT_EQ(stored.SessionId, "session-fed");
        EXPECT_EQ(stored.identityProvider, "Google");
        EXPECT_EQ(data->GetLocalData()->GetAccessToken(), "google-ACCESS-secret");
        EXPECT_EQ(data->GetLocalData()->GetIdentityProvider(), "Google");
        // No refresh token in the reply: the provider's access token renews the session.
        EXPECT_EQ(data->GetRefreshToken(), "google-ACCESS-secret");
        EXPECT_EQ(data->ServerManager()->authenticationResult.AccessToken, "google-ACCESS-secret");
        EXPECT_TRUE(data->FirstTimeInGame);
        EXPECT_TRUE(data->logged);
        EXPECT_EQ(data->GetLocalPlayerId(), "player-fed");
        run.Step(1.5);
    }
}

// The refresh differs from a login in two ways checked here: it sends the stored player id
// whatever the caller put in the result, and it leaves FirstTimeInGame as it was.
TEST_F(ServerPlayerCallsFederatedTest,
       TheRefreshPostsToTheDoubleSlashAddressAndKeepsTheRunningFirstTimeFlag) {
    ServeLoads();
    backEnd.RouteJson("POST", REFRESH_FED, 200, LoginReply("Google", false, "refresh-FED-secret"));
    data->GetLocalData()->SetPlayerId("player-fed", true);
    // Set against the reply, which says false. If the refresh took the reply's flag, the check at
    // the end would see false.
    data->FirstTimeInGame = true;
    SocialLoginResult result = Google();
    result.playerId = "ignored";
    calls->SocialRefresh(result, Collect());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    const auto posts = RequestsTo(REFRESH_FED);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].target.rfind("/v1//auth/vederire/refresh-fed", 0), 0u);
    result.playerId = "player-fed";  // the stored id, not the caller's
    EXPECT_EQ(posts[0].body, result.GetRefreshJson());
    EXPECT_EQ(posts[0].Header("Authorization"), "");
    EXPECT_TRUE(data->FirstTimeInGame);
    // This reply carries a refresh token of its own, which takes precedence over the provider's
    // access token.
    EXPECT_EQ(data->GetRefreshToken(), "refresh-FED-secret");
}

// The reply is a valid 200, but it names Apple for a Google login. That must count as a failure
// before anything is stored or loaded, which is why the player request is expected to be absent.
TEST_F(ServerPlayerCallsFederatedTest, AReplyOfAnotherProviderKeepsNoSessionSignsTheProviderOutAndWarns) {
    ServeLoads();
    backEnd.RouteJson("POST", SIGN_FED, 200, LoginReply("Apple", false));
    // Opened beforehand so that the warning does not wait for the user interface.
    manager->zuvIsOpen = true;
    calls->SocialLogin(Google(), Collect(), false, true);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(data->GetLocalData()->GetCredentials().IsEmpty());
    EXPECT_EQ(data->GetLocalData()->GetAccessToken(), "");
    EXPECT_EQ(data->GetLocalData()->GetIdentityProvider(), "");
    EXPECT_FALSE(data->logged);
    EXPECT_EQ(Engine::SocialSignIn::LogOutCount(Engine::SocialProvider::Google), 1);
    EXPECT_TRUE(RequestsTo("/v1/player").empty());

    ASSERT_TRUE(WaitForPopup());
    ErrorManager* errors = manager->GetErrorManager();
    // The expected text goes through the error manager twice: the description found for code 411
    // is itself looked up as an error. Building it the same way keeps the test independent of the
    // wording.
    const std::string text =
        errors->GetErrorByCode("411", "Trying loging in multiple platforms").ErrorDescription;
    EXPECT_EQ(Alert()->Text(1), errors->GetError(text).ErrorDescription);
    EXPECT_EQ(Alert()->Text(0), "#WARNING");
    EXPECT_EQ(Alert()->Text(2), "#ACCEPT");
    EXPECT_TRUE(Alert()->useForceClose);
    EXPECT_TRUE(calls->IsSocialErrorShown());
    // Closing the alert is what clears the shown flag and sends the notice, so both are checked
    // only after this call.
    CloseCurrent();
    EXPECT_FALSE(calls->IsSocialErrorShown());
    EXPECT_EQ(notices, std::vector<std::string>{""});  // no mismatch named a provider
}

// The provider comes from the server's message, not from the request: each round signs in with
// Apple, yet the first row must lead to Google. In the last row the name in the message and the
// name for the new login differ, so the two must not be compared directly.
TEST_F(ServerPlayerCallsFederatedTest, AServerMismatchNamesTheProviderToSignInWithWhenTheWarningCloses) {
    struct Case {
        const char* provider;
        const char* description;
        const char* relogin;
    } cases[] = {{"Google", "#YOUR_LOGIN_IS_WITH_GOOGLE", "Google"},
                 {"Apple", "#YOUR_LOGIN_IS_WITH_APPLE", "Apple"},
                 {"vEdErire", "#YOUR_LOGIN_IS_WITH_ZUV", "DravOnex"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provider);
        answers.clear();
        notices.clear();
        backEnd.RouteJson("POST", SIGN_FED, 409,
                          std::string(R"({"message":"identity_provider_mismatched, registered with )") +
                              c.provider + R"("})");
        calls->SocialLogin(Apple("a@icloud.test"), Collect(), false, true);
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(calls->MakeReLoginWith(), c.relogin);
        // The warning waits for the platform's user interface.
        run.RunFor(3.0, 0.5);
        EXPECT_EQ(pops->Current(), nullptr);
        manager->zuvIsOpen = true;
        ASSERT_TRUE(WaitForPopup());
        EXPECT_EQ(Alert()->Text(1), c.description);
        // The notice belongs to the closing of the alert. Sending it when the alert opens would
        // start another login behind the warning.
        EXPECT_TRUE(notices.empty());
        CloseCurrent();
        EXPECT_EQ(notices, std::vector<std::string>{c.relogin});
        // Closed again so that the next round can also show its warning being held back.
        manager->zuvIsOpen = false;
        run.Step(1.5);
    }
}

TEST_F(ServerPlayerCallsFederatedTest, ASecondSocialErrorWhileTheWarningIsOpenOnlyHidesTheLoadingIndicator) {
    backEnd.RouteJson("POST", SIGN_FED, 409, R"({"message":"identity_provider_mismatched Google"})");
    manager->zuvIsOpen = true;
    calls->SocialLogin(Google(), Collect(), false, true);
    ASSERT_TRUE(WaitForPopup());
    // Taken once the first warning is up, so a sign-out caused by the first error is already
    // included and only the second error could raise the count.
    const int logOuts = Engine::SocialSignIn::LogOutCount(Engine::SocialProvider::Google);
    int hides = 0;
    // The listener captures a local by reference and is added to a static event, so it has to be
    // removed before the test ends.
    auto hidden = UIEvents::OnHideLoading.Add([&](bool) { ++hides; });
    answers.clear();
    // Lets enough time pass for the second login not to be dropped as a duplicate of the first.
    run.Step(1.5);
    calls->SocialLogin(Google("other@mail.test"), Collect(), false, true);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    run.RunFor(3.0, 0.5);
    UIEvents::OnHideLoading.Remove(hidden);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Alert()->inits, 1);  // the second error opened no alert of its own
    EXPECT_EQ(Engine::SocialSignIn::LogOutCount(Engine::SocialProvider::Google), logOuts);
    // A lower bound, since other steps of the login may hide the indicator too.
    EXPECT_GE(hides, 1);
    CloseCurrent();
    // One notice from the first mismatch is expected. The second error must neither add another
    // nor replace the provider to sign in with.
    EXPECT_EQ(notices, std::vector<std::string>{"Google"});
}

// A 400 with the code "need_update" is handled apart from the sign-in errors: the update prompt
// opens, the social error counts as shown and the provider stays signed in.
TEST_F(ServerPlayerCallsFederatedTest, TheForcedUpdateCodeAsksForTheUpdateAndKeepsLaterWarningsAway) {
    backEnd.RouteJson("POST", SIGN_FED, 400, R"({"message":"old","code":"need_update"})");
    int loadingBarFailures = 0;
    // The failure callback captures a local by reference, so it is removed at the end of the test
    // while that local still exists.
    calls->SetLoadingBarCallback({}, [&] { ++loadingBarFailures; });
    manager->zuvIsOpen = true;
    calls->SocialLogin(Google(), Collect(), false, true);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_GE(loadingBarFailures, 1);
    EXPECT_TRUE(calls->IsSocialErrorShown());
    run.RunFor(3.0, 0.5);
    // The one popup is the forced-update prompt; no sign-in warning follows it.
    ASSERT_NE(pops->Current(), nullptr);
    EXPECT_EQ(pops->Current()->Type, PopupTypes::ALERT);
    EXPECT_EQ(Alert()->Text(0),
              manager->GetLocalizationManager()->GetLocalizedText("#UPDATE_AVAILABLE", true));
    EXPECT_EQ(Alert()->inits, 1);
    EXPECT_EQ(Engine::SocialSignIn::LogOutCount(Engine::SocialProvider::Google), 0);
    calls->RemoveLoadingBarCallback();
}

// Here the mismatch answers a sign-up, so the quick account must survive it. The provider is
// signed out only when the player closes the alert, and no notice follows because the message
// names no provider to sign in with.
TEST_F(ServerPlayerCallsFederatedTest, ASignUpMismatchWarnsAtOnceAboutTheExistingAccountAndSignsOutOnClose) {
    StoreQuickAccount();
    backEnd.RouteJson("POST", SIGN_UP_FED, 409,
                      R"({"message":"identity_provider_mismatched Another account"})");
    calls->SocialLogin(Google(), Collect(), false, true);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // zuvIsOpen is left unset in this test, so a warning that waited for the user interface would
    // not be on screen yet.
    ASSERT_NE(pops->Current(), nullptr);  // no wait for the user interface
    EXPECT_EQ(Alert()->Text(0), "#EXISTING_ACCOUNT");
    EXPECT_EQ(Alert()->Text(1), "#EMAIL_IS_USED_BY_ANOTHER_ACCOUNT");
    EXPECT_EQ(calls->MakeReLoginWith(), "");
    EXPECT_EQ(Engine::SocialSignIn::LogOutCount(Engine::SocialProvider::Google), 0);
    CloseCurrent();
    EXPECT_EQ(Engine::SocialSignIn::LogOutCount(Engine::SocialProvider::Google), 1);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(data->GetLocalPlayerId(), "player-quick");  // kept
}

TEST_F(ServerPlayerCallsFederatedTest, NoNetworkAtSignInSignsTheProviderOutDeletesItsDataAndFailsTheLogin) {
    LocalDataManager* local = data->GetLocalData();
    // All four values are filled in first, so the empty strings checked below prove a deletion and
    // not just a fresh device.
    local->SetAccessToken("old-ACCESS", true);
    local->SetIdentityProvider("Google", true);
    local->SetRefreshToken("old-REFRESH", true);
    local->SetPlayerId("player-old", true);
    run.RunFor(10.0, 0.5);  // past the reuse of the last connection check
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    calls->SocialLogin(Google(), Collect(), false, true);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(local->GetAccessToken(), "");
    EXPECT_EQ(local->GetIdentityProvider(), "");
    EXPECT_EQ(local->GetRefreshToken(), "");
    EXPECT_EQ(local->GetPlayerId(), "");
    EXPECT_GE(Engine::SocialSignIn::LogOutCount(Engine::SocialProvider::Google), 1);
    // The login has to stop at the connection check, before a request leaves the device.
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

// Covers held, unreadable and dropped replies. In each case the caller gets one false, the stored
// credentials stay as they were and no login remains pending.
TEST_F(ServerPlayerCallsFederatedTest, EveryFederatedRoadAnswersOnceWhenTheReplyNeverComesOrIsBroken) {
    struct Case {
        const char* name;
        bool quickAccount;
        bool refresh;
        const char* path;
        LoopbackFault fault;
    } cases[] = {
        {"sign-fed held", false, false, SIGN_FED, LoopbackFault::Hold()},
        {"refresh-fed held", false, true, REFRESH_FED, LoopbackFault::Hold()},
        {"sign-up-fed held", true, false, SIGN_UP_FED, LoopbackFault::Hold()},
        {"sign-fed unreadable", false, false, SIGN_FED, LoopbackFault::Malformed()},
        {"sign-up-fed unreadable", true, false, SIGN_UP_FED, LoopbackFault::Malformed()},
        {"refresh-fed dropped", false, true, REFRESH_FED, LoopbackFault::Drop()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        backEnd.ClearFaults();
        // The route itself would answer 200 with a full login reply; the fault set on the same
        // path is what keeps that reply from arriving intact.
        backEnd.RouteJson("POST", c.path, 200, LoginReply("", false));
        backEnd.Fault(c.fault, c.path, -1);
        if (c.quickAccount) StoreQuickAccount();
        // Taken after StoreQuickAccount, which writes a session of its own. An earlier snapshot
        // would differ from the stored credentials even if the login changed nothing.
        const ServerSessionData before = data->GetLocalData()->GetCredentials();
        if (c.refresh)
            calls->SocialRefresh(Google(), Collect());
        else
            calls->SocialLogin(Google(), Collect(), false, true);
        // Runs one second past the login wait, so a held request has to be ended by that limit and
        // not by a reply.
        run.RunFor(ServerPlayerCalls::LOGIN_WAIT + 1.0, 0.5);
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        backEnd.ClearFaults();
        // Lets the held replies go after the caller was answered. The time run afterwards would
        // expose a late reply that answers again or stores its session.
        backEnd.Release();
        run.RunFor(3.0, 0.5);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(data->GetLocalData()->GetCredentials(), before);  // nothing stored is lost
        EXPECT_FALSE(calls->IsLoginPending());
        while (pops->Current()) CloseCurrent();
        // Without this, the quick account of "sign-up-fed held" would remain and send the next
        // row, "sign-fed unreadable", to sign-up-fed.
        data->GetLocalData()->SetPlayerId("", true);
    }
}

TEST_F(ServerPlayerCallsFederatedTest, ALoginReplyCutInsideItsCredentialsKeepsThemOutOfTheLog) {
    const std::string whole = LoginReply("Google", false);
    // Keeps everything up to the secret's last character and drops its closing quote. The secret
    // has 14 characters, so if it starts at byte p the cut is p + 14 bytes long, and that is the
    // position the reader must report.
    const std::string cut = whole.substr(0, whole.find(SECRET) + std::strlen(SECRET));
    backEnd.Route("POST", SIGN_FED,
                  [cut](const Tests::LoopbackRequest&) { return Tests::LoopbackReply::Json(200, cut); });
    // Capturing starts before the login so that every message about the broken reply is included
    // in the search for the secret.
    Engine::Testing::LogCapture log;
    calls->SocialLogin(Google(), Collect(), false, true);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The reader says what went wrong and where, and nothing of what it read.
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "missing closing quote at byte " + std::to_string(cut.size()) + " of "))
        << log.All();
    EXPECT_EQ(log.All().find(SECRET), std::string::npos) << log.All();
    while (pops->Current()) CloseCurrent();
}

}  // namespace
