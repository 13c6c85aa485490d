/*
 * Drives the analytics connector on a platform whose back end is a loopback server, and checks
 * where each event ends up. Events are seen at three outlets: a recording framework in place of
 * the senders, the requests that reach the loopback server, and the captured log. The fixture
 * waits for the device ids, installs the recorder, routes the endpoints and signs a player in
 * before a test acts. Requests arrive asynchronously, so a test first waits for the ones it
 * expects and then calls Settle before it claims that nothing more was sent.
 */
#include "Code/Analytics/AnalyticsConnector.h"

#include <gtest/gtest.h>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Device/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FakeAdvertisingId.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/RecordingAnalyticsFramework.h"

using namespace VEDErire;
using Tests::LoopbackRequest;

namespace {

constexpr const char* EVENTS = "/v1/analytics-events";
constexpr const char* SERVER_EVENTS = "/v1/player/events";
constexpr const char* PUBLIC_EVENTS = "/v1/player/events/public";
constexpr const char* INITIAL_DATA = "/v1/auth/vederire/set-initial-data";

using Senders = RecordingAnalyticsFramework::Senders;

// Base of the connector tests. Request counts run on through a test unless it calls ClearRequests,
// so the attribution tests compare against running totals.
class AnalyticsConnectorTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        // Debug-level logging on, so that every line the connector writes can be read.
        Log::SetConfigSource([] {
            // Static because the source hands out a pointer to it, which must stay valid after the
            // lambda has returned.
            static const ErrorMonitorConfig debug{true, "debug"};
            return &debug;
        });
        analytics = manager->analytics();
        ASSERT_NE(analytics, nullptr);
        // An attribution upload waits for the device ids, so a test that started before they were
        // there could see its uploads late. The ids are settled here once for all tests.
        ASSERT_TRUE(StepUntil([&] { return analytics->DeviceIds().DevicesIdsRefreshed; }));
        framework = RecordAnalytics(analytics);
        ASSERT_NE(framework, nullptr);
        for (const char* path : {EVENTS, SERVER_EVENTS, PUBLIC_EVENTS}) backEnd.RouteJson("POST", path, 200, "{}");
        // The body of this answer is what the connector keeps as its analytics id, so a test tells
        // uploads apart by routing a different body.
        backEnd.RouteJson("POST", INITIAL_DATA, 200, "analytics-1");
        SignInAs("AKIDPLAYER7", "secret-7", "token-7");
    }
    void TearDown() override {
        // The platform override is global and would leak from the Android test into the next one,
        // so it is taken back after each test, whether or not that test set it. The log source is
        // reset for the same reason.
        Engine::Device::SetPlatformForTests(std::nullopt);
        Log::SetConfigSource({});
        PlatformOnLoopback::TearDown();
    }

    // The requests started before it have arrived once a marker sent after them has. Each marker
    // differs: the transport drops a repeat of a call it has just made.
    void Settle() {
        // Read afresh on each call, so Settle also works after ClearRequests has wiped the earlier
        // markers.
        const std::size_t before = Markers();
        data->SendDataToEngagement("settle-" + std::to_string(++settles), {}, false);
        // A failed ASSERT in a helper leaves only the helper: the test is marked as failed but
        // carries on with its next line.
        ASSERT_TRUE(StepUntil([&] { return Markers() == before + 1; }));
        // A few more steps give work set off by the last arrivals a chance to run before the
        // caller checks.
        run.Steps(3);
    }
    // Counts over all paths. The opening quote in the pattern makes it match a JSON string that
    // begins with the marker name, not one that merely contains it.
    std::size_t Markers() const {
        std::size_t n = 0;
        for (const LoopbackRequest& r : backEnd.Requests())
            if (r.body.find(R"("settle-)") != std::string::npos) ++n;
        return n;
    }
    // The requests to a path, the markers left out.
    std::size_t Count(const char* path) const {
        std::size_t n = 0;
        for (const LoopbackRequest& r : RequestsTo(path))
            if (r.body.find(R"("settle-)") == std::string::npos) ++n;
        return n;
    }
    // Total since the test began or since the last ClearRequests. The newest upload is therefore
    // at index Uploads() - 1 in RequestsTo(INITIAL_DATA).
    std::size_t Uploads() const { return RequestsTo(INITIAL_DATA).size(); }
    // Raises only the login event, which is what makes the connector run its attribution rules. It
    // does not change the stored player, so call SetLocalPlayer first when the player matters.
    void Login() { EventsManager::UserLogged(); }
    void SetLocalPlayer(const std::string& id) { data->GetLocalData()->SetPlayerId(id, true); }

    AnalyticsConnector* analytics = nullptr;
    RecordingAnalyticsFramework* framework = nullptr;
    // Starts at 0 in each test, since gtest builds a new fixture object for each; the first marker
    // is "settle-1".
    int settles = 0;
    // Built from the base class's run, which exists by then because base members are constructed
    // before those of the derived class.
    Tests::TestLobby lobby{run};
};

}  // namespace

