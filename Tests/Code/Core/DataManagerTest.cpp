/*
 * Drives the data manager through its start-up downloads against a loopback back end, then through
 * its local store and player records with no network at all. In the first half a fixture serves
 * canned replies, starts an app manager and steps frames until a reply, a failure or a timeout has
 * been handled; counters fed by listeners show how many notices went out. The second half builds
 * data managers directly over an app manager whose Init is not called, and often opens a second
 * one to prove that a value was saved. Replies, faults and settings have to be in place before the
 * manager starts, because starting it sends the requests.
 */
#include "Code/Core/DataManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Server/ServerDataManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

// The game id and environment folder in these paths must match what Start puts in the settings;
// otherwise the back end has no file under the path the data manager asks for.
constexpr const char* CONFIG_PATH = "/cdn/games/game-1/conf/sand_box/config.json";
constexpr const char* IAM_PATH = "/cdn/games/common/conf/sand_box/IAM.json";
constexpr const char* APP_CONFIG_PATH = "/v1/games/config";

// The tests recognise this file by its content: two levels and one starter pack with matchesPlayed
// 3. An empty configuration has neither, so the level count tells a loaded file from a failed one.
constexpr const char* REMOTE_CONFIG =
    R"({"setup":{"maintenance":false,"starterPacks":[{"milestoneName":"first","matchesPlayed":3}],
        "levels":[{"LevelId":1,"MatchesWin":0},{"LevelId":2,"MatchesWin":10}]}})";
// The tests expect both values back exactly as written here, so the data manager must keep them as
// received.
constexpr const char* IAM_FILE = R"({"ACCESS_KEY":"enciphered-a","SECRET_KEY":"enciphered-s"})";
// The referral link carries a marker text that appears nowhere else in the canned replies, so
// finding it in a log line would prove that the reply's body had been logged.
constexpr const char* APP_CONFIG =
    R"({"currency":"USD","geo":{"country":"ES","region":"Madrid","city":"Madrid"},
        "errorMonitorConfig":{"isEnabled":true,"severityLevel":"debug"},"games":[{"id":"g1","imageUrl":"i1"}],
        "referralPopup":{"link":"reply-marker-7f3a"}})";

// Fixture for tests that run a whole app manager against the loopback back end. The manager is
// created by Start rather than SetUp, so that a test can first arrange its routes and faults.
class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixture members are built before SetUp runs, so the scratch folder and the overridden
        // settings already exist when the preferences are read again.
        Engine::Preferences::Reload();
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    }
    void TearDown() override {
        // Authorities and preferences are reached through static calls and outlive the fixture, so
        // both are reset here to keep one test from leaking into the next. The scratch folder
        // still exists at this point, since members are destroyed after TearDown.
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::Preferences::Reload();
    }

    // Gives good replies for the three start-up requests. Tests that need a failure call this
    // first and then lay a fault or another route over one path, so the remaining requests still
    // succeed.
    void ServeAll() {
        backEnd.ServeFile(CONFIG_PATH, REMOTE_CONFIG, "application/json");
        backEnd.ServeFile(IAM_PATH, IAM_FILE, "application/json");
        backEnd.RouteJson("GET", APP_CONFIG_PATH, 200, APP_CONFIG);
    }

    // The app manager as the launcher makes it, with its data manager started.
    DataManager* Start(ENVIRONMENT environment = ENVIRONMENT::SAND_BOX) {
        Engine::GameObject* made = Engine::Instantiate(MakeZUVManagerTemplate());
        manager = made->GetComponent<ZUVManager>();
        auto settings = std::make_shared<SO_VedErireSettings>();
        settings->Value.Environment = environment;
        // Becomes the game folder in CONFIG_PATH; the IAM path uses the common folder and does not
        // depend on it.
        settings->Value.GameID = "game-1";
        settings->Value.EnterZuvAutomatically = false;
        manager->SetSettings(settings);
        // Added before Init, so that the announcement of the first app configuration is counted as
        // well.
        manager->GetDispatcher()->AddListener("ongets3config", [this] { ++notices; });
        ZUVManager::AddOnZUVManagerInitializedOneShootListener([this] { ++managerReady; });
        manager->Init();
        DataManager* data = manager->GetDataManager();
        // Added after Init, yet it misses nothing: a data manager that is already initialised
        // calls a new listener at once. That is how ready reaches 1 when there is nothing to
        // download.
        data->AddOnDataManagerInitialized([this] { ++ready; });
        return data;
    }

    // Callers wrap this in ASSERT_TRUE, because the lines after it read state that exists only
    // once the condition holds.
    bool StepUntil(const std::function<bool()>& condition) { return Tests::StepUntilIo(run, condition); }

    // Compares the path alone; the query is a separate field, so the app configuration call is
    // found despite its changing query. The result holds copies, so later traffic does not alter
    // it.
    std::vector<Tests::LoopbackRequest> RequestsTo(const std::string& path) const {
        std::vector<Tests::LoopbackRequest> found;
        for (auto& r : backEnd.Requests())
            if (r.path == path) found.push_back(r);
        return found;
    }

    Engine::Testing::ScratchDataFolder scratch;
    Tests::LoopbackBackEnd backEnd;
    // Declared after scratch and backEnd because its initialiser uses both. Members are built in
    // declaration order, so moving this line up would read objects not yet constructed.
    Tests::SettingsOverride settings{scratch.Path(), Tests::SettingsOverride::PointAt(backEnd)};
    Tests::FrameRunner run;
    // Replaced by each Start and not owned here. A test that starts several managers must destroy
    // the current one before it calls Start again.
    ZUVManager* manager = nullptr;
    // Counts app configuration announcements, while ready counts the data manager's own notice
    // after the two content files. Tests that loop set the counter they check back to 0 before
    // each round.
    int notices = 0;
    int ready = 0;
    int managerReady = 0;
};

}  // namespace

