/*
 * Runs the real mediation provider against a fake ad SDK and a loopback server, from the first
 * load to the reward. Loading starts once the SDK is ready, a configuration is held and the player
 * has logged in; after that the tests answer or fail loads by hand and move time forward to reach
 * the retries, fallbacks and time-outs. Watch requests enter through the ad facade and their
 * results come back through its FinishedVideo event. The provider also posts a report of each step
 * to the server, and these are checked for content and for harmless failure.
 */
#include "Code/Analytics/AdMediation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Code/Analytics/AdController.h"
#include "Code/Analytics/Module_AdMediation.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/EventsManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/FakeAdMediationSdk.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;
using Format = Tests::FakeAdMediationSdk::Format;
using ShowOutcome = Tests::FakeAdMediationSdk::ShowOutcome;

namespace {

// In the new flow the principal rewarded unit is the high-priced one and its secondary the
// low-priced one. For interstitials it is the other way round: the principal is low and the
// secondary high. Many expectations below rest on this crossing.
constexpr const char* HIGH_REWARDED = "rewarded-high";
constexpr const char* LOW_REWARDED = "rewarded-low";
constexpr const char* HIGH_INTERSTITIAL = "interstitial-high";
constexpr const char* LOW_INTERSTITIAL = "interstitial-low";
constexpr const char* REPORTS = "/v1/player/ad/view";

// The pointers are not owned. The facade belongs to the manager and the mediation component to its
// game object, so both have to be fetched again when their owner is replaced.
class AdMediationTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        // The app starts with the new flow's units, and with debug-level reports so that its log
        // lines are written.
        backEnd.RouteJson("GET", "/v1/games/config", 200,
                          R"({"adUnitsConfig":{"mode":"new","adUnitsValues":{"lowPricedRewardedAdUnit":")" +
                              std::string(LOW_REWARDED) + R"(","highPricedRewardedAdUnit":")" +
                              HIGH_REWARDED + R"(","lowPricedInterstitialAdUnit":")" + LOW_INTERSTITIAL +
                              R"(","highPricedInterstitialAdUnit":")" + HIGH_INTERSTITIAL +
                              R"("}},"premiumAdsPopupConfig":{"minAdRevenue":0.5},)"
                              R"("errorMonitorConfig":{"isEnabled":true,"severityLevel":"debug"}})");
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDADS", "ads-secret", "ads-token");
        // Routed before the provider exists, so its first report already finds an answer.
        backEnd.RouteJson("POST", REPORTS, 200, "{}");
        facade = manager->AdController();
        ASSERT_NE(facade, nullptr);
        Create();
    }
    void TearDown() override {
        // The provider goes while the app it works with is still running.
        Remove();
        PlatformOnLoopback::TearDown();
    }

    // SetEnviroment is what gives the SDK its key and initializes it. No advert loads yet, because
    // the other start conditions may still be open.
    void Create() {
        Engine::GameObject* made = Engine::Instantiate(Module_AdMediation::MakeTemplate());
        mediation = made->GetComponent<AdMediation>();
        made->GetComponent<Module_AdMediation>()->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE{});
    }
    // The provider goes, and the SDK starts afresh for the next one.
    void Remove() {
        // Tests may remove the provider themselves, and TearDown then calls this again with
        // nothing left to remove.
        if (!mediation) return;
        Engine::DestroyImmediate(mediation->gameObject());
        mediation = nullptr;
        // Frames for whatever the removal leaves pending, before the fake's records are wiped.
        run.Steps(2);
        sdk.Reset();
    }

    // A new run of the app whose "games/config" stays unanswered, so that it holds no configuration
    // when the provider starts.
    void RestartWithoutConfiguration() {
        // The provider is removed before the app it belongs to is stopped.
        Remove();
        StopApp();
        backEnd.Fault(Tests::LoopbackFault::Hold(), "/v1/games/config", -1);
        Engine::GameObject* made = Engine::Instantiate(MakeZUVManagerTemplate());
        // The manager, the data manager and the facade of the stopped app are gone, so all three
        // are fetched anew before Create.
        manager = made->GetComponent<ZUVManager>();
        auto appSettings = std::make_shared<SO_VedErireSettings>();
        appSettings->Value.GameID = "game-1";
        appSettings->Value.EnterZuvAutomatically = false;
        manager->SetSettings(appSettings);
        manager->Init();
        data = manager->GetDataManager();
        ASSERT_TRUE(StepUntil([&] { return data->IsInitialized(); }));
        // The point of this helper: with a configuration already held, one of the three start
        // conditions would be met from the outset.
        ASSERT_EQ(data->AppConfig(), nullptr);
        SignInAs("AKIDADS", "ads-secret", "ads-token");
        facade = manager->AdController();
        Create();
    }

    // Delivers a configuration as if it had just been loaded. The units come in the order low
    // rewarded, high rewarded, low interstitial, high interstitial.
    void Configure(const std::string& mode,
                   const std::array<std::string, 4>& units = {LOW_REWARDED, HIGH_REWARDED, LOW_INTERSTITIAL,
                                                              HIGH_INTERSTITIAL},
                   float minAdRevenue = 0.5f) {
        // Starts from the configuration in force, so fields that are not set here keep their
        // values; with none held it starts from defaults.
        ConfigAppData config = data->AppConfig() ? *data->AppConfig() : ConfigAppData{};
        config.adUnitsConfig.mode = mode;
        config.adUnitsConfig.adUnitsValues = {units[0], units[1], units[2], units[3]};
        config.premiumAdsPopupConfig.minAdRevenue = minAdRevenue;
        // Debug-level reports, so that the app's log lines are written.
        config.errorMonitorConfig.severityLevel = "debug";
        data->OnAppConfigDataLoaded(config);
    }
    void Login() {
        // The id has to be set before the notice, since the provider passes it on to the SDK as
        // the user id.
        data->GetPlayerData().playerId = "player-7";
        EventsManager::PlayerDataLoaded();
    }
    void SdkReady() {
        sdk.AnswerInitialized();
        run.Steps(2);
    }
    // All three conditions, then the first loads have been asked for.
    void Start(const std::string& mode = "new") {
        SdkReady();
        Configure(mode);
        Login();
    }
    // The first load fails twice on the principal, so both secondary units load.
    void FallBackToSecondaries() {
        Start();
        ASSERT_TRUE(sdk.FailLoad(Format::Rewarded, HIGH_REWARDED));
        ASSERT_TRUE(run.StepUntil([&] { return sdk.PendingLoads(Format::Rewarded, HIGH_REWARDED) == 1; }));
        ASSERT_TRUE(sdk.FailLoad(Format::Rewarded, HIGH_REWARDED));
        ASSERT_TRUE(run.StepUntil([&] { return sdk.PendingLoads(Format::Rewarded, LOW_REWARDED) == 1; }));
        ASSERT_EQ(sdk.PendingLoads(Format::Interstitial, HIGH_INTERSTITIAL), 1u);
    }
    // Watches with a result handler, until the request has passed the network check and reached
    // the provider; the results as they come.
    void Watch(const std::string& placement, const std::string& specificId = "", bool showOnLoad = false) {
        // Each call adds one more recorder. A second Watch in the same test must clear
        // FinishedVideo first, or each result would be recorded twice.
        facade->FinishedVideo.Add([this] { results.push_back(facade->GetShowAdResult()); });
        // A marker that no placement uses. Without it, a repeated placement would match the old
        // value and end the wait below before the request had arrived.
        mediation->inAppEvent = "before";
        facade->WatchVideoAd(showOnLoad, placement, specificId);
        ASSERT_TRUE(StepUntil([&] { return mediation->inAppEvent == placement; }));
    }

    std::vector<std::string> ReportTypes() const {
        std::vector<std::string> types;
        for (const Tests::LoopbackRequest& request : RequestsTo(REPORTS)) {
            Engine::Json::Document doc;
            std::string_view type;
            // Bodies that do not parse or have no type are skipped. The view is copied into a
            // string while the document is still alive.
            if (doc.Parse(request.body) && doc.Root().Find("mediationEventType").GetString(type))
                types.emplace_back(type);
        }
        return types;
    }

    Tests::FakeAdMediationSdk sdk;
    AdController* facade = nullptr;
    AdMediation* mediation = nullptr;
    std::vector<ShowAdResult> results;
};

