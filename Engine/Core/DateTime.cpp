/*
 * Keeps a date as a count of 100 ns ticks since 0001-01-01 with a kind, and works out calendar
 * fields when they are asked for. Arithmetic and conversions go through Clamped, which logs a
 * result out of range and returns the nearest bound, whereas FromParts and ParseRoundTrip return
 * nothing for invalid input. Moving between UTC and local time asks the C library for the offset
 * at the instant concerned. The current time comes from the system clock or from a replaceable
 * source guarded by a mutex.
 */
#include "Engine/Core/DateTime.h"

#include "Engine/Core/Log.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>

namespace Engine {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t EPOCH_DAYS = DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY;
// These bounds are compared with the input before it is multiplied into ticks, so the product
// cannot overflow.
constexpr int64_t MIN_UNIX_MILLISECONDS = -DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_MILLISECOND;
constexpr int64_t MAX_UNIX_MILLISECONDS =
    (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_MILLISECOND;

// Rounds toward negative infinity where C++ division rounds toward zero, so that times before an
// epoch fall into the right day or second. FloorDiv(-1, 86400) is -1, and FloorMod(-1, 86400) is
// 86399.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
constexpr int64_t FloorMod(int64_t a, int64_t b) {
    return a - FloorDiv(a, b) * b;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (Hinnant's algorithms).
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last.
    year -= month <= 2;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // Gives the day within the March-based year from 0: 1 March is 0, and 29 February is (153 * 11
    // + 2) / 5 + 28 = 365.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 is the distance from 0000-03-01 to
    // 1970-01-01. For 1970-01-01 the era is 4 and dayOfEra is 135080, so 584388 + 135080 - 719468
    // = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

constexpr Civil CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that dividing by 365 gives the year. On the last day of an era,
    // 146096 - 100 + 4 - 1 = 145999 gives year 399; without the last term it would be 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Reverses the month formula of DaysFromCivil: day 365 gives (1825 + 2) / 153 = 11, which is
    // February, and the next line makes it 365 - 337 + 1 = 29.
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February move back into the calendar year that DaysFromCivil took them out of.
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(1, 1, 1) == -EPOCH_DAYS);
static_assert(CivilFromDays(-EPOCH_DAYS).year == 1);

Civil DateOf(int64_t ticks) {
    return CivilFromDays(FloorDiv(ticks, DateTime::TICKS_PER_DAY) - EPOCH_DAYS);
}
int64_t TimeOfDay(int64_t ticks) {
    return FloorMod(ticks, DateTime::TICKS_PER_DAY);
}

int64_t DateToTicks(int year, int month, int day) {
    return (DaysFromCivil(year, month, day) + EPOCH_DAYS) * DateTime::TICKS_PER_DAY;
}

// Callers pass -1 or INT64_MAX when the real result is too far out to compute, which selects the
// lower or the upper bound.
DateTime Clamped(int64_t ticks, DateTimeKind kind, const char* operation) {
    if (ticks < 0 || ticks > DateTime::MAX_TICKS) {
        Debug::LogError(std::string("DateTime: ") + operation +
                        " goes outside 0001-01-01..9999-12-31; the result is clamped");
        ticks = ticks < 0 ? 0 : DateTime::MAX_TICKS;
    }
    return {ticks, kind};
}

// Adds without wrapping, so that an overflow shows as a value out of range.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    // An addition overflows only when both values have the same sign, so the sign of b tells the
    // direction.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

DateTime AddUnits(const DateTime& value, double amount, int64_t ticksPerUnit, const char* operation) {
    if (!std::isfinite(amount)) {
        Debug::LogError(std::string("DateTime: ") + operation +
                        " was given a value that is not finite; ignored");
        return value;
    }
    // Whole units and the fraction apart keep precision that one product in double would lose.
    double whole = std::trunc(amount);
    // Keeps the product below within about one unit of MAX_TICKS, so neither the cast nor the
    // multiplication can overflow. Smaller overshoots are left to Clamped.
    const double limit = static_cast<double>(DateTime::MAX_TICKS / ticksPerUnit) + 1;
    if (std::fabs(whole) > limit) return Clamped(amount > 0 ? INT64_MAX : -1, value.kind, operation);
    // For 1.5 seconds this is 1 * 10,000,000 plus 5,000,000 ticks, with the fraction rounded to
    // the nearest tick.
    int64_t delta = static_cast<int64_t>(whole) * ticksPerUnit +
                    std::llround((amount - whole) * static_cast<double>(ticksPerUnit));
    return Clamped(SaturatingAdd(value.ticks, delta), value.kind, operation);
}

// Seconds east of UTC that local time is at this UTC instant.
int64_t LocalOffsetAtUtc(int64_t unixSeconds) {
    // localtime_r need not notice a changed TZ by itself.
    ::tzset();
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return 0;
    // timegm reads the local fields as if they were UTC, so the difference is the offset: at
    // instant 0 in a zone one hour east, the fields say 01:00 and the result is 3600. A failed
    // conversion counts as offset 0.
    return static_cast<int64_t>(::timegm(&local)) - unixSeconds;
}

// The offset that applies to a local wall-clock time. In a gap (clocks jump forward) the
// offset before the jump is used; in an overlap, whichever of the two the first guess lands on.
int64_t LocalOffsetAtLocal(int64_t localUnixSeconds) {
    // The first guess reads the local time as if it were UTC, which can land on the wrong side of
    // a clock change. Say the offset goes from +1 h to +2 h at 01:00 UTC. Local 01:30 guesses +2
    // h, but 23:30 UTC the day before has +1 h. Checking that, 01:30 less 1 h is 00:30 UTC, which
    // still has +1 h, so +1 h is returned.
    int64_t guess = LocalOffsetAtUtc(localUnixSeconds);
    int64_t actual = LocalOffsetAtUtc(localUnixSeconds - guess);
    if (actual == guess) return guess;
    if (LocalOffsetAtUtc(localUnixSeconds - actual) == actual) return actual;
    return guess;
}

int64_t UnixSeconds(int64_t ticks) {
    // Floors, so that half a second before 1970 belongs to second -1 and not to second 0.
    return FloorDiv(ticks - DateTime::UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND);
}

struct ClockState {
    std::mutex mutex;
    // Shared, so that a caller in UtcNow can finish with the old source while another thread
    // replaces it.
    std::shared_ptr<const std::function<int64_t()>> source;
};

ClockState& Clock() {
    static ClockState state;
    return state;
}

// A cursor over the text that moves only forward. Char consumes nothing on a mismatch, so optional
// characters can be tried in turn, but Digits may stop partway and its failure must end the parse.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool Digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i) {
            if (m_pos >= m_text.size() || m_text[m_pos] < '0' || m_text[m_pos] > '9') return false;
            out = out * 10 + (m_text[m_pos++] - '0');
        }
        return true;
    }
    bool Char(char c) {
        if (m_pos >= m_text.size() || m_text[m_pos] != c) return false;
        ++m_pos;
        return true;
    }
    // Up to seven digits as ticks; the count read goes to digits.
    int64_t Fraction(int& digits) {
        int64_t value = 0;
        digits = 0;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            // An eighth digit stops the reading with digits at 8, which ParseRoundTrip then
            // refuses.
            if (++digits > 7) return 0;
            value = value * 10 + (m_text[m_pos++] - '0');
        }
        // Pads to seven places: ".25" reads as 25 and becomes 2,500,000 ticks.
        for (int i = digits; i < 7; ++i) value *= 10;
        return value;
    }
    bool AtEnd() const { return m_pos == m_text.size(); }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::optional<DateTime> Reject(std::string_view text, const char* reason) {
    // Logs at most 64 bytes and replaces control characters, so that bad input cannot flood the
    // log or split its line.
    std::string shown(text.substr(0, 64));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    Debug::LogWarning("DateTime: \"" + shown + "\" is not a round-trip date and time: " + reason);
    return std::nullopt;
}

}  // namespace

