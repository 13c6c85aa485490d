/*
 * Checks how GeolocationData turns country, region and city into a header value, which parts it
 * demands for a given granularity, and which fields pass through JSON. Parts holding only white
 * space count as missing.
 */
#include <gtest/gtest.h>

#include "Code/Core/GeolocationData.h"

using VEDErire::GeolocationData;

namespace {
GeolocationData Geo(const char* country, const char* region, const char* city) {
    GeolocationData geo;
    geo.country = country;
    geo.region = region;
    geo.city = city;
    return geo;
}
}  // namespace

TEST(GeolocationData, HeaderListsThePresentPartsInOrderPercentEncoded) {
    // Region and city bring their own leading semicolon, so without a country the text starts with
    // one, as in ";c=Madrid".
    struct Case {
        GeolocationData geo;
        const char* header;
    } cases[] = {
        {Geo("ES", "Madrid", "Madrid"), "cc=ES;rc=Madrid;c=Madrid"},
        {Geo("", "", "Madrid"), ";c=Madrid"},
        {Geo("", "Madrid", ""), ";rc=Madrid"},
        {Geo("", "", ""), ""},
        {Geo("  ", "\t", " "), ""},
        {Geo("ES", "", "Madrid"), "cc=ES;c=Madrid"},
        // Outside text cannot add parts or break the header line.
        {Geo("BR", "S\xC3\xA3o Paulo", "a;c=x\r\nX-Evil: 1"),
         "cc=BR;rc=S%C3%A3o%20Paulo;c=a%3Bc%3Dx%0D%0AX-Evil%3A%201"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(c.geo.GetHeader(), c.header);
    }
}

TEST(GeolocationData, HeaderIsRebuiltFromTheCurrentValues) {
    GeolocationData geo = Geo("ES", "", "");
    EXPECT_EQ(geo.GetHeader(), "cc=ES");
    geo.country.clear();
    geo.city = "Lyon";
    // No trace of "ES" is left, so the header may be asked for again after any change of the
    // fields.
    EXPECT_EQ(geo.GetHeader(), ";c=Lyon");
}

TEST(GeolocationData, GranularityAndCompletenessNeedThePartsPresent) {
    // "region" fails without a city as well as without a region, while "city" does not need the
    // region. Words outside the known three are refused, and case counts: "Country" is not
    // "country".
    struct Case {
        GeolocationData geo;
        const char* granularity;
        bool valid;
    } cases[] = {
        {Geo("ES", "", ""), "country", true},
        {Geo(" ", "Madrid", "Madrid"), "country", false},
        {Geo("ES", "", "Madrid"), "city", true},
        {Geo("ES", "Madrid", ""), "city", false},
        {Geo("ES", "Madrid", "Madrid"), "region", true},
        {Geo("ES", "Madrid", ""), "region", false},
        {Geo("ES", " ", "Madrid"), "region", false},
        {Geo("ES", "Madrid", "Madrid"), "street", false},
        {Geo("ES", "Madrid", "Madrid"), "", false},
        {Geo("ES", "Madrid", "Madrid"), "Country", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.granularity) + " of " + c.geo.GetHeader());
        EXPECT_EQ(c.geo.GranularityValidation(c.granularity), c.valid);
    }
    // A missing region still counts as complete; a missing city or country does not.
    EXPECT_TRUE(Geo("ES", "", "Madrid").IsCompleteGeoData());
    EXPECT_FALSE(Geo("ES", "Madrid", "").IsCompleteGeoData());
    EXPECT_FALSE(Geo("", "Madrid", "Madrid").IsCompleteGeoData());
}

TEST(GeolocationData, JsonCarriesOnlyTheThreeTexts) {
    GeolocationData geo = Geo("ES", "Madrid", "Madrid");
    geo.IsGeolocationByIp = true;
    // Called before writing the JSON to show that building the header adds nothing to the
    // serialised fields.
    geo.GetHeader();
    EXPECT_EQ(Engine::Json::ToJson(geo), R"({"country":"ES","region":"Madrid","city":"Madrid"})");
    auto read = Engine::Json::FromJson<GeolocationData>(R"({"city":"Lyon","IsGeolocationByIp":true})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->city, "Lyon");
    EXPECT_EQ(read->country, "");
    // The input says true, but the flag is not among the fields read and keeps its default.
    EXPECT_FALSE(read->IsGeolocationByIp);
}
