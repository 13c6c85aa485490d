/*
 * Follows install attribution from the configured module through its tracker to the analytics
 * connector, the upload and the engagement profile. The service, the engagement SDK, the clipboard
 * and the toast are test doubles that record what they were given. Starting, delivering data and
 * uploading take time or frames, so the tests run the clock or step until a condition holds before
 * they check. Several tests also search the captured log to make sure that attribution values,
 * links and deep link parameters do not appear in it.
 */
#include "Code/Analytics/InstallAttributionTracker.h"

#include <gtest/gtest.h>

#include "Code/Analytics/EngagementClient.h"
#include "Code/Analytics/Module_Engagement.h"
#include "Code/Analytics/Module_InstallAttribution.h"
#include "Tests/Code/Analytics/BindingsFixture.h"
#include "Tests/Support/FakeClipboard.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

constexpr const char* INITIAL_DATA = "/v1/auth/vederire/set-initial-data";
// Each text value is different, so a value put in the wrong field shows up. The boolean and the
// null check that members other than text do not spoil the parsing.
constexpr const char* CONVERSION =
    R"({"adset_id":"set-1","network":"net-2","adgroup_id":"group-3","campaign":"spring-4","UserID":"user-5",)"
    R"("http_referrer":"ref-6","is_first_launch":true,"extra":null})";

// Builds the module from its template and fills its settings, but leaves the choice of environment
// to each test, since that choice decides whether the service starts.
class InstallAttributionTrackerTest : public Tests::BindingsFixture {
protected:
    void SetUp() override {
        BindingsFixture::SetUp();
        module = Make<Module_InstallAttribution>(Module_InstallAttribution::MakeTemplate());
        ASSERT_NE(module, nullptr);
        tracker = module->gameObject()->GetComponent<InstallAttributionTracker>();
        // Set before SetEnviroment is called, which hands the settings on to the tracker.
        module->settings.DevKey = "dev-key-1";
        module->settings.AppIdIOS = "app-prod";
        module->settings.AppIdIOS_beta = "app-beta";
        module->settings.isDebugMode = true;
        // The tests begin only when the device ids have been refreshed, so that nothing they check
        // has to wait for that as well.
        ASSERT_TRUE(StepUntil([&] { return analytics->DeviceIds().DevicesIdsRefreshed; }));
    }
    // Configured in production and started once its second has passed.
    void StartInProduction() {
        module->SetEnviroment(ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full);
        // Just over the one-second delay. A fatal failure here leaves only this helper, and the
        // calling test goes on.
        run.RunFor(1.1);
        ASSERT_EQ(attribution->starts, 1);
    }
    void StartEngagementOnPhone() {
        auto* engagementModule = Make<Module_Engagement>(Module_Engagement::MakeTemplate());
        // The platform is switched after the module is made but before it is configured, so that
        // the configuration sees a phone.
        Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
        engagementModule->SetEnviroment(ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full);
    }
    // Picks out the profile pushes whose first property is "UTM Source", in call order, so that
    // other pushes to the profile do not disturb the counts.
    std::vector<Engine::EngagementSdk::Call> UtmPushes() const {
        std::vector<Engine::EngagementSdk::Call> out;
        for (const auto& call : engagement->Of("ProfilePush"))
            if (!call.profile.empty() && call.profile[0].first == "UTM Source") out.push_back(call);
        return out;
    }

    Module_InstallAttribution* module = nullptr;
    InstallAttributionTracker* tracker = nullptr;
};

}  // namespace

// The settings still reach the tracker outside production, with the beta app id, but no call may
// reach the service. The three seconds after the loop are well past the start delay for all three
// environments.
TEST_F(InstallAttributionTrackerTest, OutsideProductionTheServiceIsNeverStarted) {
    for (ENVIRONMENT environment : {ENVIRONMENT::SAND_BOX, ENVIRONMENT::BETA, ENVIRONMENT::DEVELOPMENT}) {
        module->SetEnviroment(environment, BUILD_TYPE::Full);
        EXPECT_EQ(tracker->DevKey, "dev-key-1");
        EXPECT_EQ(tracker->AppIdIOS, "app-beta");
        EXPECT_TRUE(tracker->isDebugMode);
    }
    run.RunFor(3);
    EXPECT_EQ(attribution->starts, 0);
    EXPECT_TRUE(attribution->calls.empty());
}

