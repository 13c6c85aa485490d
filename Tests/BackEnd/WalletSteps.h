#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "Tests/BackEnd/BackEndClient.h"

namespace Tests {

// The payment page of a deposit as the wallet opens it: its path on the back end ("pay/ID"), or
// empty when the back end refused the payment.
inline std::string OpenPaymentPage(const BackEndClient& client, const BackEndKeys& keys,
                                   const std::string& packId, const std::string& amount,
                                   const std::string& request) {
    auto reply = client.SendSigned("POST", "v1/payments/generate-payment-session-url", keys,
                                   R"({"uuid":")" + request + R"(","paymentId":")" + packId +
                                       R"(","friendCode":"","promoCode":"DEFAULT","amount":)" + amount +
                                       R"(,"paymentMethod":"creditcard"})",
                                   {{"content-type", "application/json"}});
    if (reply.status != 200) return {};
    const std::string url = JsonField(reply.body, "/paymentSessionUrl");
    const std::size_t path = url.find("/pay/");
    return path == std::string::npos ? std::string() : url.substr(path + 1);
}

// The page's Pay (or Decline) button: the HTTP status of its answer.
inline long PressPaymentButton(const BackEndClient& client, const std::string& page, bool pay) {
    return client.Send("POST", page + (pay ? "/success" : "/failure")).status;
}

// A paid deposit of one of the wallet's presets ("deposit-10" ... "deposit-100").
inline void Deposit(const BackEndClient& client, const BackEndKeys& keys, const std::string& packId,
                    const std::string& amount, const std::string& request) {
    const std::string page = OpenPaymentPage(client, keys, packId, amount, request);
    ASSERT_FALSE(page.empty());
    ASSERT_EQ(PressPaymentButton(client, page, true), 200);
}

// The card payout form of a "player/payouts/bbva/" reply as the page would post it to the gateway.
inline std::string GatewayForm(const std::string& reply) {
    const auto escape = [](const std::string& text) {
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
                out += static_cast<char>(c);
            } else {
                constexpr char HEX[] = "0123456789ABCDEF";
                out += '%';
                out += HEX[c >> 4];
                out += HEX[c & 15];
            }
        }
        return out;
    };
    return "Ds_SignatureVersion=" + escape(JsonField(reply, "/form/Ds_SignatureVersion")) +
           "&Ds_MerchantParameters=" + escape(JsonField(reply, "/form/Ds_MerchantParameters")) +
           "&Ds_Signature=" + escape(JsonField(reply, "/form/Ds_Signature"));
}

}  // namespace Tests
