#include "Code/Server/ServerBankCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Codec/JsonRecord.h"
#include "Tests/Code/Server/JsonKeys.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"

using namespace VEDErire;
using Tests::KeysOf;
using Tests::LoopbackFault;
using Tests::LoopbackRequest;

namespace {

constexpr const char* KEY_ID = "AKIDBANK";
constexpr const char* SECRET = "bank-secret";
constexpr const char* TOKEN = "bank-session-token";

class ServerBankCallsTest : public Tests::SignedCallsOnLoopback {
protected:
    void SetUp() override {
        SignedCallsOnLoopback::SetUp();
        bank = data->ServerManager()->bankCalls();
        // Every bank route checks its signature.
        SignIn(KEY_ID, SECRET, TOKEN);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        CountLoading(ForcedHides::Apart);
        LogAtDebug();
    }

    // The duplicate guard drops a repeat of the same call within a second.
    void NextCall() { run.RunFor(1.1); }
    void KeepFriendCode(const std::string& code) {
        ServerBankCallsJson::RedeemCodeDataResult redeemed;
        redeemed.code = code;
        data->m_friendCodeBonushCash = redeemed;
    }

    ServerBankCalls* bank = nullptr;
};

}  // namespace

// ---------------------------------------------------------------- PayPal

TEST_F(ServerBankCallsTest, PayPalAsksForTheSignedPageWithTheFriendCodeLastAndEncoded) {
    backEnd.RouteJson("GET", "/v1/player/payments/paypal/", 200, "{}");
    struct Answer {
        bool ok;
        std::string address;
        std::map<std::string, std::string> headers;
    };
    std::vector<Answer> answers;
    auto collect = [&](bool ok, const std::string& address,
                       const std::map<std::string, std::string>& headers) {
        answers.push_back({ok, address, headers});
    };

    bank->BeginBuyTransaction(20, "EUR", "p1", collect);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    const LoopbackRequest* request = Only("/v1/player/payments/paypal/");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->query, "amount=20&currency=EUR&id=p1");
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].address,
              backEnd.BaseUrl() + "v1/player/payments/paypal/?amount=20&currency=EUR&id=p1");
    EXPECT_EQ(answers[0].headers.at("X-Amz-Security-Token"), TOKEN);
    EXPECT_EQ(answers[0].headers.count("Authorization"), 1u);

    // A typed or server-sent value cannot add a parameter of its own.
    NextCall();
    backEnd.ClearRequests();
    KeepFriendCode("FR 1&x=2");
    bank->BeginBuyTransaction(12.5f, "EUR", "p/2", collect);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    request = Only("/v1/player/payments/paypal/");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query, "amount=12.5&currency=EUR&id=p%2F2&friendShareCode=FR%201%26x%3D2");
    EXPECT_TRUE(answers[1].ok);

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/payments/paypal/");
    bank->BeginBuyTransaction(20, "EUR", "p1", collect);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    EXPECT_FALSE(answers[2].ok);
    EXPECT_EQ(answers[2].address, "ERROR");
    EXPECT_EQ(answers[2].headers.size(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR GETTING PAYPAL"));
}

// ---------------------------------------------------------------- card gateway

TEST_F(ServerBankCallsTest, CardGatewayRaisesTheWholeReplyThenAnswersTheFormAndTheDirectPaymentFlag) {
    const std::string reply =
        R"({"url":"https://gateway.test/pay","form":{"Ds_SignatureVersion":"HMAC_SHA256_V1",)"
        R"("Ds_MerchantParameters":"eyJhIjoxfQ==","Ds_Signature":"c2ln"},"directPayment":true})";
    backEnd.RouteJson("GET", "/v1/player/pays/bbva/", 200, reply);
    std::vector<std::string> order;
    Engine::Event<const std::string&>::Id raised = EventsManager::OnBuyTransactionCompletedWithCreditCard.Add(
        [&](const std::string& html) { order.push_back("event:" + html); });
    std::optional<SignatureCCData> form;
    std::optional<SignatureCCAuto> automatic;
    bank->BeginBuyTranasctionWithCreditCard(
        [&](bool ok, const std::string& text, const std::optional<SignatureCCData>& f,
            const std::optional<SignatureCCAuto>& a) {
            order.push_back(std::string(ok ? "ok:" : "failed:") + text);
            form = f;
            automatic = a;
        },
        20, "EUR", "card alias", "p1");
    ASSERT_TRUE(StepUntil([&] { return order.size() == 2 && loadingHidden == 1; }));
    EventsManager::OnBuyTransactionCompletedWithCreditCard.Remove(raised);

    EXPECT_EQ(order, (std::vector<std::string>{"event:" + reply, "ok:" + reply}));
    ASSERT_TRUE(form && automatic);
    EXPECT_EQ(form->url, "https://gateway.test/pay");
    EXPECT_EQ(form->form.Ds_MerchantParameters, "eyJhIjoxfQ==");
    EXPECT_TRUE(automatic->directPayment);
    EXPECT_EQ(loadingShown, 1);
    const LoopbackRequest* request = Only("/v1/player/pays/bbva/");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query.substr(0, request->query.find("&noCache=")),
              "amount=20&currency=EUR&alias=card%20alias&id=p1");
}

