#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace BackEnd {

class Database;
struct BetOffer;

// A bet's achievement for each player: the finished matches of the bet since the player's last
// claim. The claim keeps how many finished matches it used up, so the count starts again at 0
// and survives a restart; it is written with the reward's balance change in one transaction.
class AchievementStore {
public:
    explicit AchievementStore(Database& db) : m_db(db) {}
    bool Prepare();

    // The player's finished matches of the bet since the last claim, not capped; nullopt when
    // unreadable.
    std::optional<std::int64_t> Played(const std::string& playerId, const std::string& betId);

    enum class Claim { Ok, NotYet, Failed };
    // Credits the bet's reward when the player has finished enough of its matches since the last
    // claim, and starts the count again. The bet must have an achievement.
    Claim ClaimReward(const std::string& playerId, const BetOffer& bet, std::int64_t now);

private:
    std::optional<std::int64_t> Finished(const std::string& playerId, const std::string& betId);
    std::optional<std::int64_t> UsedUp(const std::string& playerId, const std::string& betId);

    Database& m_db;
};

}  // namespace BackEnd
