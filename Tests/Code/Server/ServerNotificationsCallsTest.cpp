/*
 * Checks how the unread notification list is fetched, filtered and kept, and how read marks are
 * sent. The calls write into the notification manager's list, so the bodies fill that list with
 * Keep, start a call, wait for the callback or the update event, and then compare the ids left
 * there with the requests the loopback back end recorded. A failed fetch leaves the list as it
 * was, but marking as read empties it even when the server refuses. Bodies with several calls put
 * NextCall between them to get past the duplicate guard.
 */
#include "Code/Server/ServerNotificationsCalls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Account/NotificationManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Code/Server/JsonKeys.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Kind = NotificationData::NotificationType;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;
using Tests::WithoutNoCache;

namespace {

constexpr const char* KEY_ID = "AKIDNOTES";
constexpr const char* SECRET = "notes-secret";
constexpr const char* TOKEN = "notes-session-token";

// Builds one feed entry as JSON text. The id, the matchId made from it and the type vary;
// notificationType is 0 in each entry, so the differing kinds found in the kept list must come
// from the type text.
std::string Item(const std::string& id, const std::string& type) {
    return R"({"id":")" + id + R"(","gameId":"g-1","playerId":"p-1","matchId":"m-)" + id +
           R"(","tournId":"t-1","description":"d","read":false,"data":{"score":120.5,"rivalScore":99,)"
           R"("rivalNickname":"Bob","status":"W"},"created":"2024-05-01T10:00:00","notificationType":0,)"
           R"("type":")" +
           type +
           R"(","betType":"GG","popupNotificationModel":{"buttons":[{"type":"OK","screen":"lobby",)"
           R"("text":"Go"}],"title":"T","message":"M","type":"info"}})";
}

// The index is 0 for the first entry, so no comma leads the list, and no entries at all give
// {"items":[]}.
std::string Feed(const std::vector<std::string>& items) {
    std::string body = R"({"items":[)";
    for (std::size_t i = 0; i < items.size(); ++i) body += (i ? "," : "") + items[i];
    return body + "]}";
}

// Leaves the type text empty: the mark calls pick their ids by notificationType, which is set here
// directly.
NotificationData Kept(const std::string& id, Kind kind) {
    NotificationData n;
    n.id = id;
    n.notificationType = kind;
    return n;
}

class ServerNotificationsCallsTest : public Tests::PlatformOnLoopback {
protected:
    // Signs in after the base fixture is ready, has the back end expect that session's signature
    // under /v1/, and lets read marks succeed unless a test sets a fault.
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        notes = data->ServerManager()->notificationsCalls();
        manager_ = data->NotificationManager();
        data->ServerManager()->serverSessionData.Credentials = {KEY_ID, "", SECRET, TOKEN};
        data->UpdateLoggedExpires(3600);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        backEnd.RouteJson("PUT", "/v1/player/notifications/readed", 200, "{}");
        updated = manager_->OnNotificationsUpdated.Add([this] { ++updates; });
        loaded = manager->GetDispatcher()->AddListener("notificationsLoaded", [this] { ++loadedNotices; });
        Log::SetConfigSource([this] { return &debug; });
    }
    // The listeners capture this and are removed first, while the manager they hang on still
    // exists; the base class is torn down last.
    void TearDown() override {
        manager_->OnNotificationsUpdated.Remove(updated);
        manager->GetDispatcher()->RemoveListener("notificationsLoaded", loaded);
        Log::SetConfigSource({});
        PlatformOnLoopback::TearDown();
    }

    // Moves the clock past the window in which a repeated call is dropped, then forgets the
    // earlier requests so the next check counts from zero.
    void NextCall() {
        run.RunFor(1.1);
        backEnd.ClearRequests();
    }
    // Gives an empty result both for no list and for a list without entries. Where the difference
    // matters, the tests look at m_notifications.items themselves.
    std::vector<std::string> KeptIds() const {
        std::vector<std::string> ids;
        if (manager_->m_notifications.items)
            for (const NotificationData& n : *manager_->m_notifications.items) ids.push_back(n.id);
        return ids;
    }
    // Returns one id list per recorded read mark, in request order, and checks method and session
    // token on the way. An unreadable body is reported and added as an empty list, so the number
    // of marks stays right.
    std::vector<std::vector<std::string>> ReadMarks() const {
        std::vector<std::vector<std::string>> marks;
        for (const LoopbackRequest& r : RequestsTo("/v1/player/notifications/readed")) {
            EXPECT_EQ(r.method, "PUT");
            EXPECT_EQ(r.Header("X-Amz-Security-Token"), TOKEN);
            auto body = Engine::Json::FromJson<ServerNotificationsCalls::SetRead>(r.body);
            EXPECT_TRUE(body) << r.body;
            marks.push_back(body ? body->items : std::vector<std::string>{});
        }
        return marks;
    }
    // Zeroes the counter after storing, so an update raised by the store itself is not mistaken
    // for the one a test waits for.
    void Keep(std::vector<NotificationData> items) {
        manager_->SetNotifications(NotificationListData{std::move(items)});
        updates = 0;
    }

    ServerNotificationsCalls* notes = nullptr;
    NotificationManager* manager_ = nullptr;
    ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::LogCapture log;
    int updates = 0;
    int loadedNotices = 0;
    Engine::Event<>::Id updated = 0;
    Dispatcher::ListenerId loaded{};
};

}  // namespace

