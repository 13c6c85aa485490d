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

bool OnboardingDone() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    return local && local->GetTutorialStep() == DataManager::TUTORIAL_DONE;
}

void SendStartOnboardingEngagementEvent(const std::string& name) {
    if (OnboardingDone()) return;
    if (AnalyticsConnector* analytics = Connector())
        analytics->SendEngagementCustomNameWithPropertiesEvent(name, {{"Status", "Started"}}, false, false);
}

void SendOnboardingEngagementEvent(const std::string& name, const std::string& status, int seconds,
                                   int matchesPlayed, const std::string& pressedButton,
                                   const std::string& gameId, bool ftd) {
    if (OnboardingDone()) return;
    AnalyticsConnector* analytics = Connector();
    if (!analytics) return;
    Properties properties{{"Status", status}};
    if (seconds != -1) properties.emplace_back("Loading Seconds", std::to_string(seconds));
    if (matchesPlayed != -1) properties.emplace_back("Matches Played", std::to_string(matchesPlayed));
    if (!pressedButton.empty()) properties.emplace_back("Pressed", pressedButton);
    if (!gameId.empty()) properties.emplace_back("Game Selected", gameId);
    if (ftd) properties.emplace_back("FTD", "true");
    analytics->SendEngagementCustomNameWithPropertiesEvent(name, std::move(properties), false, false);
}

void SendMobileAnalyticsEventDict(const std::string& name, Properties parameters) {
    // Kept with the connector's other events until the mobile-analytics service is wired.
    if (AnalyticsConnector* analytics = Connector())
        analytics->SendEngagementCustomNameWithPropertiesEvent(name, std::move(parameters), false, false);
}

void RegisterForNotification() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    if (!local || local->GetNotificationPermissionAsked()) return;
    // The engagement service is not wired: the ask is only marked, so it is made once.
    local->SetNotificationPermissionAsked(true, true);
}

int MatchesPlayed() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const Stats* stats = data ? data->PlayerStats() : nullptr;
    return stats ? stats->nAllMatchesPlayed : -1;
}

}  // namespace VEDErire::MatchAnalytics
