/*
 * Drives the engagement, mobile analytics and install attribution modules through one long run,
 * then searches the captured log for the marked values it fed them. The modules are set up for
 * Android first, because the later calls go through links and callbacks that the start puts in
 * place. Player data, events, SDK callbacks, conversion data and links follow. The fakes are then
 * checked for what arrived, and the log is searched last, so that it holds the lines of all these
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/EngagementClient.h"
#include "Code/Analytics/InstallAttributionTracker.h"
#include "Code/Analytics/Module_Engagement.h"
#include "Code/Analytics/Module_InstallAttribution.h"
#include "Code/Analytics/ZuvMobileAnalytics.h"
#include "Code/Core/PlayerData.h"
#include "Tests/Code/Analytics/BindingsFixture.h"
#include "Tests/Support/FakeClipboard.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

class BindingsLogTest : public Tests::BindingsFixture {};

// Test and production halves hold the same values, so a logged account id or token is found
// whichever half a line takes it from.
EngagementSettings SecretAccounts() {
    EngagementSettings s;
    s.ENGAGEMENT_ACCOUNT_ID_TEST = s.ENGAGEMENT_ACCOUNT_ID_PRODUCTION = "account-secret-1";
    s.ENGAGEMENT_ACCOUNT_TOKEN_TEST = s.ENGAGEMENT_ACCOUNT_TOKEN_PRODUCTION = "token-secret-2";
    return s;
}

}  // namespace

// Every binding runs its whole road at the debug log level with values that must stay inside
// the SDKs: keys, account ids and tokens, the player's profile, event bodies, the device id,
// conversion data, invite and deep links. They reach the fakes; no log line carries one.
TEST_F(BindingsLogTest, NoLogLineCarriesAKeyAnIdAnEventBodyOrConversionData) {
    // The capture opens before a module is made, so lines written while the modules are created
    // and configured are searched too.
    Engine::Testing::LogCapture log;
    Tests::FakeClipboard clipboard;
    Tests::FakeToast toast;
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);

    auto* engagementModule = Make<Module_Engagement>(Module_Engagement::MakeTemplate());
    // Settings go in before SetEnviroment, which launches the service with whatever the module
    // holds at that moment.
    engagementModule->settings = std::make_shared<EngagementSettings>(SecretAccounts());
    engagementModule->SetEnviroment(ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full);
    // Fatal on failure, because the manager's engagement links called further down are filled only
    // by a start that succeeded.
    ASSERT_TRUE(manager->m_hasEngagement);
    auto* mobileModule = Make<Module_Analytics>(Module_Analytics::MakeTemplate());
    mobileModule->SetEnviroment(ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full);
    auto* attributionModule = Make<Module_InstallAttribution>(Module_InstallAttribution::MakeTemplate());
    attributionModule->settings.DevKey = "devkey-secret-3";
    attributionModule->settings.AppIdIOS = "appid-secret-4";
    attributionModule->settings.AppIdIOS_beta = "appid-secret-5";
    attribution->deviceId = "device-secret-6";
    attribution->inviteLink = "https://invite.example.test/link-secret-7";
    attributionModule->SetEnviroment(ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full);
    // The start is counted only after the run has moved on by 1.1, and the conversion data and
    // links below are meant for a started SDK.
    run.RunFor(1.1);
    ASSERT_EQ(attribution->starts, 1);

    PlayerData& player = data->GetPlayerData();
    player.email = "mail-secret-8@example.test";
    player.birthDate = "1990-05-17 00:00:00";
    player.lastName = "surname-secret-9";
    // The id must be set before the login link is called: without a local player the login does
    // nothing and no profile would reach the SDK.
    SetLocalPlayer("player-secret-10");
    manager->OnEngagementUserLog();
    analytics->SendEngagementCustomNameWithPropertiesEvent("Typed", {{"Level", "prop-secret-11"}}, false,
                                                           false);
    analytics->SendCustomRevenueEvent({"Deposit", 12.5f, "EUR"});
    analytics->PushProfileProperty("Nickname", "push-secret-12");
    analytics->SendMobileAnalyticsEventDict("Match_GG", {{"currency", "param-secret-13"}});
    analytics->SetLocalPendingConfirmationMail("mail-secret-8@example.test");
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    engagement->Raise(&Engine::EngagementSdk::Callbacks::profileUpdates, R"({"Email":"callback-secret-14"})");
    engagement->Raise(&Engine::EngagementSdk::Callbacks::deepLink, "zuv://open?code=callback-secret-15");
    attribution->DeliverConversionData(
        R"({"adset_id":"conversion-secret-16","campaign":"conversion-secret-17","adgroup_id":"g-18"})");
    ASSERT_TRUE(StepUntil([&] { return analytics->AttributionReceived(); }));
    auto* tracker = attributionModule->gameObject()->GetComponent<InstallAttributionTracker>();
    tracker->GenerateShareCodeLink("code");
    tracker->OnDeepLink({Engine::InstallAttributionSdk::DeepLinkResult::Status::FOUND,
                         true,
                         {{"referrer", "deeplink-secret-19"}}});
    // SDK callbacks write their lines on a later step, not inside Raise. Without these steps the
    // search below could pass merely because the lines were not written yet.
    run.Steps(3);

    // Each value did reach its SDK, so its absence from the log means something.
    EXPECT_EQ(engagement->accountId, "account-secret-1");
    EXPECT_EQ(engagement->accountToken, "token-secret-2");
    EXPECT_EQ(attribution->devKey, "devkey-secret-3");
    // The adid comes from the adset_id member of the delivered JSON, and the id checked next to it
    // is the device id set on the fake.
    EXPECT_EQ(analytics->GetAttribution().adid, "conversion-secret-16");
    EXPECT_EQ(analytics->GetAttribution().appsFlyerId, "device-secret-6");
    EXPECT_FALSE(engagement->Of("OnUserLogin").empty());
    EXPECT_EQ(mobile->Names(), (std::vector<std::string>{"Match_GG", "Email_Confirmed"}));
    EXPECT_FALSE(clipboard.copied.empty());
    // These two lines must be present, which proves that the capture works: an empty log would
    // pass the whole search below.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Match_GG")) << "event names are logged";
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "===> PARAMETROS referrer---")) << "parameter names are logged";

    const std::string all = log.All();
    // The mail is searched for by its part before the @, so an address logged without its domain
    // is caught as well.
    for (const char* secret :
         {"account-secret-1", "token-secret-2", "devkey-secret-3", "appid-secret-4", "appid-secret-5",
          "device-secret-6", "link-secret-7", "mail-secret-8", "surname-secret-9", "player-secret-10",
          "prop-secret-11", "push-secret-12", "param-secret-13", "callback-secret-14", "callback-secret-15",
          "conversion-secret-16", "conversion-secret-17", "deeplink-secret-19"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
}
