/*
 * Reads a mail address by trimming the text and choosing a form by its last character: a closing
 * '>' means an optional name and a bracketed address, while anything else must be a bare address
 * as a whole. Both ways end in the same bare-address check, which splits at the last '@' and gives
 * the left side to the dot-atom or quoted-string check and the right side to the domain check. The
 * helpers work on views into the caller's text, and strings are made only for the result.
 */
#include "Code/UI/Utilities/MailAddress.h"

#include <cctype>

namespace VEDErire {
namespace {

bool IsAtext(unsigned char c) {
    if (std::isalnum(c)) return true;
    static constexpr std::string_view SPECIALS = "!#$%&'*+-/=?^_`{|}~";
    // Bytes above ASCII are taken as UTF-8 letters.
    return c >= 0x80 || SPECIALS.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// dot-atom: atoms of atext joined by single dots.
bool IsDotAtom(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    char previous = 0;
    for (char c : text) {
        if (c == '.') {
            if (previous == '.') return false;
        } else if (!IsAtext(static_cast<unsigned char>(c))) {
            return false;
        }
        previous = c;
    }
    return true;
}

bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    // The loop leaves out the two outer quotes. A backslash takes the next character with it, so
    // an escaped quote does not end the string early.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            // A backslash as the last inner character would escape the closing quote and leave the
            // string open.
            if (i + 2 >= text.size()) return false;
            ++i;
        } else if (c == '"' || c < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool IsDomain(std::string_view text) {
    if (text.size() > 255 || !IsDotAtom(text)) return false;
    // A domain's labels are letters, digits and inner hyphens.
    std::size_t start = 0;
    // For "a.bc" the labels start at 0 and 2; the next start is 5, past the size of 4, which ends
    // the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view label = text.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (!(std::isalnum(u) || u == '-' || u >= 0x80)) return false;
        }
        start = end + 1;
    }
    return true;
}

bool IsBareAddress(std::string_view text) {
    // The last '@' splits, because a quoted local part may hold one itself and a domain cannot.
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    if (local.empty() || local.size() > 64) return false;
    if (!IsDotAtom(local) && !IsQuotedString(local)) return false;
    return IsDomain(domain);
}

}  // namespace

std::optional<MailAddress> MailAddress::Parse(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    MailAddress result;
    if (trimmed.back() == '>') {
        const std::size_t open = trimmed.rfind('<');
        if (open == std::string_view::npos) return std::nullopt;
        // The two brackets are left out: in "N <abc>", 7 characters with '<' at 2, the inner part
        // starts at 3 and is 3 long.
        const std::string_view inner = trimmed.substr(open + 1, trimmed.size() - open - 2);
        if (!IsBareAddress(inner)) return std::nullopt;
        std::string_view name = Trim(trimmed.substr(0, open));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            if (!IsQuotedString(name)) return std::nullopt;
            // The outer quotes go, but backslash escapes inside them stay in the name as written.
            name = name.substr(1, name.size() - 2);
        } else {
            for (char c : name) {
                const unsigned char u = static_cast<unsigned char>(c);
                if (!(IsAtext(u) || u == ' ' || u == '.')) return std::nullopt;
            }
        }
        result.address = std::string(inner);
        result.displayName = std::string(name);
        result.angleBrackets = true;
        return result;
    }
    if (!IsBareAddress(trimmed)) return std::nullopt;
    result.address = std::string(trimmed);
    return result;
}

}  // namespace VEDErire
