#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ratio>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// A live countdown written into the text label on its object: the time left of tournaments,
// events, offers, leagues, battle cups, missions and the prize shop. It counts either to an end
// date (and switches itself off at the end) or down from a span of time (and stays at zero,
// calling its finish action every frame until told otherwise).
class Chrono : public Engine::Behaviour {
public:
    // A span of time in the date-time's 100-nanosecond ticks.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, Engine::DateTime::TICKS_PER_SECOND>>;

    static constexpr const char* ZERO_ONLY_MINUTES = "00:00";
    static constexpr const char* ZERO_WITH_DAYS = "0:00:00:00";
    static constexpr const char* ZERO = "00:00:00";

    void Awake() override { OnCreate(); }
    void Update() override;

    // Finds the output label and clears it; installs do-nothing actions unless actions were set.
    void OnCreate();

    // Counts down to a local date-time; enables the component.
    void SetCountDownByEndDateTime(Engine::DateTime endDateTime, bool showDays, bool useCompactFormat,
                                   bool useUltraCompactFormat);
    // Counts down from the span, from now on; enables the component.
    void SetCountDownByTimeSpan(TimeSpan countdown, bool showDays, bool showOnlyMinutes,
                                bool useCompactFormat, bool useUltraCompactFormat);
    // An empty action is allowed and simply not called.
    void SetActionAfterTick(std::function<void(TimeSpan)> action);
    void SetActionAfterFinish(std::function<void()> action);
    // Only one of the two is shown: the one set last.
    void SetPrefix(std::string text);
    void SetSuffix(std::string text);
    // Writes the text and ends the count.
    void SetFinishedText(const std::string& text);
    void SetTexts(const std::string& text);

    // The time left.
    TimeSpan CurrentTimeSpan() const { return _currentTimeSpan; }
    const std::optional<Engine::DateTime>& EndDateTime() const { return _endDateTime; }
    bool ShowDays() const { return _showDays; }
    bool UseCompactFormat() const { return _useCompactFormat; }
    bool UseUltraCompactFormat() const { return _useUltraCompactFormat; }

private:
    void UpdateByTimeSpan();
    void UpdateByEndDate();
    std::string TimeText(TimeSpan left) const;
    std::string ZeroText() const;
    std::string Decorated(std::string text) const;
    void Tick(TimeSpan left) const;
    void Finish() const;

    // The engine has one label kind for plain and rich text.
    Engine::Ref<Engine::Text> m_output;
    std::function<void(TimeSpan)> actionAfterTick;
    std::function<void()> actionAfterFinish;
    bool callbacksInitialized = false;
    bool _showDays = true;
    bool _showOnlyMinutes = false;
    bool _useCompactFormat = false;
    bool _useUltraCompactFormat = false;
    std::string prefix;
    std::string suffix;
    bool _isCountDownByTimeSpan = false;
    TimeSpan _currentTimeSpan{0};
    Engine::DateTime _lastDateTime;
    std::optional<Engine::DateTime> _endDateTime;
    bool _isPrefix = true;
};

}  // namespace VEDErire
