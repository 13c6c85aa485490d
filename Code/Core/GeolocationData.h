#pragma once

#include <string>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The player's location as the server or the device reports it, and its request-header form.
struct GeolocationData {
    static constexpr const char* COUNTRY_CODE = "cc";
    static constexpr const char* REGION_CODE = "rc";
    static constexpr const char* CITY_CODE = "c";
    static constexpr const char* COUNTRY = "country";
    static constexpr const char* REGION = "region";
    static constexpr const char* CITY = "city";

    std::string country;
    std::string region;
    std::string city;

    // Not part of the JSON: true when the location is the server's reading of the connection.
    bool IsGeolocationByIp = false;

    // "cc=ES;rc=Madrid;c=Madrid": each present part percent-encoded, absent parts left out. Also
    // kept in `header`.
    const std::string& GetHeader() const;
    // Country and city are both present.
    bool IsCompleteGeoData() const;
    // Whether the location is known to the detail a competition asks: "country", "city" or
    // "region" (which needs all three); any other value is false.
    bool GranularityValidation(std::string_view granularity) const;

    // Present: not empty and not only blanks.
    static bool IsPresent(std::string_view value);

    ZUV_RECORD(GeolocationData, country, region, city)

private:
    // The last header built; not part of the JSON.
    mutable std::string header;
};

// Percent-encodes everything but the unreserved characters (letters, digits, "-", "_", ".", "~"),
// so that outside text cannot change a query, a path or a header.
std::string EscapeDataString(std::string_view text);

}  // namespace VEDErire
