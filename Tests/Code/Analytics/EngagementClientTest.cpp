/*
 * Checks the engagement binding from the module's settings down to the calls that reach the faked
 * SDK. SetEnviroment picks the account values, configures the client and launches the service; on
 * a phone the client then also starts, which fills the manager's links and raises m_hasEngagement.
 * The tests act through those links, through EventsManager or through the fake's callbacks, and
 * compare the calls the fake has recorded. That record grows over a test, so it is cleared
 * wherever only the later calls matter.
 */
#include "Code/Analytics/EngagementClient.h"

#include <gtest/gtest.h>

#include "Code/Analytics/Framework/GGAnalytics.h"
#include "Code/Analytics/Module_Engagement.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Tests/Code/Analytics/BindingsFixture.h"
#include "Tests/Support/FakePermission.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Engine::EngagementSdk;
using Engine::RuntimePlatform;

namespace {

// The module and the client are components of one object made from the module's template, so the
// tests configure the module and look at the client beside it.
class EngagementClientTest : public Tests::BindingsFixture {
protected:
    // The base SetUp runs first because it installs the fake SDK and finds the connector. A fatal
    // failure in SetUp keeps the test body from running, so the tests can use both pointers
    // unchecked.
    void SetUp() override {
        BindingsFixture::SetUp();
        module = Make<Module_Engagement>(Module_Engagement::MakeTemplate());
        ASSERT_NE(module, nullptr);
        client = module->gameObject()->GetComponent<EngagementClient>();
        ASSERT_NE(client, nullptr);
    }
    // Started on a phone, as the module does it outside the editor.
    void StartOnPhone(RuntimePlatform platform = RuntimePlatform::Android) {
        // The platform has to be set before SetEnviroment, which decides by it whether the client
        // is started after the launch.
        Engine::Device::SetPlatformForTests(platform);
        module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
        ASSERT_TRUE(manager->m_hasEngagement);
        // Drops the calls of the launch and the start, such as the anonymous ProfilePush, so that
        // a test sees just the calls it causes itself.
        engagement->calls.clear();
    }
    // Fills the profile but sets no player id. A test that needs a login must call SetLocalPlayer
    // as well, since the client makes no profile without an id. The birth date is stored with a
    // time, which the client cuts off.
    void FillPlayer() {
        PlayerData& player = data->GetPlayerData();
        player.nickname = "Nick";
        player.firstName = "Ana";
        player.lastName = "Ruiz";
        player.birthDate = "1990-05-17 00:00:00";
        player.email = "ana@example.test";
        player.country = "ES";
    }

    Module_Engagement* module = nullptr;
    EngagementClient* client = nullptr;
};

// Gives each text field a value of its own, so a swapped field or half shows up in the comparison.
// Distinct("full") has full-id-test with level 2 and personalisation off in the test half, and
// full-id-prod with level 3 and personalisation on in the production half.
EngagementSettings Distinct(const std::string& tag) {
    EngagementSettings s;
    s.ENGAGEMENT_ACCOUNT_ID_TEST = tag + "-id-test";
    s.ENGAGEMENT_ACCOUNT_TOKEN_TEST = tag + "-token-test";
    s.ENGAGEMENT_ACCOUNT_REGION_TEST = tag + "-region-test";
    s.ENGAGEMENT_DEBUG_LEVEL_TEST = 2;
    s.ENGAGEMENT_ENABLE_PERSONALIZATION_TEST = false;
    s.ENGAGEMENT_ACCOUNT_ID_PRODUCTION = tag + "-id-prod";
    s.ENGAGEMENT_ACCOUNT_TOKEN_PRODUCTION = tag + "-token-prod";
    s.ENGAGEMENT_ACCOUNT_REGION_PRODUCTION = tag + "-region-prod";
    s.ENGAGEMENT_DEBUG_LEVEL_PRODUCTION = 3;
    s.ENGAGEMENT_ENABLE_PERSONALIZATION_PRODUCTION = true;
    return s;
}

}  // namespace