TEST_F(AdMediationTest, TheModuleGivesTheSdkItsKeyAndStartsIt) {
    EXPECT_EQ(sdk.sdkKeys, std::vector<std::string>{AdMediationSettings::LoadFromAssets().sdkkey});
    EXPECT_EQ(sdk.initializeCalls, 1);
    // Reports carry this event until the first watch request replaces it with its placement.
    EXPECT_EQ(mediation->inAppEvent, "app_launch");
    EXPECT_TRUE(mediation->_isNewFlow);
}

TEST_F(AdMediationTest, TheThreeStartConditionsInEveryOrderLoadOnce) {
    // next_permutation goes through all six orders only from a sorted start, and returns false
    // after 2, 1, 0.
    std::array<int, 3> order = {0, 1, 2};
    do {
        RestartWithoutConfiguration();
        std::string name;
        for (int step : order) {
            // Checked before each step, so neither one nor two of the conditions may start a load.
            // The name holds the steps taken so far, such as "02".
            EXPECT_TRUE(sdk.loads.empty()) << name;
            if (step == 0) SdkReady();
            if (step == 1) Configure("new");
            if (step == 2) Login();
            name += std::to_string(step);
        }
        run.Steps(2);
        EXPECT_EQ(sdk.LoadsOf(Format::Rewarded, HIGH_REWARDED), 1u) << name;
        EXPECT_EQ(sdk.LoadsOf(Format::Interstitial, LOW_INTERSTITIAL), 1u) << name;
        // The total rules out loads of the secondary units, which are only a fallback.
        EXPECT_EQ(sdk.loads.size(), 2u) << name;
        // Each condition again subscribes the handlers but loads nothing more.
        Login();
        Configure("new");
        run.Steps(2);
        EXPECT_EQ(sdk.loads.size(), 2u) << name;
        EXPECT_TRUE(facade->HasAds());
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(sdk.userIds.back(), "player-7");
}

// The configuration can be applied before the modules start; its notice is gone by then.
TEST_F(AdMediationTest, AConfigurationHeldBeforeTheStartIsTaken) {
    // With no provider listening, the notice that Configure raises is lost; Create must then find
    // the configuration in the data manager.
    Remove();
    Configure("new");
    Create();
    EXPECT_TRUE(mediation->_isConfigReceived);
    EXPECT_EQ(mediation->adUnitRewardedPrincipal, HIGH_REWARDED);
    // One request id for each of the four units.
    EXPECT_EQ(mediation->_adRequestId.size(), 4u);
    EXPECT_TRUE(sdk.loads.empty());
    Login();
    SdkReady();
    EXPECT_EQ(sdk.LoadsOf(Format::Rewarded, HIGH_REWARDED), 1u);
    EXPECT_EQ(sdk.LoadsOf(Format::Interstitial, LOW_INTERSTITIAL), 1u);
    EXPECT_EQ(sdk.loads.size(), 2u);
}

TEST_F(AdMediationTest, EachFlowTakesItsUnitsAndASecondConfigurationKeepsTheRequestIds) {
    Configure("new");
    EXPECT_EQ(mediation->adUnitRewardedPrincipal, HIGH_REWARDED);
    EXPECT_EQ(mediation->adUnitRewardedSecondary, LOW_REWARDED);
    EXPECT_EQ(mediation->adUnitIdInterstitial, LOW_INTERSTITIAL);
    EXPECT_EQ(mediation->adUnitIdIntertitalSecondary, HIGH_INTERSTITIAL);
    ASSERT_EQ(mediation->_adRequestId.size(), 4u);
    // Copies, to be compared with the values after the second configuration.
    const auto ids = mediation->_adRequestId;
    const std::string firstView = mediation->adId;
    EXPECT_EQ(firstView.size(), 36u);

    // The old flow reads only the low-priced slots, so "rewarded-old" and "interstitial-old"
    // become the principals.
    Configure("old", {"rewarded-old", HIGH_REWARDED, "interstitial-old", HIGH_INTERSTITIAL});
    EXPECT_FALSE(mediation->_isNewFlow);
    EXPECT_EQ(mediation->adUnitRewardedPrincipal, "rewarded-old");
    EXPECT_EQ(mediation->adUnitIdInterstitial, "interstitial-old");
    // The old flow leaves the secondary units as they were.
    EXPECT_EQ(mediation->adUnitRewardedSecondary, LOW_REWARDED);
    EXPECT_EQ(mediation->adUnitIdIntertitalSecondary, HIGH_INTERSTITIAL);
    for (const auto& [unit, id] : ids) EXPECT_EQ(mediation->_adRequestId.at(unit), id) << unit;
    // The four earlier units keep their ids and the two new ones are added.
    EXPECT_EQ(mediation->_adRequestId.size(), 6u);
    // The lookup throws if the unit has no entry, so this also checks that one was made.
    EXPECT_FALSE(mediation->_adUnitLoading.at("rewarded-old"));
    // Each configuration starts a new view, unlike the request ids, which stay.
    EXPECT_NE(mediation->adId, firstView);
}

TEST_F(AdMediationTest, FailedLoadsRetryAfterDoublingDelaysCappedAtSixtyFourSeconds) {
    struct Case {
        const char* name;
        Format format;
        std::string unit;
    };
    // In the old flow both principals are the low-priced units, and they retry without falling
    // back to another unit.
    for (const Case& c : {Case{"old-flow rewarded", Format::Rewarded, LOW_REWARDED},
                          Case{"interstitial", Format::Interstitial, LOW_INTERSTITIAL}}) {
        SCOPED_TRACE(c.name);
        Remove();
        Create();
        Start("old");
        std::vector<float> delays;
        for (int attempt = 0; attempt < 7; ++attempt) {
            ASSERT_TRUE(sdk.FailLoad(c.format, c.unit));
            // The delay counts from the frame in which the provider hears of the failure, not from
            // the FailLoad call.
            run.Step();  // the failure arrives
            const float failed = Engine::Time::time();
            // Time moves 0.25 seconds a step, so the retry may be seen that much late; the
            // tolerance of 0.3 below covers it.
            ASSERT_TRUE(run.StepUntil([&] { return sdk.PendingLoads(c.format, c.unit) == 1; }, 1000, 0.25));
            delays.push_back(Engine::Time::time() - failed);
        }
        // The wait is 2 to the power of the attempt, with the exponent held at 6: 2, 4, 8, 16, 32,
        // 64, and 64 again for the seventh failure.
        const std::vector<float> expected = {2, 4, 8, 16, 32, 64, 64};
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(delays[i], expected[i], 0.3f) << i;
        // A success resets the count: the next failure waits 2 seconds again.
        ASSERT_TRUE(sdk.AnswerLoad(c.format, c.unit, 0.1));
        run.Step();
        // Rewarded and interstitial loads count their attempts separately.
        EXPECT_EQ(c.format == Format::Rewarded ? mediation->retryAttempt : mediation->retryAttemptInter, 0);
    }
}

TEST_F(AdMediationTest, TheNewFlowRetriesThePrincipalOnceThenFallsBackToTheSecondaries) {
    FallBackToSecondaries();
    EXPECT_EQ(mediation->retryAttemptFirstTimeRewarded, 1);
    EXPECT_FALSE(mediation->_loadingFirstTimePrincipal);
    // The first load and its single retry; after that the principal is left alone.
    EXPECT_EQ(sdk.LoadsOf(Format::Rewarded, HIGH_REWARDED), 2u);
    // The first-load routine asks for the secondary once more after its wait; it is already loading.
    run.RunFor(6);
    EXPECT_EQ(sdk.LoadsOf(Format::Rewarded, LOW_REWARDED), 1u);
}

TEST_F(AdMediationTest, ThePrincipalLoadedInTheFirstTwoSecondsEndsTheFirstLoad) {
    Start();
    // The revenue of 0.2 lies below the configured minimum of 0.5, which matters for the premium
    // check further down.
    ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, HIGH_REWARDED, 0.2));
    run.Steps(2);
    EXPECT_FALSE(mediation->_loadingPrincipal);
    // Long enough for the first-load routine to reach its fallback, had it not been ended by the
    // load.
    run.RunFor(6);
    EXPECT_EQ(sdk.LoadsOf(Format::Rewarded, LOW_REWARDED), 0u);
    // Below the minimum revenue it is not offered as premium, but it is shown.
    EXPECT_FALSE(facade->HasExpensiveVideoAds());
    Watch("video_reward");
    // One watched video gives two results, one at the reward and one at the hide, so the wait is
    // for both.
    ASSERT_TRUE(run.StepUntil([&] { return results.size() == 2; }));
    ASSERT_EQ(sdk.shows.size(), 1u);
    EXPECT_EQ(sdk.shows[0].adUnit, HIGH_REWARDED);
    EXPECT_EQ(sdk.shows[0].placement, "video_reward");
    // Reward received, then hidden: the screens act on the first.
    EXPECT_EQ(results, (std::vector<ShowAdResult>{ShowAdResult::Finished, ShowAdResult::Skipped}));
    // The hidden ad's unit loads again.
    EXPECT_EQ(sdk.LoadsOf(Format::Rewarded, HIGH_REWARDED), 2u);
}

