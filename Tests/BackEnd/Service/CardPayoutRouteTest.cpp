// The local back end's card withdrawal: a gateway form for the amount asked for.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Engine/Codec/Crypto.h"
#include "Tests/BackEnd/BackEndClient.h"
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

TEST_F(CardPayoutRouteTest, TheFormCarriesTheOrderAndAnHttpsGatewayAddress) {
    auto reply = client->SendSigned("GET", "v1/player/payouts/bbva/?amount=12.5&currency=EUR", keys);
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(JsonField(reply.body, "/url").rfind("https://", 0), 0u) << reply.body;
    EXPECT_FALSE(JsonField(reply.body, "/form/Ds_SignatureVersion").empty());
    EXPECT_FALSE(JsonField(reply.body, "/form/Ds_Signature").empty());
    auto order = Engine::Crypto::Base64Decode(JsonField(reply.body, "/form/Ds_MerchantParameters"));
    ASSERT_TRUE(order.has_value());
    const std::string text(order->begin(), order->end());
    EXPECT_NE(text.find(R"("DS_MERCHANT_AMOUNT":"12.5")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("DS_MERCHANT_CURRENCY":"EUR")"), std::string::npos) << text;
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