DateTime DateTime::UtcNow() {
    std::shared_ptr<const std::function<int64_t()>> source;
    {
        ClockState& c = Clock();
        std::lock_guard lock(c.mutex);
        // Copied under the lock but called after it is released, so a source that itself calls
        // SetUtcNowSource does not deadlock.
        source = c.source;
    }
    if (source) {
        int64_t micros = (*source)();
        // The limits are in microseconds, at 10 ticks each, and are tested before the
        // multiplication.
        const int64_t limit = (MAX_TICKS - UNIX_EPOCH_TICKS) / 10;
        if (micros < -UNIX_EPOCH_TICKS / 10 || micros > limit) {
            return Clamped(micros < 0 ? -1 : INT64_MAX, DateTimeKind::Utc, "the clock");
        }
        return {UNIX_EPOCH_TICKS + micros * 10, DateTimeKind::Utc};
    }
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
    return {UNIX_EPOCH_TICKS + ticks, DateTimeKind::Utc};
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

void DateTime::SetUtcNowSource(std::function<int64_t()> unixMicroseconds) {
    ClockState& c = Clock();
    std::lock_guard lock(c.mutex);
    // An empty function clears the source, and UtcNow goes back to the system clock.
    c.source = unixMicroseconds
                   ? std::make_shared<const std::function<int64_t()>>(std::move(unixMicroseconds))
                   : nullptr;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // Hour 24 and second 60 are refused, so neither end-of-day midnight nor leap seconds can be
    // expressed.
    bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                 day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                 second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
    if (!valid) {
        char text[96];
        std::snprintf(text, sizeof(text), "DateTime: %d-%d-%d %d:%d:%d.%d is not a valid date and time", year,
                      month, day, hour, minute, second, millisecond);
        Debug::LogError(text);
        return std::nullopt;
    }
    return DateTime{DateToTicks(year, month, day) + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE +
                        second * TICKS_PER_SECOND + millisecond * TICKS_PER_MILLISECOND,
                    kind};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    if (milliseconds < MIN_UNIX_MILLISECONDS || milliseconds > MAX_UNIX_MILLISECONDS) {
        return Clamped(milliseconds < 0 ? -1 : INT64_MAX, DateTimeKind::Utc, "FromUnixMilliseconds");
    }
    return {UNIX_EPOCH_TICKS + milliseconds * TICKS_PER_MILLISECOND, DateTimeKind::Utc};
}

int64_t DateTime::ToUnixMilliseconds() const {
    // Values that are not UTC are converted first. Flooring makes one tick before 1970 give -1 and
    // not 0.
    return FloorDiv(ToUniversalTime().ticks - UNIX_EPOCH_TICKS, TICKS_PER_MILLISECOND);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With 0 days, no day of an invalid month can pass the range checks of the callers.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(ticks).year);
}
int DateTime::Month() const {
    return DateOf(ticks).month;
}
int DateTime::Day() const {
    return DateOf(ticks).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks) / TICKS_PER_HOUR);
}
int DateTime::Minute() const {
    // Whole minutes since midnight, then the rest within the hour: 13:45 is 825, and 825 % 60 is
    // 45.
    return static_cast<int>(TimeOfDay(ticks) / TICKS_PER_MINUTE % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks) / TICKS_PER_SECOND % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay(ticks) / TICKS_PER_MILLISECOND % 1000);
}

