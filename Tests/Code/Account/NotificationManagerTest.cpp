/*
 * Runs the player's notification list and pending-match counts against a loopback back end, so
 * that requests, replies and events pass through the real client code. A test routes a JSON feed,
 * asks the manager to load it, steps the clock until a counter or a recorded request shows the
 * answer has arrived, and then checks the manager's state. The fixture keeps two event
 * subscriptions whose handlers fill the shared `updates` and `pushed`, which tests compare before
 * and after an action. Repeated loads need more than a second of run time between them. A derived
 * fixture adds a web socket, over which the back end pushes messages that trigger reloads.
 */
#include "Code/Account/NotificationManager.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/ControlAppFocus.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Core/TestScreens.h"

using namespace VEDErire;
using Kind = NotificationData::NotificationType;
using Tests::LoopbackFault;
using Tests::LoopbackFrame;

namespace {

constexpr const char* LIST = "/v1/player/notifications";
constexpr const char* READ = "/v1/player/notifications/readed";

// Rows are brace-initialised by position, so the field order matters. `buttons` comes last with a
// default of 0, which lets a row of four values stand for a notice without buttons.
struct Notice {
    std::string id;
    std::string type;
    std::string matchId;
    std::string tournId;
    int buttons = 0;
};

// The text is joined without any escaping, so ids and types must not contain quotes or
// backslashes. Title, message and button text carry the id, which lets a test tell from the popup
// which notice it shows.
std::string Json(const Notice& n) {
    std::string buttons;
    // The comma goes before every button but the first: 2 buttons give two objects with one comma
    // between them, and 0 leaves the array empty.
    for (int i = 0; i < n.buttons; ++i)
        buttons +=
            std::string(i ? "," : "") + R"({"type":"OK","screen":"NOWHERE","text":"Fix )" + n.id + R"("})";
    return R"({"id":")" + n.id + R"(","matchId":")" + n.matchId + R"(","tournId":")" + n.tournId +
           R"(","type":")" + n.type + R"(","popupNotificationModel":{"buttons":[)" + buttons +
           R"(],"title":"Title )" + n.id + R"(","message":"Message )" + n.id + R"("}})";
}

// An empty vector gives {"items":[]}, a valid reply with no notices.
std::string Feed(const std::vector<Notice>& notices) {
    std::string body = R"({"items":[)";
    for (std::size_t i = 0; i < notices.size(); ++i) body += (i ? "," : "") + Json(notices[i]);
    return body + "]}";
}

// The data manager's notification manager on the loopback back end, signed in.
class NotificationManagerTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDNOTES", "notes-secret", "notes-token");
        notifications = data->NotificationManager();
        ASSERT_NE(notifications, nullptr);
        // Marking notices as read sends a PUT here, so the route is set for every test of the
        // fixture.
        backEnd.RouteJson("PUT", READ, 200, "{}");
        // Both handlers capture the fixture, so their ids are kept and the handlers are removed in
        // TearDown before the platform goes down. OnMatchSockedReceived is reached through the
        // class and not through an instance, which makes its removal matter beyond this test.
        updatedId = notifications->OnNotificationsUpdated.Add([this] { ++updates; });
        pendingId = EventsManager::OnMatchSockedReceived.Add(
            [this](bool fromSocket) { pushed.push_back(fromSocket); });
    }
    void TearDown() override {
        notifications->OnNotificationsUpdated.Remove(updatedId);
        EventsManager::OnMatchSockedReceived.Remove(pendingId);
        PlatformOnLoopback::TearDown();
    }

    // Replaces the feed, asks for it and returns once the update event has been raised. A failed
    // assertion here leaves only this helper, so the calling test still runs on.
    void Load(const std::vector<Notice>& notices) {
        run.RunFor(1.1);  // past the server client's guard against the same call twice at once
        backEnd.RouteJson("GET", LIST, 200, Feed(notices));
        // Taken before Refresh, so that an earlier update can't end the wait.
        const int before = updates;
        notifications->Refresh();
        ASSERT_TRUE(StepUntil([&] { return updates > before; }));
    }
    // An absent list and an empty one both come back as an empty vector, so callers can't tell the
    // two apart.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        if (notifications->GetNotifications().items)
            for (const NotificationData& n : *notifications->GetNotifications().items) ids.push_back(n.id);
        return ids;
    }

    NotificationManager* notifications = nullptr;
    int updates = 0;
    // One entry for each OnMatchSockedReceived event, in order: its size counts the events and its
    // values tell whether they came from the socket.
    std::vector<bool> pushed;
    Engine::Event<>::Id updatedId = 0;
    Engine::Event<bool>::Id pendingId = 0;
};

