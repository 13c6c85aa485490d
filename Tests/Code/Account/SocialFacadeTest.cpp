#include "Code/Account/SocialFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

FriendsData Friend(const std::string& id, const std::string& nickname) {
    FriendsData f;
    f.friendId = id;
    f.nickname = nickname;
    return f;
}

// The data manager's social facade, signed in on the loopback back end.
class SocialFacadeTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDTEST", "test-secret", "test-token");
        social = data->GetSocialFacade();
        ASSERT_NE(social, nullptr);
        sent = EventsManager::OnFriendRequestSent.Add(
            [this](bool ok, const std::string&) { requests.push_back(ok); });
        deleted = EventsManager::OnFriendDeleted.Add(
            [this](bool ok, const std::string&) { deletes.push_back(ok); });
    }
    void TearDown() override {
        EventsManager::OnFriendRequestSent.Remove(sent);
        EventsManager::OnFriendDeleted.Remove(deleted);
        PlatformOnLoopback::TearDown();
    }

    SocialFacade* social = nullptr;
    std::vector<bool> requests;
    std::vector<bool> deletes;
    Engine::Event<>::Id sent = 0;
    Engine::Event<>::Id deleted = 0;
};

TEST_F(SocialFacadeTest, FriendsAndSentRequestsFollowTheirLists) {
    EXPECT_EQ(social->GetFriend("f-1"), nullptr);
    EventsManager::Trigger_FriendListLoaded(FriendsDataList{{Friend("f-1", "Ann"), Friend("f-2", "Bob")}});
    ASSERT_NE(social->GetFriend("f-2"), nullptr);
    EXPECT_EQ(social->GetFriend("f-2")->nickname, "Bob");
    EXPECT_EQ(social->GetFriend(""), nullptr);
    EXPECT_EQ(social->GetFriend("f-3"), nullptr);

    FriendsData byPlayer;
    byPlayer.playerId = "p-7";
    EventsManager::Trigger_FriendRequestSent(FriendsDataList{{byPlayer}});
    EXPECT_TRUE(social->IsRequestSent("p-7"));
    EXPECT_FALSE(social->IsRequestSent("f-1"));
}

TEST_F(SocialFacadeTest, ARequestCountsAsSentAtOnceAndIsForgottenWhenItFails) {
    backEnd.RouteJson("POST", "/v1/player/friends/requests", 200, "{}");
    social->SendFriendRequest(Friend("f-9", "Eve"));
    EXPECT_TRUE(social->IsRequestSent("f-9"));
    ASSERT_TRUE(StepUntil([&] { return requests.size() == 1; }));
    EXPECT_TRUE(requests[0]);
    EXPECT_TRUE(social->IsRequestSent("f-9"));
    ASSERT_EQ(RequestsTo("/v1/player/friends/requests").size(), 1u);
    EXPECT_EQ(RequestsTo("/v1/player/friends/requests")[0].body, R"({"friendId":"f-9"})");

    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/friends/requests");
    social->SendFriendRequest(Friend("f-8", "Max"));
    ASSERT_TRUE(StepUntil([&] { return requests.size() == 2; }));
    EXPECT_FALSE(requests[1]);
    EXPECT_FALSE(social->IsRequestSent("f-8"));

    // A record without any id asks for nothing.
    backEnd.ClearRequests();
    social->SendFriendRequest(FriendsData());
    run.Steps(3);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(SocialFacadeTest, ADeletedFriendLeavesTheListOnlyWhenTheServerAgrees) {
    EventsManager::Trigger_FriendListLoaded(FriendsDataList{{Friend("f-1", "Ann"), Friend("f-2", "Bob")}});
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/friends/*", 1);
    backEnd.RouteJson("DELETE", "/v1/player/friends/*", 200, "{}");
    social->DeleteFriend(*social->GetFriend("f-1"));
    EXPECT_TRUE(social->DeletesAsked().contains("f-1"));
    ASSERT_TRUE(StepUntil([&] { return deletes.size() == 1; }));
    EXPECT_FALSE(deletes[0]);
    EXPECT_NE(social->GetFriend("f-1"), nullptr);
    EXPECT_TRUE(social->DeletesAsked().empty());

    run.RunFor(1.1);  // past the server family's guard against the same call twice at once
    social->DeleteFriend(Friend("f-1", "Ann"));
    ASSERT_TRUE(StepUntil([&] { return deletes.size() == 2; }));
    EXPECT_TRUE(deletes[1]);
    EXPECT_EQ(social->GetFriend("f-1"), nullptr);
    EXPECT_NE(social->GetFriend("f-2"), nullptr);
    EXPECT_EQ(RequestsTo("/v1/player/friends/f-1").size(), 2u);
}

}  // namespace
