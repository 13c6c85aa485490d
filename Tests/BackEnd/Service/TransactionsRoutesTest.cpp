#include <gtest/gtest.h>

#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

class TransactionsRoutesTest : public Tests::LocalBackEndFixture {};

// The history routes: the player's own movements, newest first, kept by balance from the last part
// of the path, in the fields the app's history reads; the refunds are the wallet's
// (LocalBackEndWalletTest).
TEST_F(TransactionsRoutesTest, TheHistoryListsThePlayersOwnMovementsNewestFirstByBalance) {
    const Tests::BackEndAccount account = QuickAccount();
    const BackEndKeys& keys = account.keys;
    const BackEndKeys other = QuickAccount("Other", "device-2").keys;

    auto start = client->SendSigned("GET", "v1/player/transactions/", keys);
    ASSERT_EQ(start.status, 200) << start.body;
    EXPECT_EQ(JsonField(start.body, "/count"), "1");
    EXPECT_EQ(JsonField(start.body, "/items/0/name"), "rewards");
    EXPECT_EQ(JsonField(start.body, "/items/0/type"), "F");
    EXPECT_EQ(JsonField(start.body, "/items/0/currency"), "GG");
    EXPECT_EQ(JsonField(start.body, "/items/0/amount"), "1000.0");
    EXPECT_EQ(JsonField(start.body, "/items/0/balance"), "1000.0");
    EXPECT_FALSE(JsonField(start.body, "/items/0/created").empty());

    // A won match: its fee and its prize, each with the balance after it.
    auto bet = client->SendSigned("GET", "v1/player/matches/bet/practice-1", keys);
    ASSERT_EQ(bet.status, 200) << bet.body;
    const std::string matchId = JsonField(bet.body, "/id");
    ASSERT_EQ(client
                  ->SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys,
                               R"({"type":"END","score":1000})")
                  .status,
              200);

    struct Case {
        const char* path;
        const char* count;
    } cases[] = {{"v1/player/transactions", "3"},
                 {"v1/player/transactions/fake", "3"},
                 {"v1/player/transactions/real", "0"},
                 {"v1/player/transactions/stars", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto reply = client->SendSigned("GET", c.path, keys);
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(JsonField(reply.body, "/count"), c.count);
    }
    auto fake = client->SendSigned("GET", "v1/player/transactions/fake", keys).body;
    EXPECT_EQ(JsonField(fake, "/items/0/name"), "prize");
    EXPECT_EQ(JsonField(fake, "/items/0/amount"), "1.8");
    EXPECT_EQ(JsonField(fake, "/items/0/balance"), "1000.8");
    EXPECT_EQ(JsonField(fake, "/items/0/matchId"), matchId);
    EXPECT_EQ(JsonField(fake, "/items/1/name"), "bet");
    EXPECT_EQ(JsonField(fake, "/items/1/amount"), "-1.0");
    EXPECT_EQ(JsonField(fake, "/items/1/balance"), "999.0");
    EXPECT_EQ(JsonField(fake, "/items/1/betId"), "practice-1");
    EXPECT_EQ(JsonField(fake, "/items/1/subName"), "1VS1");
    EXPECT_EQ(JsonField(fake, "/items/1/gameId"), "c981990a-23d7-4392-a512-43e02b8e583b");
    EXPECT_EQ(JsonField(fake, "/items/2/name"), "rewards");

    // Another player sees only its own.
    auto others = client->SendSigned("GET", "v1/player/transactions", other);
    EXPECT_EQ(JsonField(others.body, "/count"), "1");
    EXPECT_EQ(client->Send("GET", "v1/player/transactions").status, 403);
}

}  // namespace
