/*
 * Turns vibration requests into entries of a list held as a service of the current application.
 * The request methods each build an Event and pass it to Record, which drops it when no
 * application exists or the enabled flag is off, and otherwise stamps the time and appends it.
 * Readers see that same list through recorded() until ClearRecorded empties it.
 */
#include "Engine/Native/Haptics.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

namespace {

struct HapticsState {
    bool enabled = true;
    std::vector<Haptics::Event> recorded;
};

HapticsState& State() {
    return Application::Current().Service<HapticsState>();
}

void Record(Haptics::Event event) {
    if (!Application::Exists()) return;
    HapticsState& state = State();
    if (!state.enabled) return;
    event.time = static_cast<double>(Time::unscaledTime());
    state.recorded.push_back(std::move(event));
}

}  // namespace

void Haptics::Vibrate() {
    Record({Event::Kind::Vibrate, HapticImpact::Light, {0, 400}});
}

void Haptics::Impact(HapticImpact impact) {
    Record({Event::Kind::Impact, impact, {}});
}

bool Haptics::PlayPattern(std::span<const int> millis) {
    if (millis.empty() || std::any_of(millis.begin(), millis.end(), [](int ms) { return ms < 0; })) {
        Debug::LogWarning(
            "Haptics: a vibration pattern needs durations of zero or more milliseconds; ignored");
        return false;
    }
    std::vector<int> pattern;
    int total = 0;
    for (std::size_t i = 0; i < millis.size(); ++i) {
        // Taking the minimum against the time left keeps total from passing the limit: {0, 4000,
        // 2000} becomes {0, 4000, 1000}. A pattern whose last step lands exactly on 5000 passes
        // without the warning.
        const int step = std::min(millis[i], MAX_PATTERN_MS - total);
        pattern.push_back(step);
        total += step;
        if (total >= MAX_PATTERN_MS && (step < millis[i] || i + 1 < millis.size())) {
            Debug::LogWarning("Haptics: vibration pattern cut at " + std::to_string(MAX_PATTERN_MS) + " ms");
            break;
        }
    }
    Record({Event::Kind::Pattern, HapticImpact::Light, std::move(pattern)});
    return true;
}

void Haptics::Cancel() {
    Record({Event::Kind::Cancel, HapticImpact::Light, {}});
}

bool Haptics::enabled() {
    return !Application::Exists() || State().enabled;
}

void Haptics::SetEnabled(bool on) {
    if (Application::Exists()) State().enabled = on;
}

// The reference is to the live list, so later requests and ClearRecorded change what a holder
// sees.
const std::vector<Haptics::Event>& Haptics::recorded() {
    static const std::vector<Event> none;
    return Application::Exists() ? State().recorded : none;
}

void Haptics::ClearRecorded() {
    if (Application::Exists()) State().recorded.clear();
}

}  // namespace Engine
