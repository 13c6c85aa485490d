/*
 * Runs ServerMiscCalls against a loopback back end and checks what its calls answer, log and
 * raise. The fixture builds a manager from the template, signs it in, waits for start-up to finish
 * and clears the traffic and counters, so a body counts from zero. A body starts a call and then
 * steps frames until a callback or event arrives, because answers do not come within the call
 * itself. The transport drops some repeats made within a second, so a body may have to run the
 * clock forward before asking again.
 */
#include "Code/Server/ServerMiscCalls.h"

#include <gtest/gtest.h>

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
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

// The subscriptions capture this, so they may exist only between SetUp and TearDown: a handler
// left on a static event would write into a destroyed fixture.
class ServerMiscCallsTest : public ::testing::Test {
protected:
    // The order matters. Preferences are reloaded and the back end's certificate authority is
    // added before Init, and the credentials are in place before frames are stepped. The handlers
    // are added early and so also count start-up events, which the last line wipes.
    void SetUp() override {
        Engine::Preferences::Reload();
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        shows = UIEvents::OnShowLoading.Add([this] { ++loadingShown; });
        hides = UIEvents::OnHideLoading.Add([this](bool) { ++loadingHidden; });
        urlChecks = EventsManager::OnURLCheck.Add(
            [this](const std::string& url, bool exists) { checked.emplace_back(url, exists); });

        Engine::GameObject* made = Engine::Instantiate(MakeZUVManagerTemplate());
        manager = made->GetComponent<ZUVManager>();
        auto settings = std::make_shared<SO_VedErireSettings>();
        settings->Value.GameID = "game-1";
        settings->Value.EnterZuvAutomatically = false;
        manager->SetSettings(settings);
        manager->Init();
        data = manager->GetDataManager();
        misc = data->ServerManager()->miscellaneusCalls();
        // A signed-in session whose login has not expired.
        data->ServerManager()->serverSessionData.Credentials = {"AKIDTEST", "", "test-secret", "test-token"};
        data->UpdateLoggedExpires(3600);
        // Clearing requests before start-up has ended would let a late start-up request count
        // towards a test. If this assertion fails, googletest skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(StepUntil([&] { return data->IsInitialized() && data->AppConfig(); }));
        backEnd.ClearRequests();
        loadingShown = loadingHidden = 0;
    }
    // Undoes what outlives the fixture: the event handlers, the forced network status, the extra
    // certificate authorities, the log source and the loaded preferences would otherwise carry
    // over into the next test.
    void TearDown() override {
        UIEvents::OnShowLoading.Remove(shows);
        UIEvents::OnHideLoading.Remove(hides);
        EventsManager::OnURLCheck.Remove(urlChecks);
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::TlsSettings::ClearExtraAuthorities();
        Log::SetConfigSource({});
        Engine::Preferences::Reload();
    }

    // Returns whether the condition came true while stepping. Callers wrap it in ASSERT_TRUE,
    // since the checks that follow would otherwise read answers that did not come.
    bool StepUntil(const std::function<bool()>& condition) { return Tests::StepUntilIo(run, condition); }

    Tests::LoadingCounter loading;
    Engine::Testing::ScratchDataFolder scratch;
    Tests::LoopbackBackEnd backEnd;
    // Its initializer reads scratch and backEnd, so it must stay declared after them: members are
    // built in declaration order and destroyed in reverse.
    Tests::SettingsOverride settings{scratch.Path(), Tests::SettingsOverride::PointAt(backEnd)};
    Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
    DataManager* data = nullptr;
    ServerMiscCalls* misc = nullptr;
    int loadingShown = 0;
    int loadingHidden = 0;
    std::vector<std::pair<std::string, bool>> checked;
    Engine::Event<>::Id shows = 0;
    Engine::Event<bool>::Id hides = 0;
    Engine::Event<const std::string&, bool>::Id urlChecks = 0;
};

}  // namespace

