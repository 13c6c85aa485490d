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

// The battle-cups routes of the local back end: the running cup from its start-up file, and
// neither earned cups nor finished results until a cup ends.
TEST(BattleCupsRoutesTest, TheRunningCupComesFromItsFileAndTheOtherRoutesAnswerNothing) {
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

    auto cup = client.SendSigned("GET", "v1/battle-cups?showFullRanking=true&forceShowPopup=false", keys);
    ASSERT_EQ(cup.status, 200) << cup.body;
    EXPECT_EQ(JsonField(cup.body, "/showBattleCupButton"), "true");
    EXPECT_EQ(JsonField(cup.body, "/hasBattleCupActive"), "true");
    EXPECT_EQ(JsonField(cup.body, "/players/0/rank"), "1");
    EXPECT_EQ(JsonField(cup.body, "/currentPlayer/rank"), "4");

    auto earned = client.SendSigned("GET", "v1/battle-cups/earned-cups?matchId=m-1", keys);
    EXPECT_EQ(earned.status, 200);
    EXPECT_EQ(earned.body, "{}");
    auto results = client.SendSigned("GET", "v1/battle-cups/results", keys);
    EXPECT_EQ(results.status, 200);
    EXPECT_EQ(results.body, "{}");
    // Unsigned, the cup is refused.
    EXPECT_EQ(client.Send("GET", "v1/battle-cups").status, 403);
}

}  // namespace
