/*
 * Passes analytics events to the running application's back end and, when none is installed,
 * creates one that stores them in memory. Both forms of LogEvent() go through Current(), which
 * makes that default on first use and drops the event with a warning if no application exists.
 * KeptEvents() reads the stored events back but never creates the default itself.
 */
#include "Engine/Native/MobileAnalyticsSdk.h"

#include <cstddef>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine {
namespace {

class KeepingMobileAnalytics final : public MobileAnalyticsSdk::Backend {
public:
    void LogEvent(const std::string& name,
                  const std::vector<MobileAnalyticsSdk::Parameter>& parameters) override {
        // A long run must not grow it without end.
        if (events.size() >= MAX_KEPT) events.erase(events.begin());
        events.push_back({name, parameters});
    }
    static constexpr std::size_t MAX_KEPT = 500;
    std::vector<MobileAnalyticsSdk::Event> events;
};

struct MobileAnalyticsState {
    std::shared_ptr<MobileAnalyticsSdk::Backend> backend;
    // The same object as backend while the default is in use, held by its concrete type so that
    // KeptEvents() can reach its events.
    std::shared_ptr<KeepingMobileAnalytics> keeping;
};

MobileAnalyticsSdk::Backend* Current() {
    if (!Application::Exists()) {
        Debug::LogWarning("MobileAnalyticsSdk: no application is running; the event is dropped");
        return nullptr;
    }
    MobileAnalyticsState& state = Application::Current().Service<MobileAnalyticsState>();
    if (!state.backend) {
        state.keeping = std::make_shared<KeepingMobileAnalytics>();
        state.backend = state.keeping;
    }
    return state.backend.get();
}

}  // namespace

void MobileAnalyticsSdk::LogEvent(const std::string& name) {
    if (Backend* b = Current()) b->LogEvent(name, {});
}

void MobileAnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (Backend* b = Current()) b->LogEvent(name, parameters);
}

std::vector<MobileAnalyticsSdk::Event> MobileAnalyticsSdk::KeptEvents() {
    if (!Application::Exists()) return {};
    MobileAnalyticsState& state = Application::Current().Service<MobileAnalyticsState>();
    // After another back end is installed, keeping may still hold old events; comparing the two
    // pointers hides them.
    return state.keeping && state.backend == state.keeping ? state.keeping->events
                                                           : std::vector<MobileAnalyticsSdk::Event>{};
}

void MobileAnalyticsSdk::SetBackend(std::shared_ptr<Backend> backend) {
    if (!Application::Exists()) return;
    MobileAnalyticsState& state = Application::Current().Service<MobileAnalyticsState>();
    state.backend = std::move(backend);
    // Going back to the default starts with an empty list, because Current() then makes a new
    // keeper for the next event.
    if (!state.backend) state.keeping.reset();
}

}  // namespace Engine
