/*
 * Decodes and checks texts that come in with requests, and counts events against a limit. The
 * checks share one UTF-8 decoder, and the narrower ones build on the wider: a nickname goes
 * through the name check, which goes through the plain text check, so the later steps can rely on
 * well-formed text. Each check returns its first refusal, or nullopt when the text passes. The
 * functions keep no state between calls; the event counter does, and it takes the time from its
 * caller.
 */
#include "BackEnd/Service/InputRules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace BackEnd::InputRules {

namespace {

// Lies above 0x10FFFF, the highest code point, so it cannot be mistaken for a decoded character.
constexpr char32_t INVALID = 0xFFFFFFFF;

// The code point at `at`, moving `at` past it; INVALID for a malformed, overlong or surrogate
// sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller must make sure that `at` is below text.size(); an empty text has no lead byte to
    // read.
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // `least` is the smallest point that needs this many bytes; anything lower was written
        // longer than necessary.
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        // `at` stays where it was on every INVALID, so a caller that wants to go on has to step
        // forward itself or it would loop forever.
        return INVALID;
    }
    if (text.size() - at < length) return INVALID;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return INVALID;
        // Each following byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives 0xE9,
        // "é".
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // C0 80 decodes to 0, below its least of 0x80; F4 90 80 80 decodes to 0x110000, past the last
    // code point.
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return INVALID;
    at += length;
    return point;
}

bool IsControlOrBidi(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string TooLong(std::string_view field, std::size_t maxCharacters) {
    return std::string(field) + " has more than " + std::to_string(maxCharacters) + " characters";
}

}  // namespace

// The result is raw bytes: "%FF" yields the single byte 0xFF without complaint, so the text checks
// belong after decoding, not before.
std::optional<std::string> FormDecoded(std::string_view text) {
    const auto hex = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must be there: "%4" has size 2 and is refused at i = 0, while "%41" has
            // size 3 and gives 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hex(text[i + 1]), low = hex(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (NextCodePoint(text, at) == INVALID) return false;
    return true;
}

// A byte that cannot be decoded counts as one character, so the count also ends on malformed text.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        if (NextCodePoint(text, at) == INVALID) ++at;
    return count;
}

bool HasControlOrBidi(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        if (c == INVALID) {
            // Moves on by one byte only, so a control character right behind a broken sequence is
            // still seen.
            ++at;
            continue;
        }
        if (IsControlOrBidi(c)) return true;
    }
    return false;
}

std::optional<std::string> CheckText(std::string_view field, std::string_view text,
                                     std::size_t maxCharacters) {
    // Bytes first: a long text is refused before it is read through.
    if (text.size() > maxCharacters * 4) return TooLong(field, maxCharacters);
    // Has to come before the count, which would otherwise take stray bytes for characters.
    if (!IsValidUtf8(text)) return std::string(field) + " is not valid UTF-8";
    if (CharacterCount(text) > maxCharacters) return TooLong(field, maxCharacters);
    return std::nullopt;
}

std::optional<std::string> CheckName(std::string_view field, std::string_view text,
                                     std::size_t maxCharacters) {
    if (std::optional<std::string> refusal = CheckText(field, text, maxCharacters)) return refusal;
    if (HasControlOrBidi(text)) return std::string(field) + " holds control or direction characters";
    return std::nullopt;
}

std::optional<std::string> CheckNickname(std::string_view nickname) {
    if (std::optional<std::string> refusal = CheckName("the nickname", nickname, MAX_NICKNAME))
        return refusal;
    // An empty nickname counts 0 and is refused here; callers for whom it is optional skip this
    // check themselves.
    if (CharacterCount(nickname) < MIN_NICKNAME) return "a nickname has 3 to 24 characters";
    return std::nullopt;
}

