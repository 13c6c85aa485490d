/*
 * Signed requests to a local back end check how mission rewards are listed, claimed and paid. Each
 * test makes a fresh account, notes its practice balance as text, posts claims and reads the
 * balance again, so the money moved is judged by the player record and not by the claim reply
 * alone. Missions are listed from index 0 but claimed by an order that starts at 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

class MissionRoutesTest : public Tests::LocalBackEndFixture {
protected:
    std::string PracticeBalance(const BackEndKeys& keys) {
        return JsonField(client->SendSigned("GET", "v1/player", keys).body, "/fake");
    }
    // The order goes in as a bare number and the type as a string: ClaimBody("BALANCE", 1) gives
    // {"rewardType":"MISSION","type":"BALANCE","order":1}.
    static std::string ClaimBody(const std::string& type, int order) {
        return R"({"rewardType":"MISSION","type":")" + type + R"(","order":)" + std::to_string(order) + "}";
    }
};

// Four missions, the first claimable; its claim pays once and shows it claimed from then on.
TEST_F(MissionRoutesTest, TheFirstMissionIsClaimedOnceAndPaysItsReward) {
    const BackEndKeys keys = QuickAccount().keys;
    EXPECT_EQ(JsonField(client->SendSigned("GET", "v1/player", keys).body,
                        "/missions/missionsData/0/isAbleToClaim"),
              "true");
    auto missions = client->SendSigned("GET", "v1/rewards/missions", keys);
    ASSERT_EQ(missions.status, 200) << missions.body;
    EXPECT_EQ(JsonField(missions.body, "/missions/showMissionsBullet"), "true");
    EXPECT_FALSE(JsonField(missions.body, "/missions/expirationDate").empty());
    // JsonField gives an empty string for a path that is not there, so index 3 present and index 4
    // empty together pin the list at four missions.
    EXPECT_FALSE(JsonField(missions.body, "/missions/missionsData/3/order").empty());
    EXPECT_TRUE(JsonField(missions.body, "/missions/missionsData/4/order").empty());
    EXPECT_EQ(JsonField(missions.body, "/missions/missionsData/0/isAbleToClaim"), "true");
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(JsonField(missions.body, "/missions/missionsData/" + std::to_string(i) + "/isAbleToClaim"),
                  "false");

    const std::string before = PracticeBalance(keys);
    auto claim = client->SendSigned("POST", "v1/rewards/claim", keys, ClaimBody("BALANCE", 1),
                                    {{"content-type", "application/json"}});
    ASSERT_EQ(claim.status, 200) << claim.body;
    EXPECT_EQ(JsonField(claim.body, "/currencyId"), "F");
    const std::string paid = PracticeBalance(keys);
    // The expected sum uses the amount named in the reply, so the test holds whatever the reward
    // is, as long as exactly that much is added.
    EXPECT_DOUBLE_EQ(std::stod(paid), std::stod(before) + std::stod(JsonField(claim.body, "/amount")));

    missions = client->SendSigned("GET", "v1/rewards/missions", keys);
    EXPECT_EQ(JsonField(missions.body, "/missions/missionsData/0/claimed"), "true");
    EXPECT_EQ(JsonField(missions.body, "/missions/missionsData/0/isAbleToClaim"), "false");
    // The player record carries the same missions.
    const std::string player = client->SendSigned("GET", "v1/player", keys).body;
    EXPECT_EQ(JsonField(player, "/missions/showMissionsBullet"), "true");
    EXPECT_EQ(JsonField(player, "/missions/missionsData/0/claimed"), "true");
    EXPECT_EQ(JsonField(player, "/missions/missionsData/1/isAbleToClaim"), "false");

    auto again = client->SendSigned("POST", "v1/rewards/claim", keys, ClaimBody("BALANCE", 1),
                                    {{"content-type", "application/json"}});
    EXPECT_EQ(again.status, 409);
    // Compared as text with the balance after the first claim: the 409 must leave it unchanged.
    EXPECT_EQ(PracticeBalance(keys), paid);
}

TEST_F(MissionRoutesTest, AMissionThatCannotBeClaimedPaysNothing) {
    const BackEndKeys keys = QuickAccount().keys;
    const std::string before = PracticeBalance(keys);
    struct Case {
        std::string body;
        int status;
    };
    // Orders 2, 3 and 4 name listed missions that cannot be claimed yet, hence 409; order 9 lies
    // beyond the four, hence 404; a body that does not parse gives 400.
    for (const Case& c :
         {Case{ClaimBody("BALANCE", 2), 409}, Case{ClaimBody("BALANCE", 4), 409},
          Case{ClaimBody("OFFER", 3), 409}, Case{ClaimBody("BALANCE", 9), 404}, Case{"not json", 400}}) {
        SCOPED_TRACE(c.body);
        auto reply = client->SendSigned("POST", "v1/rewards/claim", keys, c.body,
                                        {{"content-type", "application/json"}});
        EXPECT_EQ(reply.status, c.status) << reply.body;
    }
    // One check after the loop covers all five refusals, since a payment by any of them would
    // still show here.
    EXPECT_EQ(PracticeBalance(keys), before);
    // Another player's claim is their own.
    const BackEndKeys other = QuickAccount("Other", "device-2").keys;
    EXPECT_EQ(client
                  ->SendSigned("POST", "v1/rewards/claim", other, ClaimBody("BALANCE", 1),
                               {{"content-type", "application/json"}})
                  .status,
              200);
    EXPECT_EQ(PracticeBalance(keys), before);
}

}  // namespace
