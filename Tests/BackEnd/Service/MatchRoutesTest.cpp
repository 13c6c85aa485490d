#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/BackEnd/PushChannel.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndClient;
using Tests::BackEndKeys;
using Tests::JsonField;
using Tests::PushChannel;

constexpr const char* BUBBLE = "eafa887a-b26e-4609-a780-5cb2b69db8cc";
constexpr const char* SUMTOR = "65af9976-ddec-4841-9a98-687c05e5fb69";
constexpr const char* BLOCKS = "d1acd4f1-67ce-4b7e-bc08-4d58ec85d432";
constexpr const char* BINGO = "7d3b5e1a-4c2f-4b8e-9a61-b1e0c0d5a240";
constexpr const char* LOGIC = "3c8e2f64-9b1d-4a7e-b5c2-6d0f1e4a9c37";
constexpr const char* BOWLING = "33ff1ea0-bfc5-4d0d-a311-beea058e77ee";
constexpr const char* POOL = "ffc93793-a955-43d9-86a6-896dbf5defaf";
constexpr const char* BRICK_BREAKER = "0e4481b4-9d3e-4e76-bbf4-e0148dd68897";
constexpr const char* BALL_BLAST = "20032092-c47b-4960-a2d2-1f213cfd95e4";
constexpr const char* COOKING = "393eecd7-5bcf-447e-be75-942ff240aca0";
constexpr const char* VOKAT = "2ba530c9-c951-4a2c-9304-ec804150af8d";
constexpr const char* DEVICE_INFO = R"({"deviceUniqueIdentifier":"device-1"})";

class MatchRoutesTest : public Tests::LocalBackEndFixture {
protected:
    void SetUp() override {
        Start();
        const Tests::BackEndAccount account = QuickAccount();
        keys = account.keys;
        sessionId = account.sessionId;
        playerId = account.playerId;
    }

    std::string Practice() { return JsonField(client->SendSigned("GET", "v1/player", keys).body, "/fake"); }
    Tests::BackEndReply Event(const std::string& matchId, const char* type, double score) {
        return client->SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys,
                                  R"({"type":")" + std::string(type) + R"(","score":)" +
                                      std::to_string(score) + R"(,"seed":7,"old_seed":0})");
    }

    BackEndKeys keys;
    std::string sessionId, playerId;
};

TEST_F(MatchRoutesTest, ABetScoresAndTheFirstEndSendsTheVerdictOnThePushChannel) {
    PushChannel push(backEnd->WssPort(), backEnd->AuthorityFile().string(), sessionId);
    // The channel answered its ping: the back end knows its player.

    auto bet = client->SendSigned("GET", "v1/player/matches/bet/practice-1?tutorial=False", keys);
    ASSERT_EQ(bet.status, 200) << bet.body;
    const std::string matchId = JsonField(bet.body, "/id");
    EXPECT_FALSE(JsonField(bet.body, "/token").empty());
    EXPECT_FALSE(JsonField(bet.body, "/date").empty());
    EXPECT_EQ(JsonField(bet.body, "/players/0/id"), playerId);
    EXPECT_FALSE(JsonField(bet.body, "/players/1/id").empty());
    EXPECT_EQ(Practice(), "999.0");
    // The fee's balance change reaches the app at once.
    std::string charged = push.Read();
    EXPECT_EQ(JsonField(charged, "/action"), "playerFakeBalanceChange");
    EXPECT_EQ(JsonField(charged, "/balance/fake"), "999.0");

    EXPECT_EQ(Event(matchId, "SCORE", 10).status, 200);
    // A score far above any bot's: the match is won.
    auto end = Event(matchId, "END", 1000);
    ASSERT_EQ(end.status, 200) << end.body;
    EXPECT_EQ(JsonField(end.body, "/result"), "W");
    EXPECT_EQ(JsonField(end.body, "/status"), "E");
    std::string notice = push.Read();
    EXPECT_EQ(JsonField(notice, "/action"), "matchEnd");
    EXPECT_EQ(JsonField(notice, "/match/id"), matchId);
    EXPECT_EQ(JsonField(notice, "/match/result"), "W");
    EXPECT_EQ(JsonField(push.Read(), "/balance/fake"), "1000.8");
    EXPECT_EQ(Practice(), "1000.8");

    // The repeat changes nothing; the result stays readable.
    auto again = Event(matchId, "END", 0);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(JsonField(again.body, "/result"), "W");
    EXPECT_EQ(Practice(), "1000.8");
    EXPECT_EQ(Event(matchId, "SCORE", 5).status, 409);
    auto result = client->SendSigned("GET", "v1/player/matches/" + matchId, keys);
    EXPECT_EQ(JsonField(result.body, "/result"), "W");

    // The my-games history lists it, newest first, with another match still open before it.
    auto second = client->SendSigned("GET", "v1/player/matches/bet/practice-1", keys);
    ASSERT_EQ(second.status, 200);
    auto history = client->SendSigned("GET", "v1/player/matches/", keys);
    ASSERT_EQ(history.status, 200) << history.body;
    EXPECT_EQ(JsonField(history.body, "/items/0/id"), JsonField(second.body, "/id"));
    EXPECT_EQ(JsonField(history.body, "/items/0/status"), "M");
    EXPECT_EQ(JsonField(history.body, "/items/1/id"), matchId);
    EXPECT_EQ(JsonField(history.body, "/items/1/result"), "W");
    EXPECT_EQ(JsonField(history.body, "/items/2/id"), "");
}

