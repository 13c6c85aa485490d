/*
 * Checks the account calls of ServerPlayerCalls: the e-mail check, registration, the password and
 * confirmation calls, and the attribution upload. Some go through the data manager, which also
 * updates the player model, and others call the object directly. In each case the loopback back
 * end shows what was sent, while counters on the static events and the collected log show what the
 * caller was told. Bodies wait for the answer and then let extra frames or time pass, so a second
 * answer, error or request would be noticed. Passwords and tokens are searched for in the log and
 * in stored data.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/StorageUtilities.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/ServerPlayerCallsJson.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;
using Tests::LoopbackRequest;

namespace {

constexpr const char* CHECK_EMAIL = "/v1/auth/vederire/check-email";

class ServerPlayerCallsAccountTest : public Tests::PlatformOnLoopback {};

}  // namespace

// Each text holds characters that mean something in an address or in JSON, such as ?, %, a quote
// or a backslash. The body is parsed again before comparing, so the check is on the text and not
// on how it was escaped.
TEST_F(ServerPlayerCallsAccountTest, TheEMailCheckPostsTheTypedTextUnsignedInItsBody) {
    backEnd.RouteJson("POST", CHECK_EMAIL, 200, "email_OK");
    // Typed text goes in the JSON body, not the address: it must come back exactly as typed.
    for (const std::string email :
         {"a@b.c", "a b&c=d/é@x.y", "q?x=1#f@h.i", "pct%20+plus@j.k", "quote\"\\@l.m"}) {
        SCOPED_TRACE(email);
        backEnd.ClearRequests();
        std::vector<bool> answers;
        calls->VerifyEmail(email, [&](bool valid) { answers.push_back(valid); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        // The wait ends at the first answer; these frames give a second one the chance to appear
        // before the exact comparison.
        run.Steps(3);
        EXPECT_EQ(answers, (std::vector<bool>{true}));
        const auto posts = RequestsTo(CHECK_EMAIL);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].method, "POST");
        EXPECT_EQ(posts[0].target, CHECK_EMAIL);
        const auto body = Engine::Json::FromJson<ServerPlayerCallsJson::EmailVerification>(posts[0].body);
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->email, email);
        EXPECT_EQ(posts[0].Header("content-type"), "application/json");
        EXPECT_EQ(posts[0].Header("X-Wyf-Game-Id"), "game-1");
        EXPECT_EQ(posts[0].Header("Authorization"), "");
    }
}

// A status of 200 is not enough: the reply must match email_OK including its case. A refusal and a
// missing network also answer false, so the callback runs once in each case, and offline it does
// so without a request.
TEST_F(ServerPlayerCallsAccountTest, TheEMailCheckIsValidOnlyForTheExactOkReplyAndAnswersOnce) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
        bool online;
        bool valid;
        std::size_t requests;
    } cases[] = {{"ok", 200, "email_OK", true, true, 1},
                 {"other case", 200, "EMAIL_OK", true, false, 1},
                 {"other text", 200, "email_TAKEN", true, false, 1},
                 {"refused", 400, R"({"message":"email exists","code":"409"})", true, false, 1},
                 {"offline", 200, "email_OK", false, false, 0}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        backEnd.RouteJson("POST", CHECK_EMAIL, c.status, c.reply);
        run.RunFor(10.0, 0.5);  // a check shortly after another reuses its network status
        // An empty optional lifts the forced status, so an online case does not inherit the
        // setting of an earlier offline one.
        Engine::Reachability::SetForTests(
            c.online ? std::nullopt : std::optional(Engine::NetworkReachability::NotReachable));
        std::vector<bool> answers;
        // Each case checks a different address, so no case sends the same body as the one before.
        calls->VerifyEmail("user" + std::to_string(++n) + "@b.c",
                           [&](bool valid) { answers.push_back(valid); });
        ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
        run.Steps(5);
        EXPECT_EQ(answers, (std::vector<bool>{c.valid}));
        EXPECT_EQ(RequestsTo(CHECK_EMAIL).size(), c.requests);
    }
}

namespace {

// These values are distinctive on purpose: a search for one of them in the log or in stored data
// cannot hit ordinary text by chance.
constexpr const char* KEY_ID = "ASIA-SESSION-KEY";
constexpr const char* SECRET = "session-SECRET-key";
constexpr const char* TOKEN = "session-TOKEN-value";
constexpr const char* PASSWORD = "pass-WORD-secret";
constexpr const char* NEW_PASSWORD = "new-WORD-secret";

// Registration, the password calls and the attribution upload, with the log on and the events
// counted.
class AccountCallsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        Log::SetConfigSource([] {
            // Static because the source returns a pointer: the record has to outlive the lambda
            // call that hands it out.
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        // Keeps each event's address beside its subscription id, so TearDown can remove the four
        // in one loop. OnServerError passes an argument and thus has another type, which is why
        // its id is stored separately.
        ids.push_back({&EventsManager::OnUserRegistered,
                       EventsManager::OnUserRegistered.Add([this] { ++registered; })});
        ids.push_back(
            {&EventsManager::OnPassChanged, EventsManager::OnPassChanged.Add([this] { ++passChanged; })});
        ids.push_back({&EventsManager::OnForgotPassSent,
                       EventsManager::OnForgotPassSent.Add([this] { ++forgotSent; })});
        ids.push_back({&EventsManager::OnConfirmationSent,
                       EventsManager::OnConfirmationSent.Add([this] { ++confirmationSent; })});
        errorId = ErrorManager::OnServerError.Add([this](const FullLocalizedError&) { ++serverErrors; });
        loading.Reset();
    }
    // The handlers count into this fixture, so they are removed before the base class takes the
    // platform down.
    void TearDown() override {
        for (auto& [event, id] : ids) event->Remove(id);
        ErrorManager::OnServerError.Remove(errorId);
        PlatformOnLoopback::TearDown();
        Log::SetConfigSource({});
    }

    // A signed-in quick account: a stored player id and a session that has not expired.
    void SignedIn() {
        data->GetLocalData()->SetPlayerId("player-7", true);
        data->UpdateLoggedExpires(3600);
        ServerSessionData session;
        session.Credentials = {KEY_ID, "", SECRET, TOKEN};
        // The session is stored through the data manager and also set on the server manager, whose
        // copy the other fixtures here also fill directly before making signed calls.
        data->SetServerSessionData(session);
        data->ServerManager()->serverSessionData = session;
    }

    void GoOffline() {
        run.RunFor(10.0, 0.5);  // a check shortly after another reuses its status
        Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    }

    // The server's own messages the error manager was asked to show since a log position (outside
    // the lobby each one is a log line).
    std::size_t ServerMessagesSince(std::size_t from) const {
        std::size_t count = 0;
        // Starts at the given position, so a caller who noted the log size beforehand counts only
        // lines written since.
        for (std::size_t i = from; i < run.logs().size(); ++i)
            if (run.logs()[i].second.find("the server's message is not shown") != std::string::npos) ++count;
        return count;
    }

    bool LoggedAnywhere(const std::string& fragment) const {
        for (const auto& [type, line] : run.logs())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    // Counts how often a header was sent, which a lookup by name would not reveal. The sent names
    // are lower-cased first, so the name passed in must be lower case already. The cast to
    // unsigned char is needed because tolower is undefined for negative values.
    static std::size_t HeaderCount(const LoopbackRequest& request, const std::string& name) {
        std::size_t n = 0;
        for (const auto& [key, value] : request.headers) {
            std::string lower = key;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == name) ++n;
        }
        return n;
    }

    // The frames let late callbacks run, and the time lets the next call through that would
    // otherwise be dropped as a repeat.
    void Settle() {
        run.Steps(5);
        run.RunFor(1.5, 0.5);  // past the duplicate guard
    }

    std::vector<std::pair<Engine::Event<>*, Engine::Event<>::Id>> ids;
    Engine::Event<const FullLocalizedError&>::Id errorId = 0;
    int registered = 0;
    int passChanged = 0;
    int forgotSent = 0;
    int confirmationSent = 0;
    int serverErrors = 0;
};

}  // namespace

// Both ways in use the same Register call and send the same body. What the passes change is the
// stored player id: with one, the guest path is used and signed; without one, the plain path goes
// out unsigned.
TEST_F(AccountCallsTest, RegistrationSignsTheGuestSignUpAndSendsTheOtherWithoutSession) {
    backEnd.RouteJson("POST", "/v1/auth/vederire/sign-up-guest", 200, R"({"ok":true})");
    backEnd.RouteJson("POST", "/v1/auth/vederire/sign-up", 200, R"({"ok":true})");
    backEnd.ExpectSignature("/v1/auth/vederire/sign-up-guest", {KEY_ID, SECRET, TOKEN});
    const std::string language = manager->GetLocalizationManager()->GetPlayerLanguageCode();
    struct Case {
        const char* name;
        bool guest;
        const char* path;
    } cases[] = {{"quick account on the device", true, "/v1/auth/vederire/sign-up-guest"},
                 {"no account on the device", false, "/v1/auth/vederire/sign-up"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        registered = 0;
        // The second pass deletes the player id and does not itself clear the session set in the
        // first, so the missing signature is not simply due to a fresh fixture.
        if (c.guest)
            SignedIn();
        else
            data->GetLocalData()->DeletePlayerID(true);
        data->Register("Nick", "Mixed.Case@B.C", PASSWORD, "Madrid", "ES", "Spain", "2000-01-02", true,
                       false);
        ASSERT_TRUE(StepUntil([&] { return registered == 1; }));
        Settle();
        const auto posts = RequestsTo(c.path);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].method, "POST");
        // Keys in order; the e-mail lower-cased by the data manager.
        EXPECT_EQ(posts[0].body, std::string(R"({"nickname":"Nick","password":")") + PASSWORD +
                                     R"(","email":"mixed.case@b.c","city":"Madrid","country":"ES",)"
                                     R"("countryFull":"Spain","avatarIdx":0,"birthDate":"2000-01-02",)"
                                     R"("language":")" +
                                     language + R"("})");
        EXPECT_EQ(posts[0].Header("Authorization").empty(), !c.guest);
        if (c.guest) {
            EXPECT_EQ(posts[0].Header("X-Amz-Security-Token"), TOKEN);
        } else {
            EXPECT_NE(posts[0].Header("X-Amz-Security-Token"), TOKEN);
        }
        EXPECT_EQ(
            RequestsTo(c.guest ? "/v1/auth/vederire/sign-up" : "/v1/auth/vederire/sign-up-guest").size(), 0u);

        const PlayerData& model = data->GetPlayerData();
        // The reply holds no player fields, so these values can only come from what was passed to
        // Register.
        EXPECT_EQ(model.nickname, "Nick");
        EXPECT_EQ(model.email, "mixed.case@b.c");
        EXPECT_EQ(model.countryFull, "Spain");
        EXPECT_EQ(model.birthDate, "2000-01-02");
        EXPECT_TRUE(model.depositDone);
        EXPECT_EQ(model.language, language);
        // The password is in neither the model, the stored session, the preferences nor the log.
        EXPECT_EQ(Engine::Json::ToJson(model).find(PASSWORD), std::string::npos);
        EXPECT_EQ(data->GetLocalData()->GetCredentialsJSON().find(PASSWORD), std::string::npos);
        // Goes through every stored preference, so a password saved under an unexpected id is
        // found as well; the id is printed on failure.
        for (const auto& item : data->GetLocalData()->storage.AppPreferences().PreferencesItems)
            EXPECT_EQ(item.Value.find(PASSWORD), std::string::npos) << item.Id;
        EXPECT_FALSE(LoggedAnywhere(PASSWORD));
        EXPECT_EQ(serverErrors, 0);
        // Requests() at 0 means that each loading request was released, and no unmatched hides
        // means that none was released twice.
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_EQ(loading.UnmatchedHides(), 0);
    }
}

// An empty object counts as failure even with status 200, whereas {"ok":true} registers the player
// in the test above. Signed and unsigned calls must treat both kinds of failure alike.
TEST_F(AccountCallsTest, ARegistrationReplyOfAnEmptyObjectOrAnErrorRegistersNobody) {
    struct Case {
        const char* name;
        bool guest;
        int status;
        const char* reply;
    } cases[] = {{"empty object, unsigned", false, 200, "{}"},
                 {"empty object, signed", true, 200, "{}"},
                 {"refused, unsigned", false, 400, R"({"message":"taken","code":"409"})"},
                 {"refused, signed", true, 400, R"({"message":"taken","code":"409"})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.RouteJson("POST", c.guest ? "/v1/auth/vederire/sign-up-guest" : "/v1/auth/vederire/sign-up",
                          c.status, c.reply);
        if (c.guest)
            SignedIn();
        else
            data->GetLocalData()->DeletePlayerID(true);
        // Gives the model a known nickname before the call. Finding "Kept" afterwards shows that
        // "Other" was not written before the server had agreed.
        PlayerData before = data->GetPlayerData();
        before.nickname = "Kept";
        data->SetPlayerData(before, false);
        serverErrors = 0;
        loading.Reset();
        data->Register("Other", "o@b.c", PASSWORD, "", "", "", "", false, true);
        // Waits for at least one error and leaves the exact count to the check after Settle, which
        // would also see a second announcement.
        ASSERT_TRUE(StepUntil([&] { return serverErrors > 0; }));
        Settle();
        EXPECT_EQ(serverErrors, 1);  // announced once
        EXPECT_EQ(registered, 0);
        EXPECT_EQ(data->GetPlayerData().nickname, "Kept");
        EXPECT_TRUE(LoggedAnywhere("ERROR REGISTERING"));
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_EQ(loading.UnmatchedHides(), 0);
    }
}

// These three calls carry neither a signature nor the platform's own headers, even though a
// session is signed in. The change names its player through the access token in the body, the
// other two through the typed address.
TEST_F(AccountCallsTest, PasswordCallsSendOnlyTheirContentTypeAndTheirBody) {
    SignedIn();
    data->ServerManager()->authenticationResult.AccessToken = "access-SECRET";
    for (const char* path : {"/v1/auth/vederire/change-password", "/v1/auth/vederire/forgot-password",
                             "/v1/auth/vederire/resend-confirmation-code"})
        backEnd.RouteJson("POST", path, 200, R"({"ok":true})");
    std::vector<bool> changed;
    // The calls end in different ways, so each case brings its own sign of completion: the change
    // answers a callback, while the reset and the resend raise an event.
    struct Case {
        const char* name;
        const char* path;
        std::function<void()> call;
        std::function<bool()> done;
        std::string body;
    } cases[] = {
        {"change", "/v1/auth/vederire/change-password",
         [&] { data->ChangePassword(PASSWORD, NEW_PASSWORD, [&](bool ok) { changed.push_back(ok); }); },
         [&] { return !changed.empty(); },
         std::string(R"({"accessToken":"access-SECRET","previousPassword":")") + PASSWORD +
             R"(","proposedPassword":")" + NEW_PASSWORD + R"("})"},
        {"reset", "/v1/auth/vederire/forgot-password", [&] { data->PasswordForgotten("a@b.c"); },
         [&] { return forgotSent == 1; }, R"({"username":"a@b.c"})"},
        {"resend", "/v1/auth/vederire/resend-confirmation-code", [&] { data->ResendEmail("a@b.c"); },
         [&] { return confirmationSent == 1; }, R"({"username":"a@b.c"})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        ASSERT_TRUE(StepUntil(c.done));
        Settle();
        const auto posts = RequestsTo(c.path);
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].method, "POST");
        EXPECT_EQ(posts[0].body, c.body);
        // Counted without regard to case, so a second content type added under another spelling
        // would be noticed.
        EXPECT_EQ(HeaderCount(posts[0], "content-type"), 1u);
        EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the name begins with the prefix.
        for (const auto& [name, value] : posts[0].headers) {
            EXPECT_NE(name.rfind("X-", 0), 0u) << name;
            EXPECT_NE(name.rfind("x-", 0), 0u) << name;
            EXPECT_NE(name, "Authorization");
            EXPECT_NE(name, "player-Id");
        }
        EXPECT_EQ(loading.Requests(), 0);
    }
    EXPECT_EQ(changed, (std::vector<bool>{true}));
    EXPECT_EQ(passChanged, 1);
    for (const char* secret : {PASSWORD, NEW_PASSWORD, "access-SECRET"}) {
        EXPECT_FALSE(LoggedAnywhere(secret));
    }
}

// Each refusal reaches the player as one server error, and the success events stay silent. Only
// the change has a callback, which answers false.
TEST_F(AccountCallsTest, PasswordCallsThatFailReleaseTheErrorAndRaiseNothing) {
    for (const char* path : {"/v1/auth/vederire/change-password", "/v1/auth/vederire/forgot-password",
                             "/v1/auth/vederire/resend-confirmation-code"})
        backEnd.RouteJson("POST", path, 400, R"({"message":"no","code":"401"})");
    std::vector<bool> changed;
    calls->ChangePassword(PASSWORD, NEW_PASSWORD, [&](bool ok) { changed.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !changed.empty(); }));
    // The calls run one after another because the error count is a running total: the failed
    // change has already raised one, so the reset is finished at 2 and the resend at 3.
    calls->PasswordForgotten("a@b.c");
    ASSERT_TRUE(StepUntil([&] { return serverErrors == 2; }));
    calls->ResendEmail("a@b.c");
    ASSERT_TRUE(StepUntil([&] { return serverErrors == 3; }));
    Settle();
    EXPECT_EQ(changed, (std::vector<bool>{false}));
    // Adding the counters is enough here, since none can be negative and a single event would make
    // the sum differ from 0.
    EXPECT_EQ(passChanged + forgotSent + confirmationSent, 0);
    EXPECT_TRUE(LoggedAnywhere("ERROR FORGOT PASS"));
    EXPECT_TRUE(LoggedAnywhere("ERROR RESENDING CONFIRMATION EMAIL"));
    EXPECT_EQ(serverErrors, 3);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
    // Each went once: no retry behind the player's back.
    for (const char* path : {"/v1/auth/vederire/change-password", "/v1/auth/vederire/forgot-password",
                             "/v1/auth/vederire/resend-confirmation-code"})
        EXPECT_EQ(RequestsTo(path).size(), 1u) << path;
}

// Offline, the four calls end with a log line. No request goes out, no event is raised and the
// change's callback is not run, so its caller gets no false either.
TEST_F(AccountCallsTest, OfflineTheAccountCallsLogAndSendNothing) {
    SignedIn();
    GoOffline();
    bool changeAnswered = false;
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* line;
        // Number of server messages the call may pass to the error manager; it is 0 throughout, as
        // no server has spoken.
        std::size_t alerts;
    } cases[] = {
        {"registration", [&] { calls->Register("N", "a@b.c", PASSWORD, "", "", "", "", false, false); },
         "No Network Connection: ERROR REGISTERING: ", 0},
        {"change",
         [&] { calls->ChangePassword(PASSWORD, NEW_PASSWORD, [&](bool) { changeAnswered = true; }); },
         "No Network Connection: ERROR CHANGING PASS, CALL: ", 0},
        {"reset", [&] { calls->PasswordForgotten("a@b.c"); },
         "No Network Connection: ERROR FORGOT PASS, CALL: ", 0},
        {"resend", [&] { calls->ResendEmail("a@b.c"); },
         "No Network Connection: ERROR DE RESENDING CONFIRMATION EMAIL, CALL: ", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t from = run.logs().size();
        c.call();
        // The log line is the only thing to wait for here, and the four lines differ, so an
        // earlier case cannot satisfy the wait of a later one.
        ASSERT_TRUE(StepUntil([&] { return LoggedAnywhere(c.line); }));
        run.Steps(5);
        EXPECT_EQ(ServerMessagesSince(from), c.alerts);
    }
    // Outside the lobby the reset's no-network alert has no popups manager to show it.
    EXPECT_TRUE(LoggedAnywhere("no lobby UI; the no-network alert is not shown"));
    // Time passes before the count, so a request that was merely delayed would still be caught.
    run.RunFor(2.0, 0.5);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_FALSE(changeAnswered);
    EXPECT_EQ(registered + passChanged + forgotSent + confirmationSent, 0);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

// The counterpart to the offline test above, where no lobby exists to show the alert. Here the
// lobby is entered while still online and the network is cut just before the reset.
TEST_F(AccountCallsTest, TheNoNetworkAlertOfTheResetIsTheLobbysAlertWithItsLocalizedTexts) {
    Tests::TestLobby lobby{run};
    Tests::LobbyScreens screens;
    screens.popups = {PopupTypes::ALERT};
    lobby.Enter(manager, screens);
    Tests::TestPopup* alert = Tests::PopupNamed(lobby.ui(), PopupTypes::ALERT);
    ASSERT_NE(alert, nullptr);
    GoOffline();
    calls->PasswordForgotten("a@b.c");
    ASSERT_TRUE(StepUntil([&] { return alert->inits == 1; }));
    LocalizationManager* texts = manager->GetLocalizationManager();
    // The expected texts are looked up through the same localization manager, so the check holds
    // in whatever language is active. The three slots are the title, the message and the button.
    EXPECT_EQ(alert->Text(0), texts->GetLocalizedText("#OPS", true));
    EXPECT_EQ(alert->Text(1), texts->GetLocalizedText("#NOT_NETWORK"));
    EXPECT_EQ(alert->Text(2), texts->GetLocalizedText("#ACCEPT", true));
    EXPECT_FALSE(alert->useForceClose);
}

// This upload is signed with the downloaded keys and not with a session, and SignedIn is not
// called. The reply is the bare id as plain text, which is stored and also passed to the analytics
// connector.
TEST_F(AccountCallsTest, TheAttributionUploadIsSignedWithTheDownloadedKeysAndKeepsTheAnalyticsId) {
    constexpr const char* IAM_KEY = "AKIATESTIAMKEY000001";
    constexpr const char* IAM_SECRET = "iam-secret-SECRET-0003";
    ServerDataManager* server = data->ServerManager();
    // The server manager holds these keys encrypted, so they are stored the same way here. The
    // back end expects a signature made with the plain values, which means the call has to decrypt
    // them first.
    server->iAMAccess.ACCESS_KEY = StorageUtilities::SimpleAESEncrypt(IAM_KEY).value_or("");
    server->iAMAccess.SECRET_KEY = StorageUtilities::SimpleAESEncrypt(IAM_SECRET).value_or("");
    backEnd.ExpectSignature("/v1/auth/vederire/set-initial-data", {IAM_KEY, IAM_SECRET, ""});
    data->GetLocalData()->SetPlayerId("player-7", true);  // the id is kept only for a known player
    ServerPlayerCalls::AttributionData attribution;
    attribution.idfv = "idfv-1";
    attribution.campaign = "spring";

    backEnd.RouteJson("POST", "/v1/auth/vederire/set-initial-data", 200, "analytics-42");
    std::vector<bool> answers;
    calls->SetInitalPlayerData(attribution, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(data->GetLocalData()->GetAnalyticsId(), "analytics-42");
    // The connector may be absent, in which case only the stored id is checked.
    if (AnalyticsConnector* analytics = manager->analytics()) {
        ASSERT_TRUE(analytics->m_attribution.has_value());
        EXPECT_EQ(analytics->m_attribution->trackingId, "analytics-42");
    }
    const auto posts = RequestsTo("/v1/auth/vederire/set-initial-data");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].body, Engine::Json::ToJson(attribution));

    backEnd.RouteJson("POST", "/v1/auth/vederire/set-initial-data", 500, R"({"message":"down"})");
    answers.clear();
    calls->SetInitalPlayerData(attribution, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // The failed upload answers false and logs, but the id from the first upload stays: a server
    // error does not clear it.
    EXPECT_EQ(data->GetLocalData()->GetAnalyticsId(), "analytics-42");
    EXPECT_TRUE(LoggedAnywhere("ERROR SENDING INITIAL DATA"));
}