// The revenues stay below 0.5, so no advert is premium and only the comparison of the two
// secondaries decides.
TEST_F(AdMediationTest, TheFallbackShowsTheBetterPayingSecondaryAndTheRewardedOneOnEqualRevenue) {
    struct Case {
        const char* name;
        double rewarded;
        double interstitial;
        Format shown;
    };
    for (const Case& c : {Case{"equal", 0.3, 0.3, Format::Rewarded},
                          Case{"interstitial pays more", 0.3, 0.4, Format::Interstitial},
                          Case{"rewarded pays more", 0.4, 0.3, Format::Rewarded}}) {
        SCOPED_TRACE(c.name);
        Remove();
        results.clear();
        // The facade outlives the provider, so the recorder of the previous case is still attached
        // to it.
        facade->FinishedVideo.Clear();
        Create();
        FallBackToSecondaries();
        ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, LOW_REWARDED, c.rewarded));
        ASSERT_TRUE(sdk.AnswerLoad(Format::Interstitial, HIGH_INTERSTITIAL, c.interstitial));
        // Lets the first-load routine finish, so that the watch request meets a settled provider
        // with both secondaries ready.
        run.RunFor(6);
        Watch("match_bet");
        ASSERT_TRUE(run.StepUntil([&] { return !sdk.shows.empty(); }));
        EXPECT_EQ(sdk.shows[0].format, c.shown);
        EXPECT_EQ(sdk.shows[0].adUnit, c.shown == Format::Rewarded ? LOW_REWARDED : HIGH_INTERSTITIAL);
        EXPECT_EQ(sdk.shows[0].placement, "match_bet");
        // The custom data is the shown ad's report.
        std::optional<VideoAdInfo> custom = Engine::Json::FromJson<VideoAdInfo>(sdk.shows[0].customData);
        ASSERT_TRUE(custom.has_value());
        EXPECT_EQ(custom->adUnitIdentifier, sdk.shows[0].adUnit);
        EXPECT_EQ(custom->inAppEvent, "match_bet");
        ASSERT_TRUE(run.StepUntil([&] { return !results.empty(); }));
        EXPECT_EQ(results[0], ShowAdResult::Finished);
    }
}

