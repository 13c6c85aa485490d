/*
 * Pins down how DateTime counts, prints, parses, shifts and converts time, mostly against ticks
 * and texts written out by hand. A value is a number of 100 ns ticks since 0001-01-01 plus a kind,
 * and the kind decides the suffix in the text and the direction of zone conversions. Three pieces
 * of process-wide state matter here: the TZ variable, the replaceable clock and the log. Tests set
 * the zone through a scoped object, the fixture puts the clock back, and LogCapture counts the
 * messages. Rejected text is expected to log a warning, while bad arguments and clamped results
 * log an error.
 */
#include "Engine/Core/DateTime.h"

#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace Engine {

// GoogleTest finds this through argument-dependent lookup, so it has to stand in Engine and not in
// the unnamed namespace below. It prints the kind as well, because equality ignores it and a
// failure could otherwise be hard to read.
void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.ToRoundTrip() << " (" << value.ticks << " ticks, kind " << static_cast<int>(value.kind)
         << ")";
}

namespace {

using Testing::EnvVar;
using Testing::LogCapture;

// The last seven digits are the fraction of the second, chosen so that each decimal place differs
// and a lost or shifted digit shows up.
constexpr int64_t SAMPLE_TICKS = 639'340'786'591'234'567;  // 2026-12-28T18:17:39.1234567
// The same instant without its fraction: (SAMPLE_TICKS - 1'234'567 - UNIX_EPOCH_TICKS) /
// 10'000'000.
constexpr int64_t SAMPLE_UNIX_SECONDS = 1'798'481'859;

DateTime Utc(int64_t ticks) {
    return {ticks, DateTimeKind::Utc};
}

// Runs a test in a fixed time zone given as a POSIX TZ string, so no zone database is needed.
class TimeZone {
public:
    // m_env is built before this body runs, so tzset reads the new TZ; without the call the C
    // library could go on using the zone it had read earlier.
    explicit TimeZone(const char* tz) : m_env("TZ", tz) { ::tzset(); }
    ~TimeZone() { ::tzset(); }

private:
    EnvVar m_env;
};

class DateTimeTests : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves a test early, so a clock that captured a local variable of
    // that test can't be called afterwards. An empty source means the system clock.
    void TearDown() override { DateTime::SetUtcNowSource({}); }
};

TEST_F(DateTimeTests, KnownValues) {
    EXPECT_EQ(DateTime::UNIX_EPOCH_TICKS, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0), DateTime::FromParts(1970, 1, 1));
    // Checked apart from the line above, since == compares ticks alone and would pass with the
    // wrong kind.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MinValue().ticks, 0);
    // The last tick of the year 9999; one more would need a five-digit year.
    EXPECT_EQ(DateTime::MaxValue().ticks, 3'155'378'975'999'999'999);
    // An unspecified kind prints no suffix, where Utc prints Z and Local prints an offset.
    EXPECT_EQ(DateTime::MinValue().ToRoundTrip(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::MaxValue().ToRoundTrip(), "9999-12-31T23:59:59.9999999");

    DateTime sample = Utc(SAMPLE_TICKS);
    EXPECT_EQ(sample.ToRoundTrip(), "2026-12-28T18:17:39.1234567Z");
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-12-28T18:17:39.1234567Z"), sample);
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-12-28T18:17:39.1234567Z")->kind, DateTimeKind::Utc);
    // A millisecond is 10'000 ticks, so the fraction of 1'234'567 ticks counts as 123 and the
    // remaining 4'567 are dropped.
    EXPECT_EQ(sample.ToUnixMilliseconds(), SAMPLE_UNIX_SECONDS * 1000 + 123);
    EXPECT_EQ(sample.Year(), 2026);
    EXPECT_EQ(sample.Month(), 12);
    EXPECT_EQ(sample.Day(), 28);
    EXPECT_EQ(sample.Hour(), 18);
    EXPECT_EQ(sample.Minute(), 17);
    EXPECT_EQ(sample.Second(), 39);
    EXPECT_EQ(sample.Millisecond(), 123);
}

