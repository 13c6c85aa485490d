/*
 * Keeps recorded frame blocks in two tables, one keyed by match and player, the other by recording
 * GUID, and logs backup notices in a third. Both Add methods count and write within one
 * transaction, so the bound is checked against the same state the block is added to. Both readers
 * go through Blocks and FromRow, which turn rows into ReplayBlock values in block number order.
 */
#include "BackEnd/Store/ReplayStore.h"

namespace BackEnd {

namespace {

// Reads columns by position, so every SELECT passed to Blocks must list key, player, block number,
// images, live, bytes, received time and body in this order.
ReplayBlock FromRow(const SqlRow& r) {
    ReplayBlock b;
    b.key = r.Text(0);
    b.playerId = r.Text(1);
    b.blockNumber = static_cast<int>(r.Int(2));
    b.images = static_cast<int>(r.Int(3));
    b.live = r.Int(4) != 0;
    b.bytes = r.Int(5);
    b.receivedAt = r.Int(6);
    b.body = r.Text(7);
    return b;
}

// A failed query yields an empty vector, the same as a recording with no blocks.
std::vector<ReplayBlock> Blocks(Database& db, const std::string& sql, const std::vector<SqlValue>& values) {
    std::vector<ReplayBlock> blocks;
    if (auto rows = db.Query(sql, values))
        for (const SqlRow& row : *rows) blocks.push_back(FromRow(row));
    return blocks;
}

}  // namespace

bool ReplayStore::Prepare() {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS replay_blocks ("
        " match_id TEXT NOT NULL, player_id TEXT NOT NULL, block_number INTEGER NOT NULL,"
        " images INTEGER NOT NULL, live INTEGER NOT NULL, bytes INTEGER NOT NULL, received_at INTEGER NOT "
        "NULL,"
        " body TEXT NOT NULL, PRIMARY KEY (match_id, player_id, block_number))",
        "CREATE TABLE IF NOT EXISTS screen_recording_blocks ("
        " recording_guid TEXT NOT NULL, player_id TEXT NOT NULL, block_number INTEGER NOT NULL,"
        " images INTEGER NOT NULL, bytes INTEGER NOT NULL, received_at INTEGER NOT NULL, body TEXT NOT NULL,"
        " PRIMARY KEY (recording_guid, block_number))",
        "CREATE TABLE IF NOT EXISTS replay_backups ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, match_id TEXT NOT NULL, player_id TEXT NOT NULL,"
        " at INTEGER NOT NULL)",
    };
    // Stops at the first statement that fails. Calling again is harmless, as IF NOT EXISTS skips
    // the tables already made; it also means that editing a column here does not alter an existing
    // table.
    for (const char* sql : statements)
        if (!m_db.Execute(sql)) return false;
    return true;
}

ReplayStore::Outcome ReplayStore::AddMatchBlock(const ReplayBlock& b, int maxBlocks) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    // A block sent again takes its own place; a new one must fit under the bound.
    auto count = m_db.QueryOne(
        "SELECT COUNT(*), COALESCE(SUM(block_number = ?3), 0) FROM replay_blocks WHERE match_id = ?1 AND "
        "player_id = ?2",
        {b.key, b.playerId, static_cast<std::int64_t>(b.blockNumber)});
    if (!count) return Outcome::Failed;
    // Column 0 is the number of stored blocks, column 1 is 1 when this block number is among them;
    // COALESCE turns the NULL that SUM gives over no rows into 0. With maxBlocks 400 and blocks 0
    // to 399 stored, block 7 sent again passes because column 1 is 1, while block 400 gets
    // TooMany.
    if (count->Int(1) == 0 && count->Int(0) >= maxBlocks) return Outcome::TooMany;
    // The primary key of match, player and block number makes REPLACE drop the earlier row whole,
    // so images, bytes, time and body all come from the latest upload.
    if (!m_db.Execute(
            "INSERT OR REPLACE INTO replay_blocks (match_id, player_id, block_number, images, live,"
            " bytes, received_at, body) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            {b.key, b.playerId, static_cast<std::int64_t>(b.blockNumber), static_cast<std::int64_t>(b.images),
             static_cast<std::int64_t>(b.live ? 1 : 0), b.bytes, b.receivedAt, b.body}))
        return Outcome::Failed;
    return tx.Commit() ? Outcome::Ok : Outcome::Failed;
}

// Works like AddMatchBlock, but the key is the GUID and block number alone: the bound covers the
// whole recording, and the player id is just stored with the block. The live flag is not kept.
ReplayStore::Outcome ReplayStore::AddFirstTimeBlock(const ReplayBlock& b, int maxBlocks) {
    Transaction tx(m_db);
    if (!tx.Ok()) return Outcome::Failed;
    auto count = m_db.QueryOne(
        "SELECT COUNT(*), COALESCE(SUM(block_number = ?2), 0) FROM screen_recording_blocks WHERE "
        "recording_guid = ?1",
        {b.key, static_cast<std::int64_t>(b.blockNumber)});
    if (!count) return Outcome::Failed;
    if (count->Int(1) == 0 && count->Int(0) >= maxBlocks) return Outcome::TooMany;
    if (!m_db.Execute(
            "INSERT OR REPLACE INTO screen_recording_blocks (recording_guid, player_id, block_number,"
            " images, bytes, received_at, body) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {b.key, b.playerId, static_cast<std::int64_t>(b.blockNumber), static_cast<std::int64_t>(b.images),
             b.bytes, b.receivedAt, b.body}))
        return Outcome::Failed;
    return tx.Commit() ? Outcome::Ok : Outcome::Failed;
}

std::vector<ReplayBlock> ReplayStore::MatchBlocks(const std::string& matchId, const std::string& playerId) {
    return Blocks(m_db,
                  "SELECT match_id, player_id, block_number, images, live, bytes, received_at, body"
                  " FROM replay_blocks WHERE match_id = ?1 AND player_id = ?2 ORDER BY block_number",
                  {matchId, playerId});
}

// The literal 0 stands in the live column's place, which this table lacks, so FromRow finds its
// columns where it expects them and live reads as false.
std::vector<ReplayBlock> ReplayStore::FirstTimeBlocks(const std::string& recordingGuid) {
    return Blocks(m_db,
                  "SELECT recording_guid, player_id, block_number, images, 0, bytes, received_at, body"
                  " FROM screen_recording_blocks WHERE recording_guid = ?1 ORDER BY block_number",
                  {recordingGuid});
}

// Each call adds a row, even for the same match and player, so repeated notices raise the count
// from BackupNotices.
bool ReplayStore::NoteBackup(const std::string& matchId, const std::string& playerId, std::int64_t now) {
    return m_db.Execute("INSERT INTO replay_backups (match_id, player_id, at) VALUES (?1, ?2, ?3)",
                        {matchId, playerId, now});
}

std::int64_t ReplayStore::BackupNotices(const std::string& matchId, const std::string& playerId) {
    auto row = m_db.QueryOne("SELECT COUNT(*) FROM replay_backups WHERE match_id = ?1 AND player_id = ?2",
                             {matchId, playerId});
    // A failed query also counts as 0, so zero does not prove that no notice was stored.
    return row ? row->Int(0) : 0;
}

}  // namespace BackEnd
