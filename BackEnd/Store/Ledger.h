#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BackEnd {

class Database;

// What a movement concerns, as the player's history shows it; every field may be empty.
struct MovementDetail {
    std::string gameId;
    std::string betId;
    std::string matchId;
    std::string tournamentId;
    std::string subName;  // "1VS1", "EVENT", a pack's name ...
};

// One change of one balance.
struct MovementRecord {
    std::int64_t id = 0;
    std::string playerId;
    bool practice = false;
    std::int64_t amountCents = 0;   // negative: a charge
    std::int64_t balanceCents = 0;  // the balance after it
    std::string kind;               // "start", "bet", "prize", "deposit", "withdrawal", "refund" ...
    std::string reference;          // unique: the same request tried twice names the same one
    MovementDetail detail;
    std::int64_t at = 0;  // Unix seconds
};

// The players' balances and the movements that explain them: a balance changes only here, and
// every change writes one movement in the same transaction, so that a balance is always the sum
// of its movements.
class Ledger {
public:
    explicit Ledger(Database& db) : m_db(db) {}
    // Makes the table when it is missing; a balance that its movements do not explain (a database
    // from before the ledger) gets one "opening" movement for the difference.
    bool Prepare();

    enum class Result { Moved, Repeated, NoFunds, NoPlayer, Failed };
    // Adds `amountCents` (negative: takes) to the player's real or practice balance and writes the
    // movement, all or nothing, inside the caller's transaction when one is open. A reference
    // already written moves nothing again: Repeated. A charge the balance cannot cover: NoFunds.
    Result Move(const std::string& playerId, bool practice, std::int64_t amountCents, std::string_view kind,
                const std::string& reference, std::int64_t now, const MovementDetail& detail = {});

    std::optional<MovementRecord> Find(const std::string& reference);
    // The player's movements, newest first; `practice` picks one balance, none gives both.
    std::optional<std::vector<MovementRecord>> Movements(const std::string& playerId,
                                                         std::optional<bool> practice, int limit,
                                                         std::string_view kind = {});
    // The sum of the player's movements of one balance.
    std::optional<std::int64_t> Sum(const std::string& playerId, bool practice);
    std::optional<std::int64_t> Balance(const std::string& playerId, bool practice);

private:
    Database& m_db;
};

}  // namespace BackEnd
