#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Text {

// Culture names are language and region joined by a hyphen ("es-ES", "en-US"); a name written
// with an underscore ("es_ES") means the same culture.
class Culture {
public:
    Culture() = delete;

    static constexpr const char* INVARIANT = "en-US";

    // The device's culture, from LC_ALL, LC_NUMERIC and LANG in that order of precedence;
    // "en-US" when none names one or the locale is "C"/"POSIX".
    static std::string Current();
    // Lets tests stand in another device culture; nullopt goes back to the environment.
    static void SetCurrentForTests(std::optional<std::string> culture);

    // "es_ES.UTF-8" gives "es-ES", "pt_BR@euro" gives "pt-BR", "fr" stays "fr"; empty for a
    // text that names no culture.
    static std::string FromLocale(std::string_view locale);
    // Underscores become hyphens; the text is otherwise kept.
    static std::string Normalize(std::string_view culture);
};

}  // namespace Engine::Text
