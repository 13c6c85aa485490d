#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace BackEnd {

class Database;

// One event the app sent, as it came.
struct AnalyticsEventRow {
    std::string playerId;  // empty for an event sent before a sign-in
    std::string route;     // "analytics-events", "player/events" or "player/events/public"
    std::string name;
    std::string body;
    std::int64_t created = 0;
};

// One install-attribution record and the analytics id handed back for it.
struct AttributionRow {
    std::string analyticsId;
    std::string playerId;  // empty until the record names a player
    std::string record;    // the body as it came
    std::int64_t updated = 0;
};

// What the app's analytics routes carry, kept so that a session's events can be read back. Bounded:
// each account keeps its latest events only, and the events and records of no account share one cap.
class AnalyticsStore {
public:
    static constexpr std::size_t EVENTS_PER_ACCOUNT = 2000;
    static constexpr std::size_t ROWS_WITHOUT_ACCOUNT = 5000;

    explicit AnalyticsStore(Database& db) : m_db(db) {}
    bool Prepare();

    bool AddEvent(const AnalyticsEventRow& event);
    // The player's record replaces the one it had, under the same analytics id; a record of no
    // player gets its own. The analytics id, empty on failure.
    std::string KeepAttribution(const std::string& playerId, const std::string& record, std::int64_t now);

    // Oldest first.
    std::optional<std::vector<AnalyticsEventRow>> Events(const std::string& playerId);
    std::optional<AttributionRow> Attribution(const std::string& analyticsId);

private:
    Database& m_db;
};

}  // namespace BackEnd
