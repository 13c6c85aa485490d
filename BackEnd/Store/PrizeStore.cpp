/*
 * Sells each prize at most once to a player and reports what that player has bought. Purchase runs
 * its checks, the ledger movement and the purchase row inside one transaction on the shared
 * database, and Statuses later reads those rows back. The players table must already exist, since
 * the balance is read from it.
 */
#include "BackEnd/Store/PrizeStore.h"

#include "BackEnd/Store/Database.h"

namespace BackEnd {

bool PrizeStore::Prepare() {
    return m_db.Execute(
        "CREATE TABLE IF NOT EXISTS prize_purchases ("
        " player_id TEXT NOT NULL REFERENCES players(id), prize_id TEXT NOT NULL, status TEXT NOT NULL,"
        " price_cents INTEGER NOT NULL, shipping TEXT NOT NULL, at INTEGER NOT NULL,"
        " PRIMARY KEY (player_id, prize_id))");
}

PrizeStore::Outcome PrizeStore::Purchase(const std::string& playerId, const std::string& prizeId,
                                         std::int64_t priceCents, const std::string& status,
                                         const std::string& shipping, std::int64_t now,
                                         std::int64_t& balanceCents) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    auto player = m_db.QueryOne("SELECT practice_cents FROM players WHERE id = ?1", {playerId});
    if (!player) return Outcome::NoPlayer;
    // Set before the remaining checks, so AlreadyBought and NotEnough still report the current
    // balance; NoPlayer leaves the caller's value untouched.
    balanceCents = player->Int(0);
    auto earlier = m_db.QueryOne("SELECT status FROM prize_purchases WHERE player_id = ?1 AND prize_id = ?2",
                                 {playerId, prizeId});
    if (earlier) return Outcome::AlreadyBought;
    // A price equal to the balance may be bought.
    if (priceCents > balanceCents) return Outcome::NotEnough;
    // A free prize makes no ledger movement but still gets its purchase row.
    if (priceCents > 0) {
        switch (m_ledger.Move(playerId, true, -priceCents, "market_purchase",
                              "prize:" + playerId + ":" + prizeId, now)) {
            case Ledger::Result::Moved:
                break;
            case Ledger::Result::NoFunds:
                return Outcome::NotEnough;
            case Ledger::Result::Repeated:
                return Outcome::AlreadyBought;
            default:
                return Outcome::Failed;
        }
    }
    if (!m_db.Execute("INSERT INTO prize_purchases (player_id, prize_id, status, price_cents, shipping, at)"
                      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                      {playerId, prizeId, status, priceCents, shipping, now}) ||
        !tx.Commit())
        return Outcome::Failed;
    // Lowered only after the commit, so a failed insert or commit reports the undiminished
    // balance. With 5000 cents and a price of 5000 the caller gets 0; a price of 5001 ends earlier
    // as NotEnough with 5000.
    balanceCents -= priceCents;
    return Outcome::Bought;
}

// A failed query gives an empty map, just like a player without purchases.
std::map<std::string, std::string> PrizeStore::Statuses(const std::string& playerId) {
    std::map<std::string, std::string> statuses;
    auto rows = m_db.Query("SELECT prize_id, status FROM prize_purchases WHERE player_id = ?1", {playerId});
    if (rows)
        for (const SqlRow& row : *rows) statuses[row.Text(0)] = row.Text(1);
    return statuses;
}

}  // namespace BackEnd