// Each operation takes its own road: the framework's senders, the engagement sender alone, the
// server copy or the platform's event endpoints, and logs its line first where it has one.
TEST_F(AnalyticsConnectorTest, EveryOperationTakesTheRouteOfItsRow) {
    // One operation and the outlets it may touch. When operation is empty the framework must stay
    // silent and senders is not looked at, so the value given there has no effect.
    struct Row {
        const char* name;
        std::function<void(AnalyticsConnector&)> act;
        const char* operation;  // the framework call, or "" for none
        Senders senders;
        const char* path;       // the request, or "" for none
        const char* logLine;    // "" for none
    };
    // The lambdas below capture this by reference, so it has to be declared before the rows and
    // outlive them.
    const AnalyticsProperties props{{"k", "v"}};
    // The last flag of the engagement calls picks the road: E4 passes false and reaches the
    // framework, E5 passes true and becomes a request to EVENTS. Names differ from row to row so
    // that no request is dropped as a repeat of the one before.
    const Row rows[] = {
        {"simple", [](auto& a) { a.SendCustomStringEvent("E1"); }, "SendCustomStringEvent", Senders::All, "",
         "SIMPLE EVENT TRIGGERED : E1"},
        {"engagement simple", [](auto& a) { a.SendEngagementCustomStringEvent("E2"); },
         "SendEngagementCustomStringEvent", Senders::EngagementOnly, "", "SIMPLE EVENT TRIGGERED : E2"},
        {"with properties", [&](auto& a) { a.SendCustomNameWithPropertiesEvent("E3", props); },
         "SendCustomStringWithPropertiesEvent", Senders::All, "", "CUSTOM PROPERTY EVENT TRIGGERED: E3"},
        {"engagement, not to the server, isCross dropped",
         [&](auto& a) { a.SendEngagementCustomNameWithPropertiesEvent("E4", props, true, false); },
         "SendEngagementCustomStringWithPropertiesEvent", Senders::EngagementOnly, "", ""},
        {"engagement to the server", [&](auto& a) { a.SendEngagementCustomNameWithPropertiesEvent("E5", props, true, true); },
         "", Senders::All, EVENTS, ""},
        {"one property, engagement", [](auto& a) { a.SendEngagementEventWithProperty("E6", "k", 3, false, false); },
         "SendEngagementCustomStringWithPropertiesEvent", Senders::EngagementOnly, "", ""},
        {"one property, server", [](auto& a) { a.SendEngagementEventWithProperty("E7", "k", 3, false, true); }, "",
         Senders::All, EVENTS, ""},
        {"server copy", [&](auto& a) { a.SendDataToServer("E8", props, false); }, "", Senders::All, EVENTS, ""},
        {"revenue", [](auto& a) { a.SendCustomRevenueEvent({"Deposit", 9.5f, "EUR"}); }, "SendCustomRevenueEvent",
         Senders::All, "", "REVENUE EVENT TRIGGERED : Deposit 9.5 EUR"},
        {"charge detail", [&](auto& a) { a.SendCustomChargeDetailWithItemsEvent(props, {props}); },
         "SendCustomChargeDetailAndItemsEvent", Senders::OwnAndEngagement, "", ""},
        {"profile property", [](auto& a) { a.PushProfileProperty("Birthdate", "2000-01-02"); }, "PushProperty",
         Senders::All, "", ""},
        {"server event", [](auto& a) { a.SendCustomStringEventToServer("tutorialEnd"); }, "", Senders::All,
         SERVER_EVENTS, "SIMPLE SERVER EVENT TRIGGERED : tutorialEnd"},
        {"public server event", [](auto& a) { a.SendPublicCustomStringEventToServer("appOpen"); }, "",
         Senders::All, PUBLIC_EVENTS, "SIMPLE PUBLIC SERVER EVENT TRIGGERED : appOpen"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Recorder, requests and log all start empty for each row, so the exact counts below
        // belong to this row alone.
        framework->Clear();
        backEnd.ClearRequests();
        Engine::Testing::LogCapture log;
        row.act(*analytics);
        if (*row.path) {
            // Waits for the expected request first; the Settle after it then gives a second,
            // unwanted one time to show up in the count.
            ASSERT_TRUE(StepUntil([&] { return Count(row.path) == 1; }));
        }
        Settle();
        if (*row.operation) {
            ASSERT_EQ(framework->Calls().size(), 1u);
            EXPECT_EQ(framework->Calls()[0].operation, row.operation);
            EXPECT_EQ(framework->Calls()[0].senders, row.senders);
        } else {
            EXPECT_TRUE(framework->Calls().empty());
        }
        // Checks the paths the row does not name as well, so an event that takes its own road and
        // another one too is caught. Turning path into a std::string makes this a comparison of
        // text, not of pointers.
        for (const char* path : {EVENTS, SERVER_EVENTS, PUBLIC_EVENTS})
            EXPECT_EQ(Count(path), std::string(path) == row.path ? 1u : 0u) << path;
        if (*row.logLine) {
            EXPECT_TRUE(log.Has(Engine::LogType::Log, row.logLine)) << log.All();
        }
    }
    // The server copy carries isCross as given, and the platform events the device ids. (Other
    // names than the rows': the transport drops a repeat of a call it has just made.)
    backEnd.ClearRequests();
    analytics->SendEngagementCustomNameWithPropertiesEvent("E5b", props, true, true);
    analytics->SendPublicCustomStringEventToServer("appOpen2");
    // Both counts stand in one condition because the two requests may arrive in either order.
    ASSERT_TRUE(StepUntil([&] { return Count(EVENTS) == 1 && Count(PUBLIC_EVENTS) == 1; }));
    EXPECT_NE(RequestsTo(EVENTS)[0].body.find(R"("isCross":true)"), std::string::npos)
        << RequestsTo(EVENTS)[0].body;
    EXPECT_NE(RequestsTo(PUBLIC_EVENTS)[0].body.find(analytics->DeviceIds().idfv), std::string::npos);
    EXPECT_EQ(RequestsTo(PUBLIC_EVENTS)[0].Header("Authorization"), "");
}

TEST_F(AnalyticsConnectorTest, TheMobileAnalyticsSlotsPassThroughAndAnUnsetSlotIsSkipped) {
    // Nothing registered: nothing happens, nothing fails.
    analytics->SendMobileAnalyticsEvent("Deposits");
    analytics->SendMobileAnalyticsEventDict("Match", {{"k", 1}});
    analytics->SendMobileAnalyticsTransaction("EUR", 5);
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    analytics->SetLocalPendingConfirmationMail("a@b.c");
    analytics->CheckFirstDeposit();

    // Declared after the calls above on purpose: those ran with no slot filled, and the same six
    // calls are repeated below with all of them filled.
    std::vector<std::string> seen;
    // Overwritten by the next line. A slot holds one receiver, so "old Deposits" must not appear
    // in the expected list.
    analytics->AddSendMobileAnalyticsEventConnector([&](const std::string& n) { seen.push_back("old " + n); });
    analytics->AddSendMobileAnalyticsEventConnector([&](const std::string& n) { seen.push_back("event " + n); });
    // Properties are indexed by position and hold pairs; Text() turns the number 1 into "1", which
    // gives "dict Match 1".
    analytics->AddSendMobileAnalyticsEventConnectorDict([&](const std::string& n, const AnalyticsProperties& p) {
        seen.push_back("dict " + n + " " + p.at(0).second.Text());
    });
    analytics->AddSendMobileAnalyticsTransactionConnector(
        [&](const std::string& c, float v) { seen.push_back("transaction " + c + " " + std::to_string(int(v))); });
    analytics->AddCheckConfirmationAndSendToMobileAnalyticsConnector([&] { seen.push_back("confirmation"); });
    analytics->AddSetLocalPendingConfirmationMailConnector([&](const std::string& m) { seen.push_back("mail " + m); });
    analytics->AddCheckFirstDepositConnector([&] { seen.push_back("first deposit"); });
    analytics->SendMobileAnalyticsEvent("Deposits");
    analytics->SendMobileAnalyticsEventDict("Match", {{"k", 1}});
    analytics->SendMobileAnalyticsTransaction("EUR", 5);
    analytics->CheckConfirmationAndSendToMobileAnalytics();
    analytics->SetLocalPendingConfirmationMail("a@b.c");
    analytics->CheckFirstDeposit();
    // Registration reaches the event slot without a direct call on the connector, and so adds the
    // last entry, "event Registration".
    EventsManager::UserRegistered();
    EXPECT_EQ(seen, (std::vector<std::string>{"event Deposits", "dict Match 1", "transaction EUR 5", "confirmation",
                                              "mail a@b.c", "first deposit", "event Registration"}));
    // The slots are a road of their own: none of these calls, with or without a receiver, may
    // touch the framework.
    EXPECT_TRUE(framework->Calls().empty());
}

// Numbers and flags reach the server copy as JSON numbers and booleans, in the order given.
TEST_F(AnalyticsConnectorTest, TypedPropertiesGoOnTheWireAsTheirJsonKinds) {
    // This id comes out as "identity" in the request body.
    data->GetPlayerData().playerId = "player-7";
    // The values sit at the edges of their kinds: the text holds a quote that must be escaped, 1
    // << 40 is 1099511627776 and doesn't fit in 32 bits, and 0.1f must be written as 0.1, not as
    // its widened double 0.10000000149.
    manager->ZuvApi()->SendEngagementEvent(
        "GameplaySumtor",
        {{"Text", "a\"b"}, {"Int", std::int32_t{7}}, {"Long", std::int64_t{1} << 40}, {"Float", 0.1f},
         {"Double", 2.5}, {"Flag", true}},
        false, true);
    ASSERT_TRUE(StepUntil([&] { return RequestsTo(EVENTS).size() == 1; }));
    // The whole body is compared as text, so field order counts too: the given properties come
    // first, then isCross, isGeneralApp and gameId, which are added to evtData.
    EXPECT_EQ(RequestsTo(EVENTS)[0].body,
              R"({"identity":"player-7","type":"event","evtName":"GameplaySumtor","evtData":{"Text":"a\"b",)"
              R"("Int":7,"Long":1099511627776,"Float":0.1,"Double":2.5,"Flag":true,"isCross":false,)"
              R"("isGeneralApp":false,"gameId":"game-1"}})");
}

