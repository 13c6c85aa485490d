/*
 * Keeps the relation of two players as one row, directed from the one who asked to the one asked,
 * with a state that goes from pending to accepted. Request writes the row after looking in both
 * directions, Answer accepts or deletes it, and the removals delete it whatever its state. The
 * three lists share Ids and differ only in their SQL. Prepare has to run first, as it makes the
 * table.
 */
#include "BackEnd/Store/FriendStore.h"

namespace BackEnd {
namespace {

constexpr const char* PENDING = "P";
constexpr const char* ACCEPTED = "A";

}  // namespace

// The primary key serves searches by from_id and the index those by to_id. The key stops a second
// row in the same direction only; Request keeps out the reverse one.
bool FriendStore::Prepare() {
    return m_db.Execute(
               "CREATE TABLE IF NOT EXISTS friendships ("
               " from_id TEXT NOT NULL, to_id TEXT NOT NULL, state TEXT NOT NULL, created_at INTEGER NOT "
               "NULL,"
               " PRIMARY KEY (from_id, to_id))") &&
           m_db.Execute("CREATE INDEX IF NOT EXISTS friendships_to ON friendships(to_id)");
}

FriendStore::RequestOutcome FriendStore::Request(const std::string& from, const std::string& to,
                                                 std::int64_t now) {
    // The write lock is held from before the search until the insert, so no other connection can
    // add the opposite request in between. Every return before Commit rolls back.
    Transaction tx(m_db);
    if (!tx.Ok()) return RequestOutcome::Failed;
    auto rows = m_db.Query(
        "SELECT from_id, state FROM friendships WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND "
        "to_id = ?1)",
        {from, to});
    if (!rows) return RequestOutcome::Failed;
    // The first row decides. After A has asked B, Request(A, B) gives AlreadyAsked and Request(B,
    // A) gives AskedByOther.
    for (const SqlRow& row : *rows) {
        if (row.Text(1) == ACCEPTED) return RequestOutcome::AlreadyFriends;
        return row.Text(0) == from ? RequestOutcome::AlreadyAsked : RequestOutcome::AskedByOther;
    }
    if (!m_db.Execute("INSERT INTO friendships (from_id, to_id, state, created_at) VALUES (?1, ?2, ?3, ?4)",
                      {from, to, PENDING, now}) ||
        !tx.Commit())
        return RequestOutcome::Failed;
    return RequestOutcome::Sent;
}

FriendStore::AnswerOutcome FriendStore::Answer(const std::string& to, const std::string& from, bool accept) {
    // Both texts demand the pending state, so a late refusal cannot delete a friendship already
    // accepted; it finds no row and gives NoRequest.
    const std::string sql =
        accept ? "UPDATE friendships SET state = 'A' WHERE from_id = ?1 AND to_id = ?2 AND state = 'P'"
               : "DELETE FROM friendships WHERE from_id = ?1 AND to_id = ?2 AND state = 'P'";
    if (!m_db.Execute(sql, {from, to})) return AnswerOutcome::Failed;
    return m_db.Changes() == 1 ? AnswerOutcome::Done : AnswerOutcome::NoRequest;
}

std::optional<bool> FriendStore::Remove(const std::string& player, const std::string& other) {
    if (!m_db.Execute(
            "DELETE FROM friendships WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)",
            {player, other}))
        return std::nullopt;
    return m_db.Changes() > 0;
}

bool FriendStore::RemoveAll(const std::string& player) {
    return m_db.Execute("DELETE FROM friendships WHERE from_id = ?1 OR to_id = ?1", {player});
}

// The SQL must take the player as ?1 and give the id in its first column. An empty list means
// none, nullopt a failed query.
std::optional<std::vector<std::string>> FriendStore::Ids(const std::string& sql, const std::string& player) {
    auto rows = m_db.Query(sql, {player});
    if (!rows) return std::nullopt;
    std::vector<std::string> ids;
    ids.reserve(rows->size());
    for (const SqlRow& row : *rows) ids.push_back(row.Text(0));
    return ids;
}

std::optional<std::vector<std::string>> FriendStore::Friends(const std::string& player) {
    // The CASE picks the other end of the row. Answer leaves created_at alone, so friends come in
    // the order of the requests, not of the acceptances.
    return Ids(
        "SELECT CASE WHEN from_id = ?1 THEN to_id ELSE from_id END FROM friendships"
        " WHERE (from_id = ?1 OR to_id = ?1) AND state = 'A' ORDER BY created_at",
        player);
}

std::optional<std::vector<std::string>> FriendStore::SentBy(const std::string& player) {
    return Ids("SELECT to_id FROM friendships WHERE from_id = ?1 AND state = 'P' ORDER BY created_at",
               player);
}

std::optional<std::vector<std::string>> FriendStore::ReceivedBy(const std::string& player) {
    return Ids("SELECT from_id FROM friendships WHERE to_id = ?1 AND state = 'P' ORDER BY created_at",
               player);
}

}  // namespace BackEnd
