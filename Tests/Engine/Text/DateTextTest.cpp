/*
 * Feeds ParseDateTime the accepted date forms and a set of malformed ones. Text with a zone
 * becomes a Local time compared by its instant in Unix milliseconds, while text without one stays
 * Unspecified and is compared field by field. Refusal is an empty optional with nothing logged.
 */
#include "Engine/Text/DateText.h"

#include <gtest/gtest.h>

#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"

namespace Engine::Text {
namespace {

TEST(DateTextTest, ReadsTheServersDateForms) {
    // A zone named: the same instant, whatever this system's zone.
    Testing::EnvVar zone("TZ", "Europe/Madrid");
    ::tzset();
    // All rows name the same second: 05:04:05+02:00 less two hours, and 01:34:05-0130 plus an hour
    // and a half, are both 03:04:05Z. Longer fractions are cut to milliseconds, so .1234567 gives
    // 123.
    struct Case {
        const char* text;
        int64_t unixMilliseconds;
        DateTimeKind kind;
    } cases[] = {
        {"2030-01-02T03:04:05Z", 1893553445000, DateTimeKind::Local},
        {"2030-01-02T03:04:05.1234567Z", 1893553445123, DateTimeKind::Local},
        {"2030-01-02T03:04:05.123456789Z", 1893553445123, DateTimeKind::Local},
        {"2030-01-02T05:04:05+02:00", 1893553445000, DateTimeKind::Local},
        {"2030-01-02T01:34:05-0130", 1893553445000, DateTimeKind::Local},
        {"2030-01-02T05:04:05+02", 1893553445000, DateTimeKind::Local},
        {" 2030-01-02 03:04:05z ", 1893553445000, DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<DateTime> parsed = ParseDateTime(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->kind, c.kind);
        EXPECT_EQ(parsed->ToUnixMilliseconds(), c.unixMilliseconds);
    }
    ::tzset();
}

TEST(DateTextTest, ATimeWithoutAZoneKeepsItsFields) {
    struct Case {
        const char* text;
        int hour, minute, second;
    } cases[] = {
        {"2024-02-29", 0, 0, 0},
        {"2024-02-29T13:45", 13, 45, 0},
        {"2024-02-29 13:45:59", 13, 45, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<DateTime> parsed = ParseDateTime(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->kind, DateTimeKind::Unspecified);
        EXPECT_EQ(parsed->Year(), 2024);
        EXPECT_EQ(parsed->Month(), 2);
        EXPECT_EQ(parsed->Day(), 29);
        EXPECT_EQ(parsed->Hour(), c.hour);
        EXPECT_EQ(parsed->Minute(), c.minute);
        EXPECT_EQ(parsed->Second(), c.second);
    }
}

TEST(DateTextTest, AnythingElseIsRefusedQuietly) {
    Testing::LogCapture log;
    // Near misses as well as nonsense: 29 February in a common year, hour 24, an hour without
    // minutes, a point without digits, an offset of 15 hours, a zone on a bare date, and a
    // two-digit year.
    for (const char* text :
         {"", "soon", "2030-13-01", "2023-02-29", "2030-01-02T24:00", "2030-01-02T10", "2030-01-02T10:00:00.",
          "2030-01-02T10:00:00+15:00", "2030-01-02Z", "2030-01-02T10:00:00Zjunk", "30-01-02"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDateTime(text));
    }
    EXPECT_EQ(log.Lines().size(), 0u);
}

}  // namespace
}  // namespace Engine::Text