TEST_F(AdMediationTest, NothingReadyWithinTenSecondsGivesFailed) {
    FallBackToSecondaries();
    run.RunFor(6);
    Watch("video_reward");
    // A frame, 0.8 seconds for the secondaries, a frame, then ten seconds for any advert.
    run.RunFor(10.5, 0.25);
    EXPECT_TRUE(results.empty());
    run.RunFor(1, 0.25);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], ShowAdResult::Failed);
    EXPECT_TRUE(sdk.shows.empty());
    // The flag stays: an advert that loads later is still shown.
    EXPECT_TRUE(mediation->showAnyAdOnLoaded);
    // The screen has already been told Failed, yet the late advert plays because the flag was not
    // cleared.
    ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, LOW_REWARDED, 0.1));
    ASSERT_TRUE(run.StepUntil([&] { return !sdk.shows.empty(); }));
    EXPECT_EQ(sdk.shows[0].adUnit, LOW_REWARDED);
}

TEST_F(AdMediationTest, APremiumAdvertIsListedAndShownAsASpecificUnit) {
    FallBackToSecondaries();
    // Both revenues, 0.9 and 0.7, exceed the minimum of 0.5, so both adverts are listed, with the
    // rewarded one in front.
    ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, LOW_REWARDED, 0.9));
    ASSERT_TRUE(sdk.AnswerLoad(Format::Interstitial, HIGH_INTERSTITIAL, 0.7));
    run.Steps(3);
    ASSERT_TRUE(facade->HasExpensiveVideoAds());
    ASSERT_EQ(facade->VideoAdsInfoList()->size(), 2u);
    // A copy, so it does not depend on the list, which changes with the next show.
    const VideoAdInfo best = *facade->GetExpensiveVideoAdInfo();
    EXPECT_EQ(best.adUnitIdentifier, LOW_REWARDED);
    EXPECT_FLOAT_EQ(best.videoRevenue, 0.9f);
    EXPECT_EQ(best.adUnitRequestId, mediation->_adRequestId.at(LOW_REWARDED));

    // The interstitial asked for by its unit is the one shown, and leaves the list.
    Watch("premium_rewarded_ad_popup", HIGH_INTERSTITIAL);
    ASSERT_TRUE(run.StepUntil([&] { return !sdk.shows.empty(); }));
    EXPECT_EQ(sdk.shows[0].format, Format::Interstitial);
    ASSERT_EQ(facade->VideoAdsInfoList()->size(), 1u);
    EXPECT_EQ(facade->VideoAdsInfoList()->front().adUnitIdentifier, LOW_REWARDED);

    // A unit that is not ready gives no result at all.
    run.Steps(5);
    results.clear();
    facade->FinishedVideo.Clear();
    // This unit failed both of its loads, so it is not ready. A request for a specific unit does
    // not fall back to another one, although the low-priced rewarded advert is still listed.
    Watch("premium_rewarded_ad_popup", HIGH_REWARDED);
    run.Steps(10);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(sdk.shows.size(), 1u);
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Specific ad unit rewarded-high is not ready to be shown."));
}

