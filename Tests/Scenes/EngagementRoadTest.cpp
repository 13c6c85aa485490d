#include <gtest/gtest.h>

#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Device/Device.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FakeEngagementSdk.h"
#include "Tests/Support/FakeInstallAttributionSdk.h"
#include "Tests/Support/FakeMobileAnalyticsSdk.h"

using namespace VEDErire;

namespace {

// The app as `./zuv run` starts it, on a phone, with the analytics services' SDKs faked: the
// launcher's modules configure and start the bindings.
class EngagementRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    void SetUp() override {
        LocalBackEndAppFixture::SetUp();
        Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
        engagement = Tests::FakeEngagementSdk::Install();
        mobile = Tests::FakeMobileAnalyticsSdk::Install();
        attribution = Tests::FakeInstallAttributionSdk::Install();
    }
    void TearDown() override {
        LocalBackEndAppFixture::TearDown();
        Engine::EngagementSdk::SetBackend(nullptr);
        Engine::MobileAnalyticsSdk::SetBackend(nullptr);
        Engine::InstallAttributionSdk::SetBackend(nullptr);
        Engine::Device::SetPlatformForTests(std::nullopt);
    }
    std::shared_ptr<Tests::FakeEngagementSdk> engagement;
    std::shared_ptr<Tests::FakeMobileAnalyticsSdk> mobile;
    std::shared_ptr<Tests::FakeInstallAttributionSdk> attribution;
};

std::vector<std::string> Keys(const Engine::EngagementSdk::Profile& profile) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : profile) keys.push_back(key);
    return keys;
}

}  // namespace

// Started by the launcher on a phone: the service is launched with the shipped placeholders, the
// anonymous profile goes first, the manager's links are filled. The links then carry the signed-in
// player's events and logins, and a registration reaches both the engagement and the mobile
// analytics. The local back end's run is not production: attribution never starts.
TEST_F(EngagementRoadTest, TheLauncherStartsTheBindingsAndTheSignedInPlayerFlowsThroughThem) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    ZUVManager* manager = ZUVManager::Instance();
    ASSERT_TRUE(manager->m_hasEngagement);
    ASSERT_EQ(engagement->Of("Launch").size(), 1u);
    EXPECT_EQ(engagement->accountId, "ENGAGEMENT_ACCOUNT_ID");
    const auto pushes = engagement->Of("ProfilePush");
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(Keys(pushes[0].profile),
              (std::vector<std::string>{"DeviceLanguage", "GameName", "GameId", "APIversion"}));
    EXPECT_EQ(attribution->starts, 0);

    const std::string playerId = manager->GetLocalPlayerId();
    ASSERT_FALSE(playerId.empty());
    engagement->calls.clear();
    manager->engagementEvent("AppOpened");
    manager->OnEngagementUserLog();
    manager->OnEngagementUserLog();
    using Call = Engine::EngagementSdk::Call;
    EXPECT_EQ(engagement->Of("RecordEvent"),
              (std::vector<Call>{{"RecordEvent", "AppOpened", {{"playerId", playerId}}, {}, {}}}));
    ASSERT_EQ(engagement->Of("OnUserLogin").size(), 1u);
    EXPECT_EQ(engagement->Of("OnUserLogin")[0].profile[0], (std::pair<std::string, std::string>{"Identity", playerId}));
    EXPECT_EQ(engagement->Of("ProfilePush").size(), 1u) << "the same identity again only updates the profile";

    mobile->events.clear();
    EventsManager::UserRegistered();
    EXPECT_EQ(mobile->Names(), (std::vector<std::string>{"Registration"}));
    EXPECT_EQ(engagement->Of("ProfilePush").size(), 2u) << "a registration of the same player updates it";
}
