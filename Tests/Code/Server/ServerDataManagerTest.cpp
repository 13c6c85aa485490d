/*
 * Drives the game's server transport against an HTTPS back end on loopback that checks signatures
 * and records requests, then compares what was sent, answered and logged. A call method returns a
 * routine; the fixture starts it on the ZUVManager, steps frames until it ends, and the callback
 * appends the reply to a shared result list. The clock stands still while network traffic is
 * awaited and moves when a test steps it, so time-outs and the one-second duplicate guard can be
 * placed exactly. Since that guard remembers recent calls, a test that repeats a call needs a new
 * address, query or body, or a step past the second. Process-wide settings changed in set-up are
 * put back in tear-down.
 */
#include "Code/Server/ServerDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/StorageUtilities.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Server/ServerBankCalls.h"
#include "Code/Server/ServerGameHistoryCalls.h"
#include "Code/Server/ServerLoyaltyCalls.h"
#include "Code/Server/ServerMatchCalls.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/ServerNotificationsCalls.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/ServerRankingCalls.h"
#include "Code/Server/ServerSocialCalls.h"
#include "Code/Server/ServerTournamentCalls.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/SigV4Signer.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"

namespace VEDErire {
namespace {

using namespace std::chrono_literals;
using Tests::LoopbackFault;
using HeaderSet = ServerDataManager::HeaderSet;
using Names = std::vector<std::string>;

// The marker words inside these values matter. The log test searches each log line for SECRET and
// PERSONAL, so a new credential or personal value should contain one of them, or be added to that
// test's list as the two access keys are.
constexpr const char* ACCESS_KEY = "ASIATESTACCESSKEY001";
constexpr const char* SECRET_KEY = "test-secret-key-SECRET-0001";
constexpr const char* SESSION_TOKEN = "test-session-token-SECRET-0002";
// This second key pair has no session token. The back end expects it under the iam path only, so
// signing an ordinary call with it, or an iam call with the session's keys, is refused.
constexpr const char* IAM_ACCESS_KEY = "AKIATESTIAMKEY000001";
constexpr const char* IAM_SECRET_KEY = "iam-secret-SECRET-0003";
// The settings file written in set-up supplies this as unsignedSecurityToken, the token header of
// calls that carry no signature.
constexpr const char* PLACEHOLDER_TOKEN = "public-placeholder-SECRET-0004";
constexpr const char* PLAYER_ID = "player-PERSONAL-7";
constexpr const char* SESSION_ID = "session-PERSONAL-9";
constexpr const char* GAME_ID = "game-under-test";

// HTTP header names do not depend on case, so names are compared that way. The size check must
// come first, because this form of std::equal reads as many characters from b as a has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because std::tolower is undefined for a negative char, which a
               // byte above 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Every header the transport writes itself; what the HTTP layer adds (Host, Accept,
// Content-Length ...) is left out of the order.
const Names& TransportHeaderNames() {
    // This list decides which headers are recognised, and its own order means nothing; the
    // expected order is in each test case. A header the transport starts to send must be added
    // here, or SentOrder drops it and the order checks cannot see it. Being static, the list
    // outlives the call, so a reference to it can be returned.
    static const Names names = {"X-Amz-Content-SHA256",
                                "content-type",
                                "X-Wyf-Sdk-Version",
                                "X-Wyf-Game-Id",
                                "X-Wyf-Instance-Id",
                                "X-Wyf-Os",
                                "X-Wyf-Analytics-Player-Id",
                                "X-Amz-Security-Token",
                                "player-Id",
                                "X-Wyf-Identity-Id",
                                "x-wyf-store-version",
                                "x-wyf-device-info",
                                "x-wyf-geo",
                                "x-wyf-hot-matches",
                                "isGeneralApp",
                                "sessionId",
                                "X-Wyf-Game-Version",
                                "game-selected",
                                "x-wyf-geo-country-code",
                                "X-Wyf-Attribution",
                                "X-Wyf-Build-Type",
                                "x-amz-acl",
                                "x-extra",
                                "X-Amz-Date",
                                "Authorization"};
    return names;
}

// Walks the request's headers in the order they arrived and keeps those the transport owns. It
// keeps the spelling that was sent, not the one in the list, so comparing the result with an
// expected order also checks upper and lower case. A header sent twice appears twice.
Names SentOrder(const Tests::LoopbackRequest& request) {
    Names order;
    for (const auto& [name, value] : request.headers)
        for (const std::string& known : TransportHeaderNames())
            if (SameName(name, known)) order.push_back(name);
    return order;
}

// A header set is a sequence of name and value pairs whose order counts for sending, so a name is
// found by a linear search.
bool Contains(const HeaderSet& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return SameName(h.first, name); });
}

// A session as a sign-in would leave it, also stored so that the session id header has it.
ServerSessionData Session() {
    // The three credentials are the ones the signature rules in SetUp expect. A call signed with
    // other keys would be refused, which shows whether this session was really used.
    ServerSessionData session;
    session.Credentials.AccessKeyId = ACCESS_KEY;
    session.Credentials.SecretKey = SECRET_KEY;
    session.Credentials.SessionToken = SESSION_TOKEN;
    session.playerId = PLAYER_ID;
    session.SessionId = SESSION_ID;
    return session;
}