// Holds back the access keys so that the two arrivals can be seen one after the other, then checks
// the readiness notice, the stored values and the shape of the requests.
TEST_F(DataManagerTest, ReadyOnceBothFilesHaveArrivedAndKeepsWhatTheyHold) {
    ServeAll();
    backEnd.Fault(LoopbackFault::Hold(), IAM_PATH);
    DataManager* data = Start();
    // Waiting for the held reply shows that both requests went out without either waiting for the
    // other to be answered.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(CONFIG_PATH).empty() && backEnd.HeldCount() == 1; }));
    // The remote configuration alone is not enough.
    ASSERT_TRUE(StepUntil([&] { return data->ConfigReceived()[0]; }));
    EXPECT_FALSE(data->IsInitialized());
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(managerReady, 0);

    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return data->IsInitialized(); }));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(managerReady, 1);
    // The pair marks arrivals within the current download: index 0 is the remote configuration,
    // index 1 the access keys. It is cleared once both are in, so IsInitialized, not this pair,
    // tells whether loading has finished.
    EXPECT_EQ(data->ConfigReceived(), (std::array<bool, 2>{false, false}));
    ASSERT_EQ(data->GetConfig().setup.levels.size(), 2u);
    EXPECT_EQ(data->GetConfig().setup.starterPacks[0].matchesPlayed, 3);
    EXPECT_EQ(data->ServerManager()->iAMAccess.ACCESS_KEY, "enciphered-a");
    EXPECT_EQ(data->ServerManager()->iAMAccess.SECRET_KEY, "enciphered-s");
    EXPECT_TRUE(run.Logged(Engine::LogType::Log,
                           "DataManager: ready (remote configuration loaded, access keys loaded)"));

    // Plain GETs: no signature, no platform headers.
    for (const char* path : {CONFIG_PATH, IAM_PATH}) {
        auto requests = RequestsTo(path);
        ASSERT_EQ(requests.size(), 1u) << path;
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].query, "");
        EXPECT_EQ(requests[0].Header("Authorization"), "");
        EXPECT_EQ(requests[0].Header("X-Amz-Security-Token"), "");
        // With a start position of 0, rfind can match only at the front: it gives 0 for a name
        // that begins with the prefix and npos for others, so the check rejects just the prefixed
        // names.
        for (auto& [name, value] : requests[0].headers) EXPECT_NE(name.rfind("X-Wyf-", 0), 0u) << name;
    }

    // A listener added now runs at once and is not kept for later.
    int late = 0;
    // An id of 0 means nothing was registered, so there is nothing to remove later.
    EXPECT_EQ(data->AddOnDataManagerInitialized([&] { ++late; }), 0u);
    EXPECT_EQ(late, 1);
    data->DownloadConfig();
    // The cleared pair looks the same before the second download as after it, so the request count
    // and ready == 2 are needed to know that the round has ended. The listener added by Start is
    // kept and runs for every completed download, unlike the late one.
    ASSERT_TRUE(StepUntil([&] {
        return RequestsTo(IAM_PATH).size() == 2 && !data->ConfigReceived()[1] && !data->ConfigReceived()[0] &&
               ready == 2;
    }));
    EXPECT_EQ(late, 1);
}

// Runs the start-up twice, holding back the other file each time, to show that readiness does not
// depend on the order of arrival.
TEST_F(DataManagerTest, EitherFileMayAnswerFirst) {
    for (const char* late : {CONFIG_PATH, IAM_PATH}) {
        SCOPED_TRACE(late);
        // The back end lives through both rounds, so the hold on the first path must go before the
        // second is set; otherwise both files would be held in round two.
        backEnd.ClearFaults();
        ServeAll();
        backEnd.Fault(LoopbackFault::Hold(), late);
        ready = 0;
        DataManager* data = Start();
        // Index of the file that is not held. With CONFIG_PATH late, early is 1, so
        // ConfigReceived()[1] must be true and [1 - 1], the remote configuration, still false.
        const int early = std::string(late) == CONFIG_PATH ? 1 : 0;
        ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1 && data->ConfigReceived()[early]; }));
        EXPECT_FALSE(data->ConfigReceived()[1 - early]);
        EXPECT_FALSE(data->IsInitialized());
        int removed = 0;
        // Registered while loading is still under way, so the listener really is stored and gets
        // an id. Removing it must keep it from running when the held file arrives.
        data->RemoveOnDataManagerInitialized(data->AddOnDataManagerInitialized([&] { ++removed; }));
        backEnd.Release();
        ASSERT_TRUE(StepUntil([&] { return data->IsInitialized(); }));
        // A few more frames give a second, unwanted notice the chance to show up before the count
        // is checked.
        run.Steps(3);
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(removed, 0);
        EXPECT_EQ(data->ConfigReceived(), (std::array<bool, 2>{false, false}));
        EXPECT_EQ(data->GetConfig().setup.levels.size(), 2u);
        EXPECT_EQ(data->ServerManager()->iAMAccess.SECRET_KEY, "enciphered-s");
        // Has to come before the next Start, which overwrites the pointer to this manager.
        Engine::Destroy(manager->gameObject());
        run.Step();
    }
}

