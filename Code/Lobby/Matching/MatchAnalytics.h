#pragma once

#include "Code/Analytics/AnalyticsValue.h"

#include <string>
#include <utility>
#include <vector>

namespace VEDErire {

class AnalyticsConnector;

// The road of a match's analytics calls, over the analytics connector's kept events: the
// onboarding pairs ("Ob_Matchmaking", "Ob_Result_Screen") go out only while the first-run
// tutorial is not done.
namespace MatchAnalytics {

using Properties = AnalyticsProperties;

// The app's connector; none without the app manager.
AnalyticsConnector* Connector();
bool OnboardingDone();
// "Status" = "Started".
void SendStartOnboardingEngagementEvent(const std::string& name);
// "Status", then "Loading Seconds" unless -1, "Matches Played" unless -1, "Pressed" when set,
// "Game Selected" when set, "FTD" when true.
void SendOnboardingEngagementEvent(const std::string& name, const std::string& status, int seconds,
                                   int matchesPlayed, const std::string& pressedButton,
                                   const std::string& gameId, bool ftd);
// An event of the mobile-analytics service with its parameters.
void SendMobileAnalyticsEventDict(const std::string& name, Properties parameters);
// Asks the device for the push-notification permission once and marks it as asked.
void RegisterForNotification();
// The matches the player has played (-1 until counted).
int MatchesPlayed();

}  // namespace MatchAnalytics
}  // namespace VEDErire
