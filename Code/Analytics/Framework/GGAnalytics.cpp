/*
 * Turns session, view, button, pause and custom event calls into models or direct calls on the
 * senders. OnEnable makes the senders and subscribes to view events and logins; before it, and
 * after OnDisable, an event finds no sender unless one was put in by hand. Most events go through
 * Senders(), which skips missing ones, while a few methods address particular senders. Pause time
 * is totalled here and copied to the session variable, which uses it for the effective time.
 */
#include "Code/Analytics/Framework/GGAnalytics.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/Framework/AnalyticsDataSenders.h"
#include "Code/Analytics/Framework/AnalyticsVariables.h"
#include "Code/Core/EventsManager.h"
#include "Code/UI/Utilities/CustomEvent.h"
#include "Code/UI/Utilities/TimeUtils.h"

namespace VEDErire::Analytics {
namespace {

std::string Now() {
    return TimeStampText(TimeUtils::GetUtcTimeStamp());
}

}  // namespace

// Defined here because the header only declares the sender types, and the unique_ptr members need
// them complete.
GGAnalytics::GGAnalytics() = default;

GGAnalytics* GGAnalytics::Of(const AnalyticsConnector* connector) {
    // Gives null both for a null connector and for a connector that holds another framework.
    return connector ? dynamic_cast<GGAnalytics*>(connector->GGAnalytics.get()) : nullptr;
}

GGAnalytics::~GGAnalytics() {
    // The view listeners and the login handler refer to this object by raw pointer, so they must
    // be removed before it goes away.
    OnDisable();
}

std::shared_ptr<GGAnalytics> GGAnalytics::Create(std::vector<std::shared_ptr<SO::SO_ViewEvent>> viewEvents) {
    auto framework = std::make_shared<GGAnalytics>();
    framework->m_analyticsSessionVariable = std::make_shared<SO_AnalyticsSessionVariable>();
    framework->m_viewEvents = std::move(viewEvents);
    // Must come after the two assignments: the own sender takes the session variable when it is
    // made, and listeners are attached only to the view events present at this moment.
    framework->OnEnable();
    return framework;
}

void GGAnalytics::OnEnable() {
    // A second pass would attach every view listener again, and each view change would then be
    // reported twice.
    if (m_enabled) return;
    m_enabled = true;
    m_timeInPause = 0;
    if (!m_analyticsDataSender)
        m_analyticsDataSender = std::make_unique<GGAnalyticsDataSender>(m_analyticsSessionVariable);
    if (!m_engagementDataSender) m_engagementDataSender = std::make_unique<EngagementDataSender>();
    if (!m_attributionDataSender) m_attributionDataSender = std::make_unique<AttributionDataSender>();
    for (const std::shared_ptr<SO::SO_ViewEvent>& event : m_viewEvents) {
        if (!event) continue;
        const auto id =
            event->AddListener([this](const std::string& viewId) { OnViewEventTriggered(viewId); });
        // The asset and the listener id are kept together because OnDisable needs both to detach.
        m_viewListeners.emplace_back(event.get(), id);
    }
    EventsManager::OnUserLogged.Add(this, &GGAnalytics::OnUserLog);
}

void GGAnalytics::OnDisable() {
    if (!m_enabled) return;
    m_enabled = false;
    m_analyticsDataSender.reset();
    m_engagementDataSender.reset();
    m_attributionDataSender.reset();
    // The events are held by m_viewEvents, so each listener's asset is still there.
    for (const auto& [event, id] : m_viewListeners) event->RemoveListener(id);
    m_viewListeners.clear();
    EventsManager::OnUserLogged.Remove(this, &GGAnalytics::OnUserLog);
}

GGAnalytics::SenderList GGAnalytics::Senders() const {
    SenderList senders;
    // Packs the senders that exist to the front: with the engagement sender missing, items holds
    // the own and attribution senders and count is 2. The fixed array avoids an allocation for
    // each event.
    for (AnalyticsDataSender* sender : {static_cast<AnalyticsDataSender*>(m_analyticsDataSender.get()),
                                        static_cast<AnalyticsDataSender*>(m_engagementDataSender.get()),
                                        static_cast<AnalyticsDataSender*>(m_attributionDataSender.get())})
        if (sender) senders.items[senders.count++] = sender;
    return senders;
}

// ---------------------------------------------------------------- session

void GGAnalytics::StartSession(const std::string& playerId, const std::string& gameId) {
    // The record is filled before the sender is asked to start, so the sender finds the new
    // session's data in the shared variable.
    if (m_analyticsSessionVariable)
        m_analyticsSessionVariable->SetStartAnalyticsSessionData(playerId, gameId);
    if (m_analyticsDataSender)
        m_analyticsDataSender->StartSeassonEvent(
            [this](const SessionData* data) { OnSessionResponse(data); });
}

void GGAnalytics::FinishSession() {
    if (!m_analyticsSessionVariable) return;
    m_analyticsSessionVariable->SetFinishAnalyticsSessionData();
    // The finish notice has already gone out with the closing values; this reset is silent and
    // leaves no trace of the player in the record.
    m_analyticsSessionVariable->ResetToDefault();
}

void GGAnalytics::OnSessionResponse(const SessionData* sessionData) {
    if (sessionData) {
        // The interval from the answer becomes the own sender's inactivity limit before any sender
        // is started.
        if (m_analyticsDataSender) m_analyticsDataSender->MaxInactivityTime(sessionData->interval);
        for (AnalyticsDataSender* sender : Senders()) sender->StartSending();
        return;
    }
    if (!m_analyticsSessionVariable) return;
    // A failed start edits a copy and puts it back with SetValue, so the cleared Id and the
    // inactive flag arrive as one change.
    AnalyticsSessionModel value = m_analyticsSessionVariable->Value;
    value.ActiveSession = false;
    value.Id.clear();
    m_analyticsSessionVariable->SetValue(value);
}

// ---------------------------------------------------------------- pause

void GGAnalytics::OnAppPause(bool pause) {
    // Ignores a repeated state. A second pause would otherwise move m_pauseTimeStamp forward and
    // lose the time already spent paused.
    if (pause == m_paused) return;
    const double now = TimeUtils::GetUtcTimeStamp();
    if (pause) {
        m_paused = true;
        m_pauseTimeStamp = now;
        // Sent before the senders are stopped, so the pause itself is still handed to running
        // senders.
        SendPauseEvent(true);
        for (AnalyticsDataSender* sender : Senders()) sender->StopSending();
        return;
    }
    m_paused = false;
    // A pause at 10000 and a resume at 14000 add 4000; a later pause of 1000 brings the total to
    // 5000.
    m_timeInPause += now - m_pauseTimeStamp;
    UpdateTimeInPause();
    SendPauseEvent(false);
    for (AnalyticsDataSender* sender : Senders()) sender->StartSending();
}

void GGAnalytics::UpdateTimeInPause() {
    // Hands over the running total, not the last pause, because UpdatePausedTime overwrites the
    // stored value.
    if (m_analyticsSessionVariable) m_analyticsSessionVariable->UpdatePausedTime(m_timeInPause);
}

void GGAnalytics::SendPauseEvent(bool paused) {
    AnalyticsPauseModel pauseEvent;
    pauseEvent.TimeStamp = Now();
    pauseEvent.Paused = paused;
    for (AnalyticsDataSender* sender : Senders()) sender->SendPauseEvent(pauseEvent);
}

// ---------------------------------------------------------------- views and buttons

void GGAnalytics::OnViewEventTriggered(const std::string& viewId) {
    for (const std::shared_ptr<SO::SO_ViewEvent>& event : m_viewEvents) {
        // The id is compared with the name held in each event's view data. The first match is
        // reported and ends the search; an id that matches none does nothing.
        if (!event || !event->ViewData || event->ViewData->Value.Name != viewId) continue;
        // A reference, so the opening stamp written on open stays in the asset until the matching
        // close reads it.
        AnalyticsViewModel& view = event->ViewData->Value;
        if (view.IsOpen)
            SaveOpenViewData(view, viewId);
        else
            SaveCloseViewData(view, viewId);
        for (AnalyticsDataSender* sender : Senders()) sender->AddViewEvent(view);
        return;
    }
}

void GGAnalytics::SaveOpenViewData(AnalyticsViewModel& view, const std::string& viewId) {
    view.Name = viewId;
    view.TimeStamp = Now();
    view.TimeInView = "0";
}

void GGAnalytics::SaveCloseViewData(AnalyticsViewModel& view, const std::string& viewId) {
    view.Name = viewId;
    // A view never opened in this run still holds the default stamp "0": it was not on screen.
    const std::optional<double> opened = ParseTimeStamp(view.TimeStamp);
    // A view opened at 5000 and closed at 12500 gets "7500". TimeStamp is left alone, so the close
    // event still carries the opening time; an unreadable stamp gives "0".
    view.TimeInView = opened && *opened > 0 ? TimeStampText(TimeUtils::GetUtcTimeStamp() - *opened) : "0";
}

void GGAnalytics::ButtonClicked(const std::string& name, const std::string& route) {
    AnalyticsButtonModel button;
    button.Name = name;
    button.Route = route;
    button.TimeStamp = Now();
    for (AnalyticsDataSender* sender : Senders()) sender->AddButtonEvent(button);
}

// ---------------------------------------------------------------- events

void GGAnalytics::SendCustomStringEvent(const std::string& name) {
    for (AnalyticsDataSender* sender : Senders()) sender->AddCustomEvent(name);
}

void GGAnalytics::SendCustomRevenueEvent(const std::string& name, float amount, const std::string& currency) {
    for (AnalyticsDataSender* sender : Senders()) sender->AddCustomEvent(name, amount, currency);
}

void GGAnalytics::SendCustomStringWithPropertiesEvent(const std::string& name,
                                                      const AnalyticsProperties& properties) {
    for (AnalyticsDataSender* sender : Senders()) sender->AddCustomEventWithProperties(name, properties);
}

void GGAnalytics::SendCustomChargeDetailAndItemsEvent(const AnalyticsProperties& detail,
                                                      const std::vector<AnalyticsProperties>& items) {
    // Charge details go to these two senders only; the attribution sender is passed over.
    if (m_analyticsDataSender) m_analyticsDataSender->AddCustomChargeDetailWithItemsEvent(detail, items);
    if (m_engagementDataSender) m_engagementDataSender->AddCustomChargeDetailWithItemsEvent(detail, items);
}

void GGAnalytics::SendEngagementCustomStringEvent(const std::string& name) {
    if (m_engagementDataSender) m_engagementDataSender->AddCustomEvent(name);
}

void GGAnalytics::SendEngagementCustomStringWithPropertiesEvent(const std::string& name,
                                                                const AnalyticsProperties& properties) {
    if (m_engagementDataSender) m_engagementDataSender->AddCustomEventWithProperties(name, properties);
}

void GGAnalytics::RegisterForNotifications() {
    for (AnalyticsDataSender* sender : Senders()) sender->RegisterForNotification();
}

// Of the three senders only the engagement one overrides this step, where it also looks up the
// manager again; the other two inherit the empty version.
void GGAnalytics::OnUserLog() {
    if (m_analyticsDataSender) m_analyticsDataSender->OnUserLoged();
    if (m_attributionDataSender) m_attributionDataSender->OnUserLoged();
    if (m_engagementDataSender) m_engagementDataSender->OnUserLoged();
}

// As with the login, only the engagement sender acts on a profile property.
void GGAnalytics::PushProperty(const std::string& name, const std::string& value) {
    if (m_analyticsDataSender) m_analyticsDataSender->PushProfileProperty(name, value);
    if (m_attributionDataSender) m_attributionDataSender->PushProfileProperty(name, value);
    if (m_engagementDataSender) m_engagementDataSender->PushProfileProperty(name, value);
}

}  // namespace VEDErire::Analytics
