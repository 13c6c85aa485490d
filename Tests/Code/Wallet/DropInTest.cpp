/*
 * Runs the wallet's charge through the payment drop-in: the client token is fetched, the drop-in
 * is shown, its answer is posted as a charge, and the wallet ends in success or an alert. The
 * drop-in answers from a script, which a test sets before it charges, and it records what it was
 * shown. The tests also watch the touch block, which has to be lifted whenever a charge ends
 * without success. The last test enters through the static callback instead, with no charge before
 * it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Code/Server/NetworkController.h"
#include "Engine/Native/PaymentPlugins.h"
#include "Engine/Native/Reachability.h"
#include "Tests/Code/Wallet/WalletViewFixture.h"

namespace Tests {
namespace {

using Engine::PaymentDropIn;
using Engine::PaymentOutcome;

class DropInTest : public WalletLobby {
protected:
    void SetUp() override {
        WalletLobby::SetUp();
        // With this as the player's only payment method, the charge button leads to the drop-in.
        data->GetPlayerData().paymentsMethods = {"braintree"};
    }
    WalletView* Charge(float amount) {
        WalletView* wallet = Open({std::any(Payment(amount, 0))});
        Click(wallet->_chargeButton);
        return wallet;
    }
};

TEST_F(DropInTest, BothClientTokenFormsReachTheDropIn) {
    // The token endpoint may answer with the bare token or with a JSON object. A bare token counts
    // as asking for 3-D Secure, while the object brings its own flag.
    struct Case {
        const char* reply;
        const char* token;
        bool secure3D;
    };
    for (const Case& c : {Case{"plain-client-token", "plain-client-token", true},
                          Case{R"({"token":"json-token","secure3D":false})", "json-token", false}}) {
        SCOPED_TRACE(c.reply);
        backEnd.RouteJson("GET", BRAINTREE_TOKEN, 200, c.reply);
        PaymentDropIn::ScriptAnswer({PaymentOutcome::Cancelled});
        // The list of shown drop-ins keeps growing over the passes, so the wait looks for one more
        // than before.
        const std::size_t before = PaymentDropIn::shown().size();
        WalletView* wallet = Charge(10);
        ASSERT_TRUE(StepUntil([&] { return PaymentDropIn::shown().size() > before; }));
        EXPECT_EQ(PaymentDropIn::shown().back().clientToken, c.token);
        EXPECT_EQ(PaymentDropIn::shown().back().secure3D, c.secure3D);
        EXPECT_EQ(wallet->_use3ds, c.secure3D);
        run.Steps(3);
        EXPECT_FALSE(wallet->IsTouchBlocked()) << "a closed drop-in releases the touch";
        // A cancelled drop-in ends the payment on the client: no charge is posted.
        EXPECT_TRUE(RequestsTo(BRAINTREE_PAY).empty());
        EXPECT_EQ(loading.Requests(), 0);
        pops()->ForceClose(false);
        run.RunFor(1.5);
    }
}

TEST_F(DropInTest, ACompletedDropInChargesTheWholeAmountAndShowsSuccess) {
    backEnd.RouteJson("GET", BRAINTREE_TOKEN, 200, "tok");
    backEnd.RouteJson("POST", BRAINTREE_PAY, 200, R"({"status":"ok"})");
    PaymentDropIn::ScriptAnswer({PaymentOutcome::Success, "nonce-1", "device-1"});
    WalletView* wallet = Charge(10.90f);
    ASSERT_TRUE(StepUntil([&] { return wallet->_successPayment; }));
    ASSERT_EQ(RequestsTo(BRAINTREE_PAY).size(), 1u);
    const nlohmann::json body = nlohmann::json::parse(RequestsTo(BRAINTREE_PAY)[0].body);
    // The fraction is cut off and not rounded: 10.90 is charged as 10, where rounding would give
    // 11.
    EXPECT_EQ(body["paymentAmount"], 10);
    EXPECT_EQ(body["nonce"], "nonce-1");
    EXPECT_EQ(body["deviceData"], "device-1");
    EXPECT_EQ(body["type"], "DEFAULT");
    EXPECT_EQ(body["paymentId"], "pay-1");
    // After the charge the player's data is requested from the server again.
    EXPECT_FALSE(RequestsTo(PLAYER).empty());
    EXPECT_TRUE(data->GetDepositDone());
    // The nonce and the device data belong to the payment and must not appear in any log line.
    for (const auto& [type, line] : run.logs()) {
        EXPECT_EQ(line.find("nonce-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("device-1"), std::string::npos) << line;
    }
}

TEST_F(DropInTest, WithoutNetworkNothingIsAskedAndTheTouchIsReleased) {
    manager->GetNetworkController()->ResetConnectionStatus();
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    WalletView* wallet = Charge(10);
    ASSERT_TRUE(StepUntil([&] { return !wallet->IsTouchBlocked(); }));
    // Further frames give a late token request the chance to show up before its absence is
    // checked.
    run.Steps(5);
    EXPECT_TRUE(RequestsTo(BRAINTREE_TOKEN).empty());
    EXPECT_EQ(OnScreen(), PopupTypes::WALLET);
}

TEST_F(DropInTest, ARefusedClientTokenShowsTheTerritoryWarningOrTheCriticalError) {
    // The message in the refusal picks the alert: the restricted territory gets a warning with its
    // own text, the other error gets the general one.
    struct Case {
        const char* reply;
        const char* title;
        const char* text;
    };
    for (const Case& c :
         {Case{R"({"message":"restricted_territory"})", "#WARNING", "#PAYMENT_RESTRICTED_TERRITORY"},
          Case{R"({"message":"gateway_down"})", "#OPS", "#CRITICAL_ERROR"}}) {
        SCOPED_TRACE(c.reply);
        backEnd.RouteJson("GET", BRAINTREE_TOKEN, 400, c.reply);
        WalletView* wallet = Charge(10);
        ASSERT_TRUE(StepUntil([&] { return OnScreen() == PopupTypes::ALERT; }));
        EXPECT_EQ(AlertTitle(), c.title);
        EXPECT_EQ(AlertText(), c.text);
        EXPECT_FALSE(wallet->IsTouchBlocked());
        pops()->ForceClose(false);
        run.RunFor(1.5);
    }
}

TEST_F(DropInTest, AChargeRefusedForTheTerritoryShowsItsOwnText) {
    backEnd.RouteJson("GET", BRAINTREE_TOKEN, 200, "tok");
    // Here the token was granted and the charge itself is refused. The text is the same as for a
    // restricted token, but the title is the error title and not the warning.
    backEnd.RouteJson("POST", BRAINTREE_PAY, 403, R"({"message":"territory_not_allowed"})");
    PaymentDropIn::ScriptAnswer({PaymentOutcome::Success, "n", "d"});
    WalletView* wallet = Charge(10);
    ASSERT_TRUE(StepUntil([&] { return OnScreen() == PopupTypes::ALERT; }));
    EXPECT_EQ(AlertTitle(), "#OPS");
    EXPECT_EQ(AlertText(), "#PAYMENT_RESTRICTED_TERRITORY");
    EXPECT_FALSE(wallet->_successPayment);
}

TEST_F(DropInTest, TheIosDropInAnswerActsOnTheCurrentPopup) {
    WalletView* wallet = Open({std::any(Payment(10, 0))});
    // No charge has run, so the block is set by hand to show that the callback lifts it.
    wallet->BlockTouch(true);
    // The callback is static and gets no wallet, so it has to find the popup on screen by itself.
    // Its effects are checked some frames later.
    WalletView::CallbackFromBraintreePlugin(PaymentDropIn::STATE_FAILED, "", "");
    run.Steps(2);
    EXPECT_FALSE(wallet->IsTouchBlocked());
    EXPECT_EQ(OnScreen(), PopupTypes::ALERT);
    EXPECT_EQ(AlertText(), "#CRITICAL_ERROR");
}

}  // namespace
}  // namespace Tests