std::optional<std::string> CheckEmail(std::string_view email) {
    const std::string refusal = "a valid e-mail is needed";
    if (email.empty() || email.size() > MAX_EMAIL || !IsValidUtf8(email) || HasControlOrBidi(email))
        return refusal;
    // Only the space is left to look for: tabs and line breaks were refused above as control
    // characters.
    if (std::any_of(email.begin(), email.end(), [](char c) { return c == ' '; })) return refusal;
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return refusal;
    const std::string_view domain = email.substr(at + 1);
    const std::size_t dot = domain.find('.');
    // With "a@" the domain is empty and no dot is found, so back() is not reached on an empty
    // view.
    if (dot == std::string_view::npos || dot == 0 || domain.back() == '.') return refusal;
    return std::nullopt;
}

std::optional<std::string> CheckQuickAccount(std::string_view nickname, std::string_view language,
                                             std::string_view deviceId) {
    if (!nickname.empty())
        if (std::optional<std::string> refusal = CheckNickname(nickname)) return refusal;
    if (std::optional<std::string> refusal = CheckText("the language", language, MAX_LANGUAGE))
        return refusal;
    return CheckText("the device identifier", deviceId, MAX_DEVICE_ID);
}

std::optional<std::string> CheckSignUp(std::string_view email, std::string_view password,
                                       std::string_view nickname, std::string_view language) {
    if (std::optional<std::string> refusal = CheckEmail(email)) return refusal;
    // Measured in bytes, unlike the other texts, and not checked for UTF-8.
    if (password.size() < MIN_PASSWORD) return "the password is too short";
    if (password.size() > MAX_PASSWORD) return "the password is too long";
    if (!nickname.empty())
        if (std::optional<std::string> refusal = CheckNickname(nickname)) return refusal;
    return CheckText("the language", language, MAX_LANGUAGE);
}

bool HasDuplicateKeys(std::string_view text) {
    // Only an object or a list has keys to repeat; an empty body is not parsed (nor logged).
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || (text[first] != '{' && text[first] != '[')) return false;
    Engine::Json::Document doc;
    if (!doc.Parse(text)) return false;
    return HasDuplicateKeys(doc.Root());
}

// Children are walked through their sibling links, and the search ends at the first object with a
// repeated key.
bool HasDuplicateKeys(const Engine::Json::Value& root) {
    // Depth first without recursion: a deeply nested body costs a longer list, not the stack.
    std::vector<Engine::Json::Value> pending{root};
    std::vector<std::string_view> keys;
    while (!pending.empty()) {
        const Engine::Json::Value value = pending.back();
        pending.pop_back();
        if (!value.IsObject() && !value.IsArray()) continue;
        // Keys are compared within one object only: {"a":{"a":1}} has no duplicate.
        keys.clear();
        for (Engine::Json::Value child = value.FirstChild(); child; child = child.Next()) {
            if (value.IsObject()) keys.push_back(child.Key());
            if (child.IsObject() || child.IsArray()) pending.push_back(child);
        }
        // Sorting puts equal keys side by side, so comparing neighbours is enough: b, a, b becomes
        // a, b, b.
        std::sort(keys.begin(), keys.end());
        if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) return true;
    }
    return false;
}

// With a limit of 3 and 60 seconds, events at 100, 101 and 102 pass, one at 159 is refused, and
// one at 160 opens a new window.
bool WindowLimit::Take(const std::string& key, std::int64_t now) {
    if (m_limit <= 0) return true;
    constexpr std::size_t PRUNE_AT = 4096;
    // The sweep over all keys waits until 4096 are held, so smaller tables don't pay for it.
    if (m_windows.size() >= PRUNE_AT)
        std::erase_if(m_windows, [&](const auto& entry) { return now >= entry.second.start + m_seconds; });
    Window& window = m_windows[key];
    // A count of 0 marks a key just added by the lookup above; its start of 0 is no real time and
    // must be replaced.
    if (window.count == 0 || now >= window.start + m_seconds) window = {now, 0};
    if (window.count >= m_limit) return false;
    ++window.count;
    return true;
}

std::vector<std::string> Segments(std::string_view route) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // `<=` lets a trailing slash produce its empty last part: "a/" gives "a" and "", and an empty
    // route gives one empty part.
    while (start <= route.size()) {
        const std::size_t end = route.find('/', start);
        parts.emplace_back(route.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace BackEnd::InputRules