// Each test gets a running app, a loopback back end and a server manager that already holds a
// session. Routines run on the app's manager and not on the object under test, so a test can
// destroy the latter while a call is still waiting.
class ServerDataManagerTest : public ::testing::Test {
protected:
    // The order matters here. The certificate authority and the network state are set before the
    // app starts, the settings file is in place before the data manager is fetched, and the
    // request record is cleared before the object under test exists. Request counts in the tests
    // therefore start at zero.
    void SetUp() override {
        Engine::Preferences::Reload();
        // The transport refuses plain HTTP, so the back end has to speak TLS, and its own
        // certificate must be accepted by the engine's client.
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        loading.Reset();
        // The app first, before the back end's address is known: whatever its own start-up asks
        // for ends at once, and the test's counts start after it.
        Engine::GameObject* root = Engine::Instantiate(MakeZUVManagerTemplate());
        manager = root->GetComponent<ZUVManager>();
        // The tests keep this pointer and change its values later, for instance the build type or
        // the environment. The transport reads the changed values on its next call, so no new
        // manager is needed.
        settings = std::make_shared<SO_VedErireSettings>();
        settings->Value.GameID = GAME_ID;
        settings->Value.BuildType = BUILD_TYPE::NoPayments;
        settings->Value.InitialScene = "Entry";
        manager->SetSettings(settings);
        manager->Init();
        // Ten frames with no time passing let the start-up work run without using up any time-out.
        run.Steps(10, 0);
        // Debug-level logging on, so that every line the transport writes can be read.
        Log::SetConfigSource([] {
            // The source hands out a pointer, so the configuration has to be static to exist after
            // the lambda returns.
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        host = backEnd.BaseUrl();
        // Drops the closing slash, so that paths beginning with a slash can be appended directly.
        host.pop_back();  // "https://127.0.0.1:PORT"
        // The entries differ on purpose. SAND_BOX has a host without and a bucket with a closing
        // slash, PRODUCTION has it the other way round, and DEVELOPMENT has a plain HTTP host and
        // an empty bucket. The base address test uses these to check that slashes are evened out
        // and that unusable entries give an empty address.
        scratch.Write("settings.json", R"({"ServerEndpoints": {
            "SAND_BOX": {"apiHost": ")" + host +
                                           R"(", "bucketUrl": ")" + host + R"(/bucket/"},
            "PRODUCTION": {"apiHost": ")" + host +
                                           R"(/", "bucketUrl": ")" + host + R"(/prod-bucket"},
            "BETA": {"apiHost": ")" + host +
                                           R"(", "bucketUrl": ")" + host + R"(/beta-bucket/"},
            "DEVELOPMENT": {"apiHost": "http://127.0.0.1:1", "bucketUrl": ""},
            "unsignedSecurityToken": ")" + PLACEHOLDER_TOKEN +
                                           R"("}})");
        Engine::BuildSettings::SetOverridePathForTests(scratch / "settings.json");

        // Fetched after the settings override is in place, so that its start-up request goes to
        // the loopback back end.
        data = manager->GetDataManager();
        // The data manager's own start-up call ("games/config") ends first; the tests count from here.
        ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return data->AppConfig() != nullptr; }));
        backEnd.ClearRequests();
        loading.Reset();
        LocalDataManager* local = data->GetLocalData();
        local->SetPlayerId(PLAYER_ID, false);
        local->SetAnalyticsID("analytics-PERSONAL-3", false);
        // An expiry an hour ahead keeps the login valid, so a call does not start a re-login that
        // would add requests to the count. The test of expired logins moves this into the past.
        local->SetExpireTime(Engine::DateTime::Now().AddHours(1), false);
        local->SetCredentials(Session(), true);
        data->SetGeoCountryCode("ES");
        data->SetGeolocationHeader("geo-PERSONAL-header");
        // The event belongs to ErrorManager and outlives the fixture, while the handler captures
        // this. The id is kept so that TearDown can remove the handler before the fixture goes
        // away.
        errorEvent = ErrorManager::OnServerError.Add([this](const FullLocalizedError&) { ++errorEvents; });

        server = std::make_unique<ServerDataManager>(data, manager);
        // The session is held twice, here and in the local data stored above. A test that wants no
        // session must clear both, since the session check reloads the stored one.
        server->serverSessionData = Session();
        api = server->BASE_API_URL();
        bucket = server->BASE_S3_URL();

        // Signatures are checked by path: session keys for signed and bucket calls, the other pair
        // for iam calls. No rule covers the open path, so calls without a signature are answered
        // there. A test that needs a signed answer must therefore use an address under one of
        // these three paths.
        backEnd.ExpectSignature("/v1/signed/*", {ACCESS_KEY, SECRET_KEY, SESSION_TOKEN});
        backEnd.ExpectSignature("/bucket/*", {ACCESS_KEY, SECRET_KEY, SESSION_TOKEN, "eu-west-1", "s3"});
        backEnd.ExpectSignature("/v1/iam/*", {IAM_ACCESS_KEY, IAM_SECRET_KEY, ""});
        // These are the default answers. Tests add narrower routes or faults for single paths, and
        // rely on those taking precedence over the wildcards.
        backEnd.RouteJson("*", "/v1/*", 200, R"({"ok":true})");
        backEnd.RouteJson("*", "/bucket/*", 200, R"({"stored":true})");
    }

    // Held requests are released first, so that nothing is left waiting when the server manager is
    // destroyed. The rest undoes process-wide state; a time scale of 0 or an unreachable network
    // left behind would change the tests that run next.
    void TearDown() override {
        backEnd.Release();
        server.reset();
        ErrorManager::OnServerError.Remove(errorEvent);
        Engine::Time::SetTimeScale(1);
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::BuildSettings::SetOverridePathForTests(std::nullopt);
        Log::SetConfigSource({});
        loading.Reset();
        Engine::TlsSettings::ClearExtraAuthorities();
    }

    // The routine is owned and stepped by the app's manager, so it goes on after the server object
    // is gone.
    Engine::RoutineHandle Start(Engine::Routine routine) { return manager->StartRoutine(std::move(routine)); }
    // Steps frames with the clock standing still until the routine has ended.
    bool Finish(const Engine::RoutineHandle& handle) {
        // Fails if the routine has not ended after 15 s of waiting. As the clock does not move
        // here, a call that ends by its time-out must first be brought past it with RunFor.
        return Tests::StepUntilIo(
            run, [&] { return !handle.IsRunning(); }, 15s);
    }
    bool Run(Engine::Routine routine) { return Finish(Start(std::move(routine))); }
    // Waits until the back end holds exactly this many requests. An extra request still held from
    // an earlier step would keep the count from matching, so release it first. Waiting for arrival
    // before moving the clock makes a time-out test measure the waiting and not the sending.
    bool Held(std::size_t count = 1) {
        return Tests::StepUntilIo(
            run, [&] { return backEnd.HeldCount() == count; }, 15s);
    }
    // The callback refers to the fixture's list, so replies from several calls land there in the
    // order they were delivered. A call that ends without an answer adds nothing, which tests
    // detect by the size of the list.
    ServerDataManager::ResultCallback Collect() {
        return [this](const std::string& reply) { results.push_back(reply); };
    }
    // Needs at least one recorded request, because back() on an empty list is undefined. Tests
    // first check that a call was answered.
    Tests::LoopbackRequest Last() const { return backEnd.Requests().back(); }
    bool LoggedWarning(const std::string& fragment) const {
        return run.Logged(Engine::LogType::Warning, fragment);
    }

    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    Tests::LoopbackBackEnd backEnd;
    std::string host;
    ZUVManager* manager = nullptr;
    std::shared_ptr<SO_VedErireSettings> settings;
    DataManager* data = nullptr;
    // Held by a unique pointer so that TearDown, or a test in the middle of a call, can destroy it
    // at a chosen moment.
    std::unique_ptr<ServerDataManager> server;
    // This and the bucket address end with a slash, so tests append relative paths to them.
    std::string api;
    std::string bucket;
    // Replies in order of delivery. Tests that loop over cases clear it at the start of each case
    // or look at the last entry.
    std::vector<std::string> results;
    // Counts raised server error events, which are separate from the error callback a single call
    // may be given. Several failures reach one of the two and not the other.
    int errorEvents = 0;
    Tests::LoadingCounter loading;
    Engine::Event<const FullLocalizedError&>::Id errorEvent = 0;
};

// ---------------------------------------------------------------- header sets and signatures