TEST_F(AdMediationTest, TheOldFlowWaitsThreeSecondsForAVideoShownOnLoad) {
    Start("old");
    // Show-on-load is set while nothing has loaded yet, so the request has to wait for the
    // principal.
    Watch("match_bet", "", true);
    run.RunFor(2.5, 0.25);
    EXPECT_TRUE(results.empty());
    // 2.5 seconds is short of the three-second limit and 3.5 is past it.
    run.RunFor(1, 0.25);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], ShowAdResult::Failed);
    // Still set after the time-out: the load that comes later is shown, unless the popup cancels.
    EXPECT_TRUE(mediation->showAdRewardedOnLoaded);
    // Has to come before the load is answered; with the flag still set, the advert would be shown
    // as it loads.
    facade->DontShowVideoOnLoad();
    ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, LOW_REWARDED, 0.1));
    run.Steps(3);
    EXPECT_TRUE(sdk.shows.empty());

    // Without show-on-load the ready principal plays at once.
    results.clear();
    facade->FinishedVideo.Clear();
    // Closed before the reward, so the first result is Skipped with no Finished ahead of it.
    sdk.showScript = {ShowOutcome::ClosedEarly};
    // The advert loaded above was never shown and is still ready for this request.
    Watch("video_reward");
    ASSERT_TRUE(run.StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results[0], ShowAdResult::Skipped);
    EXPECT_EQ(sdk.shows.size(), 1u);
}

