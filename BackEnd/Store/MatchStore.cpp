/*
 * Creates, scores and settles one-on-one matches in SQLite and moves their fees and payouts
 * through the ledger. A match row starts open, becomes ended once, and may then be marked paired
 * when a later player of the same bet is set against its score. CreateMatch, AddScore and EndMatch
 * each work inside one Transaction, and a return before Commit relies on it to drop what was
 * written so far. AddScore and EndMatch check scores against the ranges given to SetScoreRanges,
 * while CreateMatch uses the range carried by the bet.
 */
#include "BackEnd/Store/MatchStore.h"

#include <random>

#include "BackEnd/Store/PlayerStore.h"
#include "Engine/Core/DateTime.h"

namespace BackEnd {

namespace {

// FromRow reads these columns by position, so a column added or moved here must change there too.
// COALESCE turns the null result and end time of an open match into an empty text and 0.
const char* MATCH_COLUMNS =
    "id, player_id, game_id, bet_id, practice, fee_cents, prize_cents, token, token_date, opponent_id,"
    " opponent_name, opponent_score, last_score, ended, COALESCE(result, ''), created_at, COALESCE(ended_at, "
    "0)";

MatchRecord FromRow(const SqlRow& r) {
    MatchRecord m;
    m.id = r.Text(0);
    m.playerId = r.Text(1);
    m.gameId = r.Text(2);
    m.betId = r.Text(3);
    m.practice = r.Int(4) != 0;
    m.feeCents = r.Int(5);
    m.prizeCents = r.Int(6);
    m.token = r.Text(7);
    m.tokenDate = r.Text(8);
    m.opponentId = r.Text(9);
    m.opponentName = r.Text(10);
    m.opponentScore = r.Real(11);
    m.lastScore = r.Real(12);
    m.ended = r.Int(13) != 0;
    m.result = r.Text(14);
    m.createdAt = r.Int(15);
    m.endedAt = r.Int(16);
    return m;
}

// CreateMatch calls this before an opponent is chosen, so it may use only fields set by then: the
// game, the bet and the match id.
MovementDetail DetailOf(const MatchRecord& m) {
    return {m.gameId, m.betId, m.id, {}, "1VS1"};
}

}  // namespace

// IF NOT EXISTS lets this run again on a filled database, but it also means that an edited column
// list does not reach a table that is already there.
bool MatchStore::Prepare() {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS matches ("
        " id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id), game_id TEXT NOT NULL,"
        " bet_id TEXT NOT NULL, practice INTEGER NOT NULL, fee_cents INTEGER NOT NULL, prize_cents INTEGER "
        "NOT NULL,"
        " token TEXT NOT NULL, token_date TEXT NOT NULL, opponent_id TEXT NOT NULL, opponent_name TEXT NOT "
        "NULL,"
        " opponent_score REAL NOT NULL, last_score REAL NOT NULL DEFAULT 0, ended INTEGER NOT NULL DEFAULT 0,"
        " result TEXT, created_at INTEGER NOT NULL, ended_at INTEGER, paired INTEGER NOT NULL DEFAULT 0)",
        "CREATE INDEX IF NOT EXISTS matches_by_player ON matches(player_id, created_at)",
        "CREATE INDEX IF NOT EXISTS matches_by_game ON matches(game_id, ended, paired)",
        // The matches still waiting for an opponent, oldest first: a new match finds one without
        // reading the ended matches that never will be.
        "CREATE INDEX IF NOT EXISTS matches_waiting ON matches(game_id, ended_at)"
        " WHERE ended = 1 AND paired = 0 AND opponent_id LIKE 'bot-%'",
        "CREATE TABLE IF NOT EXISTS match_events ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, match_id TEXT NOT NULL REFERENCES matches(id),"
        " type TEXT NOT NULL, score REAL NOT NULL, at INTEGER NOT NULL)",
        // A database of an earlier run may keep its "transactions" table of fees and payouts: it is no
        // longer written, and the ledger's opening movement explains the balances it made.
    };
    for (const char* sql : statements)
        if (!m_db.Execute(sql)) return false;
    return m_gameStats.Prepare();
}

// An unknown game is not an error: it gets a default-built ScoreRange.
ScoreRange MatchStore::RangeOf(const std::string& gameId) const {
    auto it = m_ranges.find(gameId);
    return it == m_ranges.end() ? ScoreRange{} : it->second;
}

MatchStore::Outcome MatchStore::CreateMatch(const std::string& playerId, const BetOffer& bet,
                                            std::int64_t now, MatchRecord& out) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    MatchRecord m;
    m.id = PlayerStore::RandomHex(16);
    m.playerId = playerId;
    m.gameId = bet.gameId;
    m.betId = bet.id;
    m.practice = bet.practice;
    m.feeCents = bet.feeCents;
    m.prizeCents = bet.prizeCents;
    m.createdAt = now;
    // RandomHex gives an empty text on failure. The id is part of the ledger reference below, so
    // it must exist before the fee is charged.
    if (m.id.empty()) return Outcome::Failed;
    // The fee goes out as a negative amount: 50 cents move as -50. A free match writes no
    // movement. The default case also takes in a repeated reference, which a fresh random id
    // should not meet.
    if (m.feeCents > 0) {
        switch (m_ledger.Move(playerId, m.practice, -m.feeCents, "bet", "match:" + m.id + ":fee", now,
                              DetailOf(m))) {
            case Ledger::Result::Moved:
                break;
            case Ledger::Result::NoFunds:
                return Outcome::NoFunds;
            default:
                return Outcome::Failed;
        }
    }
    // Only a match of the same bet, and with a score its game can give, is an opponent.
    auto earlier = m_db.QueryOne(
        "SELECT id, player_id, token, token_date, last_score FROM matches WHERE game_id = ?1 AND bet_id = ?3"
        " AND ended = 1 AND paired = 0 AND player_id <> ?2 AND opponent_id LIKE 'bot-%'"
        " AND last_score BETWEEN ?4 AND ?5 ORDER BY ended_at LIMIT 1",
        {bet.gameId, playerId, bet.id, bet.scores.min, bet.scores.max});
    // The query takes the match that ended first and skips the player's own. Its 'bot-%' test
    // leaves out matches that were themselves made from an earlier one, and paired = 0 those
    // already used, so one deal serves two matches at most.
    if (earlier) {
        // The same token and date give the same seed: both played the same game.
        m.token = earlier->Text(2);
        m.tokenDate = earlier->Text(3);
        m.opponentId = earlier->Text(1);
        m.opponentScore = earlier->Real(4);
        // The nickname is copied into the new match, so a later change of name does not alter it.
        auto name = m_db.QueryOne("SELECT nickname FROM players WHERE id = ?1", {m.opponentId});
        m.opponentName = name ? name->Text(0) : "Player";
        // Marked in the same transaction as the insert below, so the earlier match is used up only
        // if the new one is kept.
        if (!m_db.Execute("UPDATE matches SET paired = 1 WHERE id = ?1", {earlier->Text(0)}))
            return Outcome::Failed;
    } else {
        m.token = PlayerStore::RandomHex(16);
        m.tokenDate = Engine::DateTime::FromUnixMilliseconds(now * 1000).ToRoundTrip();
        // The token's characters seed the generator. With bounds 0 and 100 a draw of 57.8 is cut
        // to 57, so bots get whole scores.
        std::seed_seq seed(m.token.begin(), m.token.end());
        std::mt19937_64 generator(seed);
        std::uniform_real_distribution<double> draw(bet.botMinScore, bet.botMaxScore);
        m.opponentScore = static_cast<double>(static_cast<std::int64_t>(draw(generator)));
        // The search for waiting matches tests for this prefix; changing it here alone would stop
        // pairing.
        m.opponentId = "bot-" + m.token.substr(0, 8);
        m.opponentName = "Bot " + m.token.substr(0, 4);
    }
    // Catches a failed RandomHex in the branch above; the fee already moved is dropped with the
    // transaction.
    if (m.token.empty()) return Outcome::Failed;
    if (!m_db.Execute(
            "INSERT INTO matches (id, player_id, game_id, bet_id, practice, fee_cents, prize_cents, token,"
            " token_date, opponent_id, opponent_name, opponent_score, created_at)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
            {m.id, playerId, m.gameId, m.betId, std::int64_t{m.practice ? 1 : 0}, m.feeCents, m.prizeCents,
             m.token, m.tokenDate, m.opponentId, m.opponentName, m.opponentScore, now}))
        return Outcome::Failed;
    if (!tx.Commit()) return Outcome::Failed;
    // Filled only after the commit, so a failed call leaves the caller's record as it was.
    out = std::move(m);
    return Outcome::Ok;
}

