/*
 * Counts down on a text label, either from a remaining span or towards an end date, whichever
 * setter ran last. The setters store the mode and format and enable the component; from then on
 * each Update works out the time left, writes it to the label and calls the tick or finish action.
 * The span mode carries its remainder from frame to frame, while the end-date mode recomputes it
 * from the clock and disables itself once no date is left.
 */
#include "Code/UI/Utilities/Chrono.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

using Engine::DateTime;

struct Parts {
    std::int64_t days, hours, minutes, seconds, totalMinutes;
};

// Whole-number division drops fractions, so 59.9 seconds shows as 59. For 90061 seconds the parts
// are 1 day, 1 hour, 1 minute and 1 second, and totalMinutes is 1501, as it does not wrap.
Parts Split(Chrono::TimeSpan t) {
    const std::int64_t ticks = t.count();
    return {ticks / DateTime::TICKS_PER_DAY, (ticks / DateTime::TICKS_PER_HOUR) % 24,
            (ticks / DateTime::TICKS_PER_MINUTE) % 60, (ticks / DateTime::TICKS_PER_SECOND) % 60,
            ticks / DateTime::TICKS_PER_MINUTE};
}

// The cast makes each value match "%lld" whatever type the platform uses for int64_t. The pattern
// needs one "%lld" per value, and text beyond the buffer is cut off.
template <class... Args>
std::string Format(const char* pattern, Args... values) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, static_cast<long long>(values)...);
    return text;
}

Chrono::TimeSpan FromSeconds(float seconds) {
    // Computed in double, since float could not hold the tick count of longer times exactly.
    return Chrono::TimeSpan(std::llround(static_cast<double>(seconds) * DateTime::TICKS_PER_SECOND));
}

constexpr Chrono::TimeSpan ONE_TICK{1};
constexpr Chrono::TimeSpan ONE_SECOND{DateTime::TICKS_PER_SECOND};

}  // namespace

void Chrono::OnCreate() {
    m_output = GetComponent<Engine::Text>();
    if (m_output) m_output->SetText("");
    // Keeps an action that was set before creation. If just one was set the other may be empty,
    // which Tick and Finish check for.
    if (!callbacksInitialized) {
        actionAfterTick = [](TimeSpan) {};
        actionAfterFinish = [] {};
    }
}

void Chrono::SetCountDownByEndDateTime(DateTime endDateTime, bool showDays, bool useCompactFormat,
                                       bool useUltraCompactFormat) {
    _isCountDownByTimeSpan = false;
    _endDateTime = endDateTime;
    _showDays = showDays;
    _useCompactFormat = useCompactFormat;
    _useUltraCompactFormat = useUltraCompactFormat;
    SetEnabled(true);
}

void Chrono::SetCountDownByTimeSpan(TimeSpan countdown, bool showDays, bool showOnlyMinutes,
                                    bool useCompactFormat, bool useUltraCompactFormat) {
    _isCountDownByTimeSpan = true;
    _currentTimeSpan = countdown;
    // Starts the gap measurement at this call; an older stamp would make the first Update take the
    // time before the count off it.
    _lastDateTime = DateTime::Now();
    _showDays = showDays;
    _showOnlyMinutes = showOnlyMinutes;
    _useCompactFormat = useCompactFormat;
    _useUltraCompactFormat = useUltraCompactFormat;
    SetEnabled(true);
}

void Chrono::SetActionAfterTick(std::function<void(TimeSpan)> action) {
    actionAfterTick = std::move(action);
    callbacksInitialized = true;
}

void Chrono::SetActionAfterFinish(std::function<void()> action) {
    actionAfterFinish = std::move(action);
    callbacksInitialized = true;
}

void Chrono::SetPrefix(std::string text) {
    prefix = std::move(text);
    _isPrefix = true;
}

void Chrono::SetSuffix(std::string text) {
    suffix = std::move(text);
    // Prefix and suffix exclude each other: the last one set is shown and the other stays stored
    // but unused.
    _isPrefix = false;
}

void Chrono::SetFinishedText(const std::string& text) {
    SetTexts(text);
    _currentTimeSpan = TimeSpan::zero();
    // In end-date mode the next Update finds no date and disables the component, so this text
    // stays on the label.
    _endDateTime.reset();
    _lastDateTime = DateTime::Now();
}

