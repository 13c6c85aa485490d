#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A point in time as 100-nanosecond ticks since 0001-01-01T00:00:00, with what the ticks are
// relative to. Where a time zone is needed, Unspecified counts as local in ToUniversalTime()
// and ToUnixMilliseconds(), and as UTC in ToLocalTime(). Comparisons look at ticks only.
struct DateTime {
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static DateTime UtcNow();
    static DateTime Now();
    // Replaces the clock behind UtcNow() and Now(); the function gives microseconds since the
    // Unix epoch. An empty function restores the system clock.
    static void SetUtcNowSource(std::function<int64_t()> unixMicroseconds);

    static DateTime MinValue() { return {0, DateTimeKind::Unspecified}; }
    static DateTime MaxValue() { return {MAX_TICKS, DateTimeKind::Unspecified}; }
    // A calendar date and time; nullopt (logged) when a part is out of range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    // A UTC time; values outside MinValue..MaxValue are clamped with an error log.
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    // Rounded down to the millisecond.
    int64_t ToUnixMilliseconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // These keep the kind. A result outside MinValue..MaxValue is clamped with an error log; a
    // non-finite amount leaves the value as it is, also logged. Amounts round to the nearest tick.
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // "yyyy-MM-ddTHH:mm:ss.fffffff" then "Z" for Utc, the local offset "+hh:mm"/"-hh:mm" for
    // Local, nothing for Unspecified.
    std::string ToRoundTrip() const;
    // Reads the three forms of ToRoundTrip() with 0 to 7 fractional digits. A time with an
    // offset becomes a Local time in this system's zone. nullopt (logged) for anything else.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks <=> b.ticks;
    }
};

}  // namespace Engine
