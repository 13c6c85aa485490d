#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "BackEnd/Store/Database.h"

namespace BackEnd {

// Where a player stands in the daily-reward programme: how many days were claimed and on which
// day (Unix days) the last one was.
struct LoyaltyState {
    int claimedDays = 0;
    std::int64_t lastClaimDay = -1;  // -1: never

    // A new player may claim at once; then one claim a day.
    bool Claimable(std::int64_t today) const { return claimedDays == 0 || today > lastClaimDay; }
};

// The daily-reward programme in the back end's database. A claim is one transaction: the day is
// recorded and the balance credited together, or neither.
class LoyaltyStore {
public:
    enum class Outcome { Ok, NotClaimable, Failed };

    explicit LoyaltyStore(Database& db) : m_db(db) {}

    bool Prepare();
    // The player's state; a fresh one when the player never claimed; nullopt when unreadable.
    std::optional<LoyaltyState> Find(const std::string& playerId);
    // Records today's claim and credits the amount to the practice or the real balance.
    Outcome Claim(const std::string& playerId, std::int64_t today, std::int64_t amountCents, bool practice);

private:
    Database& m_db;
};

}  // namespace BackEnd
