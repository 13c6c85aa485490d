#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

// "practice-1" pays 5 GG after three won matches; "practice-5" has no achievement. Without a
// game named, the cards come in the order of the bets file.
constexpr const char* ACHIEVEMENT = "/multiPlayerBets/0/achievement";
constexpr const char* CLAIM_PATH = "v1/player/bet/practice-1/claim-achievement";

class AchievementRoutesTest : public Tests::LocalBackEndFixture {
protected:
    void SetUp() override {
        Start();
        keys = QuickAccount().keys;
    }

    // Starts and finishes one match of the bet; by default a score above any bot's and above every
    // earlier match's, which may be the opponent.
    void PlayMatch(const BackEndKeys& who, const std::string& betId = "practice-1",
                   std::optional<int> score = std::nullopt) {
        auto bet = client->SendSigned("GET", "v1/player/matches/bet/" + betId, who);
        ASSERT_EQ(bet.status, 200) << bet.body;
        auto end = client->SendSigned(
            "POST", "v1/player/matches/" + JsonField(bet.body, "/id") + "/event", who,
            R"({"type":"END","score":)" + std::to_string(score ? *score : ++winningScore) + "}");
        ASSERT_EQ(end.status, 200) << end.body;
    }
    std::string Card(const std::string& field) {
        return JsonField(client->SendSigned("GET", "v1/player", keys).body, std::string(ACHIEVEMENT) + field);
    }
    double Practice() {
        return std::stod(JsonField(client->SendSigned("GET", "v1/player", keys).body, "/fake"));
    }
    long Claim() { return client->SendSigned("POST", CLAIM_PATH, keys).status; }
    void Restart() {
        backEnd.reset();
        Start();
    }

    BackEndKeys keys;
    int winningScore = 1000;
};

// The card counts the won matches up to the goal; the claim pays once and starts again at 0.
TEST_F(AchievementRoutesTest, WonMatchesCountAndTheClaimPaysOnce) {
    auto player = client->SendSigned("GET", "v1/player", keys);
    ASSERT_EQ(player.status, 200) << player.body;
    EXPECT_EQ(JsonField(player.body, std::string(ACHIEVEMENT) + "/reward/currencyId"), "GG");
    EXPECT_DOUBLE_EQ(std::stod(JsonField(player.body, std::string(ACHIEVEMENT) + "/reward/amount")), 5);
    EXPECT_EQ(JsonField(player.body, std::string(ACHIEVEMENT) + "/timesToClaimReward"), "3");
    EXPECT_EQ(JsonField(player.body, std::string(ACHIEVEMENT) + "/timesToClaimRewardPlayed"), "0");
    EXPECT_EQ(JsonField(player.body, std::string(ACHIEVEMENT) + "/ableToClaim"), "false");
    EXPECT_EQ(JsonField(player.body, "/multiPlayerBets/1/id"), "practice-5");
    EXPECT_EQ(JsonField(player.body, "/multiPlayerBets/1/achievement/timesToClaimReward"), "");
    EXPECT_EQ(Claim(), 409);

    // An open match, a match of another bet and a match not won (0 is no bot's better) do not count:
    // three lost 1 GG matches earn nothing back.
    ASSERT_EQ(client->SendSigned("GET", "v1/player/matches/bet/practice-1", keys).status, 200);
    PlayMatch(keys, "practice-5");
    for (int i = 0; i < 3; ++i) PlayMatch(keys, "practice-1", 0);
    EXPECT_EQ(Card("/timesToClaimRewardPlayed"), "0");
    for (const char* played : {"1", "2"}) {
        PlayMatch(keys);
        EXPECT_EQ(Card("/timesToClaimRewardPlayed"), played);
        EXPECT_EQ(Card("/ableToClaim"), "false");
    }
    const double before = Practice();
    EXPECT_EQ(Claim(), 409);
    EXPECT_DOUBLE_EQ(Practice(), before);

    // The third makes it claimable; a fourth stays capped at the goal.
    for (int i = 0; i < 2; ++i) {
        PlayMatch(keys);
        EXPECT_EQ(Card("/timesToClaimRewardPlayed"), "3");
        EXPECT_EQ(Card("/ableToClaim"), "true");
    }
    const double ready = Practice();
    auto claim = client->SendSigned("POST", CLAIM_PATH, keys);
    ASSERT_EQ(claim.status, 200) << claim.body;
    EXPECT_EQ(JsonField(claim.body, "/timesToClaimRewardPlayed"), "0");
    EXPECT_EQ(JsonField(claim.body, "/ableToClaim"), "false");
    EXPECT_DOUBLE_EQ(Practice(), ready + 5);
    EXPECT_EQ(Card("/timesToClaimRewardPlayed"), "0");

    // The matches that paid are used up: a second claim is refused and pays nothing.
    EXPECT_EQ(Claim(), 409);
    EXPECT_DOUBLE_EQ(Practice(), ready + 5);
    PlayMatch(keys);
    EXPECT_EQ(Card("/timesToClaimRewardPlayed"), "1");
}

