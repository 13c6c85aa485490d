/*
 * Runs the friends model against a loopback back end that serves both the HTTP routes and the push
 * channel. SetUp prepares the settings and routes and records each finish event; OpenChannel then
 * signs in, connects and waits for the three lists: friends, received requests and sent requests.
 * From there the tests send requests, answers, deletions and pushed frames and compare the lists,
 * the update notices and the HTTP calls made. Listener counts are set to zero after subscribing,
 * since a listener added to a loaded list is called at once.
 */
#include "Code/Account/SocialFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::LoopbackFrame;

namespace {

using Outcome = std::pair<bool, std::string>;

// This path is also the beginning of the three below, which lets a test pick out all friends
// traffic by prefix.
constexpr const char* FRIENDS = "/v1/player/friends";
constexpr const char* REQUESTS_ME = "/v1/player/friends/requests/me";
// Serves two purposes by method: GET lists the sent requests and POST sends a new one, so the
// tests count calls by method as well as by path.
constexpr const char* REQUESTS = "/v1/player/friends/requests";
constexpr const char* RESPONSE = "/v1/player/friends/response";

// Builds one friend record as JSON. An empty playerId falls back to the friendId; only the
// deletion test gives two different ids. The texts go in without escaping, so they must hold no
// quotes or backslashes.
std::string Record(const std::string& id, const std::string& nickname, bool online,
                   const std::string& playerId = "") {
    return R"({"playerId":")" + (playerId.empty() ? id : playerId) + R"(","friendId":")" + id +
           R"(","nickname":")" + nickname + R"(","online":)" + (online ? "true" : "false") + "}";
}

// Wraps the records in an items array, with a comma before each but the first; no records give an
// empty array.
std::string List(const std::vector<std::string>& records) {
    std::string body = R"({"items":[)";
    for (std::size_t i = 0; i < records.size(); ++i) body += (i ? "," : "") + records[i];
    return body + "]}";
}

// Turns a list into short texts in list order, with a plus for a player who is online, so "bob+"
// checks name, place and state at once. A list never loaded gives the same empty result as an
// empty one, so tests that care look at the optional itself.
std::vector<std::string> Nicknames(const std::optional<FriendsDataList>& list) {
    std::vector<std::string> names;
    if (list)
        for (const FriendsData& f : list->items) names.push_back(f.nickname + (f.online ? "+" : ""));
    return names;
}

FriendsData Player(const std::string& id, const std::string& nickname) {
    FriendsData f;
    f.playerId = id;
    f.friendId = id;
    f.nickname = nickname;
    return f;
}

