/*
 * Gives a player a daily award and a daily roulette prize, and remembers in two tables on which
 * day each was last taken. Claim and Spin follow the same steps in one transaction: read the state
 * with Find, ask it whether the day is still open, write the day, then pay through Credit, which
 * goes to the ledger. The caller supplies the day number and the amount.
 */
#include "BackEnd/Store/LoyaltyStore.h"

namespace BackEnd {

bool LoyaltyStore::Prepare() {
    // The roulette has its own table, so that a database of an earlier run needs no migration.
    return m_db.Execute(
               "CREATE TABLE IF NOT EXISTS loyalty ("
               " player_id TEXT PRIMARY KEY REFERENCES players(id), claimed_days INTEGER NOT NULL,"
               " last_claim_day INTEGER NOT NULL)") &&
           m_db.Execute(
               "CREATE TABLE IF NOT EXISTS loyalty_roulette ("
               " player_id TEXT PRIMARY KEY REFERENCES players(id), last_spin_day INTEGER NOT NULL,"
               " closed_day INTEGER NOT NULL)");
}

std::optional<LoyaltyState> LoyaltyStore::Find(const std::string& playerId) {
    std::optional<std::vector<SqlRow>> rows =
        m_db.Query("SELECT claimed_days, last_claim_day FROM loyalty WHERE player_id = ?1", {playerId});
    // Query is used so that a failure stays apart from a missing row. Taken as one, a failed read
    // would look like a player who has never claimed, and Claim would go by that state.
    if (!rows) return std::nullopt;
    LoyaltyState state;
    // A player without a row keeps the defaults of LoyaltyState, in this table and in the next
    // one.
    if (!rows->empty()) {
        state.claimedDays = static_cast<int>(rows->front().Int(0));
        state.lastClaimDay = rows->front().Int(1);
    }
    rows =
        m_db.Query("SELECT last_spin_day, closed_day FROM loyalty_roulette WHERE player_id = ?1", {playerId});
    if (!rows) return std::nullopt;
    if (!rows->empty()) {
        state.lastSpinDay = rows->front().Int(0);
        state.closedDay = rows->front().Int(1);
    }
    return state;
}

LoyaltyStore::Outcome LoyaltyStore::Claim(const std::string& playerId, std::int64_t today,
                                          std::int64_t amountCents, bool practice, std::int64_t now) {
    // The lock is taken before the state is read, so two claims cannot both find the same day
    // open.
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    std::optional<LoyaltyState> state = Find(playerId);
    if (!state) return Outcome::Failed;
    if (!state->Claimable(today)) return Outcome::NotClaimable;
    // A first claim inserts a count of 1, and each later one adds 1 to it.
    if (!m_db.Execute("INSERT INTO loyalty (player_id, claimed_days, last_claim_day) VALUES (?1, 1, ?2)"
                      " ON CONFLICT(player_id) DO UPDATE SET claimed_days = claimed_days + 1,"
                      " last_claim_day = ?2",
                      {playerId, today}))
        return Outcome::Failed;
    // The ledger's own transaction nests in this one as a savepoint. When the credit fails,
    // returning without Commit takes back the day written above, so the player does not lose the
    // award.
    const Outcome credited = Credit(playerId, amountCents, practice, "loyalty", today, now);
    if (credited != Outcome::Ok) return credited;
    return tx.Commit() ? Outcome::Ok : Outcome::Failed;
}

LoyaltyStore::Outcome LoyaltyStore::Spin(const std::string& playerId, std::int64_t today,
                                         std::int64_t amountCents, bool practice, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    std::optional<LoyaltyState> state = Find(playerId);
    if (!state) return Outcome::Failed;
    if (!state->SpinDue(today)) return Outcome::NotClaimable;
    // A first row gets -1 for closed_day; on an existing row the update leaves closed_day as it
    // was.
    if (!m_db.Execute(
            "INSERT INTO loyalty_roulette (player_id, last_spin_day, closed_day) VALUES (?1, ?2, -1)"
            " ON CONFLICT(player_id) DO UPDATE SET last_spin_day = ?2",
            {playerId, today}))
        return Outcome::Failed;
    const Outcome credited = Credit(playerId, amountCents, practice, "roulette", today, now);
    if (credited != Outcome::Ok) return credited;
    return tx.Commit() ? Outcome::Ok : Outcome::Failed;
}

// The mirror of the write in Spin: it sets closed_day and keeps last_spin_day. It pays nothing,
// and as a single statement it needs no transaction of its own.
bool LoyaltyStore::CloseRoulette(const std::string& playerId, std::int64_t today) {
    return m_db.Execute(
        "INSERT INTO loyalty_roulette (player_id, last_spin_day, closed_day) VALUES (?1, -1, ?2)"
        " ON CONFLICT(player_id) DO UPDATE SET closed_day = ?2",
        {playerId, today});
}

// The reference joins kind, player and day, as in "roulette:p1:20000", so a claim and a spin on
// one day do not collide. The balance is not part of it: a second award of the same kind that day
// is refused for the other balance too.
LoyaltyStore::Outcome LoyaltyStore::Credit(const std::string& playerId, std::int64_t amountCents,
                                           bool practice, const char* kind, std::int64_t today,
                                           std::int64_t now) {
    // One award of each kind a day: a second try of the same day's finds its reference written.
    switch (m_ledger.Move(playerId, practice, amountCents, kind,
                          std::string(kind) + ":" + playerId + ":" + std::to_string(today), now)) {
        case Ledger::Result::Moved:
            return Outcome::Ok;
        case Ledger::Result::Repeated:
            return Outcome::NotClaimable;
        // A missing player ends here as well, as a plain failure.
        default:
            return Outcome::Failed;
    }
}

}  // namespace BackEnd
