#include "Code/Core/TextPatterns.h"

#include <cstddef>

namespace VEDErire::TextPatterns {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiLetterOrDigit(char c) {
    return IsAsciiLetter(c) || IsDigit(c);
}
bool IsLowerHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}
// What the regular expressions' \s stands for in the classic locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsAtomChar(char c) {
    constexpr std::string_view SPECIAL = "-!#$%&'*+/=?^_{|}~";
    return IsAsciiLetterOrDigit(c) || SPECIAL.find(c) != std::string_view::npos;
}
template <typename Predicate>
bool All(std::string_view text, Predicate accepted) {
    for (char c : text)
        if (!accepted(c)) return false;
    return true;
}

// A label that starts with a letter and goes on with letters and digits, each hyphen alone and
// followed by one of them.
bool IsDomainLabel(std::string_view label) {
    if (label.empty() || !IsAsciiLetter(label.front()) || label.back() == '-') return false;
    for (std::size_t i = 1; i < label.size(); ++i) {
        if (label[i] == '-') {
            if (label[i + 1] == '-') return false;  // i + 1 exists: the last one is not a hyphen
        } else if (!IsAsciiLetterOrDigit(label[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsDotAtomEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = text.substr(0, at), domain = text.substr(at + 1);
    // Atoms joined by single dots; no dot first, last or twice.
    if (local.empty() || local.front() == '.' || local.back() == '.') return false;
    for (std::size_t i = 0; i < local.size(); ++i) {
        if (local[i] == '.') {
            if (local[i + 1] == '.') return false;
        } else if (!IsAtomChar(local[i])) {
            return false;
        }
    }
    // Two labels or more; a second "@" fails the label check.
    std::size_t labels = 0, start = 0;
    for (;;) {
        const std::size_t dot = domain.find('.', start);
        if (!IsDomainLabel(domain.substr(start, dot == std::string_view::npos ? dot : dot - start)))
            return false;
        ++labels;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return labels >= 2;
}

bool IsLooseEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view domain = text.substr(at + 1);
    if (!All(text, [](char c) { return !IsSpace(c); }) || domain.find('@') != std::string_view::npos)
        return false;
    // A dot with something on both sides of it.
    return domain.size() >= 3 && domain.substr(1, domain.size() - 2).find('.') != std::string_view::npos;
}

bool IsShippingEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view local = text.substr(0, at), domain = text.substr(at + 1);
    if (!All(local, [](char c) {
            return IsAsciiLetterOrDigit(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
        }))
        return false;
    if (!All(domain, [](char c) { return IsAsciiLetterOrDigit(c) || c == '.' || c == '-'; })) return false;
    // The ending holds letters only, so it can only start after the last dot.
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view ending = domain.substr(dot + 1);
    return ending.size() >= 2 && All(ending, IsAsciiLetter);
}

bool IsPhoneNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        const std::string_view digits = text.substr(1);
        return digits.size() >= 5 && digits.size() <= 16 && All(digits, IsDigit);
    }
    return text.size() >= 3 && text.size() <= 14 && All(text, IsDigit);
}

bool IsMatchId(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !IsLowerHex(text[i])) return false;
    }
    return true;
}

bool IsBlankLine(std::string_view text) {
    return !text.empty() && All(text, [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace VEDErire::TextPatterns
