#include <gtest/gtest.h>

#include <filesystem>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndClient;
using Tests::BackEndKeys;
using Tests::JsonField;

// The league routes of the local back end: the running season and the ranking of each league from
// their start-up files, the practice league chosen by "currency=gg".
TEST(LeagueRoutesTest, TheSeasonAndBothRankingsComeFromTheirFiles) {
    Engine::Testing::ScratchFolder scratch;
    LocalBackEnd::Options options;
    options.dataFolder = scratch.Path() / "backend";
    options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
    std::string error;
    std::unique_ptr<LocalBackEnd> backEnd = LocalBackEnd::Start(options, error);
    ASSERT_TRUE(backEnd) << error;
    BackEndClient client(backEnd->BaseUrl(), backEnd->AuthorityFile().string());
    auto account = client.Send("POST", "v1/auth/vederire/id", R"({"nickname":"Nick","language":"en"})",
                               {{"content-type", "application/json"},
                                {"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-1"})"}});
    ASSERT_EQ(account.status, 200) << account.body;
    const BackEndKeys keys{JsonField(account.body, "/Credentials/AccessKeyId"),
                           JsonField(account.body, "/Credentials/SecretKey"),
                           JsonField(account.body, "/Credentials/SessionToken")};

    auto season = client.SendSigned("GET", "v1/leagues/getCurrentMetadata", keys);
    ASSERT_EQ(season.status, 200) << season.body;
    EXPECT_NE(JsonField(season.body, "/countdown"), "0");
    EXPECT_EQ(JsonField(season.body, "/totalPrizesReal/0/currencyId"), "EUR");

    auto real = client.SendSigned("GET", "v1/leagues/ranking?playersLimit=500&currency=eur", keys);
    ASSERT_EQ(real.status, 200) << real.body;
    EXPECT_EQ(JsonField(real.body, "/divisions/0/players/0/currency"), "eur");
    auto practice = client.SendSigned("GET", "v1/leagues/ranking?playersLimit=500&currency=gg", keys);
    ASSERT_EQ(practice.status, 200) << practice.body;
    EXPECT_EQ(JsonField(practice.body, "/divisions/0/players/0/currency"), "gg");
    EXPECT_EQ(client.Send("GET", "v1/leagues/ranking").status, 403);
}

}  // namespace
