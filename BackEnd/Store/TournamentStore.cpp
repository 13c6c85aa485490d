/*
 * Keeps the turns players buy in a tournament and pays the prizes of finished periods. A turn is
 * created with its fee, started, scored while it runs and ended; the later steps look the row up
 * by player, tournament and turn before they change it. The end time puts the turn in a period,
 * Board ranks that period's turns among the rivals, and settlement pays by rank. Fee and turn
 * share one transaction, as do a period's settled mark and its prizes.
 */
#include "BackEnd/Store/TournamentStore.h"

#include <algorithm>

#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Core/DateTime.h"

namespace BackEnd {

namespace {

// FromRow reads these by position: a column added or moved here needs the same change there.
const char* TURN_COLUMNS =
    "id, tournament_id, player_id, token, token_date, started, ended, score, created_at";

TurnRecord FromRow(const SqlRow& r) {
    TurnRecord t;
    t.id = r.Text(0);
    t.tournamentId = r.Text(1);
    t.playerId = r.Text(2);
    t.token = r.Text(3);
    t.tokenDate = r.Text(4);
    t.started = r.Int(5) != 0;
    t.ended = r.Int(6) != 0;
    t.score = r.Real(7);
    t.createdAt = r.Int(8);
    return t;
}

}  // namespace

// Can run at each start, as existing tables and indexes are left alone. `ended_at` stays null
// until a turn ends, and the primary key of `tournament_periods` is what lets a period be marked
// settled just once.
bool TournamentStore::Prepare() {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS tournament_turns ("
        " id TEXT PRIMARY KEY, tournament_id TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES players(id),"
        " token TEXT NOT NULL, token_date TEXT NOT NULL, started INTEGER NOT NULL DEFAULT 0,"
        " ended INTEGER NOT NULL DEFAULT 0, score REAL NOT NULL DEFAULT 0, created_at INTEGER NOT NULL,"
        " ended_at INTEGER)",
        "CREATE INDEX IF NOT EXISTS turns_by_tournament ON tournament_turns(tournament_id, ended)",
        // The periods whose prizes are paid.
        "CREATE TABLE IF NOT EXISTS tournament_periods ("
        " tournament_id TEXT NOT NULL, period INTEGER NOT NULL, settled_at INTEGER NOT NULL,"
        " PRIMARY KEY (tournament_id, period))",
    };
    for (const char* sql : statements)
        if (!m_db.Execute(sql)) return false;
    return true;
}

// `now` is in seconds. Each failing return comes before a successful Commit, so neither the fee
// nor the row is committed, and `out` is written just on Ok.
TournamentStore::Outcome TournamentStore::CreateTurn(const std::string& playerId,
                                                     const TournamentOffer& offer, std::int64_t now,
                                                     TurnRecord& out) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    TurnRecord t;
    t.id = PlayerStore::RandomHex(16);
    t.tournamentId = offer.id;
    t.playerId = playerId;
    t.token = PlayerStore::RandomHex(16);
    t.tokenDate = Engine::DateTime::FromUnixMilliseconds(now * 1000).ToRoundTrip();
    t.createdAt = now;
    if (t.id.empty() || t.token.empty()) return Outcome::Failed;
    if (offer.feeCents > 0) {
        // The fee is a negative movement: 500 cents are moved as -500. Its key holds the new
        // turn's id, so each turn pays its own fee, and a Repeated result, which does not fit a
        // fresh id, falls to Failed.
        switch (m_ledger.Move(playerId, offer.practice, -offer.feeCents, "tourn_entry",
                              "tournament:" + offer.id + ":turn:" + t.id + ":fee", now,
                              {offer.gameId, {}, {}, offer.id, "EVENT"})) {
            case Ledger::Result::Moved:
                break;
            case Ledger::Result::NoFunds:
                return Outcome::NoFunds;
            default:
                return Outcome::Failed;
        }
    }
    if (!m_db.Execute(
            "INSERT INTO tournament_turns (id, tournament_id, player_id, token, token_date, created_at)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {t.id, t.tournamentId, playerId, t.token, t.tokenDate, now}) ||
        !tx.Commit())
        return Outcome::Failed;
    out = std::move(t);
    return Outcome::Ok;
}

TournamentStore::Outcome TournamentStore::StartTurn(const std::string& playerId,
                                                    const std::string& tournamentId,
                                                    const std::string& turnId) {
    std::optional<TurnRecord> turn = Find(playerId, tournamentId, turnId);
    if (!turn) return Outcome::NotFound;
    if (turn->ended) return Outcome::Ended;
    if (!m_db.Execute("UPDATE tournament_turns SET started = 1 WHERE id = ?1", {turnId}))
        return Outcome::Failed;
    return Outcome::Ok;
}

// Replaces the score rather than adding to it: 300 followed by 200 leaves 200. A score out of
// range leaves the earlier one in place.
TournamentStore::Outcome TournamentStore::AddScore(const std::string& playerId, const TournamentOffer& offer,
                                                   const std::string& turnId, double score) {
    std::optional<TurnRecord> turn = Find(playerId, offer.id, turnId);
    if (!turn) return Outcome::NotFound;
    if (turn->ended) return Outcome::Ended;
    if (!turn->started) return Outcome::NotStarted;
    if (!offer.scores.Holds(score)) return Outcome::OutOfRange;
    if (!m_db.Execute("UPDATE tournament_turns SET score = ?1 WHERE id = ?2 AND ended = 0", {score, turnId}))
        return Outcome::Failed;
    return Outcome::Ok;
}

TournamentStore::Outcome TournamentStore::EndTurn(const std::string& playerId, const TournamentOffer& offer,
                                                  const std::string& turnId, double score, std::int64_t now,
                                                  TurnRecord& out) {
    std::optional<TurnRecord> turn = Find(playerId, offer.id, turnId);
    if (!turn) return Outcome::NotFound;
    // Tested before the range, so a repeated end answers the kept turn whatever score it brings.
    if (turn->ended) {
        out = *turn;
        return Outcome::Ok;
    }
    if (!turn->started) return Outcome::NotStarted;
    if (!offer.scores.Holds(score)) return Outcome::OutOfRange;
    // `ended_at` decides which period's board the turn is on, whenever it was created.
    if (!m_db.Execute(
            "UPDATE tournament_turns SET ended = 1, score = ?1, ended_at = ?2 WHERE id = ?3 AND ended = 0",
            {score, now, turnId}))
        return Outcome::Failed;
    turn->ended = true;
    turn->score = score;
    out = *turn;
    return Outcome::Ok;
}

std::optional<TurnRecord> TournamentStore::Find(const std::string& playerId, const std::string& tournamentId,
                                                const std::string& turnId) {
    auto row =
        m_db.QueryOne(std::string("SELECT ") + TURN_COLUMNS +
                          " FROM tournament_turns WHERE id = ?1 AND player_id = ?2 AND tournament_id = ?3",
                      {turnId, playerId, tournamentId});
    if (!row) return std::nullopt;
    return FromRow(*row);
}

std::optional<TurnRecord> TournamentStore::FindTurn(const std::string& playerId, const std::string& turnId) {
    auto row = m_db.QueryOne(
        std::string("SELECT ") + TURN_COLUMNS + " FROM tournament_turns WHERE id = ?1 AND player_id = ?2",
        {turnId, playerId});
    if (!row) return std::nullopt;
    return FromRow(*row);
}

std::vector<Standing> TournamentStore::Board(const TournamentOffer& offer, std::int64_t period) {
    std::vector<Standing> board;
    // Rivals go in first; the stable sort below then keeps them ahead of players with the same
    // score.
    for (std::size_t i = 0; i < offer.rivals.size(); ++i)
        board.push_back(
            {"rival-" + std::to_string(i + 1), offer.rivals[i].nickname, offer.rivals[i].score, true});
    // The period is half open: with 3 days, 259'200 seconds, period 5 runs from 1'296'000 up to
    // but not including 1'555'200, so a turn that ends on a border counts in one period.
    const std::int64_t start = period * offer.PeriodSeconds();
    // A score outside the game's range (kept by an earlier run) is on no board.
    auto rows = m_db.Query(
        // The bare id is that of the row with the best score.
        "SELECT t.player_id, COALESCE(p.nickname, ''), MAX(t.score) AS best, t.id FROM tournament_turns t"
        " LEFT JOIN players p ON p.id = t.player_id WHERE t.tournament_id = ?1 AND t.ended = 1"
        " AND t.ended_at >= ?2 AND t.ended_at < ?3 AND t.score BETWEEN ?4 AND ?5"
        " GROUP BY t.player_id ORDER BY best DESC, MIN(t.created_at)",
        {offer.id, start, start + offer.PeriodSeconds(), offer.scores.min, offer.scores.max});
    if (rows)
        for (const SqlRow& r : *rows) board.push_back({r.Text(0), r.Text(1), r.Real(2), false, r.Text(3)});
    std::stable_sort(board.begin(), board.end(),
                     [](const Standing& a, const Standing& b) { return a.score > b.score; });
    return board;
}

// Counts turns in whatever state and period, so a player who has not ended one is included.
std::int64_t TournamentStore::Players(const std::string& tournamentId) {
    auto row = m_db.QueryOne(
        "SELECT COUNT(DISTINCT player_id) FROM tournament_turns WHERE tournament_id = ?1", {tournamentId});
    return row ? row->Int(0) : 0;
}

// A period number is the end time divided by the length, whole part only. With 259'200 seconds and
// `now` at 1'000'000 the current period is 3 and starts at 777'600, so turns ended before that
// fall in periods 0 to 2 and can be settled.
bool TournamentStore::SettleEndedPeriods(const TournamentOffer& offer, std::int64_t now) {
    const std::int64_t length = offer.PeriodSeconds();
    auto rows = m_db.Query(
        "SELECT DISTINCT ended_at / ?2 FROM tournament_turns WHERE tournament_id = ?1 AND ended = 1"
        " AND ended_at < ?3 AND ended_at / ?2 NOT IN"
        " (SELECT period FROM tournament_periods WHERE tournament_id = ?1)",
        {offer.id, length, offer.PeriodAt(now) * length});
    if (!rows) return false;
    bool ok = true;
    // The call stands left of `&&`, so one period's failure does not keep the later ones from
    // being tried.
    for (const SqlRow& row : *rows) ok = SettlePeriod(offer, row.Int(0), now) && ok;
    return ok;
}

bool TournamentStore::SettlePeriod(const TournamentOffer& offer, std::int64_t period, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return false;
    // The mark is written first and acts as the claim: a period that already has its row changes
    // nothing and ends here. When a prize cannot be paid, the return skips Commit, so the mark is
    // not committed without its prizes and a later call can try again.
    if (!m_db.Execute("INSERT INTO tournament_periods (tournament_id, period, settled_at) VALUES (?1, ?2, ?3)"
                      " ON CONFLICT DO NOTHING",
                      {offer.id, period, now}))
        return false;
    if (m_db.Changes() == 0) return true;  // settled already
    const std::vector<Standing> board = Board(offer, period);
    for (std::size_t i = 0; i < board.size(); ++i) {
        // A rival keeps its place but gets no money: a player behind one rival is second and gets
        // the prize of position 2.
        if (board[i].rival) continue;
        std::int64_t cents = 0;
        // Positions count from 1, and several prizes for one position add up: 500 and 200 for
        // position 1 pay 700 in one movement.
        for (const TournamentOffer::Prize& prize : offer.prizes)
            if (prize.position == static_cast<int>(i + 1)) cents += prize.amountCents;
        if (cents <= 0) continue;
        const Ledger::Result paid =
            m_ledger.Move(board[i].playerId, offer.practice, cents, "tourn_prize",
                          "tournament:" + offer.id + ":" + std::to_string(period) + ":" + board[i].playerId,
                          now, {offer.gameId, {}, {}, offer.id, "EVENT"});
        // Repeated means that this prize's key is in the ledger already, which counts as paid.
        if (paid != Ledger::Result::Moved && paid != Ledger::Result::Repeated) return false;
    }
    return tx.Commit();
}

}  // namespace BackEnd
