#include <gtest/gtest.h>

#include <filesystem>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

class LeagueRoutesTest : public Tests::LocalBackEndFixture {};

// The league routes of the local back end: the running season and the ranking of each league from
// their start-up files, the practice league chosen by "currency=gg".
TEST_F(LeagueRoutesTest, TheSeasonAndBothRankingsComeFromTheirFiles) {
    const BackEndKeys keys = QuickAccount().keys;

    auto season = client->SendSigned("GET", "v1/leagues/getCurrentMetadata", keys);
    ASSERT_EQ(season.status, 200) << season.body;
    EXPECT_NE(JsonField(season.body, "/countdown"), "0");
    EXPECT_EQ(JsonField(season.body, "/totalPrizesReal/0/currencyId"), "EUR");

    auto real = client->SendSigned("GET", "v1/leagues/ranking?playersLimit=500&currency=eur", keys);
    ASSERT_EQ(real.status, 200) << real.body;
    EXPECT_EQ(JsonField(real.body, "/divisions/0/players/0/currency"), "eur");
    auto practice = client->SendSigned("GET", "v1/leagues/ranking?playersLimit=500&currency=gg", keys);
    ASSERT_EQ(practice.status, 200) << practice.body;
    EXPECT_EQ(JsonField(practice.body, "/divisions/0/players/0/currency"), "gg");
    EXPECT_EQ(client->Send("GET", "v1/leagues/ranking").status, 403);
}

}  // namespace
