// Requests a player with a local account could send to take what is not theirs or to wear the
// server down: each is refused, and nothing moves.
#include <gtest/gtest.h>

#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::JsonField;

class AttackTest : public Tests::LocalBackEndFixture {
protected:
    // The player's balances as the app reads them ("real", "fake"), in the record's own text.
    struct Balances {
        std::string real;
        std::string practice;
        bool operator==(const Balances&) const = default;
    };
    Balances BalancesOf(const Tests::BackEndAccount& account) {
        auto reply = client->SendSigned("GET", "v1/player", account.keys);
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {Tests::JsonField(reply.body, "/real"), Tests::JsonField(reply.body, "/fake")};
    }
};

// Out-of-range scores: a score its game cannot give (Solitaire: 0 to 5000), or no number at all, is
// refused with the JSON error the app's match road handles; it pays nothing, and the match it
// would have ended stays open, so it never becomes another player's opponent.
TEST_F(AttackTest, ScoresOutsideTheGamesRangeAreRefusedAndMoveNothing) {
    constexpr const char* BET = "solitaire-practice-1";
    constexpr const char* CUP = "solitaire-weekly-cup";
    const Tests::BackEndAccount cheat = QuickAccount("Cheat", "device-1");
    const Tests::BackEndAccount next = QuickAccount("Next", "device-2");

    auto bet = client->SendSigned("GET", std::string("v1/player/matches/bet/") + BET, cheat.keys);
    ASSERT_EQ(bet.status, 200) << bet.body;
    const std::string event = "v1/player/matches/" + JsonField(bet.body, "/id") + "/event";
    auto turn = client->SendSigned("POST", std::string("v1/game/tourns/") + CUP + "/turn", cheat.keys, "{}");
    ASSERT_EQ(turn.status, 200) << turn.body;
    const std::string turnPath =
        std::string("v1/player/tourns/") + CUP + "/turns/" + JsonField(turn.body, "/id");
    ASSERT_EQ(client->SendSigned("POST", turnPath + "/start", cheat.keys, "{}").status, 200);
    const Balances before = BalancesOf(cheat);

    struct Case {
        std::string path;
        std::string body;
        long status;
    };
    auto matchEvent = [&](const char* type, const std::string& score) {
        return Case{event, R"({"type":")" + std::string(type) + R"(","score":)" + score + "}", 400};
    };
    const Case cases[] = {
        matchEvent("END", "-1"),
        matchEvent("END", "1e300"),
        matchEvent("END", "5001"),
        matchEvent("END", R"("NaN")"),
        matchEvent("END", "NaN"),
        matchEvent("SCORE", "-2"),
        matchEvent("SCORE", "1e300"),
        matchEvent("SCORE", "5001"),
        matchEvent("SCORE", R"("NaN")"),
        // The game's "play began" mark: answered, stored nowhere.
        Case{event, R"({"type":"SCORE","score":-1})", 200},
        {turnPath + "/score/-2", "{}", 400},
        {turnPath + "/score/1e300", "{}", 400},
        {turnPath + "/score/5001", "{}", 400},
        {turnPath + "/score/NaN", "{}", 400},
        {turnPath + "/score/-1", "{}", 200},
        {turnPath + "/end/-1", "{}", 400},
        {turnPath + "/end/1e300", "{}", 400},
        {turnPath + "/end/5001", "{}", 400},
        {turnPath + "/end/NaN", "{}", 400},
        {turnPath + "/end/inf", "{}", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.body);
        auto reply = client->SendSigned("POST", c.path, cheat.keys, c.body);
        EXPECT_EQ(reply.status, c.status) << reply.body;
        if (c.status != 200) {
            EXPECT_FALSE(JsonField(reply.body, "/message").empty()) << reply.body;
        }
        EXPECT_EQ(BalancesOf(cheat), before);
    }
    // The match is still open with no score, the turn is on no board.
    auto match = client->SendSigned("GET", "v1/player/matches/" + JsonField(bet.body, "/id"), cheat.keys);
    EXPECT_EQ(JsonField(match.body, "/status"), "M");
    EXPECT_EQ(JsonField(match.body, "/score"), "0.0");
    auto board = client->SendSigned("GET", std::string("v1/game/tourns/") + CUP + "/players", cheat.keys);
    EXPECT_EQ(board.body.find(cheat.playerId), std::string::npos) << board.body;
    // The next player of the bet meets a bot, not the refused match.
    auto paired = client->SendSigned("GET", std::string("v1/player/matches/bet/") + BET, next.keys);
    ASSERT_EQ(paired.status, 200) << paired.body;
    EXPECT_TRUE(JsonField(paired.body, "/players/1/id").starts_with("bot-")) << paired.body;
}

// A cross-bet opponent: a match pairs only with an ended match of its own bet, never with one of
// another bet of the same game.
TEST_F(AttackTest, AMatchNeverMeetsAnOpponentOfAnotherBet) {
    const Tests::BackEndAccount first = QuickAccount("First", "device-1");
    const Tests::BackEndAccount second = QuickAccount("Second", "device-2");
    auto played = client->SendSigned("GET", "v1/player/matches/bet/practice-1", first.keys);
    ASSERT_EQ(played.status, 200) << played.body;
    ASSERT_EQ(client
                  ->SendSigned("POST", "v1/player/matches/" + JsonField(played.body, "/id") + "/event",
                               first.keys, R"({"type":"END","score":50})")
                  .status,
              200);
    auto dearer = client->SendSigned("GET", "v1/player/matches/bet/practice-5", second.keys);
    ASSERT_EQ(dearer.status, 200) << dearer.body;
    EXPECT_TRUE(JsonField(dearer.body, "/players/1/id").starts_with("bot-")) << dearer.body;
    EXPECT_NE(JsonField(dearer.body, "/token"), JsonField(played.body, "/token"));
    // Its own bet's next match meets it.
    auto same = client->SendSigned("GET", "v1/player/matches/bet/practice-1", second.keys);
    ASSERT_EQ(same.status, 200) << same.body;
    EXPECT_EQ(JsonField(same.body, "/players/1/id"), first.playerId);
}

}  // namespace