// A failed download counts as an answer: start-up goes on with whatever did arrive. Each round
// breaks one or both files and checks what stands in for them.
TEST_F(DataManagerTest, FailedFilesStillMakeItReadyAndAnEmptyConfigurationTakesTheRemoteOnesPlace) {
    // The faults are a list so that one round can break both files. The two flags say which file
    // is still expected to load.
    struct Case {
        const char* name;
        std::vector<std::pair<LoopbackFault, const char*>> faults;
        bool configLoaded;
        bool keysLoaded;
    } cases[] = {
        {"remote configuration missing", {{LoopbackFault::Status(404), CONFIG_PATH}}, false, true},
        {"remote configuration damaged", {{LoopbackFault::Malformed(), CONFIG_PATH}}, false, true},
        {"remote configuration cut short", {{LoopbackFault::Truncated(), CONFIG_PATH}}, false, true},
        {"access keys dropped", {{LoopbackFault::Drop(), IAM_PATH}}, true, false},
        {"access keys damaged", {{LoopbackFault::Malformed(), IAM_PATH}}, true, false},
        {"both fail",
         {{LoopbackFault::Status(500), CONFIG_PATH}, {LoopbackFault::Status(503), IAM_PATH}},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearFaults();
        ServeAll();
        // On every try: a dropped connection is tried again once by the transfer layer.
        for (auto& [fault, path] : c.faults) backEnd.Fault(fault, path, -1);
        ready = 0;
        DataManager* data = Start();
        // Readiness is awaited in the failing rounds too; if a failure did not mark its file as
        // answered, this wait could not succeed.
        ASSERT_TRUE(StepUntil([&] { return data->IsInitialized(); }));
        run.Steps(3);
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(data->ConfigReceived(), (std::array<bool, 2>{false, false}));
        if (c.configLoaded) {
            EXPECT_EQ(data->GetConfig().setup.levels.size(), 2u);
        } else {
            // A failed remote configuration leaves a usable, empty record: no levels, no starter
            // packs and maintenance off, so callers can read it without first asking whether it
            // loaded.
            EXPECT_TRUE(data->GetConfig().setup.levels.empty());
            EXPECT_TRUE(data->GetConfig().setup.starterPacks.empty());
            EXPECT_FALSE(data->GetConfig().setup.maintenance);
        }
        // When the keys fail they stay empty strings, and a failed remote configuration does not
        // affect them: the 404 round still expects the served access key.
        EXPECT_EQ(data->ServerManager()->iAMAccess.ACCESS_KEY, c.keysLoaded ? "enciphered-a" : "");
        EXPECT_TRUE(
            run.Logged(Engine::LogType::Log, std::string("DataManager: ready (remote configuration ") +
                                                 (c.configLoaded ? "loaded" : "failed") + ""));
        Engine::Destroy(manager->gameObject());
        run.Step();
    }
}

TEST_F(DataManagerTest, AFileThatNeverAnswersTimesOutAndStartUpGoesOn) {
    ServeAll();
    backEnd.Fault(LoopbackFault::Hold(), CONFIG_PATH);
    DataManager* data = Start();
    // Waits until the request has reached the back end and the other file is in, so that the
    // timeout of the held file is the one thing still to be decided.
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1 && data->ConfigReceived()[1]; }));
    // Checks both sides of the limit: after TIME_OUT - 1.0 seconds the manager must still be
    // waiting, and after another 1.5 it is half a second past the limit and must have given up.
    run.RunFor(ServerDataManager::TIME_OUT - 1.0);
    EXPECT_FALSE(data->IsInitialized());
    run.RunFor(1.5);
    ASSERT_TRUE(StepUntil([&] { return data->IsInitialized(); }));
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(data->GetConfig().setup.levels.empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "remote configuration could not be downloaded"));
    // Lets the overdue reply go after the timeout has been handled. The empty configuration
    // already in use must survive it.
    backEnd.Release();
    run.Steps(3);
    EXPECT_TRUE(data->GetConfig().setup.levels.empty());  // the late reply changes nothing
}

// Without a usable content address the manager skips both downloads and finishes inside Init. The
// two rounds are refused for different reasons, which is why two different log lines are checked
// after the loop.
TEST_F(DataManagerTest, WithoutAContentAddressNothingIsAskedAndItIsReadyAtOnce) {
    for (const char* base : {"", "http://127.0.0.1:1/cdn/"}) {
        SCOPED_TRACE(base);
        // Has to be written before Start, since the data manager decides during Init whether there
        // is anything to download.
        settings.Write(Tests::SettingsOverride::PointAt(backEnd, std::string(base)));
        backEnd.ClearRequests();
        ready = 0;
        DataManager* data = Start();
        // Checked before a single frame has been stepped, so readiness cannot have come from a
        // reply or a timeout.
        EXPECT_TRUE(data->IsInitialized());
        EXPECT_EQ(ready, 1);
        // Frames are run before the requests are counted, so that one sent late would be noticed.
        run.Steps(3);
        EXPECT_TRUE(RequestsTo(CONFIG_PATH).empty());
        EXPECT_TRUE(RequestsTo(IAM_PATH).empty());
        Engine::Destroy(manager->gameObject());
        run.Step();
    }
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "the content network has no address"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "the content network address is not https"));
}

