#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/Ledger.h"

namespace BackEnd {

// Where a player stands in the loyalty programme: how many daily rewards were claimed and on
// which day (Unix days) the last one was; on which day the roulette was last spun and last
// closed by hand.
struct LoyaltyState {
    int claimedDays = 0;
    std::int64_t lastClaimDay = -1;  // -1: never
    std::int64_t lastSpinDay = -1;
    std::int64_t closedDay = -1;

    // A new player may claim at once; then one claim a day.
    bool Claimable(std::int64_t today) const { return claimedDays == 0 || today > lastClaimDay; }
    // Once today's reward is claimed, one spin of the roulette the same day.
    bool SpinDue(std::int64_t today) const { return !Claimable(today) && lastSpinDay < today; }
};

// The loyalty programme in the back end's database. A claim or a spin is one transaction: the
// day is recorded and the award written to the ledger together ("loyalty:<player>:<day>",
// "roulette:<player>:<day>"), or neither.
class LoyaltyStore {
public:
    enum class Outcome { Ok, NotClaimable, Failed };

    explicit LoyaltyStore(Database& db) : m_db(db), m_ledger(db) {}

    bool Prepare();
    // The player's state; a fresh one when the player never claimed; nullopt when unreadable.
    std::optional<LoyaltyState> Find(const std::string& playerId);
    // Records today's claim and credits the amount to the practice or the real balance; `now` in
    // Unix seconds dates the movement.
    Outcome Claim(const std::string& playerId, std::int64_t today, std::int64_t amountCents, bool practice,
                  std::int64_t now);
    // Records today's spin of the roulette and credits the slot's amount.
    Outcome Spin(const std::string& playerId, std::int64_t today, std::int64_t amountCents, bool practice,
                 std::int64_t now);
    // Remembers that the player closed today's roulette without spinning.
    bool CloseRoulette(const std::string& playerId, std::int64_t today);

private:
    Outcome Credit(const std::string& playerId, std::int64_t amountCents, bool practice, const char* kind,
                   std::int64_t today, std::int64_t now);

    Database& m_db;
    Ledger m_ledger;
};

}  // namespace BackEnd
