/*
 * Drives the wallet routes of a running local back end through the fixture's client and checks
 * replies and stored balances. Each test begins with a fresh quick account, whose keys sign the
 * player's requests. A balance change made through one route is usually read back through
 * v1/player, so the stored state is checked as well as the reply. The account's state carries over
 * from step to step inside a test, so the order of requests matters: funds come before a purchase
 * or withdrawal, and a first use before its refused repeat. JSON values are compared as text,
 * which makes the number format part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/BackEnd/WalletSteps.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndKeys;
using Tests::JsonField;

// The player record of the local back end carries the wallet's presets and packs.
class LocalBackEndWalletTest : public Tests::LocalBackEndFixture {
protected:
    // Hides the fixture's method of the same name, hence the qualified call. A test that needs a
    // second player calls the fixture's version with another nickname and device.
    BackEndKeys QuickAccount() { return LocalBackEndFixture::QuickAccount("Nick", "device-w").keys; }
    // Reads the record anew on each call, so a value taken before a change can be compared with
    // one taken after. The status check is an EXPECT because gtest's ASSERT macros need a function
    // returning void; after a bad status the pointer is still looked up in the error body.
    std::string Field(const BackEndKeys& keys, const std::string& pointer) {
        auto player = client->SendSigned("GET", "v1/player", keys);
        EXPECT_EQ(player.status, 200) << player.body;
        return JsonField(player.body, pointer);
    }
    // Sends the body exactly as given, malformed JSON included, and leaves the status for the
    // caller to check.
    Tests::BackEndReply Post(const std::string& route, const BackEndKeys& keys, const std::string& body) {
        return client->SendSigned("POST", route, keys, body, {{"content-type", "application/json"}});
    }
};

}  // namespace

TEST_F(LocalBackEndWalletTest, ThePlayerRecordCarriesPresetsPacksAndTheFreeDepositLimit) {
    BackEndKeys keys = QuickAccount();
    auto player = client->SendSigned("GET", "v1/player", keys);
    ASSERT_EQ(player.status, 200) << player.body;
    // The number in the pointer is a position in the array, so these checks fix the order of the
    // presets as well as their ids.
    EXPECT_EQ(JsonField(player.body, "/payments/0/id"), "deposit-10");
    EXPECT_EQ(JsonField(player.body, "/payments/1/currency"), "EUR");
    EXPECT_EQ(JsonField(player.body, "/payments/3/id"), "deposit-100");
    EXPECT_EQ(JsonField(player.body, "/paymentsGG/0/id"), "gg-100");
    EXPECT_EQ(JsonField(player.body, "/freeDepositLimit"), "500");
    // The record's own fields are still there.
    EXPECT_FALSE(JsonField(player.body, "/playerId").empty());
    EXPECT_EQ(JsonField(player.body, "/multiPlayerBets/0/id"), "practice-1");
}

// The payment page: the same app request opens the same page; Pay credits the preset once, and
// after an outcome the page gives no other.
TEST_F(LocalBackEndWalletTest, APaymentPageCreditsItsDepositOnceOnPay) {
    BackEndKeys keys = QuickAccount();
    const std::string page = Tests::OpenPaymentPage(*client, keys, "deposit-20", "20", "request-1");
    // An empty string means that no page was opened; the test stops here because the later steps
    // use the page as a request path.
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(Tests::OpenPaymentPage(*client, keys, "deposit-20", "20", "request-1"), page);
    // The page is fetched without the player's keys, so its path alone has to identify the
    // payment.
    auto shown = client->Send("GET", page);
    EXPECT_EQ(shown.status, 200);
    EXPECT_NE(shown.body.find("/success"), std::string::npos) << shown.body;
    // Opening the page, even twice, moves no money.
    EXPECT_EQ(Field(keys, "/real"), "0.0");

    // The last argument picks the button: true pays, false declines.
    EXPECT_EQ(Tests::PressPaymentButton(*client, page, true), 200);
    EXPECT_EQ(Field(keys, "/real"), "20.0");
    // Once paid, both buttons answer 409 and the balance stays at 20.0; a second credit would show
    // as 40.0.
    EXPECT_EQ(Tests::PressPaymentButton(*client, page, true), 409);
    EXPECT_EQ(Tests::PressPaymentButton(*client, page, false), 409);
    EXPECT_EQ(Field(keys, "/real"), "20.0");
    // A settled payment's request opens no new page.
    EXPECT_EQ(Tests::OpenPaymentPage(*client, keys, "deposit-20", "20", "request-1"), "");
    EXPECT_EQ(client->Send("GET", "pay/0123456789abcdef0123456789abcdef").status, 404);
}

TEST_F(LocalBackEndWalletTest, ADeclinedPaymentCreditsNothingAndCannotBePaidAfter) {
    BackEndKeys keys = QuickAccount();
    const std::string page = Tests::OpenPaymentPage(*client, keys, "deposit-10", "10", "request-2");
    ASSERT_FALSE(page.empty());
    // Declining is a valid outcome and answers 200. It also settles the payment, so the Pay that
    // follows gets 409.
    EXPECT_EQ(Tests::PressPaymentButton(*client, page, false), 200);
    EXPECT_EQ(Tests::PressPaymentButton(*client, page, true), 409);
    EXPECT_EQ(Field(keys, "/real"), "0.0");
}

// What a payment request may ask for: a preset at its own amount, or an amount of the player's
// own up to the free-deposit limit, by a method the wallet offers.
TEST_F(LocalBackEndWalletTest, APaymentRequestIsRefusedUnlessItNamesWhatTheWalletOffers) {
    BackEndKeys keys = QuickAccount();
    // An empty preset id asks for an amount of the player's own. 35 is under the limit of 500 and
    // is accepted, so the refusals below do not come from free amounts being refused as such.
    EXPECT_FALSE(Tests::OpenPaymentPage(*client, keys, "", "35", "free-35").empty());
    // Apart from the last row, each body is well formed but for the one point its label names. 501
    // is one above the limit, 10.001 has a third decimal, and the doubled key gives 10 and then
    // 100, so its meaning would depend on which value a parser keeps.
    struct Case {
        const char* why;
        const char* body;
    } cases[] = {
        {"another preset's amount",
         R"({"uuid":"a","paymentId":"deposit-10","amount":1000,"paymentMethod":"creditcard"})"},
        {"no such preset", R"({"uuid":"b","paymentId":"deposit-7","amount":7,"paymentMethod":"creditcard"})"},
        {"above the free limit", R"({"uuid":"c","paymentId":"","amount":501,"paymentMethod":"creditcard"})"},
        {"no amount", R"({"uuid":"d","paymentId":"","amount":0,"paymentMethod":"creditcard"})"},
        {"a fraction of a cent",
         R"({"uuid":"e","paymentId":"","amount":10.001,"paymentMethod":"creditcard"})"},
        {"no request id", R"({"paymentId":"deposit-10","amount":10,"paymentMethod":"creditcard"})"},
        {"an unknown method", R"({"uuid":"f","paymentId":"deposit-10","amount":10,"paymentMethod":"gold"})"},
        {"a key twice",
         R"({"uuid":"g","paymentId":"deposit-10","amount":10,"amount":100,"paymentMethod":"creditcard"})"},
        {"not JSON", "amount=10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto reply = Post("v1/payments/generate-payment-session-url", keys, c.body);
        // Any 4xx will do, but a 5xx would mean that the request was not recognised as a bad one.
        EXPECT_GE(reply.status, 400) << reply.body;
        EXPECT_LT(reply.status, 500) << reply.body;
    }
    // Shows that the method named in the bodies above is really offered, so it is not the cause of
    // their refusal.
    auto methods = client->SendSigned("GET", "v1/payments/available-payment-methods", keys);
    ASSERT_EQ(methods.status, 200);
    EXPECT_EQ(JsonField(methods.body, "/availablePaymentMethods/0"), "creditcard");
}

// A pack of practice money costs real money: both balances move, or neither.
TEST_F(LocalBackEndWalletTest, APackChargesTheRealBalanceAndCreditsPracticeMoney) {
    BackEndKeys keys = QuickAccount();
    const std::string practice = Field(keys, "/fake");
    // A new account has no real money, so a pack that exists is refused with 402.
    auto refused = Post("v1/player/gg/purchase", keys, R"({"paymentId":"gg-100"})");
    EXPECT_EQ(refused.status, 402) << refused.body;
    EXPECT_EQ(JsonField(refused.body, "/code"), "insufficient_funds");
    EXPECT_EQ(Field(keys, "/fake"), practice);
    // The real balance is still zero here, so the 404 shows that an unknown pack is reported ahead
    // of missing funds.
    EXPECT_EQ(Post("v1/player/gg/purchase", keys, R"({"paymentId":"gg-none"})").status, 404);

    Tests::Deposit(*client, keys, "deposit-10", "10", "pack-funds");
    auto bought = Post("v1/player/gg/purchase", keys, R"({"paymentId":"gg-600"})");
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_EQ(JsonField(bought.body, "/real"), "5.0");
    // stoi stops at the decimal point, so a starting balance of "1000.0" gives 1000 and the
    // expected text is "1600.0".
    EXPECT_EQ(JsonField(bought.body, "/fake"), std::to_string(std::stoi(practice) + 600) + ".0");
    EXPECT_EQ(Field(keys, "/real"), "5.0");
}

// A withdrawal holds its amount at once; the payout data shows it pending.
TEST_F(LocalBackEndWalletTest, AWithdrawalHoldsItsAmountAndShowsPending) {
    BackEndKeys keys = QuickAccount();
    Tests::Deposit(*client, keys, "deposit-20", "20", "withdraw-funds");
    auto withdrawn = Post("v1/player/payouts/", keys,
                          R"({"currency":"EUR","amount":12.5,"payoutData":{"lastTypeChosen":"PAYPAL",)"
                          R"("paypalData":{"paypalEmail":"me@example.test"}}})");
    ASSERT_EQ(withdrawn.status, 200) << withdrawn.body;
    // 20 deposited less 12.5 held leaves 7.5, although the payout is still pending.
    EXPECT_EQ(JsonField(withdrawn.body, "/balance"), "7.5");
    EXPECT_EQ(JsonField(withdrawn.body, "/pending/amount"), "12.5");
    EXPECT_FALSE(JsonField(withdrawn.body, "/pending/id").empty());
    EXPECT_EQ(Field(keys, "/real"), "7.5");

    // The payout details the popup sends are kept and come back with the payout data.
    auto kept = client->SendSigned("PUT", "v1/player/payouts", keys,
                                   R"({"lastTypeChosen":"BANK_ACCOUNT","bankAccountData":{"name":"Ada"}})",
                                   {{"content-type", "application/json"}});
    ASSERT_EQ(kept.status, 200) << kept.body;
    // The details were put to the path without a trailing slash and are read from the one with it;
    // both must reach the same data.
    auto data = client->SendSigned("GET", "v1/player/payouts/", keys);
    EXPECT_EQ(JsonField(data.body, "/playerPayoutsData/bankAccountData/name"), "Ada") << data.body;
}

// Promo codes of the table: each credits its currency once per player; the refusals are the
// texts the code popup knows.
TEST_F(LocalBackEndWalletTest, APromoCodeCreditsOncePerPlayer) {
    BackEndKeys keys = QuickAccount();
    const std::string practice = Field(keys, "/fake");
    auto redeemed = Post("v1/player/redeem/bonus", keys, R"({"code":"welcome5"})");
    ASSERT_EQ(redeemed.status, 200) << redeemed.body;
    // The code was sent in lower case and comes back in upper case. The upper-case repeat below
    // counts as the same code, so changing case does not earn a second credit.
    EXPECT_EQ(JsonField(redeemed.body, "/code"), "WELCOME5");
    EXPECT_EQ(JsonField(redeemed.body, "/type"), "bonusCode");
    EXPECT_EQ(JsonField(redeemed.body, "/currencyType"), "R");
    EXPECT_EQ(JsonField(redeemed.body, "/before/real"), "0.0");
    EXPECT_EQ(JsonField(redeemed.body, "/after/real"), "5.0");
    EXPECT_EQ(JsonField(redeemed.body, "/payments/0/id"), "deposit-10");
    auto again = Post("v1/player/redeem/bonus", keys, R"({"code":"WELCOME5"})");
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(JsonField(again.body, "/code"), "code_already_used");
    auto unknown = Post("v1/player/redeem/bonus", keys, R"({"code":"NOPE"})");
    EXPECT_EQ(unknown.status, 404);
    // This refusal is bare text, while that of a used code is JSON with a code field.
    EXPECT_EQ(unknown.body, "invalid_code");
    EXPECT_EQ(Field(keys, "/real"), "5.0");

    // The limit is per code: having used WELCOME5, the player can still redeem GG500, which
    // credits practice money instead of real.
    ASSERT_EQ(Post("v1/player/redeem/bonus", keys, R"({"code":"GG500"})").status, 200);
    EXPECT_EQ(Field(keys, "/fake"), std::to_string(std::stoi(practice) + 500) + ".0");
    // Another player redeems the same code for themselves.
    BackEndKeys other = LocalBackEndFixture::QuickAccount("Other", "device-o").keys;
    EXPECT_EQ(Post("v1/player/redeem/bonus", other, R"({"code":"WELCOME5"})").status, 200);
}

// The refund history is the player's own: a new player has none.
TEST_F(LocalBackEndWalletTest, TheRefundsAreThePlayersOwn) {
    BackEndKeys keys = QuickAccount();
    auto refunds = client->SendSigned("GET", "v1/player/refunds", keys);
    ASSERT_EQ(refunds.status, 200) << refunds.body;
    // The whole body is compared, so an added field or a change of spacing fails this check.
    EXPECT_EQ(refunds.body, R"({"refunds":[]})");
    EXPECT_EQ(client->Send("GET", "v1/player/refunds").status, 403);
}

// The wallet's routes that this back end does not run answer an error, not an empty success.
TEST_F(LocalBackEndWalletTest, PaymentRoutesWithoutAServiceAnswerAnError) {
    BackEndKeys keys = QuickAccount();
    struct Case {
        const char* method;
        const char* path;
    } cases[] = {
        {"POST", "v1/payments/braintree/pay"},
        {"GET", "v1/payments/braintree/client-token"},
        {"POST", "v1/player/paymethod"},
        {"GET", "v1/player/pays/bbva/"},
        {"GET", "v1/player/payments/paypal/"},
        {"POST", "v1/player/payment/offer-1"},
        {"DELETE", "v1/player/cards/ALIAS"},
        {"DELETE", "v1/player/payouts/id-1/PAYPAL"},
        {"POST", "v1/player/promo/o-1/claim-popup-offer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The requests are signed with valid keys, so the 404 is about the route and not the 403
        // that an unsigned request can get.
        EXPECT_EQ(client->SendSigned(c.method, c.path, keys, "{}").status, 404);
    }
}
