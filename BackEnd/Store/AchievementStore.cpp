/*
 * Measures a player's progress on a bet as won matches minus those already claimed, and pays the
 * reward once enough remain. Progress is never stored: both the read path and the claim path
 * derive it from the matches table and one claim row per player and bet. A claim repeats the count
 * inside its transaction, then writes the row and the ledger movement before committing.
 */
#include "BackEnd/Store/AchievementStore.h"

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/MatchStore.h"

namespace BackEnd {

bool AchievementStore::Prepare() {
    return m_db.Execute(
        "CREATE TABLE IF NOT EXISTS achievement_claims (player_id TEXT NOT NULL REFERENCES players(id),"
        " bet_id TEXT NOT NULL, used_matches INTEGER NOT NULL, claimed_at INTEGER NOT NULL, PRIMARY KEY "
        "(player_id, bet_id))");
}

std::optional<std::int64_t> AchievementStore::Finished(const std::string& playerId,
                                                       const std::string& betId) {
    // COUNT(*) yields a row even with no matches, so no wins reads as 0 and a missing row means
    // the read failed.
    auto row = m_db.QueryOne(
        "SELECT COUNT(*) FROM matches WHERE player_id = ?1 AND bet_id = ?2 AND ended = 1 AND result = 'W'",
        {playerId, betId});
    if (!row) return std::nullopt;
    return row->Int(0);
}

std::optional<std::int64_t> AchievementStore::UsedUp(const std::string& playerId, const std::string& betId) {
    auto rows = m_db.Query("SELECT used_matches FROM achievement_claims WHERE player_id = ?1 AND bet_id = ?2",
                           {playerId, betId});
    if (!rows) return std::nullopt;
    // A player who has never claimed has no row, which counts as 0 used and not as a failure.
    return rows->empty() ? 0 : rows->front().Int(0);
}

std::optional<std::int64_t> AchievementStore::Played(const std::string& playerId, const std::string& betId) {
    std::optional<std::int64_t> finished = Finished(playerId, betId);
    std::optional<std::int64_t> used = UsedUp(playerId, betId);
    if (!finished || !used) return std::nullopt;
    // With 7 won and 5 used this gives 2; it never drops below 0.
    return *finished > *used ? *finished - *used : 0;
}

AchievementStore::Claim AchievementStore::ClaimReward(const std::string& playerId, const BetOffer& bet,
                                                      std::int64_t now) {
    if (!bet.achievement) return Claim::NotYet;
    const BetAchievement& achievement = *bet.achievement;
    // Counted and recorded under one write lock: two claims cannot use the same matches.
    Transaction tx(m_db);
    if (!tx.Ok()) return Claim::Failed;
    std::optional<std::int64_t> finished = Finished(playerId, bet.id);
    std::optional<std::int64_t> used = UsedUp(playerId, bet.id);
    if (!finished || !used) return Claim::Failed;
    // If 5 are needed, 12 won and 5 used leave 7, which is enough. The row then stores 12, not 10,
    // so the count restarts at 0.
    if (*finished - *used < achievement.timesToClaimReward) return Claim::NotYet;
    if (!m_db.Execute("INSERT INTO achievement_claims (player_id, bet_id, used_matches, claimed_at)"
                      " VALUES (?1, ?2, ?3, ?4) ON CONFLICT (player_id, bet_id) DO UPDATE SET"
                      " used_matches = excluded.used_matches, claimed_at = excluded.claimed_at",
                      {playerId, bet.id, *finished, now}))
        return Claim::Failed;
    // The count of won matches a claim used up names it: each claim pays once.
    switch (m_ledger.Move(playerId, achievement.practice, achievement.rewardCents, "achievement",
                          "achievement:" + playerId + ":" + bet.id + ":" + std::to_string(*finished), now,
                          {bet.gameId, bet.id, {}, {}, {}})) {
        case Ledger::Result::Moved:
            break;
        // This key has already paid; returning here skips Commit for the row written above.
        case Ledger::Result::Repeated:
            return Claim::NotYet;
        default:
            return Claim::Failed;
    }
    return tx.Commit() ? Claim::Ok : Claim::Failed;
}

}  // namespace BackEnd
