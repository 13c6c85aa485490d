/*
 * Turns numbers into culture-aware text with ICU. A call settles the culture name, gets the
 * formatter for that culture and pattern from a shared cache, formats, and lets Finish make the
 * UTF-8 text. On a cache miss the pattern is unwrapped, read by Standard or else Custom into a
 * Shape, and Build makes the formatter from it. The lock covers the lookup but not the formatting,
 * so clearing the cache would free a formatter that a running call still uses.
 */
#include "Engine/Text/NumberFormat.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "Engine/Core/Log.h"
#include "Engine/Text/Culture.h"

namespace Engine::Text {
namespace {

namespace number = icu::number;

// What a pattern asks for, apart from the culture. When shortest is set, Build ignores the two
// fraction limits.
struct Shape {
    bool grouped = false;
    int minInteger = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool shortest = false;  // an unknown pattern: every digit the value needs
};

// The format after the colon of "{0:...}"; "{0}" has none.
std::string_view Unwrap(std::string_view pattern) {
    // "{0:0.00}" has the inner text "0:0.00" and gives "0.00"; a pattern without the braces is
    // returned unchanged.
    if (pattern.size() < 2 || pattern.front() != '{' || pattern.back() != '}') return pattern;
    std::string_view inner = pattern.substr(1, pattern.size() - 2);
    std::size_t colon = inner.find(':');
    return colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
}

// Reads a letter and up to two digits: "N3" is grouped with exactly three decimals. Nullopt only
// means the format is not of this kind, and the cache then tries Custom.
std::optional<Shape> Standard(std::string_view format) {
    if (format.empty()) return std::nullopt;
    char kind = format[0];
    if (kind != 'n' && kind != 'N' && kind != 'f' && kind != 'F') return std::nullopt;
    int digits = 2;
    std::string_view rest = format.substr(1);
    if (!rest.empty()) {
        if (rest.size() > 2) return std::nullopt;
        digits = 0;
        for (char c : rest) {
            if (c < '0' || c > '9') return std::nullopt;
            digits = digits * 10 + (c - '0');
        }
    }
    Shape shape;
    shape.grouped = kind == 'n' || kind == 'N';
    shape.minFraction = shape.maxFraction = digits;
    return shape;
}

// "#,##0.00" sets grouped, one integer digit and exactly two decimals; "0.#0" ends with both
// fraction limits at 2. A '#' before the point changes nothing, and a character outside these four
// refuses the format.
std::optional<Shape> Custom(std::string_view format) {
    if (format.empty()) return std::nullopt;
    Shape shape;
    // Each '0' before the point adds one, so "#.00" stays at zero and writes 0.5 as ".50" in
    // "en-US".
    shape.minInteger = 0;
    bool afterPoint = false;
    for (char c : format) {
        if (c == '.') {
            if (afterPoint) return std::nullopt;
            afterPoint = true;
        } else if (c == ',') {
            if (afterPoint) return std::nullopt;
            shape.grouped = true;
        } else if (c == '0') {
            if (afterPoint) {
                // A '0' after a '#' still writes its digit: the '#' before it is then needed too.
                shape.maxFraction++;
                shape.minFraction = shape.maxFraction;
            } else {
                shape.minInteger++;
            }
        } else if (c == '#') {
            if (afterPoint) shape.maxFraction++;
        } else {
            return std::nullopt;
        }
    }
    return shape;
}

// HALFUP rounds halves by magnitude, so -2.5 without decimals is -3. ON_ALIGNED groups even where
// the culture's data would leave four digits alone, and SIGN_NEGATIVE drops the sign of negative
// zero.
number::LocalizedNumberFormatter Build(const Shape& shape, const std::string& culture) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(culture.c_str(), status);
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    number::UnlocalizedNumberFormatter f =
        number::NumberFormatter::with()
            .roundingMode(UNUM_ROUND_HALFUP)
            .sign(UNUM_SIGN_NEGATIVE)
            .grouping(shape.grouped ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
            .integerWidth(number::IntegerWidth::zeroFillTo(shape.minInteger));
    if (shape.shortest)
        f = f.precision(number::Precision::unlimited());
    else
        f = f.precision(number::Precision::minMaxFraction(shape.minFraction, shape.maxFraction));
    return f.locale(locale);
}

// Formatters by culture and pattern. They are owned through unique_ptr, so a pointer already
// handed out survives a rehash of the map.
class Cache {
public:
    // Kept until Clear(); formatting with it needs no lock.
    const number::LocalizedNumberFormatter* Get(std::string_view pattern, std::string_view culture) {
        std::lock_guard lock(m_mutex);
        // The key is a member so that its buffer is reused between lookups, which needs the lock
        // held. The separator keeps apart pairs that would otherwise join to the same text.
        m_key.assign(culture);
        m_key += '\x1f';
        m_key.append(pattern);
        auto found = m_formatters.find(m_key);
        if (found != m_formatters.end()) return found->second.get();

        std::string_view format = Unwrap(pattern);
        std::optional<Shape> shape = Standard(format);
        if (!shape) shape = Custom(format);
        if (!shape && format.empty()) {
            // "{0}": the composite form without a format of its own.
            shape = Shape{};
            shape->shortest = true;
        } else if (!shape) {
            Debug::LogError("NumberFormat: the pattern '" + std::string(pattern) +
                            "' is not known; writing the number as it is");
            shape = Shape{};
            shape->shortest = true;
        }
        auto formatter =
            std::make_unique<number::LocalizedNumberFormatter>(Build(*shape, std::string(culture)));
        const number::LocalizedNumberFormatter* kept = formatter.get();
        // Fallback shapes are stored too, so an unknown pattern is logged on its first use and
        // found above afterwards.
        m_formatters.emplace(m_key, std::move(formatter));
        return kept;
    }

