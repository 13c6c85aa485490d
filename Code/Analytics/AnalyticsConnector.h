#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/VedErireSettings.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// The single analytics entry. Until the analytics back ends are wired it keeps the events it was
// handed, in order.
class AnalyticsConnector : public Engine::Behaviour {
public:
    struct SentEvent {
        std::string eventName;
        std::vector<std::pair<std::string, std::string>> properties;
        bool isCross = false;
        bool sendToServer = false;
    };

    void SendEngagementEventWithProperty(const std::string& eventName, const std::string& keyProperty,
                                         const std::string& valueProperty, bool isCross, bool sendToServer) {
        m_sent.push_back({eventName, {{keyProperty, valueProperty}}, isCross, sendToServer});
    }
    // The same with a property list, in order.
    void SendEngagementCustomNameWithPropertiesEvent(
        const std::string& eventName, std::vector<std::pair<std::string, std::string>> properties,
        bool isCross, bool sendToServer) {
        m_sent.push_back({eventName, std::move(properties), isCross, sendToServer});
    }
    const std::vector<SentEvent>& sent() const { return m_sent; }
    // A profile property of the player (the last value of a name holds); kept until the
    // analytics back ends are wired.
    void PushProfileProperty(const std::string& name, const std::string& value) {
        m_profileProperties.emplace_back(name, value);
    }
    const std::vector<std::pair<std::string, std::string>>& profileProperties() const {
        return m_profileProperties;
    }

    // The analytics id the server handed back, from the stored preferences; may be empty.
    std::string GetAnalyticsId() const;

    // The analytics id the server handed back: the attribution record's trackingId (a record is
    // made when there is none) and the stored preference.
    void SetAnalyticsId(const std::string& analyticsId);
    // An event for the mobile-analytics service; kept with the others until that service is wired.
    void SendMobileAnalyticsEvent(const std::string& eventName) {
        m_sent.push_back({eventName, {}, false, false});
    }

    // The install-attribution record, absent until it is made, and the device ids; the request
    // headers carry one of them.
    std::optional<ServerPlayerCalls::AttributionData> m_attribution;
    DeviceIds m_deviceIds;

private:
    std::vector<SentEvent> m_sent;
    std::vector<std::pair<std::string, std::string>> m_profileProperties;
};

}  // namespace VEDErire