TEST_F(ServerDataManagerTest, EveryVariantSendsItsHeadersInOrderAndTheBackEndAcceptsItsSignature) {
    // The server manager keeps these keys encrypted, while the back end's rule holds the plain
    // ones. An accepted signature thus proves that the transport decrypted them before signing.
    server->iAMAccess.ACCESS_KEY = StorageUtilities::SimpleAESEncrypt(IAM_ACCESS_KEY).value_or("");
    server->iAMAccess.SECRET_KEY = StorageUtilities::SimpleAESEncrypt(IAM_SECRET_KEY).value_or("");
    // A failed encryption would give an empty string through value_or. Stopping here tells that
    // apart from a signing error later.
    ASSERT_FALSE(server->iAMAccess.ACCESS_KEY.empty());
    const HeaderSet extra = {{"x-extra", "1"}};
    const std::string body = R"({"type":"SCORE","score":10})";
    const ServerDataManager::Bytes bytes = {0, 1, 2, 250, 255};
    std::string payPalAddress;
    HeaderSet payPalHeaders;

    // One row per call method. The start member is a factory, so the routine is created when its
    // turn comes and not while the table is built. The body is what the back end must receive,
    // which can differ from what the caller passed: the unsigned GET is given a text but sends
    // none.
    struct Case {
        const char* name;
        std::function<Engine::Routine()> start;
        const char* method;
        const char* path;
        std::string body;
        Names order;
        std::string reply;
    };
    // The lists are not variations of one template. The signed GET puts the token and player id
    // before the analytics id. AWSPost places the caller's extra header before the attribution,
    // AWSPut after the build type. The iam call leaves out instance id, analytics id, token and
    // attribution. The two calls without a session lack X-Amz-Date and Authorization, which the
    // others end with.
    const std::vector<Case> cases = {
        {"AWSGet",
         [&] { return server->AWSGet(api + "signed/get", Collect(), "a=1"); },
         "GET",
         "/v1/signed/get",
         "",
         {"X-Amz-Content-SHA256", "content-type",      "X-Wyf-Sdk-Version",
          "X-Wyf-Game-Id",        "X-Wyf-Instance-Id", "X-Wyf-Os",
          "X-Amz-Security-Token", "player-Id",         "X-Wyf-Analytics-Player-Id",
          "x-wyf-store-version",  "x-wyf-device-info", "x-wyf-geo",
          "x-wyf-hot-matches",    "isGeneralApp",      "sessionId",
          "X-Wyf-Game-Version",   "game-selected",     "x-wyf-geo-country-code",
          "X-Wyf-Attribution",    "X-Wyf-Build-Type",  "X-Amz-Date",
          "Authorization"},
         R"({"ok":true})"},
        {"AWSPost",
         [&] { return server->AWSPost(api + "signed/post", body, Collect(), {}, true, extra); },
         "POST",
         "/v1/signed/post",
         body,
         {"X-Amz-Content-SHA256",
          "content-type",
          "X-Wyf-Sdk-Version",
          "X-Wyf-Game-Id",
          "X-Wyf-Instance-Id",
          "X-Wyf-Os",
          "X-Wyf-Analytics-Player-Id",
          "x-wyf-geo",
          "X-Wyf-Identity-Id",
          "X-Amz-Security-Token",
          "isGeneralApp",
          "sessionId",
          "X-Wyf-Game-Version",
          "game-selected",
          "x-extra",
          "X-Wyf-Attribution",
          "x-wyf-geo-country-code",
          "X-Wyf-Build-Type",
          "X-Amz-Date",
          "Authorization"},
         R"({"ok":true})"},
        {"AWSPut",
         [&] { return server->AWSPut(api + "signed/put", body, Collect(), {}, extra); },
         "PUT",
         "/v1/signed/put",
         body,
         {"X-Amz-Content-SHA256", "content-type", "X-Wyf-Sdk-Version", "X-Wyf-Game-Id", "X-Wyf-Instance-Id",
          "X-Wyf-Os", "X-Wyf-Analytics-Player-Id", "X-Amz-Security-Token", "isGeneralApp", "sessionId",
          "X-Wyf-Game-Version", "game-selected", "X-Wyf-Attribution", "x-wyf-geo-country-code",
          "X-Wyf-Build-Type", "x-extra", "X-Amz-Date", "Authorization"},
         R"({"ok":true})"},
        {"AWSDelete",
         [&] {
             return server->AWSDelete(api + "signed/delete",
                                      [&](const std::string& r, const std::optional<FullLocalizedError>& e) {
                                          // The suffix makes an error passed along with a good
                                          // reply visible in the list, where the comparison with
                                          // the plain reply then fails.
                                          results.push_back(r + (e ? " with an error" : ""));
                                      });
         },
         "DELETE",
         "/v1/signed/delete",
         "",
         {"X-Amz-Content-SHA256", "content-type", "X-Wyf-Sdk-Version", "X-Wyf-Game-Id", "X-Wyf-Instance-Id",
          "X-Wyf-Os", "X-Wyf-Analytics-Player-Id", "X-Amz-Security-Token", "isGeneralApp", "sessionId",
          "X-Wyf-Game-Version", "game-selected", "X-Wyf-Attribution", "X-Wyf-Build-Type", "X-Amz-Date",
          "Authorization"},
         R"({"ok":true})"},
        {"AWSPutBytes",
         [&] { return server->AWSPutBytes(bucket + "clip.mp4", bytes, Collect()); },
         "PUT",
         "/bucket/clip.mp4",
         std::string(bytes.begin(), bytes.end()),
         {"X-Amz-Content-SHA256", "content-type", "X-Wyf-Sdk-Version", "X-Wyf-Game-Id", "X-Wyf-Instance-Id",
          "X-Wyf-Os", "X-Wyf-Analytics-Player-Id", "x-amz-acl", "X-Amz-Security-Token", "isGeneralApp",
          "sessionId", "X-Wyf-Game-Version", "game-selected", "X-Wyf-Attribution", "X-Wyf-Build-Type",
          "X-Amz-Date", "Authorization"},
         R"({"stored":true})"},
        {"AWSPutBytesAsJsonToS3",
         [&] { return server->AWSPutBytesAsJsonToS3(bucket + "log.json", bytes, Collect()); },
         "PUT",
         "/bucket/log.json",
         std::string(bytes.begin(), bytes.end()),
         {"X-Amz-Content-SHA256", "content-type", "X-Wyf-Sdk-Version", "X-Wyf-Game-Id", "X-Wyf-Instance-Id",
          "X-Wyf-Os", "X-Wyf-Analytics-Player-Id", "X-Amz-Security-Token", "isGeneralApp", "sessionId",
          "X-Wyf-Game-Version", "game-selected", "X-Wyf-Attribution", "X-Wyf-Build-Type", "X-Amz-Date",
          "Authorization"},
         R"({"stored":true})"},
        {"AWSPost_IAM",
         [&] { return server->AWSPost_IAM(api + "iam/initial", body, Collect()); },
         "POST",
         "/v1/iam/initial",
         body,
         {"X-Amz-Content-SHA256", "content-type", "X-Wyf-Sdk-Version", "X-Wyf-Game-Id", "X-Wyf-Os",
          "x-wyf-store-version", "x-wyf-device-info", "isGeneralApp", "sessionId", "X-Wyf-Game-Version",
          "game-selected", "X-Wyf-Build-Type", "X-Amz-Date", "Authorization"},
         R"({"ok":true})"},
        {"PayPalGet",
         [&] {
             // This callback receives the signed address and header set instead of the reply body.
             // Both are kept so that the page can be opened with them below, and a fixed text
             // marks that the callback ran.
             return server->PayPalGet(
                 api + "signed/paypal",
                 [&](const std::string& address, const HeaderSet& headers) {
                     payPalAddress = address;
                     payPalHeaders = headers;
                     results.push_back("signed address");
                 },
                 "id=3");
         },
         "GET",
         "/v1/signed/paypal",
         "",
         {"X-Wyf-Game-Id", "X-Wyf-Instance-Id", "X-Wyf-Os", "X-Amz-Security-Token", "isGeneralApp",
          "sessionId", "X-Wyf-Build-Type", "X-Amz-Date", "Authorization"},
         "signed address"},
        {"AWSPostWithoutSession",
         [&] { return server->AWSPostWithoutSession(api + "open/signup", body, Collect()); },
         "POST",
         "/v1/open/signup",
         body,
         {"X-Amz-Content-SHA256", "content-type", "X-Wyf-Sdk-Version", "X-Wyf-Game-Id", "X-Wyf-Instance-Id",
          "X-Wyf-Os", "X-Wyf-Analytics-Player-Id", "X-Amz-Security-Token", "isGeneralApp", "sessionId",
          "X-Wyf-Game-Version", "game-selected", "X-Wyf-Build-Type", "X-Wyf-Attribution"},
         R"({"ok":true})"},
        {"AWSGetWithoutSession",
         [&] { return server->AWSGetWithoutSession(api + "open/events", body, Collect()); },
         "GET",
         "/v1/open/events",
         "",
         {"X-Amz-Content-SHA256", "content-type", "X-Wyf-Sdk-Version", "X-Wyf-Game-Id", "X-Wyf-Instance-Id",
          "X-Wyf-Os", "X-Wyf-Analytics-Player-Id", "x-wyf-store-version", "x-wyf-device-info",
          "X-Amz-Security-Token", "isGeneralApp", "sessionId", "X-Wyf-Game-Version", "game-selected",
          "X-Wyf-Build-Type"},
         R"({"ok":true})"},
    };

    // Each case has its own address, so the duplicate guard does not interfere even though no time
    // passes between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        backEnd.ClearRequests();
        ASSERT_TRUE(Run(c.start()));
        // The back end's notes are printed on failure, since the reply alone does not tell which
        // part of a request it objected to.
        ASSERT_EQ(results, std::vector<std::string>{c.reply}) << ::testing::PrintToString(backEnd.Notes());
        ASSERT_EQ(backEnd.RequestCount(), 1u);
        const Tests::LoopbackRequest sent = Last();
        EXPECT_EQ(sent.method, c.method);
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(sent.body, c.body);
        // Exact equality catches a missing, added, repeated, reordered or differently spelled
        // header, as long as its name is in the list of transport headers.
        EXPECT_EQ(SentOrder(sent), c.order);
        // Each header once.
        for (const std::string& name : c.order) {
            EXPECT_EQ(std::count_if(sent.headers.begin(), sent.headers.end(),
                                    [&](const auto& h) { return SameName(h.first, name); }),
                      1)
                << name;
        }
        // What has a body says its length in bytes; a GET or DELETE carries no length at all,
        // so none is signed either.
        if (std::string(c.method) == "GET" || std::string(c.method) == "DELETE") {
            EXPECT_EQ(sent.Header("Content-Length"), "");
        } else {
            EXPECT_EQ(sent.Header("Content-Length"), std::to_string(c.body.size()));
        }
        // The signature covers the host, so the Host header has to name the address and the port
        // exactly as they were signed.
        EXPECT_EQ(sent.Header("Host"), host.substr(8));
    }
    EXPECT_TRUE(backEnd.Notes().empty()) << ::testing::PrintToString(backEnd.Notes());

    // The unsigned calls carry the placeholder token and hash the body they were given.
    for (const auto& sent : backEnd.Requests())
        EXPECT_EQ(sent.Header("X-Amz-Security-Token"), PLACEHOLDER_TOKEN);
    // The last request is the unsigned GET. It sends no body, yet its hash header covers the text
    // the caller passed, not the empty body.
    EXPECT_EQ(Last().Header("X-Amz-Content-SHA256"), Engine::SigV4Signer::HexSha256(body));
    // The payment GET hands back an address and set that open the page as signed, without Host.
    EXPECT_EQ(payPalAddress, api + "signed/paypal?id=3");
    EXPECT_FALSE(Contains(payPalHeaders, "Host"));
    // Opens the address with exactly the headers handed back. Status 200 from a path with a
    // signature rule shows that address and set are complete and that nothing else has to be
    // added. The HTTP layer writes Host itself, which is why the set must not contain it.
    auto reopen = std::make_shared<Engine::WebRequest>(payPalAddress, "GET");
    for (const auto& [name, value] : payPalHeaders) reopen->SetRequestHeader(name, value);
    reopen->SendWebRequest();
    ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return reopen->isDone(); }));
    EXPECT_EQ(reopen->responseCode(), 200) << reopen->downloadHandler()->text();
}

