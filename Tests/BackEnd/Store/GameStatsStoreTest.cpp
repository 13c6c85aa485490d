#include "BackEnd/Store/GameStatsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BackEnd/Store/MatchStore.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::GameStatsRecord;
using BackEnd::GameStatsStore;
using BackEnd::MatchRecord;
using BackEnd::MatchStore;
using Outcome = BackEnd::MatchStore::Outcome;

class GameStatsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db = BackEnd::Database::Open(scratch / "stats.sqlite3", error);
        ASSERT_TRUE(db) << error;
        players = std::make_unique<BackEnd::PlayerStore>(*db);
        matches = std::make_unique<MatchStore>(*db);
        ASSERT_TRUE(players->Prepare() && matches->Prepare());
        alice = players->CreateQuickPlayer("Alice", "en", "", NOW)->playerId;
        bob = players->CreateQuickPlayer("Bob", "en", "", NOW)->playerId;
        bet.id = "practice-1";
        bet.gameId = "solitaire";
        bet.feeCents = 100;
        bet.prizeCents = 180;
        bet.botMinScore = 100;
        bet.botMaxScore = 200;
    }

    // Plays one match of the bet to its end with `score`, `at` seconds.
    MatchRecord Play(const std::string& player, double score, std::int64_t at) {
        MatchRecord match, ended;
        bool settled = false;
        EXPECT_EQ(matches->CreateMatch(player, bet, at, match), Outcome::Ok);
        EXPECT_EQ(matches->EndMatch(player, match.id, score, at, ended, settled), Outcome::Ok);
        EXPECT_TRUE(settled);
        return ended;
    }
    GameStatsRecord Stats(const std::string& player, std::int64_t at = NOW) {
        return matches->GameStats().Find(player, bet.gameId, at);
    }

    static constexpr std::int64_t NOW = 1'800'000'000;  // 08:00 UTC
    static constexpr std::int64_t DAY = 86400;
    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<BackEnd::Database> db;
    std::unique_ptr<BackEnd::PlayerStore> players;
    std::unique_ptr<MatchStore> matches;
    BackEnd::BetOffer bet;
    std::string alice, bob;
};

TEST_F(GameStatsStoreTest, ASettledMatchCountsOnceAndRaisesTheBestOfItsPlayerAndGameOnly) {
    EXPECT_EQ(Stats(alice).matchesPlayed, 0) << "no match yet";

    MatchRecord won = Play(alice, 280, NOW);
    ASSERT_EQ(won.result, "W");
    GameStatsRecord stats = Stats(alice);
    EXPECT_EQ(stats.matchesPlayed, 1);
    EXPECT_EQ(stats.matchesWon, 1);
    EXPECT_EQ(stats.bestToday, 280);
    EXPECT_EQ(stats.bestAllTime, 280);

    // A repeated end settles nothing, so counts nothing.
    MatchRecord again;
    bool settled = true;
    ASSERT_EQ(matches->EndMatch(alice, won.id, 5000, NOW, again, settled), Outcome::Ok);
    EXPECT_FALSE(settled);
    EXPECT_EQ(Stats(alice).matchesPlayed, 1);
    EXPECT_EQ(Stats(alice).bestAllTime, 280);

    // A lower score, a loss: counted as played, the bests stay.
    ASSERT_EQ(Play(alice, 50, NOW + 60).result, "L");
    stats = Stats(alice);
    EXPECT_EQ(stats.matchesPlayed, 2);
    EXPECT_EQ(stats.matchesWon, 1);
    EXPECT_EQ(stats.bestToday, 280);
    EXPECT_EQ(stats.bestAllTime, 280);

    // Another player and another game are untouched.
    EXPECT_EQ(Stats(bob).matchesPlayed, 0);
    EXPECT_EQ(Stats(bob).bestAllTime, 0);
    EXPECT_EQ(matches->GameStats().Find(alice, "other-game", NOW).matchesPlayed, 0);

    // An end for someone else's match counts for no one.
    MatchRecord mine, out;
    ASSERT_EQ(matches->CreateMatch(alice, bet, NOW, mine), Outcome::Ok);
    EXPECT_EQ(matches->EndMatch(bob, mine.id, 900, NOW, out, settled), Outcome::NotFound);
    EXPECT_EQ(Stats(bob).matchesPlayed, 0);
    EXPECT_EQ(Stats(alice).matchesPlayed, 2);
}

TEST_F(GameStatsStoreTest, TheBestOfTodayStartsAgainOnTheNextDay) {
    Play(alice, 280, NOW);
    GameStatsRecord tomorrow = Stats(alice, NOW + DAY);
    EXPECT_EQ(tomorrow.bestToday, 0);
    EXPECT_EQ(tomorrow.bestAllTime, 280);

    // Lower than yesterday's best: it is today's best, the all-time one stays.
    Play(alice, 120, NOW + DAY);
    tomorrow = Stats(alice, NOW + DAY);
    EXPECT_EQ(tomorrow.bestToday, 120);
    EXPECT_EQ(tomorrow.bestAllTime, 280);
    EXPECT_EQ(tomorrow.matchesPlayed, 2);
}

// Scores become whole points within what the app's int fields hold.
TEST_F(GameStatsStoreTest, ScoresAreBoundedWholePoints) {
    constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
    struct Case {
        double score;
        std::int32_t points;
    };
    const Case cases[] = {
        {280, 280},        {12.9, 12},    {0, 0},
        {-40, 0},          {1e300, MOST}, {std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GameStatsStore::Points(c.score), c.points) << c.score;

    // A game whose range lets such a score through.
    matches->SetScoreRanges({{bet.gameId, BackEnd::ScoreRange{0, 1e300}}});
    Play(alice, 1e300, NOW);
    EXPECT_EQ(Stats(alice).bestAllTime, MOST);
}

}  // namespace
