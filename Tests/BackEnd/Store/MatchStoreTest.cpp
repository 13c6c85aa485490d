#include "BackEnd/Store/MatchStore.h"

#include <gtest/gtest.h>

#include "BackEnd/Store/PlayerStore.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::MatchRecord;
using BackEnd::MatchStore;
using Outcome = BackEnd::MatchStore::Outcome;

class MatchStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db = BackEnd::Database::Open(scratch / "matches.sqlite3", error);
        ASSERT_TRUE(db) << error;
        players = std::make_unique<BackEnd::PlayerStore>(*db);
        matches = std::make_unique<MatchStore>(*db);
        ASSERT_TRUE(players->Prepare() && matches->Prepare());
        alice = players->CreateQuickPlayer("Alice", "en", "", NOW)->playerId;
        bob = players->CreateQuickPlayer("Bob", "en", "", NOW)->playerId;
        bet.id = "practice-1";
        bet.gameId = "game-1";
        bet.feeCents = 100;
        bet.prizeCents = 180;
        // Bots score at least 10, so that a loss by one point is still a score the game can give.
        bet.botMinScore = 10;
    }

    std::int64_t Practice(const std::string& player) { return players->FindPlayer(player)->practiceCents; }
    // The movements that paid the match: a prize or the fee given back.
    std::int64_t Payouts(const std::string& matchId) {
        return db
            ->QueryOne("SELECT COUNT(*) FROM movements WHERE match_id = ?1 AND amount_cents > 0", {matchId})
            ->Int(0);
    }

    static constexpr std::int64_t NOW = 1'800'000'000;
    static constexpr std::int64_t START = BackEnd::PlayerStore::STARTING_PRACTICE_CENTS;
    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<BackEnd::Database> db;
    std::unique_ptr<BackEnd::PlayerStore> players;
    std::unique_ptr<MatchStore> matches;
    BackEnd::BetOffer bet;
    std::string alice, bob;
};

TEST_F(MatchStoreTest, ABetChargesTheFeeAndMakesAMatchWithAFreshToken) {
    MatchRecord first, second;
    ASSERT_EQ(matches->CreateMatch(alice, bet, NOW, first), Outcome::Ok);
    ASSERT_EQ(matches->CreateMatch(alice, bet, NOW, second), Outcome::Ok);
    EXPECT_EQ(Practice(alice), START - 2 * bet.feeCents);
    EXPECT_NE(first.token, second.token);
    EXPECT_FALSE(first.tokenDate.empty());
    EXPECT_TRUE(first.opponentId.starts_with("bot-"));
    EXPECT_GE(first.opponentScore, bet.botMinScore);
    EXPECT_LE(first.opponentScore, bet.botMaxScore);
}

TEST_F(MatchStoreTest, AFeeTheBalanceDoesNotCoverChangesNothing) {
    bet.feeCents = START + 1;
    MatchRecord match;
    EXPECT_EQ(matches->CreateMatch(alice, bet, NOW, match), Outcome::NoFunds);
    EXPECT_EQ(Practice(alice), START);
    EXPECT_TRUE(matches->History(alice, 10).empty());
}

