/*
 * Drives the analytics framework through its public calls and checks both what reaches its three
 * senders and what ends up in the session model. Time comes from a counter in the fixture, so
 * durations are exact sums of the waits in a test. Most framework tests build a RecordedFramework
 * around the fixture's session, act on it, then read the journal or the copied models; the tests
 * of creation, of the switched-off own sender and of the connector use the real senders. The rest
 * check the pieces around the framework: the JSON of the models, the key of a log file and the
 * button that raises its name.
 */
#include "Code/Analytics/Framework/GGAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/Framework/AnalyticsButton.h"
#include "Code/Analytics/Framework/AnalyticsDataSenders.h"
#include "Code/Analytics/Framework/AnalyticsVariables.h"
#include "Code/Analytics/Framework/ServerAnalyticsCalls.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/CustomEvent.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Device/Device.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/EventData.h"
#include "Tests/Code/Analytics/Framework/RecordingSenders.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using namespace VEDErire::Analytics;
using Analytics::Recording::Journal;
using Analytics::Recording::RecordedFramework;

namespace {

// 2026-03-07 10:00:00 UTC, in milliseconds.
constexpr int64_t START_MS = 1772877600000;

// Holds what the tests share: a manager that is the ZUVManager instance, a clock moved by hand and
// a session variable whose notices are counted. Google Test builds a new fixture for each test, so
// the clock, session and count start afresh.
class GGAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source is multiplied by 1000 because it answers in microseconds while the tests
        // count in milliseconds. It captures this, so it must not stay installed once the fixture
        // is gone.
        Engine::DateTime::SetUtcNowSource([this] { return nowMs * 1000; });
        manager = Engine::GameObject::Create("ZUVManager")->AddComponent<ZUVManager>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // another manager as the instance.
        ASSERT_EQ(ZUVManager::Instance(), manager);
        // Counts the notices of the session, so that a test can tell one change notice from none
        // or two.
        session->OnValueChanged.Add([this] { ++notices; });
    }
    // The destroyed manager gets one more frame while the fixture's clock is still in place; only
    // then is the clock source cleared. The reachability override goes too, so that the connection
    // type set by one test does not reach the next.
    void TearDown() override {
        Engine::Destroy(manager->gameObject());
        run.Step();
        Engine::DateTime::SetUtcNowSource({});
        Engine::Reachability::SetForTests(std::nullopt);
    }

    // Moves the clock only and runs no frame, so nothing that depends on frames happens during a
    // wait.
    void Wait(int64_t ms) { nowMs += ms; }
    // The models keep their time stamps as decimal text in milliseconds, so the current time is
    // given in the same form for direct comparison.
    std::string Now() const { return std::to_string(nowMs); }

    ::Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
    int64_t nowMs = START_MS;
    std::shared_ptr<SO_AnalyticsSessionVariable> session = std::make_shared<SO_AnalyticsSessionVariable>();
    int notices = 0;
};

// Gives each event view data of its own, so that two views in one test keep separate opening
// times.
std::shared_ptr<SO::SO_ViewEvent> ViewEvent() {
    auto event = std::make_shared<SO::SO_ViewEvent>();
    event->ViewData = std::make_shared<SO_AnalyticsViewVariable>();
    return event;
}

}  // namespace

