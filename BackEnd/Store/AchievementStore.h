#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "BackEnd/Store/Ledger.h"

namespace BackEnd {

class Database;
struct BetOffer;

// A bet's achievement for each player: the won matches of the bet since the player's last claim.
// Only won matches count, so that the reward never pays back more than the fees of lost ones. The
// claim keeps how many won matches it used up, so the count starts again at 0 and survives a
// restart; it is written with the reward's movement ("achievement:<player>:<bet>:<used>") in one
// transaction.
class AchievementStore {
public:
    explicit AchievementStore(Database& db) : m_db(db), m_ledger(db) {}
    bool Prepare();

    // The player's won matches of the bet since the last claim, not capped; nullopt when
    // unreadable.
    std::optional<std::int64_t> Played(const std::string& playerId, const std::string& betId);

    enum class Claim { Ok, NotYet, Failed };
    // Credits the bet's reward when the player has won enough of its matches since the last
    // claim, and starts the count again. The bet must have an achievement.
    Claim ClaimReward(const std::string& playerId, const BetOffer& bet, std::int64_t now);

private:
    std::optional<std::int64_t> Finished(const std::string& playerId, const std::string& betId);
    std::optional<std::int64_t> UsedUp(const std::string& playerId, const std::string& betId);

    Database& m_db;
    Ledger m_ledger;
};

}  // namespace BackEnd
