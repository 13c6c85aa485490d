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

}  // namespace
