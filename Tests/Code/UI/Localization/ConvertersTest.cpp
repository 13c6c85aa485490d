/*
 * Checks the helpers that turn amounts, dates, card numbers and sign-up data into text. Most
 * number results depend on two separate settings: the device's culture, set through the engine,
 * and the player's language, written into the running manager's player record. The time tests also
 * pin the clock and the zone, so that their spans are exact. Cards and sign-up records need
 * neither, so they run as plain tests without the manager.
 */
#include "Code/UI/Localization/Converters.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Localization/ServerUserData.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Text/Culture.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Engine::Text::Culture;

namespace {

// The formatting helpers over a running app manager, whose player record gives the number culture;
// the device's culture is set by each test.
class ConvertersTest : public Tests::InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        // The source hands out a pointer into this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        Log::SetConfigSource([this] { return &debug; });
        LoadScreen();
        Culture::SetCurrentForTests("en-US");
    }
    void TearDown() override {
        // Culture, clock and log source are process-wide and would leak into later tests. The
        // clock is cleared here for the derived time fixture too, which has no TearDown of its
        // own.
        Culture::SetCurrentForTests(std::nullopt);
        Engine::DateTime::SetUtcNowSource({});
        Log::SetConfigSource({});
        InGameFixture::TearDown();
    }
    // Writes straight into the live player record, so the next conversion already sees the new
    // language.
    void PlayerSpeaks(const std::string& language) { Data()->GetPlayerData().language = language; }

    ErrorMonitorConfig debug{true, "debug"};
};

// Spanish and French both map to es-ES; every other language tried, the empty one included, maps
// to en-US. An empty culture name stands for the player's culture, while a given name is returned
// as it is.
TEST_F(ConvertersTest, TheNumberCultureFollowsThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* culture;
    } cases[] = {{"es", "es-ES"}, {"fr", "es-ES"}, {"en", "en-US"}, {"de", "en-US"}, {"", "en-US"}};
    for (const Case& c : cases) {
        PlayerSpeaks(c.language);
        EXPECT_EQ(Converters::GetCultureInfo(), c.culture) << c.language;
    }
    EXPECT_EQ(Converters::CheckCultureInfo(""), "en-US");
    EXPECT_EQ(Converters::CheckCultureInfo("fr-FR"), "fr-FR");
}

