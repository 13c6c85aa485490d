#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "BackEnd/Store/Ledger.h"

namespace BackEnd {

class Database;

// The prizes each player bought in the prize shop, paid from the practice balance by a movement
// ("prize:<player>:<prize>") in the same transaction. The shipping form of a product is kept with
// its purchase and never logged.
class PrizeStore {
public:
    enum class Outcome { Bought, AlreadyBought, NotEnough, NoPlayer, Failed };

    explicit PrizeStore(Database& db) : m_db(db), m_ledger(db) {}
    bool Prepare();

    // Takes the price from the player's practice balance and records the prize with that status;
    // the balance after the purchase lands in balanceCents (also when it was not enough).
    Outcome Purchase(const std::string& playerId, const std::string& prizeId, std::int64_t priceCents,
                     const std::string& status, const std::string& shipping, std::int64_t now,
                     std::int64_t& balanceCents);
    // The status of every prize the player bought, by prize id.
    std::map<std::string, std::string> Statuses(const std::string& playerId);

private:
    Database& m_db;
    Ledger m_ledger;
};

}  // namespace BackEnd
