#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {
struct PlayerBalance;
}

// JSON bodies and replies of the deposit and payment endpoints. Bodies carry payment data and
// tokens: none of them is ever logged.
namespace VEDErire::ServerBankCallsJson {

// Body of the payment-page request; `uuid` is new for every request.
struct PaymentParameters {
    std::string uuid;
    std::string paymentId;
    std::string friendCode;
    std::string promoCode;
    float amount = 0;
    std::string paymentMethod;

    ZUV_RECORD(PaymentParameters, uuid, paymentId, friendCode, promoCode, amount, paymentMethod)
};

// The payment page's address and what the wallet's web view needs to show it.
struct WebviewResult {
    static constexpr const char* DEFAULT_BACKGROUND = "#FFFFFF";
    static constexpr const char* DEFAULT_FONT = "#000000";

    std::string paymentSessionUrl;
    std::string token;
    std::string FixedAmount;
    std::string Udf1;
    std::string Language;
    std::string webviewBackgroundColor;
    std::string webviewFontColor;

    bool operator==(const WebviewResult&) const = default;

    ZUV_RECORD(WebviewResult, paymentSessionUrl, token, FixedAmount, Udf1, Language, webviewBackgroundColor,
               webviewFontColor)
};

// The Apple Pay payment the player chose.
struct ApplePayPaymentSelected {
    std::string paymentId;
    std::string promoCode;
    float amount = 0;

    ZUV_RECORD(ApplePayPaymentSelected, paymentId, promoCode, amount)
};

// What the native Apple Pay sheet is opened with.
struct ApplePayPaymentInfo {
    float amount = 0;
    std::string currency;
    std::string payId;
    std::string applePayMerchantIdentifier;
    bool requestBillingContact = false;

    bool operator==(const ApplePayPaymentInfo&) const = default;

    ZUV_RECORD(ApplePayPaymentInfo, amount, currency, payId, applePayMerchantIdentifier,
               requestBillingContact)
};

struct PostalAddress {
    std::string countryCode;
    std::string state;
    std::string street;
    std::string city;
    std::string country;
    std::string postalCode;

    bool operator==(const PostalAddress&) const = default;

    ZUV_RECORD(PostalAddress, countryCode, state, street, city, country, postalCode)
};

struct BillingContact {
    std::string givenName;
    std::string emailAddress;
    ServerBankCallsJson::PostalAddress postalAddress;
    std::string middleName;
    std::string familyName;

    bool operator==(const BillingContact&) const = default;

    ZUV_RECORD(BillingContact, givenName, emailAddress, postalAddress, middleName, familyName)
};

struct ApplePayPaymentMethod {
    std::string network;
    std::string type;
    std::string displayName;

    bool operator==(const ApplePayPaymentMethod&) const = default;

    ZUV_RECORD(ApplePayPaymentMethod, network, type, displayName)
};

struct ApplePayHeader {
    std::string publicKeyHash;
    std::string ephemeralPublicKey;
    std::string transactionId;

    bool operator==(const ApplePayHeader&) const = default;

    ZUV_RECORD(ApplePayHeader, publicKeyHash, ephemeralPublicKey, transactionId)
};

// The encrypted payment data.
struct ApplePayServerData {
    std::string data;
    std::string signature;
    ApplePayHeader header;
    std::string version;

    bool operator==(const ApplePayServerData&) const = default;

    ZUV_RECORD(ApplePayServerData, data, signature, header, version)
};

// The payment token the native sheet returns as JSON.
struct ApplePayWrapper {
    ServerBankCallsJson::BillingContact billingContact;
    ApplePayPaymentMethod paymentMethod;
    std::string transactionIdentifier;
    ApplePayServerData paymentData;

    bool operator==(const ApplePayWrapper&) const = default;

    ZUV_RECORD(ApplePayWrapper, billingContact, paymentMethod, transactionIdentifier, paymentData)
};

// Body of the Apple Pay payment.
struct NativeApplePayParameters {
    std::string payId;
    ApplePayWrapper applePayToken;

    ZUV_RECORD(NativeApplePayParameters, payId, applePayToken)
};

// Body of the stored-method payment.
struct TransactionWallet {
    std::string paymentId;
    std::string method;
    std::string orderId;
    std::string friendShareCode;

