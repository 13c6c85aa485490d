/*
 * Checks the helpers that shape displayed text: removing accents, wrapping amounts and icons in
 * rich-text tags, wording a waiting time and choosing a currency. The first two tests need no app
 * and pass plain values. The others run in a loaded screen, because those helpers are static and
 * take their words, symbols and platform currency from the running app.
 */
#include "Code/UI/Localization/StringUtilities.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/ConfigAppData.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Text/Culture.h"
#include "Tests/Code/UI/InGameFixture.h"

using namespace VEDErire;

namespace {

TEST(StringUtilitiesTextTest, DiacriticsAreRemovedAndOtherLettersKept) {
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows: the a of "and" would otherwise become part of \x91. The cases cover an accent
    // stored inside the letter and one stored as a separate mark; both must give the same plain
    // letter.
    struct Case {
        const char* value;
        const char* plain;
    } cases[] = {
        {"\xC3\xA9", "e"},
        {"Canci\xC3\xB3n \xC3\x91"
         "and\xC3\xBA",
         "Cancion Nandu"},
        {"\xC3\x85ngstr\xC3\xB6m", "Angstrom"},
        {"\xC3\x87"
         "a va",
         "Ca va"},
        {"e\xCC\x81t\xC3\xA9", "ete"},  // already decomposed
        {"stra\xC3\x9F"
         "e",
         "stra\xC3\x9F"
         "e"},  // no mark to remove
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtilities::ChangeDiacritics(c.value), c.plain) << c.value;
}

TEST(StringUtilitiesTextTest, SignsAndIconsAreRichTextTags) {
    // The two helpers place the tag differently: here only the space and the sign are coloured,
    // while AddSymbolWithColor takes the amount inside the tag as well.
    EXPECT_EQ(StringUtilities::AddStarSymbol("12"), "12<color=#FF6FB2> \xC2\xAC</color>");
    EXPECT_EQ(StringUtilities::AddSymbolWithColor("5", "GG", "FFFFFF"), "<color=#FFFFFF>5 @</color>");
    EXPECT_EQ(StringUtilities::AddSymbolWithColor("5", "ST", "000000"), "<color=#000000>5 \xC2\xAC</color>");
    EXPECT_EQ(StringUtilities::GetGGEmoji(), "<sprite name=\"gg\">");
    EXPECT_EQ(StringUtilities::GetMoneyEmoji(), "<sprite name=\"real\">");
    EXPECT_EQ(StringUtilities::GetStarsEmoji(), "<sprite name=\"star\">");
    EXPECT_EQ(StringUtilities::GetRealCupsEmoji(), "<sprite name=\"realCups\">");
    EXPECT_EQ(StringUtilities::GetFakeCupsEmoji(), "<sprite name=\"ggCups\">");
    EXPECT_EQ(StringUtilities::ValidateString(""), "");
    EXPECT_EQ(StringUtilities::ValidateString("x"), "x");
    EXPECT_EQ(StringUtilities::GetDollarString("7"), "$7");
    // The number overload writes the decimal mark of the current culture, a comma here and a point
    // under en-US. It adds no grouping, so 1234.5 stays without a thousands separator. The text
    // overload above passes its value through.
    Engine::Text::Culture::SetCurrentForTests("es-ES");
    EXPECT_EQ(StringUtilities::GetDollarString(12.5f), "$12,5");
    Engine::Text::Culture::SetCurrentForTests("en-US");
    EXPECT_EQ(StringUtilities::GetDollarString(1234.5f), "$1234.5");
    // The culture is shared by the process, so the override is withdrawn for the tests that
    // follow.
    Engine::Text::Culture::SetCurrentForTests(std::nullopt);
}

class StringUtilitiesTest : public Tests::InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        LoadScreen();
        manager->zuvIsOpen = true;
        // The helpers are not handed a localization, so the table and the symbols must go into the
        // one the running manager holds.
        LocalizationManager* texts = manager->GetLocalizationManager();
        texts->Localization = std::make_shared<TextsLocalization>();
        texts->Localization->ImportFromTSV(
            {"KEY", "es", "en", "fr"}, {{"#WAIT", "Vuelve en {0}", "Come back in {0}", "Reviens dans {0}"},
                                        {"#HOUR", "hora", "hour", "heure"},
                                        {"#HOURS", "horas", "hours", "heures"},
                                        {"#MINUTE", "minuto", "minute", "minute"},
                                        {"#MINUTES", "minutos", "minutes", "minutes"},
                                        {"#AND_DAILYREWARD", "y", "and", "et"}});
        texts->currencySymbols = std::make_shared<CurrencySymbols>();
        texts->currencySymbols->items = {{"EUR", "\xE2\x82\xAC", "EUR"}, {"USD", "$", "USD"}};
        Data()->GetPlayerData().language = "en";
    }
    // Delivers a whole new configuration in which only the currency is set; everything else
    // returns to its default.
    void PlatformCurrency(const std::string& currency) {
        ConfigAppData config;
        config.platformCurrency = currency;
        Data()->OnAppConfigDataLoaded(config);
    }
};

// The minutes are split by 60 and a zero part is dropped when hours exist: 125 gives 2 hours and 5
// minutes, 120 only 2 hours. Each part picks singular or plural by its own number, with the plural
// starting at 2, and the finished phrase replaces {0}.
TEST_F(StringUtilitiesTest, WaitingTextsInMinutesHoursOrBoth) {
    struct Case {
        int32_t minutes;
        const char* text;
    } cases[] = {
        {1, "Come back in 1 minute"},
        {0, "Come back in 0 minute"},
        {59, "Come back in 59 minutes"},
        {60, "Come back in 1 hour"},
        {120, "Come back in 2 hours"},
        {125, "Come back in 2 hours and 5 minutes"},
        {61, "Come back in 1 hour and 1 minute"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtilities::GetTimeRemainingMessage("#WAIT", c.minutes), c.text);
    Data()->GetPlayerData().language = "es";
    // 185 is 3 times 60 plus 5, and the joining word comes from the table too, so it follows the
    // language.
    EXPECT_EQ(StringUtilities::GetTimeRemainingMessage("#WAIT", 185), "Vuelve en 3 horas y 5 minutos");
    EXPECT_EQ(StringUtilities::GetCorrectTextHours(1), "1 hora");
    EXPECT_EQ(StringUtilities::GetCorrectTextMinutes(2), "2 minutos");
}

TEST_F(StringUtilitiesTest, EurosBecomeDollarsOnlyOnADollarPlatform) {
    PlatformCurrency("USD");
    EXPECT_EQ(StringUtilities::ChangeToDollar("EUR"), "USD");
    EXPECT_EQ(StringUtilities::ChangeToDollar("GG"), "GG");
    PlatformCurrency("EUR");
    EXPECT_EQ(StringUtilities::ChangeToDollar("EUR"), "EUR");
    // The colour sign of a real currency is the one the code names, whatever the platform's.
    EXPECT_EQ(StringUtilities::AddSymbolWithColor("5", "USD", "FF0000"), "<color=#FF0000>5 $</color>");
    // A code missing from the symbols gives an empty sign, but the space after the amount and the
    // tag remain.
    EXPECT_EQ(StringUtilities::AddSymbolWithColor("5", "XYZ", "FF0000"), "<color=#FF0000>5 </color>");
}

}  // namespace
