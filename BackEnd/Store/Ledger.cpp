/*
 * Changes balances in the players table and records each change as a movement, both in one
 * transaction. Move does this for callers and uses the unique reference to recognise a request it
 * has already carried out; Prepare uses the same table to explain balances that have no movements
 * yet. The remaining methods only read. The players table must exist before Prepare, which reads
 * it.
 */
#include "BackEnd/Store/Ledger.h"

#include "BackEnd/Store/Database.h"

namespace BackEnd {

namespace {

// Column names cannot be bound as parameters, so they are joined into the SQL; taking them from
// these two literals keeps input out of the text.
const char* BalanceColumn(bool practice) {
    return practice ? "practice_cents" : "real_cents";
}

// FromRow reads these columns by position, so the list and its indexes have to change together.
constexpr const char* MOVEMENT_COLUMNS =
    "id, player_id, practice, amount_cents, balance_cents, kind, reference, game_id, bet_id, match_id,"
    " tournament_id, sub_name, at";

MovementRecord FromRow(const SqlRow& r) {
    MovementRecord m;
    m.id = r.Int(0);
    m.playerId = r.Text(1);
    m.practice = r.Int(2) != 0;
    m.amountCents = r.Int(3);
    m.balanceCents = r.Int(4);
    m.kind = r.Text(5);
    m.reference = r.Text(6);
    m.detail.gameId = r.Text(7);
    m.detail.betId = r.Text(8);
    m.detail.matchId = r.Text(9);
    m.detail.tournamentId = r.Text(10);
    m.detail.subName = r.Text(11);
    m.at = r.Int(12);
    return m;
}

}  // namespace

bool Ledger::Prepare() {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS movements ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL REFERENCES players(id),"
        " practice INTEGER NOT NULL, amount_cents INTEGER NOT NULL, balance_cents INTEGER NOT NULL,"
        " kind TEXT NOT NULL, reference TEXT NOT NULL UNIQUE, game_id TEXT NOT NULL DEFAULT '',"
        " bet_id TEXT NOT NULL DEFAULT '', match_id TEXT NOT NULL DEFAULT '',"
        " tournament_id TEXT NOT NULL DEFAULT '', sub_name TEXT NOT NULL DEFAULT '', at INTEGER NOT NULL)",
        "CREATE INDEX IF NOT EXISTS movements_by_player ON movements(player_id, practice, id)",
    };
    for (const char* sql : statements)
        if (!m_db.Execute(sql)) return false;
    // Both balances are evened out in one transaction: a failure halfway leaves no opening
    // movement behind.
    Transaction tx(m_db);
    if (!tx.Ok()) return false;
    for (bool practice : {false, true}) {
        const std::string column = BalanceColumn(practice);
        // The column name is one of the two above, never input.
        auto rows = m_db.Query("SELECT p.id, p." + column +
                                   ", COALESCE((SELECT SUM(amount_cents) FROM movements m WHERE m.player_id = p.id"
                                   " AND m.practice = ?1), 0), p.created_at FROM players p",
                               {std::int64_t{practice ? 1 : 0}});
        if (!rows) return false;
        for (const SqlRow& row : *rows) {
            // With a balance of 500 and movements that add up to 300, an opening movement of 200
            // is written. The next run then finds a difference of 0 and skips the player.
            const std::int64_t difference = row.Int(1) - row.Int(2);
            if (difference == 0) continue;
            // The sum found so far is part of the reference, as in "opening:p1:real:300", so a
            // later opening at another sum does not collide with this one.
            const std::string reference =
                "opening:" + row.Text(0) + (practice ? ":practice:" : ":real:") + std::to_string(row.Int(2));
            if (!m_db.Execute("INSERT INTO movements (player_id, practice, amount_cents, balance_cents, kind,"
                              " reference, at) VALUES (?1, ?2, ?3, ?4, 'opening', ?5, ?6)",
                              {row.Text(0), std::int64_t{practice ? 1 : 0}, difference, row.Int(1), reference,
                               row.Int(3)}))
                return false;
        }
    }
    return tx.Commit();
}