    void Clear() {
        std::lock_guard lock(m_mutex);
        m_formatters.clear();
    }

private:
    std::mutex m_mutex;
    std::string m_key;
    std::unordered_map<std::string, std::unique_ptr<number::LocalizedNumberFormatter>> m_formatters;
};

Cache& Formatters() {
    static Cache cache;
    return cache;
}

// The first check is for the caller's formatting step, the second for reading its result. A
// failure of either gives an empty string.
std::string Finish(const number::FormattedNumber& formatted, UErrorCode status) {
    std::string out;
    if (U_FAILURE(status)) {
        Debug::LogError(std::string("NumberFormat: the number could not be written: ") + u_errorName(status));
        return out;
    }
    // An alias of the formatter's buffer: no copy before the UTF-8 text is made.
    icu::UnicodeString text = formatted.toTempString(status);
    if (U_FAILURE(status)) {
        Debug::LogError(std::string("NumberFormat: the number could not be written: ") + u_errorName(status));
        return out;
    }
    text.toUTF8String(out);
    return out;
}

// The culture to format in: the device's for none, hyphenated when written with underscores.
std::string_view Named(std::string_view culture, std::string& storage) {
    // The returned view may point into storage, so the caller keeps that string alive while using
    // it. Hyphenating lets "es_ES" and "es-ES" share one cached formatter.
    if (culture.empty()) return storage = Culture::Current();
    if (culture.find('_') != std::string_view::npos) return storage = Culture::Normalize(culture);
    return culture;
}

template <class F>
std::string FormatFloating(F value, std::string_view pattern, std::string_view culture) {
    if (!std::isfinite(value)) {
        // Outside input can hold no such value; written as the platform does, without a culture.
        return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    }
    std::string named;
    const number::LocalizedNumberFormatter* formatter = Formatters().Get(pattern, Named(culture, named));
    // ICU rounds a double on its shortest decimal text. A float is first made the double of its
    // own shortest text, so that it too is rounded as it reads (2.675f is 2.67499995... in binary).
    double exact = value;
    // Widened directly, 0.1f would be written by "{0}" as 0.10000000149011612 instead of 0.1.
    if constexpr (std::is_same_v<F, float>) {
        char digits[32];
        auto written = std::to_chars(digits, digits + sizeof(digits), value);
        if (written.ec == std::errc()) std::from_chars(digits, written.ptr, exact);
    }
    UErrorCode status = U_ZERO_ERROR;
    number::FormattedNumber formatted = formatter->formatDouble(exact, status);
    return Finish(formatted, status);
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view pattern, std::string_view culture) {
    return FormatFloating(value, pattern, culture);
}

std::string NumberFormat::Format(float value, std::string_view pattern, std::string_view culture) {
    return FormatFloating(value, pattern, culture);
}

std::string NumberFormat::Format(int64_t value, std::string_view pattern, std::string_view culture) {
    std::string named;
    const number::LocalizedNumberFormatter* formatter = Formatters().Get(pattern, Named(culture, named));
    UErrorCode status = U_ZERO_ERROR;
    // formatInt keeps all 64 bits; going through a double would lose digits past 2^53.
    number::FormattedNumber formatted = formatter->formatInt(value, status);
    return Finish(formatted, status);
}

void NumberFormat::ClearCache() {
    Formatters().Clear();
}

}  // namespace Engine::Text