// Follows one app configuration from reply to record, announcement, location header and log level,
// then loads a second one to see what is replaced and what is kept.
TEST_F(DataManagerTest, TheAppConfigurationIsAppliedAndAnnounced) {
    ServeAll();
    DataManager* data = Start();
    // Null until the first app configuration call has been dealt with. Callers that run early must
    // check the pointer.
    EXPECT_EQ(data->AppConfig(), nullptr);
    EXPECT_EQ(data->GetGeolocationHeader(), "");
    ASSERT_TRUE(StepUntil([&] { return data->AppConfig() != nullptr; }));
    EXPECT_EQ(notices, 1);
    const ConfigAppData* config = data->AppConfig();
    EXPECT_TRUE(config->IsDollarCurrency());
    EXPECT_EQ(config->referralPopup.link, "reply-marker-7f3a");
    EXPECT_TRUE(config->disableEmailRegister);  // not in the reply: the default stays
    EXPECT_EQ(config->GetImageUrlById("g1"), "i1");
    // Built from the reply's geo section as country, region and city, in that order and separated
    // by semicolons.
    EXPECT_EQ(data->GetGeolocationHeader(), "cc=ES;rc=Madrid;c=Madrid");
    // True because the reply brought a location; after a failed call the same field is false.
    EXPECT_TRUE(config->geo.IsGeolocationByIp);
    ASSERT_NE(data->GeoLocUpdating(), nullptr);
    EXPECT_TRUE(data->GeoLocUpdating()->IsCountingDown());
    EXPECT_TRUE(data->GeoLocUpdating()->IsUpdated());
    auto requests = RequestsTo(APP_CONFIG_PATH);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query.rfind("noCache=", 0), 0u);

    // The program's log follows the configuration's error-monitoring section: debug now.
    Engine::Testing::LogCapture console;
    // The served severity is debug, so this line must come through. The default severity after a
    // failed call is error.
    Log::Show("a debug line");
    EXPECT_TRUE(console.Has(Engine::LogType::Log, "a debug line"));

    // A later configuration replaces the record but never makes a second refresh.
    GeolocationUpdating* first = data->GeoLocUpdating();
    // This reply has no geo section, which tells replacing from merging: the location header must
    // become empty instead of keeping Madrid.
    backEnd.RouteJson("GET", APP_CONFIG_PATH, 200, R"({"currency":"EUR"})");
    run.RunFor(1.1);  // past the transport's guard against a repeated call
    data->GetConfigAppData(false);
    ASSERT_TRUE(StepUntil([&] { return notices == 2; }));
    // Fetched again instead of read through config, which points at the record that has since been
    // replaced.
    EXPECT_FALSE(data->AppConfig()->IsDollarCurrency());
    EXPECT_EQ(data->GetGeolocationHeader(), "");
    // Comparing the pointers proves that the first refresh object is still the one in use, not an
    // equal new one.
    EXPECT_EQ(data->GeoLocUpdating(), first);
    // The reply reached the model, never the log.
    for (auto& [type, line] : run.logs()) EXPECT_EQ(line.find("reply-marker"), std::string::npos) << line;
    for (auto& line : console.Lines())
        EXPECT_EQ(line.text.find("reply-marker"), std::string::npos) << line.text;
}

// An app configuration that fails still produces a record, filled with defaults, and one
// announcement, so listeners waiting for it are not left hanging.
TEST_F(DataManagerTest, AFailedAppConfigurationGivesTheDefaultsAndIsStillAnnounced) {
    struct Case {
        const char* name;
        LoopbackFault fault;
    } cases[] = {
        {"server error", LoopbackFault::Status(500)},
        {"damaged reply", LoopbackFault::Malformed()},
        {"dropped", LoopbackFault::Drop()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearFaults();
        ServeAll();
        backEnd.Fault(c.fault, APP_CONFIG_PATH, -1);
        notices = 0;
        Engine::Testing::LogCapture console;
        DataManager* data = Start();
        ASSERT_TRUE(StepUntil([&] { return data->AppConfig() != nullptr; }));
        EXPECT_EQ(notices, 1);
        // The log says what happened, not that a configuration arrived.
        EXPECT_TRUE(console.Has(Engine::LogType::Log, "app configuration not received"));
        // The failure text has "not" in the middle and so does not contain this success text; the
        // two checks cannot match the same line.
        EXPECT_FALSE(console.Has(Engine::LogType::Log, "app configuration received"));
        EXPECT_EQ(data->AppConfig()->currency, "EUR");
        EXPECT_TRUE(data->AppConfig()->disableEmailRegister);
        EXPECT_EQ(data->AppConfig()->errorMonitorConfig.severityLevel, "error");
        EXPECT_FALSE(data->AppConfig()->geo.IsGeolocationByIp);
        ASSERT_NE(data->GeoLocUpdating(), nullptr);  // started, with no location to go on
        // A plain server error is not maintenance. In the maintenance test it is the 599 reply
        // that sets this flag.
        EXPECT_FALSE(data->IsMaintenance);
        Engine::Destroy(manager->gameObject());
        run.Step();
        // The next round makes the same call again, so the wait must outlast the transport's guard
        // or that call could be held off.
        run.RunFor(1.1);
    }
}

TEST_F(DataManagerTest, MaintenanceOpensThePopupInsteadOfThePlatform) {
    ServeAll();
    // Replaces the good route set by ServeAll. The 599 status marks maintenance, and the body
    // carries the popup text per language.
    backEnd.RouteJson("GET", APP_CONFIG_PATH, 599, R"({"en":"Back soon","es":"Volvemos","fr":"Bientot"})");
    DataManager* data = Start();
    // A configuration record is set under maintenance as well, so a non-null pointer does not mean
    // that the platform may be entered; IsMaintenance decides that.
    ASSERT_TRUE(StepUntil([&] { return data->AppConfig() != nullptr; }));
    EXPECT_TRUE(data->IsMaintenance);
    EXPECT_EQ(data->MaintenanceText.message.es, "Volvemos");
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "ZUVManager: maintenance popup"));
    EXPECT_FALSE(run.Logged(Engine::LogType::Log, "ZUVManager: entering the lobby"));
    EXPECT_EQ(notices, 1);

    // The entry button asks again; once the server is back the platform is entered.
    backEnd.RouteJson("GET", APP_CONFIG_PATH, 200, R"({})");
    run.RunFor(1.1);
    // Passes true, where a plain refresh passes false; this call is expected to end in the lobby
    // when it succeeds.
    data->GetConfigAppData(true);
    ASSERT_TRUE(StepUntil([&] { return notices == 2; }));
    // The good reply has to clear the flag left by the 599, or the popup would come up again.
    EXPECT_FALSE(data->IsMaintenance);
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "ZUVManager: entering the lobby"));
}