// The block comes from the build type, its half from the environment: production's values in
// PRODUCTION, the test values everywhere else.
TEST_F(EngagementClientTest, TheModuleLaunchesWithTheBlockOfItsBuildTypeAndEnvironment) {
    // One launch and what the SDK must receive for it. The level is text because the fake records
    // the debug level in the name of the call.
    struct Row {
        ENVIRONMENT environment;
        BUILD_TYPE type;
        const char* id;
        const char* token;
        const char* region;
        const char* level;
        bool personalisation;
    };
    const Row rows[] = {
        {ENVIRONMENT::PRODUCTION, BUILD_TYPE::Full, "full-id-prod", "full-token-prod", "full-region-prod",
         "3", true},
        {ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full, "full-id-test", "full-token-test", "full-region-test", "2",
         false},
        {ENVIRONMENT::BETA, BUILD_TYPE::Full, "full-id-test", "full-token-test", "full-region-test", "2",
         false},
        {ENVIRONMENT::DEVELOPMENT, BUILD_TYPE::NoPayments, "nopay-id-test", "nopay-token-test",
         "nopay-region-test", "2", false},
        {ENVIRONMENT::PRODUCTION, BUILD_TYPE::NoPayments, "nopay-id-prod", "nopay-token-prod",
         "nopay-region-prod", "3", true},
    };
    // Both blocks are set, so a wrong choice between them gives a value with the other tag instead
    // of an empty one: NoPayments in DEVELOPMENT must give nopay-id-test, not full-id-test.
    module->settings = std::make_shared<EngagementSettings>(Distinct("full"));
    module->settingsNoPayments = std::make_shared<EngagementSettings>(Distinct("nopay"));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + " " + std::to_string(static_cast<int>(row.type)));
        // The same module is launched again for each row, so the counts below hold for one launch
        // only if the record starts empty.
        engagement->calls.clear();
        module->SetEnviroment(row.environment, row.type);
        EXPECT_EQ(engagement->accountId, row.id);
        EXPECT_EQ(engagement->accountToken, row.token);
        EXPECT_EQ(engagement->accountRegion, row.region);
        // A launch sets the level twice, once before the callbacks are registered and once before
        // Launch. The assertion is fatal because the next line reads the first entry.
        ASSERT_EQ(engagement->Of("SetDebugLevel").size(), 2u);
        EXPECT_EQ(engagement->Of("SetDebugLevel")[0].name, row.level);
        // With personalisation off the SDK is not called at all, rather than called with false.
        EXPECT_EQ(engagement->Of("EnablePersonalization").size(), row.personalisation ? 1u : 0u);
    }
}

// Uses the settings that come with the module, whose test half has personalisation on. No phone
// platform is chosen, so the launch is seen without the ProfilePush that a start adds.
TEST_F(EngagementClientTest, LaunchRegistersTheCallbacksAndMakesTheNotificationChannel) {
    module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
    std::vector<std::string> order;
    for (const auto& call : engagement->calls) order.push_back(call.operation);
    // The whole list is compared, so a call that is added, dropped or moved fails the test. The
    // callbacks have to be in place before Launch.
    EXPECT_EQ(order, (std::vector<std::string>{"SetDebugLevel", "SetCallbacks", "SetDebugLevel", "Launch",
                                               "EnablePersonalization", "CreateNotificationChannel"}));
    ASSERT_EQ(engagement->channels.size(), 1u);
    EXPECT_EQ(engagement->channels[0],
              (EngagementSdk::NotificationChannel{"zUv_notif_channel_01", "vEdErire",
                                                  "Your Default vEdErire Notifications", 5, true}));
}

// Off a phone the service is launched but not started: no link of the manager is filled.
TEST_F(EngagementClientTest, OffAPhoneNothingIsInstalledAndTheFlagStaysDown) {
    for (RuntimePlatform platform :
         {RuntimePlatform::LinuxPlayer, RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer}) {
        // The module and the manager are kept from one platform to the next, so a link filled on
        // an earlier pass would still be seen on a later one.
        Engine::Device::SetPlatformForTests(platform);
        module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
        EXPECT_FALSE(manager->m_hasEngagement);
        EXPECT_FALSE(manager->engagementEvent || manager->engagementEventRevenue ||
                     manager->registerForNotificationEngagement || manager->LinkAttributionToEngagement ||
                     manager->EngagementEventDetailWithItems || manager->EngagementEventWithProperties ||
                     manager->OnEngagementUserLog || manager->PushPropertyToEngagement);
        EXPECT_TRUE(engagement->Of("ProfilePush").empty());
    }
}

