#include "BackEnd/Store/PlayerStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <vector>

namespace BackEnd {

namespace {

constexpr int PBKDF2_ITERATIONS = 120000;

std::string Hex(const unsigned char* data, std::size_t size) {
    static const char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += DIGITS[data[i] >> 4];
        out += DIGITS[data[i] & 15];
    }
    return out;
}

std::string Pbkdf2(const std::string& password, const std::string& salt, int iterations) {
    unsigned char out[32] = {};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof out, out) != 1)
        return {};
    return Hex(out, sizeof out);
}

}  // namespace

std::string PlayerStore::Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const std::string& PlayerStore::StandInHash() {
    // No password hashes to all zeros; the salt is as long as a real one.
    static const std::string HASH = "pbkdf2-sha256$" + std::to_string(PBKDF2_ITERATIONS) + "$" +
                                    std::string(32, '0') + "$" + std::string(64, '0');
    return HASH;
}

std::string PlayerStore::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(bytes)) != 1) return {};
    return Hex(data.data(), bytes);
}

std::string PlayerStore::Sha256Hex(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE] = {};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, EVP_sha256(), nullptr) != 1) return {};
    return Hex(out, size);
}

std::string PlayerStore::HashPassword(const std::string& password) {
    std::string salt = RandomHex(16);
    std::string hash = Pbkdf2(password, salt, PBKDF2_ITERATIONS);
    if (salt.empty() || hash.empty()) return {};
    return "pbkdf2-sha256$" + std::to_string(PBKDF2_ITERATIONS) + "$" + salt + "$" + hash;
}

