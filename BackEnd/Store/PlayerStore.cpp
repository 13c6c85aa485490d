/*
 * Keeps players, their credentials and their sessions in SQLite, with OpenSSL for hashing and
 * random values. Passwords, device identifiers, session tokens and refresh tokens are stored as
 * hashes. The paths that sign a player in end in IssueIn, which opens no transaction and needs its
 * caller's. The hashing and random helpers report failure as an empty text. Deleting an account
 * only adds a row to deleted_players, so a query that must not see such players has to exclude
 * them itself. Prepare comes first, as it also brings older databases up to the columns used here.
 */
#include "BackEnd/Store/PlayerStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <string_view>
#include <vector>

#include "BackEnd/Store/Ledger.h"
#include "Engine/Core/Log.h"

namespace BackEnd {

namespace {

// Applies to new hashes. Each stored hash carries its own count, so raising this leaves existing
// passwords checkable.
constexpr int PBKDF2_ITERATIONS = 120000;

// Writes two lower-case digits a byte, high half first: 0xA7 becomes "a7", and 16 bytes become 32
// characters.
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

// The salt goes in as its hex text, not as the bytes it spells. HashPassword and CheckPassword
// both rely on this; decoding it now would make every stored password fail.
std::string Pbkdf2(const std::string& password, const std::string& salt, int iterations) {
    unsigned char out[32] = {};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof out, out) != 1)
        return {};
    return Hex(out, sizeof out);
}

}  // namespace

// E-mail addresses pass through here both when stored and when looked up, which is what makes them
// match whatever their case. The cast to unsigned char is needed because tolower is undefined for
// negative values.
std::string PlayerStore::Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

namespace {

// The simple case folding of one code point, for the scripts nicknames are mostly written in;
// others stay as they are.
char32_t Folded(char32_t c) {
    // Serves blocks where capital and small letters alternate; upperEven tells whether the
    // capitals have even codes. In 0x100 to 0x12F they do, so 0x100 becomes 0x101 and 0x101 stays.
    // From 0x139 they are odd, so 0x139 becomes 0x13A.
    const auto pair = [c](char32_t first, char32_t last, bool upperEven) {
        return c >= first && c <= last && ((c % 2 == 0) == upperEven);
    };
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0x80) return c;
    if (c == 0xB5) return 0x3BC;  // micro sign
    // 0xD7 is the multiplication sign, which has no small form.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    // 0x130 and 0x131, the dotted capital and the dotless small i, lie between these ranges on
    // purpose of the tests and stay unchanged.
    if (pair(0x100, 0x12F, true) || pair(0x132, 0x137, true) || pair(0x14A, 0x177, true)) return c + 1;
    if (pair(0x139, 0x148, false) || pair(0x179, 0x17E, false)) return c + 1;
    // The capital of 0xFF lies outside its block, so the offset of 0x20 does not reach it.
    if (c == 0x178) return 0xFF;
    if (c == 0x17F) return 's';
    if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 0x20;
    if (c == 0x386) return 0x3AC;
    // The accented Greek capitals stand apart from the main alphabet and need their own offsets:
    // 0x388 becomes 0x3AD here, and 0x38E becomes 0x3CD below.
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c == 0x3C2) return 0x3C3;  // final sigma
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (pair(0x460, 0x481, true) || pair(0x48A, 0x4BF, true) || pair(0x4D0, 0x52F, true)) return c + 1;
    if (c >= 0x531 && c <= 0x556) return c + 0x30;
    if (pair(0x1E00, 0x1E95, true) || pair(0x1EA0, 0x1EFF, true)) return c + 1;
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;
    return c;
}

// Picks the sequence length by the size of the code point. 0x3B1 takes two bytes: 0xC0 | 0x0E
// gives 0xCE and 0x80 | 0x31 gives 0xB1. It reverses the decoding in NicknameKey.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// Has the same four fields and iteration count as a real record, so CheckPassword does the full
// derivation on it before it answers.
const std::string& PlayerStore::StandInHash() {
    // No password hashes to all zeros; the salt is as long as a real one.
    static const std::string HASH = "pbkdf2-sha256$" + std::to_string(PBKDF2_ITERATIONS) + "$" +
                                    std::string(32, '0') + "$" + std::string(64, '0');
    return HASH;
}

