/*
 * Picks one text out of a list of translations. The shorter overloads fill in the manager's
 * current code or a default, then meet in the Get that takes a code and a default, which leaves
 * the search to Find.
 */
#include "Code/UI/Localization/OutsideLocationChooser.h"

#include "Code/UI/Localization/LocalizationManager.h"

namespace VEDErire {

const Localization* OutsideLocationChooser::Find(const std::vector<Localization>& localizations,
                                                 std::string_view iso) {
    // The code is the outer loop, so the whole list is tried for iso before English: with entries
    // "en", "es" and iso "es", the "es" entry wins although "en" stands first. Codes must match
    // exactly, case included.
    for (std::string_view code : {iso, std::string_view("en")})
        for (const Localization& entry : localizations)
            if (entry.lang == code) return &entry;
    return nullptr;
}

std::string OutsideLocationChooser::CurrentCode() const {
    return m_localizationManager.GetCorrectLanguageCode();
}

std::string OutsideLocationChooser::Get(const std::vector<Localization>& localizations) const {
    return GetbyISO(localizations, CurrentCode(), std::string());
}

std::string OutsideLocationChooser::Get(const std::vector<Localization>& localizations,
                                        std::string defaultValue) const {
    return Get(localizations, CurrentCode(), std::move(defaultValue));
}

std::string OutsideLocationChooser::Get(const std::vector<Localization>& localizations, std::string_view iso,
                                        std::string defaultValue) const {
    const Localization* found = Find(localizations, iso);
    return found ? found->name : defaultValue;
}

std::string OutsideLocationChooser::GetForAnalitics(const std::vector<Localization>& localizations) const {
    return Get(localizations, "en", "UnKnown");
}

}  // namespace VEDErire