TEST_F(AdMediationTest, TheInterstitialHandlerShowsThePrincipalOrHidesAtOnce) {
    Start();
    int hidden = 0;
    facade->SubscribeInterstitialHide([&] { ++hidden; });
    // Nothing has loaded yet. The hide has to be announced all the same, or a screen waiting for
    // it would never continue.
    facade->WatchInterstitial("video_challenge");
    ASSERT_TRUE(run.StepUntil([&] { return hidden == 1; }));
    EXPECT_TRUE(sdk.shows.empty());
    ASSERT_TRUE(sdk.AnswerLoad(Format::Interstitial, LOW_INTERSTITIAL, 0.1));
    run.Steps(2);
    facade->WatchInterstitial("insterstitial");
    ASSERT_TRUE(run.StepUntil([&] { return hidden == 2; }));
    // One show for two hides: the first request ended without an advert.
    ASSERT_EQ(sdk.shows.size(), 1u);
    EXPECT_EQ(sdk.shows[0].placement, "insterstitial");
    EXPECT_EQ(sdk.Muted(), true);
    // The principal loads again after its hide.
    EXPECT_EQ(sdk.LoadsOf(Format::Interstitial, LOW_INTERSTITIAL), 2u);
}

TEST_F(AdMediationTest, EveryStepIsReportedToTheServerAsAnAdvertReport) {
    Start();
    ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, HIGH_REWARDED, 0.75));
    run.Steps(2);
    sdk.showScript = {ShowOutcome::Watched};
    Watch("roulette");
    ASSERT_TRUE(run.StepUntil([&] { return results.size() == 2; }));
    // LoadRewardedAd stands here twice, for the first load and for the reload after the hide. The
    // load of the interstitial is reported too, but it is never answered, so it has no loaded
    // event.
    const std::vector<std::string> expected = {"LoadRewardedAd",
                                               "LoadInterstitial",
                                               "OnRewardedAdLoadedEvent",
                                               "dravonex_show_rewarded",
                                               "ShowRewardedAd",
                                               "OnRewardedAdDisplayedEvent",
                                               "OnRewardedAdReceivedRewardEvent",
                                               "OnRewardedAdHiddenEvent",
                                               "LoadRewardedAd"};
    ASSERT_TRUE(StepUntil([&] { return ReportTypes().size() >= expected.size(); }));
    // The reports travel side by side, so they may arrive in another order.
    std::vector<std::string> types = ReportTypes();
    std::vector<std::string> sortedExpected = expected;
    std::sort(types.begin(), types.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    // Compared as sorted lists, so a missing report, an extra one or a duplicate fails the test.
    EXPECT_EQ(types, sortedExpected);

    auto reportsOf = [&](const std::string& type) {
        std::vector<VideoAdInfo> found;
        for (const Tests::LoopbackRequest& request : RequestsTo(REPORTS)) {
            // Position 0 means that the body starts with adViewId, which pins the first key of the
            // JSON.
            EXPECT_EQ(request.body.find(R"({"adViewId":")"), 0u);
            std::optional<VideoAdInfo> report = Engine::Json::FromJson<VideoAdInfo>(request.body);
            if (report && report->mediationEventType == type) found.push_back(*report);
        }
        return found;
    };
    const std::vector<VideoAdInfo> loaded = reportsOf("OnRewardedAdLoadedEvent");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].adUnitIdentifier, HIGH_REWARDED);
    EXPECT_EQ(loaded[0].inAppEvent, "app_launch");
    // The load report leaves videoRevenue at zero; the revenue is found only inside the adInfo
    // text, as "0.75".
    EXPECT_FLOAT_EQ(loaded[0].videoRevenue, 0.f);
    EXPECT_EQ(
        loaded[0].adInfo,
        R"({"adUnitIdentifier": "rewarded-high", "adFormat": "REWARDED", "networkName": "FakeNetwork", )"
        R"("revenue": "0.75", "latency": "0"})");
    const std::vector<VideoAdInfo> shown = reportsOf("dravonex_show_rewarded");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].inAppEvent, "roulette");
    // The report of the watch request names no unit, but it shares the view id of the load before
    // it.
    EXPECT_EQ(shown[0].adUnitIdentifier, "");
    EXPECT_EQ(shown[0].adViewId, loaded[0].adViewId);
    // The hidden ad ends the view: the reload is reported under a new one.
    const std::vector<VideoAdInfo> loads = reportsOf("LoadRewardedAd");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NE(loads[0].adViewId, loads[1].adViewId);
    EXPECT_NE(loads[0].adUnitRequestId, loads[1].adUnitRequestId);
}

