#pragma once

#include <string>
#include <string_view>

namespace Engine::Text {

enum class NormalizationForm { FormC, FormD };

// The general category of a code point, by the platform's names.
enum class UnicodeCategory {
    UppercaseLetter,
    LowercaseLetter,
    TitlecaseLetter,
    ModifierLetter,
    OtherLetter,
    NonSpacingMark,
    SpacingCombiningMark,
    EnclosingMark,
    DecimalDigitNumber,
    LetterNumber,
    OtherNumber,
    SpaceSeparator,
    LineSeparator,
    ParagraphSeparator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    ConnectorPunctuation,
    DashPunctuation,
    OpenPunctuation,
    ClosePunctuation,
    InitialQuotePunctuation,
    FinalQuotePunctuation,
    OtherPunctuation,
    MathSymbol,
    CurrencySymbol,
    ModifierSymbol,
    OtherSymbol,
    OtherNotAssigned,
};

// Unicode text operations on UTF-8. Malformed input bytes become U+FFFD; nothing fails.
class Unicode {
public:
    Unicode() = delete;

    static std::string Normalize(std::string_view text, NormalizationForm form);
    static UnicodeCategory GetUnicodeCategory(char32_t codePoint);
    // The code points of the text, and back.
    static std::u32string CodePoints(std::string_view text);
    static std::string FromCodePoints(std::u32string_view codePoints);

    // Full case mapping by the root rules ("ß" upper-cases to "SS"); ASCII text takes a fast path.
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);

    // The culture's ordering of two texts: negative, zero or positive, as the platform's default
    // text comparison answers. An empty culture is the device's.
    static int Compare(std::string_view a, std::string_view b, std::string_view culture = {});
};

}  // namespace Engine::Text