TEST_F(MatchRoutesTest, AGuestRegistersAndKeepsItsPlayerBalanceAndMatches) {
    auto bet = client->SendSigned("GET", "v1/player/matches/bet/practice-1", keys);
    ASSERT_EQ(bet.status, 200);
    const std::string body = R"({"nickname":"Ana","password":"correct horse","email":"Ana@Example.com"})";
    // Unsigned, it names no guest.
    EXPECT_EQ(client->Send("POST", "v1/auth/vederire/sign-up-guest", body).status, 403);
    EXPECT_EQ(client->SendSigned("POST", "v1/auth/vederire/sign-up-guest", keys, R"({"email":"x"})").status,
              400);
    auto registered = client->SendSigned("POST", "v1/auth/vederire/sign-up-guest", keys, body);
    ASSERT_EQ(registered.status, 200) << registered.body;
    EXPECT_EQ(JsonField(registered.body, "/playerId"), playerId);
    EXPECT_EQ(client->SendSigned("POST", "v1/auth/vederire/sign-up-guest", keys, body).status, 409);

    auto signIn = client->Send("POST", "v1/auth/vederire/sign-in",
                               R"({"username":"ana@example.com","password":"correct horse"})");
    ASSERT_EQ(signIn.status, 200) << signIn.body;
    EXPECT_EQ(JsonField(signIn.body, "/PlayerId"), playerId);
    auto player = client->SendSigned("GET", "v1/player", keys);
    EXPECT_EQ(JsonField(player.body, "/email"), "ana@example.com");
    EXPECT_EQ(JsonField(player.body, "/nickname"), "Ana");
    EXPECT_EQ(Practice(), "999.0");
    EXPECT_EQ(JsonField(client->SendSigned("GET", "v1/player/matches", keys).body, "/items/0/id"),
              JsonField(bet.body, "/id"));

    // A second quick account cannot take the same e-mail.
    auto other = client->Send("POST", "v1/auth/vederire/id", R"({"nickname":"Other"})",
                              {{"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-2"})"}});
    ASSERT_EQ(other.status, 200);
    BackEndKeys otherKeys{JsonField(other.body, "/Credentials/AccessKeyId"),
                          JsonField(other.body, "/Credentials/SecretKey"),
                          JsonField(other.body, "/Credentials/SessionToken")};
    EXPECT_EQ(client->SendSigned("POST", "v1/auth/vederire/sign-up-guest", otherKeys, body).status, 409);
}

TEST_F(MatchRoutesTest, BadMatchRequestsGetA4xx) {
    auto bet = client->SendSigned("GET", "v1/player/matches/bet/practice-1", keys);
    const std::string matchId = JsonField(bet.body, "/id");
    struct Case {
        const char* name;
        Tests::BackEndReply reply;
        long status;
    };
    const Case cases[] = {
        {"an unknown bet", client->SendSigned("GET", "v1/player/matches/bet/no-such-bet", keys), 404},
        {"an unknown match", Event("no-such-match", "END", 1), 404},
        {"not JSON", client->SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys, "<html>"),
         400},
        {"no type",
         client->SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys, R"({"score":1})"), 400},
        {"no score",
         client->SendSigned("POST", "v1/player/matches/" + matchId + "/event", keys, R"({"type":"END"})"),
         400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reply.status, c.status) << c.name << ": " << c.reply.body;
    }
    // A push channel that presents no live session is refused.
    EXPECT_THROW(PushChannel(backEnd->WssPort(), backEnd->AuthorityFile().string(), "made-up"),
                 std::exception);
    EXPECT_EQ(Practice(), "999.0");
    EXPECT_EQ(JsonField(client->SendSigned("GET", "v1/player/matches/" + matchId, keys).body, "/status"),
              "M");
}

}  // namespace

