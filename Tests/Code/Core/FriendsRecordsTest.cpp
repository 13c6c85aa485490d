/*
 * Checks the friend records: reading a list from JSON, building a friend from a PackedUserData or
 * from single values, and the comparison that orders a list by online state and nickname.
 */
#include "Code/Core/FriendsRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/Core/PlayerData.h"

using namespace VEDErire;

TEST(FriendsRecords, TheListReadsEveryKey) {
    std::optional<FriendsDataList> list = Engine::Json::FromJson<FriendsDataList>(R"({"items": [
        {"playerId": "me", "friendId": "f1", "nickname": "ana", "avatarIdx": 3, "avatar": "a3",
         "avatarUrl": "https://a/3", "country": "ES", "multi": 2, "totalGems": 9000000000, "online": true},
        {"friendId": "f2"}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 2u);
    // Nine billion is beyond 32 bits, whose unsigned maximum is 4294967295, so totalGems has to be
    // read and stored in a wider type.
    EXPECT_EQ(list->items[0].totalGems, 9000000000);
    EXPECT_TRUE(list->items[0].online);
    // The second item names only friendId; a missing text key leaves an empty string.
    EXPECT_EQ(list->items[1].nickname, "");
    EXPECT_TRUE(FriendsDataList{}.items.empty());
    // Text cut off in the middle gives no value at all, not a partly filled list.
    EXPECT_FALSE(Engine::Json::FromJson<FriendsDataList>(R"({"items": [{"friendId": )"));
}

TEST(FriendsRecords, AFriendFromAShortProfile) {
    PackedUserData packed;
    packed.nickname = "bob";
    packed.avatarIdx = 4;
    packed.avatarUrl = "https://a/4";
    packed.country = "FR";
    packed.multi = 3;
    packed.totalGems = 77;
    FriendsData f("f9", packed);
    EXPECT_EQ(f.friendId, "f9");
    // The single id given fills both id fields.
    EXPECT_EQ(f.playerId, "f9");
    // The profile's avatarUrl lands in `avatar`, and the friend's own avatarUrl stays empty.
    EXPECT_EQ(f.avatar, "https://a/4");
    EXPECT_EQ(f.avatarUrl, "");
    EXPECT_EQ(f.avatarIdx, 4);
    EXPECT_EQ(f.country, "FR");
    EXPECT_EQ(f.multi, 3);
    EXPECT_EQ(f.totalGems, 77);
    EXPECT_FALSE(f.online);

    FriendsData full("f1", "me", "ana", 1, "a1", "ES", 2, 5, true);
    EXPECT_EQ(full.friendId, "f1");
    EXPECT_EQ(full.playerId, "me");
    EXPECT_TRUE(full.online);
}

TEST(FriendsRecords, OnlineFriendsFirstThenByNickname) {
    std::vector<FriendsData> friends = {
        {"1", "me", "carla", 0, "", "", 0, 0, false}, {"2", "me", "Bea", 0, "", "", 0, 0, true},
        {"3", "me", "alba", 0, "", "", 0, 0, false},  {"4", "me", "bea", 0, "", "", 0, 0, true},
        {"5", "me", "zoe", 0, "", "", 0, 0, true},
    };
    // The comparison is three-way, so "less than zero" turns it into the ordering that the sort
    // needs.
    std::stable_sort(friends.begin(), friends.end(), [](const FriendsData& a, const FriendsData& b) {
        return FriendsData::CompareStateAndNickname(a, b) < 0;
    });
    std::vector<std::string> order;
    for (const FriendsData& f : friends) order.push_back(f.nickname);
    // "bea" ends up before "Bea" although it comes later in the input, so the comparison decides
    // this tie and not the stability of the sort.
    EXPECT_EQ(order, (std::vector<std::string>{"bea", "Bea", "zoe", "alba", "carla"}));

    FriendsData a("1", "me", "alba", 0, "", "", 0, 0, false);
    FriendsData b("2", "me", "Alba", 0, "", "", 0, 0, false);
    EXPECT_EQ(FriendsData::CompareNickname(a, a), 0);
    EXPECT_LT(FriendsData::CompareNickname(a, b), 0);
    EXPECT_GT(FriendsData::CompareNickname(b, a), 0);
}