    ZUV_RECORD(TransactionWallet, paymentId, method, orderId, friendShareCode)
};

// The card gateway's Apple Pay fields.
struct ApplePayTransactionData {
    std::string data;
    std::string type;
    std::string origin;

    ZUV_RECORD(ApplePayTransactionData, data, type, origin)
};

// Body of the Apple Pay payment through the card gateway.
struct TransactionWalletApplePay {
    std::string method = "apple_pay";
    std::string paymentId;
    std::string friendShareCode;
    ApplePayTransactionData applePay;

    ZUV_RECORD(TransactionWalletApplePay, method, paymentId, friendShareCode, applePay)
};

// Reply of both "player/paymethod" payments.
struct TransactionWalletResult {
    std::string status;

    bool operator==(const TransactionWalletResult&) const = default;

    ZUV_RECORD(TransactionWalletResult, status)
};

// Body of the practice-money purchase.
struct TransactionBuyGG {
    std::string paymentId;

    ZUV_RECORD(TransactionBuyGG, paymentId)
};

// Body of the Braintree payment; the nonce and the device data are secrets of the payment.
struct TransactionBraintree {
    std::string nonce;
    std::string deviceData;
    std::string paymentId;
    std::string type;
    std::string friendShareCode;
    int32_t paymentAmount = 0;

    ZUV_RECORD(TransactionBraintree, nonce, deviceData, paymentId, type, friendShareCode, paymentAmount)
};

// Reply of the Braintree client-token request; 3-D Secure is on unless the reply says otherwise.
struct BraintreeResult {
    std::string token;
    bool secure3D = true;

    ZUV_RECORD(BraintreeResult, token, secure3D)
};

struct PaymentMethods {
    std::vector<std::string> availablePaymentMethods;

    ZUV_RECORD(PaymentMethods, availablePaymentMethods)
};

// The balances around a code redemption; -1 when absent.
struct Balance {
    float real = -1;
    float bonus = -1;
    float fake = -1;

    bool operator==(const Balance&) const = default;

    ZUV_RECORD(Balance, real, bonus, fake)
};

// The reply of a code redemption. A redeemed friend code travels with every deposit.
struct RedeemCodeDataResult {
    std::string code;
    float amount = 0;
    std::string currency;
    std::string currencyType;  // "R" real, "B" bonus, else practice money
    std::string type;          // "friendShareCode", "bonusCode" or "promoCode"
    Balance before;
    Balance after;
    std::vector<WalletData::Payments> payments;
    std::vector<WalletData::Payments> offers;

    // A wallet with the reply's packs and offers.
    WalletData walletData() const {
        WalletData wallet;
        wallet.payments = payments;
        wallet.offers = offers;
        return wallet;
    }
    // The balance after the redemption; a value not above 0 is taken from the current balance
    // (none: 0).
    PlayerBalance GetPlayerBalance(const PlayerBalance* current) const;

    bool operator==(const RedeemCodeDataResult&) const = default;

    ZUV_RECORD(RedeemCodeDataResult, code, amount, currency, currencyType, type, before, after, payments,
               offers)
};

// Body of a code redemption.
struct RedeemCodeData {
    std::string code;

    ZUV_RECORD(RedeemCodeData, code)
};

// Body of an offer start.
struct BeginOfferBody {
    std::string start;
    std::string friendShareCode;
    std::string type;

    ZUV_RECORD(BeginOfferBody, start, friendShareCode, type)
};

// One refunded match.
struct Refund {
    std::string rivalNickname;
    std::string rivalAvatarUrl;
    std::string date;
    int32_t score = 0;
    double betEntry = 0;
    std::string status;
    std::string matchId;
    std::string message;

    bool operator==(const Refund&) const = default;

    ZUV_RECORD(Refund, rivalNickname, rivalAvatarUrl, date, score, betEntry, status, matchId, message)
};

struct RefundHistory {
    std::vector<Refund> refunds;

    bool operator==(const RefundHistory&) const = default;

    ZUV_RECORD(RefundHistory, refunds)
};

}  // namespace VEDErire::ServerBankCallsJson