namespace {

// The games grid lists what this back end has bets for, in the bets file's order, once each.
TEST_F(MatchRoutesTest, TheActiveGamesAreTheGamesOfTheBets) {
    auto games = client->SendSigned("GET", "v1/games", keys);
    ASSERT_EQ(games.status, 200) << games.body;
    EXPECT_EQ(JsonField(games.body, "/0/id"), "c981990a-23d7-4392-a512-43e02b8e583b");
    EXPECT_EQ(JsonField(games.body, "/1/id"), "2f42ff5b-ef7b-47d7-832c-23da4734549f");
    EXPECT_EQ(JsonField(games.body, "/2/id"), BUBBLE);
    EXPECT_EQ(JsonField(games.body, "/3/id"), SUMTOR);
    EXPECT_EQ(JsonField(games.body, "/4/id"), BLOCKS);
    EXPECT_EQ(JsonField(games.body, "/5/id"), BINGO);
    EXPECT_EQ(JsonField(games.body, "/6/id"), LOGIC);
    EXPECT_EQ(JsonField(games.body, "/7/id"), BOWLING);
    EXPECT_EQ(JsonField(games.body, "/8/id"), POOL);
    EXPECT_EQ(JsonField(games.body, "/9/id"), BRICK_BREAKER);
    EXPECT_EQ(JsonField(games.body, "/10/id"), BALL_BLAST);
    EXPECT_EQ(JsonField(games.body, "/11/id"), COOKING);
    EXPECT_EQ(JsonField(games.body, "/12/id"), VOKAT);
    EXPECT_EQ(JsonField(games.body, "/13/id"), "");
}

// The practice duels of the built games, as shipped: a card names its game, and an end score
// outside what a match of it can give is refused and settles nothing. The twenty-one game's top is
// 52 completions at the most a completion pays (a black jack at 21 with five cards, streak 6, x2:
// 4900), the no-bust bonus and the full time bonus; the block puzzle's allows two minutes of drops that
// each clear seven lines with a nine-cell shape and count a streak and a combo; the logic challenge's
// allows 180 right answers in a row (half a second of its 90 each) at the full time bonus, the
// multiplier rising with every one. Bowling tops at a perfect 300, three golden frames paying 20
// each and the whole 240 seconds; pool at the eight balls potted in a streak on the opening shot's
// x10 (10 x (1 x 1 + ... + 8 x 8)), each a trick shot, and the 150 seconds. The word game tops at
// every panel of its 180 seconds solved at the first try; brick breaker, ball blast and cooking at
// bounds well over what their seeded matches reach.
TEST_F(MatchRoutesTest, APracticeDuelTakesOnlyTheScoresItsGamesMatchCanGive) {
    struct Game {
        const char* id;
        const char* bet;
        double top;
        const char* realBet = "";  // the game's real-money duel, listed after its practice one
    };
    for (const Game& game : {Game{BUBBLE, "bubble-practice-1", 500000, "bubble-real-1"}, Game{SUMTOR, "sumtor-practice-1", 256700},
                             Game{BLOCKS, "blocks-practice-1", 400000}, Game{LOGIC, "logic-practice-1", 20000000},
                             Game{BOWLING, "bowling-practice-1", 600}, Game{POOL, "pool-practice-1", 2790},
                             Game{BRICK_BREAKER, "brickbreaker-practice-1", 100000},
                             Game{BALL_BLAST, "ballblast-practice-1", 20000}, Game{COOKING, "cooking-practice-1", 160000},
                             Game{VOKAT, "vokat-practice-1", 1000000}}) {
        SCOPED_TRACE(game.bet);
        auto record = client->SendSigned("GET", "v1/player", keys, "", {{"X-Wyf-Game-Id", game.id}});
        ASSERT_EQ(record.status, 200) << record.body;
        EXPECT_EQ(JsonField(record.body, "/multiPlayerBets/0/id"), game.bet);
        EXPECT_EQ(JsonField(record.body, "/multiPlayerBets/0/entry/currencyId"), "GG");
        EXPECT_EQ(JsonField(record.body, "/multiPlayerBets/1/id"), game.realBet);
        EXPECT_EQ(JsonField(record.body, "/multiPlayerBets/2/id"), "");
        struct Case {
            double score;
            long status;
        };
        for (const Case& c : {Case{-25, 400}, Case{game.top + 1, 400}, Case{0, 200}, Case{std::min(8670.0, game.top / 2), 200}, Case{game.top, 200}}) {
            SCOPED_TRACE(c.score);
            auto bet = client->SendSigned("GET", std::string("v1/player/matches/bet/") + game.bet, keys);
            ASSERT_EQ(bet.status, 200) << bet.body;
            const std::string matchId = JsonField(bet.body, "/id");
            EXPECT_EQ(Event(matchId, "END", c.score).status, c.status);
            // A refused end leaves the match running; an accepted one ends it.
            EXPECT_EQ(JsonField(client->SendSigned("GET", "v1/player/matches/" + matchId, keys).body, "/status"),
                      c.status == 200 ? "E" : "M");
        }
    }
}

}  // namespace