TEST_F(NotificationManagerTest, ALoadedListKeepsOneNoticePerIdAndOnlyTheKnownKinds) {
    EXPECT_FALSE(notifications->PendingNotifications());
    // Seven records go in and five stay. "n-2" falls out for its kind and the second "n-1" for its
    // id, so the first record of an id wins and "t-9" is lost with the later one.
    Load({{"n-1", "MATCH_FINISHED", "m-1", ""},
          {"n-2", "SOMETHING_NEW", "m-2", ""},
          {"n-1", "TOURN_REWARD", "", "t-9"},
          {"n-3", "MATCH_CHALLENGE", "m-3", ""},
          {"n-4", "TOURN_REWARD", "", "t-4"},
          {"n-5", "TOURN_FINISHED", "", "t-5"},
          {"n-6", "TOURN_CHANGED", "m-1", "t-6"}});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"n-1", "n-3", "n-4", "n-5", "n-6"}));
    // Calling rfind with position 0 can only match at the start, so this checks that the query
    // begins with "read=0" and leaves later parameters free.
    EXPECT_EQ(RequestsTo(LIST).back().query.rfind("read=0", 0), 0u) << RequestsTo(LIST).back().query;
    EXPECT_TRUE(notifications->PendingNotifications());
    EXPECT_TRUE(notifications->HasPendingNotificationsOfType(Kind::CHALLENGE));
    EXPECT_FALSE(notifications->HasPendingNotificationsOfType(Kind::PAYOUT_REJECTED));

    struct Case {
        const char* id;
        bool match;
        bool tourn;
    } cases[] = {
        {"m-1", true, false},   // MATCH (the TOURN_CHANGED notice names it as a match only)
        {"m-2", false, false},  // dropped with its unknown kind
        {"m-3", true, false},   // CHALLENGE
        {"t-4", false, true},   // TOURN_REWARD
        {"t-5", false, false},  // TOURN_FINISHED does not count
        {"t-6", false, true},   // TOURN_CHANGED
        {"t-9", false, false},  // the repeated id's record was not kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(notifications->IsPendingMatch(c.id), c.match);
        EXPECT_EQ(notifications->IsPendingTourn(c.id), c.tourn);
    }

    // A failed reload keeps the list and raises nothing.
    run.RunFor(1.1);
    backEnd.Fault(LoopbackFault::Status(500), LIST);
    const int before = updates;
    bool answered = false;
    // A failed load raises no update, so the wait rests on the callback, which runs on failure
    // too.
    notifications->GetNotificationOnDemand([&] { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(updates, before);
    EXPECT_EQ(Ids().size(), 5u);

    // Marking the match notices read sends their ids and empties the list.
    notifications->SetAllNotificationsRead(true);
    // Waits for both effects, because the list may empty before or after the request is recorded.
    ASSERT_TRUE(StepUntil([&] { return Ids().empty() && !RequestsTo(READ).empty(); }));
    EXPECT_EQ(RequestsTo(READ).back().body, R"({"items":["n-1","n-3","n-4","n-5","n-6"]})");
    EXPECT_FALSE(notifications->PendingNotifications());
}

TEST_F(NotificationManagerTest, PendingCountsFollowTheirRecordsAndAGameIsTakenOffOnce) {
    MatchesPendingMessage message;
    message.pendingHistoryNotifications = 5;
    // The counts add up to 8 while the history total is 5, which shows that the total is taken
    // from the record and not summed. The entry with an empty game id can't be looked up: asking
    // for "" gives 0.
    message.matchesPendingData = {{"g-1", 3}, {"", 4}, {"g-2", 1}};
    message.isFromSocket = true;
    notifications->LoadMatchesPendingByGetPlayerData(message);
    // With the player data: not from the socket, whatever the record says.
    EXPECT_EQ(pushed, (std::vector<bool>{false}));
    EXPECT_EQ(notifications->GetPendingHistoryNotifications(), 5);
    EXPECT_EQ(notifications->GetGameNotifications("g-1"), 3);
    EXPECT_EQ(notifications->GetGameNotifications(""), 0);
    EXPECT_EQ(notifications->GetGameNotifications("g-9"), 0);

    // Removing a game takes its count off the total, 5 - 3 = 2, and sets its own count to 0. A
    // second removal therefore has nothing left to subtract, and neither one raises the event.
    notifications->RemoveGameNotifications("g-1");
    EXPECT_EQ(notifications->GetPendingHistoryNotifications(), 2);
    EXPECT_EQ(notifications->GetGameNotifications("g-1"), 0);
    notifications->RemoveGameNotifications("g-1");
    EXPECT_EQ(notifications->GetPendingHistoryNotifications(), 2);
    EXPECT_EQ(pushed.size(), 1u);

    // A later record replaces the per-game counts.
    message.matchesPendingData = {{"g-3", 2}};
    notifications->LoadMatchesPendingByGetPlayerData(message);
    EXPECT_EQ(notifications->GetGameNotifications("g-2"), 0);
    EXPECT_EQ(notifications->GetGameNotifications("g-3"), 2);
}

TEST_F(NotificationManagerTest, ThePopupShowsTheFirstNoticeWithOneButtonAndOnlyBackRunsTheContinuation) {
    Tests::TestLobby lobby{run};
    Tests::LobbyScreens screens;
    screens.popups = {PopupTypes::CONFIRM};
    lobby.Enter(manager, screens);
    Tests::TestPopup* confirm = Tests::PopupNamed(lobby.ui(), PopupTypes::CONFIRM);
    ASSERT_NE(confirm, nullptr);
    // The popup needs one of two kinds, PAYOUT_REJECTED or the season-pass one, with exactly one
    // button. "n-1" is of another kind, "n-2" has two buttons and "n-3" none, so "n-4" is shown;
    // "n-5" would also do but comes later.
    const std::vector<Notice> notices = {{"n-1", "MATCH_FINISHED", "m-1", ""},
                                         {"n-2", "PAYOUT_REJECTED", "", "", 2},
                                         {"n-3", "SEASON_PASS_RENEW_INSUFFICIENT_FUNDS", "", "", 0},
                                         {"n-4", "PAYOUT_REJECTED", "", "", 1},
                                         {"n-5", "SEASON_PASS_RENEW_INSUFFICIENT_FUNDS", "", "", 1}};
    backEnd.RouteJson("GET", LIST, 200, Feed(notices));

    int continued = 0;
    notifications->GetNotificationOnDemand([&] { ++continued; });
    ASSERT_TRUE(StepUntil([&] { return confirm->inits == 1 && !RequestsTo(READ).empty(); }));
    // Stops the test before the indexed reads below, the highest of which is 8.
    ASSERT_GE(confirm->args.size(), 9u);
    EXPECT_EQ(confirm->Text(0), "Title n-4");
    EXPECT_EQ(confirm->Text(1), "Message n-4");
    EXPECT_EQ(confirm->Text(2), "Fix n-4");
    EXPECT_TRUE(std::any_cast<bool>(confirm->args[5]));   // back button
    EXPECT_FALSE(std::any_cast<bool>(confirm->args[6]));  // no decline button
    EXPECT_EQ(confirm->Text(8), "CANCEL");
    // Only the notice shown is reported as read, although the whole local list is emptied
    // afterwards.
    EXPECT_EQ(RequestsTo(READ).back().body, R"({"items":["n-4"]})");
    ASSERT_TRUE(StepUntil([&] { return Ids().empty(); }));  // emptied once marked read
    // Confirming leads on (to no known screen here) and skips the continuation.
    std::any_cast<std::function<void()>>(confirm->args[3])();
    EXPECT_EQ(continued, 0);

    // The next time going back runs it.
    run.RunFor(1.1);
    backEnd.ClearRequests();
    notifications->GetNotificationOnDemand([&] { ++continued; });
    // `inits` keeps counting across openings. The route still serves the same feed, so "n-4" comes
    // up a second time.
    ASSERT_TRUE(StepUntil([&] { return confirm->inits == 2; }));
    std::any_cast<std::function<void()>>(confirm->args[4])();
    EXPECT_EQ(continued, 1);

    // Nothing of the two kinds: the kept continuation runs, then the list is announced.
    run.RunFor(1.1);
    backEnd.RouteJson("GET", LIST, 200, Feed({notices[0]}));
    int before = updates;
    const int shown = confirm->inits;
    notifications->GetNotificationOnDemand([&] { ++continued; });
    ASSERT_TRUE(StepUntil([&] { return continued == 2; }));
    EXPECT_EQ(updates, before + 1);
    // A season-pass notice without a button is passed over: the continuation, and no notice.
    run.RunFor(1.1);
    backEnd.RouteJson("GET", LIST, 200, Feed({notices[0], notices[2]}));
    before = updates;
    notifications->GetNotificationOnDemand([&] { ++continued; });
    ASSERT_TRUE(StepUntil([&] { return continued == 3; }));
    EXPECT_EQ(updates, before);
    EXPECT_EQ(confirm->inits, shown);
    // ShowNotification with nothing to show runs the kept continuation again.
    notifications->ShowNotification();
    EXPECT_EQ(continued, 4);
}

// Regaining focus reads the balance and the notifications again, but only in the open lobby, for a
// signed-in player and while nothing (a video playing) blocks focus updates.
TEST_F(NotificationManagerTest, RegainingFocusReadsBalanceAndNotificationsOnlyInAnOpenUnblockedLobby) {
    auto* focus = manager->GetComponent<ControlAppFocus>();
    ASSERT_NE(focus, nullptr);
    backEnd.RouteJson("GET", LIST, 200, Feed({}));
    struct Case {
        const char* name;
        bool open, logged, blocked, reads;
    };
    // The first row meets all three conditions and each other row breaks just one of them, so a
    // wrong read points to the condition that was ignored.
    for (const Case& c :
         {Case{"open lobby", true, true, false, true}, Case{"blocked", true, true, true, false},
          Case{"lobby closed", false, true, false, false}, Case{"signed out", true, false, false, false}}) {
        SCOPED_TRACE(c.name);
        run.RunFor(1.1);  // past the server client's guard against the same call twice at once
        // Leaves only the requests of the current row to be counted.
        backEnd.ClearRequests();
        manager->zuvIsOpen = c.open;
        data->logged = c.logged;
        // Passing true blocks the reads on focus and false allows them, the reverse of what the
        // method's name suggests.
        manager->SetUpdateOnApplicationFocus(c.blocked);
        focus->OnApplicationFocus(true);
        if (c.reads) {
            ASSERT_TRUE(
                StepUntil([&] { return !RequestsTo(LIST).empty() && !RequestsTo("/v1/player").empty(); }));
        } else {
            // There is no event to wait for when nothing should be sent, so a few steps give an
            // unwanted request time to show up.
            run.Steps(5);
            EXPECT_TRUE(RequestsTo(LIST).empty());
            EXPECT_TRUE(RequestsTo("/v1/player").empty());
        }
    }
    // The last row leaves the lobby marked as open, so this is put back before TearDown.
    manager->SetUpdateOnApplicationFocus(false);
    manager->zuvIsOpen = false;
}

// The push channel on the loopback back end.
class NotificationManagerPushTest : public NotificationManagerTest {
protected:
    void SetUp() override {
        // The settings and the socket handler are in place before the inherited SetUp runs, which
        // is why that call comes last.
        std::string json = Tests::SettingsOverride::PointAt(backEnd);
        const std::string host = "127.0.0.1:" + std::to_string(backEnd.WssPort());
        // Inserts in front of the last character, so the JSON must end in its closing brace with
        // nothing after it, and must already hold a member for the leading comma to follow.
        json.insert(json.size() - 1, R"(,"WebsocketsEndpoints":{"SAND_BOX":")" + host + R"("})");
        settings.Write(json);
        // Only a ping gets a reply; for other frames the empty vector means that nothing is sent
        // back.
        backEnd.AcceptSockets("/sandbox", [](int, const LoopbackFrame& frame) {
            if (frame.data.find(R"("action":"ping")") != std::string::npos)
                return std::vector<LoopbackFrame>{{false, R"({"action":"pong","timeStamp":1})"}};
            return std::vector<LoopbackFrame>{};
        });
        NotificationManagerTest::SetUp();
    }
    WebsocketsWrapper& Push() { return *manager->GetWebsocketsWrapper(); }
    // Manager() is tested for null first, so this can be polled while the connection is still
    // being set up.
    bool Proven() { return Push().Manager() && Push().Manager()->State() == SocketManager::States::Open; }
};

TEST_F(NotificationManagerPushTest, TheListReloadsOnConnectAndOnEachListedPushAndPendingCountsApply) {
    backEnd.RouteJson("GET", LIST, 200, Feed({{"n-1", "MATCH_FINISHED", "m-1", ""}}));
    data->GetLocalData()->SetCredentials(R"({"playerId":"p1","Auth":"auth-t","SessionId":"s-2"})", true);
    data->logged = true;
    manager->InitWebSocket();
    // Connecting alone loads the list once; no Refresh is called here.
    ASSERT_TRUE(StepUntil([&] { return Proven() && updates == 1; }));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"n-1"}));
    const int socket = backEnd.Sockets().back().id;

    const char* kinds[] = {"matchEnd",
                           "tournEnd",
                           "challenge",
                           "playerRealBalanceChange",
                           "playerFakeBalanceChange",
                           "playerStarsBalanceChange",
                           "onPlayerTournChange"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        // Without this pause the reload could fall within a second of the last one and be dropped
        // as a repeat.
        run.RunFor(1.1);
        const int before = updates;
        backEnd.SendText(socket, std::string(R"({"action":")") + kind + R"("})");
        ASSERT_TRUE(StepUntil([&] { return updates == before + 1; }));
    }
    // One load on connecting and one for each of the seven kinds: 1 + 7 = 8.
    EXPECT_EQ(RequestsTo(LIST).size(), 8u);

    // 23: the counts, announced as from the socket; a kind not listed reloads nothing.
    run.RunFor(1.1);
    // Sent ahead of the pending counts on the same socket, so it has already been delivered when
    // those take effect. The pause before it keeps the repeat guard from hiding a reload.
    backEnd.SendText(socket, R"({"action":"rankEnd"})");
    backEnd.SendText(
        socket, R"({"action":"matchesPending","pendingHistoryNotifications":4,)"
                R"("matchesPendingData":[{"gameId":"g-1","pendingMatchesCounter":4}],"isFromSocket":true})");
    ASSERT_TRUE(StepUntil([&] { return !pushed.empty(); }));
    EXPECT_EQ(pushed, (std::vector<bool>{true}));
    EXPECT_EQ(notifications->GetGameNotifications("g-1"), 4);
    EXPECT_EQ(RequestsTo(LIST).size(), 8u);
}

}  // namespace