// The data manager's friends model, signed in on the loopback back end with its push channel there.
class SocialFacadeTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        std::string json = Tests::SettingsOverride::PointAt(backEnd);
        const std::string host = "127.0.0.1:" + std::to_string(backEnd.WssPort());
        // The socket host is inserted just before the last character, which has to be the closing
        // brace of the settings object. The settings are written and the socket route is added
        // before the base SetUp runs.
        json.insert(json.size() - 1, R"(,"WebsocketsEndpoints":{"SAND_BOX":")" + host + R"("})");
        settings.Write(json);
        backEnd.AcceptSockets("/sandbox", [](int, const LoopbackFrame& frame) {
            if (frame.data.find(R"("action":"ping")") != std::string::npos)
                return std::vector<LoopbackFrame>{{false, R"({"action":"pong","timeStamp":1})"}};
            return std::vector<LoopbackFrame>{};
        });
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDTEST", "test-secret", "test-token");
        social = data->GetSocialFacade();
        ASSERT_NE(social, nullptr);
        // The records are out of order on purpose and f-2 comes twice, with another nickname and
        // state, so sorting and the handling of duplicates both show in the loaded list.
        backEnd.RouteJson("GET", FRIENDS, 200,
                          List({Record("f-1", "zoe", false), Record("f-2", "Ann", false),
                                Record("f-3", "bob", true), Record("f-2", "Ann again", true)}));
        backEnd.RouteJson("GET", REQUESTS_ME, 200,
                          List({Record("r-2", "Yan", true), Record("r-1", "amy", false)}));
        backEnd.RouteJson("GET", REQUESTS, 200, List({Record("s-1", "Sam", false)}));
        backEnd.RouteJson("POST", REQUESTS, 200, "{}");
        backEnd.RouteJson("PUT", RESPONSE, 200, "{}");
        // The wildcard covers any friend id, since the id to delete is the last part of the path.
        backEnd.RouteJson("DELETE", "/v1/player/friends/*", 200, "{}");
        social->OnSendRequestFinished.Add(
            [this](bool ok, const std::string& id) { requestsDone.emplace_back(ok, id); });
        social->OnSendResponseFinished.Add(
            [this](bool ok, const std::string& id) { responsesDone.emplace_back(ok, id); });
        social->OnDeleteFriendFinished.Add(
            [this](bool ok, const std::string& id) { deletesDone.emplace_back(ok, id); });
    }

    WebsocketsWrapper& Push() { return *manager->GetWebsocketsWrapper(); }

    // Opens the channel as the app manager does after a sign-in and waits for the three lists.
    int OpenChannel() {
        // The credentials and the logged flag come before the connection: the lists are loaded in
        // answer to it, and a reload asks for nothing while the player is signed out.
        data->GetLocalData()->SetCredentials(R"({"playerId":"p1","Auth":"auth-t","SessionId":"s-2"})", true);
        data->logged = true;
        int initialized = 0;
        const auto id = social->AddSocialDataInitialized([&] { ++initialized; });
        manager->InitWebSocket();
        // Waits for both the lists and the open socket, as they come over separate connections and
        // either may be ready first.
        EXPECT_TRUE(StepUntil([&] { return initialized > 0 && Proven(); }));
        social->RemoveSocialDataInitialized(id);
        // The newest socket is the one just opened, and its id is what Send needs to push frames
        // to the client.
        return backEnd.Sockets().back().id;
    }
    // The wrapper may have no socket manager yet, so the pointer is tested before its state is
    // read.
    bool Proven() { return Push().Manager() && Push().Manager()->State() == SocketManager::States::Open; }

    // Sends the frames, then a marker, and steps until the marker has been handled.
    void Send(int socket, const std::vector<std::string>& frames) {
        // Frames on one socket are handled in the order sent, so once the marker has been heard,
        // the frames before it have been handled too. This also works for frames that change
        // nothing and so give no notice to wait for.
        int marker = 0;
        const auto id = Push().AddListener(MessageType::showUserRating, [&](const IMessage&) { ++marker; });
        for (const std::string& frame : frames) backEnd.SendText(socket, frame);
        backEnd.SendText(socket, R"({"action":"showUserRating"})");
        EXPECT_TRUE(StepUntil([&] { return marker > 0; }));
        Push().RemoveListener(MessageType::showUserRating, id);
    }

    // Steps with the clock moving (but still while a request is in flight), so resends go out.
    bool StepWithTimeUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(20), 0.1);
    }

    std::size_t Calls(const std::string& method, const std::string& path) const {
        std::size_t n = 0;
        for (const Tests::LoopbackRequest& r : RequestsTo(path)) n += r.method == method;
        return n;
    }

    SocialFacade* social = nullptr;
    // These three lists hold the success flag and the id of each finish event, in order of
    // arrival.
    std::vector<Outcome> requestsDone;
    std::vector<Outcome> responsesDone;
    std::vector<Outcome> deletesDone;
};

