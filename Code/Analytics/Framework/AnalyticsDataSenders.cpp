/*
 * Passes events on to the delegates that ZUVManager holds for the engagement and attribution
 * services. Each operation first asks Started() or On() for the manager, which gives null while
 * the service's flag is off, and then checks that the delegate it needs is set. An event that
 * fails either check is dropped, not queued for later. The operations of GGAnalyticsDataSender
 * return at once because ENABLED is false.
 */
#include "Code/Analytics/Framework/AnalyticsDataSenders.h"

#include "Code/Analytics/Framework/AnalyticsVariables.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"

namespace VEDErire::Analytics {

// ---------------------------------------------------------------- own sender (switched off)

GGAnalyticsDataSender::GGAnalyticsDataSender(std::shared_ptr<SO_AnalyticsSessionVariable> session)
    : m_session(std::move(session)), m_zUVManager(ZUVManager::Instance()) {}

GGAnalyticsDataSender::~GGAnalyticsDataSender() {
    m_analyticsBuffer.clear();
    m_sendBufferRoutine = 0;
    m_bufferServerData = BufferData();
}

// While ENABLED is false the limit keeps its initial 60, whatever interval is passed in.
void GGAnalyticsDataSender::MaxInactivityTime(int seconds) {
    if (!ENABLED) return;
    m_maxInactivityTime = seconds;
}

// The answer callback is neither stored nor called, so a caller must not wait for it.
void GGAnalyticsDataSender::StartSeassonEvent(std::function<void(const SessionData*)> /*answer*/) {
    if (!ENABLED) return;
}

void GGAnalyticsDataSender::FinishSessionEvent() {
    if (!ENABLED) return;
}

void GGAnalyticsDataSender::ResetTimeSentBuffer() {
    if (!ENABLED) return;
}

void GGAnalyticsDataSender::ClearBuffer() {
    if (!ENABLED) return;
    m_analyticsBuffer.clear();
}

void GGAnalyticsDataSender::SendBuffer() {
    if (!ENABLED) return;
}

// ---------------------------------------------------------------- engagement sender

ZUVManager* EngagementDataSender::Started() {
    // The lookup is repeated while the reference is empty, so a sender made before the manager
    // exists still finds it on a later event.
    if (!zuvManager) zuvManager = ZUVManager::Instance();
    ZUVManager* manager = zuvManager.Get();
    // The flag is read again on each call, so events begin to flow as soon as the service reports
    // itself started, with nothing to register.
    return manager && manager->m_hasEngagement ? manager : nullptr;
}

void EngagementDataSender::RegisterForNotification() {
    ZUVManager* manager = Started();
    if (manager && manager->registerForNotificationEngagement) manager->registerForNotificationEngagement();
}

void EngagementDataSender::AddCustomEvent(const std::string& name) {
    ZUVManager* manager = Started();
    if (manager && manager->engagementEvent) manager->engagementEvent(name);
}

void EngagementDataSender::AddCustomEvent(const std::string& name, float amount,
                                          const std::string& /*currency*/) {
    // The engagement service keeps every revenue in euros.
    ZUVManager* manager = Started();
    if (manager && manager->engagementEventRevenue)
        manager->engagementEventRevenue(name, amount, REVENUE_CURRENCY);
}

void EngagementDataSender::AddCustomEventWithProperties(const std::string& name,
                                                        const AnalyticsProperties& properties) {
    ZUVManager* manager = Started();
    if (manager && manager->EngagementEventWithProperties)
        manager->EngagementEventWithProperties(name, properties);
}

void EngagementDataSender::AddCustomChargeDetailWithItemsEvent(
    const AnalyticsProperties& detail, const std::vector<AnalyticsProperties>& items) {
    ZUVManager* manager = Started();
    if (manager && manager->EngagementEventDetailWithItems)
        manager->EngagementEventDetailWithItems(detail, items);
}

void EngagementDataSender::OnUserLoged() {
    // Replaces the cached manager even when one is already held, unlike the other operations, so
    // this call and the later ones use the instance present at login.
    zuvManager = ZUVManager::Instance();
    ZUVManager* manager = Started();
    if (manager && manager->OnEngagementUserLog) manager->OnEngagementUserLog();
}

void EngagementDataSender::PushProfileProperty(const std::string& name, const std::string& value) {
    ZUVManager* manager = Started();
    if (manager && manager->PushPropertyToEngagement) manager->PushPropertyToEngagement(name, value);
}

// ---------------------------------------------------------------- attribution sender

ZUVManager* AttributionDataSender::On() {
    // Same late lookup as Started(), but gated by the attribution flag, so one service can be on
    // while the other is off.
    if (!zuvManager) zuvManager = ZUVManager::Instance();
    ZUVManager* manager = zuvManager.Get();
    return manager && manager->hasAttribution ? manager : nullptr;
}

void AttributionDataSender::RegisterForNotification() {
    ZUVManager* manager = On();
    if (manager && manager->registerForNotificationAttribution) manager->registerForNotificationAttribution();
}

void AttributionDataSender::AddCustomEvent(const std::string& name) {
    ZUVManager* manager = On();
    if (manager && manager->attributionEvent) manager->attributionEvent(name);
}

void AttributionDataSender::AddCustomEvent(const std::string& name, float amount,
                                           const std::string& /*currency*/) {
    // The attribution service is told the platform's own currency.
    ZUVManager* manager = On();
    // Leaves early because the manager is used below to reach the configuration, not just to call
    // the delegate.
    if (!manager || !manager->attributionEventRevenue) return;
    DataManager* data = manager->GetDataManager();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    // Without a data manager or configuration, the currency a default ConfigAppData carries is
    // used, so the revenue is still reported.
    manager->attributionEventRevenue(name, amount,
                                     config ? config->platformCurrency : ConfigAppData().platformCurrency);
}

void AttributionDataSender::AddCustomEventWithProperties(const std::string& name,
                                                         const AnalyticsProperties& /*properties*/) {
    ZUVManager* manager = On();
    // Uses the same delegate as a plain named event, which takes only a name, so the properties do
    // not reach this service.
    if (manager && manager->attributionEvent) manager->attributionEvent(name);
}

}  // namespace VEDErire::Analytics
