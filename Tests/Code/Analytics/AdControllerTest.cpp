/*
 * Tests the ad facade that stands between the screens and whichever ad provider has subscribed to
 * it. A screen's watch request passes a connection check and reaches the provider's handler some
 * frames later; the provider then calls the facade back with the outcome, which the facade stores
 * and announces. The recorder handlers or a small provider class take the provider's place, and
 * the fake SDK tells whether sound was muted. Two tests without the fixture cover the plain data
 * records that travel with an advert and its reward.
 */
#include "Code/Analytics/AdController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Analytics/ZUVVideoAd.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/FakeAdMediationSdk.h"

using namespace VEDErire;

namespace {

// The fake SDK is a member, so it is constructed before SetUp and is already in place when the
// base class starts up.
class AdControllerTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        // The base has to run first, because the manager is read right after it.
        LobbyTestBase::SetUp();
        adverts = manager->AdController();
        ASSERT_NE(adverts, nullptr);
    }
    void TearDown() override {
        // The reachability override is static and outlives the fixture. Without this reset, tests
        // that run after a GoOffline call would find no network either.
        Engine::Reachability::SetForTests(std::nullopt);
        LobbyTestBase::TearDown();
    }
    // Call this before the watch request under test, so that the request has to make a check of
    // its own and finds no network.
    void GoOffline() {
        run.RunFor(1.0, 0.5);  // past the reuse of the last connection check
        Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    }
    // The arguments of one call to the video handler, in the order the facade passes them.
    struct Asked {
        bool showOnLoad;
        std::string inAppEvent;
        std::string specificId;
    };
    // Makes the test the provider. The handlers only record, so no advert ever ends by itself: a
    // test must call OnVideoAdFinished or OnInterstitialHide to move on.
    void SubscribeRecorder() {
        adverts->SubscribeVideoAd(
            [this](bool showOnLoad, const std::string& inAppEvent, const std::string& id) {
                asked.push_back({showOnLoad, inAppEvent, id});
            });
        adverts->SubscribeInterstitial(
            [this](const std::string& inAppEvent) { interstitials.push_back(inAppEvent); });
    }

    Tests::FakeAdMediationSdk sdk;
    AdController* adverts = nullptr;
    std::vector<Asked> asked;
    std::vector<std::string> interstitials;
};

TEST_F(AdControllerTest, WithoutAProviderWatchRequestsDoNothing) {
    EXPECT_FALSE(adverts->HasAds());
    adverts->WatchVideoAd(true, "match_bet", "");
    adverts->WatchInterstitial("video_challenge");
    // Requests are handled over later frames, so the checks below would prove nothing without a
    // few steps first.
    run.Steps(3);
    EXPECT_FALSE(adverts->IsShowingAd());
    // An empty optional means that the SDK was never told to mute or unmute.
    EXPECT_FALSE(sdk.Muted().has_value());
}

TEST_F(AdControllerTest, AConnectedWatchUnmutesAndTheEndMutesAgain) {
    SubscribeRecorder();
    EXPECT_TRUE(adverts->HasAds());
    int finished = 0;
    adverts->FinishedVideo.Add([&] { ++finished; });
    adverts->WatchVideoAd(true, "premium_rewarded_ad_popup", "unit-a");
    // The handler is not called inside WatchVideoAd, hence the wait.
    ASSERT_TRUE(run.StepUntil([&] { return asked.size() == 1; }));
    EXPECT_TRUE(asked[0].showOnLoad);
    EXPECT_EQ(asked[0].inAppEvent, "premium_rewarded_ad_popup");
    EXPECT_EQ(asked[0].specificId, "unit-a");
    EXPECT_TRUE(adverts->IsShowingAd());
    // An empty optional equals neither true nor false, so this also proves that a mute call was
    // made.
    EXPECT_EQ(sdk.Muted(), false);

    // No step follows: the result, the event and the mute all have to take effect within this
    // call.
    adverts->OnVideoAdFinished(ShowAdResult::Skipped);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(adverts->GetShowAdResult(), ShowAdResult::Skipped);
    EXPECT_FALSE(adverts->IsShowingAd());
    EXPECT_EQ(sdk.Muted(), true);

    // An interstitial unmutes without counting as a video, and its hide mutes.
    int hidden = 0;
    adverts->SubscribeInterstitialHide([&] { ++hidden; });
    adverts->WatchInterstitial("video_challenge");
    ASSERT_TRUE(run.StepUntil([&] { return interstitials.size() == 1; }));
    EXPECT_EQ(sdk.Muted(), false);
    EXPECT_FALSE(adverts->IsShowingAd());
    adverts->OnInterstitialHide();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(sdk.Muted(), true);
}

