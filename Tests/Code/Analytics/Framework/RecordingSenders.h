/*
 * Replaces the three senders of the framework with ones that write down each call, so that tests
 * can check who was called, with what and in which order. The recording template derives from each
 * real sender class, which lets the framework hold it in its usual members. All three write to one
 * shared journal, while the pause, view and button models are also copied per sender.
 * RecordedFramework wires the parts together and enables the framework last.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Analytics/Framework/AnalyticsDataSenders.h"
#include "Code/Analytics/Framework/GGAnalytics.h"

namespace VEDErire::Analytics::Recording {

// What the senders were handed, as "who:operation", in order.
using Journal = std::vector<std::string>;

// A sender of the given kind that notes each call instead of forwarding it.
template <class Base>
class RecordingSender : public Base {
public:
    // Arguments after the journal go on to the constructor of the base; the own sender takes the
    // session this way, and the other two need none.
    template <class... Args>
    RecordingSender(std::string who, std::shared_ptr<Journal> journal, Args&&... args)
        : Base(std::forward<Args>(args)...), m_who(std::move(who)), m_journal(std::move(journal)) {}

    // None of these overrides calls its base, so the real sender's work does not run and the
    // journal entry is the only effect, apart from the copied models.
    void StartSending() override { Note("StartSending"); }
    void StopSending() override { Note("StopSending"); }
    void RegisterForNotification() override { Note("RegisterForNotification"); }
    // Keeps a copy, because the reference is only sure to be valid during the call.
    void SendPauseEvent(const AnalyticsPauseModel& pauseEvent) override {
        pauses.push_back(pauseEvent);
        Note("SendPauseEvent");
    }
    void AddViewEvent(const AnalyticsViewModel& viewEvent) override {
        views.push_back(viewEvent);
        Note("AddViewEvent");
    }
    void AddButtonEvent(const AnalyticsButtonModel& buttonEvent) override {
        buttons.push_back(buttonEvent);
        Note("AddButtonEvent");
    }
    void AddCustomEvent(const std::string&) override { Note("AddCustomEvent"); }
    // This overload is noted under a name of its own, so that the journal tells a revenue event
    // from a plain custom event.
    void AddCustomEvent(const std::string&, float, const std::string&) override { Note("AddRevenueEvent"); }
    void AddCustomEventWithProperties(const std::string&, const AnalyticsProperties&) override {
        Note("AddCustomEventWithProperties");
    }
    void AddCustomChargeDetailWithItemsEvent(const AnalyticsProperties&,
                                             const std::vector<AnalyticsProperties>&) override {
        Note("AddCustomChargeDetailWithItemsEvent");
    }
    void OnUserLoged() override { Note("OnUserLoged"); }
    void PushProfileProperty(const std::string&, const std::string&) override { Note("PushProfileProperty"); }

    // Filled in call order. A reference to an element may become invalid when the next event of
    // its kind arrives.
    std::vector<AnalyticsPauseModel> pauses;
    std::vector<AnalyticsViewModel> views;
    std::vector<AnalyticsButtonModel> buttons;

private:
    // Joins sender and operation, so "eng" and "StopSending" give "eng:StopSending".
    void Note(const char* operation) { m_journal->push_back(m_who + ":" + operation); }
    std::string m_who;
    // Shared by all three senders, which is what keeps their calls in one order across senders.
    std::shared_ptr<Journal> m_journal;
};

using RecordingOwn = RecordingSender<GGAnalyticsDataSender>;
using RecordingEngagement = RecordingSender<EngagementDataSender>;
using RecordingAttribution = RecordingSender<AttributionDataSender>;

// A framework whose three senders note their calls; enabled.
struct RecordedFramework {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<GGAnalytics> framework = std::make_shared<GGAnalytics>();
    // These pointers do not own the senders; the framework does. They dangle once it drops them,
    // as it does in OnDisable.
    RecordingOwn* own = nullptr;
    RecordingEngagement* engagement = nullptr;
    RecordingAttribution* attribution = nullptr;

    explicit RecordedFramework(std::shared_ptr<SO_AnalyticsSessionVariable> session,
                               std::vector<std::shared_ptr<SO::SO_ViewEvent>> viewEvents = {}) {
        framework->m_analyticsSessionVariable = session;
        framework->m_viewEvents = std::move(viewEvents);
        auto ownSender = std::make_unique<RecordingOwn>("own", journal, session);
        auto engagementSender = std::make_unique<RecordingEngagement>("eng", journal);
        auto attributionSender = std::make_unique<RecordingAttribution>("attr", journal);
        // The plain pointers are taken before the moves below, which leave the unique pointers
        // empty.
        own = ownSender.get();
        engagement = engagementSender.get();
        attribution = attributionSender.get();
        framework->m_analyticsDataSender = std::move(ownSender);
        framework->m_engagementDataSender = std::move(engagementSender);
        framework->m_attributionDataSender = std::move(attributionSender);
        // Comes last, so that the framework is enabled with its session, views and recording
        // senders already in place. The tests rely on it keeping these senders.
        framework->OnEnable();
    }
};

}  // namespace VEDErire::Analytics::Recording
