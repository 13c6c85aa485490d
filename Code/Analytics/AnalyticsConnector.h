#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsFramework.h"
#include "Code/Analytics/AnalyticsValue.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Utilities/CustomEvent.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// The one door of the app's analytics: each operation sends its event to the analytics
// framework's senders, to the engagement sender alone, to the server copy ("analytics-events"),
// to the platform's event endpoints or to a mobile-analytics slot. It also keeps the device ids
// and the install-attribution record, and uploads the record when a login calls for it.
class AnalyticsConnector : public Engine::Behaviour {
public:
    // An event as it was handed in, kept (the latest ones) for whoever watches the analytics.
    struct SentEvent {
        std::string eventName;
        AnalyticsProperties properties;
        bool isCross = false;
        bool sendToServer = false;
    };

    AnalyticsConnector();

    // The analytics framework the connector calls: the app's own (Analytics::GGAnalytics, made
    // with the connector; Analytics::GGAnalytics::Of finds it) unless a test puts another in.
    std::shared_ptr<AnalyticsFramework> GGAnalytics;
    std::shared_ptr<SO::SO_StringEvent> OnClick;
    std::shared_ptr<SO::SO_ViewEvent> LayoutEvent;
    std::shared_ptr<SO::SO_StringEvent> CustomStringEvent;
    std::shared_ptr<SO::SO_StringFloatEvent> CustomStringFloatEvent;

    void Start() override;
    void OnDestroy() override;
    // The app's pause and return reach the framework's session.
    void OnApplicationPause(bool paused) override;

    // ---- events (routes as the table of each operation says)
    void SendCustomStringEvent(const std::string& name);
    void SendEngagementCustomStringEvent(const std::string& name);
    void SendCustomNameWithPropertiesEvent(const std::string& name, const AnalyticsProperties& properties);
    // sendToServer: the server copy (with isCross); otherwise the engagement sender alone.
    void SendEngagementCustomNameWithPropertiesEvent(const std::string& eventName, AnalyticsProperties properties,
                                                     bool isCross, bool sendToServer);
    void SendEngagementEventWithProperty(const std::string& eventName, const std::string& keyProperty,
                                         AnalyticsValue valueProperty, bool isCross, bool sendToServer);
    void SendDataToServer(const std::string& name, const AnalyticsProperties& properties, bool isCross);
    void SendCustomRevenueEvent(const SO::StringFloat& revenue);
    void SendCustomChargeDetailWithItemsEvent(const AnalyticsProperties& detail,
                                              const std::vector<AnalyticsProperties>& items);
    void PushProfileProperty(const std::string& name, const std::string& value);
    void SendCustomStringEventToServer(const std::string& name);
    void SendPublicCustomStringEventToServer(const std::string& name);

    // ---- mobile-analytics slots: an unset slot is skipped
    void SendMobileAnalyticsEvent(const std::string& eventName);
    void SendMobileAnalyticsEventDict(const std::string& eventName, const AnalyticsProperties& parameters);
    void SendMobileAnalyticsTransaction(const std::string& currency, float value);
    void CheckConfirmationAndSendToMobileAnalytics();
    void SetLocalPendingConfirmationMail(const std::string& mail);
    void CheckFirstDeposit();
    // Each replaces its slot; a later registration wins.
    void AddSendMobileAnalyticsEventConnector(std::function<void(const std::string&)> handler);
    void AddSendMobileAnalyticsEventConnectorDict(
        std::function<void(const std::string&, const AnalyticsProperties&)> handler);
    void AddSendMobileAnalyticsTransactionConnector(std::function<void(const std::string&, float)> handler);
    void AddCheckConfirmationAndSendToMobileAnalyticsConnector(std::function<void()> handler);
    void AddSetLocalPendingConfirmationMailConnector(std::function<void(const std::string&)> handler);
    void AddCheckFirstDepositConnector(std::function<void()> handler);