#if ZUV_DEVELOPER_TOOLS
// The editor's run takes the settings into the client and stops there.
TEST_F(EngagementClientTest, InTheEditorTheClientIsConfiguredButNotLaunched) {
    // The extra member is put in front of the last character, the closing brace of the settings
    // object, and brings its own leading comma.
    std::string json = Tests::SettingsOverride::PointAt(backEnd);
    json.insert(json.size() - 1, R"(,"EditorMode":{"editor":true})");
    settings.Write(json);
    // A phone platform is chosen on purpose: it would allow the start, so the editor setting is
    // what holds the launch back.
    Engine::Device::SetPlatformForTests(RuntimePlatform::Android);
    module->settings = std::make_shared<EngagementSettings>(Distinct("full"));
    module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
    // The id in the client shows that the settings were taken over, while the empty record below
    // shows that the SDK was not touched.
    EXPECT_EQ(client->ENGAGEMENT_ACCOUNT_ID, "full-id-test");
    EXPECT_TRUE(engagement->calls.empty());
    EXPECT_FALSE(manager->m_hasEngagement);
}
#endif

// The module comes with settings, so they are removed here. Android is set so that the platform
// cannot be the reason why nothing starts.
TEST_F(EngagementClientTest, WithoutSettingsTheServiceIsNeitherLaunchedNorStarted) {
    Engine::Device::SetPlatformForTests(RuntimePlatform::Android);
    module->settings.reset();
    module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
    EXPECT_TRUE(engagement->calls.empty());
    EXPECT_FALSE(manager->m_hasEngagement);
}

// On a phone the start fills the links, pushes the anonymous profile in its key order, clears the
// badge and answers the listeners that waited.
TEST_F(EngagementClientTest, OnAPhoneTheStartInstallsTheLinksAndPushesTheAnonymousProfile) {
    for (RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
        SCOPED_TRACE(std::string(Engine::Device::PlatformName(platform)));
        // The first pass leaves the flag up. It is lowered so that the listener of the second pass
        // also registers before a start and has to wait for it.
        manager->m_hasEngagement = false;
        int waited = 0;
        manager->AddOnInitializedListenerEngagement([&] { ++waited; });
        Engine::Device::SetPlatformForTests(platform);
        engagement->calls.clear();
        module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
        EXPECT_TRUE(manager->m_hasEngagement);
        EXPECT_EQ(waited, 1);
        EXPECT_TRUE(manager->engagementEvent && manager->engagementEventRevenue &&
                    manager->registerForNotificationEngagement && manager->LinkAttributionToEngagement &&
                    manager->EngagementEventDetailWithItems && manager->EngagementEventWithProperties &&
                    manager->OnEngagementUserLog && manager->PushPropertyToEngagement);
        // The profile is a list of pairs in the order of the push, so index 1 is GameName and
        // index 2 is GameId in the checks below.
        const auto pushes = engagement->Of("ProfilePush");
        ASSERT_EQ(pushes.size(), 1u);
        std::vector<std::string> keys;
        for (const auto& [key, value] : pushes[0].profile) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"DeviceLanguage", "GameName", "GameId", "APIversion"}));
        EXPECT_EQ(pushes[0].profile[2].second, "game-1");
        EXPECT_EQ(pushes[0].profile[1].second, "zUv");
        EXPECT_EQ(engagement->badge, 0);
    }
}

TEST_F(EngagementClientTest, TheLoggedInProfileHasTheDatePartOfTheBirthDateAndNoneWithoutAPlayer) {
    FillPlayer();
    // A filled player is not enough: without a local player id CreateData returns an empty
    // optional, which is how the login link comes to do nothing.
    EXPECT_FALSE(client->CreateData().has_value()) << "no local player id";
    SetLocalPlayer("player-7");
    std::optional<EngagementClient::Profile> profile = client->CreateData();
    ASSERT_TRUE(profile.has_value());
    std::vector<std::string> keys;
    for (const auto& [key, value] : *profile) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Identity", "Nickname", "Name", "Firstname", "Lastname", "Birthdate",
                                        "Email", "ConfirmedEmail", "Country", "DeviceLanguage", "LanguageZuv",
                                        "APIversion", "GameName", "GameId"}));
    // Builds a new profile on each call, so a change made to the player between two checks is
    // seen. It needs a local player id, since it reads the optional without a test.
    auto value = [&](const std::string& key) {
        const std::optional<EngagementClient::Profile> current = client->CreateData();
        for (const auto& [k, v] : *current)
            if (k == key) return v;
        // A key that is absent gives a text of its own, so the last check can tell an empty
        // Birthdate that is still sent from one that was left out.
        return std::string("<missing>");
    };
    EXPECT_EQ(value("Identity"), "player-7");
    // Name carries the nickname, not the first name, which goes out as Firstname.
    EXPECT_EQ(value("Name"), "Nick");
    // The stored date is cut at the space: "1990-05-17 00:00:00" becomes "1990-05-17".
    EXPECT_EQ(value("Birthdate"), "1990-05-17");
    EXPECT_EQ(value("ConfirmedEmail"), "True");
    // A pending confirmation turns the value from "True" to "False"; both are sent as text.
    data->SetPendingConfirm();
    EXPECT_EQ(value("ConfirmedEmail"), "False");
    data->GetPlayerData().birthDate = "1990-05-17";
    EXPECT_EQ(value("Birthdate"), "1990-05-17") << "without a space the date stays as stored";
    data->GetPlayerData().birthDate = "";
    EXPECT_EQ(value("Birthdate"), "");
}

