// The achievements of the bets: a bet of "bets.json" may pay a reward once the player has finished a
// number of its matches. The count shows on the bet's card; "player/bet/{id}/claim-achievement"
// pays the reward and starts the count again.
#include <algorithm>
#include <string>
#include <string_view>

#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Service/InputRules.h"
#include "BackEnd/Store/AchievementStore.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"

namespace BackEnd {
namespace {

constexpr std::string_view BET_PREFIX = "player/bet/";
constexpr std::string_view CLAIM_SUFFIX = "/claim-achievement";

}  // namespace

bool ApiRoutes::IsAchievementRoute(std::string_view route) {
    if (!route.starts_with(BET_PREFIX) || !route.ends_with(CLAIM_SUFFIX) ||
        route.size() <= BET_PREFIX.size() + CLAIM_SUFFIX.size())
        return false;
    // One segment between the two: the bet's id.
    const std::string_view id =
        route.substr(BET_PREFIX.size(), route.size() - BET_PREFIX.size() - CLAIM_SUFFIX.size());
    return id.find('/') == std::string_view::npos;
}

void ApiRoutes::WriteAchievement(Engine::Json::Writer& w, const BetOffer& bet, const std::string& playerId) {
    const BetAchievement& a = *bet.achievement;
    std::int64_t played = 0;
    if (!playerId.empty()) {
        if (std::optional<std::int64_t> count = m_achievements.Played(playerId, bet.id))
            played = *count;
        else
            Engine::Debug::LogWarning("AchievementRoutes: the count of bet \"" + bet.id +
                                      "\" is not readable; it shows as 0");
    }
    const std::int64_t times = a.timesToClaimReward;
    w.BeginObject();
    w.Key("reward");
    w.BeginObject();
    w.Key("amount");
    w.Double(static_cast<double>(a.rewardCents) / 100.0);
    w.Key("currencyId");
    w.String(a.currencyId);
    w.EndObject();
    w.Key("timesToClaimReward");
    w.Int(times);
    w.Key("timesToClaimRewardPlayed");
    w.Int(std::min(played, times));
    w.Key("ableToClaim");
    w.Bool(played >= times);
    w.EndObject();
}

HttpReply ApiRoutes::ClaimAchievement(const Call& call) {
    if (call.request.method != "POST")
        return HttpReply::JsonError(405, "an achievement is claimed with POST");
    if (InputRules::HasDuplicateKeys(call.request.body))
        return HttpReply::JsonError(400, InputRules::REPEATED_KEY);
    const std::string_view route = call.route;
    // The id is only looked up among the bets and bound as a value.
    const std::string betId(
        route.substr(BET_PREFIX.size(), route.size() - BET_PREFIX.size() - CLAIM_SUFFIX.size()));
    auto bet = m_bets.find(betId);
    if (bet == m_bets.end()) return HttpReply::JsonError(404, "no such bet");
    if (!bet->second.achievement) return HttpReply::JsonError(404, "the bet has no achievement");
    switch (m_achievements.ClaimReward(call.playerId, bet->second, m_clock())) {
        case AchievementStore::Claim::Ok:
            break;
        case AchievementStore::Claim::NotYet:
            return HttpReply::JsonError(409, "the achievement cannot be claimed yet");
        case AchievementStore::Claim::Failed:
            return HttpReply::JsonError(500, "the claim could not be stored");
    }
    PushBalance(call.playerId, bet->second.achievement->practice);
    // The achievement as it stands after the claim: its count starts again.
    Engine::Json::Writer w;
    WriteAchievement(w, bet->second, call.playerId);
    return HttpReply::Json(200, w.Take());
}

}  // namespace BackEnd