TEST_F(AnalyticsConnectorTest, TheOnboardingEventsGoOutOnlyBeforeTheTutorialIsDone) {
    data->GetLocalData()->SetTutorialStep("3", true);
    EXPECT_FALSE(analytics->IsTutorialDone());
    analytics->SendStartOnboardingEngagementEvent("Ob_Start");
    // A number of -1, an empty text and a false flag each mean "not given", and the property is
    // left out. Only the status remains of this call.
    analytics->SendOnboardingEngagementEvent("Ob_Few", "Completed", -1, -1, "", "", false);
    analytics->SendOnboardingEngagementEvent("Ob_All", "Completed", 1.25, 2, "Play Now", "g-1", true);
    ASSERT_EQ(framework->Calls().size(), 3u);
    for (const auto& call : framework->Calls()) EXPECT_EQ(call.senders, Senders::EngagementOnly);
    EXPECT_EQ(framework->Calls()[0].properties, (AnalyticsProperties{{"Status", "Started"}}));
    EXPECT_EQ(framework->Calls()[1].properties, (AnalyticsProperties{{"Status", "Completed"}}));
    // Seconds and matches go out as text, 1.25 as "1.25" and 2 as "2", while FTD stays a boolean.
    EXPECT_EQ(framework->Calls()[2].properties,
              (AnalyticsProperties{{"Status", "Completed"},
                                   {"Loading Seconds", "1.25"},
                                   {"Matches Played", "2"},
                                   {"Pressed", "Play Now"},
                                   {"Game Selected", "g-1"},
                                   {"FTD", true}}));

    data->GetLocalData()->SetTutorialStep("DONE", true);
    EXPECT_TRUE(analytics->IsTutorialDone());
    framework->Clear();
    analytics->SendStartOnboardingEngagementEvent("Ob_Start");
    analytics->SendOnboardingEngagementEvent("Ob_All", "Completed", 1.25, 2, "Play Now", "g-1", true);
    EXPECT_TRUE(framework->Calls().empty());
    // An empty recorder alone would not rule out a server copy, so requests are given time to
    // arrive and are counted as well.
    Settle();
    EXPECT_EQ(Count(EVENTS), 0u);
}

