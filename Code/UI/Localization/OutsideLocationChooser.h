#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Code/Core/Localization.h"

namespace VEDErire {

class LocalizationManager;

// Picks, from texts the server sends already translated, the one in a language: the entry for
// the asked code, else the "en" one, else the caller's default.
class OutsideLocationChooser {
public:
    explicit OutsideLocationChooser(const LocalizationManager& localizationManager)
        : m_localizationManager(localizationManager) {}

    // In the current language code, else English, else empty.
    std::string Get(const std::vector<Localization>& localizations) const;
    std::string Get(const std::vector<Localization>& localizations, std::string defaultValue) const;
    std::string Get(const std::vector<Localization>& localizations, std::string_view iso,
                    std::string defaultValue) const;
    // A value of another kind: an entry's text is not one, so a found entry gives the default too.
    template <class T>
    requires(!std::is_convertible_v<T, std::string>) T
        Get(const std::vector<Localization>& localizations, T defaultValue)
    const;
    template <class T>
    requires(!std::is_convertible_v<T, std::string>) T
        Get(const std::vector<Localization>& localizations, std::string_view iso, T defaultValue)
    const {
        Find(localizations, iso);
        return defaultValue;
    }

    std::string GetbyISO(const std::vector<Localization>& localizations, std::string_view iso,
                         std::string defaultValue) const {
        return Get(localizations, iso, std::move(defaultValue));
    }
    template <class T>
    T GetbyISO(const std::vector<Localization>& localizations, std::string_view iso) const {
        if constexpr (std::is_convertible_v<T, std::string>)
            return Get(localizations, iso, std::string());
        else
            return Get(localizations, iso, T{});
    }

    // Analytics always carry the English text; "UnKnown" when there is none.
    std::string GetForAnalitics(const std::vector<Localization>& localizations) const;

private:
    // The entry for iso, else the "en" one; null when neither is there.
    static const Localization* Find(const std::vector<Localization>& localizations, std::string_view iso);
    std::string CurrentCode() const;

    const LocalizationManager& m_localizationManager;
};

template <class T>
requires(!std::is_convertible_v<T, std::string>) T OutsideLocationChooser::Get(
    const std::vector<Localization>& localizations, T defaultValue)
const {
    return Get(localizations, CurrentCode(), std::move(defaultValue));
}

}  // namespace VEDErire
