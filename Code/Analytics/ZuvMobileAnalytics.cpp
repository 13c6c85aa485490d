/*
 * Forwards analytics calls from the app's connector to the mobile analytics SDK. StartAnalytics
 * registers callbacks that share a lifetime token, which OnDestroy resets. Two small pieces of
 * state link separate calls: the mail awaiting confirmation, and whether the balance was zero when
 * a deposit was checked. For a first deposit to be reported, CheckFirstDeposit has to run before
 * the transaction is sent, while the balance is still the old one.
 */
#include "Code/Analytics/ZuvMobileAnalytics.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/MobileAnalyticsSdk.h"

namespace VEDErire {
namespace {

using Engine::MobileAnalyticsSdk;

// Empty text counts as blank too, since the search then also finds no character outside the set.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void ZuvMobileAnalytics::StartAnalytics() {
    ZUVManager* manager = ZUVManager::Instance();
    AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr;
    if (!analytics) {
        Log::Show("ZuvMobileAnalytics: no analytics connector; mobile analytics stays off",
                  Log::LogType::WARNING);
        return;
    }
    // The connector may outlive this object: a slot of a destroyed binding does nothing.
    std::weak_ptr<int> alive = m_alive;
    // Each callback captures a weak token beside this and tests it first; without that test a call
    // after OnDestroy could reach a destroyed object.
    analytics->AddSendMobileAnalyticsEventConnector([this, alive](const std::string& name) {
        if (!alive.expired()) SendMobileAnalyticsEvent(name);
    });
    analytics->AddSendMobileAnalyticsEventConnectorDict(
        [this, alive](const std::string& name, const AnalyticsProperties& parameters) {
            if (!alive.expired()) SendMobileAnalyticsEventDict(name, parameters);
        });
    analytics->AddSendMobileAnalyticsTransactionConnector(
        [this, alive](const std::string& currency, float value) {
            if (!alive.expired()) SendMobileAnalyticsTransaction(currency, value);
        });
    analytics->AddCheckConfirmationAndSendToMobileAnalyticsConnector([this, alive] {
        if (!alive.expired()) CheckConfirmationAndSendToMobileAnalytics();
    });
    analytics->AddSetLocalPendingConfirmationMailConnector([this, alive](const std::string& mail) {
        if (!alive.expired()) SetLocalPendingConfirmationMail(mail);
    });
    analytics->AddCheckFirstDepositConnector([this, alive] {
        if (!alive.expired()) CheckFirstDeposit();
    });
}

void ZuvMobileAnalytics::OnDestroy() {
    // The member holds the owning reference and the callbacks hold weak ones, so this one reset
    // expires the token in all of them.
    m_alive.reset();
}

void ZuvMobileAnalytics::SendMobileAnalyticsEvent(const std::string& name) {
    if (name.empty()) return;
    Log::Show("[MobileAnalytics] event " + name);
    MobileAnalyticsSdk::LogEvent(name);
}

void ZuvMobileAnalytics::SendMobileAnalyticsEventDict(const std::string& name,
                                                      const AnalyticsProperties& parameters) {
    if (name.empty()) return;
    Log::Show("[MobileAnalytics] event " + name);
    std::vector<MobileAnalyticsSdk::Parameter> typed;
    for (const auto& [key, value] : parameters) {
        // get_if returns null unless the variant holds exactly that type, so at most one branch
        // adds a parameter. A float 2.5 is sent as the double 2.5, while a 64-bit integer stays an
        // integer.
        const AnalyticsValue::Variant& v = value.Value();
        if (const auto* text = std::get_if<std::string>(&v))
            typed.push_back({key, *text});
        else if (const auto* f = std::get_if<float>(&v))
            typed.push_back({key, static_cast<double>(*f)});
        else if (const auto* d = std::get_if<double>(&v))
            typed.push_back({key, *d});
        else if (const auto* l = std::get_if<std::int64_t>(&v))
            typed.push_back({key, *l});
    }
    MobileAnalyticsSdk::LogEvent(name, typed);
}

void ZuvMobileAnalytics::SendMobileAnalyticsTransaction(const std::string& currency, float value) {
    const std::vector<MobileAnalyticsSdk::Parameter> parameters{
        {MobileAnalyticsSdk::PARAMETER_CURRENCY, currency},
        {MobileAnalyticsSdk::PARAMETER_VALUE, static_cast<double>(value)},
    };
    // With an empty deposit flagged, a value of 10 gives three events, each with the currency and
    // 10.0: the purchase, Deposits_revenue and Deposits_FTD. Without the flag the last one is not
    // sent. The flag is read here but not cleared; it keeps its value until the next
    // CheckFirstDeposit.
    MobileAnalyticsSdk::LogEvent(MobileAnalyticsSdk::EVENT_PURCHASE, parameters);
    MobileAnalyticsSdk::LogEvent(DEPOSITS_REVENUE, parameters);
    if (_hadEmptyDeposit) MobileAnalyticsSdk::LogEvent(DEPOSITS_FTD, parameters);
}

void ZuvMobileAnalytics::CheckConfirmationAndSendToMobileAnalytics() {
    if (Blank(_pendingConfirmationMail)) return;
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // The mail must match exactly, including case. On a mismatch, or while no data manager is
    // there, the pending mail is kept, so a later call can still succeed.
    if (!data || data->GetPlayerData().email != _pendingConfirmationMail) return;
    SendMobileAnalyticsEvent(EMAIL_CONFIRMED);
    // Cleared after sending, so another call sends nothing until a new mail is set.
    _pendingConfirmationMail.clear();
}

void ZuvMobileAnalytics::SetLocalPendingConfirmationMail(const std::string& mail) {
    // Replaces an earlier pending mail; a blank one in effect cancels the wait.
    _pendingConfirmationMail = mail;
}

void ZuvMobileAnalytics::CheckFirstDeposit() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // The flag is set again on each call: a balance of 0 gives true, 5 gives false, and a missing
    // manager or balance gives false.
    PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    // No balance known yet: this deposit is not taken for a first one.
    _hadEmptyDeposit = balance && balance->real == 0;
}

void Module_Analytics::SetEnviroment(ENVIRONMENT, BUILD_TYPE) {
    // The environment and build type are not used; without the binding on this object nothing
    // starts.
    if (ZuvMobileAnalytics* binding = gameObject()->GetComponent<ZuvMobileAnalytics>())
        binding->StartAnalytics();
}

Engine::Template Module_Analytics::MakeTemplate() {
    return Engine::Template("Module_Analytics", [](Engine::GameObject& root) {
        root.AddComponent<ZuvMobileAnalytics>();
        root.AddComponent<Module_Analytics>();
    });
}

}  // namespace VEDErire