// Which senders see each operation of the framework, and in what order.
TEST_F(GGAnalyticsTest, EachOperationReachesTheSendersOfItsRow) {
    // Builds the journal of an operation that goes to all three senders: all("AddViewEvent") is
    // own:AddViewEvent, eng:AddViewEvent, attr:AddViewEvent.
    const auto all = [](const std::string& op) { return Journal{"own:" + op, "eng:" + op, "attr:" + op}; };
    // Login and profile operations reach attribution before engagement. The journals are compared
    // in order, so these rows cannot use the list above.
    const auto loginOrder = [](const std::string& op) {
        return Journal{"own:" + op, "attr:" + op, "eng:" + op};
    };
    // One operation and the full journal it must leave; an empty journal means that no sender may
    // be called at all.
    struct Row {
        const char* name;
        std::function<void(GGAnalytics&, SO::SO_ViewEvent&)> act;
        Journal expected;
    };
    const AnalyticsProperties properties{{"Status", "Started"}};
    SessionData answer;
    // Some of these lambdas capture properties and answer by reference, so both are declared
    // before the table and live as long as it does. StartSession and FinishSession expect an empty
    // journal: among the session calls, only OnSessionResponse with an answer makes the senders
    // start.
    const std::vector<Row> rows = {
        {"ButtonClicked", [](GGAnalytics& f, SO::SO_ViewEvent&) { f.ButtonClicked("Play", "Lobby/Play"); },
         all("AddButtonEvent")},
        {"SendCustomStringEvent",
         [](GGAnalytics& f, SO::SO_ViewEvent&) { f.SendCustomStringEvent("AppOpened"); },
         all("AddCustomEvent")},
        {"SendCustomRevenueEvent",
         [](GGAnalytics& f, SO::SO_ViewEvent&) { f.SendCustomRevenueEvent("Deposits", 9.5f, "MXN"); },
         all("AddRevenueEvent")},
        {"SendCustomStringWithPropertiesEvent",
         [&](GGAnalytics& f, SO::SO_ViewEvent&) {
             f.SendCustomStringWithPropertiesEvent("MatchInfo", properties);
         },
         all("AddCustomEventWithProperties")},
        {"SendCustomChargeDetailAndItemsEvent",
         [&](GGAnalytics& f, SO::SO_ViewEvent&) {
             // The second argument is a list with a single item. Charge details go to the own and
             // engagement senders but not to attribution, so the expected journal has two entries.
             f.SendCustomChargeDetailAndItemsEvent(properties, {properties});
         },
         {"own:AddCustomChargeDetailWithItemsEvent", "eng:AddCustomChargeDetailWithItemsEvent"}},
        {"SendEngagementCustomStringEvent",
         [](GGAnalytics& f, SO::SO_ViewEvent&) { f.SendEngagementCustomStringEvent("LogIn"); },
         {"eng:AddCustomEvent"}},
        {"SendEngagementCustomStringWithPropertiesEvent",
         [&](GGAnalytics& f, SO::SO_ViewEvent&) {
             f.SendEngagementCustomStringWithPropertiesEvent("LogIn", properties);
         },
         {"eng:AddCustomEventWithProperties"}},
        {"RegisterForNotifications", [](GGAnalytics& f, SO::SO_ViewEvent&) { f.RegisterForNotifications(); },
         all("RegisterForNotification")},
        {"OnUserLog", [](GGAnalytics& f, SO::SO_ViewEvent&) { f.OnUserLog(); }, loginOrder("OnUserLoged")},
        {"the login notice", [](GGAnalytics&, SO::SO_ViewEvent&) { EventsManager::UserLogged(); },
         loginOrder("OnUserLoged")},
        {"PushProperty", [](GGAnalytics& f, SO::SO_ViewEvent&) { f.PushProperty("Birthdate", "2000-01-02"); },
         loginOrder("PushProfileProperty")},
        {"OnAppPause (pause)",
         [](GGAnalytics& f, SO::SO_ViewEvent&) { f.OnAppPause(true); },
         {"own:SendPauseEvent", "eng:SendPauseEvent", "attr:SendPauseEvent", "own:StopSending",
          "eng:StopSending", "attr:StopSending"}},
        {"OnAppPause (resume after a pause)",
         [](GGAnalytics& f, SO::SO_ViewEvent&) {
             // The framework of each row is new and not paused, so the resume needs this pause
             // first; alone it would leave the journal empty, as the next row shows. In both
             // directions the pause event goes to all three senders before any of them is stopped
             // or started.
             f.OnAppPause(true);
             f.OnAppPause(false);
         },
         {"own:SendPauseEvent", "eng:SendPauseEvent", "attr:SendPauseEvent", "own:StopSending",
          "eng:StopSending", "attr:StopSending", "own:SendPauseEvent", "eng:SendPauseEvent",
          "attr:SendPauseEvent", "own:StartSending", "eng:StartSending", "attr:StartSending"}},
        {"OnAppPause (resume without a pause)",
         [](GGAnalytics& f, SO::SO_ViewEvent&) { f.OnAppPause(false); },
         {}},
        {"a view event", [](GGAnalytics&, SO::SO_ViewEvent& e) { e.Trigger("Lobby", true); },
         all("AddViewEvent")},
        {"OnViewEventTriggered (no such view)",
         [](GGAnalytics& f, SO::SO_ViewEvent&) { f.OnViewEventTriggered("Nowhere"); },
         {}},
        {"OnSessionResponse (an answer)",
         [&](GGAnalytics& f, SO::SO_ViewEvent&) { f.OnSessionResponse(&answer); }, all("StartSending")},
        {"OnSessionResponse (none)",
         [](GGAnalytics& f, SO::SO_ViewEvent&) { f.OnSessionResponse(nullptr); },
         {}},
        {"StartSession", [](GGAnalytics& f, SO::SO_ViewEvent&) { f.StartSession("eu:p-1", "game-1"); }, {}},
        {"FinishSession", [](GGAnalytics& f, SO::SO_ViewEvent&) { f.FinishSession(); }, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh views, framework and journal for each row keep the calls of one row out of the
        // next. The session variable is the fixture's and is shared by all rows.
        std::shared_ptr<SO::SO_ViewEvent> views = ViewEvent();
        RecordedFramework recorded(session, {views});
        row.act(*recorded.framework, *views);
        // Compares whole lists, so an extra call, a missing one or a changed order each fails the
        // row.
        EXPECT_EQ(*recorded.journal, row.expected);
    }
}

// Disabled, the framework hears neither its views nor logins, and has no senders to hand events to.
TEST_F(GGAnalyticsTest, DisablingDropsTheSendersAndTheSubscriptions) {
    std::shared_ptr<SO::SO_ViewEvent> views = ViewEvent();
    // Uses Create instead of the recording senders, because the test is about the senders that the
    // framework makes and drops by itself.
    auto framework = GGAnalytics::Create({views});
    EXPECT_TRUE(framework->Enabled());
    EXPECT_NE(framework->m_analyticsDataSender, nullptr);
    EXPECT_NE(framework->m_engagementDataSender, nullptr);
    EXPECT_NE(framework->m_attributionDataSender, nullptr);
    framework->OnDisable();
    EXPECT_EQ(framework->m_analyticsDataSender, nullptr);
    EXPECT_EQ(framework->m_engagementDataSender, nullptr);
    EXPECT_EQ(framework->m_attributionDataSender, nullptr);
    EXPECT_EQ(views->MyEvent.Count(), 0u);
    // These three calls have no expectation of their own. They run while the sender pointers are
    // null, so the test gets past them only if the framework copes with having no senders.
    framework->SendCustomStringEvent("AppOpened");
    views->Trigger("Lobby", true);
    EventsManager::UserLogged();
    // Enabling again must subscribe to the view exactly once; a subscription left over from before
    // would make the count 2.
    framework->OnEnable();
    EXPECT_EQ(views->MyEvent.Count(), 1u);
}

// Two pauses in a row count the paused time once, from the first; the session is told the total.
TEST_F(GGAnalyticsTest, TwoPausesThenOneResumeCountThePauseOnceFromTheFirst) {
    RecordedFramework recorded(session);
    GGAnalytics& framework = *recorded.framework;
    recorded.framework->StartSession("eu:p-1", "game-1");
    Wait(1000);
    framework.OnAppPause(true);
    // Remembers the moment of the first pause, because the recorded event must carry this stamp
    // and not that of the second pause.
    const std::string pausedAt = Now();
    Wait(5000);
    framework.OnAppPause(true);
    Wait(3000);
    // The resume comes 9000 ms after the start and the first pause came at 1000, so the pause
    // lasted 8000. Counting from the second pause would give only 3000.
    framework.OnAppPause(false);
    EXPECT_FALSE(framework.Paused());
    EXPECT_DOUBLE_EQ(framework.TimeInPause(), 8000);
    EXPECT_DOUBLE_EQ(session->m_pausedTime, 8000);
    // Three calls left two events: the second pause in a row was not sent, so the entries are the
    // first pause and the resume.
    ASSERT_EQ(recorded.own->pauses.size(), 2u);
    EXPECT_TRUE(recorded.own->pauses[0].Paused);
    EXPECT_EQ(recorded.own->pauses[0].TimeStamp, pausedAt);
    EXPECT_EQ(recorded.own->pauses[0].Name, "Pause");
    EXPECT_EQ(recorded.own->pauses[0].Type, "Pause");
    EXPECT_FALSE(recorded.own->pauses[1].Paused);
    EXPECT_EQ(recorded.own->pauses[1].TimeStamp, Now());
    // A resume without a pause before it must send nothing, so the count stays at 2.
    framework.OnAppPause(false);
    EXPECT_EQ(recorded.own->pauses.size(), 2u);

    // A second pause adds to the first; the effective time leaves both out.
    Wait(2000);
    framework.OnAppPause(true);
    Wait(4000);
    // The second pause lasts 4000, which brings the total to 8000 + 4000 = 12000.
    framework.OnAppPause(false);
    EXPECT_DOUBLE_EQ(framework.TimeInPause(), 12000);
    // The clock now stands 15000 ms after the start. Less the 12000 paused, 3000 remain: 1000
    // before the first pause and 2000 between the two.
    session->UpdateAnalyticsSessionData();
    EXPECT_EQ(session->Value.EffectiveTime, "3000");
}

// A view's time on screen runs from its opening to its closing; a close of a view never opened
// reports 0.
TEST_F(GGAnalyticsTest, ViewsCarryTheirOpenAndCloseTimes) {
    std::shared_ptr<SO::SO_ViewEvent> lobby = ViewEvent();
    std::shared_ptr<SO::SO_ViewEvent> shop = ViewEvent();
    RecordedFramework recorded(session, {lobby, shop});
    lobby->Trigger("Lobby", true);
    // Taken before the wait, since the opening must carry the time at which the view was opened.
    const std::string openedAt = Now();
    Wait(2500);
    // Closes the view 2500 ms after it opened; the shop, closed on the next line without an
    // opening, has nothing to count from.
    lobby->Trigger("Lobby", false);
    shop->Trigger("Shop", false);
    ASSERT_EQ(recorded.own->views.size(), 3u);
    // This and the two references below point into a vector that grows with each view event.
    // Growth can move its elements, so they are read before another event is raised.
    const AnalyticsViewModel& opened = recorded.own->views[0];
    EXPECT_EQ(opened.Name, "Lobby");
    EXPECT_TRUE(opened.IsOpen);
    EXPECT_EQ(opened.TimeStamp, openedAt);
    EXPECT_EQ(opened.TimeInView, "0");
    EXPECT_EQ(opened.Type, "view");
    const AnalyticsViewModel& closed = recorded.own->views[1];
    EXPECT_EQ(closed.Name, "Lobby");
    EXPECT_FALSE(closed.IsOpen);
    EXPECT_EQ(closed.TimeInView, "2500");
    const AnalyticsViewModel& neverOpened = recorded.own->views[2];
    EXPECT_EQ(neverOpened.Name, "Shop");
    EXPECT_EQ(neverOpened.TimeInView, "0");
    // Each sender got the same view.
    ASSERT_EQ(recorded.attribution->views.size(), 3u);
    EXPECT_EQ(recorded.attribution->views[1].TimeInView, "2500");

    // The test trigger raises the view event with the current view's name.
    std::vector<std::string> raised;
    // Added only after the earlier triggers, so the list holds nothing but the name raised by
    // TriggerTest. The lobby is closed by then, yet its name is still the current one.
    lobby->AddListener([&](const std::string& name) { raised.push_back(name); });
    lobby->TriggerTest();
    EXPECT_EQ(raised, std::vector<std::string>{"Lobby"});
}

// The model is read from the engagement sender, while the other tests mostly read the own one, so
// this also shows that the details of a press reach a sender other than the own.
TEST_F(GGAnalyticsTest, AButtonPressCarriesItsNameRouteAndTime) {
    RecordedFramework recorded(session);
    recorded.framework->ButtonClicked("PlayButton", "Lobby/Play");
    ASSERT_EQ(recorded.engagement->buttons.size(), 1u);
    const AnalyticsButtonModel& button = recorded.engagement->buttons[0];
    EXPECT_EQ(button.Name, "PlayButton");
    EXPECT_EQ(button.Route, "Lobby/Play");
    EXPECT_EQ(button.TimeStamp, Now());
    EXPECT_EQ(button.Type, "button");
}

// The session's fields at its start, its effective time outside pauses at its finish, and its
// defaults afterwards.
TEST_F(GGAnalyticsTest, TheSessionModelHoldsItsFieldsFromStartToFinish) {
    // Must be in place before StartSession, because the Locale expected below comes from this
    // manager.
    manager->localizationManager = LocalizationManager::LoadFromAssets();
    // Fixes the connection type, which would otherwise depend on the machine running the test;
    // TearDown removes the override.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    RecordedFramework recorded(session);
    GGAnalytics& framework = *recorded.framework;
    framework.StartSession("eu-west-1:p-1", "game-1");
    // Starting a session fills many fields but raises a single notice, so listeners see the model
    // once, complete.
    EXPECT_EQ(notices, 1);
    const AnalyticsSessionModel& value = session->Value;
    EXPECT_EQ(value.PlayerId, "eu-west-1:p-1");
    // The session has no id yet: StartSession has run, but no answer has been passed to
    // OnSessionResponse.
    EXPECT_EQ(value.Id, "");
    EXPECT_EQ(value.BundleId, "com.vederire.zuv");
    EXPECT_EQ(value.GameId, "game-1");
    EXPECT_EQ(value.Locale, manager->localizationManager->GetSystemLanguageISO());
    EXPECT_FALSE(value.Locale.empty());
    EXPECT_EQ(value.Location, "Unknown");
    EXPECT_EQ(value.TimeStampStart, Now());
    EXPECT_EQ(value.EffectiveTime, "0");
    EXPECT_TRUE(value.ActiveSession);
    EXPECT_EQ(value.IpAddress, "");
    EXPECT_EQ(value.OS, Engine::Device::OperatingSystem());
    EXPECT_EQ(value.DeviceModel, Engine::Device::DeviceModel());
    EXPECT_EQ(value.ConnectionType, "ReachableViaCarrierDataNetwork");

    Wait(4000);
    framework.OnAppPause(true);
    Wait(6000);
    framework.OnAppPause(false);
    Wait(1500);
    AnalyticsSessionModel atFinish;
    // FinishSession resets the model before it returns, so the final values can only be seen from
    // inside the notice. Each notice overwrites the copy, so the checks below also need the reset
    // to raise no further one.
    session->OnValueChanged.Add([&] { atFinish = session->Value; });
    framework.FinishSession();
    // The session ran 4000 + 6000 + 1500 = 11500 ms, of which 6000 were paused, leaving 5500.
    EXPECT_EQ(atFinish.EffectiveTime, "5500");
    EXPECT_FALSE(atFinish.ActiveSession);
    EXPECT_EQ(atFinish.PlayerId, "eu-west-1:p-1");
    // Then back to the defaults.
    EXPECT_EQ(session->Value.ToJson(), AnalyticsSessionModel().ToJson());
    // The paused time is reset with the model; otherwise it would be taken off the effective time
    // of the next session.
    EXPECT_DOUBLE_EQ(session->m_pausedTime, 0);
}

// The clock does not move between start and finish, so the result must be exactly 0. The copy is
// taken inside the notice because the model is back at its defaults when FinishSession returns.
TEST_F(GGAnalyticsTest, ASessionFinishedRightAfterItsStartHasNoEffectiveTime) {
    RecordedFramework recorded(session);
    recorded.framework->StartSession("eu:p-1", "game-1");
    AnalyticsSessionModel atFinish;
    session->OnValueChanged.Add([&] { atFinish = session->Value; });
    recorded.framework->FinishSession();
    EXPECT_EQ(atFinish.EffectiveTime, "0");
    EXPECT_FALSE(atFinish.ActiveSession);
    EXPECT_EQ(session->Value.TimeStampStart, "0");
    EXPECT_EQ(session->Value.OS, "Unknown");
    // A start stamp that is no number gives no effective time.
    session->Value.TimeStampStart = "soon";
    EXPECT_DOUBLE_EQ(session->CalculateEffectiveTime(), 0);
}

// A null answer stands for the failed start. It must raise exactly one notice and clear the id and
// the active flag, but keep the player.
TEST_F(GGAnalyticsTest, AFailedSessionStartLeavesTheSessionInactiveWithoutAnId) {
    RecordedFramework recorded(session);
    recorded.framework->StartSession("eu:p-1", "game-1");
    // Puts an id in place so that its clearing can be seen; after StartSession alone the id would
    // be empty anyway.
    session->Value.Id = "old-id";
    const int before = notices;
    recorded.framework->OnSessionResponse(nullptr);
    EXPECT_EQ(notices, before + 1);
    EXPECT_FALSE(session->Value.ActiveSession);
    EXPECT_EQ(session->Value.Id, "");
    EXPECT_EQ(session->Value.PlayerId, "eu:p-1");
}

// The own sender is switched off: it keeps nothing, makes no server calls and changes nothing.
TEST_F(GGAnalyticsTest, TheOwnSenderIsSwitchedOff) {
    // Stops the build if the sender is switched on, because the expectations below hold only for
    // the disabled one.
    static_assert(!GGAnalyticsDataSender::ENABLED);
    auto framework = GGAnalytics::Create();
    framework->StartSession("eu:p-1", "game-1");
    framework->SendCustomStringEvent("AppOpened");
    framework->ButtonClicked("Play", "Lobby");
    framework->OnAppPause(true);
    framework->OnAppPause(false);
    SessionData answer;
    // Differs from the 60 expected at the end, which shows that the disabled sender does not take
    // over the interval of the answer.
    answer.interval = 5;
    framework->OnSessionResponse(&answer);
    GGAnalyticsDataSender& own = *framework->m_analyticsDataSender;
    EXPECT_EQ(own.BufferedEvents(), 0u);
    EXPECT_FALSE(own.HasServerCalls());
    EXPECT_EQ(own.GetMaxInactivityTime(), 60);
}

// The connector hands the app's pause and return to the framework it holds.
TEST_F(GGAnalyticsTest, TheConnectorForwardsTheAppsPauseToTheFramework) {
    auto* connector = Engine::GameObject::Create("AnalyticsConnector")->AddComponent<AnalyticsConnector>();
    GGAnalytics* framework = GGAnalytics::Of(connector);
    ASSERT_NE(framework, nullptr);
    // Pauses the application itself instead of calling the framework, so the whole way through the
    // connector is covered.
    run.app().SetPaused(true);
    EXPECT_TRUE(framework->Paused());
    Wait(7000);
    run.app().SetPaused(false);
    EXPECT_FALSE(framework->Paused());
    EXPECT_DOUBLE_EQ(framework->TimeInPause(), 7000);
    Engine::Destroy(connector->gameObject());
}

// The session log's batch: four quoted members, then the events' own JSON; PlayerId stays out.
TEST_F(GGAnalyticsTest, TheBufferJsonIsWrittenMemberByMember) {
    BufferData empty;
    EXPECT_EQ(empty.ToJson(),
              R"({ "Id":"","ActiveSession":"False","TimeStamp":"","EffectiveTime":"","Data":[]})");

    AnalyticsSessionModel value;
    value.PlayerId = "eu:p-1";
    value.Id = "session-1";
    value.EffectiveTime = "2500";
    value.ActiveSession = true;
    auto view = std::make_shared<AnalyticsViewModel>();
    view->Name = "Lobby";
    view->TimeStamp = "5";
    auto button = std::make_shared<AnalyticsButtonModel>();
    // The quote inside the name must come out as \" in the JSON, so that it does not end the
    // string early.
    button->Name = "Pl\"ay";
    button->Route = "Lobby";
    BufferData buffer;
    // The time stamp is taken from the clock at this call, not from the session. ActiveSession
    // becomes the quoted text "True", whereas IsOpen in the view's own JSON is a bare true.
    buffer.UpdateData(value, {view, button});
    EXPECT_EQ(buffer.PlayerId, "eu:p-1");
    EXPECT_EQ(buffer.TimeStamp, Now());
    EXPECT_EQ(buffer.ToJson(),
              R"({ "Id":"session-1","ActiveSession":"True","TimeStamp":")" + Now() +
                  R"(","EffectiveTime":"2500","Data":[)"
                  R"({"Name":"Lobby","TimeStamp":"5","Type":"view","IsOpen":true,"TimeInView":"0"},)"
                  R"({"Name":"Pl\"ay","TimeStamp":"0","Type":"button","Route":"Lobby"}]})");

    // A quote in a member's value cannot close its string.
    buffer.Id = "a\",\"PlayerId\":\"x";
    const std::string json = buffer.ToJson();
    EXPECT_NE(json.find(R"("Id":"a\",\"PlayerId\":\"x")"), std::string::npos);
    EXPECT_EQ(json.find("\"PlayerId\":\"x\""), std::string::npos);
}