namespace {

// The asking game's counts and best scores reach the app in the player record and the end reply.
TEST_F(MatchRoutesTest, TheGameStatsOfTheAskingGameCountTheSettledMatches) {
    const std::string solitaire = "2f42ff5b-ef7b-47d7-832c-23da4734549f";
    auto record = [&](const BackEndKeys& who, const std::string& game) {
        return client->SendSigned("GET", "v1/player", who, "", {{"X-Wyf-Game-Id", game}}).body;
    };
    EXPECT_EQ(JsonField(record(keys, solitaire), "/gameStats/nAllMatchesPlayed"), "0");
    EXPECT_EQ(JsonField(record(keys, ""), "/gameStats/nAllMatchesPlayed"), "") << "no game asked";

    auto bet = client->SendSigned("GET", "v1/player/matches/bet/solitaire-practice-1", keys);
    ASSERT_EQ(bet.status, 200) << bet.body;
    auto end = Event(JsonField(bet.body, "/id"), "END", 280);
    ASSERT_EQ(end.status, 200) << end.body;
    EXPECT_EQ(JsonField(end.body, "/gameStats/nAllMatchesPlayed"), "1");
    EXPECT_EQ(JsonField(end.body, "/gameStats/nAllMatchesWon"),
              JsonField(end.body, "/result") == "W" ? "1" : "0");
    EXPECT_EQ(JsonField(end.body, "/gameStats/scores/bestToday"), "280");
    EXPECT_EQ(JsonField(end.body, "/gameStats/scores/bestAllTime"), "280");

    const std::string after = record(keys, solitaire);
    EXPECT_EQ(JsonField(after, "/gameStats/nAllMatchesPlayed"), "1");
    EXPECT_EQ(JsonField(after, "/gameStats/scores/bestAllTime"), "280");
    // The other game and another player are untouched.
    EXPECT_EQ(JsonField(record(keys, "c981990a-23d7-4392-a512-43e02b8e583b"), "/gameStats/nAllMatchesPlayed"),
              "0");
    const BackEndKeys other = QuickAccount("Other", "device-2").keys;
    EXPECT_EQ(JsonField(record(other, solitaire), "/gameStats/nAllMatchesPlayed"), "0");
    EXPECT_EQ(JsonField(record(other, solitaire), "/gameStats/scores/bestAllTime"), "0");
}

// The scores file: a malformed row is skipped and its game takes the default range; a good row
// bounds its game's matches.
TEST_F(MatchRoutesTest, AMalformedScoreRowIsSkippedAndAGoodOneBoundsItsGame) {
    backEnd.reset();
    const std::filesystem::path assets = scratch.Path() / "assets";
    std::filesystem::copy(ZUV_BACKEND_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "game-scores.json", std::ios::trunc)
        << R"([{"gameId":"2f42ff5b-ef7b-47d7-832c-23da4734549f","minScore":10,"maxScore":300},)"
        << R"({"gameId":"c981990a-23d7-4392-a512-43e02b8e583b","minScore":5,"maxScore":"lots"},)"
        << R"({"gameId":"c981990a-23d7-4392-a512-43e02b8e583b","minScore":9,"maxScore":1},"row"])";
    LocalBackEnd::Options options;
    options.dataFolder = scratch.Path() / "backend";
    options.assetsFolder = assets;
    std::string error;
    backEnd = LocalBackEnd::Start(options, error);
    ASSERT_TRUE(backEnd) << error;
    client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string());

    struct Case {
        const char* bet;
        double score;
        long status;
    };
    for (const Case& c : {Case{"solitaire-practice-1", 301, 400}, Case{"solitaire-practice-1", 9, 400},
                          Case{"solitaire-practice-1", 300, 200}, Case{"practice-1", 1000000, 200},
                          Case{"practice-1", 1000001, 400}, Case{"practice-1", 0, 200}}) {
        SCOPED_TRACE(std::string(c.bet) + " " + std::to_string(c.score));
        auto bet = client->SendSigned("GET", std::string("v1/player/matches/bet/") + c.bet, keys);
        ASSERT_EQ(bet.status, 200) << bet.body;
        EXPECT_EQ(Event(JsonField(bet.body, "/id"), "END", c.score).status, c.status);
    }
}

}  // namespace