TEST_F(ServerBankCallsTest, CardGatewayFailuresAnswerErrorWithoutForms) {
    struct Case {
        const char* name;
        LoopbackFault fault;
    } cases[] = {{"server error", LoopbackFault::Status(500)}, {"not JSON", LoopbackFault::Malformed()}};
    backEnd.RouteJson("GET", "/v1/player/pays/bbva/", 200, R"({"url":"https://gateway.test/pay"})");
    int raised = 0;
    Engine::Event<const std::string&>::Id id =
        EventsManager::OnBuyTransactionCompletedWithCreditCard.Add([&](const std::string&) { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(c.fault, "/v1/player/pays/bbva/");
        int answers = 0;
        bool ok = true;
        std::string text;
        bool forms = true;
        bank->BeginBuyTranasctionWithCreditCard(
            [&](bool success, const std::string& t, const auto& f, const auto& a) {
                ++answers, ok = success, text = t, forms = f || a;
            },
            20, "EUR", "alias", "p1");
        ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
        run.Steps(2);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(ok);
        EXPECT_EQ(text, "ERROR");
        EXPECT_FALSE(forms);
    }
    EventsManager::OnBuyTransactionCompletedWithCreditCard.Remove(id);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR GETTING CREDIT CARD"));
    EXPECT_EQ(loading.Requests(), 0);
}

// ---------------------------------------------------------------- payment page

TEST_F(ServerBankCallsTest, PaymentPagePostsItsParametersInOrderAndFillsMissingColours) {
    struct Case {
        const char* name;
        std::string reply;
        std::string background;
        std::string font;
    } cases[] = {
        {"no colours", R"({"paymentSessionUrl":"https://pay.test/s/1","token":"t"})", "#FFFFFF", "#000000"},
        {"own colours",
         R"({"paymentSessionUrl":"https://pay.test/s/2","webviewBackgroundColor":"#101010","webviewFontColor":"#EEEEEE"})",
         "#101010", "#EEEEEE"},
    };
    std::vector<std::string> uuids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        backEnd.RouteJson("POST", "/v1/payments/generate-payment-session-url", 200, c.reply);
        forcedHides = 0;
        int answers = 0;
        std::optional<ServerBankCalls::WebviewResult> got;
        bank->SendPaymentWebview(
            25, "FRIEND", "PROMO", "pay-1",
            [&](const std::optional<ServerBankCalls::WebviewResult>& r) { ++answers, got = r; }, "paypal");
        ASSERT_TRUE(StepUntil([&] { return answers == 1 && forcedHides == 1; }));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->webviewBackgroundColor, c.background);
        EXPECT_EQ(got->webviewFontColor, c.font);
        const LoopbackRequest* request = Only("/v1/payments/generate-payment-session-url");
        ASSERT_TRUE(request);
        EXPECT_EQ(KeysOf(request->body), (std::vector<std::string>{"uuid", "paymentId", "friendCode",
                                                                   "promoCode", "amount", "paymentMethod"}));
        auto body = Engine::Json::FromJson<ServerBankCalls::PaymentParameters>(request->body);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->uuid.size(), 36u);
        EXPECT_EQ(body->paymentMethod, "paypal");
        EXPECT_EQ(body->friendCode, "FRIEND");
        EXPECT_FLOAT_EQ(body->amount, 25);
        uuids.push_back(body->uuid);
    }
    EXPECT_NE(uuids[0], uuids[1]);
}

