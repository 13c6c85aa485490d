/*
 * Turns a location into a request header and checks how much of it is known. Both rest on
 * IsPresent, so a part made only of blanks counts as missing.
 */
#include "Code/Core/GeolocationData.h"

#include <algorithm>

namespace VEDErire {

std::string EscapeDataString(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // As a signed char, a byte above 0x7F would be negative and give a wrong index into HEX.
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                          byte == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes "%20", and a two-byte UTF-8 letter becomes
            // two such groups.
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

bool GeolocationData::IsPresent(std::string_view value) {
    return std::any_of(value.begin(), value.end(), [](char c) {
        return c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f';
    });
}

const std::string& GeolocationData::GetHeader() const {
    // The buffer is reused, so the returned reference shows the new text after the next call; copy
    // it to keep it.
    header.clear();
    auto append = [this](std::string_view prefix, const std::string& value) {
        if (!IsPresent(value)) return;
        header.append(prefix).append("=").append(EscapeDataString(value));
    };
    append(COUNTRY_CODE, country);
    append(std::string(";") + REGION_CODE, region);
    append(std::string(";") + CITY_CODE, city);
    return header;
}

bool GeolocationData::IsCompleteGeoData() const {
    return IsPresent(country) && IsPresent(city);
}

bool GeolocationData::GranularityValidation(std::string_view granularity) const {
    if (granularity == COUNTRY) return IsPresent(country);
    if (granularity == CITY) return IsPresent(country) && IsPresent(city);
    // A region is accepted only together with a city, so country and region alone fail.
    if (granularity == REGION) return IsPresent(country) && IsPresent(city) && IsPresent(region);
    return false;
}

}  // namespace VEDErire