// Two calls are compared: the first with the fixture's defaults, the second after a game is
// selected and the flags are turned on. The changes are made on the shared settings and data
// objects, so this also shows that header values are read for each call and not remembered from
// the first.
TEST_F(ServerDataManagerTest, HeaderValuesComeFromTheSessionTheSettingsAndTheModel) {
    ASSERT_TRUE(Run(server->AWSGet(api + "signed/values", Collect())));
    Tests::LoopbackRequest sent = Last();
    // A GET has no body, so the header holds the hash of the empty text.
    EXPECT_EQ(sent.Header("X-Amz-Content-SHA256"), Engine::SigV4Signer::HexSha256(""));
    EXPECT_EQ(sent.Header("content-type"), "application/json");
    EXPECT_EQ(sent.Header("X-Wyf-Sdk-Version"), "3.2.0");
    EXPECT_EQ(sent.Header("X-Wyf-Game-Id"), GAME_ID);
    EXPECT_EQ(sent.Header("X-Wyf-Instance-Id"), data->GetDeviceId());
    EXPECT_EQ(sent.Header("X-Wyf-Os"), std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    EXPECT_EQ(sent.Header("X-Amz-Security-Token"), SESSION_TOKEN);
    EXPECT_EQ(sent.Header("player-Id"), PLAYER_ID);
    EXPECT_EQ(sent.Header("X-Wyf-Analytics-Player-Id"), "analytics-PERSONAL-3");
    EXPECT_EQ(sent.Header("x-wyf-store-version"), "apple");
    EXPECT_NE(sent.Header("x-wyf-device-info").find("\"operatingSystem\":"), std::string::npos);
    EXPECT_EQ(sent.Header("x-wyf-geo"), "geo-PERSONAL-header");
    // The spelling is part of what is sent: this flag and isGeneralApp are written "False" and
    // "True", whereas game-selected uses lower case.
    EXPECT_EQ(sent.Header("x-wyf-hot-matches"), "False");
    EXPECT_EQ(sent.Header("isGeneralApp"), "False");
    EXPECT_EQ(sent.Header("sessionId"), SESSION_ID);
    EXPECT_EQ(sent.Header("X-Wyf-Game-Version"), Engine::Device::AppVersion());
    EXPECT_EQ(sent.Header("game-selected"), "false");
    EXPECT_EQ(sent.Header("x-wyf-geo-country-code"), "ES");
    // The connector's record exists from its start, with the device's id in it.
    ASSERT_TRUE(manager->analytics()->m_attribution.has_value());
    EXPECT_EQ(sent.Header("X-Wyf-Attribution"), Engine::Json::ToJson(*manager->analytics()->m_attribution));

    // A selected game, a custom game id, the hot-matches flag and a filled attribution record.
    GameConfig game;
    game.GameID = "selected";
    game.GameVersion = "7.1";
    data->SetCurrentGameConfig(game);
    data->IsHotMatches = true;
    settings->Value.IsMultiGames = true;
    ServerPlayerCalls::AttributionData attribution;
    attribution.trackingId = "tracking-1";
    manager->analytics()->m_attribution = attribution;
    // The last argument replaces the game id for this call alone. It wins over the selected game's
    // own id, "selected", while the version header still comes from the selected game and becomes
    // 7.1.
    ASSERT_TRUE(Run(server->AWSGet(api + "signed/values2", Collect(), "", {}, false, {}, "custom-game")));
    sent = Last();
    EXPECT_EQ(sent.Header("X-Wyf-Game-Id"), "custom-game");
    EXPECT_EQ(sent.Header("X-Wyf-Game-Version"), "7.1");
    EXPECT_EQ(sent.Header("game-selected"), "true");
    EXPECT_EQ(sent.Header("x-wyf-hot-matches"), "True");
    EXPECT_EQ(sent.Header("isGeneralApp"), "True");
    EXPECT_NE(sent.Header("X-Wyf-Attribution").find(R"("trackingId":"tracking-1")"), std::string::npos);
    EXPECT_EQ(results.size(), 2u);
}

// A header without a value is left out altogether, not sent empty. A Full build sends no build
// type, and both an empty country code and "NO_IOS_PLATFORM" send no country.
TEST_F(ServerDataManagerTest, BuildTypeAndCountryCodeHeadersAreSentOnlyWithAValue) {
    struct Case {
        BUILD_TYPE buildType;
        const char* countryCode;
        std::optional<std::string> buildHeader;
        std::optional<std::string> countryHeader;
    };
    const std::vector<Case> cases = {
        {BUILD_TYPE::Full, "", std::nullopt, std::nullopt},
        {BUILD_TYPE::NoPayments, "NO_IOS_PLATFORM", "NoPayments", std::nullopt},
        {BUILD_TYPE::NoPayments, "FR", "NoPayments", "FR"},
    };
    int n = 0;
    for (const Case& c : cases) {
        settings->Value.BuildType = c.buildType;
        data->SetGeoCountryCode(c.countryCode);
        const std::string url = api + "signed/build/" + std::to_string(n++);
        // The GET and the POST use the same address with no time between them. Both go through,
        // because the guard's key tells the call methods apart.
        for (bool post : {false, true}) {
            SCOPED_TRACE(url + (post ? " POST" : " GET"));
            ASSERT_TRUE(Run(post ? server->AWSPost(url, "{}", Collect()) : server->AWSGet(url, Collect())));
            ASSERT_EQ(results.back(), R"({"ok":true})");
            // The result is optional because Header gives an empty text for a missing header,
            // which would hide a header sent with an empty value.
            auto header = [&](const char* name) -> std::optional<std::string> {
                for (const auto& [key, value] : Last().headers)
                    if (SameName(key, name)) return value;
                return std::nullopt;
            };
            EXPECT_EQ(header("X-Wyf-Build-Type"), c.buildHeader);
            EXPECT_EQ(header("x-wyf-geo-country-code"), c.countryHeader);
        }
    }
}

// The noCache value is the tick count of the current time, so it must lie between two readings
// taken before and after the call. It is part of the query before signing; added later, it would
// make the signature invalid.
TEST_F(ServerDataManagerTest, AGetCarriesTheCacheBusterInItsSignedQuery) {
    struct Case {
        const char* query;
        const char* pattern;
    };
    // Without a query the parameter stands alone, and with "a=1" it follows after an ampersand.
    // The second call goes to the same address at once and is not blocked, since the guard tells
    // different queries apart.
    for (Case c : {Case{"", "noCache=[0-9]+"}, Case{"a=1", "a=1&noCache=[0-9]+"}}) {
        SCOPED_TRACE(c.query);
        const std::int64_t before = Engine::DateTime::Now().ticks;
        ASSERT_TRUE(Run(server->AWSGet(api + "signed/cache", Collect(), c.query)));
        EXPECT_EQ(results.back(), R"({"ok":true})");  // the signature covered the full query
        const Tests::LoopbackRequest sent = Last();
        EXPECT_TRUE(std::regex_match(sent.query, std::regex(c.pattern))) << sent.query;
        // The digits after the last equals sign are the ticks, for either form of the query.
        const std::int64_t ticks = std::stoll(sent.query.substr(sent.query.rfind('=') + 1));
        EXPECT_GE(ticks, before);
        EXPECT_LE(ticks, Engine::DateTime::Now().ticks);
    }
}

TEST_F(ServerDataManagerTest, ContentLengthCountsUtf8BytesNotCharacters) {
    // The literal is split after \xB1 because a hex escape takes as many hex digits as follow, and
    // the "a" of the next word would be read as one. Three letters take two bytes each and the
    // emoji takes four, so 26 characters make 26 + 3 + 3 = 32 bytes.
    const std::string body =
        "{\"nickname\":\"Zo\xC3\xAB \xC3\xB1"
        "and\xC3\xBA \xF0\x9F\x98\x80\"}";
    ASSERT_TRUE(Run(server->AWSPost(api + "signed/utf8", body, Collect())));
    EXPECT_EQ(results.back(), R"({"ok":true})");
    EXPECT_EQ(Last().body, body);
    EXPECT_EQ(Last().Header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(body.size(), 32u);  // 26 characters
    // An empty POST carries no body and a length of 0, still signed.
    ASSERT_TRUE(Run(server->AWSPost(api + "signed/empty", "", Collect())));
    EXPECT_EQ(results.back(), R"({"ok":true})");
    EXPECT_EQ(Last().Header("Content-Length"), "0");
}

TEST_F(ServerDataManagerTest, APutOfBytesGoesAsAPublicReadVideoWithAThirtySecondTimeOut) {
    // The size is chosen so that the length header can be checked against a plain number, 4096.
    const ServerDataManager::Bytes video(4096, 0x5a);
    ASSERT_TRUE(Run(server->AWSPutBytes(bucket + "videos/match.mp4", video, Collect())));
    EXPECT_EQ(results.back(), R"({"stored":true})");
    EXPECT_EQ(Last().Header("content-type"), "video/mp4");
    EXPECT_EQ(Last().Header("x-amz-acl"), "public-read");
    EXPECT_EQ(Last().Header("Content-Length"), "4096");
    EXPECT_EQ(Last().body, std::string(video.begin(), video.end()));

    backEnd.Fault(LoopbackFault::Hold(), "/bucket/videos/slow.mp4");
    auto handle = Start(server->AWSPutBytes(bucket + "videos/slow.mp4", video, Collect()));
    ASSERT_TRUE(Held());
    // The clock goes to 29.5 s, where the call must still be waiting, and then to 30.5 s, where it
    // must have ended. The limit of 30 s lies between the two, longer than the 20 s of an ordinary
    // call.
    run.RunFor(29.5, 0.5);
    EXPECT_TRUE(handle.IsRunning());
    run.RunFor(1.0, 0.5);
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(results.back(), "ERROR");
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "Error Request timeout"));
}