TEST(ServerNotificationsCallsKinds, OnlyTheSevenKnownKindsAreKeptExactly) {
    struct Case {
        const char* type;
        std::optional<Kind> kind;
    } cases[] = {{"MATCH_FINISHED", Kind::MATCH},
                 {"TOURN_REWARD", Kind::TOURN_REWARD},
                 {"MATCH_CHALLENGE", Kind::CHALLENGE},
                 {"TOURN_FINISHED", Kind::TOURN_FINISHED},
                 {"TOURN_CHANGED", Kind::TOURN_CHANGED},
                 {"PAYOUT_REJECTED", Kind::PAYOUT_REJECTED},
                 {"SEASON_PASS_RENEW_INSUFFICIENT_FUNDS", Kind::SEASON_PASS_RENEW_INSUFFICIENT_FUNDS},
                 {"match_finished", std::nullopt},
                 {"BANK", std::nullopt},
                 {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        NotificationData n;
        n.type = c.type;
        // Starts from a kind that no case expects, so a kind left unchanged cannot pass for a
        // mapped one.
        n.notificationType = Kind::RANKING;
        std::optional<NotificationData> made = ServerNotificationsCalls::CreateNotification(n);
        ASSERT_EQ(made.has_value(), c.kind.has_value());
        if (made) {
            EXPECT_EQ(made->notificationType, *c.kind);
        }
    }
}

// Of the four entries, 2 is dropped for its lower-case type and 4 for an unknown one, leaving 1
// and 3 in the order sent. The earlier entry "old" goes too, since the reply replaces the list.
TEST_F(ServerNotificationsCallsTest, TheUnreadListReplacesTheKeptOneWithTheKnownKindsInReplyOrder) {
    Keep({Kept("old", Kind::MATCH)});
    backEnd.RouteJson("GET", "/v1/player/notifications", 200,
                      Feed({Item("1", "MATCH_FINISHED"), Item("2", "match_finished"),
                            Item("3", "PAYOUT_REJECTED"), Item("4", "OTHER")}));
    std::vector<bool> answers;
    notes->UpdateNotifications([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);
    EXPECT_EQ(loadedNotices, 1);
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"1", "3"}));
    const NotificationData& first = (*manager_->m_notifications.items)[0];
    EXPECT_EQ(first.notificationType, Kind::MATCH);
    EXPECT_FLOAT_EQ(first.data.score, 120.5f);
    EXPECT_EQ(first.data.rivalNickname, "Bob");
    EXPECT_EQ(first.popupNotificationModel.buttons[0].screen, "lobby");
    EXPECT_EQ(first.matchId, "m-1");
    EXPECT_EQ((*manager_->m_notifications.items)[1].notificationType, Kind::PAYOUT_REJECTED);

    auto requests = RequestsTo("/v1/player/notifications");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(WithoutNoCache(requests[0].query), "read=0");
    EXPECT_EQ(requests[0].Header("X-Amz-Security-Token"), TOKEN);

    // An empty list empties the kept one and still answers true; without a callback no notice.
    NextCall();
    backEnd.RouteJson("GET", "/v1/player/notifications", 200, R"({"items":[]})");
    notes->UpdateNotifications([&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[1]);
    EXPECT_TRUE(KeptIds().empty());
    EXPECT_EQ(loadedNotices, 2);
}

