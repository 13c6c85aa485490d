#pragma once

#include <cstddef>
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
    // The player id and nickname that last logged in to the engagement service.
    virtual void SetLastEngagementLogin(const std::string& /*playerId*/, const std::string& /*nickname*/) {}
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
};

// Stands in for the framework until its senders exist: keeps the latest calls, in order.
class RecordingAnalyticsFramework final : public AnalyticsFramework {
public:
    enum class Senders { All, OwnAndEngagement, EngagementOnly };
    struct Call {
        std::string operation;  // the framework operation's name
        Senders senders = Senders::All;
        std::string name;
        AnalyticsProperties properties;
        std::vector<AnalyticsProperties> items;
        bool operator==(const Call&) const = default;
    };

    void StartSession(const std::string& playerId, const std::string& gameId) override {
        Keep({"StartSession", Senders::All, playerId, {{"gameId", gameId}}, {}});
    }
    void FinishSession() override { Keep({"FinishSession", Senders::All, {}, {}, {}}); }
    void SetLastEngagementLogin(const std::string& playerId, const std::string& nickname) override {
        Keep({"SetLastEngagementLogin", Senders::EngagementOnly, playerId, {{"nickname", nickname}}, {}});
    }
    void ButtonClicked(const std::string& name, const std::string& route) override {
        Keep({"ButtonClicked", Senders::All, name, {{"route", route}}, {}});
    }
    void SendCustomStringEvent(const std::string& name) override {
        Keep({"SendCustomStringEvent", Senders::All, name, {}, {}});
    }
    void SendCustomRevenueEvent(const std::string& name, float amount, const std::string& currency) override {
        Keep({"SendCustomRevenueEvent", Senders::All, name, {{"amount", amount}, {"currency", currency}}, {}});
    }
    void SendCustomStringWithPropertiesEvent(const std::string& name,
                                             const AnalyticsProperties& properties) override {
        Keep({"SendCustomStringWithPropertiesEvent", Senders::All, name, properties, {}});
    }
    void SendCustomChargeDetailAndItemsEvent(const AnalyticsProperties& detail,
                                             const std::vector<AnalyticsProperties>& items) override {
        Keep({"SendCustomChargeDetailAndItemsEvent", Senders::OwnAndEngagement, {}, detail, items});
    }
    void SendEngagementCustomStringEvent(const std::string& name) override {
        Keep({"SendEngagementCustomStringEvent", Senders::EngagementOnly, name, {}, {}});
    }
    void SendEngagementCustomStringWithPropertiesEvent(const std::string& name,
                                                       const AnalyticsProperties& properties) override {
        Keep({"SendEngagementCustomStringWithPropertiesEvent", Senders::EngagementOnly, name, properties, {}});
    }
    void RegisterForNotifications() override { Keep({"RegisterForNotifications", Senders::All, {}, {}, {}}); }
    void PushProperty(const std::string& name, const std::string& value) override {
        Keep({"PushProperty", Senders::All, name, {{"value", value}}, {}});
    }

    const std::vector<Call>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    // A long session must not grow it without end.
    static constexpr std::size_t MAX_KEPT = 1000;
    void Keep(Call call) {
        if (m_calls.size() >= MAX_KEPT) m_calls.erase(m_calls.begin());
        m_calls.push_back(std::move(call));
    }
    std::vector<Call> m_calls;
};

}  // namespace VEDErire
