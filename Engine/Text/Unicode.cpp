/*
 * Unicode operations on UTF-8 text, done mostly by ICU. Normalizing and non-ASCII case mapping go
 * through ICU's UTF-16 string and back, while decoding and comparing work on the UTF-8 bytes
 * directly. The one shared state is a table of collators by culture, which Compare fills on first
 * use and keeps locked until it has its answer. When ICU reports an error, Normalize returns the
 * text unchanged and Compare falls back to byte order.
 */
#include "Engine/Text/Unicode.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Text/Culture.h"

namespace Engine::Text {
namespace {

// The cast matters where char is signed: bytes from 0x80 up would be negative and pass as ASCII.
// An empty text counts as ASCII.
bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// ICU reads malformed UTF-8 as U+FFFD, as every text of the app is read.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Collators made on demand and kept with the table. Get takes no lock itself: the caller holds the
// mutex around it and, as Compare does, while using the pointer.
class Collators {
public:
    // Null when ICU has no collator at all (logged once).
    icu::Collator* Get(const std::string& culture) {
        auto found = m_collators.find(culture);
        if (found != m_collators.end()) return found->second.get();
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(culture.c_str(), status);
        if (U_FAILURE(status)) locale = icu::Locale::getRoot();
        // ICU calls do nothing when handed a status that already failed, so the error of a bad
        // culture tag is cleared before createInstance.
        status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status)) {
            Debug::LogError("Unicode: no text ordering for the culture '" + culture +
                            "': " + u_errorName(status));
            collator.reset();
        }
        icu::Collator* kept = collator.get();
        // A null is stored too, so a culture that failed is not tried or logged again.
        m_collators.emplace(culture, std::move(collator));
        return kept;
    }

    std::mutex mutex;

private:
    std::unordered_map<std::string, std::unique_ptr<icu::Collator>> m_collators;
};

Collators& AllCollators() {
    static Collators collators;
    return collators;
}

}  // namespace

std::string Unicode::Normalize(std::string_view text, NormalizationForm form) {
    UErrorCode status = U_ZERO_ERROR;
    // Both instances are ICU's own shared objects and must not be deleted. FormC joins "e" and
    // U+0301 into U+00E9; FormD splits it again.
    const icu::Normalizer2* normalizer = form == NormalizationForm::FormC
                                             ? icu::Normalizer2::getNFCInstance(status)
                                             : icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) {
        Debug::LogError(std::string("Unicode: no normalization data: ") + u_errorName(status));
        return std::string(text);
    }
    icu::UnicodeString normalized = normalizer->normalize(FromUtf8(text), status);
    if (U_FAILURE(status)) {
        Debug::LogError(std::string("Unicode: the text could not be normalized: ") + u_errorName(status));
        return std::string(text);
    }
    return ToUtf8(normalized);
}