// Name, TimeStamp and Type come first in that order, and the fields of the derived model follow.
// The strings are compared whole, so reordering the fields or changing a default fails here.
TEST_F(GGAnalyticsTest, TheModelsWriteTheirBaseFieldsFirst) {
    AnalyticsPauseModel pause;
    pause.TimeStamp = "7";
    pause.Paused = true;
    EXPECT_EQ(pause.ToJson(), R"({"Name":"Pause","TimeStamp":"7","Type":"Pause","Paused":true})");
    AnalyticsEventModel event;
    EXPECT_EQ(event.ToJson(), R"({"Name":"Unknown","TimeStamp":"0","Type":"Unknown"})");
    EXPECT_EQ(
        AnalyticsSessionModel().ToJson(),
        R"({"PlayerId":"","Id":"","BundleId":"","GameId":"","Locale":"","Location":"",)"
        R"("TimeStampStart":"0","EffectiveTime":"0","ActiveSession":false,"IpAddress":"","OS":"Unknown",)"
        R"("DeviceModel":"Unknown","ConnectionType":"Unknown"})");
    const SessionData session;
    EXPECT_EQ(session.id.size(), 36u);
    EXPECT_EQ(session.interval, 60);
}

// The log's address: the game and the player's part after the region are percent-encoded, the
// time reads year, day, month and the 12-hour clock.
TEST_F(GGAnalyticsTest, TheObjectStoreKeyOfALogFile) {
    // One log address to build; an expected value of nullopt means that no address can be made
    // from the player id.
    struct Case {
        const char* playerId;
        int hour;
        const char* folder;
        std::optional<std::string> expected;
    };
    // The player id is cut at its first colon only, so "eu:a/b?c:d" keeps "a/b?c:d", whose second
    // colon becomes %3A. Without a colon there is no player part and no path. On the 12-hour clock
    // 15 is written 03, while 0 and 12 are both written 12.
    const std::vector<Case> cases = {
        {"eu-west-1:p-7", 15, ServerAnalyticsCalls::INIT_FOLDER,
         "https://store.test/games/game%201%2Fx/logs/players/p-7/s-1/init/20260703030405.json"},
        {"eu:a/b?c:d", 0, ServerAnalyticsCalls::EVENTS_FOLDER,
         "https://store.test/games/game%201%2Fx/logs/players/a%2Fb%3Fc%3Ad/s-1/events/20260703120405.json"},
        {"eu:p-7", 12, ServerAnalyticsCalls::EVENTS_FOLDER,
         "https://store.test/games/game%201%2Fx/logs/players/p-7/s-1/events/20260703120405.json"},
        {"no-region", 9, ServerAnalyticsCalls::INIT_FOLDER, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerId);
        // March 7 at 15:04:05 becomes 20260703030405, with the day before the month. The parts are
        // valid for each row, so the result can be dereferenced unchecked.
        const Engine::DateTime at = *Engine::DateTime::FromParts(2026, 3, 7, c.hour, 4, 5);
        EXPECT_EQ(
            ServerAnalyticsCalls::LogPath("https://store.test/", "game 1/x", c.playerId, "s-1", c.folder, at),
            c.expected);
    }
}

