/*
 * Drives the Google and Apple sign-in managers against scripted provider answers and checks what
 * reaches the caller, the alert, the local data and the log. The fixture enters a lobby with an
 * alert popup; a test then wakes a sign-in module, scripts the provider's reply, starts a sign-in
 * or a renewal and steps the run until an answer or a counter shows the outcome. The provider
 * script and the Google retry counter are static, so they are reset around each test. The Apple
 * tests add a fixture that switches platform support on before the module wakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Account/AppleManager.h"
#include "Code/Account/GoogleManager.h"
#include "Code/Account/Module_AppleSign.h"
#include "Code/Account/Module_GoogleSign.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/SocialSignIn.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Core/TestScreens.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;
using Engine::SocialProvider;
using Engine::SocialSignIn;

namespace {

// The part of a sign-in callback the tests compare. The defaulted equality lets whole vectors be
// compared, so an extra or a missing answer fails as clearly as a wrong one.
struct Answer {
    bool success;
    std::string accessToken;
    std::string email;
    bool operator==(const Answer&) const = default;
};

// The lobby with its stock alert, and the sign-in modules made and woken as the launcher does.
class SignInManagersTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        SocialSignIn::Reset();
        // The counter is static and outlives the manager object. A value left by another test
        // would change how many silent attempts come before the error.
        GoogleManager::tokenrefresh = 0;
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT};
        Enter(screens);
        // Each listed key is shown as its own text, so the tests can compare alert texts with keys
        // and don't depend on a translation.
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#ACCEPT", "#OPS", "#WARNING", "#GOOGLE_LOGIN_ERROR", "#POP_APPLE_ALERT_CREDENTIAL"});
        // The log as a debug build writes it, so that what is logged can be checked.
        Log::SetConfigSource([] {
            // The lambda returns a pointer, so the configuration is static and stays alive after
            // the call has returned.
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        exits = ZuvEvents::OnZuvExit.Add([this] { ++exited; });
    }
    void TearDown() override {
        // The listener holds this fixture's address, so it is taken off the static event before
        // the fixture goes away.
        ZuvEvents::OnZuvExit.Remove(exits);
        Log::SetConfigSource({});
        SocialSignIn::Reset();
        GoogleManager::tokenrefresh = 0;
        LobbyTestBase::TearDown();
    }

    // Makes the module's object under the manager and passes the environment to its module
    // component M. The object is returned, not the component, because the sign-in manager is
    // another component of the same object and the tests fetch it from there.
    template <class M>
    Engine::GameObject* Wake(Engine::Template moduleTemplate) {
        Engine::GameObject* made = Engine::Instantiate(moduleTemplate, manager->transform());
        made->GetComponent<M>()->SetEnviroment(ENVIRONMENT::DEVELOPMENT, BUILD_TYPE{});
        return made;
    }
    // Each call of the callback is appended, so a callback that fires twice shows up as two
    // entries. An empty list means that no answer has come yet, which is what the waits below test
    // for.
    DataManager::SocialConnectorCallback Collect() {
        return [this](bool ok, const SocialLoginResult& r) {
            answers.push_back({ok, r.accessToken, r.email});
        };
    }
    Tests::TestPopup* Alert() const { return Tests::PopupNamed(ui, PopupTypes::ALERT); }
    // The alert counts as shown only while it is the current popup; finding its object is not
    // enough. Text 1 is the message and text 0 the title.
    bool AlertShows(const char* text) const {
        Tests::TestPopup* alert = Alert();
        return alert && ui->popsManager()->Current() == alert && alert->Text(1) == text;
    }
    // Searches the log lines of every type for each given string. It relies on the debug
    // configuration from SetUp, since a log that writes less would let the check pass for the
    // wrong reason.
    void NoSecretLogged(std::initializer_list<const char*> secrets) {
        for (const char* secret : secrets)
            for (const auto& [type, line] : run.logs())
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    // Answers in the order in which they came, over all the sign-ins of a test unless the test
    // clears the list between its parts.
    std::vector<Answer> answers;
    int exited = 0;
    Engine::Event<>::Id exits = 0;
};

// Only the e-mail varies, because an empty one is what sends an interactive sign-in into the retry
// path. The token and the profile id are fixed strings that the log check can search for.
Engine::SocialAccount GoogleUser(std::string email) {
    Engine::SocialAccount user;
    user.accessToken = "google-ID-token";
    user.profileId = "google-user";
    user.email = std::move(email);
    return user;
}

TEST_F(SignInManagersTest, GoogleRegistersItsConnectorsAndHandsTheUserOnWithTheClientIdOfItsSettings) {
    Engine::GameObject* module = Wake<Module_Google>(Module_Google::MakeTemplate());
    const GoogleManager* google = module->GetComponent<GoogleManager>();
    EXPECT_EQ(google->webClientId, GoogleSettings::LoadFromAssets().WebClientId);
    EXPECT_EQ(google->configuration().WebClientId, google->webClientId);
    EXPECT_TRUE(google->configuration().RequestIdToken);

    SocialSignIn::ScriptLogin(SocialProvider::Google, SocialSignIn::Reply::Succeed,
                              GoogleUser("g@mail.test"));
    // The sign-in goes through the data manager and not through the Google manager, so a login
    // count of 1 also proves that waking the module registered its connector.
    Data()->SocialSDKLogin([](bool, bool) {}, "Google", true);
    ASSERT_TRUE(run.StepUntil([] { return SocialSignIn::LoginCount(SocialProvider::Google) == 1; }));
    EXPECT_TRUE(google->configuration().RequestEmail);
    NoSecretLogged({"google-ID-token", "g@mail.test", "google-user"});
}

// The counter goes up with each interactive result that has no e-mail. Results 1 and 2 each lead
// to a silent attempt, which fails and answers the caller. Result 3 opens the chooser once more,
// and result 4 brings the alert. That makes four interactive and two silent sign-ins from three
// calls of Login.
TEST_F(SignInManagersTest, GoogleRetriesAnInteractiveSignInWithoutEMailThenShowsTheErrorAndSignsOut) {
    Engine::GameObject* module = Wake<Module_Google>(Module_Google::MakeTemplate());
    GoogleManager* google = module->GetComponent<GoogleManager>();
    // Interactive answers carry no e-mail; the silent ones fail.
    SocialSignIn::ScriptLogin(SocialProvider::Google, SocialSignIn::Reply::Succeed, GoogleUser(""));
    SocialSignIn::ScriptRefresh(SocialProvider::Google, SocialSignIn::Reply::Fail);
    // Silent, silent, then one more interactive sign-in, each started again by the player after the
    // failed silent one; the fourth result without an e-mail ends it.
    google->Login(Collect());
    ASSERT_TRUE(run.StepUntil([&] { return GoogleManager::tokenrefresh == 1; }));
    EXPECT_EQ(SocialSignIn::RefreshCount(SocialProvider::Google), 1);
    google->Login(Collect());
    ASSERT_TRUE(run.StepUntil([&] { return GoogleManager::tokenrefresh == 2; }));
    EXPECT_EQ(SocialSignIn::RefreshCount(SocialProvider::Google), 2);
    google->Login(Collect());
    ASSERT_TRUE(run.StepUntil([&] { return GoogleManager::tokenrefresh == 4; }));
    run.Steps(2);
    EXPECT_EQ(SocialSignIn::LoginCount(SocialProvider::Google), 4);
    EXPECT_EQ(SocialSignIn::RefreshCount(SocialProvider::Google), 2);
    // Three calls of Login give two answers: the last one ends in the alert and its callback is
    // not called.
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "", ""}, {false, "", ""}}));
    ASSERT_TRUE(AlertShows("#GOOGLE_LOGIN_ERROR"));
    EXPECT_EQ(Alert()->Text(0), "#OPS");
    EXPECT_TRUE(Alert()->useForceClose);
    EXPECT_EQ(exited, 0);

    Data()->GetLocalData()->SetIdentityProvider("Google", true);
    // Set to true first, so that finding it false after the alert closes shows that the sign-out
    // cleared it.
    Data()->GetLocalData()->SetLeagueAccessHasBeenSeen(true, true);
    // The log-outs are compared as a difference, so any made earlier in the retries don't matter.
    const int logOuts = SocialSignIn::LogOutCount(SocialProvider::Google);
    // The qualified name calls PopUp's own GoBack directly, without virtual dispatch, so an
    // override in the test popup would not be used.
    Alert()->VEDErire::PopUp::GoBack();  // the alert closes
    EXPECT_EQ(GoogleManager::tokenrefresh, 0);
    EXPECT_EQ(SocialSignIn::LogOutCount(SocialProvider::Google), logOuts + 1);
    EXPECT_FALSE(Data()->GetLocalData()->GetLeagueAccessHasBeenSeen());
    EXPECT_EQ(exited, 1);
}

// Each row makes one sign-in and checks the answer, the number of hide-loading events and the
// counter. A missing e-mail is no failure for a silent sign-in, although it starts the retries for
// an interactive one.
TEST_F(SignInManagersTest, GoogleOutcomesTable) {
    Engine::GameObject* module = Wake<Module_Google>(Module_Google::MakeTemplate());
    GoogleManager* google = module->GetComponent<GoogleManager>();
    struct Case {
        const char* name;
        bool silent;
        SocialSignIn::Reply reply;
        std::string email;
        Answer expected;
        int hides;
    } cases[] = {
        {"interactive with e-mail",
         false,
         SocialSignIn::Reply::Succeed,
         "g@mail.test",
         {true, "google-ID-token", "g@mail.test"},
         0},
        {"silent without e-mail", true, SocialSignIn::Reply::Succeed, "", {true, "google-ID-token", ""}, 0},
        {"cancelled chooser", false, SocialSignIn::Reply::Cancel, "", {false, "", ""}, 1},
        {"failed silent", true, SocialSignIn::Reply::Fail, "", {false, "", ""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // Starting from 2 makes both outcomes visible: a success brings the counter back to 0,
        // while a cancelled or failed sign-in leaves it at 2.
        GoogleManager::tokenrefresh = 2;
        int hides = 0;
        const auto hide = UIEvents::OnHideLoading.Add([&](bool) { ++hides; });
        if (c.silent) {
            SocialSignIn::ScriptRefresh(SocialProvider::Google, c.reply, GoogleUser(c.email));
            google->Refresh(Collect());
        } else {
            SocialSignIn::ScriptLogin(SocialProvider::Google, c.reply, GoogleUser(c.email));
            google->Login(Collect());
        }
        ASSERT_TRUE(run.StepUntil([&] { return !answers.empty(); }));
        UIEvents::OnHideLoading.Remove(hide);
        EXPECT_EQ(answers, std::vector<Answer>{c.expected});
        EXPECT_EQ(hides, c.hides);
        EXPECT_EQ(GoogleManager::tokenrefresh, c.expected.success ? 0 : 2);
    }
}

// Support is not switched on here, so waking the module only logs the warning. The Apple fixture
// below differs by that one setting.
TEST_F(SignInManagersTest, OnTheDesktopAppleIsUnsupportedAndRegistersNothing) {
    Wake<Module_AppleSign>(Module_AppleSign::MakeTemplate());
    EXPECT_FALSE(Data()->ApplePlatformSupported());
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "Login Apple: UnsupportedPlatform"));
}

class AppleSignInTest : public SignInManagersTest {
protected:
    void SetUp() override {
        SignInManagersTest::SetUp();
        // Support is set before the module wakes, because the module decides on waking whether to
        // register its connectors; the assertion below depends on this order.
        SocialSignIn::SetAppleSupported(true);
        apple = Wake<Module_AppleSign>(Module_AppleSign::MakeTemplate())->GetComponent<AppleManager>();
        ASSERT_TRUE(Data()->ApplePlatformSupported());
    }
    // Builds a successful Apple ID reply. The identity token and the authorization code are byte
    // buffers in the credential, so they are copied character by character and without a
    // terminating zero.
    static SocialSignIn::AppleReply AppleId(std::string email) {
        SocialSignIn::AppleReply reply;
        reply.ok = true;
        reply.credential.user = "apple-USER-id";
        const std::string token = "apple-ID-token", code = "apple-AUTH-code";
        reply.credential.identityToken.assign(token.begin(), token.end());
        reply.credential.authorizationCode.assign(code.begin(), code.end());
        reply.credential.email = std::move(email);
        return reply;
    }
    // Points at a component of the module's object, which the fixture does not own; it is set anew
    // in each SetUp.
    AppleManager* apple = nullptr;
};

TEST_F(AppleSignInTest, AQuickSignInWithAnAuthorizedAppleIdSucceedsAndASavedPasswordSignsInByEMail) {
    SocialSignIn::ScriptAppleQuickLogin(AppleId(""));
    apple->SignInWithAppleButtonPressed(Collect());
    ASSERT_TRUE(run.StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<Answer>{{true, "apple-ID-token", ""}}));
    // The authorization code and the user id are not part of the collected answer, so they are
    // read from the result the manager keeps.
    EXPECT_EQ(apple->LoginResult()->authorizationCode, "apple-AUTH-code");
    EXPECT_EQ(apple->LoginResult()->appleUserId, "apple-USER-id");
    EXPECT_EQ(SocialSignIn::AppleFullLoginCount(), 0);
    EXPECT_TRUE(SocialSignIn::AppleListening());

    // The saved password: the e-mail sign-in takes over and the Apple callback is never answered.
    answers.clear();
    SocialSignIn::AppleReply saved;
    saved.ok = true;
    saved.credential.kind = SocialSignIn::AppleCredential::Kind::Password;
    saved.credential.user = "a@b.c";
    saved.credential.password = "saved-PASS";
    SocialSignIn::ScriptAppleQuickLogin(saved);
    apple->SignInWithAppleButtonPressed(Collect());
    // No answer is expected, so there is no condition to wait for; a fixed number of steps gives a
    // wrong answer the chance to arrive.
    run.Steps(10);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(SocialSignIn::AppleFullLoginCount(), 0);
    // One quick sign-in from each half of the test. With the full count still at 0, neither half
    // opened the sheet.
    EXPECT_EQ(SocialSignIn::AppleQuickLoginCount(), 2);
    NoSecretLogged({"apple-ID-token", "apple-AUTH-code", "apple-USER-id", "saved-PASS", "a@b.c"});
}

TEST_F(AppleSignInTest, AQuickSignInErrorOpensTheSheetWhoseCancellationFailsAndUnauthorizedStatesFail) {
    apple->SignInWithAppleButtonPressed(Collect());  // quick error, then the sheet is cancelled
    ASSERT_TRUE(run.StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "", ""}}));
    EXPECT_EQ(SocialSignIn::AppleFullLoginCount(), 1);
    // After a failure the manager holds no result at all, rather than one with empty fields.
    EXPECT_FALSE(apple->LoginResult().has_value());

    // The sheet itself succeeds with a full credential in each round, so the failure comes from
    // the credential state alone. The quick sign-in is left unscripted, and its error is what
    // leads to the sheet.
    for (int state : {0, 2, 3}) {
        SCOPED_TRACE(state);
        answers.clear();
        SocialSignIn::ScriptAppleFullLogin(AppleId("a@icloud.test"));
        SocialSignIn::ScriptAppleCredentialState(state);
        apple->SignInWithAppleButtonPressed(Collect());
        ASSERT_TRUE(run.StepUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, (std::vector<Answer>{{false, "", ""}}));
    }
}

TEST_F(AppleSignInTest, ARenewalUsesTheStoredSessionOrBecomesAFullSignInWithoutAPlayerId) {
    LocalDataManager* local = Data()->GetLocalData();
    local->SetRefreshToken("refresh-STORED", true);
    local->SetPlayerId("player-7", true);
    apple->Refresh(Collect());
    // No step is run before this check: with a stored session the answer comes within the call to
    // Refresh. The stored refresh token travels in the access token's place.
    EXPECT_EQ(answers, (std::vector<Answer>{{true, "refresh-STORED", ""}}));
    EXPECT_EQ(apple->LoginResult()->profileId, "player-7");

    answers.clear();
    // The refresh token stays stored, so the missing player id alone turns the renewal into a
    // sign-in. That one goes to the quick sign-in and, with nothing scripted, ends in a failure.
    local->SetPlayerId("", true);
    apple->Refresh(Collect());
    ASSERT_TRUE(run.StepUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(SocialSignIn::AppleQuickLoginCount(), 1);
    EXPECT_EQ(answers, (std::vector<Answer>{{false, "", ""}}));
}

TEST_F(AppleSignInTest, ARevokedCredentialShowsTheAlertAndItsConfirmationSignsOutAndLeaves) {
    // The credential check alone starts the listening for revocations; no sign-in has taken place
    // in this test.
    apple->CheckAppCredentials([](bool) {});
    ASSERT_TRUE(SocialSignIn::AppleListening());
    SocialSignIn::RaiseAppleRevocation("credential revoked");
    ASSERT_TRUE(run.StepUntil([&] { return AlertShows("#POP_APPLE_ALERT_CREDENTIAL"); }));
    EXPECT_EQ(Alert()->Text(0), "#WARNING");
    EXPECT_FALSE(Alert()->useForceClose);

    Data()->GetLocalData()->SetAccessToken("", true);
    Data()->GetLocalData()->SetLeagueAccessHasBeenSeen(true, true);
    UIEvents::OnAlertOk.Invoke();
    EXPECT_EQ(exited, 1);
    EXPECT_FALSE(Data()->GetLocalData()->GetLeagueAccessHasBeenSeen());
    // The sign-out ran the Apple sign-out connector: no more listening.
    EXPECT_FALSE(SocialSignIn::AppleListening());
    // The alert's OK event is shared, so a handler left on it would react to any later alert. The
    // exit count staying at 1 shows that the first confirmation used the handler up.
    UIEvents::OnAlertOk.Invoke();
    EXPECT_EQ(exited, 1);
}

}  // namespace