// Another player's matches are theirs; a wrong bet, method or caller is refused and pays nothing.
TEST_F(AchievementRoutesTest, WrongBetsMethodsAndCallersAreRefused) {
    const BackEndKeys other = QuickAccount("Other", "device-2").keys;
    for (int i = 0; i < 3; ++i) PlayMatch(other);
    EXPECT_EQ(Card("/timesToClaimRewardPlayed"), "0");
    for (int i = 0; i < 3; ++i) PlayMatch(keys);
    const double before = Practice();
    struct Case {
        const char* method;
        const char* path;
        long status;
    };
    for (const Case& c : {Case{"POST", "v1/player/bet/no-such-bet/claim-achievement", 404},
                          Case{"POST", "v1/player/bet/practice-5/claim-achievement", 404},
                          Case{"POST", "v1/player/bet/practice-1%27%20OR%201=1/claim-achievement", 404},
                          Case{"GET", CLAIM_PATH, 405}}) {
        SCOPED_TRACE(c.path);
        auto reply = client->SendSigned(c.method, c.path, keys);
        EXPECT_EQ(reply.status, c.status) << reply.body;
        EXPECT_FALSE(JsonField(reply.body, "/message").empty()) << reply.body;
    }
    EXPECT_EQ(client->Send("POST", CLAIM_PATH).status, 403);
    EXPECT_DOUBLE_EQ(Practice(), before);
    EXPECT_EQ(Card("/ableToClaim"), "true");
}

// The count comes from the stored matches and the claim is stored: both survive a restart.
TEST_F(AchievementRoutesTest, TheCountAndTheClaimSurviveARestart) {
    PlayMatch(keys);
    PlayMatch(keys);
    Restart();
    EXPECT_EQ(Card("/timesToClaimRewardPlayed"), "2");
    PlayMatch(keys);
    ASSERT_EQ(Claim(), 200);
    const double paid = Practice();
    Restart();
    EXPECT_EQ(Card("/timesToClaimRewardPlayed"), "0");
    EXPECT_EQ(Claim(), 409);
    EXPECT_DOUBLE_EQ(Practice(), paid);
}

// A damaged achievement in the bets file leaves its bet without one; the rest start as usual.
TEST_F(AchievementRoutesTest, ADamagedAchievementLeavesItsBetWithoutOne) {
    backEnd.reset();
    const std::filesystem::path assets = scratch.Path() / "assets";
    std::filesystem::copy(ZUV_BACKEND_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const std::string achievement = R"(,"currency":"fake","fee":1,"prize":1.8,"achievement":)";
    std::ofstream(assets / "bets.json", std::ios::trunc)
        << R"([{"id":"zero","gameId":"g")" << achievement
        << R"({"timesToClaimReward":0,"reward":{"amount":5,"currencyId":"GG"}}},)"
        << R"({"id":"coins","gameId":"g")" << achievement
        << R"({"timesToClaimReward":2,"reward":{"amount":5,"currencyId":"XYZ"}}},)"
        << R"({"id":"good","gameId":"g")" << achievement
        << R"({"timesToClaimReward":2,"reward":{"amount":2.5,"currencyId":"EUR"}}}])";
    BackEnd::LocalBackEnd::Options options;
    options.dataFolder = scratch.Path() / "backend";
    options.assetsFolder = assets;
    std::string error;
    backEnd = BackEnd::LocalBackEnd::Start(options, error);
    ASSERT_TRUE(backEnd) << error;
    client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string());
    const std::string player = client->SendSigned("GET", "v1/player", keys).body;
    EXPECT_EQ(JsonField(player, "/multiPlayerBets/0/achievement/timesToClaimReward"), "");
    EXPECT_EQ(JsonField(player, "/multiPlayerBets/1/achievement/timesToClaimReward"), "");
    EXPECT_EQ(JsonField(player, "/multiPlayerBets/2/achievement/reward/currencyId"), "EUR");
    EXPECT_EQ(client->SendSigned("POST", "v1/player/bet/zero/claim-achievement", keys).status, 404);
    EXPECT_EQ(client->SendSigned("POST", "v1/player/bet/good/claim-achievement", keys).status, 409);
}

}  // namespace