// The argument counts bytes, not characters: RandomHex(16) gives 32 digits.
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

// The fields are joined by '$', which hex digits never contain, so CheckPassword can split on it.
std::string PlayerStore::HashPassword(const std::string& password) {
    std::string salt = RandomHex(16);
    std::string hash = Pbkdf2(password, salt, PBKDF2_ITERATIONS);
    if (salt.empty() || hash.empty()) return {};
    return "pbkdf2-sha256$" + std::to_string(PBKDF2_ITERATIONS) + "$" + salt + "$" + hash;
}

// The salt is new on each call, so one device gives a different text for each player. A player
// therefore cannot be found by device hash; the row is fetched by id and tested with
// DeviceMatches.
std::string PlayerStore::HashDevice(const std::string& deviceId) {
    std::string salt = RandomHex(16);
    if (salt.empty()) return {};
    return "sha256$" + salt + "$" + Sha256Hex(salt + deviceId);
}

bool PlayerStore::DeviceMatches(const std::string& deviceId, const std::string& stored) {
    // sha256$salt$hash
    const std::size_t first = stored.find('$');
    // When the first separator is missing, npos is carried over, so the one test below covers
    // both.
    const std::size_t second = first == std::string::npos ? first : stored.find('$', first + 1);
    if (second == std::string::npos || stored.compare(0, first, "sha256") != 0) return false;
    // Salt first, then identifier, in the same order as HashDevice.
    const std::string hash = Sha256Hex(stored.substr(first + 1, second - first - 1) + deviceId);
    const std::string_view kept = std::string_view(stored).substr(second + 1);
    // The lengths are compared first because CRYPTO_memcmp reads hash.size() bytes from both
    // sides. Its running time does not depend on where they differ.
    return hash.size() == kept.size() && CRYPTO_memcmp(hash.data(), kept.data(), hash.size()) == 0;
}