TEST_F(MatchStoreTest, AnEarlierPlayersResultOnTheSameGameIsTheNextOpponent) {
    MatchRecord earlier;
    ASSERT_EQ(matches->CreateMatch(alice, bet, NOW, earlier), Outcome::Ok);
    MatchRecord ended;
    bool settled = false;
    ASSERT_EQ(matches->EndMatch(alice, earlier.id, 42, NOW + 60, ended, settled), Outcome::Ok);
    MatchRecord paired;
    ASSERT_EQ(matches->CreateMatch(bob, bet, NOW + 120, paired), Outcome::Ok);
    EXPECT_EQ(paired.opponentId, alice);
    EXPECT_EQ(paired.opponentName, "Alice");
    EXPECT_EQ(paired.opponentScore, 42);
    // The same token and date: the app derives the same seed, so both played the same game.
    EXPECT_EQ(paired.token, earlier.token);
    EXPECT_EQ(paired.tokenDate, earlier.tokenDate);
    // Each earlier result is met once; the next one meets a bot again.
    MatchRecord next;
    ASSERT_EQ(matches->CreateMatch(bob, bet, NOW + 180, next), Outcome::Ok);
    EXPECT_TRUE(next.opponentId.starts_with("bot-"));

    // A result of another bet of the same game is no opponent.
    MatchRecord again;
    ASSERT_EQ(matches->CreateMatch(alice, bet, NOW + 240, again), Outcome::Ok);
    ASSERT_EQ(matches->EndMatch(alice, again.id, 42, NOW + 300, ended, settled), Outcome::Ok);
    BackEnd::BetOffer dearer = bet;
    dearer.id = "practice-5";
    dearer.feeCents = 500;
    MatchRecord crossed;
    ASSERT_EQ(matches->CreateMatch(bob, dearer, NOW + 360, crossed), Outcome::Ok);
    EXPECT_TRUE(crossed.opponentId.starts_with("bot-"));
}

// The settlement rules: what each event does to the match and the balance.
TEST_F(MatchStoreTest, SettlementRules) {
    struct Case {
        const char* name;
        double scoreOverOpponent;  // the END's score minus the opponent's
        int ends;                  // how many END events arrive
        const char* result;
        std::int64_t balanceChange;  // after the fee
    };
    const Case cases[] = {
        {"win", 1, 1, "W", 180},
        {"loss", -1, 1, "L", 0},
        {"draw", 0, 1, "D", 100},
        {"second END", 5, 2, "W", 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRecord match;
        ASSERT_EQ(matches->CreateMatch(alice, bet, NOW, match), Outcome::Ok);
        const std::int64_t afterFee = Practice(alice);
        MatchRecord ended;
        bool settled = false;
        for (int i = 0; i < c.ends; ++i) {
            // A later END with another score changes nothing.
            double score = match.opponentScore + c.scoreOverOpponent - (i > 0 ? 100 : 0);
            ASSERT_EQ(matches->EndMatch(alice, match.id, score, NOW + 60, ended, settled), Outcome::Ok);
            EXPECT_EQ(settled, i == 0);
        }
        EXPECT_TRUE(ended.ended);
        EXPECT_EQ(ended.result, c.result);
        EXPECT_EQ(ended.lastScore, match.opponentScore + c.scoreOverOpponent);
        EXPECT_EQ(Practice(alice), afterFee + c.balanceChange);
        EXPECT_EQ(Payouts(match.id), c.balanceChange > 0 ? 1 : 0);
    }

    MatchRecord mine;
    ASSERT_EQ(matches->CreateMatch(alice, bet, NOW, mine), Outcome::Ok);
    const std::int64_t aliceBefore = Practice(alice), bobBefore = Practice(bob);
    MatchRecord out;
    bool settled = false;
    EXPECT_EQ(matches->EndMatch(bob, mine.id, 1e9, NOW, out, settled), Outcome::NotFound)
        << "an END for another player's match";
    EXPECT_EQ(matches->AddScore(bob, mine.id, 5, NOW), Outcome::NotFound);
    EXPECT_FALSE(matches->Find(alice, mine.id)->ended);
    EXPECT_EQ(Practice(alice), aliceBefore);
    EXPECT_EQ(Practice(bob), bobBefore);

    ASSERT_EQ(matches->AddScore(alice, mine.id, 3, NOW), Outcome::Ok);
    ASSERT_EQ(matches->EndMatch(alice, mine.id, 4, NOW, out, settled), Outcome::Ok);
    EXPECT_EQ(matches->AddScore(alice, mine.id, 99, NOW), Outcome::Ended) << "a SCORE after the END";
    EXPECT_EQ(matches->ScoreEvents(mine.id), 1);
    EXPECT_EQ(matches->Find(alice, mine.id)->lastScore, 4);
}

}  // namespace
