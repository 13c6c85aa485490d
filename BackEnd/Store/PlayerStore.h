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
    std::string deviceId;
    std::int64_t realCents = 0;
    std::int64_t practiceCents = 0;
    std::int64_t createdAt = 0;
};

// Players, their passwords and sessions, in the back end's database. Every change is one
// transaction; a failure leaves nothing half-written.
class PlayerStore {
public:
    static constexpr std::int64_t SESSION_SECONDS = 3600;
    static constexpr std::int64_t STARTING_PRACTICE_CENTS = 100000;  // 1 000.00 practice money

    explicit PlayerStore(Database& db) : m_db(db) {}
    // Makes the tables when they are missing.
    bool Prepare();

    // A quick account: a new player with a nickname, the practice balance and a first session.
    std::optional<IssuedSession> CreateQuickPlayer(const std::string& nickname, const std::string& language,
                                                   const std::string& deviceId, std::int64_t now);
    // An e-mail account with its password's hash (HashPassword, which is slow: not on the store's
    // thread); nullopt when the e-mail is taken or the store fails.
    std::optional<IssuedSession> CreateEmailPlayer(const std::string& email, const std::string& passwordHash,
                                                   const std::string& nickname, const std::string& language,
                                                   std::int64_t now);
    enum class GuestRegistration { Ok, EmailTaken, AlreadyRegistered, Failed };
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
    // A refresh token is good once: it is replaced by the new session's.
    std::optional<IssuedSession> Refresh(const std::string& refreshToken, std::int64_t now);
    // A new session for a known player (the stored-credentials re-login).
    std::optional<IssuedSession> NewSession(const std::string& playerId, std::int64_t now);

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

    Database& Db() { return m_db; }

    // Nickname changes a player may make besides the first-run ones.
    static constexpr std::int64_t FREE_NICKNAME_CHANGES = 1;
    enum class NicknameChange { Ok, Unchanged, Taken, NoChangesLeft, Failed };
    int NicknameChangesLeft(const std::string& playerId);
    // Another live player has the nickname, in any case of its letters.
    bool NicknameTaken(const std::string& nickname, const std::string& exceptPlayerId);
    // A `counted` change uses one of the player's changes.
    NicknameChange ChangeNickname(const std::string& playerId, const std::string& nickname, bool counted);
    // Live players whose nickname holds the text, without the asking one.
    std::optional<std::vector<PlayerRecord>> SearchByNickname(const std::string& text,
                                                              const std::string& exceptPlayerId, int limit);
    // Marks the account deleted and ends its sessions: FindPlayer no longer knows it.
    bool DeleteAccount(const std::string& playerId, std::int64_t now);

private:
    std::optional<IssuedSession> IssueIn(const std::string& playerId, std::int64_t now);

    Database& m_db;
};

}  // namespace BackEnd