// Just the development paths are served here. If either file were asked for under the sandbox
// folder, it would fail and the log line would not say that both were loaded.
TEST_F(DataManagerTest, DevelopmentNamesItsFolderInBothFiles) {
    backEnd.ServeFile("/cdn/games/game-1/conf/development/config.json", REMOTE_CONFIG, "application/json");
    backEnd.ServeFile("/cdn/games/common/conf/development/IAM.json", IAM_FILE, "application/json");
    DataManager* data = Start(ENVIRONMENT::DEVELOPMENT);
    ASSERT_TRUE(StepUntil([&] { return data->IsInitialized(); }));
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "remote configuration loaded, access keys loaded"));
}

TEST_F(DataManagerTest, InitRunsOnceAndNetworkLossEndsTheSignedInState) {
    ServeAll();
    DataManager* data = Start();
    ServerDataManager* server = data->ServerManager();
    // A second Init must leave the existing server manager alone, since others may hold its
    // pointer. The single configuration request further down shows that it did not start another
    // download either.
    data->Init();
    EXPECT_EQ(data->ServerManager(), server);
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "Init runs once"));
    ASSERT_TRUE(StepUntil([&] { return data->IsInitialized(); }));
    EXPECT_EQ(RequestsTo(CONFIG_PATH).size(), 1u);
    // Set directly, so the test needs no login exchange to see the network loss clear it.
    data->logged = true;
    data->OnNetworkConnectionTurnedOff();
    EXPECT_FALSE(data->userIsLogged());
}

// Shows that low balances are reported per call, with no memory of earlier reports: the last two
// rounds both have low practice money and both must send the event.
TEST_F(DataManagerTest, ALowBalanceIsReportedOnEveryCall) {
    ServeAll();
    DataManager* data = Start();
    ASSERT_TRUE(StepUntil([&] { return ready == 1; }));
    AnalyticsConnector* analytics = manager->analytics();
    ASSERT_NE(analytics, nullptr);

    struct Case {
        const char* name;
        float real, bonus, fake;
        bool notify;
        std::vector<std::pair<std::string, std::string>> events;  // name, property value
    };
    // Money is judged on real plus bonus: 2 + 1 = 3 is reported, 2.5 + 0.6 = 3.1 is not. Practice
    // money is judged apart from it, and 5 is still reported. The notify flag does not matter, as
    // the last two rounds send events with it off.
    const Case cases[] = {
        {"real and bonus at the limit", 2.0f, 1.0f, 50, true, {{"Low_MoneyBalance", "3"}}},
        {"just above it", 2.5f, 0.6f, 50, true, {}},
        {"practice money at the limit", 20, 0, 5.0f, false, {{"Low_PracticeBalance", "5"}}},
        {"both low, without notice",
         1.5f,
         0,
         0.5f,
         false,
         {{"Low_MoneyBalance", "1.5"}, {"Low_PracticeBalance", "0.5"}}},
    };
    for (const Case& c : cases) {
        // The connector's list keeps growing, so each round looks only at the entries added after
        // this size.
        const size_t before = analytics->sent().size();
        PlayerBalance balance;
        balance.real = c.real;
        balance.bonus = c.bonus;
        balance.fake = c.fake;
        data->SetPlayerBalance(balance, c.notify);
        // Asserted, not just expected, because the loop below indexes the list by the expected
        // number of events.
        ASSERT_EQ(analytics->sent().size() - before, c.events.size()) << c.name;
        for (size_t i = 0; i < c.events.size(); ++i) {
            const AnalyticsConnector::SentEvent& sent = analytics->sent()[before + i];
            EXPECT_EQ(sent.eventName, c.events[i].first) << c.name;
            ASSERT_EQ(sent.properties.size(), 1u) << c.name;
            EXPECT_EQ(sent.properties[0].first,
                      c.events[i].first == "Low_MoneyBalance" ? "RealBalance" : "FakeBalance")
                << c.name;
            EXPECT_EQ(sent.properties[0].second, c.events[i].second) << c.name;
            EXPECT_FALSE(sent.isCross) << c.name;
            EXPECT_FALSE(sent.sendToServer) << c.name;
        }
    }
}

// ---------------------------------------------------------------- session and local settings

// A data manager over the store of an app manager that has not started: nothing is downloaded.
class DataManagerSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read again after the scratch folder member has been set up, so a test does not see
        // values saved by the one before.
        Engine::Preferences::Reload();
        manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
    }
    void TearDown() override { Engine::Preferences::Reload(); }

    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
};

