#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/Framework/GGAnalytics.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/CrashReporter.h"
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
        Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
        Engine::CrashReporter::Reset();
        engagement = Tests::FakeEngagementSdk::Install();
        mobile = Tests::FakeMobileAnalyticsSdk::Install();
        attribution = Tests::FakeInstallAttributionSdk::Install();
        LocalBackEndAppFixture::SetUp();
    }
    void TearDown() override {
        LocalBackEndAppFixture::TearDown();
        Engine::EngagementSdk::SetBackend(nullptr);
        Engine::MobileAnalyticsSdk::SetBackend(nullptr);
        Engine::InstallAttributionSdk::SetBackend(nullptr);
        Engine::CrashReporter::WaitForCheck();
        Engine::CrashReporter::Reset();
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
// anonymous profile goes first, and the guest's sign-in reaches it through the analytics framework
// as one login. From then on the framework's events, revenue and logins reach the engagement
// service, a registration the mobile analytics, and crash reporting is on. The local back end's
// run is not production: attribution never starts.
TEST_F(EngagementRoadTest, TheLauncherStartsTheBindingsAndTheSignedInPlayerFlowsThroughThem) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    ZUVManager* manager = ZUVManager::Instance();
    ASSERT_TRUE(manager->m_hasEngagement);
    ASSERT_EQ(engagement->Of("Launch").size(), 1u);
    EXPECT_EQ(engagement->accountId, "ENGAGEMENT_ACCOUNT_ID");
    EXPECT_EQ(engagement->channels.size(), 1u);
    const auto pushes = engagement->Of("ProfilePush");
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(Keys(pushes[0].profile),
              (std::vector<std::string>{"DeviceLanguage", "GameName", "GameId", "APIversion"}));

    const std::string playerId = manager->GetLocalPlayerId();
    ASSERT_FALSE(playerId.empty());
    const auto logins = engagement->Of("OnUserLogin");
    ASSERT_EQ(logins.size(), 1u) << "the sign-in reaches the service through the framework, once";
    EXPECT_EQ(logins[0].profile[0], (std::pair<std::string, std::string>{"Identity", playerId}));
    Analytics::GGAnalytics* framework = Analytics::GGAnalytics::Of(manager->analytics());
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->lastId, playerId);
    EXPECT_EQ(framework->lastNickname, data->GetPlayerData().nickname);

    // The framework's engagement sender carries the app's events through the manager's links.
    engagement->calls.clear();
    AnalyticsConnector* analytics = manager->analytics();
    analytics->SendEngagementCustomNameWithPropertiesEvent(
        "MatchInfo", {{"Status", "Completed"}, {"Score", 1250.f}}, false, false);
    analytics->SendCustomRevenueEvent({"Deposit", 10.f, "USD"});
    framework->OnUserLog();  // what the framework does at each login
    using Call = Engine::EngagementSdk::Call;
    EXPECT_EQ(
        engagement->Of("RecordEvent"),
        (std::vector<Call>{
            {"RecordEvent", "MatchInfo", {{"Status", std::string("Completed")}, {"Score", 1250.f}}, {}, {}},
            {"RecordEvent",
             "Deposit",
             {{"Amount", 10.f}, {"Currency", std::string("EUR")}, {"playerId", playerId}},
             {},
             {}},
        }));
    EXPECT_EQ(engagement->Of("OnUserLogin").size(), 0u) << "the same identity again only updates the profile";
    EXPECT_EQ(engagement->Of("ProfilePush").size(), 1u);

    mobile->events.clear();
    EventsManager::UserRegistered();
    EXPECT_EQ(mobile->Names(), (std::vector<std::string>{"Registration"}));

    Engine::CrashReporter::WaitForCheck();
    run.Steps(2);
    EXPECT_TRUE(Engine::CrashReporter::IsReporting());
    run.RunFor(2);
    EXPECT_EQ(attribution->starts, 0);
    EXPECT_TRUE(attribution->calls.empty());
}