// Covers a refused, a malformed and a cut-off reply. The route underneath would answer a good
// list, so the fault alone makes each fetch fail, and no update event is raised.
TEST_F(ServerNotificationsCallsTest, AFailedOrUnreadableListAnswersFalseAndKeepsTheList) {
    Keep({Kept("a", Kind::MATCH), Kept("b", Kind::BANK)});
    backEnd.RouteJson("GET", "/v1/player/notifications", 200, Feed({Item("1", "MATCH_FINISHED")}));
    for (LoopbackFault fault :
         {LoopbackFault::Status(500), LoopbackFault::Malformed(), LoopbackFault::Truncated()}) {
        NextCall();
        backEnd.Fault(fault, "/v1/player/notifications");
        std::vector<bool> answers;
        notes->UpdateNotifications([&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
        EXPECT_FALSE(answers[0]);
        EXPECT_EQ(KeptIds(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(RequestsTo("/v1/player/notifications").size(), 1u);
    }
    EXPECT_EQ(loadedNotices, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR READING NOTIFICATIONS"));
}

// With onlyMatches, the seven kept entries shrink to the five ids m, r, c, f and t; the rejected
// payout p and the season pass notice s are not sent. The local list is nevertheless emptied
// completely, including p and s.
TEST_F(ServerNotificationsCallsTest, MarkingReadSendsTheChosenIdsAndLeavesAnEmptyListWhateverTheAnswer) {
    const std::vector<NotificationData> all = {Kept("m", Kind::MATCH),
                                               Kept("r", Kind::TOURN_REWARD),
                                               Kept("c", Kind::CHALLENGE),
                                               Kept("f", Kind::TOURN_FINISHED),
                                               Kept("t", Kind::TOURN_CHANGED),
                                               Kept("p", Kind::PAYOUT_REJECTED),
                                               Kept("s", Kind::SEASON_PASS_RENEW_INSUFFICIENT_FUNDS)};
    struct Case {
        const char* name;
        bool onlyMatches;
        bool fails;
        std::vector<std::string> ids;
    } cases[] = {{"only match-related", true, false, {"m", "r", "c", "f", "t"}},
                 {"all", false, false, {"m", "r", "c", "f", "t", "p", "s"}},
                 {"all, the mark fails", false, true, {"m", "r", "c", "f", "t", "p", "s"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        Keep(all);
        if (c.fails) backEnd.Fault(LoopbackFault::Status(500), "/v1/player/notifications/readed");
        notes->SetAllNotificationsAsRead(c.onlyMatches);
        // The update event is the only sign that marking has ended, as the call takes no callback;
        // it is raised for a refused mark as well.
        ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
        EXPECT_EQ(ReadMarks(), (std::vector<std::vector<std::string>>{c.ids}));
        ASSERT_TRUE(manager_->m_notifications.items);
        EXPECT_TRUE(manager_->m_notifications.items->empty());
    }
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR SETTING NOTIFICATION AS READ"));
}

TEST_F(ServerNotificationsCallsTest, MarkingAllReadWithoutAListSendsNothingAndWithAnEmptyOneSendsNoIds) {
    Keep({});
    // Assigned directly, because Keep stores a list that is present but empty. The call then sends
    // no mark, yet it still raises the update and leaves a present, empty list.
    manager_->m_notifications = NotificationListData{};  // no list at all
    notes->SetAllNotificationsAsRead(false);
    ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
    run.Steps(3);
    EXPECT_TRUE(ReadMarks().empty());
    ASSERT_TRUE(manager_->m_notifications.items);
    EXPECT_TRUE(manager_->m_notifications.items->empty());

    NextCall();
    Keep({});
    notes->SetAllNotificationsAsRead(true);
    ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
    // The nested braces stand for one mark with no ids, as opposed to no mark at all in the first
    // half.
    EXPECT_EQ(ReadMarks(), (std::vector<std::vector<std::string>>{{}}));
    EXPECT_EQ(RequestsTo("/v1/player/notifications/readed")[0].body, R"({"items":[]})");
}

// Only "b" is sent to the server, but "a" leaves the local list as well.
TEST_F(ServerNotificationsCallsTest, MarkingOneReadSendsItsIdAndEmptiesTheList) {
    Keep({Kept("a", Kind::MATCH), Kept("b", Kind::CHALLENGE)});
    notes->SetSingleNotificationsAsRead("b");
    ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
    EXPECT_EQ(ReadMarks(), (std::vector<std::vector<std::string>>{{"b"}}));
    EXPECT_TRUE(KeptIds().empty());
}
