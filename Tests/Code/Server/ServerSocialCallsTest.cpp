/*
 * Checks the friends calls against a loopback back end: the lists, the request, response and
 * delete of a friendship, and the player search. Results do not come back through a callback but
 * as events, so the fixture listens to them and files what it hears into lists, outcomes and
 * toasts, which the tests then wait on and compare. Requests are checked for path, method, body
 * and escaping, and the log for the error line of a failure. Between calls that could look like
 * repeats a test lets more than a second pass.
 */
#include "Code/Server/ServerSocialCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/FriendsRecords.h"
#include "Code/Core/Log.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

constexpr const char* KEY_ID = "AKIDSOCIAL";
constexpr const char* SECRET = "social-secret";
constexpr const char* TOKEN = "social-session-token";

// Ann has every field the list test reads, Bob just the ids and a nickname, so a record with
// fields left out must load as well.
constexpr const char* TWO_FRIENDS =
    R"({"items":[{"playerId":"p1","friendId":"f1","nickname":"Ann","avatarIdx":2,"avatar":"a.png",)"
    R"("avatarUrl":"https://cdn.test/a.png","country":"ES","multi":3,"totalGems":40,"online":true},)"
    R"({"playerId":"p2","friendId":"f2","nickname":"Bob"}]})";

class ServerSocialCallsTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        // Texts become their own keys, so a toast can be compared with its key whatever the
        // language.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#TOAST_ACCEPT_FRIEND", "#TOAST_REJECT_FRIEND"});
        social = data->ServerManager()->socialCalls();
        // The order is access key, expiration, secret key, session token; the expiration is left
        // empty. The other three values go to ExpectSignature below as well, so both places must
        // change together.
        data->ServerManager()->serverSessionData.Credentials = {KEY_ID, "", SECRET, TOKEN};
        data->UpdateLoggedExpires(3600);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        // The log reads its settings through a pointer to a member of this fixture, which is why
        // TearDown must take the source away before the fixture goes.
        Log::SetConfigSource([this] { return &debug; });
        // TearDown removes these by position: 0 friends, 1 received, 2 sent, 3 search. A new
        // subscription in between would shift the ids onto the wrong events.
        ids.push_back(
            EventsManager::OnFriendsLoaded.Add([this](const FriendsDataList& l) { Heard("friends", l); }));
        ids.push_back(EventsManager::OnFriendsRequestLoaded.Add(
            [this](const FriendsDataList& l) { Heard("received", l); }));
        ids.push_back(EventsManager::OnFriendsRequestSentLoaded.Add(
            [this](const FriendsDataList& l) { Heard("sent", l); }));
        ids.push_back(EventsManager::OnFriendSearchResultLoaded.Add(
            [this](const FriendsDataList& l) { Heard("search", l); }));
        requestSent = EventsManager::OnFriendRequestSent.Add(
            [this](bool ok, const std::string& id) { outcomes.emplace_back("request", ok, id, ""); });
        responseSent = EventsManager::OnFriendResponseSent.Add(
            [this](bool ok, const std::string& id, const std::string& a) {
                outcomes.emplace_back("response", ok, id, a);
            });
        deleted = EventsManager::OnFriendDeleted.Add(
            [this](bool ok, const std::string& id) { outcomes.emplace_back("delete", ok, id, ""); });
        toast =
            ServerSocialCalls::OnToastShown.Add([this](const std::string& text) { toasts.push_back(text); });
    }
    // The events are static and outlast the test, and the handlers capture this fixture, so they
    // must be removed before it is destroyed.
    void TearDown() override {
        EventsManager::OnFriendsLoaded.Remove(ids[0]);
        EventsManager::OnFriendsRequestLoaded.Remove(ids[1]);
        EventsManager::OnFriendsRequestSentLoaded.Remove(ids[2]);
        EventsManager::OnFriendSearchResultLoaded.Remove(ids[3]);
        EventsManager::OnFriendRequestSent.Remove(requestSent);
        EventsManager::OnFriendResponseSent.Remove(responseSent);
        EventsManager::OnFriendDeleted.Remove(deleted);
        ServerSocialCalls::OnToastShown.Remove(toast);
        Log::SetConfigSource({});
        PlatformOnLoopback::TearDown();
    }

    void Heard(const std::string& which, const FriendsDataList& list) { lists.emplace_back(which, list); }
    // Runs a little over a second, past the time in which the transport drops an identical
    // request.
    void NextCall() { run.RunFor(1.1); }

    ServerSocialCalls* social = nullptr;
    ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::LogCapture log;
    std::vector<std::pair<std::string, FriendsDataList>> lists;
    // Kind of call, success, friend id, action. The action is empty except for a response.
    std::vector<std::tuple<std::string, bool, std::string, std::string>> outcomes;
    std::vector<std::string> toasts;
    std::vector<Engine::Event<const FriendsDataList&>::Id> ids;
    Engine::Event<bool, const std::string&>::Id requestSent = 0;
    Engine::Event<bool, const std::string&, const std::string&>::Id responseSent = 0;
    Engine::Event<bool, const std::string&>::Id deleted = 0;
    Engine::Event<const std::string&>::Id toast = 0;
};

}  // namespace

