/*
 * Runs the wallet's Apple Pay path from the charge button to the result, with scripted server
 * routes and a scripted payment sheet. A click first asks the server for session data, the sheet
 * is then presented with its amount and merchant, and an authorised token is posted back as the
 * charge. The tests check what was presented and sent, and which popup remains after success,
 * dismissal, missing support or an error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Native/PaymentPlugins.h"
#include "Tests/Code/Wallet/WalletViewFixture.h"

namespace Tests {
namespace {

using Engine::ApplePay;
using Engine::PaymentOutcome;

// The sheet hands this over as text, but the charge must send it as a nested JSON object, which
// the success test checks by reading a field inside it.
constexpr const char* TOKEN =
    R"({"transactionIdentifier":"tx-1","paymentData":{"data":"enc","version":"EC_v1"}})";

class ApplePayTest : public WalletLobby {
protected:
    // The route has to exist before the click that requests it. The amount goes into both the
    // server's answer and the payment, and std::to_string writes six decimals, so 0.125 arrives as
    // 0.125000 without loss.
    WalletView* PayWithApplePay(float infoAmount) {
        backEnd.RouteJson(
            "GET", APPLE_INFO, 200,
            R"({"amount":)" + std::to_string(infoAmount) +
                R"(,"currency":"USD","payId":"ap-7","applePayMerchantIdentifier":"merchant.test",)"
                R"("requestBillingContact":true})");
        WalletView* wallet = Open({std::any(Payment(infoAmount, 0))});
        wallet->_isApplePay = true;
        Click(wallet->_chargeButton);
        return wallet;
    }
};

TEST_F(ApplePayTest, TheSheetAmountIsRoundedToCentsWithHalvesToEven) {
    ApplePay::SetAvailableForTests(true);
    for (const auto& [amount, shown] :
         std::vector<std::pair<float, float>>{{0.125f, 0.12f}, {0.375f, 0.38f}}) {
        SCOPED_TRACE(amount);
        ApplePay::ScriptAnswer({PaymentOutcome::Cancelled});
        // The list of presented sheets grows across the loop, so the wait is for a new entry and
        // not merely for a filled list.
        const std::size_t before = ApplePay::presented().size();
        PayWithApplePay(amount);
        ASSERT_TRUE(StepUntil([&] { return ApplePay::presented().size() > before; }));
        EXPECT_FLOAT_EQ(ApplePay::presented().back().amount, shown);
        EXPECT_EQ(ApplePay::presented().back().merchantIdentifier, "merchant.test");
        EXPECT_TRUE(ApplePay::presented().back().requestBillingContact);
        pops()->ForceClose(false);
        // Gives the closed popup time to go before the next round opens another.
        run.RunFor(1.5);
    }
}

TEST_F(ApplePayTest, TheAuthorisedTokenIsChargedAndShowsSuccess) {
    ApplePay::SetAvailableForTests(true);
    ApplePay::ScriptAnswer({PaymentOutcome::Success, TOKEN, ""});
    backEnd.RouteJson("POST", APPLE_PAY, 200, R"({"status":"ok"})");
    WalletView* wallet = PayWithApplePay(12);
    ASSERT_TRUE(StepUntil([&] { return wallet->_successPayment; }));
    ASSERT_EQ(RequestsTo(APPLE_PAY).size(), 1u);
    const nlohmann::json body = nlohmann::json::parse(RequestsTo(APPLE_PAY)[0].body);
    EXPECT_EQ(body["payId"], "ap-7");
    EXPECT_EQ(body["applePayToken"]["transactionIdentifier"], "tx-1");
    // The session request has to name the payment and a promo code; DEFAULT is sent here without
    // the test choosing a code.
    const std::string query = RequestsTo(APPLE_INFO)[0].query;
    EXPECT_NE(query.find("paymentId=pay-1"), std::string::npos) << query;
    EXPECT_NE(query.find("promoCode=DEFAULT"), std::string::npos) << query;
}

TEST_F(ApplePayTest, ADismissedSheetSendsNothingAndThePopupStaysIdle) {
    ApplePay::SetAvailableForTests(true);
    ApplePay::ScriptAnswer({PaymentOutcome::Cancelled});
    WalletView* wallet = PayWithApplePay(12);
    ASSERT_TRUE(StepUntil([&] { return !ApplePay::presented().empty(); }));
    // A few more frames after the sheet's answer give a wrongly sent charge the chance to appear
    // before its absence is checked.
    run.Steps(5);
    EXPECT_TRUE(RequestsTo(APPLE_PAY).empty());
    EXPECT_FALSE(wallet->_successPayment);
    EXPECT_EQ(OnScreen(), PopupTypes::WALLET);
}

TEST_F(ApplePayTest, WithoutApplePayTheCallOnlyLogs) {
    ApplePay::SetAvailableForTests(false);
    WalletView* wallet = PayWithApplePay(12);
    // The session data are requested even without Apple Pay. Waiting for that request makes sure
    // that the flow really ran before the missing sheet is checked.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(APPLE_INFO).empty(); }));
    run.Steps(10);
    EXPECT_TRUE(ApplePay::presented().empty());
    EXPECT_EQ(OnScreen(), PopupTypes::WALLET);
    EXPECT_FALSE(wallet->_successPayment);
}

TEST_F(ApplePayTest, MissingSessionDataOrARefusedChargeShowTheUnknownError) {
    backEnd.RouteJson("GET", APPLE_INFO, 500, R"({"message":"down"})");
    WalletView* wallet = Open({std::any(Payment(12, 0))});
    wallet->_isApplePay = true;
    Click(wallet->_chargeButton);
    ASSERT_TRUE(StepUntil([&] { return OnScreen() == PopupTypes::ALERT; }));
    EXPECT_EQ(AlertText(), "#PAYMENT_SERVER_ERROR_UNKNOWN");
    pops()->ForceClose(false);
    run.RunFor(1.5);

    wallet = Open({std::any(Payment(12, 0))});
    // The completion is called directly with the error result, so this half checks the handling of
    // a refused charge without a sheet or a request.
    wallet->ApplePayCompleted("ERROR");
    run.Steps(2);
    EXPECT_EQ(AlertTitle(), "#WARNING");
    EXPECT_EQ(AlertText(), "#PAYMENT_SERVER_ERROR_UNKNOWN");
    EXPECT_FALSE(wallet->_successPayment);
}

}  // namespace
}  // namespace Tests