// Changes a value through one data manager and reads it through another over the same app manager,
// so a value held in memory alone would not pass.
TEST_F(DataManagerSessionTest, SessionAndCredentialsGoThroughTheStore) {
    DataManager data(manager);
    EXPECT_EQ(data.SessionId(), "sessionId not created by backend");
    EXPECT_TRUE(data.GetServerSessionData().IsEmpty());
    EXPECT_FALSE(data.HasSession());
    EXPECT_FALSE(data.IsRegisteredUser());

    ServerSessionData session;
    session.playerId = "p1";
    session.SessionId = "s-1";
    session.Auth = "a";
    data.SetServerSessionData(session);
    EXPECT_EQ(data.serverSession(), session);
    EXPECT_EQ(data.SessionId(), "s-1");
    {
        DataManager reopened(manager);  // saved: a new store reads it back
        EXPECT_EQ(reopened.GetServerSessionData(), session);
    }
    // An empty session id is not returned as such: SessionId gives the same placeholder text as
    // when no session was ever set.
    session.SessionId.clear();
    data.SetServerSessionData(session);
    EXPECT_EQ(data.SessionId(), "sessionId not created by backend");

    data.SetLocalPlayerId("p1", true);
    EXPECT_TRUE(data.HasSession());
    EXPECT_TRUE(data.hasPlayerId());
    EXPECT_EQ(data.GetLocalPlayerId(), "p1");
    data.SetLocalPlayerId("", false);  // deletes, and saves
    EXPECT_FALSE(data.hasPlayerId());
    EXPECT_FALSE(DataManager(manager).hasPlayerId());

    data.SetRefreshToken("refresh");
    // Being registered hangs on the refresh token: the same call was false before any token was
    // set.
    EXPECT_TRUE(data.IsRegisteredUser());
    EXPECT_EQ(DataManager(manager).GetRefreshToken(), "refresh");

    Engine::DateTime before = Engine::DateTime::Now();
    data.UpdateLoggedExpires(3600);
    Engine::DateTime expiry = data.GetExpireTime();
    // The clock moves during the call, so the expiry is bracketed: at least 3599 seconds after the
    // earlier reading and at most 3601 after the later one, with one second of slack at each end.
    EXPECT_GE(expiry.ticks, before.AddSeconds(3599).ticks);
    EXPECT_LE(expiry.ticks, Engine::DateTime::Now().AddSeconds(3601).ticks);

    EXPECT_FALSE(data.hasPendingConfirm());
    data.SetPendingConfirm();
    EXPECT_TRUE(DataManager(manager).hasPendingConfirm());
    data.DeletePendingConfirm();
    EXPECT_FALSE(DataManager(manager).hasPendingConfirm());

    std::string device = data.GetDeviceId();
    EXPECT_FALSE(device.empty());
    // The id must stay the same across data managers, so the one handed out first has to be saved.
    EXPECT_EQ(DataManager(manager).GetDeviceId(), device);
    EXPECT_FALSE(data.isAbleTransparentLogin());
}

// Mixes true and false values, so that a setter writing to the wrong flag, or a getter that
// ignores the store, is likely to show.
TEST_F(DataManagerSessionTest, LocalSettingsAreStoredAndSaved) {
    DataManager data(manager);
    data.SetLocalAppMusic(true);
    data.SetLocalGamesMusic(false);
    data.SetLocalSounds(true);
    data.SetLocalVibration(true);
    data.SetLocalLastCardUsed("card-9");
    data.SetLocalMinFeeHasBeenSeen(true);
    data.SaveTutorialData("DONE");
    data.SetQTShown(true);

    DataManager reopened(manager);
    EXPECT_TRUE(reopened.IsLocalAppMusicOn());
    EXPECT_FALSE(reopened.IsLocalGamesMusicOn());
    EXPECT_TRUE(reopened.IsLocalSoundsOn());
    EXPECT_TRUE(reopened.IsLocalVibrationOn());
    EXPECT_EQ(reopened.GetLocalLastCardUsed(), "card-9");
    EXPECT_TRUE(reopened.GetLocalMinFeeHasBeenSeen());
    EXPECT_EQ(reopened.GetLocalData()->GetTutorialStep(), "DONE");
    EXPECT_TRUE(reopened.GetLocalData()->GetQTShown());
    // This value stays empty although the saved step reads DONE, so the two calls are not
    // interchangeable.
    EXPECT_EQ(reopened.GetTutorialSavedData(), "");
}

TEST_F(DataManagerSessionTest, DefaultsOfAFreshDataManager) {
    DataManager data(manager);
    EXPECT_FALSE(data.IsInitialized());
    EXPECT_EQ(data.AppConfig(), nullptr);
    EXPECT_TRUE(data.IsActiveAdvertising);
    EXPECT_TRUE(data.AllowBannersSafeArea);
    EXPECT_TRUE(data.IsLoadGame);
    EXPECT_EQ(data.gameMode, DataManager::GameMode::REAL);
    EXPECT_EQ(data.tournamentId, "");
    EXPECT_EQ(data.ConfigReceived(), (std::array<bool, 2>{false, false}));
    // The show-prizes pair and the level-update pair are one flag.
    data.SetPrizesLevelUpdatePlaying(true);
    EXPECT_TRUE(data.GetShowPrizesPlayAnimation());
    data.SetShowPrizesPlayAnimation(false);
    EXPECT_FALSE(data.IsPrizesLevelUpdatePlaying());
    EXPECT_FALSE(data.IsPrizesPlayAnimationPlaying());
    // Asking before Init is a programming slip: logged, nothing sent, nothing thrown.
    Engine::Testing::LogCapture log;
    data.DownloadConfig();
    data.GetConfigAppData(true);
    // One error for each of the two calls above; neither may throw or crash although no server
    // manager has been set up yet.
    EXPECT_EQ(log.Errors(), 2);
}

// ---------------------------------------------------------------- player data and balance

