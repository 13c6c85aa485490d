/*
 * Counts the player's sessions in the preferences and passes the new figures to listeners. A
 * launch, or a return from a long enough pause, starts a short wait, after which the counters go
 * up and the event goes out. Pauses and quits store the date from which the next check measures
 * the time away. Dates are kept as text that packs ticks and kind into one 64-bit value.
 */
#include "Games/Blocks/SessionManager.h"

#include <charconv>

#include "Engine/Storage/Preferences.h"

namespace QNU {

using Engine::DateTime;
using Engine::Preferences;

namespace {

// The kind takes the top two bits and the ticks the 62 below.
constexpr int KIND_SHIFT = 62;
constexpr int64_t TICKS_MASK = (int64_t{1} << KIND_SHIFT) - 1;

std::optional<DateTime> Stored(const char* key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    return SessionManager::Unpack(Preferences::GetString(key));
}

double SecondsSince(const std::optional<DateTime>& then, const DateTime& now) {
    if (!then) return 0;  // a missing date counts as now
    return static_cast<double>(now.ticks - then->ticks) / static_cast<double>(DateTime::TICKS_PER_SECOND);
}

}  // namespace

std::string SessionManager::Pack(const DateTime& date) {
    const uint64_t packed = static_cast<uint64_t>(date.ticks & TICKS_MASK) |
                            (static_cast<uint64_t>(date.kind) << KIND_SHIFT);
    return std::to_string(static_cast<int64_t>(packed));
}

// Accepts only text that is one whole number. Kind 2 sets the sign bit, so its text is negative,
// and the shift has to work on unsigned bits to give 2 back and not -2.
std::optional<DateTime> SessionManager::Unpack(const std::string& text) {
    int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto bits = static_cast<uint64_t>(packed);
    const auto kind = static_cast<int>(bits >> KIND_SHIFT);
    if (kind > 2) return std::nullopt;
    DateTime date;
    date.ticks = static_cast<int64_t>(bits) & TICKS_MASK;
    date.kind = static_cast<Engine::DateTimeKind>(kind);
    return date;
}

// For 1 March 2023 the sum is 1 + 31 + 28 = 60, so the key ends in "_2023_60".
std::string SessionManager::DayKey(const DateTime& date) {
    int dayOfYear = date.Day();
    for (int month = 1; month < date.Month(); ++month) dayOfYear += DateTime::DaysInMonth(date.Year(), month);
    return "currentSessionOfDay_" + std::to_string(date.Year()) + "_" + std::to_string(dayOfYear);
}

void SessionManager::Start() {
    if (!Preferences::HasKey(FIRST_OPEN_KEY)) Preferences::SetString(FIRST_OPEN_KEY, Pack(DateTime::Now()));
    StartRoutine(CheckLater());
}

void SessionManager::OnApplicationPause(bool paused) {
    if (paused) {
        isFreshLauched = false;
        const std::string now = Pack(DateTime::Now());
        Preferences::SetString(LAST_PAUSE_KEY, now);
        Preferences::SetString(LAST_ACCESSED_KEY, now);
        return;
    }
    // The flag holds until the first pause, so a resume call at launch does not start a second
    // check beside the one from Start.
    if (isFreshLauched) return;
    if (const std::optional<DateTime> pausedAt = Stored(LAST_PAUSE_KEY))
        if (SecondsSince(pausedAt, DateTime::Now()) < backgroundThreshHoldTimeSpan) return;
    StartRoutine(CheckLater());
}

void SessionManager::OnApplicationQuit() {
    Preferences::SetString(LAST_ACCESSED_KEY, Pack(DateTime::Now()));
}

Engine::Routine SessionManager::CheckLater() {
    co_await Engine::WaitSeconds(CHECK_DELAY);
    CheckSession();
}

void SessionManager::CheckSession() {
    const DateTime now = DateTime::Now();
    const int sessions = Preferences::GetInt(SESSION_COUNT_KEY, 0) + 1;
    Preferences::SetInt(SESSION_COUNT_KEY, sessions);
    Preferences::DeleteKey(LAST_PAUSE_KEY);
    const std::string dayKey = DayKey(now);
    const int today = Preferences::GetInt(dayKey, 0) + 1;
    Preferences::SetInt(dayKey, today);
    // The last access date comes from the latest pause or quit; on a first run there is none and
    // the duration is 0.
    currentSessionInfo = {sessions, today, SecondsSince(Stored(LAST_ACCESSED_KEY), now),
                          SecondsSince(Stored(FIRST_OPEN_KEY), now)};
    OnSessionUpdatedEvent.Invoke(currentSessionInfo);
}

}  // namespace QNU
