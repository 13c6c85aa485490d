/*
 * Stores the app's analytics events and attribution records, trimming old rows as new ones arrive.
 * Events are appended and ordered by id, while attribution rows can be rewritten in place and so
 * carry their own seq to show which is latest. An empty player id marks rows of no account, which
 * are capped as one group within each table.
 */
#include "BackEnd/Store/AnalyticsStore.h"

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"

namespace BackEnd {

bool AnalyticsStore::Prepare() {
    // The && chain stops at the first failure, and each table comes before the index that needs
    // it.
    return m_db.Execute(
               "CREATE TABLE IF NOT EXISTS analytics_events ("
               " id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, route TEXT NOT NULL,"
               " name TEXT NOT NULL, body TEXT NOT NULL, created INTEGER NOT NULL)") &&
           m_db.Execute("CREATE INDEX IF NOT EXISTS analytics_events_player ON analytics_events (player_id, id)") &&
           m_db.Execute(
               "CREATE TABLE IF NOT EXISTS analytics_attribution ("
               " analytics_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, record TEXT NOT NULL,"
               " updated INTEGER NOT NULL, seq INTEGER NOT NULL)") &&
           m_db.Execute(
               "CREATE INDEX IF NOT EXISTS analytics_attribution_player ON analytics_attribution (player_id, seq)");
}

bool AnalyticsStore::AddEvent(const AnalyticsEventRow& event) {
    if (!m_db.Execute("INSERT INTO analytics_events (player_id, route, name, body, created)"
                      " VALUES (?1, ?2, ?3, ?4, ?5)",
                      {event.playerId, event.route, event.name, event.body, event.created}))
        return false;
    // All events with an empty player id compete for one allowance. The offset skips the newest
    // rows to keep: at 2001 rows with a cap of 2000 it lands on the oldest, which is deleted. At
    // or below the cap the subquery finds nothing, and comparing id with NULL deletes no row.
    const std::int64_t keep =
        static_cast<std::int64_t>(event.playerId.empty() ? ROWS_WITHOUT_ACCOUNT : EVENTS_PER_ACCOUNT);
    // The oldest beyond the cap go.
    return m_db.Execute(
        "DELETE FROM analytics_events WHERE player_id = ?1 AND id <= (SELECT id FROM analytics_events"
        " WHERE player_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {event.playerId, keep});
}

std::string AnalyticsStore::KeepAttribution(const std::string& playerId, const std::string& record,
                                            std::int64_t now) {
    // One above the highest seq, or 1 in an empty table, so the row written next ranks as the
    // newest.
    auto seq = m_db.QueryOne("SELECT COALESCE(MAX(seq), 0) + 1 FROM analytics_attribution");
    if (!seq) return {};
    if (!playerId.empty()) {
        auto row = m_db.QueryOne("SELECT analytics_id FROM analytics_attribution WHERE player_id = ?1", {playerId});
        // Updating in place keeps the id handed out earlier valid; a player's first record falls
        // through to the insert.
        if (row) {
            const std::string id = row->Text(0);
            return m_db.Execute("UPDATE analytics_attribution SET record = ?2, updated = ?3, seq = ?4"
                                " WHERE analytics_id = ?1",
                                {id, record, now, seq->Int(0)})
                       ? id
                       : std::string();
        }
    }
    const std::string id = PlayerStore::RandomHex(16);
    if (id.empty() || !m_db.Execute("INSERT INTO analytics_attribution (analytics_id, player_id, record, updated, seq)"
                                    " VALUES (?1, ?2, ?3, ?4, ?5)",
                                    {id, playerId, record, now, seq->Int(0)}))
        return {};
    // Only rows of no player are trimmed, since a named player's row is reused. The new row has
    // the highest seq, so the trim cannot remove the id about to be returned.
    if (playerId.empty() &&
        !m_db.Execute("DELETE FROM analytics_attribution WHERE player_id = '' AND seq <= (SELECT seq FROM"
                      " analytics_attribution WHERE player_id = '' ORDER BY seq DESC LIMIT 1 OFFSET ?1)",
                      {static_cast<std::int64_t>(ROWS_WITHOUT_ACCOUNT)}))
        return {};
    return id;
}

std::optional<std::vector<AnalyticsEventRow>> AnalyticsStore::Events(const std::string& playerId) {
    auto rows = m_db.Query("SELECT player_id, route, name, body, created FROM analytics_events"
                           " WHERE player_id = ?1 ORDER BY id",
                           {playerId});
    // A failed read gives nullopt, while a player with no events gets an empty vector.
    if (!rows) return std::nullopt;
    std::vector<AnalyticsEventRow> events;
    for (const SqlRow& row : *rows)
        events.push_back({row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4)});
    return events;
}

std::optional<AttributionRow> AnalyticsStore::Attribution(const std::string& analyticsId) {
    auto row = m_db.QueryOne(
        "SELECT analytics_id, player_id, record, updated FROM analytics_attribution WHERE analytics_id = ?1",
        {analyticsId});
    // An unknown id gives nullopt, not a blank record.
    if (!row) return std::nullopt;
    return AttributionRow{row->Text(0), row->Text(1), row->Text(2), row->Int(3)};
}

}  // namespace BackEnd