// Each score is kept as an event, while last_score holds the latest one, not the highest. Another
// player's match is reported as NotFound, because Find also asks for the owner.
MatchStore::Outcome MatchStore::AddScore(const std::string& playerId, const std::string& matchId,
                                         double score, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    std::optional<MatchRecord> match = Find(playerId, matchId);
    if (!match) return Outcome::NotFound;
    if (match->ended) return Outcome::Ended;
    if (!RangeOf(match->gameId).Holds(score)) return Outcome::OutOfRange;
    if (!m_db.Execute("INSERT INTO match_events (match_id, type, score, at) VALUES (?1, 'SCORE', ?2, ?3)",
                      {matchId, score, now}) ||
        !m_db.Execute("UPDATE matches SET last_score = ?1 WHERE id = ?2", {score, matchId}) || !tx.Commit())
        return Outcome::Failed;
    return Outcome::Ok;
}

MatchStore::Outcome MatchStore::EndMatch(const std::string& playerId, const std::string& matchId,
                                         double score, std::int64_t now, MatchRecord& out, bool& settledNow) {
    settledNow = false;
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    std::optional<MatchRecord> match = Find(playerId, matchId);
    if (!match) return Outcome::NotFound;
    // A repeated end is answered before the range check and its score is ignored, so a client that
    // sends the end twice gets the stored result both times.
    if (match->ended) {
        out = *match;
        return Outcome::Ok;
    }
    if (!RangeOf(match->gameId).Holds(score)) return Outcome::OutOfRange;
    // With a fee of 50 and a prize of 90 against an opponent's 40: a score of 41 wins and pays 90,
    // 40 draws and pays 50, 39 loses and pays 0.
    const char* result = score > match->opponentScore ? "W" : score < match->opponentScore ? "L" : "D";
    // A win pays the prize, a draw gives the fee back, a loss pays nothing.
    std::int64_t payout = result[0] == 'W' ? match->prizeCents : result[0] == 'D' ? match->feeCents : 0;
    // The UPDATE matches only a row that is still open, and Changes() must be read right after it.
    // Any count but 1 means the match was not closed here, so nothing is paid.
    if (!m_db.Execute("INSERT INTO match_events (match_id, type, score, at) VALUES (?1, 'END', ?2, ?3)",
                      {matchId, score, now}) ||
        !m_db.Execute(
            "UPDATE matches SET ended = 1, last_score = ?1, result = ?2, ended_at = ?3 WHERE id = ?4 AND"
            " ended = 0",
            {score, std::string(result), now, matchId}) ||
        m_db.Changes() != 1)
        return Outcome::Failed;
    const bool won = result[0] == 'W';
    // Any result but Moved, a repeated reference included, gives up the whole settlement, so no
    // match is stored as ended without its payout.
    if (payout > 0 && m_ledger.Move(playerId, match->practice, payout, won ? "prize" : "bet_refund",
                                    "match:" + matchId + (won ? ":prize" : ":refund"), now,
                                    DetailOf(*match)) != Ledger::Result::Moved)
        return Outcome::Failed;
    // A draw is counted as a match not won.
    if (!m_gameStats.RecordMatch(playerId, match->gameId, result[0] == 'W', score, now))
        return Outcome::Failed;
    if (!tx.Commit()) return Outcome::Failed;
    match->ended = true;
    match->lastScore = score;
    match->result = result;
    match->endedAt = now;
    out = *match;
    settledNow = true;
    return Outcome::Ok;
}