TEST_F(AnalyticsConnectorTest, TheCurrentRouteIsRootWithoutTheLobbyAndTheLayoutIndexNeedsIt) {
    EXPECT_EQ(analytics->GetCurrentRoute(""), "Root");
    EXPECT_EQ(analytics->GetCurrentRoute("Menu"), "Root");
    // The button's name is not among the properties; they hold just the route.
    analytics->OnButtonClicked("PlayButton");
    ASSERT_EQ(framework->Calls().size(), 1u);
    EXPECT_EQ(framework->Calls()[0].operation, "ButtonClicked");
    EXPECT_EQ(framework->Calls()[0].properties, (AnalyticsProperties{{"route", "Root"}}));
    UIEvents::Trigger_LayoutItemShown(2);
    // Without a lobby the index 2 is ignored and the starting value -1 stays.
    EXPECT_EQ(analytics->LastLayoutItemShown(), -1);

    // In the lobby: the route, the current view's name and the open popup's, joined by "/" only
    // after a part that is there; a button press carries the route of the screens it was on.
    Tests::LobbyScreens screens;
    // The alert is made available to the lobby because the test opens it further down.
    screens.popups = {PopupTypes::ALERT};
    UIManager* ui = lobby.Enter(manager, screens);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->viewManager()->Current(), nullptr);
    const std::string view = ui->viewManager()->Current()->gameObject()->name();
    // No popup may be open yet, or the two routes below would end in its name as well.
    ASSERT_EQ(ui->popsManager()->Current(), nullptr);
    EXPECT_EQ(analytics->GetCurrentRoute(""), view);
    // The prefix is used now that the lobby is there; before, "Menu" gave plain "Root".
    EXPECT_EQ(analytics->GetCurrentRoute("Menu"), "Menu/" + view);
    ui->popsManager()->ShowAlertPopup("#OPS", "#VIDEO_AD_NOT_AVAILABLE", "#ACCEPT", false);
    run.Steps(2);
    ASSERT_NE(ui->popsManager()->Current(), nullptr);
    const std::string popup = ui->popsManager()->Current()->gameObject()->name();
    EXPECT_EQ(analytics->GetCurrentRoute(""), view + "/" + popup);
    // Drops the press made outside the lobby, so that the next one is call 0.
    framework->Clear();
    analytics->OnButtonClicked("PlayButton");
    ASSERT_EQ(framework->Calls().size(), 1u);
    EXPECT_EQ(framework->Calls()[0].properties, (AnalyticsProperties{{"route", view + "/" + popup}}));
    // With the lobby there, a new layout index is kept; sending it again changes nothing.
    UIEvents::Trigger_LayoutItemShown(2);
    EXPECT_EQ(analytics->LastLayoutItemShown(), 2);
    // GoLayout is a second event that moves the same index.
    UIEvents::Trigger_GoLayout(3);
    EXPECT_EQ(analytics->LastLayoutItemShown(), 3);
    // Still just the button press: the layout events put nothing into the framework.
    EXPECT_TRUE(framework->Calls().size() == 1u);
}

