#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndKeys;
using Tests::JsonField;

// The player record of the local back end carries the wallet's presets and packs.
class LocalBackEndWalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalBackEnd::Options options;
        options.dataFolder = scratch.Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        std::string error;
        backEnd = LocalBackEnd::Start(options, error);
        ASSERT_TRUE(backEnd) << error;
        client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string());
    }

    BackEndKeys QuickAccount() {
        auto reply = client->Send("POST", "v1/auth/vederire/id", R"({"nickname":"Nick","language":"en"})",
                                  {{"content-type", "application/json"},
                                   {"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-w"})"}});
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {JsonField(reply.body, "/Credentials/AccessKeyId"),
                JsonField(reply.body, "/Credentials/SecretKey"),
                JsonField(reply.body, "/Credentials/SessionToken")};
    }

    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<LocalBackEnd> backEnd;
    std::optional<Tests::BackEndClient> client;
};

}  // namespace

TEST_F(LocalBackEndWalletTest, ThePlayerRecordCarriesPresetsPacksAndTheFreeDepositLimit) {
    BackEndKeys keys = QuickAccount();
    auto player = client->SendSigned("GET", "v1/player", keys);
    ASSERT_EQ(player.status, 200) << player.body;
    EXPECT_EQ(JsonField(player.body, "/payments/0/id"), "deposit-10");
    EXPECT_EQ(JsonField(player.body, "/payments/1/currency"), "EUR");
    EXPECT_EQ(JsonField(player.body, "/payments/3/id"), "deposit-100");
    EXPECT_EQ(JsonField(player.body, "/paymentsGG/0/id"), "gg-100");
    EXPECT_EQ(JsonField(player.body, "/freeDepositLimit"), "500");
    // The record's own fields are still there.
    EXPECT_FALSE(JsonField(player.body, "/playerId").empty());
    EXPECT_EQ(JsonField(player.body, "/multiPlayerBets/0/id"), "practice-1");
}
