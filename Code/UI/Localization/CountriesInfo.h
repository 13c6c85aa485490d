#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Code/UI/Localization/LocalizedText.h"
#include "Code/UI/Utilities/DataAsset.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// The app's countries: names, flags and the names in other languages.
class CountriesInfo : public SO::DynamicDataAsset {
public:
    struct Country {
        // Language and country, such as "es_ES".
        std::string fullISO;
        // The name in Spanish.
        std::string countryName;
        Engine::Sprite countryFlag;
        Translations translations;

        // The text after the first three characters of fullISO ("ES" of "es_ES"); empty when
        // there is none.
        std::string_view CountryPart() const;
    };

    // The size of a flag drawn from a name alone, where the flag has no art.
    static constexpr Engine::Vector2 FLAG_SIZE = {64, 48};

    std::vector<Country> countries;

    // The list from a JSON asset below Assets/ ({"countries": [{fullISO, countryName, countryFlag
    // (a sprite name), translations}]}); empty, with an error line, when it cannot be read.
    static std::shared_ptr<CountriesInfo> LoadFromAsset(std::string_view relativePath);
};

using Country = CountriesInfo::Country;

// Country names in a language, over a list of countries.
class CountryTranslation {
public:
    // countryName for "es", the French name for "fr", the English one for any other language.
    static std::string GetCountry(std::string_view language, const Country& country);
    // The name of the first country with that fullISO; empty when none.
    static std::string GetCountryByFullISO(std::string_view language, std::string_view fullISO,
                                           const std::vector<Country>& countries);
    // The name of the first country whose country part is that of iso ("es_ES" and "ES" both
    // give Spain: a code longer than two characters loses its first three); empty for an empty
    // code or when none matches.
    static std::string GetCountryByISO(std::string_view language, std::string_view iso,
                                       const std::vector<Country>& countries);
    // The countries ordered by their name in that language, by the device culture's ordering;
    // equal names keep their order.
    static std::vector<Country> GetCountriesSortedByLanguage(std::string_view language,
                                                             const std::vector<Country>& countries);
    // The country part of a code, by the rule of GetCountryByISO.
    static std::string_view CountryPartOf(std::string_view iso);
};

}  // namespace VEDErire
