#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One country of the app's country list. The flag is an image name.
struct CountryInfo {
    std::string fullISO;
    std::string countryName;
    std::string countryFlag;
    std::vector<std::string> translations;
    ZUV_RECORD(CountryInfo, fullISO, countryName, countryFlag, translations)
};

// The app's country list asset.
struct CountriesInfo {
    std::vector<CountryInfo> countries;
    ZUV_RECORD(CountriesInfo, countries)
};

}  // namespace VEDErire
