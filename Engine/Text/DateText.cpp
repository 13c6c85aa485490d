/*
 * Parses date text with a forward-only cursor: a date, then an optional time, then an optional
 * zone. Leftover text fails the whole parse, and the ranges of date and time are checked only
 * after the syntax has matched. A zoned time is moved to UTC ticks and then to Local, while an
 * unzoned one is returned as built.
 */
#include "Engine/Text/DateText.h"

#include <cstdint>

namespace Engine::Text {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_at >= m_text.size(); }
    // The '\0' given at the end matches no digit or separator, so the parser needs no length
    // checks of its own.
    char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++m_at;
        return true;
    }
    // Exactly `count` digits.
    bool Digits(int count, int& out) {
        out = 0;
        for (int i = 0; i < count; ++i) {
            char c = Peek();
            if (c < '0' || c > '9') return false;
            out = out * 10 + (c - '0');
            ++m_at;
        }
        return true;
    }
    bool IsDigit() const { return Peek() >= '0' && Peek() <= '9'; }
    void Skip() { ++m_at; }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
    Reader in(Trim(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!in.Digits(4, year) || !in.Take('-') || !in.Digits(2, month) || !in.Take('-') || !in.Digits(2, day))
        return std::nullopt;
    int64_t fraction = 0;
    bool hasTime = false;
    if (in.Take('T') || in.Take(' ')) {
        hasTime = true;
        if (!in.Digits(2, hour) || !in.Take(':') || !in.Digits(2, minute)) return std::nullopt;
        if (in.Take(':')) {
            if (!in.Digits(2, second)) return std::nullopt;
            if (in.Take('.')) {
                if (!in.IsDigit()) return std::nullopt;
                int digits = 0;
                while (in.IsDigit()) {
                    if (digits < 7) {
                        fraction = fraction * 10 + (in.Peek() - '0');
                        ++digits;
                    }
                    in.Skip();
                }
                // Pads to seven digits, which makes the fraction a count of 100 ns ticks: ".25"
                // reads as 25 and becomes 2500000.
                for (; digits < 7; ++digits) fraction *= 10;
            }
        }
    }
    bool zoned = false;
    int64_t offsetMinutes = 0;
    // A zone counts only after a time: in "2024-05-01Z" the Z stays unread and the AtEnd check
    // below rejects the text.
    if (hasTime && (in.Take('Z') || in.Take('z'))) {
        zoned = true;
    } else if (hasTime && (in.Peek() == '+' || in.Peek() == '-')) {
        bool negative = in.Peek() == '-';
        in.Skip();
        int hours = 0, minutes = 0;
        if (!in.Digits(2, hours)) return std::nullopt;
        // With no digit after the hours the minutes stay 0, so "+02" passes; "-0130" reads 01 and
        // then 30.
        if (in.Take(':')) {
            if (!in.Digits(2, minutes)) return std::nullopt;
        } else if (in.IsDigit() && !in.Digits(2, minutes)) {
            return std::nullopt;
        }
        if (hours > 14 || minutes > 59) return std::nullopt;
        zoned = true;
        offsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
    }
    if (!in.AtEnd()) return std::nullopt;

    // The month is checked before DaysInMonth sees it, as && stops at the first failure.
    bool valid = year >= 1 && month >= 1 && month <= 12 && day >= 1 &&
                 day <= DateTime::DaysInMonth(year, month) && hour < 24 && minute < 60 && second < 60;
    if (!valid) return std::nullopt;
    std::optional<DateTime> parsed = DateTime::FromParts(year, month, day, hour, minute, second);
    if (!parsed) return std::nullopt;
    DateTime value = parsed->AddTicks(fraction);
    if (!zoned) return value;
    // The offset says how far the written time is ahead of UTC, so it is subtracted: 12:00+02:00
    // is 10:00 UTC. Near either end of the calendar this can leave the tick range.
    int64_t utcTicks = value.ticks - offsetMinutes * DateTime::TICKS_PER_MINUTE;
    if (utcTicks < 0 || utcTicks > DateTime::MAX_TICKS) return std::nullopt;
    return DateTime{utcTicks, DateTimeKind::Utc}.ToLocalTime();
}

}  // namespace Engine::Text