// Follows the lists from the unloaded state through a first load to a reconnection, counting what
// an early, a late and a waiting listener hear on the way.
TEST_F(SocialFacadeTest, EachConnectionReloadsTheThreeListsSortedAndReplaysItsNotices) {
    // Before the first connection the list has no value, which differs from the empty list it
    // holds during a reload.
    EXPECT_FALSE(social->Friends().has_value());
    int friendsNotices = 0;
    const auto early = social->AddFriendsUpdatedListener([&] { ++friendsNotices; });
    OpenChannel();
    EXPECT_TRUE(social->WebSocketConnected());
    // Online first, then by nickname; a repeated friendId keeps its first record.
    EXPECT_EQ(Nicknames(social->Friends()), (std::vector<std::string>{"bob+", "Ann", "zoe"}));
    EXPECT_EQ(Nicknames(social->Requests()), (std::vector<std::string>{"amy", "Yan+"}));
    ASSERT_TRUE(social->SentRequests().has_value());
    EXPECT_TRUE(social->IsRequestSent("s-1"));
    const FriendsData sam = Player("s-1", "Sam");
    EXPECT_TRUE(social->IsRequestSent(&sam));
    // The cast picks the overload that takes a pointer; a plain nullptr could also be taken for a
    // string.
    EXPECT_FALSE(social->IsRequestSent(static_cast<const FriendsData*>(nullptr)));
    ASSERT_NE(social->GetFriend("f-2"), nullptr);
    EXPECT_EQ(social->GetFriend("f-2")->nickname, "Ann");
    // The clearing notice, then the list.
    EXPECT_EQ(friendsNotices, 2);
    const std::vector<std::string> order = {FRIENDS, REQUESTS_ME, REQUESTS};
    std::vector<std::string> gets;
    for (const Tests::LoopbackRequest& r : backEnd.Requests())
        if (r.method == "GET" && r.path.starts_with(FRIENDS)) gets.push_back(r.path);
    // The whole sequence is compared, so a repeated load or another order fails as well as a
    // missing one.
    EXPECT_EQ(gets, order);

    // A late subscriber hears each notice at once.
    int late = 0;
    const auto a = social->AddFriendsUpdatedListener([&] { ++late; });
    const auto b = social->AddFriendRequestsUpdatedListener([&] { ++late; });
    const auto c = social->AddSocialDataInitialized([&] { ++late; });
    EXPECT_EQ(late, 3);

    // A reconnection clears and reloads; a subscriber added after it began waits for the new list.
    social->RemoveFriendsUpdatedListener(a);
    run.RunFor(1.1);  // past the server client's guard against the same call twice at once
    // Holding the answer keeps the model between clearing and reloading, so the state in the
    // middle can be looked at.
    backEnd.Fault(LoopbackFault::Hold(), FRIENDS);
    manager->InitWebSocket();
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    EXPECT_TRUE(social->Friends().has_value());
    EXPECT_TRUE(social->Friends()->items.empty());
    int waiting = 0;
    const auto d = social->AddFriendsUpdatedListener([&] { ++waiting; });
    // The list has a value at this point but is still being reloaded, so the listener is not
    // called on subscribing, unlike the late ones above.
    EXPECT_EQ(waiting, 0);
    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return waiting == 1; }));
    // Four records were served; the repeated f-2 counts once.
    EXPECT_EQ(social->Friends()->items.size(), 3u);
    for (auto id : {early, d}) social->RemoveFriendsUpdatedListener(id);
    social->RemoveFriendRequestsUpdatedListener(b);
    social->RemoveSocialDataInitialized(c);
}

TEST_F(SocialFacadeTest, ARequestRefusedFourTimesMakesFourPostsAndOneFailedFinish) {
    OpenChannel();
    backEnd.ClearRequests();
    // Exactly four refusals: a fifth attempt would meet the normal route and succeed, so a failed
    // finish with four calls proves that the resends stop there.
    backEnd.Fault(LoopbackFault::Status(500), REQUESTS, 4);
    social->SendFriendRequest(Player("p-9", "Eve"));
    // The pending key is the letter S, a colon and the player's id. While it is set, a further
    // request to the same player is dropped; it is gone once the finish has been reported.
    EXPECT_TRUE(social->IsPending("S:p-9"));
    // A second one for the same player while the first is pending asks for nothing.
    social->SendFriendRequest(Player("p-9", "Eve"));
    ASSERT_TRUE(StepWithTimeUntil([&] { return !requestsDone.empty(); }));
    EXPECT_EQ(requestsDone, (std::vector<Outcome>{{false, "p-9"}}));
    EXPECT_EQ(Calls("POST", REQUESTS), 4u);
    for (const Tests::LoopbackRequest& r : RequestsTo(REQUESTS)) EXPECT_EQ(r.body, R"({"friendId":"p-9"})");
    EXPECT_FALSE(social->IsPending("S:p-9"));
    EXPECT_FALSE(social->IsRequestSent("p-9"));

    // Refused three times then taken: one success, kept under the friendId of a record without a
    // playerId.
    run.RunFor(1.1);
    backEnd.ClearRequests();
    // With three refusals the fourth and last attempt reaches the normal route, which answers 200.
    backEnd.Fault(LoopbackFault::Status(500), REQUESTS, 3);
    // The playerId stays empty, so the friendId has to serve in the request, in the finish event
    // and as the key among the sent requests.
    FriendsData found;
    found.friendId = "p-8";
    found.nickname = "Max";
    social->SendFriendRequest(found);
    ASSERT_TRUE(StepWithTimeUntil([&] { return requestsDone.size() == 2; }));
    EXPECT_EQ(requestsDone.back(), (Outcome{true, "p-8"}));
    EXPECT_EQ(Calls("POST", REQUESTS), 4u);
    EXPECT_TRUE(social->IsRequestSent("p-8"));
    EXPECT_EQ(social->SentRequests()->at("p-8").nickname, "Max");
}

