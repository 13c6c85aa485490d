#pragma once

#include <string>

#include "Code/Analytics/AnalyticsValue.h"
#include "Code/Core/IModule.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// Fills the connector's six mobile-analytics slots and turns the app's few mobile-analytics
// events into the service's typed events.
class ZuvMobileAnalytics : public Engine::Behaviour {
public:
    static constexpr const char* DEPOSITS_REVENUE = "Deposits_revenue";
    static constexpr const char* DEPOSITS_FTD = "Deposits_FTD";
    static constexpr const char* EMAIL_CONFIRMED = "Email_Confirmed";

    void StartAnalytics();

    void SendMobileAnalyticsEvent(const std::string& name);
    // Text, float, double and 64-bit integer values go as typed parameters in the given order;
    // any other kind (a 32-bit integer, a flag) is left out.
    void SendMobileAnalyticsEventDict(const std::string& name, const AnalyticsProperties& parameters);
    // The purchase, its revenue and, after a deposit started at a zero balance, the first deposit.
    void SendMobileAnalyticsTransaction(const std::string& currency, float value);
    void CheckConfirmationAndSendToMobileAnalytics();
    void SetLocalPendingConfirmationMail(const std::string& mail);
    void CheckFirstDeposit();

    const std::string& PendingConfirmationMail() const { return _pendingConfirmationMail; }
    bool HadEmptyDeposit() const { return _hadEmptyDeposit; }

    void OnDestroy() override;

private:
    std::string _pendingConfirmationMail;
    bool _hadEmptyDeposit = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Starts the mobile-analytics binding on its object.
class Module_Analytics : public Engine::Behaviour, public IModule {
public:
    void SetEnviroment(ENVIRONMENT environment, BUILD_TYPE type) override;
    static Engine::Template MakeTemplate();
};

}  // namespace VEDErire
