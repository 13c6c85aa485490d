#pragma once

#include <cstdint>
#include <string>

namespace BackEnd {

class Database;

// One player's record of one game, as the app reads it under "gameStats".
struct GameStatsRecord {
    std::int32_t matchesPlayed = 0;
    std::int32_t matchesWon = 0;
    std::int32_t bestToday = 0;  // of the server's current day (UTC)
    std::int32_t bestAllTime = 0;
};

// Per player and game: the matches played and won and the best scores. One row each, so it never
// grows with the matches; the counts stop at the largest int the app reads.
class GameStatsStore {
public:
    explicit GameStatsStore(Database& db) : m_db(db) {}
    bool Prepare();

    // Counts a settled match. Runs inside the caller's transaction, the one that settles the
    // match, so a match is counted exactly when it is settled.
    bool RecordMatch(const std::string& playerId, const std::string& gameId, bool won, double score,
                     std::int64_t now);
    // Zeros for a game the player has not finished a match of.
    GameStatsRecord Find(const std::string& playerId, const std::string& gameId, std::int64_t now) const;

    // A score as the app's whole points: negative and non-finite scores count as 0, huge ones stop
    // at the largest int.
    static std::int32_t Points(double score);

private:
    Database& m_db;
};

}  // namespace BackEnd