TEST_F(AdMediationTest, AnInterstitialShownAsItLoadsIsNotLeftOnThePremiumList) {
    FallBackToSecondaries();
    run.RunFor(6);
    Watch("video_reward");
    // Past the frame, the 0.8 seconds and the frame: now any advert that loads is shown.
    ASSERT_TRUE(run.StepUntil([&] { return mediation->showAnyAdOnLoaded; }));
    // At 0.9 the advert is also above the premium minimum, so it qualifies for the list and for
    // being shown at once. The show must win and leave no entry behind.
    ASSERT_TRUE(sdk.AnswerLoad(Format::Interstitial, HIGH_INTERSTITIAL, 0.9));
    ASSERT_TRUE(run.StepUntil([&] { return !sdk.shows.empty(); }));
    EXPECT_EQ(sdk.shows[0].format, Format::Interstitial);
    EXPECT_EQ(sdk.shows[0].adUnit, HIGH_INTERSTITIAL);
    // Cleared by the show, so that the next advert to load does not play unasked.
    EXPECT_FALSE(mediation->showAnyAdOnLoaded);
    // Used up by the show, it is no premium offer any more.
    EXPECT_FALSE(facade->HasExpensiveVideoAds());
    ASSERT_TRUE(run.StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results[0], ShowAdResult::Finished);
}

#if ZUV_DEVELOPER_TOOLS
TEST_F(AdMediationTest, InTheEditorEveryLoadedAdvertIsOfferedAsPremium) {
    std::string json = Tests::SettingsOverride::PointAt(backEnd);
    // Inserts the section before the last character. This relies on the text ending in the closing
    // brace and already holding at least one member, since the addition starts with a comma.
    json.insert(json.size() - 1, R"(,"EditorMode":{"editor":true})");
    settings.Write(json);
    Start();
    // Both far below the minimum of 0.5.
    ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, HIGH_REWARDED, 0.01));
    ASSERT_TRUE(sdk.AnswerLoad(Format::Interstitial, LOW_INTERSTITIAL, 0.02));
    run.Steps(3);
    ASSERT_TRUE(facade->HasExpensiveVideoAds());
    std::vector<std::string> listed;
    for (const VideoAdInfo& info : *facade->VideoAdsInfoList()) listed.push_back(info.adUnitIdentifier);
    // Highest revenue first, so the interstitial at 0.02 stands ahead of the rewarded advert at
    // 0.01, although it loaded later.
    EXPECT_EQ(listed, (std::vector<std::string>{LOW_INTERSTITIAL, HIGH_REWARDED}));
}
#endif