// The record is taken out before the back end has answered and put back if the answer fails in the
// end, so the list changes twice for a refused answer and once for an accepted one.
TEST_F(SocialFacadeTest, AnAnswerLeavesTheListAtOnceAndARefusedOneComesBack) {
    OpenChannel();
    backEnd.ClearRequests();
    int requestNotices = 0;
    const auto id = social->AddFriendRequestsUpdatedListener([&] { ++requestNotices; });
    // Subscribing to the loaded list has already called the listener once, so the count starts
    // again from zero.
    requestNotices = 0;
    backEnd.Fault(LoopbackFault::Status(500), RESPONSE, 4);
    // A copy, because sending the answer removes this record from the list, and it is needed again
    // for the second answer.
    FriendsData amy = social->Requests()->items.front();
    social->SendFriendshipResponse(amy, false);
    // Checked without a step in between: the record leaves within the call itself.
    EXPECT_EQ(Nicknames(social->Requests()), (std::vector<std::string>{"Yan+"}));
    EXPECT_EQ(requestNotices, 1);
    ASSERT_TRUE(StepWithTimeUntil([&] { return !responsesDone.empty(); }));
    EXPECT_EQ(responsesDone, (std::vector<Outcome>{{false, "r-1"}}));
    EXPECT_EQ(Calls("PUT", RESPONSE), 4u);
    EXPECT_EQ(RequestsTo(RESPONSE).front().body, R"({"friendId":"r-1","action":"R"})");
    // Back, sorted by nickname.
    EXPECT_EQ(Nicknames(social->Requests()), (std::vector<std::string>{"amy", "Yan+"}));
    // One notice for the removal and one for the return; the resends in between add none.
    EXPECT_EQ(requestNotices, 2);

    // Accepted: the friends are asked for again.
    run.RunFor(1.1);
    backEnd.ClearRequests();
    social->SendFriendshipResponse(amy, true);
    ASSERT_TRUE(StepUntil([&] { return responsesDone.size() == 2 && Calls("GET", FRIENDS) == 1; }));
    EXPECT_EQ(responsesDone.back(), (Outcome{true, "r-1"}));
    EXPECT_EQ(RequestsTo(RESPONSE).front().body, R"({"friendId":"r-1","action":"A"})");
    EXPECT_EQ(Nicknames(social->Requests()), (std::vector<std::string>{"Yan+"}));
    social->RemoveFriendRequestsUpdatedListener(id);
}