TEST_F(ServerBankCallsTest, PaymentPageFailuresAnswerNothingOnce) {
    for (LoopbackFault fault : {LoopbackFault::Status(500), LoopbackFault::Malformed()}) {
        NextCall();
        backEnd.RouteJson("POST", "/v1/payments/generate-payment-session-url", 200,
                          R"({"paymentSessionUrl":"x"})");
        backEnd.Fault(fault, "/v1/payments/generate-payment-session-url");
        forcedHides = 0;
        int answers = 0;
        std::optional<ServerBankCalls::WebviewResult> got = ServerBankCalls::WebviewResult{};
        bank->SendPaymentWebview(
            25, "", "", "pay-1", [&](const auto& r) { ++answers, got = r; }, "creditcard");
        ASSERT_TRUE(StepUntil([&] { return forcedHides == 1; }));
        run.Steps(2);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(got);
    }
}

// ---------------------------------------------------------------- Apple Pay

TEST_F(ServerBankCallsTest, ApplePayInformationIsAskedForTheChosenPaymentAndRead) {
    backEnd.RouteJson(
        "GET", "/v1/payments/get-apple-pay-payment-session-info", 200,
        R"({"amount":12.5,"currency":"USD","payId":"ap-1","applePayMerchantIdentifier":"merchant.test",)"
        R"("requestBillingContact":true})");
    ServerBankCalls::ApplePayPaymentSelected chosen{"pay 1", "PR&1", 12.5f};
    std::vector<std::optional<ServerBankCalls::ApplePayPaymentInfo>> answers;
    bank->GetApplePayPaymentData([&](const auto& info) { answers.push_back(info); }, chosen);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1 && loadingHidden == 1; }));
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(*answers[0],
              (ServerBankCalls::ApplePayPaymentInfo{12.5f, "USD", "ap-1", "merchant.test", true}));
    EXPECT_EQ(loadingShown, 1);
    const LoopbackRequest* request = Only("/v1/payments/get-apple-pay-payment-session-info");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query.substr(0, request->query.find("&noCache=")),
              "paymentId=pay%201&promoCode=PR%261&amount=12.5");

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/payments/*");
    bank->GetApplePayPaymentData([&](const auto& info) { answers.push_back(info); }, chosen);
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR GETTING ApplePayPaymentData"));
}

TEST_F(ServerBankCallsTest, ApplePayPaymentSendsTheSheetsTokenAndAnswersSuccessOrErrorOnce) {
    const std::string token =
        R"({"billingContact":{"givenName":"Ann","emailAddress":"ann@test","postalAddress":{"countryCode":"ES"}},)"
        R"("paymentMethod":{"network":"Visa","type":"debit","displayName":"Visa 0000"},)"
        R"("transactionIdentifier":"tx-1","paymentData":{"data":"ZW5j","signature":"c2ln",)"
        R"("header":{"publicKeyHash":"h","ephemeralPublicKey":"k","transactionId":"t"},"version":"EC_v1"}})";
    backEnd.RouteJson("POST", "/v1/payments/process-apple-pay-payment-session", 200, "{}");
    std::vector<std::string> answers;
    ServerBankCalls::NativeApplePayParameters parameters;
    parameters.payId = "ap-1";
    bank->SendApplePayNativePayment(parameters, token, [&](const std::string& r) { answers.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1 && forcedHides == 1; }));
    EXPECT_EQ(answers[0], "SUCCESS");
    EXPECT_EQ(loadingShown, 1);
    const LoopbackRequest* request = Only("/v1/payments/process-apple-pay-payment-session");
    ASSERT_TRUE(request);
    EXPECT_EQ(KeysOf(request->body), (std::vector<std::string>{"payId", "applePayToken"}));
    auto body = Engine::Json::FromJson<ServerBankCalls::NativeApplePayParameters>(request->body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->applePayToken.paymentData.header.ephemeralPublicKey, "k");
    EXPECT_EQ(body->applePayToken.billingContact.postalAddress.countryCode, "ES");

    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/payments/*");
    bank->SendApplePayNativePayment(parameters, token, [&](const std::string& r) { answers.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return forcedHides == 2; }));
    run.Steps(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], "ERROR");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Error in Apple Pay Native Payment: "));

    // A token the sheet garbled is not sent on, and the token text never reaches the log.
    backEnd.ClearRequests();
    bank->SendApplePayNativePayment(parameters, "{not json",
                                    [&](const std::string& r) { answers.push_back(r); });
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], "ERROR");
    run.Steps(2);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_FALSE(log.Has(Engine::LogType::Error, "ZW5j"));
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "ZW5j"));
}

// ---------------------------------------------------------------- Braintree

TEST_F(ServerBankCallsTest, ClientTokenIsReadAsRecordOrTakenWhole) {
    struct Case {
        const char* name;
        int status;
        std::string reply;
        std::string token;
        bool secure3D;
        bool error;
    } cases[] = {
        {"record", 200, R"({"token":"tok-1","secure3D":false})", "tok-1", false, false},
        {"bare text", 200, "bare-token-2", "bare-token-2", true, false},
        {"server error", 500, R"({"code":"restricted_territory"})", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("GET", "/v1/payments/braintree/client-token", c.status, c.reply);
        int answers = 0;
        std::string token = "unset";
        bool secure3D = false;
        std::optional<FullLocalizedError> error;
        bank->GetBraintreeToken(
            [&](const std::string& t, bool s, const std::optional<FullLocalizedError>& e) {
                ++answers, token = t, secure3D = s, error = e;
            });
        ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
        run.Steps(2);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(secure3D, c.secure3D);
        EXPECT_EQ(error.has_value(), c.error);
    }
}

TEST_F(ServerBankCallsTest, BraintreePaymentPostsThenRefreshesTheOffersBeforeAnsweringSuccess) {
    KeepFriendCode("FRIEND-1");
    backEnd.RouteJson("POST", "/v1/payments/braintree/pay", 200, R"({"status":"ok"})");
    backEnd.RouteJson("GET", "/v1/player", 200,
                      R"({"playerId":"p","popupOffers":{"claimableOffers":[{"type":"DP","claimed":true}]}})");
    std::vector<bool> answers;
    bank->SendBraintreeTransaction("nonce-secret", "device-secret", "pay-1", "card", 19.99f,
                                   [&](bool ok, const auto& error) {
                                       answers.push_back(ok);
                                       EXPECT_FALSE(error);
                                       // The offers are kept before the answer.
                                       EXPECT_EQ(data->GetOffersData().claimableOffers.size(), 1u);
                                   });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);
    const LoopbackRequest* pay = Only("/v1/payments/braintree/pay");
    ASSERT_TRUE(pay);
    EXPECT_EQ(KeysOf(pay->body), (std::vector<std::string>{"nonce", "deviceData", "paymentId", "type",
                                                           "friendShareCode", "paymentAmount"}));
    auto body = Engine::Json::FromJson<ServerBankCalls::TransactionBraintree>(pay->body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->paymentAmount, 19);
    EXPECT_EQ(body->friendShareCode, "FRIEND-1");
    EXPECT_EQ(RequestsTo("/v1/player").size(), 1u);
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "nonce-secret"));
    EXPECT_FALSE(log.Has(Engine::LogType::Log, "device-secret"));
}

TEST_F(ServerBankCallsTest, AFailedBraintreePaymentAnswersOnceWithItsErrorAndAsksNoPlayer) {
    backEnd.RouteJson("POST", "/v1/payments/braintree/pay", 500, R"({"code":"413"})");
    int answers = 0;
    bool ok = true;
    std::optional<FullLocalizedError> error;
    bank->SendBraintreeTransaction("n", "d", "pay-1", "card", 10,
                                   [&](bool success, const auto& e) { ++answers, ok = success, error = e; });
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    run.Steps(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ok);
    ASSERT_TRUE(error);
    EXPECT_TRUE(RequestsTo("/v1/player").empty());
}

// ---------------------------------------------------------------- stored method and Apple Pay by card

TEST_F(ServerBankCallsTest, PayMethodRepliesAreReadPerRoad) {
    struct Case {
        const char* name;
        bool applePay;
        int status;
        std::string reply;
        bool ok;
        std::string statusText;
    } cases[] = {
        {"stored method paid", false, 200, R"({"status":"paid"})", true, "paid"},
        {"stored method, empty reply", false, 200, "{}", false, ""},
        {"stored method, server error", false, 500, R"({"code":"1"})", false, ""},
        {"stored method, not JSON", false, 200, "<html>", false, ""},
        {"Apple Pay paid", true, 200, R"({"status":"paid"})", true, "paid"},
        {"Apple Pay, empty reply", true, 200, "{}", true, ""},
        {"Apple Pay, server error", true, 500, R"({"code":"1"})", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.ClearRequests();
        backEnd.RouteJson("POST", "/v1/player/paymethod", c.status, c.reply);
        loadingShown = loadingHidden = 0;
        int answers = 0;
        bool ok = !c.ok;
        std::optional<ServerBankCalls::TransactionWalletResult> result;
        auto collect = [&](bool success, const auto& r) { ++answers, ok = success, result = r; };
        if (c.applePay)
            bank->BeginBuyTransactionApplePay("pay-1", "DATA", "TYPE", "ORIGIN", collect);
        else
            bank->BeginBuyTransactionWallet("pay-1", "card", "order-1", collect);
        ASSERT_TRUE(StepUntil([&] { return answers == 1 && loadingHidden >= 1; }));
        run.Steps(2);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(result.has_value(), c.ok);
        if (result) {
            EXPECT_EQ(result->status, c.statusText);
        }
        EXPECT_EQ(loadingShown, 1);
        EXPECT_EQ(loading.Requests(), 0);

        const LoopbackRequest* request = Only("/v1/player/paymethod");
        ASSERT_TRUE(request);
        if (c.applePay) {
            EXPECT_EQ(request->body, R"({"method":"apple_pay","paymentId":"pay-1","friendShareCode":"",)"
                                     R"("applePay":{"data":"DATA","type":"TYPE","origin":"ORIGIN"}})");
        } else {
            EXPECT_EQ(request->body,
                      R"({"paymentId":"pay-1","method":"card","orderId":"order-1","friendShareCode":""})");
        }
    }
}

// ---------------------------------------------------------------- practice money

TEST_F(ServerBankCallsTest, PracticeMoneyReplacesTheBalanceThenReportsTheSpinsThenAnswers) {
    backEnd.RouteJson("POST", "/v1/player/gg/purchase", 200,
                      R"({"real":9.5,"fake":1250,"bonus":1,"stars":3})");
    data->SetPlayerBalance(PlayerBalance{20, 250, 0, 0, 0, 0, "EUR"}, false);
    int balanceNotices = 0;
    Engine::Event<>::Id noticed = EventsManager::OnBalanceLoaded.Add([&] { ++balanceNotices; });
    WalletData::Payments pack;
    pack.id = "gg-1000";
    pack.fake = 1000;
    std::vector<bool> answers;
    bank->BeginBuyGG(pack, [&](bool ok, const auto& error) {
        answers.push_back(ok);
        EXPECT_FALSE(error);
        EXPECT_EQ(balanceNotices, 1);
    });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1 && loadingHidden == 1; }));
    EventsManager::OnBalanceLoaded.Remove(noticed);
    EXPECT_TRUE(answers[0]);
    ASSERT_TRUE(data->GetBalance());
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 1250);
    EXPECT_FLOAT_EQ(data->GetBalance()->real, 9.5f);
    const LoopbackRequest* request = Only("/v1/player/gg/purchase");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"paymentId":"gg-1000"})");
    const auto& sent = manager->analytics()->sent();
    auto spins =
        std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.eventName == "SpinsTry"; });
    ASSERT_NE(spins, sent.end());
    EXPECT_EQ(spins->properties, (VEDErire::AnalyticsProperties{{"spinsAmount", "1000"}}));
    EXPECT_FALSE(spins->isCross);
    EXPECT_FALSE(spins->sendToServer);
}

TEST_F(ServerBankCallsTest, AFailedPracticeMoneyPurchaseAnswersOnceAndKeepsTheBalance) {
    data->SetPlayerBalance(PlayerBalance{20, 250, 0, 0, 0, 0, "EUR"}, false);
    const PlayerBalance before = *data->GetBalance();
    struct Case {
        const char* name;
        LoopbackFault fault;
    } cases[] = {{"server error", LoopbackFault::Status(500)},
                 {"not JSON", LoopbackFault::Malformed()},
                 {"cut short", LoopbackFault::CutShort()}};
    backEnd.RouteJson("POST", "/v1/player/gg/purchase", 200, R"({"real":1,"fake":9999})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.ClearRequests();
        backEnd.Fault(c.fault, "/v1/player/gg/purchase");
        loadingHidden = 0;
        int answers = 0;
        bool ok = true;
        std::optional<FullLocalizedError> error;
        WalletData::Payments pack;
        pack.id = "gg-1";
        bank->BeginBuyGG(pack, [&](bool success, const auto& e) { ++answers, ok = success, error = e; });
        ASSERT_TRUE(StepUntil([&] { return answers == 1 && loadingHidden >= 1; }));
        run.Steps(2);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error);
        EXPECT_EQ(*data->GetBalance(), before);
        // Sent once, also when its connection ended before the whole reply.
        EXPECT_EQ(RequestsTo("/v1/player/gg/purchase").size(), 1u);
    }
}

// ---------------------------------------------------------------- methods, provider, offers

TEST_F(ServerBankCallsTest, PaymentMethodsAreKeptAndAFailureLeavesTheCard) {
    struct Case {
        const char* name;
        int status;
        std::string reply;
        std::vector<std::string> methods;
    } cases[] = {
        {"two methods",
         200,
         R"({"availablePaymentMethods":["paypal","braintree"]})",
         {"paypal", "braintree"}},
        {"server error", 500, R"({"code":"1"})", {"creditcard"}},
        {"not JSON", 200, "nope", {"creditcard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.RouteJson("GET", "/v1/payments/available-payment-methods", c.status, c.reply);
        std::optional<std::vector<std::string>> got;
        bank->GetPaymentProviders([&](const std::vector<std::string>& methods) { got = methods; });
        ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
        EXPECT_EQ(*got, c.methods);
        EXPECT_EQ(data->PaymentMethods(), c.methods);
    }
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, "ERROR GETTING PAYMENT PROVIDERS, SET CREDIT CARD BY DEFAULT."));
}

TEST_F(ServerBankCallsTest, ProviderAnswersTheReplyOrLowerCaseError) {
    backEnd.RouteJson("GET", "/v1/player/provider", 200, "braintree");
    std::vector<std::string> answers;
    bank->GetPaymentProvider([&](const std::string& r) { answers.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    NextCall();
    backEnd.Fault(LoopbackFault::Status(500), "/v1/player/provider");
    bank->GetPaymentProvider([&](const std::string& r) { answers.push_back(r); });
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"braintree", "error"}));
}

TEST_F(ServerBankCallsTest, OffersComeFromThePlayerRecordAndBadRepliesKeepThem) {
    backEnd.RouteJson("GET", "/v1/player", 200,
                      R"({"playerId":"p","popupOffers":{"claimableOffers":[{"type":"SP"}],)"
                      R"("offers":{"starterPack":{"type":"SP","showPopup":true}}}})");
    bank->GetOffersFromServer();
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/player").size() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return !data->GetOffersData().claimableOffers.empty(); }));
    const PopupOffers kept = data->GetOffersData();
    EXPECT_TRUE(kept.offers.starterPack.showPopup);
    EXPECT_EQ(Only("/v1/player")->query.rfind("noCache=", 0), 0u);  // no query of its own

    // Not JSON, a server error, half a body, or no player: the kept offers stay.
    struct Case {
        const char* name;
        std::optional<LoopbackFault> fault;
    } cases[] = {{"not JSON", LoopbackFault::Malformed()},
                 {"server error", LoopbackFault::Status(500)},
                 {"half a body", LoopbackFault::Truncated()},
                 {"no player", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.ClearRequests();
        if (c.fault)
            backEnd.Fault(*c.fault, "/v1/player");
        else
            backEnd.RouteJson("GET", "/v1/player", 200, "{}");
        bank->GetOffersFromServer();
        ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/player").size() == 1; }));
        run.Steps(3);
        EXPECT_EQ(data->GetOffersData(), kept);
    }
}

TEST_F(ServerBankCallsTest, TheCustomPaymentEntryAnswersANewPackAtOnceInsideOneLoadingRequest) {
    std::vector<std::pair<int, int>> loadingAtAnswer;
    std::optional<WalletData::Payments> got;
    bank->GetPaymentId(30, "EUR", [&](const WalletData::Payments& p) {
        got = p;
        loadingAtAnswer.emplace_back(loadingShown, loadingHidden);
    });
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, WalletData::Payments{});
    EXPECT_EQ(loadingAtAnswer, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(loadingHidden, 1);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

// ---------------------------------------------------------------- a payment is never sent twice

TEST_F(ServerBankCallsTest, APaymentWhoseConnectionDiesUnansweredIsNotSentAgain) {
    backEnd.RouteJson("GET", "/v1/player/provider", 200, "braintree");
    backEnd.RouteJson("POST", "/v1/player/paymethod", 200, R"({"status":"paid"})");
    backEnd.RouteJson("POST", "/v1/other/post", 200, "{}");

    // Warms a kept-alive connection, as any earlier call of the session would.
    auto warm = [&] {
        backEnd.ClearRequests();
        std::optional<std::string> provider;
        bank->GetPaymentProvider([&](const std::string& r) { provider = r; });
        ASSERT_TRUE(StepUntil([&] { return provider.has_value(); }));
    };

    // An ordinary POST on the reused connection is sent once more by the transport: the danger.
    warm();
    backEnd.Fault(LoopbackFault::Drop(), "/v1/other/post");
    std::optional<std::string> plain;
    manager->StartRoutine(data->ServerManager()->AWSPost(backEnd.BaseUrl() + "v1/other/post", R"({"a":1})",
                                                         [&](const std::string& r) { plain = r; }));
    ASSERT_TRUE(StepUntil([&] { return plain.has_value(); }));
    EXPECT_EQ(RequestsTo("/v1/other/post").size(), 2u);

    // A payment rides a connection of its own: dropped, it fails and was sent exactly once.
    NextCall();
    warm();
    backEnd.Fault(LoopbackFault::Drop(), "/v1/player/paymethod");
    int answers = 0;
    bool ok = true;
    bank->BeginBuyTransactionWallet("pay-1", "card", "order-1",
                                    [&](bool success, const auto&) { ++answers, ok = success; });
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    run.Steps(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(ok);
    EXPECT_EQ(RequestsTo("/v1/player/paymethod").size(), 1u);
}

// ---------------------------------------------------------------- the loading blocker on failures

// A failed deposit call releases its one loading request once, with the server error announced
// once, as the payout family does: a second release would take away another screen's request.
TEST_F(ServerBankCallsTest, TheDepositCallsReleaseTheBlockerOnceWhenTheServerFails) {
    struct Case {
        const char* name;
        const char* path;
        std::function<void(std::function<void()>)> call;
    } cases[] = {
        {"card gateway", "/v1/player/pays/bbva/",
         [&](std::function<void()> done) {
             bank->BeginBuyTranasctionWithCreditCard(
                 [done](bool, const std::string&, const auto&, const auto&) { done(); }, 20, "EUR", "alias",
                 "p1");
         }},
        {"Apple Pay information", "/v1/payments/get-apple-pay-payment-session-info",
         [&](std::function<void()> done) {
             bank->GetApplePayPaymentData([done](const auto&) { done(); }, {"pay-1", "", 5});
         }},
        {"stored method", "/v1/player/paymethod",
         [&](std::function<void()> done) {
             bank->BeginBuyTransactionWallet("pay-1", "card", "order-1",
                                             [done](bool, const auto&) { done(); });
         }},
        {"practice money", "/v1/player/gg/purchase",
         [&](std::function<void()> done) {
             WalletData::Payments pack;
             pack.id = "gg-1";
             bank->BeginBuyGG(pack, [done](bool, const auto&) { done(); });
         }},
    };
    int serverErrors = 0;
    const auto errorId = ErrorManager::OnServerError.Add([&](const FullLocalizedError&) { ++serverErrors; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCall();
        backEnd.Fault(LoopbackFault::Status(500), c.path);
        loading.Reset();
        loadingShown = loadingHidden = forcedHides = serverErrors = 0;
        int answers = 0;
        c.call([&] { ++answers; });
        ASSERT_TRUE(StepUntil([&] { return answers == 1 && loadingHidden >= 1; }));
        run.Steps(3);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(loadingShown, 1);
        EXPECT_EQ(loadingHidden, 1);
        EXPECT_EQ(forcedHides, 0);
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_EQ(loading.UnmatchedHides(), 0);
        EXPECT_EQ(serverErrors, 1);
    }
    ErrorManager::OnServerError.Remove(errorId);
}