TEST_F(AdControllerTest, WithoutAConnectionNothingIsShownAndTheMuteStateStays) {
    // Handlers are subscribed first, so that the lost connection is the only reason left for
    // nothing to happen.
    SubscribeRecorder();
    GoOffline();
    int finished = 0;
    adverts->FinishedVideo.Add([&] { ++finished; });
    adverts->WatchVideoAd(false, "video_reward", "");
    adverts->WatchInterstitial("insterstitial");
    run.Steps(5);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(interstitials.empty());
    // The refused request raises no result either, so a screen that waits for FinishedVideo hears
    // nothing.
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(adverts->IsShowingAd());
    EXPECT_FALSE(sdk.Muted().has_value());
}

TEST_F(AdControllerTest, HasAdsStaysOnceAProviderSubscribed) {
    // An interstitial handler alone is enough to turn HasAds on, and dropping the video handler
    // does not turn it off.
    adverts->SubscribeInterstitial([](const std::string&) {});
    EXPECT_TRUE(adverts->HasAds());
    adverts->UnSubscribeVideoAd();
    EXPECT_TRUE(adverts->HasAds());
    EXPECT_FALSE(static_cast<bool>(adverts->SeeVideo));
    // With no video handler a watch request is dropped.
    adverts->WatchVideoAd(false, "roulette", "");
    run.Steps(3);
    EXPECT_FALSE(adverts->IsShowingAd());
}

// Only the unit and the revenue matter to the list tests. The request id follows from the unit:
// "b" gives "request-b".
VideoAdInfo Listed(const std::string& unit, float revenue) {
    return VideoAdInfo("view", "request-" + unit, unit, "", "", "{}", "", revenue);
}

TEST_F(AdControllerTest, ThePremiumListKeepsTheHighestFirstAndEqualRevenuesInArrivalOrder) {
    // There is no list until the first advert is added, so callers must check for null before they
    // go through it.
    EXPECT_EQ(adverts->VideoAdsInfoList(), nullptr);
    EXPECT_FALSE(adverts->HasExpensiveVideoAds());
    EXPECT_FALSE(adverts->GetExpensiveVideoAdInfo().has_value());
    // Traced: b is alone, a (0.9) goes ahead of it, c (0.5) goes behind the equal b, and the
    // second b goes last, which gives a, b, c, b.
    adverts->AddVideoInfo(Listed("b", 0.5f));
    adverts->AddVideoInfo(Listed("a", 0.9f));
    adverts->AddVideoInfo(Listed("c", 0.5f));
    adverts->AddVideoInfo(Listed("b", 0.5f));
    std::vector<std::string> order;
    for (const VideoAdInfo& info : *adverts->VideoAdsInfoList()) order.push_back(info.adUnitIdentifier);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "b"}));
    EXPECT_EQ(adverts->GetExpensiveVideoAdInfo()->adUnitIdentifier, "a");

    // Removal takes the first entry of the unit only; an unknown unit changes nothing.
    adverts->RemoveVideoAdInfo("b");
    adverts->RemoveVideoAdInfo("nothing");
    order.clear();
    for (const VideoAdInfo& info : *adverts->VideoAdsInfoList()) order.push_back(info.adUnitIdentifier);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(VideoAdInfoTest, TheConstructorPlacesTheUnitAndTheJsonKeepsItsKeyOrder) {
    // The unit is the third constructor argument but the seventh key of the JSON, so a mix-up of
    // the neighbouring strings would show here.
    const VideoAdInfo info("view-1", "request-1", "unit-1", "match_bet", "ShowRewardedAd", "{\"a\": \"b\"}",
                           "", 0.25f);
    EXPECT_EQ(info.adUnitIdentifier, "unit-1");
    // The whole text is compared: key order, escaped quotes and the empty adError, which is still
    // written.
    EXPECT_EQ(Engine::Json::ToJson(info),
              R"({"adViewId":"view-1","adUnitRequestId":"request-1","inAppEvent":"match_bet",)"
              R"("mediationEventType":"ShowRewardedAd","adInfo":"{\"a\": \"b\"}","adError":"",)"
              R"("adUnitIdentifier":"unit-1","videoRevenue":0.25})");
}