TEST(ServerMiscCallsAddresses, EachEnvironmentNamesItsFolderAndTheGameIdIsEncoded) {
    Engine::Testing::ScratchFolder folder;
    Tests::SettingsOverride settings(folder.Path(),
                                     R"({"ContentNetwork":{"baseUrl":"https://cdn.test/base"}})");
    struct Case {
        ENVIRONMENT environment;
        const char* folderName;
    } cases[] = {{ENVIRONMENT::SAND_BOX, "sand_box"},
                 {ENVIRONMENT::PRODUCTION, "production"},
                 {ENVIRONMENT::BETA, "beta"},
                 {ENVIRONMENT::DEVELOPMENT, "development"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderName);
        std::string env = c.folderName;
        EXPECT_EQ(ServerMiscCalls::S3URL("g-1", c.environment),
                  "https://cdn.test/base/games/g-1/conf/" + env + "/config.json");
        EXPECT_EQ(ServerMiscCalls::S3CommonIAM(c.environment),
                  "https://cdn.test/base/games/common/conf/" + env + "/IAM.json");
    }
    // A game id from the settings cannot climb out of its folder or add a query.
    EXPECT_EQ(ServerMiscCalls::S3URL("../x?y", ENVIRONMENT::BETA),
              "https://cdn.test/base/games/..%2Fx%3Fy/conf/beta/config.json");
    // Rewritten settings take effect on the next call. A base address with plain http gives an
    // empty address, not one with the scheme corrected.
    settings.Write(R"({"ContentNetwork":{"baseUrl":"http://cdn.test/"}})");
    EXPECT_EQ(ServerMiscCalls::S3URL("g-1", ENVIRONMENT::BETA), "");
    EXPECT_EQ(ServerMiscCalls::S3CommonIAM(ENVIRONMENT::BETA), "");
}

TEST_F(ServerMiscCallsTest, ActiveGamesReadTheBareListAndReleaseTheLoadingRequest) {
    // The games field is the expected list size; nullopt means the callback gets no list, which is
    // different from an empty list of size 0. The spaced case has a game named x]"[ because
    // brackets and quotes inside a string must not be taken for the end of the list, while text
    // after the real closing bracket spoils the whole reply.
    struct Case {
        const char* name;
        int status;
        const char* reply;
        std::optional<size_t> games;
    } cases[] = {
        {"empty list", 200, "[]", 0},
        {"two games", 200,
         R"([{"id":"a","name":"Solitaire","appsFlyerUrls":[{"name":"store","url":"https://s","id":"1"}]},{"id":"b"}])",
         2},
        {"server error", 500, R"({"message":"no"})", std::nullopt},
        {"an object, not a list", 200, R"({"games":[]})", std::nullopt},
        {"not JSON", 200, "<html>", std::nullopt},
        {"a list around spaces", 200, " [{\"id\":\"a\",\"name\":\"x]\\\"[\"}]\n", 1},
        {"a list and more after it", 200, R"([{"id":"a"}], "games": [])", std::nullopt},
        {"a list never closed", 200, R"([{"id":"a"})", std::nullopt},
        {"a malformed list", 200, R"([{"id":}])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.RouteJson("GET", "/v1/games", c.status, c.reply);
        loadingShown = loadingHidden = 0;
        int answers = 0;
        std::optional<std::vector<ServerMiscCalls::ActiveGame>> got;
        misc->GetActiveGames([&](const std::optional<std::vector<ServerMiscCalls::ActiveGame>>& games) {
            ++answers;
            got = games;
        });
        // A released failure takes one loading request itself, so a failed call is released twice.
        ASSERT_TRUE(StepUntil([&] { return answers == 1 && loadingHidden >= 1; }));
        // Two more frames let a second answer or a late hide show up before the exact counts are
        // compared.
        run.Steps(2);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(loadingShown, 1);
        // The count follows the status and not the body: <html> sent with 200 gives no list but
        // still just one hide.
        EXPECT_EQ(loadingHidden, c.status == 200 ? 1 : 2);
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_EQ(got.has_value(), c.games.has_value());
        if (got && c.games) {
            ASSERT_EQ(got->size(), *c.games);
            if (*c.games == 2) {
                EXPECT_EQ((*got)[0].name, "Solitaire");
                ASSERT_EQ((*got)[0].appsFlyerUrls.size(), 1u);
                EXPECT_EQ((*got)[0].appsFlyerUrls[0].url, "https://s");
            }
        }
    }
    // Signed: these are the session's calls. Asked again at once, each still went out.
    auto requests = backEnd.Requests();
    // Nine cases give nine requests although the loop makes no pause between them.
    ASSERT_EQ(requests.size(), std::size(cases));
    EXPECT_NE(requests[0].Header("Authorization"), "");
}

// Without a session the call ends before it reaches the server. The loading request is released,
// but the callback does not run, so a caller must not wait for it alone.
TEST_F(ServerMiscCallsTest, ActiveGamesWithoutASessionStillReleaseTheLoadingRequest) {
    // Both copies are emptied, the live one on the server manager and the one in local data, so
    // the call finds no credentials in either.
    data->ServerManager()->serverSessionData = {};
    data->GetLocalData()->SetCredentials(ServerSessionData{}, true);
    int answers = 0;
    misc->GetActiveGames([&](const auto&) { ++answers; });
    ASSERT_TRUE(StepUntil([&] { return loadingHidden == 1; }));
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "games gave no answer"));
}

TEST_F(ServerMiscCallsTest, CarouselAndProTipsAnswerTheirRecordOrNothing) {
    backEnd.RouteJson(
        "GET", "/v1/games/carousel-banner", 200,
        R"({"isActive":true,"bannersData":[{"name":"b1","iconUrl":"https://i","detailUrl":"https://d"}]})");
    backEnd.RouteJson("GET", "/v1/games/protips", 200,
                      R"({"proTipsUrls":["https://p1"],"tutorialUrlVideos":{"beginner":"https://v1"}})");
    std::optional<CarouselData> carousel;
    std::optional<ProTipsData> tips;
    int answers = 0;
    misc->GetCarousel([&](const std::optional<CarouselData>& r) { carousel = r, ++answers; });
    misc->GetProTips([&](const std::optional<ProTipsData>& r) { tips = r, ++answers; });
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    ASSERT_TRUE(carousel && tips);
    EXPECT_TRUE(carousel->isActive);
    ASSERT_EQ(carousel->bannersData.size(), 1u);
    EXPECT_EQ(carousel->bannersData[0].detailUrl, "https://d");
    EXPECT_EQ(tips->proTipsUrls, (std::vector<std::string>{"https://p1"}));
    EXPECT_EQ(tips->tutorialUrlVideos.beginner, "https://v1");
    EXPECT_EQ(loadingShown, 0);  // no loading blocker for these

    // Asked again within a second: the transport drops the repeat, which ends with a log line.
    answers = 0;
    misc->GetCarousel([&](const std::optional<CarouselData>&) { ++answers; });
    // A dropped repeat has no callback to wait for, so a fixed number of frames is run and the
    // missing answer is checked afterwards.
    run.Steps(5);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "games/carousel-banner gave no answer"));

    run.RunFor(1.1);
    // The pattern covers both paths, so this one fault fails both calls. The two optionals still
    // hold the earlier records, and only callbacks that deliver nothing can empty them.
    backEnd.Fault(LoopbackFault::Status(500), "/v1/games/*", -1);
    misc->GetCarousel([&](const std::optional<CarouselData>& r) { carousel = r, ++answers; });
    misc->GetProTips([&](const std::optional<ProTipsData>& r) { tips = r, ++answers; });
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    EXPECT_FALSE(carousel);
    EXPECT_FALSE(tips);
}

TEST_F(ServerMiscCallsTest, TheTypedLoaderKeepsTheGivenRecordWhenTheLoadFails) {
    ErrorMonitorConfig debug{true, "debug"};
    Log::SetConfigSource([&] { return &debug; });
    Engine::Testing::LogCapture log;
    ProTipsData given;
    // This field shows which record comes back: "kept" can only be from the given record, since
    // neither reply contains it.
    given.tutorialUrlVideo = "kept";
    std::optional<ProTipsData> got;
    manager->StartRoutine(
        misc->GetDataCall<ProTipsData>([&](const ProTipsData& r) { got = r; }, given, "nowhere"));
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->tutorialUrlVideo, "kept");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR GETTING FROM SERVER ProTipsData"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "GetDataCall ProTipsData at "));

    // A readable reply is a new record: fields it lacks are the record's defaults, not the given ones.
    backEnd.RouteJson("GET", "/v1/tips", 200, R"({"proTipsUrls":["a"]})");
    // Without the reset the next wait would be satisfied at once by the previous answer.
    got.reset();
    manager->StartRoutine(
        misc->GetDataCall<ProTipsData>([&](const ProTipsData& r) { got = r; }, given, "tips"));
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->tutorialUrlVideo, "");
    EXPECT_EQ(got->proTipsUrls, (std::vector<std::string>{"a"}));
}