DateTime DateTime::AddTicks(int64_t value) const {
    return Clamped(SaturatingAdd(ticks, value), kind, "AddTicks");
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(*this, value, TICKS_PER_MILLISECOND, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double value) const {
    return AddUnits(*this, value, TICKS_PER_SECOND, "AddSeconds");
}
DateTime DateTime::AddMinutes(double value) const {
    return AddUnits(*this, value, TICKS_PER_MINUTE, "AddMinutes");
}
DateTime DateTime::AddHours(double value) const {
    return AddUnits(*this, value, TICKS_PER_HOUR, "AddHours");
}
DateTime DateTime::AddDays(double value) const {
    return AddUnits(*this, value, TICKS_PER_DAY, "AddDays");
}

DateTime DateTime::ToUniversalTime() const {
    // Any other kind, Unspecified included, is taken as local time.
    if (kind == DateTimeKind::Utc) return *this;
    int64_t offset = LocalOffsetAtLocal(UnixSeconds(ticks));
    return Clamped(ticks - offset * TICKS_PER_SECOND, DateTimeKind::Utc, "ToUniversalTime");
}

DateTime DateTime::ToLocalTime() const {
    // Here an Unspecified value is taken as UTC, the opposite of ToUniversalTime.
    if (kind == DateTimeKind::Local) return *this;
    int64_t offset = LocalOffsetAtUtc(UnixSeconds(ticks));
    return Clamped(ticks + offset * TICKS_PER_SECOND, DateTimeKind::Local, "ToLocalTime");
}

std::string DateTime::ToRoundTrip() const {
    Civil date = DateOf(ticks);
    int64_t time = TimeOfDay(ticks);
    char text[48];
    // The fraction always has seven digits, one per tick, so no precision is lost in the text.
    int length = std::snprintf(
        text, sizeof(text), "%04lld-%02d-%02dT%02d:%02d:%02d.%07lld", static_cast<long long>(date.year),
        date.month, date.day, static_cast<int>(time / TICKS_PER_HOUR),
        static_cast<int>(time / TICKS_PER_MINUTE % 60), static_cast<int>(time / TICKS_PER_SECOND % 60),
        static_cast<long long>(time % TICKS_PER_SECOND));
    std::string result(text, static_cast<std::size_t>(length));
    if (kind == DateTimeKind::Utc) {
        result += 'Z';
    } else if (kind == DateTimeKind::Local) {
        // The sign is written apart from the digits, so -90 minutes becomes "-01:30".
        int64_t minutes = LocalOffsetAtLocal(UnixSeconds(ticks)) / 60;
        char offset[16];
        std::snprintf(offset, sizeof(offset), "%c%02d:%02d", minutes < 0 ? '-' : '+',
                      static_cast<int>(std::llabs(minutes) / 60), static_cast<int>(std::llabs(minutes) % 60));
        result += offset;
    }
    return result;
}

// The suffix decides the kind: none gives Unspecified, "Z" gives Utc, and an offset gives the same
// instant in this machine's local time. Each failure is logged as a warning with its reason.
std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    Reader in(text);
    int year, month, day, hour, minute, second;
    if (!in.Digits(4, year) || !in.Char('-') || !in.Digits(2, month) || !in.Char('-') || !in.Digits(2, day)) {
        return Reject(text, "expected a date as yyyy-MM-dd");
    }
    if (!in.Char('T') || !in.Digits(2, hour) || !in.Char(':') || !in.Digits(2, minute) || !in.Char(':') ||
        !in.Digits(2, second)) {
        return Reject(text, "expected a time as THH:mm:ss");
    }
    int64_t fraction = 0;
    // The fraction may be left out, but a point must be followed by at least one digit.
    if (in.Char('.')) {
        int digits = 0;
        fraction = in.Fraction(digits);
        if (digits == 0 || digits > 7) return Reject(text, "expected 1 to 7 fractional digits");
    }
    // Four digits cannot exceed 9999, so the year needs only its lower bound checked; "0000" is
    // refused here.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return Reject(text, "no such date");
    }
    if (hour > 23 || minute > 59 || second > 59) return Reject(text, "no such time of day");
    int64_t ticks = DateToTicks(year, month, day) + hour * TICKS_PER_HOUR + minute * TICKS_PER_MINUTE +
                    second * TICKS_PER_SECOND + fraction;

    if (in.AtEnd()) return DateTime{ticks, DateTimeKind::Unspecified};
    if (in.Char('Z')) {
        if (!in.AtEnd()) return Reject(text, "unexpected text after \"Z\"");
        return DateTime{ticks, DateTimeKind::Utc};
    }
    int sign = in.Char('+') ? 1 : in.Char('-') ? -1 : 0;
    int offsetHours, offsetMinutes;
    if (sign == 0 || !in.Digits(2, offsetHours) || !in.Char(':') || !in.Digits(2, offsetMinutes) ||
        !in.AtEnd()) {
        return Reject(text, "expected the end, \"Z\" or an offset as +hh:mm");
    }
    if (offsetHours > 14 || offsetMinutes > 59 || (offsetHours == 14 && offsetMinutes > 0)) {
        return Reject(text, "the offset is outside -14:00..+14:00");
    }
    // A time east of UTC is ahead of it, so the offset is subtracted: 12:00+02:00 is 10:00 UTC.
    int64_t utc = ticks - sign * (offsetHours * TICKS_PER_HOUR + offsetMinutes * TICKS_PER_MINUTE);
    // A valid date can still leave the range through its offset, as 0001-01-01T00:00:00+01:00
    // does. It is rejected here, not clamped.
    if (utc < 0 || utc > MAX_TICKS) return Reject(text, "the instant is outside 0001-01-01..9999-12-31");
    return DateTime{utc, DateTimeKind::Utc}.ToLocalTime();
}

}  // namespace Engine