// ---------------------------------------------------------------- the duplicate guard

TEST_F(ServerDataManagerTest, ARepeatedPostWithinASecondIsDroppedWithAWarningNamingItsKey) {
    const std::string url = api + "signed/repeat";
    const std::string body = R"({"password":"BODY-SECRET"})";
    auto first = Start(server->AWSPost(url, body, Collect()));
    run.Step(0.5);
    auto second = Start(server->AWSPost(url, body, Collect()));
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    EXPECT_EQ(results, std::vector<std::string>{R"({"ok":true})"});
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    EXPECT_TRUE(LoggedWarning("Blocked repeated call AWSPost:" + url + " (body of " +
                              std::to_string(body.size()) + " bytes)"));
    // A second or more later the same call goes again.
    run.Step(1.05);
    ASSERT_TRUE(Run(server->AWSPost(url, body, Collect())));
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(backEnd.RequestCount(), 2u);
    // Neither the sent call nor the blocked one may leave the body's text in the log.
    for (const auto& [type, line] : run.logs())
        EXPECT_EQ(line.find("BODY-SECRET"), std::string::npos) << line;
}

// The time scale is 0, as in a paused game, so scaled time would stand still and a key once used
// would stay blocked. Steps still advance real time, which the guard reads.
TEST_F(ServerDataManagerTest, TheGuardMeasuresRealTimeSoAPausedGameDoesNotBlockForEver) {
    Engine::Time::SetTimeScale(0);
    int blocked = 0;
    auto onBlocked = [&] { ++blocked; };
    // The first use of a key is allowed and does not run the callback. From here attempts at 0.9,
    // 1.8, 2.7 and 3.6 s are each only 0.9 s after the one before and are refused, although the
    // last comes well over a second after the allowed one.
    EXPECT_TRUE(server->CheckCall("key", onBlocked));
    // Attempts every 0.9 s keep the key blocked: each one renews its time.
    for (int i = 0; i < 4; ++i) {
        run.Step(0.9);
        EXPECT_FALSE(server->CheckCall("key", onBlocked)) << i;
    }
    EXPECT_EQ(blocked, 4);
    // This puts the next attempt at 4.65 s, which is 1.05 s after the last refused one.
    run.Step(1.05);  // a pause of a second or more
    EXPECT_TRUE(server->CheckCall("key", onBlocked));
    EXPECT_EQ(blocked, 4);
    // A bare key has no method and address to name, so the warning gives its length and not its
    // text.
    EXPECT_TRUE(LoggedWarning("Blocked repeated call (a key of 3 characters)"));
    // A key unused for 10 s is forgotten: the next attempt is a first one.
    const double before = server->lastCallTime;
    run.Step(10.5);
    EXPECT_TRUE(server->CheckCall("key"));
    // The stored time stays as it was, which tells a first attempt from an allowed repeat. Both
    // return true, so the return value alone could not show that the key had been forgotten.
    EXPECT_EQ(server->lastCallTime, before);
    EXPECT_TRUE(server->CheckCall("other"));
}

// The two post methods share one key for the same address and body, so whichever comes first
// blocks the other. Both orders are tried, with 1.5 s between the pairs: four calls give two
// requests and two replies.
TEST_F(ServerDataManagerTest, AnUnsignedAndASignedPostOfTheSameCallBlockEachOther) {
    const std::string url = api + "open/shared";
    const std::string body = R"({"email":"a@b.c"})";
    ASSERT_TRUE(Run(server->AWSPostWithoutSession(url, body, Collect())));
    ASSERT_TRUE(Run(server->AWSPost(url, body, Collect())));
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    run.Step(1.5);
    ASSERT_TRUE(Run(server->AWSPost(url, body, Collect())));
    ASSERT_TRUE(Run(server->AWSPostWithoutSession(url, body, Collect())));
    EXPECT_EQ(backEnd.RequestCount(), 2u);
    EXPECT_EQ(results.size(), 2u);
}

// ---------------------------------------------------------------- failures

TEST_F(ServerDataManagerTest, AFailingGetIsRetriedAtOnceTheGivenNumberOfTimes) {
    struct Case {
        int failures;
        std::string result;
        std::size_t requests;
        int errorEvents;
    };
    int n = 0;
    for (Case c : {Case{2, R"({"ok":true})", 3, 0}, Case{4, "ERROR", 4, 1}}) {
        SCOPED_TRACE(c.failures);
        results.clear();
        errorEvents = 0;
        backEnd.ClearRequests();
        const std::string path = "/v1/signed/missions/" + std::to_string(n++);
        backEnd.Fault(LoopbackFault::Status(500), path, c.failures);
        const double start = Engine::Time::realtimeSinceStartupAsDouble();
        ASSERT_TRUE(Run(server->AWSGet(host + path, Collect(), "page=1", {}, false, {}, {}, false, true, 3)));
        // Equal clock readings show that a repeat is sent without waiting for time to pass.
        EXPECT_EQ(Engine::Time::realtimeSinceStartupAsDouble(), start);  // no pause between tries
        EXPECT_EQ(results, std::vector<std::string>{c.result});
        EXPECT_EQ(backEnd.RequestCount(), c.requests);
        for (const auto& sent : backEnd.Requests()) {
            // Calling rfind with position 0 tests for a prefix. The caller's query must come first
            // on the repeats too, ahead of a single noCache parameter.
            EXPECT_EQ(sent.query.rfind("page=1&noCache=", 0), 0u);
        }
        EXPECT_EQ(errorEvents, c.errorEvents);
        // The number in the warning is what was left before this repeat was used, so the first
        // says 3 and the second 2. Both cases fail at least twice and so log both lines.
        EXPECT_TRUE(LoggedWarning("Retrying GET call: " + host + path + " with 3 attempts left"));
        EXPECT_TRUE(LoggedWarning("Retrying GET call: " + host + path + " with 2 attempts left"));
    }
}

// Status 599 is handled as a state of the whole app and not as a failure of one call. The flag and
// the text are set and no error event is raised. Apart from the unsigned GET, the variants tried
// here end without running their callback, so callers waiting for an answer do not get one.
TEST_F(ServerDataManagerTest, Status599SetsMaintenanceWithoutACallbackAndTheNextGoodReplyClearsIt) {
    backEnd.RouteJson("*", "/v1/signed/maintenance*", 599,
                      R"({"en":"Back soon","es":"Volvemos pronto","fr":"Bientôt"})");
    // This reply is no message table. It still switches maintenance on, but leaves the texts empty
    // instead of keeping the old ones.
    backEnd.RouteJson("*", "/v1/open/maintenance*", 599, "<html>not a message");
    struct Case {
        const char* name;
        std::function<Engine::Routine()> start;
        std::vector<std::string> results;
        std::string english;
    };
    auto paypal = [&](const std::string& r, const HeaderSet&) { results.push_back(r); };
    auto deleted = [&](const std::string& r, const std::optional<FullLocalizedError>&) {
        results.push_back(r);
    };
    const std::vector<Case> cases = {
        {"AWSGet",
         [&] { return server->AWSGet(api + "signed/maintenance/get", Collect()); },
         {},
         "Back soon"},
        {"AWSPost",
         [&] { return server->AWSPost(api + "signed/maintenance/post", "{}", Collect()); },
         {},
         "Back soon"},
        {"AWSPut",
         [&] { return server->AWSPut(api + "signed/maintenance/put", "{}", Collect()); },
         {},
         "Back soon"},
        {"AWSDelete",
         [&] { return server->AWSDelete(api + "signed/maintenance/del", deleted); },
         {},
         "Back soon"},
        {"PayPalGet",
         [&] { return server->PayPalGet(api + "signed/maintenance/pp", paypal); },
         {},
         "Back soon"},
        {"AWSPostWithoutSession",
         [&] { return server->AWSPostWithoutSession(api + "open/maintenance/post", "{}", Collect()); },
         {},
         ""},
        // The unsigned GET still answers "ERROR" in maintenance.
        {"AWSGetWithoutSession",
         [&] { return server->AWSGetWithoutSession(api + "open/maintenance/get", "", Collect()); },
         {"ERROR"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        data->IsMaintenance = false;
        // Starting from an old text shows that each reply replaces it, including the unreadable
        // one, after which the text must be empty.
        data->MaintenanceText.message.en = data->MaintenanceText.message.es = "old";
        ASSERT_TRUE(Run(c.start()));
        EXPECT_EQ(results, c.results);
        EXPECT_TRUE(data->IsMaintenance);
        EXPECT_EQ(data->MaintenanceText.GetText("en"), c.english);
        EXPECT_EQ(errorEvents, 0);
    }
    EXPECT_EQ(data->MaintenanceText.GetText("es"), "");
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "ZUVManager: maintenance popup, leaving the app"));
    EXPECT_TRUE(LoggedWarning("the maintenance reply is not a message"));
    // The next good reply ends maintenance.
    ASSERT_TRUE(Run(server->AWSGet(api + "signed/after", Collect())));
    EXPECT_FALSE(data->IsMaintenance);
    EXPECT_EQ(results.back(), R"({"ok":true})");
}

