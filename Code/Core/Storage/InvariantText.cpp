/*
 * Converts numbers, switches and dates to text and back in a form that does not depend on the
 * device's language. The parsers trim blanks at both ends first and return nullopt for text they
 * cannot read in full, so a caller can tell a bad value from a real 0 or false.
 */
#include "Code/Core/Storage/InvariantText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace VEDErire {
namespace {

std::string_view TrimBlanks(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no leading '+'; a lone sign or "+-1" must still fail.
std::string_view DropPlus(std::string_view text) {
    // "+5" becomes "5", while "+" and "++5" stay as they are and are then refused by from_chars.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds the letters A to Z only, so the result does not change with the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string InvariantText::FromInt(int32_t value) {
    return std::to_string(value);
}

std::optional<int32_t> InvariantText::ToInt(std::string_view text) {
    text = DropPlus(TrimBlanks(text));
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" stops at the "a". A number beyond 32 bits, such
    // as 2147483648, sets ec and fails as well.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string InvariantText::FromFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    // Without a precision to_chars writes the shortest text that reads back as the same float, so
    // 0.1f gives "0.1".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::optional<float> InvariantText::ToFloat(std::string_view text) {
    text = DropPlus(TrimBlanks(text));
    if (text.empty()) return std::nullopt;
    // from_chars reads "inf", "infinity" and "nan" in any case, which covers our own forms.
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside the range of float, such as "1e50", is refused, not turned into infinity.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string InvariantText::FromBool(bool value) {
    return value ? "True" : "False";
}

// Accepts the two words in any case, but not "1" or "0".
std::optional<bool> InvariantText::ToBool(std::string_view text) {
    text = TrimBlanks(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::string InvariantText::FromDate(const Engine::DateTime& value) {
    return value.ToRoundTrip();
}

std::optional<Engine::DateTime> InvariantText::ToDate(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return std::nullopt;
    return Engine::DateTime::ParseRoundTrip(text);
}

}  // namespace VEDErire
