#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BackEnd/Store/Database.h"

namespace BackEnd {

// Signing credentials handed to a player for one session. Secrets: never logged.
struct IssuedSession {
    std::string playerId;
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;
    std::string refreshToken;
    std::string sessionId;
    std::int64_t expiresAt = 0;  // Unix seconds
};

// What a signed request is checked against.
struct SigningKey {
    std::string playerId;
    std::string secretKey;
    std::string sessionTokenHash;  // SHA-256 of the session token, lower-case hex
    std::int64_t expiresAt = 0;
};

struct PlayerRecord {
    std::string playerId;
    std::string nickname;
    std::string email;
    std::string language;
    std::int64_t realCents = 0;
    std::int64_t practiceCents = 0;
    std::int64_t createdAt = 0;
};

// Players, their passwords and sessions, in the back end's database. Every change is one
// transaction; a failure leaves nothing half-written.
class PlayerStore {
public:
    static constexpr std::int64_t SESSION_SECONDS = 3600;
    // A refresh token not used within this is refused.
    static constexpr std::int64_t REFRESH_SECONDS = 30 * 24 * 3600;
    static constexpr std::int64_t STARTING_PRACTICE_CENTS = 100000;  // 1 000.00 practice money

    explicit PlayerStore(Database& db) : m_db(db) {}
    // Makes the tables when they are missing; device identifiers an older store kept in the clear
    // are hashed and the clear ones dropped.
    bool Prepare();

    // A quick account: a new player with a nickname, the practice balance and a first session. The
    // device identifier (empty: none) is kept only as a salted hash; nullopt also when the nickname
    // is taken (see NicknameTaken).
    std::optional<IssuedSession> CreateQuickPlayer(const std::string& nickname, const std::string& language,
                                                   const std::string& deviceId, std::int64_t now);
    // An e-mail account with its password's hash (HashPassword, which is slow: not on the store's
    // thread); nullopt when the e-mail or the nickname is taken or the store fails.
    std::optional<IssuedSession> CreateEmailPlayer(const std::string& email, const std::string& passwordHash,
                                                   const std::string& nickname, const std::string& language,
                                                   std::int64_t now);
    enum class GuestRegistration { Ok, EmailTaken, NicknameTaken, AlreadyRegistered, Failed };
    // Gives a quick account an e-mail and a password's hash: the same player, balance and matches.
    GuestRegistration RegisterGuest(const std::string& playerId, const std::string& email,
                                    const std::string& passwordHash, const std::string& nickname);
    // The player of an e-mail account and its stored hash, to check a sign-in against
    // (CheckPassword) and then open a session (NewSession).
    struct PasswordRecord {
        std::string playerId;
        std::string hash;
    };
    std::optional<PasswordRecord> FindPassword(const std::string& email);
    // A refresh token is good once, within REFRESH_SECONDS of its issue: it is replaced by the new
    // session's, and the session it came with ends. `endedSessionIds` gets that session's push id.
    std::optional<IssuedSession> Refresh(const std::string& refreshToken, std::int64_t now,
                                         std::vector<std::string>* endedSessionIds = nullptr);
    // A new session for a known player (the stored-credentials re-login).
    std::optional<IssuedSession> NewSession(const std::string& playerId, std::int64_t now);

    enum class DeviceCheck { Ok, UnknownPlayer, Refused };
    // Whether the install that made the quick account presents its device identifier: only a quick
    // account registered with one, still without an e-mail, passes.
    DeviceCheck CheckDevice(const std::string& playerId, const std::string& deviceId);

    std::optional<SigningKey> FindKey(const std::string& accessKeyId);
    std::optional<PlayerRecord> FindPlayer(const std::string& playerId);
    // The player of a live session, by the session id its push channel presents.
    std::optional<std::string> FindSessionPlayer(const std::string& sessionId, std::int64_t now);
    bool EmailTaken(const std::string& email);

    // Slow salted hash of a password (PBKDF2-HMAC-SHA256), "pbkdf2-sha256$iterations$salt$hash".
    static std::string HashPassword(const std::string& password);
    static bool CheckPassword(const std::string& password, const std::string& stored);
    // A stored hash of no password, as slow to check as a real one: what an unknown e-mail is
    // checked against.
    static const std::string& StandInHash();
    // E-mails are kept and looked up in lower case.
    static std::string Lowered(std::string text);
    static std::string RandomHex(std::size_t bytes);
    static std::string Sha256Hex(const std::string& text);
    // "sha256$salt$hash" of a device identifier, with a salt of its own.
    static std::string HashDevice(const std::string& deviceId);
    static bool DeviceMatches(const std::string& deviceId, const std::string& stored);

    Database& Db() { return m_db; }

    // Nickname changes a player may make besides the first-run ones.
    static constexpr std::int64_t FREE_NICKNAME_CHANGES = 1;
    enum class NicknameChange { Ok, Unchanged, Taken, NoChangesLeft, Failed };
    int NicknameChangesLeft(const std::string& playerId);
    // The one nickname rule of every route: another live player has the same NicknameKey.
    bool NicknameTaken(const std::string& nickname, const std::string& exceptPlayerId);
    // What two nicknames share when they differ only in the case of their letters: the nickname
    // after simple case folding (Latin, Greek, Cyrillic, Armenian and full-width letters).
    static std::string NicknameKey(const std::string& nickname);
    // A change uses one of the player's changes, except the `firstRun` naming of a guest: a quick
    // account without an e-mail that has not chosen its nickname yet names itself once for free.
    NicknameChange ChangeNickname(const std::string& playerId, const std::string& nickname, bool firstRun);
    // Live players whose nickname holds the text, without the asking one.
    std::optional<std::vector<PlayerRecord>> SearchByNickname(const std::string& text,
                                                              const std::string& exceptPlayerId, int limit);
    // Marks the account deleted and ends its sessions: FindPlayer no longer knows it.
    bool DeleteAccount(const std::string& playerId, std::int64_t now);

private:
    bool PrepareNicknameKeys();
    std::optional<IssuedSession> IssueIn(const std::string& playerId, std::int64_t now);
    bool HasColumn(const std::string& table, const std::string& column);
    bool MigrateDeviceIds();

    Database& m_db;
};

}  // namespace BackEnd