std::optional<MatchRecord> MatchStore::Find(const std::string& playerId, const std::string& matchId) {
    auto row = m_db.QueryOne(
        std::string("SELECT ") + MATCH_COLUMNS + " FROM matches WHERE id = ?1 AND player_id = ?2",
        {matchId, playerId});
    if (!row) return std::nullopt;
    return FromRow(*row);
}

// Times are in whole seconds, so rowid puts matches made in the same second newest first. A failed
// query gives an empty list, just as for a player without matches.
std::vector<MatchRecord> MatchStore::History(const std::string& playerId, int limit) {
    std::vector<MatchRecord> out;
    auto rows =
        m_db.Query(std::string("SELECT ") + MATCH_COLUMNS +
                       " FROM matches WHERE player_id = ?1 ORDER BY created_at DESC, rowid DESC LIMIT ?2",
                   {playerId, std::int64_t{limit}});
    if (rows)
        for (const SqlRow& r : *rows) out.push_back(FromRow(r));
    return out;
}

std::int64_t MatchStore::ScoreEvents(const std::string& matchId) {
    auto row =
        m_db.QueryOne("SELECT COUNT(*) FROM match_events WHERE match_id = ?1 AND type = 'SCORE'", {matchId});
    return row ? row->Int(0) : 0;
}

// Called with an opponent's id and the shared token, this finds the match the opponent played. A
// bot's id owns no match and gives nullopt.
std::optional<std::string> MatchStore::MatchOfDeal(const std::string& playerId, const std::string& token,
                                                   const std::string& otherThan) const {
    auto row = m_db.QueryOne(
        "SELECT id FROM matches WHERE player_id = ?1 AND token = ?2 AND id <> ?3"
        " ORDER BY created_at LIMIT 1",
        {playerId, token, otherThan});
    if (!row) return std::nullopt;
    return row->Text(0);
}

}  // namespace BackEnd