// The rules run in order at each login; the first that holds fills the record and uploads it.
TEST_F(AnalyticsConnectorTest, TheAttributionIsUploadedByTheFirstRuleThatHolds) {
    // (a) the player's first time here, with a record nobody owns yet.
    SetLocalPlayer("player-7");
    // Stays true through the second login below, so it is the filled record, not this flag, that
    // keeps that login from uploading again.
    data->FirstTimeInGame = true;
    Login();
    // The request is seen before its answer has been handled, so the wait also covers the id that
    // comes from the answer.
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 1 && !data->GetLocalData()->GetAnalyticsId().empty(); }));
    auto sent = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(RequestsTo(INITIAL_DATA)[0].body);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->playerId, "player-7");
    EXPECT_EQ(sent->idfv, analytics->GetIdfv());
    EXPECT_EQ(data->GetLocalData()->GetAnalyticsId(), "analytics-1");
    EXPECT_EQ(analytics->GetAttribution().trackingId, "analytics-1");
    // Filled now: the same player's next login sends nothing.
    Login();
    Settle();
    EXPECT_EQ(Uploads(), 1u);

    // (b) conversion data came and the upload failed: the next login sends it again.
    data->FirstTimeInGame = false;
    // Clears the stored id, so this part starts as if no upload had ever succeeded.
    analytics->OnSessionFinished();
    EXPECT_EQ(data->GetLocalData()->GetAnalyticsId(), "");
    backEnd.RouteJson("POST", INITIAL_DATA, 500, R"({"message":"down"})");
    // With the device ids ready the conversion data is uploaded at once, without a login. That is
    // upload 2, the one that fails.
    analytics->SetUTMs("adid-1", "net", "group", "spring", "creative", "label", "tracker", "token", "sdk-1");
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
    Settle();
    // A failed upload leaves the tracking id empty, and this is what the next login goes by.
    EXPECT_EQ(analytics->GetAttribution().trackingId, "");
    backEnd.RouteJson("POST", INITIAL_DATA, 200, "analytics-2");
    // A new advertising id, so that this upload is not the repeat the transport drops within a second.
    analytics->SetGps_Adid("gaid-2");
    // FirstTimeInGame is false by now, so rule (a) can't be the cause of this upload.
    Login();
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 3 && analytics->GetAttribution().trackingId == "analytics-2"; }));
    sent = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(RequestsTo(INITIAL_DATA)[2].body);
    ASSERT_TRUE(sent.has_value());
    // "spring" was the fourth argument of SetUTMs and "sdk-1" the last, which lands in
    // appsFlyerId. Both had to survive the failed attempt.
    EXPECT_EQ(sent->campaign, "spring");
    EXPECT_EQ(sent->appsFlyerId, "sdk-1");
    EXPECT_EQ(sent->playerId, "player-7");
    Login();
    Settle();
    // Once an upload has succeeded, the retry stops: a further login leaves the count at 3.
    EXPECT_EQ(Uploads(), 3u);

    // (c) conversion data arrived before any player was known, with an analytics id already kept.
    analytics->OnSessionFinished();
    // Puts back an id that OnSessionFinished has just cleared. With an id present, the missing
    // player is the only thing left that can make the later login upload.
    analytics->SetAnalyticsId("analytics-2");
    data->GetLocalData()->SetPlayerId("", true);
    analytics->SetUTMs("adid-1", "net", "group", "autumn", "creative", "label", "tracker", "token", "sdk-1");
    // The upload goes out even with no player known, which is why the record has to be sent again
    // once there is one.
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 4; }));
    Settle();
    EXPECT_EQ(analytics->GetAttribution().playerId, "");
    SetLocalPlayer("player-7");
    Login();
    // Upload 5 repeats the "autumn" data, now with the player filled in.
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 5; }));
    sent = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(RequestsTo(INITIAL_DATA)[4].body);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->playerId, "player-7");
    EXPECT_EQ(sent->campaign, "autumn");
}

