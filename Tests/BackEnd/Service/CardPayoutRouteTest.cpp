// The local back end's card withdrawal: a gateway form for the amount asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Engine/Codec/Crypto.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/WalletSteps.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndKeys;
using Tests::JsonField;

class CardPayoutRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalBackEnd::Options options;
        options.dataFolder = scratch.Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        std::string error;
        backEnd = LocalBackEnd::Start(options, error);
        ASSERT_TRUE(backEnd) << error;
        client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string());
        auto reply = client->Send("POST", "v1/auth/vederire/id", R"({"nickname":"Nick","language":"en"})",
                                  {{"content-type", "application/json"},
                                   {"x-wyf-device-info", R"({"deviceUniqueIdentifier":"device-p"})"}});
        ASSERT_EQ(reply.status, 200) << reply.body << reply.error;
        keys = {JsonField(reply.body, "/Credentials/AccessKeyId"),
                JsonField(reply.body, "/Credentials/SecretKey"),
                JsonField(reply.body, "/Credentials/SessionToken")};
    }

    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<LocalBackEnd> backEnd;
    std::optional<Tests::BackEndClient> client;
    BackEndKeys keys;
};

TEST_F(CardPayoutRouteTest, TheFormCarriesTheOrderAndTheBackEndsOwnGatewayAddress) {
    Tests::Deposit(*client, keys, "deposit-20", "20", "card-funds");
    auto reply = client->SendSigned("GET", "v1/player/payouts/bbva/?amount=12.5&currency=EUR", keys);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/url"), backEnd->ApiHost() + "/gateway/payouts") << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/form/Ds_SignatureVersion"), "HMAC_SHA256_V1");
    EXPECT_EQ(JsonField(reply.body, "/form/Ds_Signature").size(), 64u);
    auto order = Engine::Crypto::Base64Decode(JsonField(reply.body, "/form/Ds_MerchantParameters"));
    ASSERT_TRUE(order.has_value());
    const std::string text(order->begin(), order->end());
    EXPECT_NE(text.find(R"("DS_MERCHANT_AMOUNT":"12.5")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("DS_MERCHANT_CURRENCY":"EUR")"), std::string::npos) << text;

    // A Host header of the client's choosing names no other address.
    auto hosted = client->SendSigned("GET", "v1/player/payouts/bbva/?amount=1&currency=EUR", keys, "",
                                     {{"Host", "evil.example:443"}});
    ASSERT_EQ(hosted.status, 200) << hosted.body;
    EXPECT_EQ(JsonField(hosted.body, "/url"), backEnd->ApiHost() + "/gateway/payouts");
    // The key of the MAC stays in the data folder, the owner's alone.
    const auto key = scratch.Path() / "backend" / "payout-mac.key";
    ASSERT_TRUE(std::filesystem::exists(key));
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The gateway takes a form whose MAC holds, once per order: it holds the amount from the balance.
TEST_F(CardPayoutRouteTest, TheGatewayHoldsTheAmountOfASignedFormOnce) {
    Tests::Deposit(*client, keys, "deposit-20", "20", "gateway-funds");
    auto reply = client->SendSigned("GET", "v1/player/payouts/bbva/?amount=12.5&currency=EUR", keys);
    ASSERT_EQ(reply.status, 200) << reply.body;
    const std::string form = Tests::GatewayForm(reply.body);
    EXPECT_EQ(client->Send("POST", "gateway/payouts", form).status, 200);
    EXPECT_EQ(client->Send("POST", "gateway/payouts", form).status, 200);
    auto player = client->SendSigned("GET", "v1/player", keys);
    EXPECT_EQ(JsonField(player.body, "/real"), "7.5");
    auto payouts = client->SendSigned("GET", "v1/player/payouts/", keys);
    EXPECT_EQ(JsonField(payouts.body, "/pending/amount"), "12.5");
}

TEST_F(CardPayoutRouteTest, AFormAboveTheBalanceOrInAnotherCurrencyIsNotMade) {
    EXPECT_EQ(client->SendSigned("GET", "v1/player/payouts/bbva/?amount=1&currency=EUR", keys).status, 402);
    Tests::Deposit(*client, keys, "deposit-10", "10", "form-funds");
    EXPECT_EQ(client->SendSigned("GET", "v1/player/payouts/bbva/?amount=1&currency=USD", keys).status, 400);
    EXPECT_EQ(client->SendSigned("GET", "v1/player/payouts/bbva/?amount=1.005&currency=EUR", keys).status,
              400);
    EXPECT_EQ(client->SendSigned("GET", "v1/player/payouts/bbva/?amount=10&currency=EUR", keys).status, 200);
}

// The withdrawal popup's data: the balance in its currency and the methods to withdraw by.
TEST_F(CardPayoutRouteTest, ThePayoutDataNamesTheCurrencyTheBalanceAndTheMethods) {
    auto reply = client->SendSigned("GET", "v1/player/payouts/", keys);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/currency"), "EUR") << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/payoutMethods/0"), "PAYPAL") << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/payoutMethods/1"), "BANK_ACCOUNT") << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/pending/id"), "") << reply.body;
    EXPECT_NE(reply.body.find("\"balance\":"), std::string::npos) << reply.body;
    EXPECT_EQ(client->Send("GET", "v1/player/payouts/").status, 403) << "only the signed-in player asks";
}

TEST_F(CardPayoutRouteTest, WithoutAnAmountTheRequestIsRefused) {
    EXPECT_EQ(client->SendSigned("GET", "v1/player/payouts/bbva/?currency=EUR", keys).status, 400);
    EXPECT_EQ(client->Send("GET", "v1/player/payouts/bbva/?amount=1&currency=EUR").status, 403)
        << "only the signed-in player asks";
}

}  // namespace