// The kind passed in is not always the rewardType stored: VIDEO_MULTIPLIER_SPINS becomes
// TYPE_MULTIPLIER_MATCH with the data as its match id, and XP_LEVEL_UP becomes TYPE_LEVEL with the
// data parsed as a number.
TEST(RewardDataTest, TheConstructorFillsWhatTheKindNeeds) {
    const VideoAdInfo advert = Listed("unit-p", 1.f);
    struct Case {
        const char* type;
        const char* data;
        RewardData expected;
    };
    RewardData spins;
    spins.rewardType = RewardData::TYPE_MULTIPLIER_MATCH;
    spins.matchId = "match-9";
    RewardData level;
    level.rewardType = RewardData::TYPE_LEVEL;
    level.level = 12;
    // "twelve" is no number, so the level keeps its default and nothing is thrown.
    RewardData badLevel;
    badLevel.rewardType = RewardData::TYPE_LEVEL;
    // A mission ignores the data string "x" and takes its type and order from the arguments after
    // it.
    RewardData mission;
    mission.rewardType = RewardData::MISSION;
    mission.type = "daily";
    mission.order = 3;
    RewardData premium;
    premium.rewardType = RewardData::PREMIUM_REWARDED_AD_MATCH_POPUP;
    premium.data = advert;
    RewardData other;
    other.rewardType = "SOMETHING";
    const std::vector<Case> cases = {
        {RewardData::VIDEO_MULTIPLIER_SPINS, "match-9", spins},
        {RewardData::XP_LEVEL_UP, "12", level},
        {RewardData::XP_LEVEL_UP, "twelve", badLevel},
        {RewardData::MISSION, "x", mission},
        {RewardData::PREMIUM_REWARDED_AD_MATCH_POPUP, "", premium},
        {"SOMETHING", "match-9", other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.data);
        // Each case gets the same "daily", 3 and advert, while the expected records leave whatever
        // their kind does not use at its default.
        EXPECT_EQ(RewardData(c.type, c.data, "daily", 3, advert), c.expected);
    }
}

// The default provider wiring, with a provider whose show fails.
class ThrowingProvider : public ZUVVideoAd {
public:
    void InjectVideoAdState(std::shared_ptr<IVideoAdBaseState> state) override {
        injected = std::move(state);
    }
    void ShowVideoAd() override {
        ++shows;
        throw std::runtime_error("no video");
    }
    void ShowInterstitialAd(const std::string& inAppEvent) override {
        interstitialPlacement = inAppEvent;
        HideInterstitial();
    }
    std::shared_ptr<IVideoAdBaseState> injected;
    int shows = 0;
    // Starts as "unset" so that an empty placement can be told from a call that never came.
    std::string interstitialPlacement = "unset";
};

TEST_F(AdControllerTest, TheDefaultProviderTurnsAFailedShowIntoFailedAndHidesItsInterstitial) {
    // The game object owns the component; this pointer must not be used after the Destroy below.
    auto* provider = Engine::GameObject::Create("Provider")->AddComponent<ThrowingProvider>();
    std::vector<std::string> attribution;
    manager->hasAttribution = true;
    manager->attributionEvent = [&](const std::string& name) { attribution.push_back(name); };
    provider->StartVideoAd();
    ASSERT_NE(provider->injected, nullptr);
    EXPECT_TRUE(adverts->HasAds());

    int finished = 0;
    adverts->FinishedVideo.Add([&] { ++finished; });
    adverts->WatchVideoAd(false, "roulette", "");
    ASSERT_TRUE(run.StepUntil([&] { return finished == 1; }));
    EXPECT_EQ(provider->shows, 1);
    EXPECT_EQ(adverts->GetShowAdResult(), ShowAdResult::Failed);
    // The event is sent once for the request, even though the show itself failed.
    EXPECT_EQ(attribution, std::vector<std::string>{ZUVVideoAd::WALLET_VIDEO_AD_EVENT});

    // The outcome through the injected state reaches the facade too.
    provider->injected->OnVideoAdFinished(ShowAdResult::Finished);
    EXPECT_EQ(adverts->GetShowAdResult(), ShowAdResult::Finished);

    int hidden = 0;
    adverts->SubscribeInterstitialHide([&] { ++hidden; });
    adverts->WatchInterstitial("video_challenge");
    ASSERT_TRUE(run.StepUntil([&] { return hidden == 1; }));
    EXPECT_EQ(provider->interstitialPlacement, "");  // the default wiring drops the placement

    // Gone, it takes its video handler with it.
    Engine::Destroy(provider->gameObject());
    // The destruction is given a frame to take effect before the handler is checked.
    run.Step();
    EXPECT_FALSE(static_cast<bool>(adverts->SeeVideo));
    manager->hasAttribution = false;
    // The callback captures a local vector while the manager lives on until TearDown, so it has to
    // be removed before the test returns.
    manager->attributionEvent = nullptr;
}

}  // namespace
