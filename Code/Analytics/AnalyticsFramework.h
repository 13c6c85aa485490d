#pragma once

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsValue.h"

namespace VEDErire {

// What the connector asks of the analytics framework, which fans events out to its own sender,
// the engagement sender and the attribution sender.
class AnalyticsFramework {
public:
    virtual ~AnalyticsFramework() = default;

    virtual void StartSession(const std::string& playerId, const std::string& gameId) = 0;
    virtual void FinishSession() = 0;
    virtual void ButtonClicked(const std::string& name, const std::string& route) = 0;
    // To the three senders.
    virtual void SendCustomStringEvent(const std::string& name) = 0;
    virtual void SendCustomRevenueEvent(const std::string& name, float amount, const std::string& currency) = 0;
    virtual void SendCustomStringWithPropertiesEvent(const std::string& name,
                                                     const AnalyticsProperties& properties) = 0;
    // To the own and engagement senders.
    virtual void SendCustomChargeDetailAndItemsEvent(const AnalyticsProperties& detail,
                                                     const std::vector<AnalyticsProperties>& items) = 0;
    // To the engagement sender alone.
    virtual void SendEngagementCustomStringEvent(const std::string& name) = 0;
    virtual void SendEngagementCustomStringWithPropertiesEvent(const std::string& name,
                                                               const AnalyticsProperties& properties) = 0;
    virtual void RegisterForNotifications() = 0;
    virtual void PushProperty(const std::string& name, const std::string& value) = 0;
    // The app went to the background (true) or came back (false).
    virtual void OnAppPause(bool /*pause*/) {}
};

}  // namespace VEDErire
