/*
 * Finds a culture name such as "pt-BR" in the locale settings of the environment. Current gives a
 * forced name first, otherwise tries the variables in turn through FromLocale, and ends at
 * INVARIANT. The forced name is the one state shared between calls, guarded by the mutex beside
 * it.
 */
#include "Engine/Text/Culture.h"

#include <cstdlib>
#include <mutex>

namespace Engine::Text {
namespace {

struct CultureState {
    std::mutex mutex;
    std::optional<std::string> forced;
};

CultureState& State() {
    static CultureState state;
    return state;
}

// ASCII only and independent of the C locale, unlike std::isalpha.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string Culture::FromLocale(std::string_view locale) {
    // Cuts the charset and modifier: "es_ES.UTF-8" leaves "es_ES", and "C.UTF-8" leaves "C", which
    // the next check catches.
    std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "C" || name == "POSIX") return INVARIANT;
    std::size_t split = name.find_first_of("_-");
    std::string_view language = name.substr(0, split);
    if (language.size() < 2 || language.size() > 3) return {};
    std::string culture;
    for (char c : language) {
        if (!IsLetter(c)) return {};
        culture += Lower(c);
    }
    if (split == std::string_view::npos) return culture;
    std::string_view region = name.substr(split + 1);
    if (region.empty()) return culture;
    culture += '-';
    for (char c : region) {
        if (!IsLetter(c) && !(c >= '0' && c <= '9')) return {};
        culture += Upper(c);
    }
    return culture;
}

std::string Culture::Current() {
    {
        CultureState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.forced) return *s.forced;
    }
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string culture = FromLocale(value);
        // A value that names no culture yields to the next variable, so a malformed LC_ALL does
        // not hide LANG.
        if (!culture.empty()) return culture;
    }
    return INVARIANT;
}

void Culture::SetCurrentForTests(std::optional<std::string> culture) {
    CultureState& s = State();
    std::lock_guard lock(s.mutex);
    // Normalize takes no lock, so calling it under the mutex cannot deadlock.
    s.forced = culture ? std::optional<std::string>(Normalize(*culture)) : std::nullopt;
}

std::string Culture::Normalize(std::string_view culture) {
    std::string out(culture);
    for (char& c : out)
        if (c == '_') c = '-';
    return out;
}

}  // namespace Engine::Text