// A second login of the same identity in one run updates the profile; it does not log in again.
TEST_F(EngagementClientTest, OneIdentityLoggingInTwiceLogsInOnceThenPushesTheProfile) {
    StartOnPhone();
    manager->OnEngagementUserLog();
    EXPECT_TRUE(engagement->calls.empty()) << "no local player: nothing";
    FillPlayer();
    SetLocalPlayer("player-7");
    manager->OnEngagementUserLog();
    // By now the client's last identity is player-7, the same as the local player, so this call
    // becomes a ProfilePush with the current profile.
    manager->OnEngagementUserLog();
    ASSERT_EQ(engagement->Of("OnUserLogin").size(), 1u);
    ASSERT_EQ(engagement->Of("ProfilePush").size(), 1u);
    EXPECT_EQ(engagement->Of("ProfilePush")[0].profile, *client->CreateData());
    EXPECT_EQ(client->LastIdentity(), "player-7");
    // The framework keeps the identity and nickname of the login.
    Analytics::GGAnalytics* framework = Analytics::GGAnalytics::Of(analytics);
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->lastId, "player-7");
    EXPECT_EQ(framework->lastNickname, "Nick");
    // Another account switches the identity again.
    data->GetPlayerData().nickname = "Other";
    SetLocalPlayer("player-8");
    manager->OnEngagementUserLog();
    // The record was not cleared in between, so the count of 2 is one login for player-7 and one
    // for player-8.
    EXPECT_EQ(engagement->Of("OnUserLogin").size(), 2u);
    EXPECT_EQ(framework->lastId, "player-8");
    EXPECT_EQ(framework->lastNickname, "Other");
}

TEST_F(EngagementClientTest, ARegistrationLogsTheNewPlayerIn) {
    StartOnPhone();
    FillPlayer();
    SetLocalPlayer("player-9");
    // The registration arrives as an event, not through the manager's login link, yet it leads to
    // the same OnUserLogin call with the new id first in the profile.
    EventsManager::UserRegistered();
    ASSERT_EQ(engagement->Of("OnUserLogin").size(), 1u);
    EXPECT_EQ(engagement->Of("OnUserLogin")[0].profile[0],
              (std::pair<std::string, std::string>{"Identity", "player-9"}));
    // A registration leaves the framework's last login alone.
    Analytics::GGAnalytics* framework = Analytics::GGAnalytics::Of(analytics);
    ASSERT_NE(framework, nullptr);
    EXPECT_EQ(framework->lastId, "");
    EXPECT_EQ(framework->lastNickname, "");
}

// Events by name carry the player's id when there is one; revenue its amount and currency as
// given; properties keep their kinds.
TEST_F(EngagementClientTest, TheLinksRecordEventsRevenueChargesAndProfileProperties) {
    StartOnPhone();
    // Sent before a player is set, so this event must go out without a playerId, while "Named"
    // below gets one.
    manager->engagementEvent("Anonymous");
    SetLocalPlayer("player-7");
    manager->engagementEvent("Named");
    manager->engagementEventRevenue("Deposit", 9.5f, "EUR");
    manager->EngagementEventWithProperties("Typed",
                                           {{"Int", std::int32_t{3}}, {"Float", 0.5f}, {"Flag", true}});
    manager->EngagementEventDetailWithItems({{"Amount", 10.0}}, {{{"Item", "pack"}}});
    manager->PushPropertyToEngagement("Birthdate", "2000-01-02");
    using Call = EngagementSdk::Call;
    // A call lists its operation, name, properties, charged items and profile. The player's id is
    // added to named events, and to revenue after Amount and Currency. The typed event, the charge
    // and the profile push go out exactly as given, although a player is set by then.
    EXPECT_EQ(
        engagement->calls,
        (std::vector<Call>{
            {"RecordEvent", "Anonymous", {}, {}, {}},
            {"RecordEvent", "Named", {{"playerId", std::string("player-7")}}, {}, {}},
            {"RecordEvent",
             "Deposit",
             {{"Amount", 9.5f}, {"Currency", std::string("EUR")}, {"playerId", std::string("player-7")}},
             {},
             {}},
            {"RecordEvent", "Typed", {{"Int", std::int32_t{3}}, {"Float", 0.5f}, {"Flag", true}}, {}, {}},
            {"RecordChargedEvent", {}, {{"Amount", 10.0}}, {{{"Item", std::string("pack")}}}, {}},
            {"ProfilePush", {}, {}, {}, {{"Birthdate", "2000-01-02"}}},
        }));
}

