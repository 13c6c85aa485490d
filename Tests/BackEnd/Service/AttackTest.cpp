// Requests a player with a local account could send to take what is not theirs or to wear the
// server down: each is refused, and nothing moves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/BackEnd/WalletSteps.h"

namespace {

class AttackTest : public Tests::LocalBackEndFixture {
protected:
    // The player's balances as the app reads them ("real", "fake"), in the record's own text.
    struct Balances {
        std::string real;
        std::string practice;
        bool operator==(const Balances&) const = default;
    };
    Balances BalancesOf(const Tests::BackEndAccount& account) {
        auto reply = client->SendSigned("GET", "v1/player", account.keys);
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {Tests::JsonField(reply.body, "/real"), Tests::JsonField(reply.body, "/fake")};
    }
};

}  // namespace

// Money: a deposit, a code or a withdrawal moves once, and never more than there is.
TEST_F(AttackTest, MoneyMovesOnceAndNeverAboveTheBalance) {
    const Tests::BackEndAccount player = QuickAccount("Payer", "device-money");
    const auto post = [&](const std::string& route, const std::string& body) {
        return client->SendSigned("POST", route, player.keys, body, {{"content-type", "application/json"}});
    };
    const std::string page = Tests::OpenPaymentPage(*client, player.keys, "deposit-10", "10", "attack-pay");
    ASSERT_FALSE(page.empty());
    ASSERT_EQ(Tests::PressPaymentButton(*client, page, true), 200);
    ASSERT_EQ(post("v1/player/redeem/bonus", R"({"code":"WELCOME5"})").status, 200);
    const Balances funded = BalancesOf(player);
    ASSERT_EQ(funded.real, "15.0");
    // A card payout form for all of it, with its MAC forged.
    auto form = client->SendSigned("GET", "v1/player/payouts/bbva/?amount=15&currency=EUR", player.keys);
    ASSERT_EQ(form.status, 200) << form.body;
    std::string forged = Tests::GatewayForm(form.body);
    forged.back() = forged.back() == '0' ? '1' : '0';

    struct Row {
        const char* what;
        std::function<long()> send;
        long refusal;
    } rows[] = {
        {"the same payment confirmed again", [&] { return Tests::PressPaymentButton(*client, page, true); },
         409},
        {"the same payment declined after it was paid",
         [&] { return Tests::PressPaymentButton(*client, page, false); }, 409},
        {"the same code again",
         [&] { return post("v1/player/redeem/bonus", R"({"code":"WELCOME5"})").status; }, 409},
        {"the same code in other letters",
         [&] { return post("v1/player/redeem/bonus", R"({"code":"welcome5"})").status; }, 409},
        {"a withdrawal above the balance",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":15.01})").status; }, 402},
        {"a withdrawal of 0",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":0})").status; }, 400},
        {"a negative withdrawal",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":-5})").status; }, 400},
        {"a withdrawal of NaN",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":NaN})").status; }, 400},
        {"a withdrawal with more decimals than cents",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":1.005})").status; }, 400},
        {"a withdrawal whose amount is said twice",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":1,"amount":1e9})").status; },
         400},
        {"a withdrawal as text",
         [&] { return post("v1/player/payouts/", R"({"currency":"EUR","amount":"1"})").status; }, 400},
        {"a card payout form above the balance",
         [&] {
             return client
                 ->SendSigned("GET", "v1/player/payouts/bbva/?amount=15.01&currency=EUR", player.keys)
                 .status;
         },
         402},
        {"a card payout form with a forged MAC",
         [&] { return client->Send("POST", "gateway/payouts", forged).status; }, 403},
        {"a pack above the balance",
         [&] {
             post("v1/player/payouts/", R"({"currency":"EUR","amount":15})");
             return post("v1/player/gg/purchase", R"({"paymentId":"gg-100"})").status;
         },
         402},
    };
    Balances expected = funded;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.send(), row.refusal);
        // The last row first withdraws everything, which it is allowed to.
        if (std::string(row.what) == "a pack above the balance") expected.real = "0.0";
        EXPECT_EQ(BalancesOf(player), expected);
    }
}
