/*
 * Keeps match counts and best scores in one row per player and game, written by a single upsert
 * and read back as a record. Writing and reading both turn the time into a day number with Day, so
 * that the best of an earlier day is replaced by the next match and reads as 0 until then.
 */
#include "BackEnd/Store/GameStatsStore.h"

#include <cmath>
#include <limits>

#include "BackEnd/Store/Database.h"

namespace BackEnd {

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr std::int64_t MOST = std::numeric_limits<std::int32_t>::max();

// Rounds down for times before 1970 too, where plain division would cut toward zero: -1 gives
// -86400 / 86400 = -1, not 0.
std::int64_t Day(std::int64_t now) {
    return now >= 0 ? now / SECONDS_PER_DAY : (now - SECONDS_PER_DAY + 1) / SECONDS_PER_DAY;
}

}  // namespace

bool GameStatsStore::Prepare() {
    return m_db.Execute(
        "CREATE TABLE IF NOT EXISTS game_stats ("
        " player_id TEXT NOT NULL REFERENCES players(id), game_id TEXT NOT NULL,"
        " matches_played INTEGER NOT NULL DEFAULT 0, matches_won INTEGER NOT NULL DEFAULT 0,"
        " best_today INTEGER NOT NULL DEFAULT 0, best_today_day INTEGER NOT NULL DEFAULT 0,"
        " best_all_time INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player_id, game_id))");
}

// The bounds are tested before the cast because converting a NaN or an out-of-range double to an
// integer is undefined. A fraction is dropped: 12.9 gives 12.
std::int32_t GameStatsStore::Points(double score) {
    if (!std::isfinite(score) || score <= 0) return 0;
    if (score >= static_cast<double>(MOST)) return static_cast<std::int32_t>(MOST);
    return static_cast<std::int32_t>(score);
}

// The right-hand sides of the update all read the old row, so the CASE still sees the old day
// although the same statement sets it. With a best of 60 on day 10, a score of 40 leaves 60 that
// day and gives 40 on day 11.
bool GameStatsStore::RecordMatch(const std::string& playerId, const std::string& gameId, bool won,
                                 double score, std::int64_t now) {
    const std::int64_t points = Points(score);
    const std::int64_t wins = won ? 1 : 0;
    // The best of today starts again on a new day.
    return m_db.Execute(
        "INSERT INTO game_stats (player_id, game_id, matches_played, matches_won, best_today, best_today_day,"
        " best_all_time) VALUES (?1, ?2, 1, ?3, ?4, ?5, ?4)"
        " ON CONFLICT (player_id, game_id) DO UPDATE SET"
        " matches_played = MIN(matches_played + 1, ?6), matches_won = MIN(matches_won + ?3, ?6),"
        " best_today = CASE WHEN best_today_day = ?5 THEN MAX(best_today, ?4) ELSE ?4 END,"
        " best_today_day = ?5, best_all_time = MAX(best_all_time, ?4)",
        {playerId, gameId, wins, points, Day(now), MOST});
}

GameStatsRecord GameStatsStore::Find(const std::string& playerId, const std::string& gameId,
                                     std::int64_t now) const {
    GameStatsRecord stats;
    auto row = m_db.QueryOne(
        "SELECT matches_played, matches_won, best_today, best_today_day, best_all_time FROM game_stats"
        " WHERE player_id = ?1 AND game_id = ?2",
        {playerId, gameId});
    // A failed query gives zeros as well, the same as a missing row.
    if (!row) return stats;
    stats.matchesPlayed = static_cast<std::int32_t>(row->Int(0));
    stats.matchesWon = static_cast<std::int32_t>(row->Int(1));
    stats.bestToday = row->Int(3) == Day(now) ? static_cast<std::int32_t>(row->Int(2)) : 0;
    stats.bestAllTime = static_cast<std::int32_t>(row->Int(4));
    return stats;
}

}  // namespace BackEnd