// In production the service starts one second after configuration, with the dev key and no app id.
TEST_F(InstallAttributionTrackerTest, InProductionTheServiceStartsOneSecondAfterConfiguration) {
    module->SetEnviroment(ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full);
    EXPECT_EQ(tracker->AppIdIOS, "app-prod");
    // At 0.9 seconds nothing may have started; another 0.2 brings the total to 1.1, past the
    // delay.
    run.RunFor(0.9);
    EXPECT_EQ(attribution->starts, 0);
    run.RunFor(0.2);
    // The listener and the debug flag are set before the service is initialised and started, so
    // they are in force from its first request.
    EXPECT_EQ(attribution->calls,
              (std::vector<std::string>{"SetRequestResponseListener", "SetIsDebug", "InitSdk", "StartSdk"}));
    EXPECT_EQ(attribution->devKey, "dev-key-1");
    EXPECT_EQ(attribution->appId, "");
    EXPECT_TRUE(attribution->debug);
}

// The conversion keys fill the connector's record, which is then uploaded; nothing of it is logged.
TEST_F(InstallAttributionTrackerTest, ConversionDataFillsTheAttributionRecordAndItIsUploaded) {
    StartInProduction();
    // Capturing begins after the start, so the log searched below covers the delivery and the
    // upload.
    Engine::Testing::LogCapture log;
    attribution->DeliverConversionData(CONVERSION);
    ASSERT_TRUE(StepUntil([&] { return analytics->AttributionReceived(); }));
    const ServerPlayerCalls::AttributionData& record = analytics->GetAttribution();
    // The record's names differ from the keys: adset_id gives adid, UserID gives creative and
    // http_referrer gives clickLabel. The device id is not in the conversion data at all.
    EXPECT_EQ(record.adid, "set-1");
    EXPECT_EQ(record.network, "net-2");
    EXPECT_EQ(record.adgroup, "group-3");
    EXPECT_EQ(record.campaign, "spring-4");
    EXPECT_EQ(record.creative, "user-5");
    EXPECT_EQ(record.clickLabel, "ref-6");
    EXPECT_EQ(record.trackerName, "");
    EXPECT_EQ(record.trackerToken, "");
    EXPECT_EQ(record.appsFlyerId, "attribution-device-1");
    // The upload follows the filling of the record, so it needs a wait of its own.
    ASSERT_TRUE(StepUntil([&] { return RequestsTo(INITIAL_DATA).size() == 1; }));
    EXPECT_NE(RequestsTo(INITIAL_DATA)[0].body.find("spring-4"), std::string::npos);
    for (const char* secret :
         {"set-1", "net-2", "group-3", "spring-4", "user-5", "ref-6", "attribution-device-1"})
        EXPECT_EQ(log.All().find(secret), std::string::npos) << secret;
}

// A missing key leaves its field empty and does not keep the others from being filled. Text that
// is no JSON gives a warning and an empty record in place of the old one.
TEST_F(InstallAttributionTrackerTest, MissingKeysGiveEmptyFieldsAndBadDataStillFillsTheRecord) {
    StartInProduction();
    attribution->DeliverConversionData(R"({"network":"net-2"})");
    ASSERT_TRUE(StepUntil([&] { return analytics->AttributionReceived(); }));
    EXPECT_EQ(analytics->GetAttribution().adid, "");
    EXPECT_EQ(analytics->GetAttribution().network, "net-2");
    ASSERT_TRUE(StepUntil([&] { return RequestsTo(INITIAL_DATA).size() == 1; }));

    Engine::Testing::LogCapture log;
    attribution->DeliverConversionData("not json");
    // Waits for the old network value to vanish, because AttributionReceived has been true since
    // the first delivery and would not show that the second was handled.
    ASSERT_TRUE(StepUntil([&] { return analytics->GetAttribution().network.empty(); }));
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "not a JSON object")) << log.All();
    ASSERT_TRUE(tracker->Attribution().has_value());
    EXPECT_EQ(*tracker->Attribution(), InstallAttributionData());
}

