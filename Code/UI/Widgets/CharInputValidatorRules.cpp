/*
 * Decides for one typed character at a time whether it is kept: the grave accent and white space
 * pass first, and the Unicode category settles the rest.
 */
#include "Code/UI/Widgets/CharInputValidator.h"

// Apart from the field's code: the engine's text namespace and its Text label share a name.
#include "Engine/Text/Unicode.h"

namespace VEDErire {

namespace {

// Tab to carriage return and U+0085 are control characters by category, so without this test the
// switch below would drop them.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0;
}

}  // namespace

char32_t CharInputValidator::MyValidate(const std::string& /*input*/, int /*charIndex*/, char32_t addedChar) {
    using Engine::Text::UnicodeCategory;
    // The grave accent counts as a modifier symbol, a category the switch rejects, so it has to be
    // let through here.
    if (addedChar == U'`' || IsWhiteSpace(addedChar)) return addedChar;
    switch (Engine::Text::Unicode::GetUnicodeCategory(addedChar)) {
        case UnicodeCategory::UppercaseLetter:
        case UnicodeCategory::LowercaseLetter:
        case UnicodeCategory::TitlecaseLetter:
        case UnicodeCategory::ModifierLetter:
        case UnicodeCategory::OtherLetter:
        case UnicodeCategory::DecimalDigitNumber:
        case UnicodeCategory::ConnectorPunctuation:
        case UnicodeCategory::DashPunctuation:
        case UnicodeCategory::OpenPunctuation:
        case UnicodeCategory::ClosePunctuation:
        case UnicodeCategory::InitialQuotePunctuation:
        case UnicodeCategory::FinalQuotePunctuation:
        case UnicodeCategory::OtherPunctuation:
        case UnicodeCategory::SpaceSeparator:
        case UnicodeCategory::LineSeparator:
        case UnicodeCategory::ParagraphSeparator:
            return addedChar;
        // Combining marks, symbols and numbers other than decimal digits end here: '+' and '½'
        // both come back as the null character.
        default:
            return U'\0';
    }
}

}  // namespace VEDErire