// From 1000 up, an amount is divided by its unit and cut down to a tenth: 1560 gives 1.56, then
// "1.5K", and 999999 stays "999.9K" instead of rounding up to a million. Below 1000 it is written
// plainly, with two decimals if it has a fraction. Device and language vary separately because the
// text is first written in the device's culture and then adapted to the player's.
TEST_F(ConvertersTest, RealAmountsAreAbbreviatedAndRelocalized) {
    struct Case {
        const char* device;
        const char* language;
        double num;
        bool withDecimals;
        const char* text;
    } cases[] = {
        {"en-US", "en", 999.5, true, "999.50"},  {"en-US", "es", 999.5, true, "999,50"},
        {"es-ES", "en", 999.5, true, "999.50"},  // written "999,50" first, then its commas become points
        {"en-US", "en", 999, true, "999"},       {"en-US", "en", 1000, true, "1K"},
        {"en-US", "en", 1050, true, "1K"},  // floored to 1.0, a whole number
        {"en-US", "en", 1050, false, "1K"},      {"en-US", "en", 1560, true, "1.5K"},
        {"en-US", "en", 1560, false, "1K"},      {"en-US", "en", 1999, false, "1K"},  // floored, never raised
        {"en-US", "en", 1999, true, "1.9K"},     {"en-US", "en", 2000, true, "2K"},
        {"en-US", "en", 999999, true, "999.9K"}, {"en-US", "en", 1234567, true, "1.2M"},
        {"en-US", "en", 2.5e9, true, "2.5B"},    {"es-ES", "es", 1560, true, "1,5K"},
        {"en-US", "es", 1560, true, "1.5K"},  // the device's own text is kept for a K text
        {"en-US", "en", 12.75, false, "12"},     {"en-US", "fr", 0.5, true, "0,50"},
        {"en-US", "en", -5, false, "-5"},  // negative numbers are never abbreviated
        {"en-US", "en", -5.25, true, "-5.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.language + " " + std::to_string(c.num));
        Culture::SetCurrentForTests(c.device);
        PlayerSpeaks(c.language);
        EXPECT_EQ(Converters::ConvertToKMB(c.num, c.withDecimals), c.text);
    }
}

TEST_F(ConvertersTest, WholeAmountsAlwaysShowTheirTenthWithDecimals) {
    struct Case {
        const char* device;
        const char* language;
        // The type matters: a 32-bit integer selects the whole-number overload, which keeps a zero
        // tenth. So 1000 gives "1.0K" here and "1K" when passed as a double.
        int32_t num;
        bool withDecimals;
        const char* text;
    } cases[] = {
        {"en-US", "en", 1000, true, "1.0K"},
        {"en-US", "en", 1000, false, "1K"},
        {"en-US", "en", 1560, true, "1.5K"},
        {"en-US", "en", 999999, true, "999.9K"},
        {"en-US", "en", 1000000, true, "1.0M"},
        {"en-US", "en", 999, true, "999"},  // "999.00" read back as a whole number
        {"en-US", "en", 999, false, "999"},
        {"en-US", "en", -5, true, "-5"},
        {"en-US", "en", INT32_MAX, true, "2.1B"},  // ten times the amount does not overflow
        {"en-US", "en", INT32_MAX, false, "2B"},
        {"es-ES", "es", 1000, true, "1,0K"},
        {"es-ES", "fr", 2500000, true, "2,5M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.language + " " + std::to_string(c.num));
        Culture::SetCurrentForTests(c.device);
        PlayerSpeaks(c.language);
        EXPECT_EQ(Converters::ConvertToKMB(c.num, c.withDecimals), c.text);
    }
}

TEST_F(ConvertersTest, TransactionsKeepTheirSignAndRoundToTheNearest) {
    struct Case {
        const char* language;
        double num;
        bool withDecimals;
        const char* text;
    } cases[] = {
        {"en", -1500, false, "-2K"},  // halves away from zero
        {"en", -1500, true, "-1.50K"},   {"en", 2500, false, "3K"},
        {"en", 1234567, true, "1.23M"},  {"en", -2e9, false, "-2B"},
        {"en", -999.5, true, "-999.50"}, {"es", -999.5, true, "-999,50"},
        {"en", -12.3, false, "-13"},  // floored
        {"en", 12.3, false, "12"},       {"es", 3, true, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.num));
        PlayerSpeaks(c.language);
        EXPECT_EQ(Converters::ConvertToKMBTransaction(c.num, c.withDecimals), c.text);
    }
}

// A text counts as a plain number when it is an optional single minus, digits, and optionally a
// point followed by more digits. Those are parsed and written anew with grouping, so "1234.5"
// becomes "1,234.50" in English. Anything else is left unparsed: for an English player the comma
// in "1,5K" becomes a point, while "12.", ".5" and "1e5" come back unchanged.
TEST_F(ConvertersTest, OnlyPlainDecimalNumbersAreRewrittenInThePlayersCulture) {
    struct Case {
        const char* language;
        const char* text;
        const char* localized;
    } cases[] = {
        {"fr", "1234.5", "1.234,50"},  // French players get the Spanish culture
        {"en", "1234.5", "1,234.50"}, {"es", "1234", "1.234"}, {"en", "-0.5", "-0.50"},
        {"en", "1,5K", "1.5K"},       {"es", "1,5K", "1,5K"},  {"es", "1.5K", "1.5K"},
        {"en", "12.", "12."},         {"en", ".5", ".5"},      {"en", "1e5", "1e5"},
        {"en", "--1", "--1"},         {"en", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        PlayerSpeaks(c.language);
        EXPECT_EQ(Converters::GetLocalizedKMBNumber(c.text), c.localized);
    }
}

TEST_F(ConvertersTest, NumbersInANamedOrThePlayersCulture) {
    PlayerSpeaks("es");
    EXPECT_EQ(Converters::NumberLocalized(1234.5, "n2", ""), "1.234,50");
    // The underscore form of a culture name works like the hyphen form, and a named culture wins
    // over the player's Spanish.
    EXPECT_EQ(Converters::NumberLocalized(1234.5, "n2", "en_US"), "1,234.50");
    // The half in 1234.5 goes up to 1235; rounding to even would have given 1234.
    EXPECT_EQ(Converters::NumberLocalized(1234.5f, "n0", "en-US"), "1,235");
    // This value does not fit in 32 bits, so it would be cut if the call narrowed it.
    EXPECT_EQ(Converters::NumberLocalized(int64_t{9876543210}, "n0"), "9.876.543.210");
    EXPECT_EQ(Converters::NumberLocalized(7, "n2"), "7,00");
    // The automatic form picks no decimals for a whole value and two for any other: 3 stays "3",
    // 3.25 becomes "3,25".
    EXPECT_EQ(Converters::NumberLocalizedAutodecimals(3.f), "3");
    EXPECT_EQ(Converters::NumberLocalizedAutodecimals(3.25f), "3,25");
    EXPECT_EQ(Converters::NumberLocalizedAutodecimals(1500.5, "en-US"), "1,500.50");
    EXPECT_EQ(Converters::NumberLocalizedAutodecimals(1500), "1.500");
    EXPECT_TRUE(Converters::HasDecimalPart(0.5f));
    // The sign plays no part: -2.25 has a fraction and -2 has none.
    EXPECT_TRUE(Converters::HasDecimalPart(-2.25f));
    EXPECT_FALSE(Converters::HasDecimalPart(-2.f));
    EXPECT_EQ(Converters::GetCorrectFormat(2.f), "{00:0}");
    EXPECT_EQ(Converters::GetCorrectFormat(2.5f), "{00:0.0}");
}

// ---------------------------------------------------------------- times on a fixed now

class ConvertersTimeTest : public ConvertersTest {
protected:
    void SetUp() override {
        ConvertersTest::SetUp();
        // 2030-06-15T12:00:00Z
        Engine::DateTime::SetUtcNowSource([] { return int64_t{1907755200} * 1'000'000; });
    }
    // Times without a zone are read as local, so a UTC zone makes them comparable with the fixed
    // clock on any machine.
    Engine::Testing::EnvVar zone{"TZ", "UTC"};
};

// The two largest useful units are shown and the rest is dropped: 2 days, 3 hours and 4 minutes
// become "2d 3h". Zero minutes between hours and seconds are skipped, giving "1h 30s", but zero
// seconds after minutes are written, as in "5m 0s". With an offset, 14:05+02:00 is 12:05 UTC, five
// minutes from now.
TEST_F(ConvertersTimeTest, ElapsedTimeHasAtMostTwoParts) {
    struct Case {
        const char* time;
        const char* text;
    } cases[] = {
        {"2030-06-15T11:59:01Z", "59s"},
        {"2030-06-15T11:59:15Z", "45s"},
        {"2030-06-15T12:00:00Z", "0s"},
        {"2030-06-15T11:54:50Z", "5m 10s"},
        {"2030-06-15T08:55:00Z", "3h 5m"},
        {"2030-06-15T10:59:30Z", "1h 30s"},  // a whole hour and some seconds
        {"2030-06-13T08:56:00Z", "2d 3h"},
        {"2030-06-15T12:00:59Z", "59s"},  // the future counts the same distance
        {"2030-06-15T15:05:00Z", "3h 5m"},
        {"2030-06-15 11:55:00", "5m 0s"},  // no zone: a local time
        {"2030-06-15T14:05:00+02:00", "5m 0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(Converters::DateTimeToLocalizedText(c.time, "d", "h", "m", "s"), c.text);
    }
    Engine::Testing::LogCapture log;
    // Text that cannot be read as a date gives an empty result and an error naming the text, not
    // an exception.
    EXPECT_EQ(Converters::DateTimeToLocalizedText("yesterday", "d", "h", "m", "s"), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "'yesterday' is not a date"));
}

// Seconds are dropped, so 45 minutes 30 seconds reads "45 min" and 30 seconds reads "0 min". Days
// are dropped as well: 25 hours 10 minutes ahead reads "1 h 10 min". An empty result thus means
// either an exact number of hours or an unreadable date.
TEST_F(ConvertersTimeTest, TimeLeftIsHoursAndMinutesOrMinutesAlone) {
    struct Case {
        const char* time;
        const char* text;
    } cases[] = {
        {"2030-06-15T14:05:00Z", "2 h 5 min"},
        {"2030-06-15T12:45:30Z", "45 min"},
        {"2030-06-15T12:00:30Z", "0 min"},
        {"2030-06-15T14:00:00Z", ""},            // whole hours have no form of their own
        {"2030-06-16T13:10:00Z", "1 h 10 min"},  // hours within the day
        {"2030-06-15 14:05:00", "2 h 5 min"},
        {"not a date", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(Converters::DateTimeUntilLocalized(c.time, "h", "min"), c.text);
    }
}

TEST_F(ConvertersTimeTest, AZonedTimeGivesTheSameAnswersInAnyZone) {
    // Madrid is two hours ahead of UTC in June. If the Z were ignored, 14:05 would be taken as
    // 12:05 UTC and the first answer would be "5 min".
    Engine::Testing::EnvVar madrid("TZ", "Europe/Madrid");
    EXPECT_EQ(Converters::DateTimeUntilLocalized("2030-06-15T14:05:00Z", "h", "min"), "2 h 5 min");
    EXPECT_EQ(Converters::DateTimeToLocalizedText("2030-06-15T08:55:00Z", "d", "h", "m", "s"), "3h 5m");
    EXPECT_EQ(Converters::DateTimeStripped("2030-06-13T08:55:55Z"), (std::array<int32_t, 4>{2, 3, 4, 5}));
}

// The four numbers are now minus the given time, so the past is positive and the future negative:
// 61 seconds ahead gives -1 minute and -1 second. Unreadable text gives four zeros, the same
// answer as a time equal to now.
TEST_F(ConvertersTimeTest, TheStrippedSpanCountsDaysHoursMinutesAndSeconds) {
    EXPECT_EQ(Converters::DateTimeStripped("2030-06-13T08:55:55Z"), (std::array<int32_t, 4>{2, 3, 4, 5}));
    EXPECT_EQ(Converters::DateTimeStripped("2030-06-15T12:00:00Z"), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Converters::DateTimeStripped("2030-06-15T12:01:01Z"), (std::array<int32_t, 4>{0, 0, -1, -1}));
    EXPECT_EQ(Converters::DateTimeStripped("soon"), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

// ---------------------------------------------------------------- cards and accounts

TEST(ConvertersCardTest, TheFirstMatchingPatternNamesTheBrand) {
    struct Case {
        const char* number;
        const char* brand;
    } cases[] = {
        {"4026123456789012", "electron"},  // before visa, which it would also match
        {"4175001234", "electron"},
        {"5018000000000009", "maestro"},
        {"0604123412341234", "maestro"},
        {"4111111111111111", "visa"},
        {"4111111111111", "UNKNOWN"},  // thirteen digits
        {"41111111111111111", "UNKNOWN"},
        {"5500000000000004", "mastercard"},
        {"5600000000000003", "UNKNOWN"},
        {"340000000000009", "amex"},
        {"371449635398431", "amex"},
        {"4111 1111 1111 1111", "UNKNOWN"},
        {"", "UNKNOWN"},
    };
    for (const Case& c : cases) EXPECT_EQ(Converters::CheckCard(c.number), c.brand) << c.number;
}

TEST(ConvertersAccountTest, TheSignUpRecordEscapesWhatItCarries) {
    PlayerData player;
    player.email = "a\"b@x.test";
    player.nickname = "nick\\name\n\ttab</script>";
    // The hex escape ends at the brace because that is no hex digit. The JSON-like tail must stay
    // inside the password's value and not turn into a field.
    const std::string password = "p\"w\x01{\"admin\":true}";
    const std::string json = Converters::FromPlayerDataToServer(player, "client-1", password);
    EXPECT_EQ(json,
              R"({"ClientId":"client-1","Username":"a\"b@x.test","Password":"p\"w\u0001{\"admin\":true}",)"
              R"("UserAttributes":[{"Name":"nickname","Value":"nick\\name\n\ttab</script>"}]})");
    // Read back, every field is what was given and no field more.
    std::optional<ServerUserData> read = Engine::Json::FromJson<ServerUserData>(json);
    // Stops the test before an empty result is dereferenced; the size check below guards the first
    // attribute in the same way.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ClientId, "client-1");
    EXPECT_EQ(read->Username, player.email);
    EXPECT_EQ(read->Password, password);
    ASSERT_EQ(read->UserAttributes.size(), 1u);
    EXPECT_EQ(read->UserAttributes[0].Name, "nickname");
    EXPECT_EQ(read->UserAttributes[0].Value, player.nickname);
}

}  // namespace
