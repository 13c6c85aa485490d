#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsValue.h"
#include "Code/Analytics/Framework/AnalyticsModels.h"
#include "Code/Analytics/Framework/ServerAnalyticsCalls.h"
#include "Engine/Core/Object.h"

namespace VEDErire {
class ZUVManager;
}

namespace VEDErire::SO {
class SO_AnalyticsSessionVariable;
}

namespace VEDErire::Analytics {

using SO::SO_AnalyticsSessionVariable;

// One destination of the framework's events; every operation does nothing unless a sender says
// otherwise.
class AnalyticsDataSender {
public:
    virtual ~AnalyticsDataSender() = default;

    virtual void StartSending() {}
    virtual void StopSending() {}
    virtual void RegisterForNotification() {}
    virtual void SendPauseEvent(const AnalyticsPauseModel& /*pauseEvent*/) {}
    virtual void AddViewEvent(const AnalyticsViewModel& /*viewEvent*/) {}
    virtual void AddButtonEvent(const AnalyticsButtonModel& /*buttonEvent*/) {}
    virtual void AddCustomEvent(const std::string& /*name*/) {}
    virtual void AddCustomEvent(const std::string& /*name*/, float /*amount*/,
                                const std::string& /*currency*/) {}
    virtual void AddCustomEventWithProperties(const std::string& /*name*/,
                                              const AnalyticsProperties& /*properties*/) {}
    virtual void AddCustomChargeDetailWithItemsEvent(const AnalyticsProperties& /*detail*/,
                                                     const std::vector<AnalyticsProperties>& /*items*/) {}
    virtual void OnUserLoged() {}
    virtual void PushProfileProperty(const std::string& /*name*/, const std::string& /*value*/) {}
};

// The app's own session log sender. It is switched off: nothing is buffered, no session is
// started and no log is written, whatever is asked of it.
class GGAnalyticsDataSender : public AnalyticsDataSender {
public:
    static constexpr bool ENABLED = false;

    explicit GGAnalyticsDataSender(std::shared_ptr<SO_AnalyticsSessionVariable> session);
    ~GGAnalyticsDataSender() override;

    void MaxInactivityTime(int seconds);
    int GetMaxInactivityTime() const { return m_maxInactivityTime; }
    void StartSeassonEvent(std::function<void(const SessionData*)> answer);
    void FinishSessionEvent();
    void ResetTimeSentBuffer();
    void ClearBuffer();
    void SendBuffer();
    std::size_t BufferedEvents() const { return m_analyticsBuffer.size(); }
    bool HasServerCalls() const { return m_serverAnalyticsCalls != nullptr; }

private:
    int m_maxInactivityTime = 60;
    std::shared_ptr<SO_AnalyticsSessionVariable> m_session;
    std::unique_ptr<ServerAnalyticsCalls> m_serverAnalyticsCalls;
    std::vector<std::shared_ptr<AnalyticsEventModel>> m_analyticsBuffer;
    Engine::Ref<ZUVManager> m_zUVManager;
    std::uint64_t m_sendBufferRoutine = 0;
    BufferData m_bufferServerData;
};

// Forwards to the engagement service's delegates on the manager once the service has started.
class EngagementDataSender : public AnalyticsDataSender {
public:
    static constexpr const char* REVENUE_CURRENCY = "EUR";

    void RegisterForNotification() override;
    void AddCustomEvent(const std::string& name) override;
    void AddCustomEvent(const std::string& name, float amount, const std::string& currency) override;
    void AddCustomEventWithProperties(const std::string& name,
                                      const AnalyticsProperties& properties) override;
    void AddCustomChargeDetailWithItemsEvent(const AnalyticsProperties& detail,
                                             const std::vector<AnalyticsProperties>& items) override;
    void OnUserLoged() override;
    void PushProfileProperty(const std::string& name, const std::string& value) override;

private:
    // The manager once it is there; nothing while the engagement service has not started.
    ZUVManager* Started();
    Engine::Ref<ZUVManager> zuvManager;
};

// Forwards to the install-attribution delegates on the manager while attribution is on.
class AttributionDataSender : public AnalyticsDataSender {
public:
    void RegisterForNotification() override;
    void AddCustomEvent(const std::string& name) override;
    void AddCustomEvent(const std::string& name, float amount, const std::string& currency) override;
    void AddCustomEventWithProperties(const std::string& name,
                                      const AnalyticsProperties& properties) override;

private:
    ZUVManager* On();
    Engine::Ref<ZUVManager> zuvManager;
};

}  // namespace VEDErire::Analytics
