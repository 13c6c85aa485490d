#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsFramework.h"
#include "Engine/Core/Event.h"

namespace VEDErire {
class AnalyticsConnector;
}

namespace VEDErire::SO {
class SO_ViewEvent;
class SO_AnalyticsSessionVariable;
}  // namespace VEDErire::SO

namespace VEDErire::Analytics {

class AnalyticsDataSender;
class GGAnalyticsDataSender;
class EngagementDataSender;
class AttributionDataSender;
using SO::SO_AnalyticsSessionVariable;
class AnalyticsViewModel;
struct SessionData;

// The app's analytics framework: keeps the analytics session, screen views, button presses and
// pauses, and hands every event to its three senders (the app's own, which is switched off, the
// engagement sender and the attribution sender).
class GGAnalytics : public AnalyticsFramework {
public:
    GGAnalytics();
    ~GGAnalytics() override;

    // The app's framework that the connector holds; none when it holds another.
    static GGAnalytics* Of(const AnalyticsConnector* connector);

    // The app's framework with a fresh session variable and the given view events, enabled.
    static std::shared_ptr<GGAnalytics> Create(
        std::vector<std::shared_ptr<SO::SO_ViewEvent>> viewEvents = {});

    // Made when it is enabled, each only when missing (a test may put its own in first).
    std::unique_ptr<GGAnalyticsDataSender> m_analyticsDataSender;
    std::unique_ptr<EngagementDataSender> m_engagementDataSender;
    std::unique_ptr<AttributionDataSender> m_attributionDataSender;
    // The assets it is given before it is enabled.
    std::shared_ptr<SO_AnalyticsSessionVariable> m_analyticsSessionVariable;
    std::vector<std::shared_ptr<SO::SO_ViewEvent>> m_viewEvents;

    // Nickname and player id of the last engagement login (written by the engagement binding).
    std::string lastNickname, lastId;

    // Makes the missing senders and listens to the view events and to logins; disabling drops
    // both. Enabling twice changes nothing.
    void OnEnable();
    void OnDisable();
    bool Enabled() const { return m_enabled; }

    // ---- AnalyticsFramework
    void StartSession(const std::string& playerId, const std::string& gameId) override;
    void FinishSession() override;
    void ButtonClicked(const std::string& name, const std::string& route) override;
    void SendCustomStringEvent(const std::string& name) override;
    void SendCustomRevenueEvent(const std::string& name, float amount, const std::string& currency) override;
    void SendCustomStringWithPropertiesEvent(const std::string& name,
                                             const AnalyticsProperties& properties) override;
    void SendCustomChargeDetailAndItemsEvent(const AnalyticsProperties& detail,
                                             const std::vector<AnalyticsProperties>& items) override;
    void SendEngagementCustomStringEvent(const std::string& name) override;
    void SendEngagementCustomStringWithPropertiesEvent(const std::string& name,
                                                       const AnalyticsProperties& properties) override;
    void RegisterForNotifications() override;
    void PushProperty(const std::string& name, const std::string& value) override;
    void OnAppPause(bool pause) override;

    void OnUserLog();
    void OnViewEventTriggered(const std::string& viewId);
    // The answer to a session start; none when the start failed.
    void OnSessionResponse(const SessionData* sessionData);
    void UpdateTimeInPause();

    bool Paused() const { return m_paused; }
    double TimeInPause() const { return m_timeInPause; }

private:
    void SendPauseEvent(bool paused);
    void SaveOpenViewData(AnalyticsViewModel& view, const std::string& viewId);
    void SaveCloseViewData(AnalyticsViewModel& view, const std::string& viewId);

    // The senders there are, in the order the framework hands them an event.
    struct SenderList {
        AnalyticsDataSender* items[3] = {};
        int count = 0;
        AnalyticsDataSender* const* begin() const { return items; }
        AnalyticsDataSender* const* end() const { return items + count; }
    };
    SenderList Senders() const;

    double m_timeInPause = 0;
    double m_pauseTimeStamp = 0;
    bool m_paused = false;
    bool m_enabled = false;
    std::vector<std::pair<SO::SO_ViewEvent*, Engine::Event<const std::string&>::Id>> m_viewListeners;
};

}  // namespace VEDErire::Analytics
