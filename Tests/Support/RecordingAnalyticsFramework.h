/*
 * Each override packs its arguments into one Call and passes it to Keep, the single place where
 * the list grows; nothing is forwarded to another framework. A test installs the recorder with
 * RecordAnalytics, runs the code under test, then reads Calls, with Clear to separate one phase
 * from the next. Calls made before the recorder is installed do not appear.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/AnalyticsFramework.h"

namespace VEDErire {

// Stands in for the app's analytics framework in tests: keeps the latest calls, in order.
class RecordingAnalyticsFramework final : public AnalyticsFramework {
public:
    // Set as a constant by each override, never worked out from the arguments.
    enum class Senders { All, OwnAndEngagement, EngagementOnly };
    struct Call {
        std::string operation;  // the framework operation's name
        Senders senders = Senders::All;
        // The first string argument, whatever its meaning: StartSession("p1", "g1") stores "p1"
        // here and {"gameId": "g1"} in properties. Empty for operations without such an argument.
        std::string name;
        AnalyticsProperties properties;
        std::vector<AnalyticsProperties> items;
        // Compares all five fields, so an expected Call must also match in senders and items.
        bool operator==(const Call&) const = default;
    };

    void StartSession(const std::string& playerId, const std::string& gameId) override {
        Keep({"StartSession", Senders::All, playerId, {{"gameId", gameId}}, {}});
    }
    void FinishSession() override { Keep({"FinishSession", Senders::All, {}, {}, {}}); }
    void ButtonClicked(const std::string& name, const std::string& route) override {
        Keep({"ButtonClicked", Senders::All, name, {{"route", route}}, {}});
    }
    void SendCustomStringEvent(const std::string& name) override {
        Keep({"SendCustomStringEvent", Senders::All, name, {}, {}});
    }
    void SendCustomRevenueEvent(const std::string& name, float amount, const std::string& currency) override {
        Keep(
            {"SendCustomRevenueEvent", Senders::All, name, {{"amount", amount}, {"currency", currency}}, {}});
    }
    void SendCustomStringWithPropertiesEvent(const std::string& name,
                                             const AnalyticsProperties& properties) override {
        Keep({"SendCustomStringWithPropertiesEvent", Senders::All, name, properties, {}});
    }
    // The one operation that fills items; the detail takes the place of the properties.
    void SendCustomChargeDetailAndItemsEvent(const AnalyticsProperties& detail,
                                             const std::vector<AnalyticsProperties>& items) override {
        Keep({"SendCustomChargeDetailAndItemsEvent", Senders::OwnAndEngagement, {}, detail, items});
    }
    void SendEngagementCustomStringEvent(const std::string& name) override {
        Keep({"SendEngagementCustomStringEvent", Senders::EngagementOnly, name, {}, {}});
    }
    void SendEngagementCustomStringWithPropertiesEvent(const std::string& name,
                                                       const AnalyticsProperties& properties) override {
        Keep(
            {"SendEngagementCustomStringWithPropertiesEvent", Senders::EngagementOnly, name, properties, {}});
    }
    void RegisterForNotifications() override { Keep({"RegisterForNotifications", Senders::All, {}, {}, {}}); }
    void PushProperty(const std::string& name, const std::string& value) override {
        Keep({"PushProperty", Senders::All, name, {{"value", value}}, {}});
    }

    // A reference to the live list: a later recorded call or Clear changes it and can invalidate
    // iterators, so copy it to compare before and after.
    const std::vector<Call>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    // A long session must not grow it without end.
    static constexpr std::size_t MAX_KEPT = 1000;
    void Keep(Call call) {
        // Drops the oldest first: after call 1001 the size is still 1000 and index 0 holds the
        // second call, so the size is no total beyond that point.
        if (m_calls.size() >= MAX_KEPT) m_calls.erase(m_calls.begin());
        m_calls.push_back(std::move(call));
    }
    std::vector<Call> m_calls;
};

// Puts a recording framework into the connector in place of the app's and returns it; none
// without a connector.
inline RecordingAnalyticsFramework* RecordAnalytics(AnalyticsConnector* connector) {
    if (!connector) return nullptr;
    auto recording = std::make_shared<RecordingAnalyticsFramework>();
    connector->GGAnalytics = recording;
    // The local shared_ptr ends here, so the returned pointer is valid only while GGAnalytics
    // still holds this recorder.
    return recording.get();
}

}  // namespace VEDErire
