/*
 * Checks the Unicode helpers on UTF-8 text: normalization, character categories, conversion to and
 * from code points, case mapping and culture-aware ordering. Expected text is mostly spelled as
 * bytes, so the result does not depend on how an editor stores or displays it.
 */
#include "Engine/Text/Unicode.h"

#include <gtest/gtest.h>

#include "Engine/Text/Culture.h"

namespace Engine::Text {
namespace {

TEST(UnicodeTest, NormalizationFormsDecomposeAndRecompose) {
    const std::string composed = "\xC3\xA9";     // é
    const std::string decomposed = "e\xCC\x81";  // e + combining acute
    EXPECT_EQ(Unicode::Normalize(composed, NormalizationForm::FormD), decomposed);
    EXPECT_EQ(Unicode::Normalize(decomposed, NormalizationForm::FormC), composed);
    EXPECT_EQ(Unicode::Normalize("plain", NormalizationForm::FormD), "plain");
    // A malformed byte is read as U+FFFD instead of stopping the text.
    EXPECT_EQ(Unicode::Normalize("a\xFF"
                                 "b",
                                 NormalizationForm::FormC),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(UnicodeTest, CategoriesByThePlatformsNames) {
    // Code points are passed directly, without UTF-8. U+0378 has no character assigned, yet it
    // still has to get a category.
    struct Case {
        char32_t codePoint;
        UnicodeCategory category;
    } cases[] = {
        {U'A', UnicodeCategory::UppercaseLetter},    {U'a', UnicodeCategory::LowercaseLetter},
        {0x0301, UnicodeCategory::NonSpacingMark},   {0x0903, UnicodeCategory::SpacingCombiningMark},
        {U'7', UnicodeCategory::DecimalDigitNumber}, {U' ', UnicodeCategory::SpaceSeparator},
        {0x0009, UnicodeCategory::Control},          {U'-', UnicodeCategory::DashPunctuation},
        {U'(', UnicodeCategory::OpenPunctuation},    {0x20AC, UnicodeCategory::CurrencySymbol},
        {U'+', UnicodeCategory::MathSymbol},         {0xE000, UnicodeCategory::PrivateUse},
        {0x0378, UnicodeCategory::OtherNotAssigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.codePoint));
        EXPECT_EQ(Unicode::GetUnicodeCategory(c.codePoint), c.category);
    }
}

TEST(UnicodeTest, CodePointsRoundTripAndRefuseWhatUtf8CannotHold) {
    // One, two and four byte sequences, so three code points come from seven bytes.
    std::u32string points = Unicode::CodePoints("a\xC3\xB1\xF0\x9F\x98\x80");
    EXPECT_EQ(points, (std::u32string{U'a', 0xF1, 0x1F600}));
    EXPECT_EQ(Unicode::FromCodePoints(points), "a\xC3\xB1\xF0\x9F\x98\x80");
    // A surrogate and a value just past the last code point 0x10FFFF have no UTF-8 form; each
    // becomes its own U+FFFD instead of being dropped.
    EXPECT_EQ(Unicode::FromCodePoints(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(UnicodeTest, CaseMappingCoversLettersBeyondAscii) {
    EXPECT_EQ(Unicode::ToUpper("hola, adios 2"), "HOLA, ADIOS 2");
    // Upper case can be longer than its source, as ß becomes SS. The literal is split because the
    // "e" would otherwise be read as another digit of the hex escape.
    EXPECT_EQ(Unicode::ToUpper("canci\xC3\xB3n stra\xC3\x9F"
                               "e"),
              "CANCI\xC3\x93N STRASSE");
    EXPECT_EQ(Unicode::ToLower("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");
}

TEST(UnicodeTest, ComparisonFollowsTheCulturesOrder) {
    // Accented letters sort with their base letter, not after "z" as their bytes would.
    EXPECT_LT(Unicode::Compare("\xC3\x89tats-Unis", "Zambie", "fr-FR"), 0);
    // By bytes "B" (0x42) comes before "a" (0x61), so this also fails if case is compared before
    // the letters.
    EXPECT_LT(Unicode::Compare("alemania", "Brasil", "es-ES"), 0);
    EXPECT_EQ(Unicode::Compare("Espa\xC3\xB1"
                               "a",
                               "Espa\xC3\xB1"
                               "a",
                               "es-ES"),
              0);
    // Spanish keeps ñ as a letter of its own, after n.
    EXPECT_GT(Unicode::Compare("\xC3\xB1u", "nz", "es-ES"), 0);
    // Without a culture argument the current one is used. That setting is shared by the process,
    // so it is cleared again after the check.
    Culture::SetCurrentForTests("en-US");
    EXPECT_LT(Unicode::Compare("apple", "Banana"), 0);
    Culture::SetCurrentForTests(std::nullopt);
}

}  // namespace
}  // namespace Engine::Text
