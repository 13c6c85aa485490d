#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class HapticImpact { Light, Medium, Heavy };

// Short vibrations. Desktops have no motor, so every request is recorded (per application) for
// tests and logs to see; a disabled device (the player's setting) records nothing.
class Haptics {
public:
    struct Event {
        enum class Kind { Vibrate, Impact, Pattern, Cancel };
        Kind kind = Kind::Vibrate;
        HapticImpact impact = HapticImpact::Light;
        // Off and on durations in milliseconds, alternating, starting with a pause.
        std::vector<int> pattern;
        double time = 0;  // unscaled seconds when it was asked for
    };

    // Patterns longer than this are cut: a phone's buzz is a cue, not an alarm.
    static constexpr int MAX_PATTERN_MS = 5000;

    // A default buzz (about 400 ms).
    static void Vibrate();
    static void Impact(HapticImpact impact = HapticImpact::Light);
    // Off/on durations; a negative step, or an empty pattern, is refused with a log line.
    static bool PlayPattern(std::span<const int> millis);
    static void Cancel();

    static bool enabled();
    static void SetEnabled(bool on);

    static const std::vector<Event>& recorded();
    static void ClearRecorded();
};

}  // namespace Engine