TEST_F(AdMediationTest, ReportsTheServerFailsAreLoggedAndTheVideoStillPays) {
    struct Case {
        const char* name;
        Tests::LoopbackFault fault;
    };
    for (const Case& c :
         {Case{"refused", Tests::LoopbackFault::Status(500)}, Case{"dropped", Tests::LoopbackFault::Drop()},
          Case{"cut short", Tests::LoopbackFault::CutShort()}}) {
        SCOPED_TRACE(c.name);
        Remove();
        results.clear();
        facade->FinishedVideo.Clear();
        backEnd.ClearFaults();
        // Requests left from the previous case would otherwise satisfy the count of eight below.
        backEnd.ClearRequests();
        // The log is not cleared between cases, so only lines from this index on belong to the
        // current one.
        const std::size_t logsBefore = run.logs().size();
        auto failureLogged = [&] {
            for (std::size_t i = logsBefore; i < run.logs().size(); ++i) {
                const std::string& line = run.logs()[i].second;
                // A failure is recognized as a line about the advert report that does not contain
                // " sent", the mark of a successful one.
                if (line.find("the advert report") != std::string::npos &&
                    line.find(" sent") == std::string::npos)
                    return true;
            }
            return false;
        };
        Create();
        // Set before Start, so the reports of the first loads already fail.
        backEnd.Fault(c.fault, REPORTS, -1);
        Start();
        ASSERT_TRUE(sdk.AnswerLoad(Format::Rewarded, HIGH_REWARDED, 0.2));
        run.Steps(2);
        Watch("video_reward");
        ASSERT_TRUE(run.StepUntil([&] { return results.size() == 2; }));
        EXPECT_EQ(results[0], ShowAdResult::Finished);
        // Every report was tried, and the failures end up as log lines only.
        ASSERT_TRUE(StepUntil([&] { return RequestsTo(REPORTS).size() >= 8; }));
        // The lambda after the shift operator runs only when the check fails, and then lists the
        // log lines about reports.
        EXPECT_TRUE(StepUntil(failureLogged)) << [&] {
            std::string lines;
            for (std::size_t i = logsBefore; i < run.logs().size(); ++i)
                if (run.logs()[i].second.find("report") != std::string::npos)
                    lines += run.logs()[i].second + "\n";
            return lines;
        }();
        // The reload after the hide shows that failed reports do not hold up the loading either.
        EXPECT_EQ(sdk.LoadsOf(Format::Rewarded, HIGH_REWARDED), 2u);
    }
    backEnd.ClearFaults();
}

TEST(AdMediationTextTest, DescriptionsEscapeTheirValuesAndLeaveOutEmptyOnes) {
    Engine::AdMediationAdInfo info;
    info.adUnitIdentifier = "unit \"one\"";
    // Holds a real backslash and a real line break; the expected raw string shows each of them as
    // a two-character escape.
    info.networkName = "back\\slash\nline";
    info.revenue = 0.125;
    info.latencyMillis = 42;
    // Keys follow a fixed order and numbers are written as quoted strings. The ad format was never
    // set, so its key is missing.
    EXPECT_EQ(
        AdMediation::AdInfoText(info),
        R"({"adUnitIdentifier": "unit \"one\"", "networkName": "back\\slash\nline", "revenue": "0.125", )"
        R"("latency": "42"})");
    Engine::AdMediationErrorInfo error;
    error.message = "No \"fill\"";
    error.mediatedNetworkErrorCode = -3;
    // Text that is itself JSON is kept as an escaped string and does not become a nested object.
    error.adLoadFailureInfo = "{\"x\":1}";
    // Only empty strings are left out: the latency was never set and still appears as "0".
    EXPECT_EQ(
        AdMediation::ErrorText(error),
        R"({"message": "No \"fill\"", "mediatedNetworkErrorCode": "-3", "adLoadFailureInfo": "{\"x\":1}", )"
        R"("latencyMillis": "0"})");
    // Every text parses back as the object it describes.
    Engine::Json::Document doc;
    EXPECT_TRUE(doc.Parse(AdMediation::AdInfoText(info)));
    EXPECT_TRUE(doc.Parse(AdMediation::ErrorText(error)));
}

}  // namespace