// The record has friendId "f-1" and playerId "other-id". The deletion path, the finish event and
// the removal from the list all go by the first.
TEST_F(SocialFacadeTest, ADeletedFriendLeavesByItsFriendIdEvenWhenThePlayerIdDiffers) {
    backEnd.RouteJson("GET", FRIENDS, 200,
                      List({Record("f-1", "Ann", false, "other-id"), Record("f-2", "Bob", false)}));
    OpenChannel();
    backEnd.ClearRequests();
    run.RunFor(1.1);
    social->DeleteFriend(*social->GetFriend("f-1"));
    // A finished deletion is followed by a new load of the sent requests, so the wait covers both.
    ASSERT_TRUE(StepUntil([&] { return !deletesDone.empty() && Calls("GET", REQUESTS) == 1; }));
    EXPECT_EQ(deletesDone, (std::vector<Outcome>{{true, "f-1"}}));
    EXPECT_EQ(social->GetFriend("f-1"), nullptr);
    // The back end still lists Ann, so her absence here comes from the model removing her itself.
    EXPECT_EQ(Nicknames(social->Friends()), (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(Calls("DELETE", "/v1/player/friends/f-1"), 1u);
}

// Pushes frames of each kind over the open socket and checks the lists, the order and the number
// of notices. Most groups include a frame that must change nothing.
TEST_F(SocialFacadeTest, PushedMessagesKeepTheListsCurrent) {
    const int socket = OpenChannel();
    backEnd.ClearRequests();
    int friendsNotices = 0;
    int requestNotices = 0;
    const auto f = social->AddFriendsUpdatedListener([&] { ++friendsNotices; });
    const auto r = social->AddFriendRequestsUpdatedListener([&] { ++requestNotices; });
    friendsNotices = requestNotices = 0;

    // 3: a new request, online, keyed by the sender; one from a player already asking adds nothing.
    Send(socket, {R"({"action":"friendRequest","playerId":"r-3","player":{"nickname":"Cid","online":false}})",
                  R"({"action":"friendRequest","playerId":"r-2","player":{"nickname":"Yan twice"}})"});
    // Cid shows as online although the frame says false, since a player who has just sent a
    // request is taken to be online. The second frame leaves Yan's nickname as it was.
    EXPECT_EQ(Nicknames(social->Requests()), (std::vector<std::string>{"amy", "Cid+", "Yan+"}));
    EXPECT_EQ(requestNotices, 1);

    // 6: the record replaces the friend's and keeps the friend's online state.
    Send(socket,
         {R"({"action":"playerDataChange","player":{"playerId":"f-3","nickname":"Bobby","online":false}})",
          R"({"action":"playerDataChange","player":{"playerId":"nobody","nickname":"X"}})"});
    // The pushed record says offline, but Bobby keeps the online state the friend had before and
    // so stays first.
    EXPECT_EQ(Nicknames(social->Friends()), (std::vector<std::string>{"Bobby+", "Ann", "zoe"}));
    // 7 and 8: online states move the friend in the order; an unknown id changes nothing.
    Send(socket, {R"({"action":"connect","playerId":"f-1"})", R"({"action":"disconnect","playerId":"f-3"})",
                  R"({"action":"connect","playerId":"stranger"})"});
    EXPECT_EQ(Nicknames(social->Friends()), (std::vector<std::string>{"zoe+", "Ann", "Bobby"}));
    // One notice for the changed record, one for the connect and one for the disconnect; the
    // frames about unknown players give none.
    EXPECT_EQ(friendsNotices, 3);

    // 4 and 5: the friends and the sent requests are asked for again.
    run.RunFor(1.1);
    Send(socket, {R"({"action":"friendRequestAccept","playerId":"s-1"})",
                  R"({"action":"friendRequestReject","playerId":"s-1"})"});
    ASSERT_TRUE(StepUntil([&] { return Calls("GET", FRIENDS) == 1 && Calls("GET", REQUESTS) == 1; }));
    // The received requests are not loaded again, since an answer to a sent request doesn't touch
    // them.
    EXPECT_EQ(Calls("GET", REQUESTS_ME), 0u);
    social->RemoveFriendsUpdatedListener(f);
    social->RemoveFriendRequestsUpdatedListener(r);

    // Disconnected: the lists stay, pushes no longer reach the model.
    std::vector<std::pair<bool, bool>> states;
    social->OnSocialConnectionStateChange.Add([&](bool api, bool ws) { states.emplace_back(api, ws); });
    Push().Disconnect();
    EXPECT_FALSE(social->WebSocketConnected());
    // The first flag is the state of the API and the second that of the socket: only the socket is
    // reported as lost.
    EXPECT_EQ(states, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(social->Friends()->items.size(), 3u);
}

// OpenChannel is not used here. The connection error alone starts the loading, so a player without
// a push channel still sees friends and requests.
TEST_F(SocialFacadeTest, ASocketThatCannotConnectStillGetsTheListsOnce) {
    data->logged = true;
    int initialized = 0;
    const auto id = social->AddSocialDataInitialized([&] { ++initialized; });
    Push().ConnectSocketError.Invoke();
    ASSERT_TRUE(StepUntil([&] { return initialized == 1; }));
    social->RemoveSocialDataInitialized(id);
    EXPECT_EQ(Nicknames(social->Friends()), (std::vector<std::string>{"bob+", "Ann", "zoe"}));
    EXPECT_FALSE(social->WebSocketConnected());
    EXPECT_EQ(Nicknames(social->Requests()), (std::vector<std::string>{"amy", "Yan+"}));
    // Heard once only.
    run.RunFor(1.1);
    // The recorded calls are dropped after the first load, so a count of 0 means that the second
    // error started no load.
    backEnd.ClearRequests();
    Push().ConnectSocketError.Invoke();
    run.Steps(5);
    EXPECT_EQ(backEnd.RequestCount(), 0u);

    // Signed out, a reload asks for nothing.
    data->logged = false;
    social->UpdateFriendsData();
    run.Steps(5);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

}  // namespace