// The three calls share one reply, so the path and the event name are what tells them apart:
// requests is the sent list and requests/me the received one.
TEST_F(ServerSocialCallsTest, EachListIsAskedForOnItsPathAndRaisedAsItsEvent) {
    struct Case {
        const char* path;
        const char* event;
        std::function<void(ServerSocialCalls&)> call;
    } cases[] = {
        {"/v1/player/friends", "friends", [](ServerSocialCalls& s) { s.GetFriendsList(); }},
        {"/v1/player/friends/requests", "sent", [](ServerSocialCalls& s) { s.GetRequestSentList(); }},
        {"/v1/player/friends/requests/me", "received",
         [](ServerSocialCalls& s) { s.GetFriendshipRequestList(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        backEnd.ClearRequests();
        lists.clear();
        backEnd.RouteJson("GET", c.path, 200, TWO_FRIENDS);
        c.call(*social);
        ASSERT_TRUE(StepUntil([&] { return lists.size() == 1; }));
        EXPECT_EQ(lists[0].first, c.event);
        ASSERT_EQ(lists[0].second.items.size(), 2u);
        const FriendsData& ann = lists[0].second.items[0];
        EXPECT_EQ(ann.friendId, "f1");
        EXPECT_EQ(ann.nickname, "Ann");
        EXPECT_EQ(ann.avatarUrl, "https://cdn.test/a.png");
        EXPECT_EQ(ann.totalGems, 40);
        EXPECT_TRUE(ann.online);
        EXPECT_EQ(lists[0].second.items[1].nickname, "Bob");
        ASSERT_EQ(RequestsTo(c.path).size(), 1u);
        EXPECT_EQ(RequestsTo(c.path)[0].method, "GET");
    }
}

TEST_F(ServerSocialCallsTest, AFailedOrUnreadableListIsLoggedAndRaisesNothing) {
    struct Case {
        const char* name;
        LoopbackFault fault;
    } cases[] = {{"server error", LoopbackFault::Status(500)}, {"not JSON", LoopbackFault::Malformed()}};
    backEnd.RouteJson("GET", "/v1/player/friends", 200, TWO_FRIENDS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        // The wait below looks for an error line, so the one of the previous case must be gone or
        // it would end at once.
        log.Clear();
        backEnd.ClearRequests();
        backEnd.Fault(c.fault, "/v1/player/friends");
        social->GetFriendsList();
        ASSERT_TRUE(StepUntil([&] { return log.Has(Engine::LogType::Error, "ERROR GETTING FRIENDS LIST"); }));
        // The error line may come before an event would, so two more steps are run before the
        // lists are checked to be empty.
        run.Steps(2);
        EXPECT_TRUE(lists.empty());
    }
}

TEST_F(ServerSocialCallsTest, ARequestSendsTheIdInItsBodyAndRaisesItsOutcome) {
    backEnd.RouteJson("POST", "/v1/player/friends/requests", 200, "{}");
    social->SendFriendshipRequest("f 1/2");
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0],
              std::make_tuple(std::string("request"), true, std::string("f 1/2"), std::string()));
    const auto sent = RequestsTo("/v1/player/friends/requests");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // In a JSON body the space and the slash stay as they are; compare the delete, where the id is
    // part of the path.
    EXPECT_EQ(sent[0].body, R"({"friendId":"f 1/2"})");

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/friends/requests");
    social->SendFriendshipRequest("f9");
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes[1], std::make_tuple(std::string("request"), false, std::string("f9"), std::string()));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR SENDING FRIEND REQUEST TO ID f9"));
}

TEST_F(ServerSocialCallsTest, AResponseRaisesItsOutcomeAndToastsOnlyAcceptAndReject) {
    backEnd.RouteJson("PUT", "/v1/player/friends/response", 200, "{}");
    // The outcome is raised for all three actions, the toast just for A and R.
    struct Case {
        const char* action;
        std::vector<std::string> toasts;
    } cases[] = {{"A", {"#TOAST_ACCEPT_FRIEND"}}, {"R", {"#TOAST_REJECT_FRIEND"}}, {"X", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        NextCall();
        backEnd.ClearRequests();
        outcomes.clear();
        toasts.clear();
        social->SendFriendshipResponse("f 1", c.action);
        ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
        EXPECT_EQ(outcomes[0],
                  std::make_tuple(std::string("response"), true, std::string("f 1"), std::string(c.action)));
        EXPECT_EQ(toasts, c.toasts);
        const auto sent = RequestsTo("/v1/player/friends/response");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "PUT");
        EXPECT_EQ(sent[0].body, std::string(R"({"friendId":"f 1","action":")") + c.action + R"("})");
    }

    NextCall();
    outcomes.clear();
    toasts.clear();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/friends/response");
    social->SendFriendshipResponse("f2", "A");
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0],
              std::make_tuple(std::string("response"), false, std::string("f2"), std::string("A")));
    // An accept that failed must not tell the player it went through, so A gives no toast here.
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR RESPONDING REQUEST TO ID=f2 ACTION =A"));
}