    // ---- onboarding: sent only while the first-run tutorial is not done
    bool IsTutorialDone() const;
    void SendStartOnboardingEngagementEvent(const std::string& name);
    // seconds -1, playerMatchesEnd -1, an empty button or game leave their property out.
    void SendOnboardingEngagementEvent(const std::string& name, const std::string& status, double seconds,
                                       int playerMatchesEnd, const std::string& pressedButton,
                                       const std::string& gameID, bool ftd);

    // ---- push prompt
    void RegisterForNotification();
    void OnRegisterForNotificationEngagement(bool accepted);

    // ---- screens
    void OnButtonClicked(const std::string& buttonName);
    // "Root" without the manager or its UI; else the route, the current view's name and the
    // current popup's name, joined by "/" where the route so far is not empty.
    std::string GetCurrentRoute(const std::string& route) const;
    void LayoutItemShown(int itemIndex);
    int LastLayoutItemShown() const { return m_lastLayoutItemShown; }

    // ---- device ids and attribution
    // Conversion data of the install-attribution service; the last argument is its own id.
    void SetUTMs(const std::string& adid, const std::string& network, const std::string& adgroup,
                 const std::string& campaign, const std::string& creative, const std::string& clickLabel,
                 const std::string& trackerName, const std::string& trackerToken,
                 const std::string& attributionSdkId);
    void SetGps_Adid(const std::string& id) { m_deviceIds.gpsadid = id; }
    void SetAdid(const std::string& id) { m_deviceIds.adid = id; }
    void SetPlayerIdAttribution(const std::string& playerId);
    // The record; made empty when there is none yet.
    ServerPlayerCalls::AttributionData& GetAttribution();
    VEDErire::DeviceIds& DeviceIds() { return m_deviceIds; }
    std::string GetIdfv() const;
    void RefreshDeviceIds();
    bool AttributionReceived() const { return m_attributionReceived; }

    // The analytics id the server handed back, from the stored preferences; may be empty.
    std::string GetAnalyticsId() const;
    // The attribution record's trackingId (a record is made when there is none) and the stored
    // preference.
    void SetAnalyticsId(const std::string& analyticsId);

    // Login and logout of the platform.
    void OnSessionStarted();
    void OnSessionFinished();

    const std::deque<SentEvent>& sent() const { return m_sent; }

    // The install-attribution record, absent until it is made, and the device ids; the request
    // headers carry one of them.
    std::optional<ServerPlayerCalls::AttributionData> m_attribution;
    VEDErire::DeviceIds m_deviceIds;

private:
    void Keep(SentEvent event);
    void UpdateDeviceIdsInAttribution();
    void OnGetAdvertisingId(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg);
    void LoadAttributionLocalData();
    Engine::Routine WaitRefreshDevicesIds(ServerPlayerCalls::AttributionData arrived);
    void SendAttribution(const ServerPlayerCalls::AttributionData& attribution);
    void OnInitialDataSend(bool success);
    void OnRegistered();
    void OnLayoutItemShown(int item) { LayoutItemShown(item); }
    void OnClicked(const std::string& name) { OnButtonClicked(name); }
    void OnCustomString(const std::string& name) { SendCustomStringEvent(name); }
    void OnRevenue(const SO::StringFloat& revenue) { SendCustomRevenueEvent(revenue); }

    static constexpr std::size_t MAX_KEPT = 1000;
    int m_lastLayoutItemShown = -1;
    bool m_attributionReceived = false;
    bool m_started = false;
    std::function<void(const std::string&)> m_sendMobileAnalyticsEvent;
    std::function<void(const std::string&, const AnalyticsProperties&)> m_sendMobileAnalyticsEventDict;
    std::function<void(const std::string&, float)> m_sendMobileAnalyticsTransaction;
    std::function<void()> m_checkConfirmationAndSendToMobileAnalytics;
    std::function<void(const std::string&)> m_setLocalPendingConfirmationMail;
    std::function<void()> m_checkFirstDeposit;
    // The oldest leaves in constant time: a busy session sends thousands of events.
    std::deque<SentEvent> m_sent;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