// Counts the player-data and balance notices while it lives.
struct NoticeCounter {
    // The lambdas capture this, so a counter must stay where it was built; a copy or a move would
    // leave the listeners pointing at the old object.
    NoticeCounter()
        : playerId(EventsManager::OnPlayerDataLoaded.Add([this] { ++playerData; })),
          balanceId(EventsManager::OnBalanceLoaded.Add([this] { ++balance; })) {}
    // Unregisters both listeners. The events are static and outlive the test, so a listener left
    // behind would write to a counter that no longer exists.
    ~NoticeCounter() {
        EventsManager::OnPlayerDataLoaded.Remove(playerId);
        EventsManager::OnBalanceLoaded.Remove(balanceId);
    }
    int playerData = 0;
    int balance = 0;
    // The call inside decltype is not evaluated, so no listener is added here; it just takes the
    // type of the id that Add returns.
    decltype(EventsManager::OnPlayerDataLoaded.Add(nullptr)) playerId;
    decltype(EventsManager::OnBalanceLoaded.Add(nullptr)) balanceId;
};

TEST_F(DataManagerSessionTest, PlayerDataIsMadeOnFirstUseAndKeptAfterwards) {
    DataManager data(manager);
    NoticeCounter notices;
    EXPECT_FALSE(data.HasPlayerData());
    // This call creates the record; HasPlayerData, by contrast, only looks.
    PlayerData& first = data.GetPlayerData();
    EXPECT_TRUE(data.HasPlayerData());
    EXPECT_EQ(first, PlayerData());
    first.nickname = "neo";
    // The address is compared because the getter hands out the stored record itself: the nickname
    // written through the first reference must be visible in the next call.
    EXPECT_EQ(&data.GetPlayerData(), &first);
    EXPECT_EQ(data.GetPlayerData().nickname, "neo");

    PlayerData next;
    next.playerId = "p-2";
    next.nickname = "trinity";
    data.SetPlayerData(next, false);
    EXPECT_EQ(data.GetPlayerData(), next);
    EXPECT_EQ(notices.playerData, 0);
    next.level = 4;
    data.SetPlayerData(next, true);
    EXPECT_EQ(data.GetPlayerData().level, 4);
    EXPECT_EQ(notices.playerData, 1);
    EXPECT_EQ(notices.balance, 0);
}

TEST_F(DataManagerSessionTest, AShortProfileUpdatesNicknameAndAvatarOnlyWhenEitherDiffers) {
    DataManager data(manager);
    PlayerData pd;
    pd.nickname = "neo";
    pd.avatarUrl = "a1";
    pd.email = "neo@example.org";
    data.SetPlayerData(pd, false);
    NoticeCounter notices;

    struct Case {
        const char* nickname;
        const char* avatarUrl;
        int notices;
    };
    // The expected counts are running totals, and each row is compared with the state left by the
    // one before. Repeating smith and a2 keeps the total at 2, while empty strings count as a
    // change and are stored, which gives 3.
    const Case cases[] = {
        {"neo", "a1", 0}, {"neo", "a2", 1}, {"smith", "a2", 2}, {"smith", "a2", 2}, {"", "", 3}};
    for (const Case& c : cases) {
        PackedUserData packed;
        packed.nickname = c.nickname;
        packed.avatarUrl = c.avatarUrl;
        // A decoy: the short profile has a country, but only nickname and avatar may be taken
        // over, so the player's country stays empty.
        packed.country = "XX";
        data.SetPlayerDataFromUserData(packed);
        EXPECT_EQ(data.GetPlayerData().nickname, c.nickname);
        EXPECT_EQ(data.GetPlayerData().avatarUrl, c.avatarUrl);
        EXPECT_EQ(notices.playerData, c.notices) << c.nickname << " " << c.avatarUrl;
    }
    EXPECT_EQ(data.GetPlayerData().email, "neo@example.org");
    EXPECT_TRUE(data.GetPlayerData().country.empty());
}

TEST_F(DataManagerSessionTest, TheBalanceExistsOnceThereIsPlayerData) {
    DataManager data(manager);
    NoticeCounter notices;
    // Before there is player data the pointer is null, while the lookup by currency answers 0 and
    // does not fail.
    EXPECT_EQ(data.GetBalance(), nullptr);
    EXPECT_EQ(data.GetBalanceByCurrency("R"), 0);

    data.GetPlayerData();
    PlayerBalance* balance = data.GetBalance();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(*balance, PlayerBalance());
    EXPECT_EQ(balance->currency, "EUR");
    EXPECT_EQ(data.GetBalance(), balance);
    EXPECT_EQ(notices.balance, 0);

    balance->real = 12.5f;
    balance->fake = 300;
    balance->stars = 7;
    // ST reads the stars, GG and F read the practice money, and any other code falls back to real
    // money. The match is case-sensitive: GG gives 300 but gg gives 12.5.
    const std::pair<const char*, float> cases[] = {{"ST", 7},    {"GG", 300},    {"F", 300},  {"R", 12.5f},
                                                   {"B", 12.5f}, {"EUR", 12.5f}, {"", 12.5f}, {"gg", 12.5f}};
    for (const auto& [code, expected] : cases)
        EXPECT_FLOAT_EQ(data.GetBalanceByCurrency(code), expected) << code;
}