TEST_F(DateTimeTests, CalendarDatesFormatAndParseBack) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        int64_t ticks;
        const char* text;
    };
    // The rows sit on the edges of the calendar: both ends of the range, the day after February in
    // 1900, which had no 29th, the 29th in 2000, which did, and the last millisecond before the
    // Unix epoch.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, "0001-01-01T00:00:00.0000000"},
        {1900, 3, 1, 0, 0, 0, 0, 599'317'056'000'000'000, "1900-03-01T00:00:00.0000000"},
        {1969, 12, 31, 23, 59, 59, 999, 621'355'967'999'990'000, "1969-12-31T23:59:59.9990000"},
        {2000, 2, 29, 23, 59, 59, 999, 630'874'655'999'990'000, "2000-02-29T23:59:59.9990000"},
        {2024, 2, 29, 12, 0, 0, 0, 638'448'048'000'000'000, "2024-02-29T12:00:00.0000000"},
        {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000, "9999-12-31T23:59:59.9990000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<DateTime> value =
            DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        // The lines below dereference value, so a missing one must end the test here.
        ASSERT_TRUE(value);
        EXPECT_EQ(value->ticks, c.ticks);
        EXPECT_EQ(value->ToRoundTrip(), c.text);
        EXPECT_EQ(DateTime::ParseRoundTrip(c.text), value);
        // Text without Z or an offset says nothing about its zone, and the parser doesn't guess
        // one.
        EXPECT_EQ(DateTime::ParseRoundTrip(c.text)->kind, DateTimeKind::Unspecified);
        EXPECT_EQ(value->Year(), c.year);
        EXPECT_EQ(value->Month(), c.month);
        EXPECT_EQ(value->Day(), c.day);
        EXPECT_EQ(value->Hour(), c.hour);
        EXPECT_EQ(value->Minute(), c.minute);
        EXPECT_EQ(value->Second(), c.second);
        EXPECT_EQ(value->Millisecond(), c.millisecond);
    }
}

TEST_F(DateTimeTests, EveryDayOfFourCenturiesSurvivesTheCalendarRoundTrip) {
    // 1600..2000 covers every leap-year rule; each day must follow the one before it.
    DateTime day = *DateTime::FromParts(1600, 1, 1);
    int year = 1600, month = 1, date = 1;
    // 400 years hold 400 * 365 + 97 = 146'097 days: 100 years divisible by 4, less the 4
    // centuries, plus the one divisible by 400.
    for (int i = 0; i < 146097; ++i) {
        ASSERT_EQ(day.Year(), year);
        ASSERT_EQ(day.Month(), month);
        ASSERT_EQ(day.Day(), date);
        day = day.AddDays(1);
        // The expected date is counted by hand, apart from the tick arithmetic. In February 1600
        // the 29th steps to 30, which is more than 29, so the date becomes 1 March.
        if (++date > DateTime::DaysInMonth(year, month)) {
            date = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    EXPECT_EQ(day, DateTime::FromParts(2000, 1, 1));
}

TEST_F(DateTimeTests, LeapYears) {
    const std::pair<int, bool> years[] = {{1, false},    {4, true},    {100, false},  {400, true},
                                          {1900, false}, {2000, true}, {2023, false}, {2024, true},
                                          {2100, false}, {2400, true}, {9996, true},  {9999, false}};
    for (const auto& [year, leap] : years) {
        EXPECT_EQ(DateTime::IsLeapYear(year), leap) << year;
        EXPECT_EQ(DateTime::DaysInMonth(year, 2), leap ? 29 : 28) << year;
    }
    // A month outside 1 to 12 yields 0 days, so no day number can pass a check against it.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 0), 0);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);

    LogCapture log;
    EXPECT_TRUE(DateTime::ParseRoundTrip("2024-02-29T00:00:00Z"));
    EXPECT_FALSE(DateTime::ParseRoundTrip("2023-02-29T00:00:00Z"));
    EXPECT_FALSE(DateTime::ParseRoundTrip("1900-02-29T00:00:00Z"));
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    // The two rejected texts each warn, while the failed FromParts logs the one error; the valid
    // 2024 date adds nothing.
    EXPECT_EQ(log.Warnings(), 2);
    EXPECT_EQ(log.Errors(), 1);

    // The same 24 hours from noon on the 28th end on the 29th in a leap year and on 1 March in an
    // ordinary one.
    EXPECT_EQ(DateTime::FromParts(2024, 2, 28, 12)->AddHours(24).ToRoundTrip(),
              "2024-02-29T12:00:00.0000000");
    EXPECT_EQ(DateTime::FromParts(2023, 2, 28, 12)->AddHours(24).ToRoundTrip(),
              "2023-03-01T12:00:00.0000000");
}

TEST_F(DateTimeTests, FractionalDigitsFromZeroToSeven) {
    // The digits are read as the leading places of seven, so .1 is 1'000'000 ticks and not 1; only
    // .0000001 is a single tick.
    const std::pair<const char*, int64_t> cases[] = {
        {"2026-12-28T18:17:39Z", 0},
        {"2026-12-28T18:17:39.1Z", 1'000'000},
        {"2026-12-28T18:17:39.12Z", 1'200'000},
        {"2026-12-28T18:17:39.123Z", 1'230'000},
        {"2026-12-28T18:17:39.0000001Z", 1},
        {"2026-12-28T18:17:39.1234567Z", 1'234'567},
        {"2026-12-28T18:17:39.9999999Z", 9'999'999},
    };
    const int64_t whole = SAMPLE_TICKS - 1'234'567;
    for (const auto& [text, fraction] : cases) {
        std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->ticks, whole + fraction) << text;
    }
}

TEST_F(DateTimeTests, MalformedTextIsRejectedWithAWarning) {
    // Each entry breaks one part of the format: separators, letter case, stray spaces, digit
    // counts, field ranges or the offset. Offsets need the form +hh:mm and end at 14:00, so 14:01
    // fails. The two entries at the ends of the range are well formed, but their offsets move the
    // UTC instant before year 1 or past 9999.
    const char* rejected[] = {
        "",
        "2026-12-28",
        "2026-12-28T18:17",
        "2026-12-28 18:17:39Z",
        "2026-12-28t18:17:39Z",
        "2026-12-28T18:17:39z",
        "2026-12-28T18:17:39.Z",
        "2026-12-28T18:17:39.12345678Z",
        "2026-12-28T18:17:39,123Z",
        "2026-12-28T18:17:39.123 Z",
        "2026-12-28T18:17:39Z ",
        " 2026-12-28T18:17:39Z",
        "2026-12-28T18:17:39ZZ",
        "2026-1-28T18:17:39Z",
        "26-12-28T18:17:39Z",
        "+2026-12-28T18:17:39Z",
        "20261-12-28T18:17:39Z",
        "2026-12-28T8:17:39Z",
        "0000-01-01T00:00:00Z",
        "2026-00-10T00:00:00Z",
        "2026-13-10T00:00:00Z",
        "2026-12-00T00:00:00Z",
        "2026-12-32T00:00:00Z",
        "2026-04-31T00:00:00Z",
        "2026-12-28T24:00:00Z",
        "2026-12-28T23:60:00Z",
        "2026-12-28T23:59:60Z",
        "2026-12-28T18:17:39+2:00",
        "2026-12-28T18:17:39+02:0",
        "2026-12-28T18:17:39+0200",
        "2026-12-28T18:17:39+02",
        "2026-12-28T18:17:39+15:00",
        "2026-12-28T18:17:39+14:01",
        "2026-12-28T18:17:39+02:60",
        "2026-12-28T18:17:39*02:00",
        "2026-12-28T18:17:39Z+02:00",
        "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-01:00",
        "2026-12-28T18:17:39.-1Z",
        "\xef\xbc\x92\xef\xbc\x90\xef\xbc\x92\xef\xbc\x96-12-28T18:17:39Z",
    };
    for (const char* text : rejected) {
        // A fresh capture for each text ties the single warning to that text.
        LogCapture log;
        EXPECT_EQ(DateTime::ParseRoundTrip(text), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(log.Warnings(), 1) << '"' << text << '"';
    }
    LogCapture log;
    // The length of 21 takes in the NUL after the Z. As a plain C string the text would end before
    // it and be accepted.
    EXPECT_EQ(DateTime::ParseRoundTrip(std::string_view("2026-12-28T18:17:39Z\0", 21)), std::nullopt);
    EXPECT_EQ(log.Warnings(), 1);
}

TEST_F(DateTimeTests, UnixMillisecondsRoundTripAndRoundDown) {
    // The last two are the first and the last whole millisecond DateTime can hold, and -1 checks
    // the far side of the epoch.
    const int64_t cases[] = {0, 1, -1, 1'798'481'859'123, -62'135'596'800'000, 253'402'300'799'999};
    for (int64_t ms : cases) {
        DateTime value = DateTime::FromUnixMilliseconds(ms);
        EXPECT_EQ(value.ToUnixMilliseconds(), ms) << ms;
        EXPECT_EQ(value.kind, DateTimeKind::Utc);
    }
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToRoundTrip(), "1969-12-31T23:59:59.9990000Z");
    // Sub-millisecond ticks round toward the past on both sides of the epoch.
    EXPECT_EQ(Utc(DateTime::UNIX_EPOCH_TICKS + 9'999).ToUnixMilliseconds(), 0);
    // One tick before the epoch is -0.0001 ms, which must become -1; plain integer division would
    // cut it to 0.
    EXPECT_EQ(Utc(DateTime::UNIX_EPOCH_TICKS - 1).ToUnixMilliseconds(), -1);

    LogCapture log;
    // Milliseconds out of range are clamped to the nearer end and logged as an error. The second
    // value lies just one millisecond before year 1.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::max()).ticks, DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-62'135'596'800'001).ticks, 0);
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(DateTimeTests, AddingTimeRoundsToTicksKeepsKindAndClampsAtTheEnds) {
    DateTime start = Utc(SAMPLE_TICKS);
    EXPECT_EQ(start.AddSeconds(1.5).ticks, SAMPLE_TICKS + 15'000'000);
    EXPECT_EQ(start.AddSeconds(-0.00000005).ticks, SAMPLE_TICKS - 1);  // half a tick away from zero
    // This is 0.4 of a tick, which rounds to nothing.
    EXPECT_EQ(start.AddSeconds(0.00000004).ticks, SAMPLE_TICKS);
    // A thousand years plus a quarter second: the sum is exact in double, and so must the result be.
    EXPECT_EQ(start.AddSeconds(86'400.0 * 365 * 1000 + 0.25).ticks,
              SAMPLE_TICKS + 86'400LL * 365 * 1000 * DateTime::TICKS_PER_SECOND + 2'500'000);
    EXPECT_EQ(start.AddMilliseconds(-1).ticks, SAMPLE_TICKS - DateTime::TICKS_PER_MILLISECOND);
    EXPECT_EQ(start.AddMinutes(1).ticks, SAMPLE_TICKS + DateTime::TICKS_PER_MINUTE);
    EXPECT_EQ(start.AddTicks(-7).ticks, SAMPLE_TICKS - 7);
    EXPECT_EQ(start.AddSeconds(10).kind, DateTimeKind::Utc);

    LogCapture log;
    // NaN and infinity name no amount of time, so the value comes back unchanged with an error. A
    // finite but huge amount, such as 1e300 days below, is clamped instead.
    EXPECT_EQ(start.AddSeconds(std::nan("")), start);
    EXPECT_EQ(start.AddSeconds(std::numeric_limits<double>::infinity()), start);
    EXPECT_EQ(log.Errors(), 2);
    // Starts the count afresh, so that the five errors below belong to the five clamped results.
    log.Clear();
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1).ticks, DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1).ticks, 0);
    EXPECT_EQ(start.AddDays(1e300).ticks, DateTime::MAX_TICKS);
    // This sum doesn't fit in int64_t, so reaching MAX_TICKS shows that the overflow is caught and
    // doesn't wrap to a negative count.
    EXPECT_EQ(start.AddTicks(std::numeric_limits<int64_t>::max()).ticks, DateTime::MAX_TICKS);
    EXPECT_EQ(start.AddTicks(std::numeric_limits<int64_t>::min()).ticks, 0);
    EXPECT_EQ(log.Errors(), 5);
}

TEST_F(DateTimeTests, ComparisonsLookAtTicksOnly) {
    DateTime a{100, DateTimeKind::Utc};
    DateTime b{100, DateTimeKind::Local};
    DateTime c{101, DateTimeKind::Unspecified};
    // Equal ticks of different kinds compare equal, even where the zone makes them different
    // instants. Convert both to UTC first when the instant is what counts.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_LT(a, c);
    EXPECT_LE(b, a);
    EXPECT_GT(c, b);
    EXPECT_GE(c, a);
}

TEST_F(DateTimeTests, LocalTimesInFixedZones) {
    struct Case {
        const char* tz;
        int64_t utcTicks;
        const char* local;
    };
    const int64_t july = DateTime::FromParts(2026, 7, 1, 12)->ticks;
    // POSIX zone strings count hours west of Greenwich, so their sign is opposite to the one
    // printed: ZUV-05:30 is +05:30. In the last two rows summer time runs from the second Sunday
    // in March to the first Sunday in November, hence -05:00 in December and -04:00 in July.
    const Case cases[] = {
        {"UTC0", SAMPLE_TICKS, "2026-12-28T18:17:39.1234567+00:00"},
        {"ZUV-05:30", SAMPLE_TICKS, "2026-12-28T23:47:39.1234567+05:30"},
        {"ZUV+03", SAMPLE_TICKS, "2026-12-28T15:17:39.1234567-03:00"},
        {"ZUV-14", SAMPLE_TICKS, "2026-12-29T08:17:39.1234567+14:00"},
        {"EST5EDT,M3.2.0,M11.1.0", SAMPLE_TICKS, "2026-12-28T13:17:39.1234567-05:00"},
        {"EST5EDT,M3.2.0,M11.1.0", july, "2026-07-01T08:00:00.0000000-04:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        // Has to exist before the first conversion, and lasts for this one row.
        TimeZone zone(c.tz);
        DateTime local = Utc(c.utcTicks).ToLocalTime();
        EXPECT_EQ(local.kind, DateTimeKind::Local);
        EXPECT_EQ(local.ToRoundTrip(), c.local);
        EXPECT_EQ(local.ToUniversalTime().ticks, c.utcTicks);
        EXPECT_EQ(local.ToUniversalTime().kind, DateTimeKind::Utc);
        // A local value is taken back to UTC before its Unix time is counted, so the zone doesn't
        // change the result.
        EXPECT_EQ(local.ToUnixMilliseconds(), Utc(c.utcTicks).ToUnixMilliseconds());

        std::optional<DateTime> parsed = DateTime::ParseRoundTrip(c.local);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->kind, DateTimeKind::Local);
        // The offset in the text equals that of the current zone, so the wall clock comes back
        // tick for tick.
        EXPECT_EQ(parsed->ticks, local.ticks);
        EXPECT_EQ(parsed->ToRoundTrip(), c.local);
    }
}

TEST_F(DateTimeTests, OffsetsFromAnotherZoneBecomeThisZonesLocalTime) {
    TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    std::optional<DateTime> parsed = DateTime::ParseRoundTrip("2026-07-01T12:00:00+02:00");
    ASSERT_TRUE(parsed);
    // 12:00+02:00 is 10:00 UTC, which is 06:00 in this zone in July. The instant is kept, but the
    // +02:00 of the text is not.
    EXPECT_EQ(parsed->ToRoundTrip(), "2026-07-01T06:00:00.0000000-04:00");
    EXPECT_EQ(parsed->ToUniversalTime().ToRoundTrip(), "2026-07-01T10:00:00.0000000Z");
}

TEST_F(DateTimeTests, UnspecifiedCountsAsLocalGoingToUtcAndAsUtcGoingToLocal) {
    TimeZone zone("ZUV-02");
    DateTime unspecified{SAMPLE_TICKS, DateTimeKind::Unspecified};
    // The zone is two hours ahead of UTC, so 18:17 read as local is 16:17 UTC, while the same
    // ticks read as UTC are 20:17 local. Converting an unspecified value both ways therefore
    // doesn't cancel out.
    EXPECT_EQ(unspecified.ToUniversalTime().ticks, SAMPLE_TICKS - 2 * DateTime::TICKS_PER_HOUR);
    EXPECT_EQ(unspecified.ToLocalTime().ticks, SAMPLE_TICKS + 2 * DateTime::TICKS_PER_HOUR);
    EXPECT_EQ(unspecified.ToUnixMilliseconds(), (SAMPLE_UNIX_SECONDS - 2 * 3600) * 1000 + 123);
    EXPECT_EQ(Utc(SAMPLE_TICKS).ToUniversalTime().ticks, SAMPLE_TICKS);
}

TEST_F(DateTimeTests, ClocksGoingForwardAndBack) {
    TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    // 2026-03-08 02:30 does not exist locally; it is read with the offset before the jump.
    DateTime gap{DateTime::FromParts(2026, 3, 8, 2, 30)->ticks, DateTimeKind::Local};
    // At -05:00, the offset before the jump, 02:30 is 07:30 UTC.
    EXPECT_EQ(gap.ToUniversalTime().ToRoundTrip(), "2026-03-08T07:30:00.0000000Z");
    // 2026-11-01 01:30 happens twice; either reading must round-trip through its own text.
    DateTime twice{DateTime::FromParts(2026, 11, 1, 1, 30)->ticks, DateTimeKind::Local};
    std::string text = twice.ToRoundTrip();
    // The test leaves open which offset is picked, since both are right for this hour.
    EXPECT_TRUE(text == "2026-11-01T01:30:00.0000000-04:00" || text == "2026-11-01T01:30:00.0000000-05:00")
        << text;
    // 01:30-04:00 is 05:30 UTC and 01:30-05:00 is 06:30 UTC, yet both read 01:30 on the local
    // clock, so the ticks must match either way.
    EXPECT_EQ(DateTime::ParseRoundTrip(text)->ticks, twice.ticks);
}

TEST_F(DateTimeTests, NowComesFromTheReplaceableClock) {
    TimeZone zone("ZUV-05:30");
    int64_t micros = SAMPLE_UNIX_SECONDS * 1'000'000 + 123'456;
    // The source returns microseconds since the Unix epoch. It captures micros by reference, so
    // changing the variable moves the clock.
    DateTime::SetUtcNowSource([&micros] { return micros; });
    // A microsecond is ten ticks, so the seventh digit of the sample is lost: 1'234'560 in place
    // of 1'234'567.
    EXPECT_EQ(DateTime::UtcNow().ticks, SAMPLE_TICKS - 1'234'567 + 1'234'560);
    EXPECT_EQ(DateTime::UtcNow().kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), "2026-12-28T23:47:39.1234560+05:30");
    micros += 60'000'000;
    EXPECT_EQ(DateTime::UtcNow().ToRoundTrip(), "2026-12-28T18:18:39.1234560Z");

    LogCapture log;
    micros = std::numeric_limits<int64_t>::max();
    // Ten ticks for each of these microseconds would overflow int64_t; the clock has to clamp and
    // log an error instead.
    EXPECT_EQ(DateTime::UtcNow().ticks, DateTime::MAX_TICKS);
    EXPECT_EQ(log.Errors(), 1);

    DateTime::SetUtcNowSource({});
    auto system = std::chrono::system_clock::now().time_since_epoch();
    int64_t systemMs = std::chrono::duration_cast<std::chrono::milliseconds>(system).count();
    // Only that the system clock is back: the two readings are moments apart, not a timing.
    EXPECT_LT(std::llabs(DateTime::UtcNow().ToUnixMilliseconds() - systemMs), 60'000);
}

}  // namespace
}  // namespace Engine
