/*
 * Turns the JSON country list into a CountriesInfo and answers name lookups over such lists.
 * Loading goes through file-local record types, because the asset holds a flag as a sprite name
 * while Country holds the sprite itself. The lookups keep no state: the caller passes the list and
 * a language code, and GetCountry picks the name for all of them, so the choice of language sits
 * in one place.
 */
#include "Code/UI/Localization/CountriesInfo.h"

#include <algorithm>

#include "Code/UI/Localization/LocalizationAssets.h"
#include "Engine/Text/Unicode.h"

namespace VEDErire {
namespace {

// A country as the asset file writes it: the flag by its sprite name.
struct CountryRecord {
    std::string fullISO;
    std::string countryName;
    std::string countryFlag;
    Translations translations;
    ZUV_RECORD(CountryRecord, fullISO, countryName, countryFlag, translations)
};

struct CountriesRecord {
    std::vector<CountryRecord> countries;
    ZUV_RECORD(CountriesRecord, countries)
};

}  // namespace

// The view points into fullISO, so it is valid only while this country lives and the string is
// unchanged. "es_ES" has five characters and gives "ES"; "es_" has three and gives an empty view.
std::string_view CountriesInfo::Country::CountryPart() const {
    return fullISO.size() > 3 ? std::string_view(fullISO).substr(3) : std::string_view();
}

std::shared_ptr<CountriesInfo> CountriesInfo::LoadFromAsset(std::string_view relativePath) {
    auto info = std::make_shared<CountriesInfo>();
    CountriesRecord record;
    // A failed read still returns an object, with no countries in it, so the result is not null.
    if (!ReadLocalizationAsset(relativePath, record)) return info;
    info->countries.reserve(record.countries.size());
    for (CountryRecord& country : record.countries) {
        Engine::Sprite flag;
        if (!country.countryFlag.empty()) flag = Engine::Sprite::Create(country.countryFlag, FLAG_SIZE);
        info->countries.push_back({std::move(country.fullISO), std::move(country.countryName),
                                   std::move(flag), std::move(country.translations)});
    }
    return info;
}

std::string CountryTranslation::GetCountry(std::string_view language, const Country& country) {
    if (language == "es") return country.countryName;
    if (language == "fr") return country.translations.fr;
    return country.translations.en;
}

std::string CountryTranslation::GetCountryByFullISO(std::string_view language, std::string_view fullISO,
                                                    const std::vector<Country>& countries) {
    for (const Country& country : countries)
        if (country.fullISO == fullISO) return GetCountry(language, country);
    return {};
}

std::string_view CountryTranslation::CountryPartOf(std::string_view iso) {
    if (iso.size() <= 2) return iso;
    return iso.size() > 3 ? iso.substr(3) : std::string_view();
}

std::string CountryTranslation::GetCountryByISO(std::string_view language, std::string_view iso,
                                                const std::vector<Country>& countries) {
    std::string_view code = CountryPartOf(iso);
    // Without this stop an empty code would equal the empty CountryPart of a country whose fullISO
    // has three characters or fewer.
    if (code.empty()) return {};
    for (const Country& country : countries)
        if (country.CountryPart() == code) return GetCountry(language, country);
    return {};
}

std::vector<Country> CountryTranslation::GetCountriesSortedByLanguage(std::string_view language,
                                                                      const std::vector<Country>& countries) {
    // Each name is worked out once before sorting, not at every comparison. The pointers refer to
    // the caller's vector, which stays untouched until the copies are made.
    std::vector<std::pair<std::string, const Country*>> named;
    named.reserve(countries.size());
    for (const Country& country : countries) named.emplace_back(GetCountry(language, country), &country);
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        return Engine::Text::Unicode::Compare(a.first, b.first) < 0;
    });
    std::vector<Country> sorted;
    sorted.reserve(named.size());
    for (const auto& entry : named) sorted.push_back(*entry.second);
    return sorted;
}

}  // namespace VEDErire
