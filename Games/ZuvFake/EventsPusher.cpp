/*
 * Assembles sample analytics sets around the player's id and nickname. Start keeps the analytics
 * entry point of the platform manager, and LaunchEvents does nothing until that is there, so Start
 * has to come first. SampleSets is static and depends only on its two arguments.
 */
#include "Games/ZuvFake/EventsPusher.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"

namespace ZuvFake {

using VEDErire::AnalyticsProperties;

void EventsPusher::Start() {
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance())
        m_analyticsConnector = manager->analytics();
}

std::vector<AnalyticsProperties> EventsPusher::SampleSets(const std::string& playerId,
                                                          const std::string& nickname) {
    // Typed as int32_t so that zero goes in as a number; in the brace lists below, a bare 0 could
    // also convert to a null pointer.
    const int32_t none = 0;
    AnalyticsProperties matches;
    for (const char* key : {"practicePlayed", "practiceWin", "realPlayed", "realWin", "totalPlayed",
                            "totalWin", "totalLost", "realLost", "practiceLost"})
        matches.emplace_back(key, none);
    AnalyticsProperties onboarding = {
        {"Variant", "X001"},         {"Status", "Start"},         {"Step", "N/A"},
        {"PromptPushSent", "True"},  {"PromptPushStatus", "N/A"}, {"SoftPromptPushSent", "N/A"},
        {"SoftPromptStatus", "N/A"}, {"completed", "New User"},   {"Event", "On Enter"},
    };
    AnalyticsProperties chargeIntent = {
        {"playerID", playerId}, {"nickname", nickname}, {"layout", "N/A"},   {"offer", true},
        {"offerType", "N/A"},   {"amount", none},       {"bonusCash", none}, {"oneClick", true},
    };
    AnalyticsProperties matchMaking = {
        {"playerID", playerId}, {"nickname", "N/A"}, {"level", none},      {"matchMaking", ""},
        {"host", ""},           {"type", ""},        {"currency", "N/A"},  {"entryValue", none},
        {"winValue", none},     {"matchID", ""},     {"matchName", "N/A"}, {"tutorial", true},
    };
    // Callers tell the sets apart by position alone, so this order must match the header.
    return {std::move(matches), std::move(onboarding), std::move(chargeIntent), std::move(matchMaking)};
}

void EventsPusher::LaunchEvents() {
    if (!m_analyticsConnector) return;
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    // The manager is looked up again because Start keeps only its analytics. Without a manager or
    // an api, the id and nickname are empty strings and the sets are still built.
    VEDErire::ZuvApiGames* api = manager ? manager->ZuvApi() : nullptr;
    // Put together only: which events they belong to is not settled, so nothing leaves.
    const std::vector<AnalyticsProperties> sets =
        SampleSets(api ? api->GetPlayerID() : std::string(), api ? api->GetPlayerName() : std::string());
    (void)sets;
}

}  // namespace ZuvFake