// The mapping is spelled out because the two enums are numbered differently: ICU has unassigned at
// 0 and enclosing marks before spacing ones, so a plain cast would give wrong categories.
UnicodeCategory Unicode::GetUnicodeCategory(char32_t codePoint) {
    switch (static_cast<UCharCategory>(u_charType(static_cast<UChar32>(codePoint)))) {
        case U_UPPERCASE_LETTER:
            return UnicodeCategory::UppercaseLetter;
        case U_LOWERCASE_LETTER:
            return UnicodeCategory::LowercaseLetter;
        case U_TITLECASE_LETTER:
            return UnicodeCategory::TitlecaseLetter;
        case U_MODIFIER_LETTER:
            return UnicodeCategory::ModifierLetter;
        case U_OTHER_LETTER:
            return UnicodeCategory::OtherLetter;
        case U_NON_SPACING_MARK:
            return UnicodeCategory::NonSpacingMark;
        case U_COMBINING_SPACING_MARK:
            return UnicodeCategory::SpacingCombiningMark;
        case U_ENCLOSING_MARK:
            return UnicodeCategory::EnclosingMark;
        // Decimal digits of any script, such as U+0665; a Roman numeral like U+2167 is a
        // LetterNumber and a fraction like U+00BD an OtherNumber.
        case U_DECIMAL_DIGIT_NUMBER:
            return UnicodeCategory::DecimalDigitNumber;
        case U_LETTER_NUMBER:
            return UnicodeCategory::LetterNumber;
        case U_OTHER_NUMBER:
            return UnicodeCategory::OtherNumber;
        case U_SPACE_SEPARATOR:
            return UnicodeCategory::SpaceSeparator;
        case U_LINE_SEPARATOR:
            return UnicodeCategory::LineSeparator;
        case U_PARAGRAPH_SEPARATOR:
            return UnicodeCategory::ParagraphSeparator;
        case U_CONTROL_CHAR:
            return UnicodeCategory::Control;
        case U_FORMAT_CHAR:
            return UnicodeCategory::Format;
        case U_SURROGATE:
            return UnicodeCategory::Surrogate;
        case U_PRIVATE_USE_CHAR:
            return UnicodeCategory::PrivateUse;
        case U_CONNECTOR_PUNCTUATION:
            return UnicodeCategory::ConnectorPunctuation;
        case U_DASH_PUNCTUATION:
            return UnicodeCategory::DashPunctuation;
        case U_START_PUNCTUATION:
            return UnicodeCategory::OpenPunctuation;
        case U_END_PUNCTUATION:
            return UnicodeCategory::ClosePunctuation;
        // Quotation marks with a direction: U+201C is initial and U+201D final, while the plain
        // ASCII quote is OtherPunctuation.
        case U_INITIAL_PUNCTUATION:
            return UnicodeCategory::InitialQuotePunctuation;
        case U_FINAL_PUNCTUATION:
            return UnicodeCategory::FinalQuotePunctuation;
        case U_OTHER_PUNCTUATION:
            return UnicodeCategory::OtherPunctuation;
        case U_MATH_SYMBOL:
            return UnicodeCategory::MathSymbol;
        case U_CURRENCY_SYMBOL:
            return UnicodeCategory::CurrencySymbol;
        case U_MODIFIER_SYMBOL:
            return UnicodeCategory::ModifierSymbol;
        case U_OTHER_SYMBOL:
            return UnicodeCategory::OtherSymbol;
        default:
            return UnicodeCategory::OtherNotAssigned;
    }
}

std::u32string Unicode::CodePoints(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    // U8_NEXT_OR_FFFD moves i itself, by at least one byte even on malformed input. "a" followed
    // by U+00E9 is three bytes: i goes 0, 1, 3 and two code points come out.
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT_OR_FFFD(bytes, i, length, c);
        out.push_back(static_cast<char32_t>(c));
    }
    return out;
}

std::string Unicode::FromCodePoints(std::u32string_view codePoints) {
    icu::UnicodeString text;
    for (char32_t c : codePoints) {
        // A lone surrogate or a value past U+10FFFF has no UTF-8 form.
        bool valid = c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        // Replacing instead of dropping keeps one output code point per input. Those past U+FFFF
        // become two UTF-16 units here and one UTF-8 sequence at the end.
        text.append(static_cast<UChar32>(valid ? c : 0xFFFD));
    }
    return ToUtf8(text);
}

std::string Unicode::ToUpper(std::string_view text) {
    // ASCII letters map the same way under the root rules, so this gives ICU's result without the
    // conversions. Turkish rules, by contrast, would turn "i" into a dotted capital.
    if (IsAscii(text)) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return out;
    }
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string Unicode::ToLower(std::string_view text) {
    if (IsAscii(text)) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    // The result can depend on the neighbours: a capital sigma that ends a word becomes U+03C2,
    // elsewhere U+03C3.
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

int Unicode::Compare(std::string_view a, std::string_view b, std::string_view culture) {
    std::string name = culture.empty() ? Culture::Current() : std::string(culture);
    Collators& collators = AllCollators();
    std::lock_guard lock(collators.mutex);
    icu::Collator* collator = collators.Get(name);
    // Byte order is code point order for valid UTF-8, so here "Z" comes before "a".
    if (!collator) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    // Zero means the collator finds no difference, which need not mean equal bytes: U+00E9 and "e"
    // with U+0301 compare equal.
    return result == UCOL_LESS ? -1 : (result == UCOL_EQUAL ? 0 : 1);
}

}  // namespace Engine::Text