// Another account on the device does not inherit the first one's record or conversion data.
TEST_F(AnalyticsConnectorTest, ASecondAccountDiscardsTheFirstAccountsRecord) {
    SetLocalPlayer("player-7");
    analytics->SetUTMs("adid-1", "net", "group", "spring", "creative", "label", "tracker", "token", "sdk-1");
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 1; }));
    Settle();
    // The player changes without OnSessionFinished, so at the login the connector still holds the
    // record of player-7 and has to notice the difference itself.
    SetLocalPlayer("player-8");
    Login();
    Settle();
    // Discarding sends nothing: the count stays at the first account's one upload.
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_FALSE(analytics->AttributionReceived());
    EXPECT_EQ(analytics->GetAttribution().campaign, "");

    // Its first time here: rule (a) sends its own, empty-handed record.
    analytics->SetPlayerIdAttribution("");
    data->FirstTimeInGame = true;
    Login();
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
    auto sent = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(RequestsTo(INITIAL_DATA)[1].body);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->playerId, "player-8");
    EXPECT_EQ(sent->campaign, "");
}

// On a phone the advertising id is asked for first; conversion data that comes sooner waits for it,
// and neither the id nor the record reaches the log.
TEST_F(AnalyticsConnectorTest, ConversionDataBeforeTheDeviceIdsIsUploadedOnlyAfterThem) {
    // On this platform RefreshDeviceIds asks for the advertising id, which the fake installed next
    // answers. TearDown takes the override back.
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    auto fake = Tests::FakeAdvertisingId::Install();
    // The fake keeps its answer until ReleaseHeld, which holds open the gap in which conversion
    // data can come too early.
    fake->hold = true;
    fake->id = "gaid-SECRET-1";
    fake->trackingEnabled = false;
    fake->errorMsg = "limited";
    SetLocalPlayer("player-7");
    // Set up before the refresh, so that the whole exchange falls within the captured log.
    Engine::Testing::LogCapture log;
    analytics->RefreshDeviceIds();
    // SetUp had waited for this flag to be true; a new refresh sets it back until the answer
    // comes.
    EXPECT_FALSE(analytics->DeviceIds().DevicesIdsRefreshed);
    EXPECT_EQ(fake->requests, 1);
    analytics->SetUTMs("adid-SECRET", "net", "group", "campaign-SECRET", "creative", "label", "tracker",
                       "token-SECRET", "sdk-SECRET");
    // The campaign differs from the first call, which lets the two uploads be told apart and keeps
    // the second from being a repeat.
    analytics->SetUTMs("adid-SECRET", "net", "group", "campaign2-SECRET", "creative", "label", "tracker",
                       "token-SECRET", "sdk-SECRET");
    run.Steps(5);
    // Nothing may leave while the answer is held, not even a record without the id.
    EXPECT_EQ(Uploads(), 0u);
    fake->ReleaseHeld();
    // Twice arrived, twice sent, each after the id.
    ASSERT_TRUE(StepUntil([&] { return Uploads() == 2; }));
    EXPECT_TRUE(analytics->DeviceIds().DevicesIdsRefreshed);
    EXPECT_EQ(analytics->DeviceIds().gpsadid, "gaid-SECRET-1");
    // The waiting uploads leave in the order they came: index 0 has the first campaign, index 1
    // the second, and both have the id.
    auto sent = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(RequestsTo(INITIAL_DATA)[0].body);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->gpsadid, "gaid-SECRET-1");
    EXPECT_EQ(sent->campaign, "campaign-SECRET");
    sent = Engine::Json::FromJson<ServerPlayerCalls::AttributionData>(RequestsTo(INITIAL_DATA)[1].body);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->gpsadid, "gaid-SECRET-1");
    EXPECT_EQ(sent->campaign, "campaign2-SECRET");
    Settle();
    // Events with their properties, too.
    analytics->SendCustomNameWithPropertiesEvent("E", {{"k", "property-SECRET"}});
    // The last argument sends this one to the server, so that the log lines of that road are
    // covered too.
    analytics->SendEngagementEventWithProperty("E", "k", "property-SECRET", false, true);
    analytics->SendCustomStringEventToServer("E");
    Settle();
    // Shows that the capture did take in lines of this exchange; on an empty log the searches
    // below would pass without proving anything.
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "OnGetGoogleAdId")) << log.All();
    // "SECRET" is part of each marked value above, so one search covers them all. The vendor id
    // and the id answered by the server carry no such mark and are looked for by themselves.
    for (const std::string& secret : {std::string("SECRET"), analytics->GetIdfv(), std::string("analytics-1")})
        EXPECT_EQ(log.All().find(secret), std::string::npos) << secret << "\n" << log.All();
}
