#include "Engine/Text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Engine/Text/Culture.h"
#include "Tests/Support/LogCapture.h"

namespace Engine::Text {
namespace {

class NumberFormatTest : public ::testing::Test {
protected:
    void TearDown() override { Culture::SetCurrentForTests(std::nullopt); }
};

TEST_F(NumberFormatTest, RealNumbersInBothCulturesAndEveryPattern) {
    struct Case {
        double value;
        const char* pattern;
        const char* culture;
        const char* text;
    } cases[] = {
        // Grouped from four digits in both cultures.
        {1234.5, "n2", "es-ES", "1.234,50"},
        {1234.5, "n2", "en-US", "1,234.50"},
        {1234, "n0", "es-ES", "1.234"},
        {1234567.891, "n2", "es-ES", "1.234.567,89"},
        {1234567.891, "N2", "en-US", "1,234,567.89"},
        {999.5, "n2", "es-ES", "999,50"},
        {999.5, "n2", "en-US", "999.50"},
        {-1234.5, "n2", "es-ES", "-1.234,50"},
        // Halves go away from zero.
        {2.5, "n0", "en-US", "3"},
        {-2.5, "n0", "en-US", "-3"},
        {0.125, "{0:0.00}", "en-US", "0.13"},
        {1.005, "n2", "en-US", "1.01"},
        // Negative zero loses its sign, also when a small negative rounds to it.
        {-0.0, "n0", "en-US", "0"},
        {-0.001, "n2", "es-ES", "0,00"},
        // The custom patterns write no group separators.
        {1234.5, "{00:0}", "en-US", "1235"},
        {1234.56, "{00:0.0}", "es-ES", "1234,6"},
        {1.5, "{00:0.0}", "es-ES", "1,5"},
        {2, "{00:0.0}", "en-US", "2.0"},
        {-1.5, "{0:0.00}", "en-US", "-1.50"},
        {1234.5, "0.00", "en-US", "1234.50"},
        {1234.5, "#,##0.00", "es-ES", "1.234,50"},
        {1.5, "0.##", "en-US", "1.5"},
        {2, "0.##", "en-US", "2"},
        {1234.5, "f1", "en-US", "1234.5"},
        // An underscore in the culture name means the same culture.
        {1234.5, "n2", "es_ES", "1.234,50"},
        // An unknown culture writes as the root culture does.
        {1234.5, "n2", "zz-ZZ", "1,234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.culture + " " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern, c.culture), c.text);
    }
}

TEST_F(NumberFormatTest, AFloatRoundsAsItReadsNotAsItsBinaryValue) {
    // 2.675f is 2.67499995... in binary; as a text it reads 2.675.
    EXPECT_EQ(NumberFormat::Format(2.675f, "n2", "en-US"), "2.68");
    EXPECT_EQ(NumberFormat::Format(0.1f, "n2", "es-ES"), "0,10");
    EXPECT_EQ(NumberFormat::Format(16777216.f, "n0", "en-US"), "16,777,216");
}

TEST_F(NumberFormatTest, IntegersKeepEveryDigit) {
    EXPECT_EQ(NumberFormat::Format(int64_t{1234567}, "n0", "es-ES"), "1.234.567");
    EXPECT_EQ(NumberFormat::Format(int64_t{1000}, "n2", "es-ES"), "1.000,00");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<int64_t>::max(), "n0", "en-US"),
              "9,223,372,036,854,775,807");
    EXPECT_EQ(NumberFormat::Format(int32_t{-999}, "n0", "en-US"), "-999");
}

TEST_F(NumberFormatTest, NoCultureIsTheDevicesCulture) {
    Culture::SetCurrentForTests("es_ES");
    EXPECT_EQ(NumberFormat::Format(1234.5, "n2"), "1.234,50");
    Culture::SetCurrentForTests("en-US");
    EXPECT_EQ(NumberFormat::Format(1234.5, "n2"), "1,234.50");
}

TEST_F(NumberFormatTest, AnUnknownPatternWritesTheNumberAndLogsOnce) {
    Testing::LogCapture log;
    EXPECT_EQ(NumberFormat::Format(1234.5, "x9", "en-US"), "1234.5");
    EXPECT_EQ(NumberFormat::Format(1234.5, "x9", "en-US"), "1234.5");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Has(LogType::Error, "'x9'"));
    // "{0}" has no format of its own: the number as it is.
    EXPECT_EQ(NumberFormat::Format(0.5, "{0}", "es-ES"), "0,5");
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(NumberFormatTest, ValuesWithoutADecimalFormAreNamed) {
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::quiet_NaN(), "n2", "en-US"), "NaN");
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<float>::infinity(), "n2", "en-US"), "-Infinity");
}

}  // namespace
}  // namespace Engine::Text
