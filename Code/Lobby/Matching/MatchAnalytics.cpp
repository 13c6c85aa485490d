/*
 * Gives the match screens one place to send analytics events and to read or mark a few player
 * facts. The three senders go through Connector() and silently drop the event when there is none.
 * The other functions walk from the app manager to the data they need and settle for a neutral
 * answer when a link is null. No pointer is cached, so each call sees the manager as it is at that
 * moment.
 */
#include "Code/Lobby/Matching/MatchAnalytics.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire::MatchAnalytics {

AnalyticsConnector* Connector() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->analytics() : nullptr;
}

// Data that cannot be reached counts as "not done", the same answer as an unfinished tutorial.
bool OnboardingDone() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    return local && local->GetTutorialStep() == DataManager::TUTORIAL_DONE;
}

void SendStartOnboardingEngagementEvent(const std::string& name) {
    if (AnalyticsConnector* analytics = Connector()) analytics->SendStartOnboardingEngagementEvent(name);
}

void SendOnboardingEngagementEvent(const std::string& name, const std::string& status, int seconds,
                                   int matchesPlayed, const std::string& pressedButton,
                                   const std::string& gameId, bool ftd) {
    if (AnalyticsConnector* analytics = Connector())
        analytics->SendOnboardingEngagementEvent(name, status, seconds, matchesPlayed, pressedButton, gameId, ftd);
}

void SendMobileAnalyticsEventDict(const std::string& name, Properties parameters) {
    if (AnalyticsConnector* analytics = Connector()) analytics->SendMobileAnalyticsEventDict(name, parameters);
}

void RegisterForNotification() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    // Without local data nothing is marked, so a later call can still do it.
    if (!local || local->GetNotificationPermissionAsked()) return;
    // The engagement service is not wired: the ask is only marked, so it is made once.
    local->SetNotificationPermissionAsked(true, true);
}

// The -1 for unreachable stats is also the value that makes the onboarding event leave its match
// count out.
int MatchesPlayed() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const Stats* stats = data ? data->PlayerStats() : nullptr;
    return stats ? stats->nAllMatchesPlayed : -1;
}

}  // namespace VEDErire::MatchAnalytics
