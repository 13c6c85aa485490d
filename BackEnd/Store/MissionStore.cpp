/*
 * Records which missions a player has claimed and pays their rewards through the ledger. The
 * table's primary key on player and order is what limits ClaimMission to one payment, since a
 * second insert changes no row.
 */
#include "BackEnd/Store/MissionStore.h"

#include "BackEnd/Store/Database.h"

namespace BackEnd {

bool MissionStore::Prepare() {
    return m_db.Execute(
        "CREATE TABLE IF NOT EXISTS mission_claims (player_id TEXT NOT NULL, mission_order INTEGER NOT NULL,"
        " at INTEGER NOT NULL, PRIMARY KEY (player_id, mission_order))");
}

std::set<int> MissionStore::ClaimedOrders(const std::string& playerId) {
    std::set<int> orders;
    if (auto rows = m_db.Query("SELECT mission_order FROM mission_claims WHERE player_id = ?1", {playerId}))
        for (const SqlRow& row : *rows) orders.insert(static_cast<int>(row.Int(0)));
    return orders;
}

MissionStore::Claim MissionStore::ClaimMission(const std::string& playerId, int order, bool practice,
                                               std::int64_t cents, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Claim::Failed;
    if (!m_db.Execute(
            "INSERT OR IGNORE INTO mission_claims (player_id, mission_order, at) VALUES (?1, ?2, ?3)",
            {playerId, static_cast<std::int64_t>(order), now}))
        return Claim::Failed;
    // INSERT OR IGNORE succeeds on a duplicate too, so the count of changed rows is the only sign
    // of an earlier claim. It must be read before another statement runs.
    if (m_db.Changes() == 0) return Claim::AlreadyClaimed;
    if (cents > 0) {
        switch (m_ledger.Move(playerId, practice, cents, "mission",
                              "mission:" + playerId + ":" + std::to_string(order), now)) {
            case Ledger::Result::Moved:
                break;
            // The ledger already holds this mission's reference, so the claim counts as paid and
            // the row just inserted is not committed.
            case Ledger::Result::Repeated:
                return Claim::AlreadyClaimed;
            default:
                return Claim::Failed;
        }
    }
    return tx.Commit() ? Claim::Ok : Claim::Failed;
}

}  // namespace BackEnd