bool PlayerStore::CheckPassword(const std::string& password, const std::string& stored) {
    // pbkdf2-sha256$iterations$salt$hash
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = stored.find('$', start);
        parts.push_back(stored.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    int iterations = 0;
    for (char c : parts[1]) {
        if (c < '0' || c > '9' || iterations > 10000000) return false;
        iterations = iterations * 10 + (c - '0');
    }
    if (iterations <= 0) return false;
    std::string hash = Pbkdf2(password, parts[2], iterations);
    return hash.size() == parts[3].size() && CRYPTO_memcmp(hash.data(), parts[3].data(), hash.size()) == 0;
}

bool PlayerStore::Prepare() {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS players ("
        " id TEXT PRIMARY KEY, nickname TEXT NOT NULL, email TEXT UNIQUE, password_hash TEXT,"
        " language TEXT NOT NULL DEFAULT '', device_id TEXT NOT NULL DEFAULT '',"
        " real_cents INTEGER NOT NULL DEFAULT 0 CHECK (real_cents >= 0),"
        " practice_cents INTEGER NOT NULL DEFAULT 0 CHECK (practice_cents >= 0),"
        " created_at INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS sessions ("
        " access_key_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),"
        " secret_key TEXT NOT NULL, session_token_hash TEXT NOT NULL, session_id TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS refresh_tokens ("
        " token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id), created_at INTEGER "
        "NOT NULL)",
        "CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player_id)",
        "CREATE TABLE IF NOT EXISTS nickname_changes (player_id TEXT PRIMARY KEY, used INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS deleted_players (player_id TEXT PRIMARY KEY, deleted_at INTEGER NOT "
        "NULL)",
    };
    for (const char* sql : statements)
        if (!m_db.Execute(sql)) return false;
    return true;
}

std::optional<IssuedSession> PlayerStore::IssueIn(const std::string& playerId, std::int64_t now) {
    IssuedSession s;
    s.playerId = playerId;
    s.accessKeyId = "ASIA" + RandomHex(8);
    s.secretKey = RandomHex(20);
    s.sessionToken = RandomHex(32);
    s.refreshToken = RandomHex(32);
    s.sessionId = RandomHex(12);
    s.expiresAt = now + SESSION_SECONDS;
    if (s.secretKey.empty() || s.sessionToken.empty() || s.refreshToken.empty()) return std::nullopt;
    // Expired sessions of the player go as a new one comes.
    if (!m_db.Execute("DELETE FROM sessions WHERE player_id = ?1 AND expires_at < ?2", {playerId, now}) ||
        !m_db.Execute(
            "INSERT INTO sessions (access_key_id, player_id, secret_key, session_token_hash, session_id,"
            " expires_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {s.accessKeyId, playerId, s.secretKey, Sha256Hex(s.sessionToken), s.sessionId, s.expiresAt}) ||
        !m_db.Execute("INSERT INTO refresh_tokens (token_hash, player_id, created_at) VALUES (?1, ?2, ?3)",
                      {Sha256Hex(s.refreshToken), playerId, now}))
        return std::nullopt;
    return s;
}

std::optional<IssuedSession> PlayerStore::CreateQuickPlayer(const std::string& nickname,
                                                            const std::string& language,
                                                            const std::string& deviceId, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return std::nullopt;
    std::string id = RandomHex(16);
    if (id.empty() ||
        !m_db.Execute("INSERT INTO players (id, nickname, language, device_id, practice_cents, created_at)"
                      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                      {id, nickname, language, deviceId, STARTING_PRACTICE_CENTS, now}))
        return std::nullopt;
    auto session = IssueIn(id, now);
    if (!session || !tx.Commit()) return std::nullopt;
    return session;
}

std::optional<IssuedSession> PlayerStore::CreateEmailPlayer(const std::string& email, const std::string& hash,
                                                            const std::string& nickname,
                                                            const std::string& language, std::int64_t now) {
    if (hash.empty()) return std::nullopt;
    Transaction tx(m_db);
    if (!tx.Ok() || EmailTaken(email)) return std::nullopt;
    std::string id = RandomHex(16);
    if (id.empty() ||
        !m_db.Execute(
            "INSERT INTO players (id, nickname, email, password_hash, language, practice_cents, created_at)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {id, nickname, Lowered(email), hash, language, STARTING_PRACTICE_CENTS, now}))
        return std::nullopt;
    auto session = IssueIn(id, now);
    if (!session || !tx.Commit()) return std::nullopt;
    return session;
}

PlayerStore::GuestRegistration PlayerStore::RegisterGuest(const std::string& playerId,
                                                          const std::string& email, const std::string& hash,
                                                          const std::string& nickname) {
    if (hash.empty()) return GuestRegistration::Failed;
    Transaction tx(m_db);
    if (!tx.Ok()) return GuestRegistration::Failed;
    auto row = m_db.QueryOne("SELECT email FROM players WHERE id = ?1", {playerId});
    if (!row) return GuestRegistration::Failed;
    if (!row->IsNull(0) && !row->Text(0).empty()) return GuestRegistration::AlreadyRegistered;
    if (EmailTaken(email)) return GuestRegistration::EmailTaken;
    const std::string sql =
        nickname.empty() ? "UPDATE players SET email = ?2, password_hash = ?3 WHERE id = ?1"
                         : "UPDATE players SET email = ?2, password_hash = ?3, nickname = ?4 WHERE id = ?1";
    std::vector<SqlValue> parameters{playerId, Lowered(email), hash};
    if (!nickname.empty()) parameters.emplace_back(nickname);
    if (!m_db.Execute(sql, parameters) || m_db.Changes() != 1 || !tx.Commit())
        return GuestRegistration::Failed;
    return GuestRegistration::Ok;
}

std::optional<PlayerStore::PasswordRecord> PlayerStore::FindPassword(const std::string& email) {
    auto row = m_db.QueryOne("SELECT id, password_hash FROM players WHERE email = ?1", {Lowered(email)});
    if (!row || row->IsNull(1)) return std::nullopt;
    return PasswordRecord{row->Text(0), row->Text(1)};
}

std::optional<IssuedSession> PlayerStore::Refresh(const std::string& refreshToken, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return std::nullopt;
    std::string hash = Sha256Hex(refreshToken);
    auto row = m_db.QueryOne("SELECT player_id FROM refresh_tokens WHERE token_hash = ?1", {hash});
    if (!row || !m_db.Execute("DELETE FROM refresh_tokens WHERE token_hash = ?1", {hash}))
        return std::nullopt;
    auto session = IssueIn(row->Text(0), now);
    if (!session || !tx.Commit()) return std::nullopt;
    return session;
}

std::optional<IssuedSession> PlayerStore::NewSession(const std::string& playerId, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok() || !FindPlayer(playerId)) return std::nullopt;
    auto session = IssueIn(playerId, now);
    if (!session || !tx.Commit()) return std::nullopt;
    return session;
}

std::optional<SigningKey> PlayerStore::FindKey(const std::string& accessKeyId) {
    auto row = m_db.QueryOne(
        "SELECT player_id, secret_key, session_token_hash, expires_at FROM sessions WHERE access_key_id = ?1",
        {accessKeyId});
    if (!row) return std::nullopt;
    return SigningKey{row->Text(0), row->Text(1), row->Text(2), row->Int(3)};
}

std::optional<PlayerRecord> PlayerStore::FindPlayer(const std::string& playerId) {
    auto row = m_db.QueryOne(
        "SELECT id, nickname, COALESCE(email, ''), language, device_id, real_cents,"
        " practice_cents, created_at FROM players WHERE id = ?1"
        " AND id NOT IN (SELECT player_id FROM deleted_players)",
        {playerId});
    if (!row) return std::nullopt;
    return PlayerRecord{row->Text(0), row->Text(1), row->Text(2), row->Text(3),
                        row->Text(4), row->Int(5),  row->Int(6),  row->Int(7)};
}

std::optional<std::string> PlayerStore::FindSessionPlayer(const std::string& sessionId, std::int64_t now) {
    auto row = m_db.QueryOne("SELECT player_id FROM sessions WHERE session_id = ?1 AND expires_at > ?2",
                             {sessionId, now});
    if (!row) return std::nullopt;
    return row->Text(0);
}

bool PlayerStore::EmailTaken(const std::string& email) {
    return m_db.QueryOne("SELECT 1 FROM players WHERE email = ?1", {Lowered(email)}).has_value();
}

// ---------------------------------------------------------------- nickname and account

int PlayerStore::NicknameChangesLeft(const std::string& playerId) {
    auto row = m_db.QueryOne("SELECT used FROM nickname_changes WHERE player_id = ?1", {playerId});
    const std::int64_t used = row ? row->Int(0) : 0;
    return used >= FREE_NICKNAME_CHANGES ? 0 : static_cast<int>(FREE_NICKNAME_CHANGES - used);
}

bool PlayerStore::NicknameTaken(const std::string& nickname, const std::string& exceptPlayerId) {
    return m_db
        .QueryOne(
            "SELECT 1 FROM players WHERE lower(nickname) = lower(?1) AND id != ?2"
            " AND id NOT IN (SELECT player_id FROM deleted_players)",
            {nickname, exceptPlayerId})
        .has_value();
}

PlayerStore::NicknameChange PlayerStore::ChangeNickname(const std::string& playerId,
                                                        const std::string& nickname, bool counted) {
    Transaction tx(m_db);
    if (!tx.Ok()) return NicknameChange::Failed;
    std::optional<PlayerRecord> player = FindPlayer(playerId);
    if (!player) return NicknameChange::Failed;
    if (player->nickname == nickname) return NicknameChange::Unchanged;
    if (NicknameTaken(nickname, playerId)) return NicknameChange::Taken;
    if (counted && NicknameChangesLeft(playerId) < 1) return NicknameChange::NoChangesLeft;
    if (!m_db.Execute("UPDATE players SET nickname = ?2 WHERE id = ?1", {playerId, nickname}) ||
        m_db.Changes() != 1)
        return NicknameChange::Failed;
    if (counted && !m_db.Execute("INSERT INTO nickname_changes (player_id, used) VALUES (?1, 1)"
                                 " ON CONFLICT(player_id) DO UPDATE SET used = used + 1",
                                 {playerId}))
        return NicknameChange::Failed;
    return tx.Commit() ? NicknameChange::Ok : NicknameChange::Failed;
}

std::optional<std::vector<PlayerRecord>> PlayerStore::SearchByNickname(const std::string& text,
                                                                       const std::string& exceptPlayerId,
                                                                       int limit) {
    // instr, not LIKE: the typed text is matched as it stands, "%" and "_" included.
    auto rows = m_db.Query(
        "SELECT id, nickname, COALESCE(email, ''), language, device_id, real_cents, practice_cents, "
        "created_at"
        " FROM players WHERE instr(lower(nickname), lower(?1)) > 0 AND id != ?2"
        " AND id NOT IN (SELECT player_id FROM deleted_players) ORDER BY lower(nickname) LIMIT ?3",
        {text, exceptPlayerId, static_cast<std::int64_t>(limit)});
    if (!rows) return std::nullopt;
    std::vector<PlayerRecord> found;
    for (const SqlRow& row : *rows)
        found.push_back(PlayerRecord{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4),
                                     row.Int(5), row.Int(6), row.Int(7)});
    return found;
}

bool PlayerStore::DeleteAccount(const std::string& playerId, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok() || !FindPlayer(playerId)) return false;
    // The record stays for the matches that name it; the account can no longer sign in.
    return m_db.Execute("INSERT INTO deleted_players (player_id, deleted_at) VALUES (?1, ?2)",
                        {playerId, now}) &&
           m_db.Execute("DELETE FROM sessions WHERE player_id = ?1", {playerId}) &&
           m_db.Execute("DELETE FROM refresh_tokens WHERE player_id = ?1", {playerId}) && tx.Commit();
}

}  // namespace BackEnd