bool PlayerStore::CheckPassword(const std::string& password, const std::string& stored) {
    // pbkdf2-sha256$iterations$salt$hash
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = stored.find('$', start);
        // On the last part end is npos, and the length is then large enough for substr to take the
        // rest of the text.
        parts.push_back(stored.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    int iterations = 0;
    for (char c : parts[1]) {
        // The limit is tested before the multiplication: from at most 10000000 the next value is
        // at most 100000009, which fits an int.
        if (c < '0' || c > '9' || iterations > 10000000) return false;
        iterations = iterations * 10 + (c - '0');
    }
    // An empty count field also ends up here, as the loop leaves 0.
    if (iterations <= 0) return false;
    std::string hash = Pbkdf2(password, parts[2], iterations);
    return hash.size() == parts[3].size() && CRYPTO_memcmp(hash.data(), parts[3].data(), hash.size()) == 0;
}

// Builds the text by which nicknames are compared, so that names differing only in case collide:
// "ÉVA" and "éva" share a key. Keys are stored, and PrepareNicknameKeys fills only empty ones, so
// a change to the folding would need the existing keys built anew.
std::string PlayerStore::NicknameKey(const std::string& nickname) {
    std::string key;
    key.reserve(nickname.size());
    for (std::size_t at = 0; at < nickname.size();) {
        const auto lead = static_cast<unsigned char>(nickname[at]);
        // The lead byte tells the length. Below 0xC0 it is ASCII or a stray continuation byte, and
        // both are taken one byte at a time.
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 1 || at + length > nickname.size()) {
            // ASCII, or bytes that are no UTF-8 sequence: kept as they are, letters lowered.
            key += static_cast<char>(lead < 0x80 ? Folded(lead) : lead);
            ++at;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For 0xC3 0x89 it leaves 3, and the loop makes that 0xC9.
        char32_t c = lead & (0xFF >> (length + 1));
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (static_cast<unsigned char>(nickname[at + i]) & 0x3F);
        AppendUtf8(key, Folded(c));
        at += length;
    }
    return key;
}

// The order matters: the tables come first, then the columns an existing table may lack, then the
// migrations that write to them. MigrateDeviceIds needs device_hash to be there. The nickname_key
// column is missing from the CREATE statement, so PrepareNicknameKeys adds it to new databases as
// well.
bool PlayerStore::Prepare() {
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS players ("
        " id TEXT PRIMARY KEY, nickname TEXT NOT NULL, email TEXT UNIQUE, password_hash TEXT,"
        " language TEXT NOT NULL DEFAULT '', device_hash TEXT NOT NULL DEFAULT '',"
        " real_cents INTEGER NOT NULL DEFAULT 0 CHECK (real_cents >= 0),"
        " practice_cents INTEGER NOT NULL DEFAULT 0 CHECK (practice_cents >= 0),"
        " created_at INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS sessions ("
        " access_key_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),"
        " secret_key TEXT NOT NULL, session_token_hash TEXT NOT NULL, session_id TEXT NOT NULL,"
        " expires_at INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS refresh_tokens ("
        " token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id), created_at INTEGER "
        "NOT NULL, access_key_id TEXT NOT NULL DEFAULT '')",
        "CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions(player_id)",
        "CREATE TABLE IF NOT EXISTS nickname_changes (player_id TEXT PRIMARY KEY, used INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS deleted_players (player_id TEXT PRIMARY KEY, deleted_at INTEGER NOT "
        "NULL)",
    };
    for (const char* sql : statements)
        if (!m_db.Execute(sql)) return false;
    // Columns a store made by an earlier version lacks.
    if (!HasColumn("players", "device_hash") &&
        !m_db.Execute("ALTER TABLE players ADD COLUMN device_hash TEXT NOT NULL DEFAULT ''"))
        return false;
    if (!HasColumn("refresh_tokens", "access_key_id") &&
        !m_db.Execute("ALTER TABLE refresh_tokens ADD COLUMN access_key_id TEXT NOT NULL DEFAULT ''"))
        return false;
    // The balances' ledger: its movements name the players.
    return MigrateDeviceIds() && PrepareNicknameKeys() && Ledger(m_db).Prepare();
}

bool PlayerStore::HasColumn(const std::string& table, const std::string& column) {
    return m_db.QueryOne("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2", {table, column}).has_value();
}

bool PlayerStore::MigrateDeviceIds() {
    // The old column is itself the sign of work to do: it is dropped at the end, so later runs
    // stop here.
    if (!HasColumn("players", "device_id")) return true;
    // The clear identifiers are overwritten on disk, not only unlinked.
    if (!m_db.Execute("PRAGMA secure_delete = ON")) return false;
    std::size_t hashed = 0;
    // The lambda gives every failure one way out, so that secure_delete is switched off again
    // below. It also ends the transaction before the checkpoint, which cannot run inside one.
    const bool ok = [&] {
        Transaction tx(m_db);
        if (!tx.Ok()) return false;
        auto rows = m_db.Query("SELECT id, device_id FROM players WHERE device_id != ''");
        if (!rows) return false;
        for (const SqlRow& row : *rows) {
            const std::string hash = HashDevice(row.Text(1));
            if (hash.empty() ||
                !m_db.Execute("UPDATE players SET device_hash = ?2 WHERE id = ?1", {row.Text(0), hash}))
                return false;
            ++hashed;
        }
        // The column goes in the same transaction that writes the hashes. If anything fails, the
        // identifiers are still there and the next Prepare can start over.
        return m_db.Execute("ALTER TABLE players DROP COLUMN device_id") && tx.Commit();
    }();
    m_db.Execute("PRAGMA secure_delete = OFF");
    if (!ok) return false;
    // The write-ahead log may still hold pages with the clear identifiers.
    if (!m_db.QueryOne("PRAGMA wal_checkpoint(TRUNCATE)"))
        Engine::Debug::LogWarning(
            "PlayerStore: the log could not be emptied after hashing device identifiers");
    Engine::Debug::Log("PlayerStore: " + std::to_string(hashed) +
                       " device identifiers kept in the clear are now hashed");
    return true;
}

bool PlayerStore::PrepareNicknameKeys() {
    // The column came after the first players: a database without it gets it, and every player
    // without a key gets one.
    auto column = m_db.QueryOne("SELECT 1 FROM pragma_table_info('players') WHERE name = 'nickname_key'");
    if (!column && !m_db.Execute("ALTER TABLE players ADD COLUMN nickname_key TEXT NOT NULL DEFAULT ''"))
        return false;
    // An empty key marks a player still to be done. The keys are computed here rather than in SQL
    // because SQLite's own lower() folds only ASCII by default.
    Transaction tx(m_db);
    auto rows = m_db.Query("SELECT id, nickname FROM players WHERE nickname_key = ''");
    if (!tx.Ok() || !rows) return false;
    for (const SqlRow& row : *rows)
        if (!m_db.Execute("UPDATE players SET nickname_key = ?2 WHERE id = ?1",
                          {row.Text(0), NicknameKey(row.Text(1))}))
            return false;
    // The index is not UNIQUE because a deleted player keeps its key while the nickname becomes
    // free again. Uniqueness among the remaining players rests on NicknameTaken.
    return m_db.Execute("CREATE INDEX IF NOT EXISTS players_by_nickname_key ON players(nickname_key)") &&
           tx.Commit();
}

// Must run inside the caller's transaction, since it deletes and inserts in several steps. The
// clear session and refresh tokens exist only in the returned value; the tables get their hashes.
// Sessions that have not expired stay, so a player may hold several at once.
std::optional<IssuedSession> PlayerStore::IssueIn(const std::string& playerId, std::int64_t now) {
    IssuedSession s;
    s.playerId = playerId;
    s.accessKeyId = "ASIA" + RandomHex(8);
    s.secretKey = RandomHex(20);
    s.sessionToken = RandomHex(32);
    s.refreshToken = RandomHex(32);
    s.sessionId = RandomHex(12);
    s.expiresAt = now + SESSION_SECONDS;
    // The clean-up below removes refresh tokens by the same limit that Refresh uses to refuse
    // them. The new refresh token is stored with its access key id, which later tells Refresh
    // which session to end.
    if (s.secretKey.empty() || s.sessionToken.empty() || s.refreshToken.empty()) return std::nullopt;
    // Expired sessions and refresh tokens of the player go as a new one comes.
    if (!m_db.Execute("DELETE FROM sessions WHERE player_id = ?1 AND expires_at < ?2", {playerId, now}) ||
        !m_db.Execute("DELETE FROM refresh_tokens WHERE player_id = ?1 AND created_at <= ?2",
                      {playerId, now - REFRESH_SECONDS}) ||
        !m_db.Execute(
            "INSERT INTO sessions (access_key_id, player_id, secret_key, session_token_hash, session_id,"
            " expires_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
            {s.accessKeyId, playerId, s.secretKey, Sha256Hex(s.sessionToken), s.sessionId, s.expiresAt}) ||
        !m_db.Execute("INSERT INTO refresh_tokens (token_hash, player_id, created_at, access_key_id)"
                      " VALUES (?1, ?2, ?3, ?4)",
                      {Sha256Hex(s.refreshToken), playerId, now, s.accessKeyId}))
        return std::nullopt;
    return s;
}

std::optional<IssuedSession> PlayerStore::CreateQuickPlayer(const std::string& nickname,
                                                            const std::string& language,
                                                            const std::string& deviceId, std::int64_t now) {
    Transaction tx(m_db);
    if (!tx.Ok()) return std::nullopt;
    std::string id = RandomHex(16);
    // Without a device identifier the stored hash is empty, and CheckDevice refuses such a player.
    // If an identifier was given but could not be hashed, the creation fails instead of storing
    // that empty value.
    std::string deviceHash = deviceId.empty() ? std::string() : HashDevice(deviceId);
    // The player row is inserted before the ledger movement that credits its starting practice
    // money. The empty second argument of NicknameTaken excepts nobody.
    if (id.empty() || (!deviceId.empty() && deviceHash.empty()) || NicknameTaken(nickname, {}) ||
        !m_db.Execute("INSERT INTO players (id, nickname, nickname_key, language, device_hash, created_at)"
                      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                      {id, nickname, NicknameKey(nickname), language, deviceHash, now}) ||
        Ledger(m_db).Move(id, true, STARTING_PRACTICE_CENTS, "start", "start:" + id, now) !=
            Ledger::Result::Moved)
        return std::nullopt;
    auto session = IssueIn(id, now);
    // The commit comes last, so a player is not kept without its starting money and first session.
    if (!session || !tx.Commit()) return std::nullopt;
    return session;
}

std::optional<IssuedSession> PlayerStore::CreateEmailPlayer(const std::string& email, const std::string& hash,
                                                            const std::string& nickname,
                                                            const std::string& language, std::int64_t now) {
    // An empty hash is how HashPassword reports failure; storing it would create an account with
    // no usable password.
    if (hash.empty()) return std::nullopt;
    Transaction tx(m_db);
    if (!tx.Ok() || EmailTaken(email) || NicknameTaken(nickname, {})) return std::nullopt;
    std::string id = RandomHex(16);
    if (id.empty() ||
        !m_db.Execute("INSERT INTO players (id, nickname, nickname_key, email, password_hash, language,"
                      " created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                      {id, nickname, NicknameKey(nickname), Lowered(email), hash, language, now}) ||
        Ledger(m_db).Move(id, true, STARTING_PRACTICE_CENTS, "start", "start:" + id, now) !=
            Ledger::Result::Moved)
        return std::nullopt;
    auto session = IssueIn(id, now);
    if (!session || !tx.Commit()) return std::nullopt;
    return session;
}

// Turns a guest into an e-mail account by updating the same row, so the id stays and with it the
// balances and matches. An empty nickname keeps the present one.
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
    // The player's own row is excepted, so a guest may register under the nickname it already has.
    if (!nickname.empty() && NicknameTaken(nickname, playerId)) return GuestRegistration::NicknameTaken;
    const std::string sql = nickname.empty()
                                ? "UPDATE players SET email = ?2, password_hash = ?3 WHERE id = ?1"
                                : "UPDATE players SET email = ?2, password_hash = ?3, nickname = ?4,"
                                  " nickname_key = ?5 WHERE id = ?1";
    // The values must follow the numbering of the SQL chosen above: ?4 and ?5 occur only when a
    // nickname is given.
    std::vector<SqlValue> parameters{playerId, Lowered(email), hash};
    if (!nickname.empty()) {
        parameters.emplace_back(nickname);
        parameters.emplace_back(NicknameKey(nickname));
    }
    if (!m_db.Execute(sql, parameters) || m_db.Changes() != 1 || !tx.Commit())
        return GuestRegistration::Failed;
    return GuestRegistration::Ok;
}

// A guest has no password hash and gives nullopt, as an unknown address does. A deleted account is
// still found here; NewSession is what turns it away.
std::optional<PlayerStore::PasswordRecord> PlayerStore::FindPassword(const std::string& email) {
    auto row = m_db.QueryOne("SELECT id, password_hash FROM players WHERE email = ?1", {Lowered(email)});
    if (!row || row->IsNull(1)) return std::nullopt;
    return PasswordRecord{row->Text(0), row->Text(1)};
}

// Exchanges a refresh token for a new session and ends the old one. Each token works once. A
// failure further on leaves without a commit, so the old token and session are meant to survive
// it.
std::optional<IssuedSession> PlayerStore::Refresh(const std::string& refreshToken, std::int64_t now,
                                                  std::vector<std::string>* endedSessionIds) {
    Transaction tx(m_db);
    if (!tx.Ok()) return std::nullopt;
    std::string hash = Sha256Hex(refreshToken);
    auto row = m_db.QueryOne(
        "SELECT player_id, created_at, access_key_id FROM refresh_tokens WHERE token_hash = ?1", {hash});
    if (!row || !m_db.Execute("DELETE FROM refresh_tokens WHERE token_hash = ?1", {hash}))
        return std::nullopt;
    // The limit is inclusive: a token is expired at the very second its lifetime is reached.
    // Without the commit here, its deletion would be dropped with the transaction.
    if (row->Int(1) + REFRESH_SECONDS <= now) {
        // An expired token is spent all the same.
        tx.Commit();
        return std::nullopt;
    }
    const std::string playerId = row->Text(0);
    const std::string accessKeyId = row->Text(2);
    // The session the token came with ends; a token of an earlier store names none, so every
    // session of its player ends.
    const bool older = accessKeyId.empty();
    const std::string& value = older ? playerId : accessKeyId;
    // The session ids must be read before the rows are deleted, as the caller is told which
    // sessions ended.
    auto ended = m_db.Query(older ? "SELECT session_id FROM sessions WHERE player_id = ?1"
                                  : "SELECT session_id FROM sessions WHERE access_key_id = ?1",
                            {value});
    if (!ended || !m_db.Execute(older ? "DELETE FROM sessions WHERE player_id = ?1"
                                      : "DELETE FROM sessions WHERE access_key_id = ?1",
                                {value}))
        return std::nullopt;
    auto session = IssueIn(playerId, now);
    if (!session || !tx.Commit()) return std::nullopt;
    // Reported only after the commit, so the caller does not act on sessions that are in fact
    // still open.
    if (endedSessionIds)
        for (const SqlRow& r : *ended) endedSessionIds->push_back(r.Text(0));
    return session;
}

PlayerStore::DeviceCheck PlayerStore::CheckDevice(const std::string& playerId, const std::string& deviceId) {
    auto row = m_db.QueryOne(
        "SELECT COALESCE(email, ''), device_hash FROM players WHERE id = ?1"
        " AND id NOT IN (SELECT player_id FROM deleted_players)",
        {playerId});
    // A deleted player counts as unknown, because the query leaves it out.
    if (!row) return DeviceCheck::UnknownPlayer;
    // An e-mail account signs in with its password or refresh token, never by its device.
    if (!row->Text(0).empty() || row->Text(1).empty() || deviceId.empty()) return DeviceCheck::Refused;
    return DeviceMatches(deviceId, row->Text(1)) ? DeviceCheck::Ok : DeviceCheck::Refused;
}

std::optional<IssuedSession> PlayerStore::NewSession(const std::string& playerId, std::int64_t now) {
    Transaction tx(m_db);
    // IssueIn does not check the player itself; FindPlayer stops unknown and deleted ones.
    if (!tx.Ok() || !FindPlayer(playerId)) return std::nullopt;
    auto session = IssueIn(playerId, now);
    if (!session || !tx.Commit()) return std::nullopt;
    return session;
}

// An expired session is still returned with its expiry time, so the caller has to compare it with
// the clock.
std::optional<SigningKey> PlayerStore::FindKey(const std::string& accessKeyId) {
    auto row = m_db.QueryOne(
        "SELECT player_id, secret_key, session_token_hash, expires_at FROM sessions WHERE access_key_id = ?1",
        {accessKeyId});
    if (!row) return std::nullopt;
    return SigningKey{row->Text(0), row->Text(1), row->Text(2), row->Int(3)};
}

std::optional<PlayerRecord> PlayerStore::FindPlayer(const std::string& playerId) {
    auto row = m_db.QueryOne(
        "SELECT id, nickname, COALESCE(email, ''), language, real_cents,"
        " practice_cents, created_at FROM players WHERE id = ?1"
        " AND id NOT IN (SELECT player_id FROM deleted_players)",
        {playerId});
    if (!row) return std::nullopt;
    // The values fill PlayerRecord by position. SearchByNickname selects the same seven columns in
    // the same order, so a new field must be added in both places.
    return PlayerRecord{row->Text(0), row->Text(1), row->Text(2), row->Text(3),
                        row->Int(4),  row->Int(5),  row->Int(6)};
}

// Here the expiry is tested: a session is over at the very second of expires_at.
std::optional<std::string> PlayerStore::FindSessionPlayer(const std::string& sessionId, std::int64_t now) {
    auto row = m_db.QueryOne("SELECT player_id FROM sessions WHERE session_id = ?1 AND expires_at > ?2",
                             {sessionId, now});
    if (!row) return std::nullopt;
    return row->Text(0);
}

// Deleted players are not left out, so their address stays taken. This agrees with the UNIQUE
// column, which would refuse a second row anyway.
bool PlayerStore::EmailTaken(const std::string& email) {
    return m_db.QueryOne("SELECT 1 FROM players WHERE email = ?1", {Lowered(email)}).has_value();
}

// ---------------------------------------------------------------- nickname and account

int PlayerStore::NicknameChangesLeft(const std::string& playerId) {
    // No row means that no change has been made yet.
    auto row = m_db.QueryOne("SELECT used FROM nickname_changes WHERE player_id = ?1", {playerId});
    const std::int64_t used = row ? row->Int(0) : 0;
    // A count beyond the allowance gives 0, not a negative number.
    return used >= FREE_NICKNAME_CHANGES ? 0 : static_cast<int>(FREE_NICKNAME_CHANGES - used);
}

// Compares folded keys, so case alone does not make a name free. Deleted players do not hold on to
// theirs.
bool PlayerStore::NicknameTaken(const std::string& nickname, const std::string& exceptPlayerId) {
    return m_db
        .QueryOne(
            "SELECT 1 FROM players WHERE nickname_key = ?1 AND id != ?2"
            " AND id NOT IN (SELECT player_id FROM deleted_players)",
            {NicknameKey(nickname), exceptPlayerId})
        .has_value();
}

PlayerStore::NicknameChange PlayerStore::ChangeNickname(const std::string& playerId,
                                                        const std::string& nickname, bool firstRun) {
    Transaction tx(m_db);
    if (!tx.Ok()) return NicknameChange::Failed;
    std::optional<PlayerRecord> player = FindPlayer(playerId);
    if (!player) return NicknameChange::Failed;
    // This compares the exact text, not the key. Going from "anna" to "Anna" is thus a real
    // change, and it is not blocked as taken because the player's own row is excepted below.
    if (player->nickname == nickname) return NicknameChange::Unchanged;
    if (NicknameTaken(nickname, playerId)) return NicknameChange::Taken;
    // Any change, counted or not, leaves a row: a guest with one has chosen its nickname.
    const bool chosen =
        m_db.QueryOne("SELECT 1 FROM nickname_changes WHERE player_id = ?1", {playerId}).has_value();
    // A change is free only when all three hold: it comes from the first run, the player has no
    // e-mail address, and no change was recorded before.
    const bool counted = !(firstRun && player->email.empty() && !chosen);
    if (counted && NicknameChangesLeft(playerId) < 1) return NicknameChange::NoChangesLeft;
    if (!m_db.Execute("UPDATE players SET nickname = ?2, nickname_key = ?3 WHERE id = ?1",
                      {playerId, nickname, NicknameKey(nickname)}) ||
        m_db.Changes() != 1)
        return NicknameChange::Failed;
    // A free change stores used = 0, and the row alone makes the next change count. A free change
    // followed by an ordinary one leaves used at 1.
    if (!m_db.Execute("INSERT INTO nickname_changes (player_id, used) VALUES (?1, ?2)"
                      " ON CONFLICT(player_id) DO UPDATE SET used = used + ?2",
                      {playerId, std::int64_t{counted ? 1 : 0}}))
        return NicknameChange::Failed;
    return tx.Commit() ? NicknameChange::Ok : NicknameChange::Failed;
}

std::optional<std::vector<PlayerRecord>> PlayerStore::SearchByNickname(const std::string& text,
                                                                       const std::string& exceptPlayerId,
                                                                       int limit) {
    // instr, not LIKE: the typed text is matched as it stands, "%" and "_" included.
    auto rows = m_db.Query(
        "SELECT id, nickname, COALESCE(email, ''), language, real_cents, practice_cents, created_at"
        " FROM players WHERE instr(lower(nickname), lower(?1)) > 0 AND id != ?2"
        " AND id NOT IN (SELECT player_id FROM deleted_players) ORDER BY lower(nickname) LIMIT ?3",
        {text, exceptPlayerId, static_cast<std::int64_t>(limit)});
    // nullopt means that the query failed; a search without matches gives an empty list.
    if (!rows) return std::nullopt;
    std::vector<PlayerRecord> found;
    for (const SqlRow& row : *rows)
        found.push_back(PlayerRecord{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4),
                                     row.Int(5), row.Int(6)});
    return found;
}

bool PlayerStore::DeleteAccount(const std::string& playerId, std::int64_t now) {
    // FindPlayer no longer sees a deleted player, so a second deletion returns false. Removing the
    // sessions and refresh tokens below ends the access already given out, in one transaction with
    // the mark.
    Transaction tx(m_db);
    if (!tx.Ok() || !FindPlayer(playerId)) return false;
    // The record stays for the matches that name it; the account can no longer sign in.
    return m_db.Execute("INSERT INTO deleted_players (player_id, deleted_at) VALUES (?1, ?2)",
                        {playerId, now}) &&
           m_db.Execute("DELETE FROM sessions WHERE player_id = ?1", {playerId}) &&
           m_db.Execute("DELETE FROM refresh_tokens WHERE player_id = ?1", {playerId}) && tx.Commit();
}

}  // namespace BackEnd
