#include "Code/Analytics/AdController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Engine/Native/Reachability.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/FakeAdverts.h"

using namespace VEDErire;

namespace {

class AdControllerTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        adverts = manager->adController();
        ASSERT_NE(adverts, nullptr);
    }
    void TearDown() override {
        Engine::Reachability::SetForTests(std::nullopt);
        LobbyTestBase::TearDown();
    }

    Tests::FakeAdverts fake;
    AdController* adverts = nullptr;
};

TEST_F(AdControllerTest, WithoutAnAdvertModuleThereAreNoAdsAndNothingIsShown) {
    // The device without an ad SDK registers nothing.
    EXPECT_FALSE(adverts->HasAds());
    EXPECT_FALSE(adverts->RegisterDeviceAdverts());
    adverts->WatchInterstitial("video_challenge");
    run.Steps(3);
    EXPECT_TRUE(fake.interstitialPlacements.empty());
}

TEST_F(AdControllerTest, TheClosingActionRunsAtEveryCloseUntilReplaced) {
    fake.interstitials = true;
    ASSERT_TRUE(adverts->RegisterDeviceAdverts());
    EXPECT_TRUE(adverts->HasAds());
    std::vector<std::string> closed;
    adverts->HideInterstitial = [&] { closed.push_back("first"); };
    adverts->WatchInterstitial("video_challenge");
    ASSERT_TRUE(run.StepUntil([&] { return fake.OpenInterstitials() == 1; }));
    EXPECT_TRUE(closed.empty());
    fake.CloseInterstitial();
    ASSERT_TRUE(run.StepUntil([&] { return closed.size() == 1; }));
    adverts->WatchInterstitial("after_game");
    ASSERT_TRUE(run.StepUntil([&] { return fake.OpenInterstitials() == 1; }));
    fake.CloseInterstitial();
    ASSERT_TRUE(run.StepUntil([&] { return closed.size() == 2; }));
    EXPECT_EQ(fake.interstitialPlacements, (std::vector<std::string>{"video_challenge", "after_game"}));

    // Taking the registration back switches the adverts off.
    adverts->RegisterInterstitialHook({});
    EXPECT_FALSE(adverts->HasAds());
}

TEST_F(AdControllerTest, WithoutAConnectionNoInterstitialIsShown) {
    fake.interstitials = true;
    ASSERT_TRUE(adverts->RegisterDeviceAdverts());
    run.RunFor(1.0, 0.5);  // past the reuse of the last connection check
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    adverts->WatchInterstitial("video_challenge");
    run.Steps(3);
    EXPECT_TRUE(fake.interstitialPlacements.empty());
}

TEST_F(AdControllerTest, RewardedVideosEndThroughFinishedVideoWithTheirResult) {
    fake.rewardedVideos = true;
    EXPECT_TRUE(adverts->HasAds());
    fake.rewardedScript = {Engine::RewardedVideoResult::Watched, Engine::RewardedVideoResult::Skipped,
                           Engine::RewardedVideoResult::Unavailable};
    std::vector<AdController::ShowAdResult> results;
    adverts->FinishedVideo.Add([&] { results.push_back(adverts->GetShowAdResult()); });
    for (int i = 0; i < 3; ++i) {
        adverts->WatchVideoAd(true, "match_bet", i == 0 ? "unit-a" : "");
        ASSERT_TRUE(run.StepUntil([&] { return results.size() == static_cast<std::size_t>(i + 1); }));
    }
    EXPECT_EQ(results, (std::vector<AdController::ShowAdResult>{AdController::ShowAdResult::Finished,
                                                                AdController::ShowAdResult::Skipped,
                                                                AdController::ShowAdResult::Failed}));
    EXPECT_EQ(fake.rewardedUnits, (std::vector<std::string>{"unit-a", "", ""}));
}

TEST_F(AdControllerTest, AVideoAskedForOfflineFailsWithoutPlaying) {
    fake.rewardedVideos = true;
    run.RunFor(1.0, 0.5);  // past the reuse of the last connection check
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    int ended = 0;
    adverts->FinishedVideo.Add([&] { ++ended; });
    adverts->WatchVideoAd(false, "video_reward", "");
    ASSERT_TRUE(run.StepUntil([&] { return ended == 1; }));
    EXPECT_EQ(adverts->GetShowAdResult(), AdController::ShowAdResult::Failed);
    EXPECT_TRUE(fake.rewardedPlacements.empty());
}

TEST_F(AdControllerTest, TheMostValuableReportIsTheHighestRevenueAmongTheReportedAdverts) {
    EXPECT_FALSE(adverts->HasExpensiveVideoAds());
    EXPECT_FALSE(adverts->GetExpensiveVideoAdInfo().has_value());
    fake.loaded = {{"unit-low", 0.2, true}, {"unit-none", 9.0, false}, {"unit-high", 1.5, true}};
    ASSERT_TRUE(adverts->HasExpensiveVideoAds());
    EXPECT_EQ(adverts->GetExpensiveVideoAdInfo()->adUnitIdentifier, "unit-high");
    const std::vector<VideoAdInfo> reports = adverts->ExpensiveVideoAds();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].adUnitIdentifier, "unit-low");
}

TEST_F(AdControllerTest, WithRewardedVideosOnlyAnInterstitialClosesAtOnce) {
    fake.rewardedVideos = true;
    int closed = 0;
    adverts->HideInterstitial = [&] { ++closed; };
    adverts->WatchInterstitial("video_challenge");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(fake.interstitialPlacements.empty());
}

}  // namespace