void Chrono::SetTexts(const std::string& text) {
    if (m_output) m_output->SetText(text);
}

void Chrono::Update() {
    if (_isCountDownByTimeSpan)
        UpdateByTimeSpan();
    else
        UpdateByEndDate();
}

void Chrono::UpdateByTimeSpan() {
    const DateTime now = DateTime::Now();
    // Frame time stops while the app is suspended; the wall clock does not.
    const TimeSpan elapsed(now.ticks - _lastDateTime.ticks);
    // Catches long gaps: with 10:00 left and 30 seconds suspended, the count resumes from 9:30.
    // Shorter gaps are left to the frame time below.
    if (elapsed > ONE_SECOND) _currentTimeSpan -= elapsed;
    if (_currentTimeSpan < ONE_TICK) {
        _currentTimeSpan = TimeSpan::zero();
        SetTexts(Decorated(ZeroText()));
        Finish();
    } else {
        // The label shows the span before this frame's time is taken off, and the tick action
        // receives it after.
        SetTexts(Decorated(TimeText(_currentTimeSpan)));
        _currentTimeSpan -= FromSeconds(Engine::Time::deltaTime());
        Tick(_currentTimeSpan);
    }
    _lastDateTime = now;
}

void Chrono::UpdateByEndDate() {
    if (!_endDateTime) {
        SetEnabled(false);
        return;
    }
    // Taken from the clock anew each frame, so rounding does not add up and a suspension needs no
    // special handling.
    const TimeSpan left(_endDateTime->ticks - DateTime::Now().ticks);
    if (left >= ONE_TICK) {
        _currentTimeSpan = left;
        SetTexts(Decorated(TimeText(left)));
        Tick(left);
        return;
    }
    // Cleared before Finish so that a new count started by the action is not wiped afterwards.
    _endDateTime.reset();
    _currentTimeSpan = TimeSpan::zero();
    SetTexts(Decorated(ZeroText()));
    Finish();
    // Unless the finish action started a new count.
    if (!_endDateTime && !_isCountDownByTimeSpan) SetEnabled(false);
}

// Minutes-only wins over ultra-compact, and that over compact. For 1 day, 1 hour, 1 minute and 1
// second they give "1501:01", "1d" and, with days shown, "1d 01h 01m 01s". Without _showDays the
// last two layouts leave whole days out.
std::string Chrono::TimeText(TimeSpan left) const {
    const Parts p = Split(left);
    if (_showOnlyMinutes) return Format("%02lld:%02lld", p.totalMinutes, p.seconds);
    if (_useUltraCompactFormat) {
        if (p.days >= 1) return Format("%lldd", p.days);
        // Only the largest unit is shown, so less than a minute reads "0m".
        if (p.hours < 1) return Format("%lldm", p.minutes);
        return Format("%lldh", p.hours);
    }
    if (_useCompactFormat) {
        if (_showDays && p.days > 0)
            return Format("%lldd %02lldh %02lldm %02llds", p.days, p.hours, p.minutes, p.seconds);
        return Format("%02lldh %02lldm %02llds", p.hours, p.minutes, p.seconds);
    }
    if (_showDays) return Format("%lld:%02lld:%02lld:%02lld", p.days, p.hours, p.minutes, p.seconds);
    return Format("%02lld:%02lld:%02lld", p.hours, p.minutes, p.seconds);
}

std::string Chrono::ZeroText() const {
    // The compact flags play no part here; zero has one text per layout of days or minutes.
    if (_showOnlyMinutes) return ZERO_ONLY_MINUTES;
    return _showDays ? ZERO_WITH_DAYS : ZERO;
}

std::string Chrono::Decorated(std::string text) const {
    return _isPrefix ? prefix + text : text + suffix;
}

void Chrono::Tick(TimeSpan left) const {
    // A copy: the action may replace itself while it runs.
    if (auto action = actionAfterTick) action(left);
}

void Chrono::Finish() const {
    if (auto action = actionAfterFinish) action();
}

}  // namespace VEDErire
