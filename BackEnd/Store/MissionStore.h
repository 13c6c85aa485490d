#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "BackEnd/Store/Ledger.h"

namespace BackEnd {

class Database;

// The missions each player has claimed, kept with the reward's movement ("mission:<player>:<order>")
// in one transaction: a mission pays once.
class MissionStore {
public:
    explicit MissionStore(Database& db) : m_db(db), m_ledger(db) {}
    bool Prepare();

    std::set<int> ClaimedOrders(const std::string& playerId);

    enum class Claim { Ok, AlreadyClaimed, Failed };
    Claim ClaimMission(const std::string& playerId, int order, bool practice, std::int64_t cents,
                       std::int64_t now);

private:
    Database& m_db;
    Ledger m_ledger;
};

}  // namespace BackEnd