TEST_F(ServerMiscCallsTest, UrlCheckAnswersWhetherTheAddressExists) {
    backEnd.RouteJson("HEAD", "/replays/here.mp4", 200, "");
    misc->CheckURL("");
    ASSERT_EQ(checked.size(), 1u);  // at once, without a request
    EXPECT_EQ(checked[0], std::make_pair(std::string(), false));

    std::string here = backEnd.BaseUrl() + "replays/here.mp4";
    std::string gone = backEnd.BaseUrl() + "replays/gone.mp4";
    misc->CheckURL(here);
    misc->CheckURL(gone);
    ASSERT_TRUE(StepUntil([&] { return checked.size() == 3; }));
    // The two checks are under way together and may answer in either order, so the entries are
    // searched for and not indexed.
    EXPECT_NE(std::find(checked.begin(), checked.end(), std::make_pair(here, true)), checked.end());
    EXPECT_NE(std::find(checked.begin(), checked.end(), std::make_pair(gone, false)), checked.end());
    auto requests = backEnd.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "HEAD");
    EXPECT_EQ(requests[0].Header("Authorization"), "");

    // Offline: nothing is asked and nothing is raised.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    // The controller may still hold the online status from the checks above; the reset makes it
    // look at the forced one.
    manager->GetNetworkController()->ResetConnectionStatus();
    misc->CheckURL(here);
    run.Steps(5);
    EXPECT_EQ(checked.size(), 3u);
    EXPECT_EQ(backEnd.RequestCount(), 2u);
}