// Three switches shape the outcome of a failed post. With releaseError the result callback gets
// "ERROR", and an HTTP error also raises the event; without it only the error callback hears of
// the failure. With sendFullError the result callback gets the server's own text instead of
// "ERROR". A dropped connection raises no event, while a reply that is not JSON does.
TEST_F(ServerDataManagerTest, APostFailureIsDeliveredAsItsFlagsSay) {
    backEnd.RouteJson("POST", "/v1/signed/fail", 500, R"({"message":"boom","code":"user_blocked"})");
    struct Case {
        const char* name;
        std::optional<LoopbackFault> fault;
        bool withErrorCallback;
        bool releaseError;
        bool sendFullError;
        std::vector<std::string> results;
        int errorCallbacks;
        int errorEvents;
    };
    const std::string full = R"({"message":"boom","code":"user_blocked"})";
    const std::vector<Case> cases = {
        {"HTTP error, released", std::nullopt, false, true, false, {"ERROR"}, 0, 1},
        {"HTTP error, error callback and released", std::nullopt, true, true, false, {"ERROR"}, 1, 1},
        {"HTTP error, full text", std::nullopt, false, true, true, {full}, 0, 1},
        {"HTTP error, not released", std::nullopt, true, false, false, {}, 1, 0},
        {"dropped connection", LoopbackFault::Drop(), false, true, false, {"ERROR"}, 0, 0},
        {"reply that is not JSON", LoopbackFault::Malformed(), false, true, false, {"ERROR"}, 0, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        errorEvents = 0;
        int errorCallbacks = 0;
        // Twice: the HTTP layer sends a request again once when a kept-alive connection drops.
        if (c.fault) backEnd.Fault(*c.fault, "/v1/signed/fail", 2);
        ServerDataManager::ErrorCallback onError;
        if (c.withErrorCallback)
            onError = [&](const FullLocalizedError& e) {
                ++errorCallbacks;
                // ExtraInfo carries the body of an HTTP error unchanged, so a caller can read the
                // server's code from it.
                EXPECT_EQ(e.ExtraInfo, c.fault ? std::string() : full);
            };
        // A distinct body per case keeps the guard out of the way.
        ASSERT_TRUE(Run(server->AWSPost(api + "signed/fail", "{\"n\":" + std::to_string(n++) + "}", Collect(),
                                        onError, c.releaseError, {}, true, c.sendFullError)));
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(errorCallbacks, c.errorCallbacks);
        EXPECT_EQ(errorEvents, c.errorEvents);
    }
    // The log line tells the two kinds of failure apart. A reply with status 500 is no network
    // error but an HTTP error; the time-out test expects the reverse, with code 0.
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Error, "ERROR DE POST, CALL: " + api +
                                               "signed/fail -- ESPECIAL INFO (Networ Error) False - (http "
                                               "Error) True Code 500 Error"));
}

// A time-out counts as a network failure. The caller is told through both callbacks, but the
// app-wide error event stays silent. The call must still be waiting at 19.5 s and have ended by
// 20.5 s, around its limit of 20 s.
TEST_F(ServerDataManagerTest, APostThatTimesOutAnswersErrorAndRaisesNoErrorEvent) {
    backEnd.Fault(LoopbackFault::Hold(), "/v1/signed/slow");
    int errorCallbacks = 0;
    auto handle = Start(server->AWSPost(api + "signed/slow", "{}", Collect(),
                                        [&](const FullLocalizedError&) { ++errorCallbacks; }));
    ASSERT_TRUE(Held());
    run.RunFor(19.5, 0.5);
    EXPECT_TRUE(handle.IsRunning());
    run.RunFor(1.0, 0.5);
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(results, std::vector<std::string>{"ERROR"});
    EXPECT_EQ(errorCallbacks, 1);
    EXPECT_EQ(errorEvents, 0);
    EXPECT_TRUE(run.Logged(Engine::LogType::Error,
                           "(Networ Error) True - (http Error) False Code 0 Error Request timeout"));
}

