/*
 * Prizes are listed and bought here through signed requests to the market routes of a local back
 * end. A purchase is judged three ways: by its reply, by the balance the shop reports afterwards
 * and by the new status of the item. Most refusals still answer 200, so the message field, not the
 * HTTP status, tells a sale from a refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

class PrizeRoutesTest : public Tests::LocalBackEndFixture {
protected:
    // The values inside the JSON are form-encoded: "Main+St+5" stands for "Main St 5" and
    // "%2B34+600" for "+34 600". The adjacent raw literals join into one string, so the comma that
    // ends the first must stay.
    static constexpr const char* SHIPPING =
        R"({"playerShippingInfo":{"name":"Ann","lastName":"Lee","address":{"street":"Main+St+5","zipCode":"28001",)"
        R"("city":"Madrid","country":"Spain"},"phone":"%2B34+600","email":"ann%40example.com"}})";

    std::string Balance(const BackEndKeys& keys) {
        return JsonField(client->SendSigned("GET", "v1/market-items", keys).body, "/fakeBalance");
    }
};

// The shop of the start-up file: its tiers with a countdown each, the player's practice balance,
// and every prize still to buy.
TEST_F(PrizeRoutesTest, TheShopListsTheStartUpPrizesWithThePracticeBalance) {
    const BackEndKeys keys = QuickAccount().keys;
    auto shop = client->SendSigned("GET", "v1/market-items", keys);
    ASSERT_EQ(shop.status, 200) << shop.body;
    EXPECT_EQ(JsonField(shop.body, "/tiers/0/marketItems/0/id"), "prize-cap");
    EXPECT_EQ(JsonField(shop.body, "/tiers/0/marketItems/0/type"), "product");
    EXPECT_EQ(JsonField(shop.body, "/tiers/0/marketItems/0/status"), "TO_PURCHASE");
    EXPECT_EQ(JsonField(shop.body, "/tiers/1/marketItems/0/id"), "prize-headphones");
    // std::stoll throws on an empty string, so a missing date fails the test as well as one that
    // is zero or negative.
    EXPECT_GT(std::stoll(JsonField(shop.body, "/tiers/0/expirationDate")), 0);
    EXPECT_FALSE(JsonField(shop.body, "/fakeBalance").empty());
    EXPECT_EQ(client->Send("GET", "v1/market-items").status, 403);
}

TEST_F(PrizeRoutesTest, BuyingAProductTakesThePriceAndKeepsItsShippingForm) {
    const BackEndKeys keys = QuickAccount().keys;
    const double before = std::stod(Balance(keys));
    // The cap costs 50. Stopping here when the balance is lower keeps a refusal for lack of money
    // from looking like a broken purchase.
    ASSERT_GE(before, 50);
    auto bought = client->SendSigned("POST", "v1/market-items/prize-cap/purchase", keys, SHIPPING);
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_EQ(JsonField(bought.body, "/message"), "success");
    EXPECT_DOUBLE_EQ(std::stod(JsonField(bought.body, "/fakeBalance")), before - 50);
    EXPECT_EQ(JsonField(bought.body, "/shippingInfo/address/city"), "Madrid");
    // Read again from the shop, to show that the new balance was kept and not just reported in the
    // reply.
    EXPECT_DOUBLE_EQ(std::stod(Balance(keys)), before - 50);
    auto shop = client->SendSigned("GET", "v1/market-items", keys);
    EXPECT_EQ(JsonField(shop.body, "/tiers/0/marketItems/0/status"), "REDEEMED");

    // A second purchase of the same prize is refused without naming a balance.
    auto again = client->SendSigned("POST", "v1/market-items/prize-cap/purchase", keys, SHIPPING);
    ASSERT_EQ(again.status, 200);
    EXPECT_NE(JsonField(again.body, "/message"), "success");
    EXPECT_EQ(JsonField(again.body, "/fakeBalance"), "");
}

TEST_F(PrizeRoutesTest, RefusalsTakeNothing) {
    const BackEndKeys keys = QuickAccount().keys;
    const std::string before = Balance(keys);
    struct Case {
        const char* path;
        const char* body;
        int status;
    };
    // An empty or partial shipping form is refused with 200 and another message; an unknown prize
    // gives 404 and malformed JSON 400.
    for (const Case& c :
         {Case{"v1/market-items/prize-cap/purchase", "", 200},
          Case{"v1/market-items/prize-cap/purchase", R"({"playerShippingInfo":{"name":"Ann"}})", 200},
          Case{"v1/market-items/prize-headphones/purchase", "", 200},
          Case{"v1/market-items/nothing/purchase", "", 404},
          Case{"v1/market-items/prize-cap/purchase", "{not json", 400}}) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        auto reply = client->SendSigned("POST", c.path, keys, c.body);
        EXPECT_EQ(reply.status, c.status) << reply.body;
        EXPECT_NE(JsonField(reply.body, "/message"), "success");
    }
    EXPECT_EQ(Balance(keys), before);
}

TEST_F(PrizeRoutesTest, APrizeThatIsNotAProductIsBoughtWithoutAFormAndWaitsToBeRedeemed) {
    const BackEndKeys keys = QuickAccount().keys;
    auto bought = client->SendSigned("POST", "v1/market-items/prize-bonus-5/purchase", keys);
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_EQ(JsonField(bought.body, "/message"), "success");
    auto shop = client->SendSigned("GET", "v1/market-items", keys);
    // The item is found by position, so prize-bonus-5 must stay second in the first tier. A
    // product bought with its form goes straight to REDEEMED instead.
    EXPECT_EQ(JsonField(shop.body, "/tiers/0/marketItems/1/status"), "TO_REDEEM");
}

}  // namespace