TEST_F(ServerMiscCallsTest, AUrlThatNeverAnswersEndsAsMissing) {
    backEnd.RouteJson("HEAD", "/replays/slow.mp4", 200, "");
    backEnd.Fault(LoopbackFault::Hold(), "/replays/slow.mp4");
    std::string slow = backEnd.BaseUrl() + "replays/slow.mp4";
    misc->CheckURL(slow);
    // The server has to be holding the request before the clock moves on, or the time limit could
    // pass with nothing pending.
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    run.RunFor(ServerDataManager::TIME_OUT + 0.5);
    ASSERT_TRUE(StepUntil([&] { return !checked.empty(); }));
    EXPECT_EQ(checked[0], std::make_pair(slow, false));
    backEnd.Release();
}

// The two downloads treat failure differently: the configuration call leaves the stored
// configuration alone, while the key call overwrites the old pair with an empty one.
TEST_F(ServerMiscCallsTest, AMissingFileAnswersFalseLeavesTheConfigurationAndEmptiesTheKeys) {
    // Nothing is served on the content network in this fixture: both files answer 404.
    ConfigData kept;
    kept.setup.levels = {{1, 0}};
    data->SetConfig(kept);
    data->ServerManager()->iAMAccess = {"old-a", "old-s"};
    std::vector<bool> answers;
    misc->GetS3Config([&](bool success) { answers.push_back(success); });
    misc->GetIAMConfig([&](bool success) { answers.push_back(success); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(data->GetConfig().setup.levels.size(), 1u);  // the data manager's handler empties it
    EXPECT_EQ(data->ServerManager()->iAMAccess, IAMAccess{});

    backEnd.ServeFile("/cdn/games/game-1/conf/sand_box/config.json", R"({"setup":{"maintenance":true}})",
                      "application/json");
    answers.clear();
    misc->GetS3Config([&](bool success) { answers.push_back(success); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);
    EXPECT_TRUE(data->GetConfig().setup.maintenance);
    // The reply names no levels, so the one level kept above is gone: a successful download
    // replaces the configuration and does not merge into it.
    EXPECT_TRUE(data->GetConfig().setup.levels.empty());
}