// Checks the limit of each call method and that its callback is answered with "ERROR", so that no
// caller waits without end. Passing 0 to AWSPost does not mean unlimited: it falls back to 20 s.
// An explicit 60 is kept.
TEST_F(ServerDataManagerTest, EveryRequestEndsByItsTimeOut) {
    server->iAMAccess.ACCESS_KEY = StorageUtilities::SimpleAESEncrypt(IAM_ACCESS_KEY).value_or("");
    struct Case {
        const char* name;
        std::string path;
        std::function<Engine::Routine()> start;
        // The limit in clock seconds. The loop looks half a second before and after it, for
        // instance at 59.5 and 60.5 s for a limit of 60.
        double seconds;
    };
    auto paypal = [&](const std::string& r, const HeaderSet&) { results.push_back(r); };
    auto deleted = [&](const std::string& r, const std::optional<FullLocalizedError>&) {
        results.push_back(r);
    };
    const std::vector<Case> cases = {
        {"AWSGet", "/v1/signed/t/get", [&] { return server->AWSGet(api + "signed/t/get", Collect()); }, 20},
        {"AWSPost 60 s", "/v1/signed/t/pay",
         [&] {
             return server->AWSPost(api + "signed/t/pay", "{}", Collect(), {}, true, {}, true, false, false,
                                    60);
         },
         60},
        {"AWSPost without a time-out", "/v1/signed/t/none",
         [&] {
             return server->AWSPost(api + "signed/t/none", "{}", Collect(), {}, true, {}, true, false, false,
                                    0);
         },
         20},
        {"AWSPut", "/v1/signed/t/put", [&] { return server->AWSPut(api + "signed/t/put", "{}", Collect()); },
         20},
        {"AWSDelete", "/v1/signed/t/del", [&] { return server->AWSDelete(api + "signed/t/del", deleted); },
         20},
        {"AWSPutBytesAsJsonToS3", "/bucket/t.json",
         [&] {
             return server->AWSPutBytesAsJsonToS3(bucket + "t.json", {'{', '}'}, Collect());
         },
         30},
        {"AWSPost_IAM", "/v1/iam/t", [&] { return server->AWSPost_IAM(api + "iam/t", "{}", Collect()); }, 20},
        {"PayPalGet", "/v1/signed/t/pp", [&] { return server->PayPalGet(api + "signed/t/pp", paypal); }, 20},
        {"AWSPostWithoutSession", "/v1/open/t/post",
         [&] { return server->AWSPostWithoutSession(api + "open/t/post", "{}", Collect()); }, 20},
        {"AWSGetWithoutSession", "/v1/open/t/get",
         [&] { return server->AWSGetWithoutSession(api + "open/t/get", "", Collect()); }, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        // Held expects exactly one waiting request, so whatever an earlier case left behind is let
        // go before the new fault is set.
        backEnd.Release();
        backEnd.Fault(LoopbackFault::Hold(), c.path);
        auto handle = Start(c.start());
        ASSERT_TRUE(Held());
        run.RunFor(c.seconds - 0.5, 0.5);
        EXPECT_TRUE(handle.IsRunning());
        run.RunFor(1.0, 0.5);
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(results, std::vector<std::string>{"ERROR"});
        backEnd.Release();
        run.Step(1.5);  // past the guard's second
    }
}

// With the network reported as down, the checked variants answer at once and nothing is sent. They
// differ in what else they report: the GET, the posts and the byte upload raise no event, the
// delete raises one and hands over an error, and PayPalGet puts the reason into its header set.
TEST_F(ServerDataManagerTest, WithoutNetworkEachVariantAnswersAsItsTableSays) {
    // This changes only what the engine reports. The loopback back end can still be reached, so a
    // call that skips the check gets through, as the unsigned GET does at the end.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    run.Step(0.5);  // past the checker's throttle
    std::optional<FullLocalizedError> deleteError;
    HeaderSet payPalMap;
    ASSERT_TRUE(Run(server->AWSGet(api + "signed/offline", Collect())));
    ASSERT_TRUE(Run(server->AWSPost(api + "signed/offline", "{}", Collect())));
    ASSERT_TRUE(Run(server->AWSPutBytes(bucket + "offline.mp4", {1}, Collect())));
    ASSERT_TRUE(Run(server->AWSPostWithoutSession(api + "open/offline", "{}", Collect())));
    // The parentheses matter: this is the constructor that takes a count and a value, giving four
    // times "ERROR".
    EXPECT_EQ(results, std::vector<std::string>(4, "ERROR"));
    EXPECT_EQ(errorEvents, 0);
    ASSERT_TRUE(Run(server->AWSDelete(api + "signed/offline", [&](const std::string& r, const auto& e) {
        results.push_back(r);
        deleteError = e;
    })));
    EXPECT_EQ(errorEvents, 1);  // the delete releases its error
    ASSERT_TRUE(deleteError.has_value());
    EXPECT_EQ(deleteError->ExtraInfo, "no_network_connection");
    ASSERT_TRUE(
        Run(server->PayPalGet(api + "signed/offline", [&](const std::string& r, const HeaderSet& map) {
            results.push_back(r);
            payPalMap = map;
        })));
    // The set holds one entry whose name is the reason. It is not a header to send, so a caller
    // has to look for this name before using the set.
    ASSERT_EQ(payPalMap.size(), 1u);
    EXPECT_EQ(payPalMap[0].first, "no_network_connection");
    EXPECT_EQ(results, std::vector<std::string>(6, "ERROR"));
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_EQ(server->GetNetworkConnectionStatus(), 0);
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Turn Off the network"));
    // The unsigned GET does not ask the network checker.
    ASSERT_TRUE(Run(server->AWSGetWithoutSession(api + "open/offline-get", "", Collect())));
    EXPECT_EQ(backEnd.RequestCount(), 1u);
}

// ---------------------------------------------------------------- session

TEST_F(ServerDataManagerTest, WithoutASessionNothingSignedIsSentAndTheReasonIsLogged) {
    // Both copies are emptied. With the stored one left in place, the session check would load it
    // and the calls would be signed after all.
    server->serverSessionData = {};
    data->GetLocalData()->SetCredentials(ServerSessionData{}, true);
    auto blocked = [&] { results.push_back("blocked"); };
    ASSERT_TRUE(Run(server->AWSGet(api + "signed/nosession", Collect(), "", {}, false, blocked)));
    ASSERT_TRUE(Run(server->AWSPost(api + "signed/nosession", "{}", Collect())));
    ASSERT_TRUE(Run(server->AWSPutBytes(bucket + "nosession", {1}, Collect())));
    // Neither the result callbacks nor the blocked callback may run, as a missing session is not a
    // repeated call. Callers get no answer in this case, only a warning in the log.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_TRUE(LoggedWarning("AWSPost: no session to sign with; the request is not sent"));
    EXPECT_TRUE(server->GetSecurityHeadersForGET(bucket + "a.png").empty());
    // A stored session is loaded by the session check and signs.
    data->GetLocalData()->SetCredentials(Session(), true);
    // The same post was attempted a moment ago, and this step takes it past the guard's second.
    run.Step(1.5);
    ASSERT_TRUE(Run(server->AWSPost(api + "signed/nosession", "{}", Collect())));
    EXPECT_EQ(results, std::vector<std::string>{R"({"ok":true})"});
    // The call copied the stored session into the server manager, so later calls find it there.
    EXPECT_EQ(server->serverSessionData.Credentials.AccessKeyId, ACCESS_KEY);
}

// The kind of account decides what happens to an expired login. With a provider named, its
// connector is asked and the call waits for it, 20 s at most. Without one, the call goes out
// directly and a re-login request is sent beside it, to the refresh path when there is a refresh
// token and to the credentials path when there is none. In each case the call itself is still sent
// and answered.
TEST_F(ServerDataManagerTest, AnExpiredLoginIsRefreshedBeforeTheCallAndAProviderIsWaitedForAtMostTheTimeOut) {
    LocalDataManager* local = data->GetLocalData();
    local->SetExpireTime(Engine::DateTime::Now().AddHours(-1), false);
    // The re-logins are refused, so that the session of the call stays the test's own.
    backEnd.RouteJson("*", "/v1/auth/*", 401, R"({"message":"refused"})");
    struct Case {
        const char* name;
        bool refreshToken;
        const char* provider;
        bool providerAnswers;
        std::string logged;
        double waited;
        std::string relogin = {};  // the re-login request sent beside the call
    };
    const std::vector<Case> cases = {
        {"provider answering at once", true, "Google", true, "", 0},
        {"provider never answering", true, "Apple", false, "the Apple refresh did not answer in 20 s", 20},
        {"own account", true, "", false, "", 0, "auth/vederire/refresh"},
        {"quick account", false, "", false, "", 0, "auth/vederire/credentials"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        backEnd.ClearRequests();
        local->SetRefreshToken(c.refreshToken ? "refresh-SECRET" : "", false);
        local->DeleteIdentityProvider(false);
        local->SetIdentityProvider(c.provider, false);
        int refreshes = 0;
        // A provider that answers fails its refresh, so that no federated refresh goes out.
        auto connector = [&](DataManager::SocialConnectorCallback callback) {
            ++refreshes;
            if (c.providerAnswers) callback(false, SocialLoginResult{});
        };
        data->AddGoogleRefreshConnector(connector);
        data->AddAppleRefreshConnector(connector);
        // A new number as the body gives each case its own key, so the guard does not block the
        // repeated address.
        auto handle = Start(server->AWSPost(api + "signed/refresh", std::to_string(n++), Collect()));
        if (c.waited > 0) {
            // At 19.5 s the silent provider must still be holding the call back. One more second
            // passes the 20 s limit, and the call goes out with the session it has.
            run.RunFor(c.waited - 0.5, 0.5);
            EXPECT_EQ(backEnd.RequestCount(), 0u) << "sent before the provider answered";
            run.RunFor(1.0, 0.5);
        }
        ASSERT_TRUE(Finish(handle));
        EXPECT_EQ(results, std::vector<std::string>{R"({"ok":true})"});
        EXPECT_EQ(refreshes, std::string(c.provider).empty() ? 0 : 1);
        if (!c.relogin.empty()) {
            // The re-login runs beside the call and may arrive after the call has ended, so it is
            // waited for instead of being looked up once.
            EXPECT_TRUE(Tests::StepUntilIo(run, [&] {
                for (const auto& request : backEnd.Requests())
                    if (request.path.find(c.relogin) != std::string::npos) return true;
                return false;
            })) << c.relogin;
        }
        if (!c.logged.empty()) {
            EXPECT_TRUE(run.Logged(Engine::LogType::Log, c.logged) || LoggedWarning(c.logged)) << c.logged;
        }
        run.Step(1.5);
    }
}

// ---------------------------------------------------------------- signing helpers

TEST_F(ServerDataManagerTest, StorageGetHeadersAndACallersSignedSetAreAcceptedByTheBackEnd) {
    const HeaderSet get = server->GetSecurityHeadersForGET(bucket + "avatars/7.png?size=2");
    EXPECT_TRUE(Contains(get, "X-Amz-Date"));
    EXPECT_TRUE(Contains(get, "Authorization"));
    EXPECT_FALSE(Contains(get, "Host"));
    // The address is the one signed above, query included; a signature made for another query
    // would not be accepted.
    auto image = std::make_shared<Engine::WebRequest>(bucket + "avatars/7.png?size=2", "GET");
    for (const auto& [name, value] : get) image->SetRequestHeader(name, value);
    image->SendWebRequest();

    const std::string body = "username=a%40b.c&password=FORM-SECRET";
    const HeaderSet signedSet = server->GenerateAuth(
        api + "signed/form", {{"content-type", "application/x-www-form-urlencoded"}}, body);
    EXPECT_FALSE(Contains(signedSet, "Host"));
    EXPECT_TRUE(Contains(signedSet, "Authorization"));
    auto form = Engine::WebRequest::Post(api + "signed/form", body, "application/x-www-form-urlencoded");
    for (const auto& [name, value] : signedSet) form->SetRequestHeader(name, value);
    form->SetRequestHeader("X-Amz-Security-Token", SESSION_TOKEN);  // the token need not be in a caller's set
    form->SendWebRequest();
    ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return image->isDone() && form->isDone(); }));
    EXPECT_EQ(image->responseCode(), 200) << image->downloadHandler()->text();
    EXPECT_EQ(form->responseCode(), 403);  // an unsigned token header is refused ...
    // With the token in the caller's set the signature covers it, and the otherwise identical
    // request is accepted.
    const HeaderSet withToken = server->GenerateAuth(
        api + "signed/form",
        {{"content-type", "application/x-www-form-urlencoded"}, {"X-Amz-Security-Token", SESSION_TOKEN}},
        body);
    auto form2 = Engine::WebRequest::Post(api + "signed/form", body, "application/x-www-form-urlencoded");
    for (const auto& [name, value] : withToken) form2->SetRequestHeader(name, value);
    form2->SendWebRequest();
    ASSERT_TRUE(Tests::StepUntilIo(run, [&] { return form2->isDone(); }));
    EXPECT_EQ(form2->responseCode(), 200) << form2->downloadHandler()->text();  // ... a signed one accepted
}

// The last argument turns waiting off. The callback gets "OK" while the back end is still holding
// the request, so here "OK" says that the call was started and not that the server accepted it.
TEST_F(ServerDataManagerTest, APostNotWaitedForAnswersAtOnceAndStillReachesTheBackEnd) {
    backEnd.Fault(LoopbackFault::Hold(), "/v1/signed/frames");
    auto handle = Start(server->AWSPost(api + "signed/frames", "{}", Collect(), {}, false, {}, false));
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(results, std::vector<std::string>{"OK"});
    // The request is looked for after the routine has ended, which shows that the end of the
    // routine does not cancel it.
    ASSERT_TRUE(Held());
    backEnd.Release();
    EXPECT_EQ(backEnd.RequestCount(), 1u);
}

