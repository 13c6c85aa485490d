#include <gtest/gtest.h>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndClient;
using Tests::BackEndKeys;
using Tests::JsonField;

constexpr const char* DEVICE_INFO = R"({"deviceUniqueIdentifier":"device-1"})";
constexpr const char* CUP = "solitaire-weekly-cup";
constexpr const char* SOLITAIRE = "2f42ff5b-ef7b-47d7-832c-23da4734549f";

// The local back end's tournaments as the app plays them: the list, a turn, its start, scores and
// end, and the board.
class TournamentRoutesTest : public Tests::LocalBackEndFixture {
protected:
    void SetUp() override {
        Start();
        const Tests::BackEndAccount account = QuickAccount();
        keys = account.keys;
        playerId = account.playerId;
    }

    Tests::BackEndReply Post(const std::string& path) { return client->SendSigned("POST", path, keys, "{}"); }
    Tests::BackEndReply Get(const std::string& path) { return client->SendSigned("GET", path, keys); }
    std::string TurnPath(const std::string& turn) {
        return std::string("v1/player/tourns/") + CUP + "/turns/" + turn;
    }
    std::string Practice() { return JsonField(Get("v1/player").body, "/fake"); }

    BackEndKeys keys;
    std::string playerId;
};

}  // namespace

TEST_F(TournamentRoutesTest, TheActiveListOffersTheGamesTournamentWithItsFeeRewardsAndWindow) {
    auto list = client->SendSigned("GET", "v1/game/tourns/actives", keys, "", {{"X-Wyf-Game-Id", SOLITAIRE}});
    ASSERT_EQ(list.status, 200) << list.body;
    EXPECT_EQ(JsonField(list.body, "/items/0/id"), CUP);
    EXPECT_EQ(JsonField(list.body, "/items/0/type"), "tournament");
    EXPECT_EQ(JsonField(list.body, "/items/0/fee/currency"), "GG");
    EXPECT_EQ(JsonField(list.body, "/items/0/fee/amount"), "2.0");
    EXPECT_EQ(JsonField(list.body, "/items/0/pot/type"), "F");
    EXPECT_EQ(JsonField(list.body, "/items/0/rewards/1/position"), "2");
    EXPECT_EQ(JsonField(list.body, "/items/0/rewards/1/amount"), "20.0");
    EXPECT_EQ(JsonField(list.body, "/items/0/title/1/name"), "Solitaire Weekly Cup");
    EXPECT_LT(JsonField(list.body, "/items/0/start"), JsonField(list.body, "/items/0/end"));
    // Another game's list does not carry it.
    auto other =
        client->SendSigned("GET", "v1/game/tourns/actives", keys, "", {{"X-Wyf-Game-Id", "other-game"}});
    EXPECT_EQ(JsonField(other.body, "/items/0/id"), "");
    EXPECT_EQ(JsonField(Get(std::string("v1/game/tourns/") + CUP).body, "/id"), CUP);
}

TEST_F(TournamentRoutesTest, ATurnIsChargedStartedScoredAndEndedOnceAndTheBoardRanksItsBestScore) {
    const std::string before = Practice();
    auto turn = Post(std::string("v1/game/tourns/") + CUP + "/turn");
    ASSERT_EQ(turn.status, 200) << turn.body;
    const std::string turnId = JsonField(turn.body, "/id");
    ASSERT_FALSE(turnId.empty());
    EXPECT_EQ(JsonField(turn.body, "/tournId"), CUP);
    EXPECT_EQ(JsonField(turn.body, "/tourn/id"), CUP);
    EXPECT_FALSE(JsonField(turn.body, "/tourn/token").empty());
    EXPECT_FALSE(JsonField(turn.body, "/tourn/date").empty());
    EXPECT_EQ(std::stod(Practice()), std::stod(before) - 2);

    // Scores count only once the turn has started.
    EXPECT_EQ(Post(TurnPath(turnId) + "/score/10").status, 409);
    EXPECT_EQ(Post(TurnPath(turnId) + "/start").status, 200);
    EXPECT_EQ(Post(TurnPath(turnId) + "/score/10").status, 200);
    auto end = Post(TurnPath(turnId) + "/end/1234.5");
    ASSERT_EQ(end.status, 200) << end.body;
    EXPECT_EQ(JsonField(end.body, "/state"), "E");
    EXPECT_EQ(JsonField(end.body, "/score"), "1234.5");
    // A repeated end keeps the first score.
    EXPECT_EQ(JsonField(Post(TurnPath(turnId) + "/end/99999").body, "/score"), "1234.5");
    EXPECT_EQ(Post(TurnPath(turnId) + "/score/5").status, 409);

    auto board = Get(std::string("v1/game/tourns/") + CUP + "/players");
    ASSERT_EQ(board.status, 200) << board.body;
    // Between the rivals of 1600 and 900.
    EXPECT_EQ(JsonField(board.body, "/items/0/nickname"), "Ana");
    EXPECT_EQ(JsonField(board.body, "/items/2/playerId"), playerId);
    EXPECT_EQ(JsonField(board.body, "/items/2/nickname"), "Nick");
    EXPECT_EQ(JsonField(board.body, "/items/2/position"), "3");
    EXPECT_EQ(JsonField(board.body, "/items/2/tournId"), CUP);
    EXPECT_EQ(JsonField(board.body, "/items/3/nickname"), "Chloé");
}

TEST_F(TournamentRoutesTest, BadTurnRequestsGetA4xxAndTheOtherTournamentRoutesKeepTheirDefaults) {
    auto turn = Post(std::string("v1/game/tourns/") + CUP + "/turn");
    ASSERT_EQ(turn.status, 200);
    const std::string turnId = JsonField(turn.body, "/id");
    ASSERT_EQ(Post(TurnPath(turnId) + "/start").status, 200);
    struct Case {
        const char* method;
        std::string path;
        long status;
    };
    const Case cases[] = {
        {"POST", TurnPath(turnId) + "/end/abc", 400},
        {"POST", TurnPath(turnId) + "/end/-5", 400},
        {"POST", TurnPath("no-such-turn") + "/start", 404},
        {"POST", "v1/player/tourns/no-such-cup/turns/" + turnId + "/start", 404},
        {"GET", TurnPath(turnId) + "/start", 405},
        {"POST", "v1/game/tourns/no-such-cup/turn", 404},
        {"GET", std::string("v1/game/tourns/") + CUP + "/turn", 404},
        {"GET", "v1/player/tourns", 200},
        {"GET", "v1/player/tourns/turns/actives", 200},
        {"GET", "v1/player/tourns/code/add/ABC", 200},
    };
    for (const Case& c : cases) {
        auto reply = client->SendSigned(c.method, c.path, keys, c.method == std::string("POST") ? "{}" : "");
        EXPECT_EQ(reply.status, c.status) << c.method << " " << c.path << ": " << reply.body;
    }
    // Another player cannot end this player's turn.
    auto other = client->Send("POST", "v1/auth/vederire/id", R"({"nickname":"Eve"})",
                              {{"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-2"})"}});
    BackEndKeys eve{JsonField(other.body, "/Credentials/AccessKeyId"),
                    JsonField(other.body, "/Credentials/SecretKey"),
                    JsonField(other.body, "/Credentials/SessionToken")};
    EXPECT_EQ(client->SendSigned("POST", TurnPath(turnId) + "/end/50", eve, "{}").status, 404);
}
