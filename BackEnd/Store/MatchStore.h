#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/GameStatsStore.h"
#include "BackEnd/Store/Ledger.h"
#include "BackEnd/Store/ScoreRange.h"

namespace BackEnd {

// A reward for finishing a number of a bet's matches, claimed from its card.
struct BetAchievement {
    int timesToClaimReward = 0;
    std::int64_t rewardCents = 0;
    std::string currencyId;  // "GG" practice money or "EUR" real money
    bool practice = true;
};

// A bet the lobby offers: what it costs, what it pays, and the range of the bots' scores.
struct BetOffer {
    std::string id;
    std::string gameId;
    std::string name;
    bool practice = true;  // paid in practice money ("fake"), else real money
    std::int64_t feeCents = 0;
    std::int64_t prizeCents = 0;
    double botMinScore = 0;
    double botMaxScore = 100;
    ScoreRange scores;  // what its game can score: a match outside it is never an opponent
    // How its card looks in the lobby.
    int multiPlayer = 2;
    std::string boxColor = "blue";
    std::string background;
    std::optional<BetAchievement> achievement;
    // The first-run onboarding's guided match of this order (1 or 2); 0 for none.
    int onBoardingOrder = 0;
};

struct MatchRecord {
    std::string id;
    std::string playerId;
    std::string gameId;
    std::string betId;
    bool practice = true;
    std::int64_t feeCents = 0;
    std::int64_t prizeCents = 0;
    std::string token;
    std::string tokenDate;  // round-trip date text
    std::string opponentId;
    std::string opponentName;
    double opponentScore = 0;
    double lastScore = 0;
    bool ended = false;
    std::string result;  // "W", "L", "D" once ended
    std::int64_t createdAt = 0;
    std::int64_t endedAt = 0;
};

// Matches, their score events and the money they move. The fee and the prize are each a movement of
// the ledger under the match's reference ("match:<id>:fee", "match:<id>:prize"), written in one
// transaction with the match, so a match is settled exactly once however often its end arrives.
// The settlement also counts the match in the player's record of the game.
class MatchStore {
public:
    enum class Outcome { Ok, NotFound, Ended, NoFunds, OutOfRange, Failed };

    explicit MatchStore(Database& db) : m_db(db), m_gameStats(db), m_ledger(db) {}
    bool Prepare();
    // The scores each game can give, by game id; a game without one takes ScoreRange's default.
    void SetScoreRanges(std::map<std::string, ScoreRange> ranges) { m_ranges = std::move(ranges); }
    ScoreRange RangeOf(const std::string& gameId) const;

    // Charges the fee and makes the match against an opponent: an earlier player's ended match of the
    // same bet (its token, hence its seed, and its score in the bet's range) when there is one, else
    // a bot whose score is drawn from a generator seeded by the match's token.
    Outcome CreateMatch(const std::string& playerId, const BetOffer& bet, std::int64_t now, MatchRecord& out);
    // A running score of the player's own open match, within its game's range.
    Outcome AddScore(const std::string& playerId, const std::string& matchId, double score, std::int64_t now);
    // The first end settles the match; a later one changes nothing and gives the settled record. An
    // end outside the game's range settles nothing: the match stays open, never an opponent.
    // `settledNow` tells the first from a repeat.
    Outcome EndMatch(const std::string& playerId, const std::string& matchId, double score, std::int64_t now,
                     MatchRecord& out, bool& settledNow);
    std::optional<MatchRecord> Find(const std::string& playerId, const std::string& matchId);
    std::vector<MatchRecord> History(const std::string& playerId, int limit);
    // The player's match of that deal (its token) other than `otherThan`: an opponent's own match.
    std::optional<std::string> MatchOfDeal(const std::string& playerId, const std::string& token,
                                           const std::string& otherThan) const;
    std::int64_t ScoreEvents(const std::string& matchId);
    const GameStatsStore& GameStats() const { return m_gameStats; }

private:
    Database& m_db;
    GameStatsStore m_gameStats;
    Ledger m_ledger;
    std::map<std::string, ScoreRange> m_ranges;
};

}  // namespace BackEnd