// ---------------------------------------------------------------- settings and helpers

TEST_F(ServerDataManagerTest, BaseAddressesFollowTheEnvironmentAndRefuseInsecureHosts) {
    struct Case {
        int environment;
        std::string api;
        std::string bucket;
    };
    const std::vector<Case> cases = {
        {0, host + "/v1/", host + "/bucket/"},
        {1, host + "/v1/", host + "/prod-bucket/"},
        {2, host + "/beta/", host + "/beta-bucket/"},
        {3, "", ""},  // http and unset: refused
        {7, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        // The cast allows 7, for which there is no entry, as a damaged or newer setting might
        // hold.
        settings->Value.Environment = static_cast<ENVIRONMENT>(c.environment);
        EXPECT_EQ(server->BASE_API_URL(), c.api);
        EXPECT_EQ(server->BASE_S3_URL(), c.bucket);
    }
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "the setting apiHost is not a secure (https) address"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "the setting bucketUrl is not set"));
    // The setter replaces what the settings file gave.
    ServerEndpoints other;
    other.BETA.apiHost = "https://api.example.test";
    server->SetEndpoints(other);
    // The environment is still 7 from the last case, so new endpoints alone do not produce an
    // address. With BETA chosen the new host is used, without reading the file again.
    EXPECT_EQ(server->BASE_API_URL(), "");
    settings->Value.Environment = ENVIRONMENT::BETA;
    EXPECT_EQ(server->BASE_API_URL(), "https://api.example.test/beta/");
    settings->Value.Environment = ENVIRONMENT::DEVELOPMENT;
    // A call to an address that cannot be formed fails like any request.
    ASSERT_TRUE(Run(server->AWSPost(server->BASE_API_URL() + "signed/x", "{}", Collect())));
    EXPECT_EQ(results, std::vector<std::string>{"ERROR"});
    // Nothing goes out over plain HTTP, whoever formed the address.
    const std::string plain = "http://" + host.substr(8) + "/v1/signed/plain";
    ASSERT_TRUE(Run(server->AWSPost(plain, "{}", Collect())));
    ASSERT_TRUE(Run(server->AWSGetWithoutSession(plain, "", Collect())));
    EXPECT_EQ(results, (std::vector<std::string>{"ERROR", "ERROR", "ERROR"}));
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "is not a secure (https) address; not sent"));
    // The shipped settings carry no host at all.
    Engine::BuildSettings::SetOverridePathForTests(std::nullopt);
    // Loads from the ordinary settings once the override is gone. The hosts and the token must be
    // empty there, so they have to be supplied from outside before the app can reach a server.
    ServerEndpoints shipped = ServerEndpoints::Load();
    for (ENVIRONMENT e :
         {ENVIRONMENT::SAND_BOX, ENVIRONMENT::PRODUCTION, ENVIRONMENT::BETA, ENVIRONMENT::DEVELOPMENT}) {
        EXPECT_EQ(shipped.For(e)->apiHost, "");
        EXPECT_EQ(shipped.For(e)->bucketUrl, "");
    }
    EXPECT_EQ(shipped.unsignedSecurityToken, "");
}

// These helpers are static and need no session or back end, so the test does without the fixture.
// The query is what follows the first question mark, and a later one stays in it: "x=1?y".
TEST(ServerDataManagerHelpers, QueryTextIsExtractedAndValuesAreEscaped) {
    struct Extract {
        const char* url;
        const char* query;
    };
    for (Extract c : {Extract{"https://h/a", ""}, Extract{"https://h/a?", ""},
                      Extract{"https://h/a?x=1&y=2", "x=1&y=2"}, Extract{"https://h/a?x=1?y", "x=1?y"}})
        EXPECT_EQ(ServerDataManager::ExtractURLQueryParams(c.url), c.query) << c.url;
    struct Escape {
        const char* value;
        const char* escaped;
    };
    // Letters, digits and the marks - _ . ~ pass unchanged. Other bytes become a percent sign and
    // two upper-case hex digits, so a space is %20 and not a plus. Escaping works on bytes: the
    // two bytes of one accented letter give %C3%AB.
    for (Escape c : {Escape{"plain-Value_1.~", "plain-Value_1.~"}, Escape{"a b&c=d", "a%20b%26c%3Dd"},
                     Escape{"x/y?z#", "x%2Fy%3Fz%23"}, Escape{"Zo\xC3\xAB", "Zo%C3%AB"}, Escape{"", ""}})
        EXPECT_EQ(ServerDataManager::EscapeQueryValue(c.value), c.escaped) << c.value;
}

// Each family reaches the transport through a pointer back to its manager. A family connected to
// another manager would send with that one's session.
TEST_F(ServerDataManagerTest, TheTenFamiliesExistAndHoldTheManager) {
    EXPECT_EQ(server->playerCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->matchCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->notificationsCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->gameHistoryCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->bankCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->rankingCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->miscellaneusCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->tournamentCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->socialCalls()->serverDataManager(), server.get());
    EXPECT_EQ(server->ServerLoyaltyCalls()->serverDataManager(), server.get());
}

// ---------------------------------------------------------------- robustness and logging

TEST_F(ServerDataManagerTest, ARoutineOutlivingItsManagerEndsWithALogLine) {
    backEnd.Fault(LoopbackFault::Hold(), "/v1/signed/orphan");
    auto handle = Start(server->AWSPost(api + "signed/orphan", "{}", Collect()));
    ASSERT_TRUE(Held());
    server.reset();
    backEnd.Release();
    ASSERT_TRUE(Finish(handle));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(LoggedWarning("AWSPost: the server manager is gone; the call ends"));
}

// Runs the call methods with recognisable values in query, body and credentials, once on paths
// that answer and once on a path that fails for the signed calls, then searches the whole log.
// Repeated calls are included because the guard's warning describes the call it blocked. Debug
// logging is on, so the most detailed lines are searched too.
TEST_F(ServerDataManagerTest, NoLogLineCarriesAHeaderValueABodyOrACredential) {
    server->iAMAccess.ACCESS_KEY = StorageUtilities::SimpleAESEncrypt(IAM_ACCESS_KEY).value_or("");
    server->iAMAccess.SECRET_KEY = StorageUtilities::SimpleAESEncrypt(IAM_SECRET_KEY).value_or("");
    const std::string body = R"({"password":"BODY-SECRET"})";
    backEnd.Fault(LoopbackFault::Status(500), "/v1/signed/log/*", -1);
    auto deleted = [&](const std::string& r, const std::optional<FullLocalizedError>&) {
        results.push_back(r);
    };
    auto paypal = [&](const std::string& r, const HeaderSet&) { results.push_back(r); };
    for (const char* path : {"ok", "log/fail"}) {
        const std::string signedUrl = api + "signed/" + path;
        ASSERT_TRUE(Run(server->AWSGet(signedUrl, Collect(), "email=QUERY-SECRET")));
        ASSERT_TRUE(Run(server->AWSGet(signedUrl, Collect(), "email=QUERY-SECRET")));  // blocked
        ASSERT_TRUE(Run(server->AWSPost(signedUrl, body, Collect())));
        ASSERT_TRUE(Run(server->AWSPost(signedUrl, body, Collect())));  // blocked
        ASSERT_TRUE(Run(server->AWSPut(signedUrl, body, Collect())));
        ASSERT_TRUE(Run(server->AWSDelete(signedUrl + "?email=QUERY-SECRET", deleted)));
        ASSERT_TRUE(Run(server->PayPalGet(signedUrl, paypal, "token=QUERY-SECRET")));
        ASSERT_TRUE(Run(server->AWSPost_IAM(api + "iam/" + path, body, Collect())));
        ASSERT_TRUE(Run(server->AWSPostWithoutSession(api + "open/" + path, body, Collect())));
        ASSERT_TRUE(
            Run(server->AWSGetWithoutSession(api + "open/" + path, body, Collect(), "email=QUERY-SECRET")));
        ASSERT_TRUE(Run(server->AWSPutBytes(bucket + path, {'B', 'O', 'D', 'Y'}, Collect())));
    }
    // The results are not used; the two helpers are called for the lines they may log.
    server->GenerateAuth(api + "signed/form", {}, body);
    server->GetSecurityHeadersForGET(bucket + "a.png?sig=QUERY-SECRET");
    // Without this the search below would also pass on an empty log.
    EXPECT_GT(run.logs().size(), 20u);
    // The two marker words cover the keys, tokens, ids, queries and bodies that contain them. The
    // other entries have no marker: the access keys, the hash of the body, the scheme name that
    // begins an Authorization value, the device id and a piece of the device information.
    const std::vector<std::string> secrets = {"SECRET",
                                              "PERSONAL",
                                              ACCESS_KEY,
                                              IAM_ACCESS_KEY,
                                              Engine::SigV4Signer::HexSha256(body),
                                              "AWS4-HMAC-SHA256",
                                              data->GetDeviceId(),
                                              "\"operatingSystem\""};
    for (const auto& [type, line] : run.logs())
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace VEDErire