TEST_F(ServerSocialCallsTest, ADeleteEscapesTheIdInItsAddress) {
    backEnd.RouteJson("DELETE", "/v1/player/friends/*", 200, "{}");
    social->DeleteFriendship("f 1/&x");
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));
    EXPECT_EQ(outcomes[0],
              std::make_tuple(std::string("delete"), true, std::string("f 1/&x"), std::string()));
    // Space, slash and ampersand become %20, %2F and %26, so the id stays one path segment; the
    // event above still carries it unescaped.
    ASSERT_EQ(RequestsTo("/v1/player/friends/f%201%2F%26x").size(), 1u);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/friends/*");
    social->DeleteFriendship("f2");
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes[1], std::make_tuple(std::string("delete"), false, std::string("f2"), std::string()));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR DELETING FRIENDSHIP"));
}

TEST_F(ServerSocialCallsTest, ASearchWaitsASecondDropsSearchesMeanwhileAndEscapesTheQuery) {
    backEnd.RouteJson("GET", "/v1/player/players", 200, TWO_FRIENDS);
    // The first search starts a wait of one second and bob comes while it runs, so bob is dropped
    // and not queued: nothing is sent at 0.9 s, and at 1.1 s one request goes out, for the first
    // query.
    social->SearchForFriends("ann&q=x y");
    social->SearchForFriends("bob");
    EXPECT_TRUE(social->IsSearchingFriends());
    run.RunFor(0.9);
    EXPECT_EQ(RequestsTo("/v1/player/players").size(), 0u);
    run.RunFor(0.2);
    ASSERT_TRUE(StepUntil([&] { return lists.size() == 1; }));
    EXPECT_EQ(lists[0].first, "search");
    EXPECT_EQ(lists[0].second.items.size(), 2u);
    EXPECT_FALSE(social->IsSearchingFriends());
    const auto sent = RequestsTo("/v1/player/players");
    ASSERT_EQ(sent.size(), 1u);
    // The query is cut before noCache, whose value is left open. An unescaped & or = in the typed
    // text would have started a second q parameter.
    EXPECT_EQ(sent[0].query.substr(0, sent[0].query.find("&noCache=")), "q=ann%26q%3Dx%20y");
    // The reply's players are not written to the log.
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "Ann"));
}

// Unlike a failed friends list, a failed search still raises its event, with an empty list, so
// whoever listens hears that the search is over.
TEST_F(ServerSocialCallsTest, AFailedSearchRaisesAnEmptyListAndLetsTheNextGo) {
    backEnd.RouteJson("GET", "/v1/player/players", 200, TWO_FRIENDS);
    struct Case {
        const char* name;
        LoopbackFault fault;
    } cases[] = {{"server error", LoopbackFault::Status(500)}, {"not JSON", LoopbackFault::Malformed()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lists.clear();
        backEnd.Fault(c.fault, "/v1/player/players");
        // The case name doubles as the query, which makes the two requests differ and lets the log
        // check tell their errors apart.
        social->SearchForFriends(c.name);
        run.RunFor(1.1);
        ASSERT_TRUE(StepUntil([&] { return lists.size() == 1; }));
        EXPECT_TRUE(lists[0].second.items.empty());
        EXPECT_FALSE(social->IsSearchingFriends());
        EXPECT_TRUE(
            log.Has(Engine::LogType::Error, std::string("ERROR SEARCHING PLAYERS WITH QUERY =") + c.name));
    }
}

TEST_F(ServerSocialCallsTest, ASearchThatGetsNoAnswerDoesNotBlockTheNext) {
    backEnd.RouteJson("GET", "/v1/player/players", 200, TWO_FRIENDS);
    // Without a session the transport sends nothing and answers nothing.
    data->ServerManager()->serverSessionData.Credentials = {};
    social->SearchForFriends("ann");
    run.RunFor(1.1);
    // Waits on the flag and not on the list, since the flag is what would block the next search if
    // it stayed up.
    ASSERT_TRUE(StepUntil([&] { return !social->IsSearchingFriends(); }));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].second.items.empty());

    // These must be the values ExpectSignature was given, or the signature would not match.
    data->ServerManager()->serverSessionData.Credentials = {KEY_ID, "", SECRET, TOKEN};
    social->SearchForFriends("bob");
    run.RunFor(1.1);
    ASSERT_TRUE(StepUntil([&] { return lists.size() == 2; }));
    EXPECT_EQ(lists[1].second.items.size(), 2u);
}