TEST_F(EngagementClientTest, TheAttributionLinkPushesTheCampaignAndTheInstallReferrer) {
    StartOnPhone();
    // The three values go out twice, as source, medium and campaign: in a ProfilePush under the
    // UTM names and in PushInstallReferrer under the plain ones. The empty source is sent too, not
    // left out.
    manager->LinkAttributionToEngagement("", "spring", "group-4");
    using Call = EngagementSdk::Call;
    EXPECT_EQ(engagement->calls,
              (std::vector<Call>{
                  {"ProfilePush",
                   {},
                   {},
                   {},
                   {{"UTM Source", ""}, {"UTM Medium", "spring"}, {"UTM Campaign", "group-4"}}},
                  {"PushInstallReferrer",
                   {},
                   {},
                   {},
                   {{"source", ""}, {"medium", "spring"}, {"campaign", "group-4"}}},
              }));
}

// On Android the permission is asked for only while it is not held; elsewhere nothing is asked.
TEST_F(EngagementClientTest, NotificationsAskForThePermissionOnlyOnAndroidAndOnlyWhenNotHeld) {
    auto permission = Tests::FakePermission::Install();
    StartOnPhone(RuntimePlatform::IPhonePlayer);
    manager->registerForNotificationEngagement();
    EXPECT_TRUE(permission->requests.empty());

    // The client was started as an iPhone and is not started again, so the link must read the
    // platform at the time of the call.
    Engine::Device::SetPlatformForTests(RuntimePlatform::Android);
    Engine::Testing::LogCapture log;
    manager->registerForNotificationEngagement();
    EXPECT_EQ(permission->requests, (std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"}));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Implement register token for Android here")) << log.All();
    // The fake grants the request during these steps, so the second call finds the permission held
    // and the count stays at 1.
    run.Steps(2);
    manager->registerForNotificationEngagement();
    EXPECT_EQ(permission->requests.size(), 1u) << "granted by then";
    // The backend is global and BindingsFixture::TearDown does not reset it itself, so the test
    // takes its fake out again.
    Engine::Permission::SetBackend(nullptr);
}

// The SDK's messages are logged by size only; one that is not JSON logs the parse error.
TEST_F(EngagementClientTest, CallbackMessagesAreLoggedBySizeAndABadProfileMessageLogsTheParseError) {
    module->SetEnviroment(ENVIRONMENT::SAND_BOX, BUILD_TYPE::Full);
    // Opened after the launch, so the check that no line mentions a profile yet is not disturbed
    // by lines of the launch.
    Engine::Testing::LogCapture log;
    engagement->Raise(&EngagementSdk::Callbacks::profileInitialized, R"({"Email":"ana@example.test"})");
    engagement->Raise(&EngagementSdk::Callbacks::profileUpdates, "not json secret-1");
    engagement->Raise(&EngagementSdk::Callbacks::deepLink, "zuv://open?code=secret-2");
    engagement->Raise(&EngagementSdk::Callbacks::pushOpened, "");
    // Raise only hands the message over; its lines are written on a later step, which is why the
    // run is stepped before the log is read.
    EXPECT_EQ(log.All().find("profile"), std::string::npos) << "nothing inside the call";
    run.Steps(2);
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "profile initialised: 28 bytes")) << log.All();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "profile initialised: parsed, 1 members")) << log.All();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "unable to parse json")) << log.All();
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "push opened: 0 bytes")) << log.All();
    // This covers the parse error as well: it may report that the text is not JSON, but must not
    // quote the text.
    for (const char* secret : {"ana@example.test", "secret-1", "secret-2"})
        EXPECT_EQ(log.All().find(secret), std::string::npos) << secret;
}
