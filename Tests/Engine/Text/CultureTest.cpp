/*
 * Checks how system locale names become culture names, and which environment variable decides the
 * current culture. LC_ALL wins over LC_NUMERIC, which wins over LANG, and en-US remains when none
 * is set; a culture set for tests wins over them all.
 */
#include "Engine/Text/Culture.h"

#include <gtest/gtest.h>

#include "Tests/Support/EnvVar.h"

namespace Engine::Text {
namespace {

// The encoding and modifier are cut off and the case is repaired, so "pt_br@euro" gives "pt-BR".
// Malformed names give an empty string, not the en-US of "C".
TEST(CultureTest, LocaleNamesBecomeCultureNames) {
    struct Case {
        const char* locale;
        const char* culture;
    } cases[] = {
        {"es_ES.UTF-8", "es-ES"},
        {"pt_br@euro", "pt-BR"},
        {"fr", "fr"},
        {"C", "en-US"},
        {"POSIX", "en-US"},
        {"C.UTF-8", "en-US"},
        {"", ""},
        {"x", ""},
        {"es_E$", ""},
        {"es-419", "es-419"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Culture::FromLocale(c.locale), c.culture);
    }
}

TEST(CultureTest, TheDevicesCultureComesFromTheNumericLocale) {
    Testing::EnvVar all("LC_ALL", std::nullopt);
    Testing::EnvVar numeric("LC_NUMERIC", "es_ES.UTF-8");
    Testing::EnvVar lang("LANG", "en_GB.UTF-8");
    EXPECT_EQ(Culture::Current(), "es-ES");
    {
        Testing::EnvVar allSet("LC_ALL", "fr_FR");
        EXPECT_EQ(Culture::Current(), "fr-FR");
    }
    // Hides the outer LC_NUMERIC value so that LANG is reached.
    Testing::EnvVar noNumeric("LC_NUMERIC", std::nullopt);
    EXPECT_EQ(Culture::Current(), "en-GB");
    Testing::EnvVar noLang("LANG", std::nullopt);
    EXPECT_EQ(Culture::Current(), "en-US");
    Culture::SetCurrentForTests("de_DE");
    EXPECT_EQ(Culture::Current(), "de-DE");
    Culture::SetCurrentForTests(std::nullopt);
    EXPECT_EQ(Culture::Current(), "en-US");
}

}  // namespace
}  // namespace Engine::Text