TEST_F(DataManagerSessionTest, SettingTheBalanceTakesThePlayersCardsRankAndMultiplier) {
    DataManager data(manager);
    PlayerData kept;
    kept.nickname = "neo";
    kept.cards = {"old"};
    data.SetPlayerData(kept, false);
    NoticeCounter notices;

    PlayerData fromReply;
    fromReply.nickname = "other";
    fromReply.cards = {"c1", "c2"};
    fromReply.rank = {5, 6};
    fromReply.multi = 3;
    PlayerBalance balance;
    balance.real = 40;
    balance.bonus = 10;
    // From the second argument only cards, rank and multiplier are taken. The nickname must stay
    // neo although that record says other.
    data.SetPlayerBalance(balance, fromReply, true);
    EXPECT_EQ(*data.GetBalance(), balance);
    EXPECT_EQ(data.GetPlayerData().cards, fromReply.cards);
    EXPECT_EQ(data.GetPlayerData().rank, fromReply.rank);
    EXPECT_EQ(data.GetPlayerData().multi, 3);
    EXPECT_EQ(data.GetPlayerData().nickname, "neo");
    EXPECT_EQ(notices.balance, 1);
    EXPECT_EQ(notices.playerData, 0);

    // The kept records themselves may be handed back in.
    data.GetBalance()->fake = 9;
    // Both arguments refer to the records being written. An implementation that cleared its own
    // copy before reading them would lose the cards here.
    data.SetPlayerBalance(*data.GetBalance(), data.GetPlayerData(), false);
    EXPECT_FLOAT_EQ(data.GetBalance()->fake, 9);
    EXPECT_EQ(data.GetPlayerData().cards, fromReply.cards);
    EXPECT_EQ(notices.balance, 1);

    // Overrides the notify argument: the balance is still stored, but no notice goes out until the
    // flag is cleared, and the suppressed notice is not made up for later.
    data.StopBalanceNotification = true;
    data.SetPlayerBalance(PlayerBalance(), true);
    EXPECT_EQ(notices.balance, 1);
    EXPECT_FLOAT_EQ(data.GetBalance()->real, 0);
    data.StopBalanceNotification = false;
    data.SetPlayerBalance(balance, true);
    EXPECT_EQ(notices.balance, 2);
    EXPECT_EQ(data.GetPlayerData().multi, 3);  // the two-argument form keeps the kept player's
}

TEST_F(DataManagerSessionTest, TheCountryCodeIsThePlayerRecords) {
    DataManager data(manager);
    EXPECT_EQ(data.GetGeoCountryCode(), "");
    EXPECT_FALSE(data.HasPlayerData());  // reading makes nothing
    PlayerData pd;
    pd.geoCountryCode = "PT";
    data.SetPlayerData(pd, false);
    EXPECT_EQ(data.GetGeoCountryCode(), "PT");
    data.SetGeoCountryCode("ES");
    EXPECT_EQ(data.GetPlayerData().geoCountryCode, "ES");
}

// A balance may arrive before the profile. Setting it then creates a default player, so that a
// stored balance always has a player beside it.
TEST_F(DataManagerSessionTest, BalanceBeforeAnyPlayerDataMakesAnEmptyPlayer) {
    DataManager data(manager);
    PlayerBalance balance;
    balance.stars = 2;
    data.SetPlayerBalance(balance, false);
    EXPECT_TRUE(data.HasPlayerData());
    EXPECT_EQ(data.GetPlayerData(), PlayerData());
    EXPECT_FLOAT_EQ(data.GetBalanceByCurrency("ST"), 2);
}

TEST_F(DataManagerSessionTest, TheOnboardingIsCompleteWithTwoMatchesNoStatisticsOrTheTutorialDone) {
    // Any one of three conditions is enough: no statistics yet, at least two matches, or the step
    // DONE. A count of -1 is a number below 2 and not the same as having no statistics, so that
    // row is incomplete.
    struct Case {
        const char* name;
        std::optional<int32_t> matchesPlayed;  // none: no statistics from the server yet
        const char* tutorialStep;
        bool complete;
    } cases[] = {
        {"no statistics", std::nullopt, "", true},
        {"two matches", 2, "", true},
        {"many matches", 40, "STEP_1", true},
        {"one match, tutorial running", 1, "STEP_1", false},
        {"not counted yet, tutorial running", -1, "", false},
        {"one match, tutorial done", 1, "DONE", true},
        {"none, tutorial done", 0, "DONE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new data manager per round, so statistics set in one round cannot reach the next.
        DataManager data(manager);
        if (c.matchesPlayed) {
            Stats stats;
            stats.nAllMatchesPlayed = *c.matchesPlayed;
            data.SetStats(stats);
        }
        // Saved even when empty, because the step lives in the shared store and would otherwise
        // carry over from the round before.
        data.SaveTutorialData(c.tutorialStep);
        EXPECT_EQ(data.HasUserCompleteTheOnboarding(), c.complete);
    }
}

// Both holders start empty and keep a value until told otherwise; setting nullopt is how a reader
// marks the push as handled.
TEST_F(DataManagerSessionTest, TheBattleCupHoldersKeepWhatTheLobbyPutsThere) {
    DataManager data(manager);
    EXPECT_FALSE(data.BattleCupsEarnCupsSocketsData());
    EXPECT_FALSE(data.BattleCupsResultsData());
    data.SetBattleCupsEarnCupsSocketsData(DataManager::BattleCupsSocketsData{3, "m-1", true});
    ServerMiscCalls::BattleCupsData results;
    results.id = "cup-1";
    data.SetBattleCupsResultsData(results);
    ASSERT_TRUE(data.BattleCupsEarnCupsSocketsData());
    EXPECT_EQ(data.BattleCupsEarnCupsSocketsData()->cups, 3);
    EXPECT_EQ(data.BattleCupsEarnCupsSocketsData()->matchId, "m-1");
    ASSERT_TRUE(data.BattleCupsResultsData());
    EXPECT_EQ(data.BattleCupsResultsData()->id, "cup-1");
    data.SetBattleCupsEarnCupsSocketsData(std::nullopt);  // the push was taken
    EXPECT_FALSE(data.BattleCupsEarnCupsSocketsData());
    EXPECT_NE(data.GetImageService(), nullptr);
}