// Data that arrives before the engagement service has started is linked into its profile when it
// starts; after that, at once. The source is always empty: nothing fills the tracker name.
TEST_F(InstallAttributionTrackerTest, TheEngagementLinkWaitsUntilTheEngagementServiceStarts) {
    StartInProduction();
    attribution->DeliverConversionData(CONVERSION);
    ASSERT_TRUE(StepUntil([&] { return analytics->AttributionReceived(); }));
    // Without this check the single push expected below could have come from before the engagement
    // service started.
    EXPECT_TRUE(UtmPushes().empty());

    StartEngagementOnPhone();
    // No frame is run between the start and this check, so the waiting link must be pushed during
    // the configuration itself. Medium takes the campaign and Campaign takes the ad group.
    ASSERT_EQ(UtmPushes().size(), 1u);
    EXPECT_EQ(UtmPushes()[0].profile,
              (Engine::EngagementSdk::Profile{
                  {"UTM Source", ""}, {"UTM Medium", "spring-4"}, {"UTM Campaign", "group-3"}}));
    EXPECT_EQ(engagement->Of("PushInstallReferrer").size(), 1u);

    attribution->DeliverConversionData(R"({"campaign":"summer","adgroup_id":"g-9"})");
    run.Steps(2);
    ASSERT_EQ(UtmPushes().size(), 2u);
    // Index 1 is the medium, which carries the campaign of the newest data and not the earlier
    // "spring-4".
    EXPECT_EQ(UtmPushes()[1].profile[1].second, "summer");
}

// The invite link is asked for with its template and fixed parameters, then copied with a toast.
TEST_F(InstallAttributionTrackerTest, TheInviteLinkIsCopiedToTheClipboardWithAToast) {
    Tests::FakeClipboard clipboard;
    Tests::FakeToast toast;
    // The code passed here appears in none of the parameters expected below.
    tracker->GenerateShareCodeLink("code-unused");
    EXPECT_EQ(attribution->inviteTemplateId, "pwVF");
    EXPECT_EQ(attribution->inviteParameters,
              (Engine::InstallAttributionSdk::Parameters{{"channel", "some_channel"},
                                                         {"campaign", "some_campaign"},
                                                         {"additional_param1", "some_param1"},
                                                         {"additional_param2", "some_param2"},
                                                         {"customerID", "TEST"}}));
    EXPECT_TRUE(clipboard.copied.empty()) << "the link comes in a later frame";
    Engine::Testing::LogCapture log;
    run.Steps(2);
    // The link is copied twice but the toast is shown once, so the two lists differ in length.
    EXPECT_EQ(clipboard.copied, (std::vector<std::string>{attribution->inviteLink, attribution->inviteLink}));
    EXPECT_EQ(toast.shown, (std::vector<std::string>{attribution->inviteLink}));
    EXPECT_EQ(log.All().find(attribution->inviteLink), std::string::npos);
}

// Deep links log their kind and parameter names, never the values.
TEST_F(InstallAttributionTrackerTest, ADeepLinkLogsItsKindAndParameterNamesOnly) {
    using Result = Engine::InstallAttributionSdk::DeepLinkResult;
    // A deep link result and the log line its kind must give; the boolean separates deferred links
    // from direct ones.
    struct Row {
        Result result;
        const char* line;
    };
    const Row rows[] = {
        {{Result::Status::FOUND, true, {{"code", "secret-7"}}}, "===>OnDeepLinkThis is a deferred deep link"},
        {{Result::Status::FOUND, false, {}}, "===>OnDeepLinkThis is a direct deep link"},
        {{Result::Status::NOT_FOUND, false, {}}, "===> OnDeepLinkDeep link not found"},
        {{Result::Status::ERROR, false, {}}, "===> OnDeepLinkDeep link error"},
    };
    for (const Row& row : rows) {
        // A new capture for each row, so that a line logged for an earlier result cannot satisfy a
        // later one.
        Engine::Testing::LogCapture log;
        tracker->OnDeepLink(row.result);
        EXPECT_TRUE(log.Has(Engine::LogType::Log, "====> ON DEEPLINK RECEIVED")) << log.All();
        EXPECT_TRUE(log.Has(Engine::LogType::Log, row.line)) << log.All();
        EXPECT_EQ(log.All().find("secret-7"), std::string::npos);
    }
}