Ledger::Result Ledger::Move(const std::string& playerId, bool practice, std::int64_t amountCents,
                            std::string_view kind, const std::string& reference, std::int64_t now,
                            const MovementDetail& detail) {
    // Each return without Commit undoes the work through the destructor, including a balance
    // already updated when the insert after it fails.
    Transaction tx(m_db);
    if (!tx.Ok() || reference.empty()) return Result::Failed;
    // Looking first lets a retry come back as Repeated instead of failing on the UNIQUE column.
    // Only the reference is compared: reused with another amount, it is still Repeated.
    auto seen = m_db.Query("SELECT 1 FROM movements WHERE reference = ?1", {reference});
    if (!seen) return Result::Failed;
    if (!seen->empty()) return Result::Repeated;
    const std::string column = BalanceColumn(practice);
    // The test and the addition are one statement, so the balance cannot change between them. From
    // 300, a charge of 300 leaves 0 and passes; a charge of 500 would leave -200, matches no row
    // and changes nothing.
    if (!m_db.Execute("UPDATE players SET " + column + " = " + column + " + ?1 WHERE id = ?2 AND " + column +
                          " + ?1 >= 0",
                      {amountCents, playerId}))
        return Result::Failed;
    if (m_db.Changes() != 1) {
        auto known = m_db.QueryOne("SELECT 1 FROM players WHERE id = ?1", {playerId});
        return known ? Result::NoFunds : Result::NoPlayer;
    }
    // Read after the update and inside the same transaction, so the movement stores the balance
    // that it produced.
    auto balance = m_db.QueryOne("SELECT " + column + " FROM players WHERE id = ?1", {playerId});
    if (!balance) return Result::Failed;
    if (!m_db.Execute("INSERT INTO movements (player_id, practice, amount_cents, balance_cents, kind, reference,"
                      " game_id, bet_id, match_id, tournament_id, sub_name, at)"
                      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
                      {playerId, std::int64_t{practice ? 1 : 0}, amountCents, balance->Int(0), std::string(kind),
                       reference, detail.gameId, detail.betId, detail.matchId, detail.tournamentId,
                       detail.subName, now}))
        return Result::Failed;
    // Inside a caller's transaction this only releases a savepoint: Moved becomes lasting when the
    // outermost one commits.
    return tx.Commit() ? Result::Moved : Result::Failed;
}

std::optional<MovementRecord> Ledger::Find(const std::string& reference) {
    auto row = m_db.QueryOne(std::string("SELECT ") + MOVEMENT_COLUMNS + " FROM movements WHERE reference = ?1",
                             {reference});
    if (!row) return std::nullopt;
    return FromRow(*row);
}

std::optional<std::vector<MovementRecord>> Ledger::Movements(const std::string& playerId,
                                                             std::optional<bool> practice, int limit,
                                                             std::string_view kind) {
    std::string sql = std::string("SELECT ") + MOVEMENT_COLUMNS +
                      " FROM movements WHERE player_id = ?1 AND (?2 < 0 OR practice = ?2)"
                      " AND (?3 = '' OR kind = ?3) ORDER BY id DESC LIMIT ?4";
    // The optional becomes a number the SQL can test: 0 for real, 1 for practice, and -1 for both,
    // which makes the first half of the practice condition true for every row. SQLite takes a
    // negative limit as no limit.
    auto rows = m_db.Query(sql, {playerId, std::int64_t{practice ? (*practice ? 1 : 0) : -1},
                                 std::string(kind), std::int64_t{limit}});
    if (!rows) return std::nullopt;
    std::vector<MovementRecord> out;
    out.reserve(rows->size());
    for (const SqlRow& r : *rows) out.push_back(FromRow(r));
    return out;
}

// SUM over no rows is NULL, which COALESCE turns into 0. A player without movements thus gives 0,
// and nullopt is left for a failed query.
std::optional<std::int64_t> Ledger::Sum(const std::string& playerId, bool practice) {
    auto row = m_db.QueryOne(
        "SELECT COALESCE(SUM(amount_cents), 0) FROM movements WHERE player_id = ?1 AND practice = ?2",
        {playerId, std::int64_t{practice ? 1 : 0}});
    if (!row) return std::nullopt;
    return row->Int(0);
}

// Unlike Sum, an unknown player gives nullopt here, the same as a failure.
std::optional<std::int64_t> Ledger::Balance(const std::string& playerId, bool practice) {
    auto row = m_db.QueryOne(std::string("SELECT ") + BalanceColumn(practice) + " FROM players WHERE id = ?1",
                             {playerId});
    if (!row) return std::nullopt;
    return row->Int(0);
}

}  // namespace BackEnd