// Clicked, the button tells its name before its own click; a press that slides off ends there.
TEST_F(GGAnalyticsTest, TheAnalyticsButtonRaisesItsNameAndEndsAPressThatSlidesOff) {
    Engine::GameObject* object = Engine::GameObject::Create("PlayNowButton");
    auto* button = object->AddComponent<AnalyticsButton>();
    button->OnButtonClick = std::make_shared<SO::SO_StringEvent>();
    std::vector<std::string> order;
    // Both listeners write to one list, so the test can compare the order of the two events and
    // not just that each was raised.
    button->OnButtonClick->AddListener(
        [&](const std::string& name) { order.push_back("analytics:" + name); });
    button->onClick.Add([&] { order.push_back("click"); });
    Engine::PointerEventData press(nullptr);
    button->OnPointerClick(press);
    EXPECT_EQ(order, (std::vector<std::string>{"analytics:PlayNowButton", "click"}));

    // Enter and down put the button in the pressed state first; without them the checks after the
    // exit would hold trivially.
    button->OnPointerEnter(press);
    button->OnPointerDown(press);
    EXPECT_TRUE(button->isPointerDown());
    button->OnPointerExit(press);
    EXPECT_FALSE(button->isPointerDown());
    EXPECT_FALSE(button->isPointerInside());

    // Without its event asset it is a plain button.
    button->OnButtonClick.reset();
    order.clear();
    button->OnPointerClick(press);
    EXPECT_EQ(order, std::vector<std::string>{"click"});
}
