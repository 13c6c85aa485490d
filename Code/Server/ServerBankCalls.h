#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/WalletRecords.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerBankCallsJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ServerDataManager;
class ZUVManager;

// The deposit, payment, payout, transaction and bonus endpoints, run through the manager's request
// routines. Each operation starts one routine on the app manager and returns at once; its answer
// comes through its callback, at most once. Payment POSTs ride single-use connections, so the
// transport can never send one twice. No body, token, nonce or card field is ever logged.
class ServerBankCalls {
public:
    using PaymentParameters = ServerBankCallsJson::PaymentParameters;
    using WebviewResult = ServerBankCallsJson::WebviewResult;
    using ApplePayPaymentSelected = ServerBankCallsJson::ApplePayPaymentSelected;
    using ApplePayPaymentInfo = ServerBankCallsJson::ApplePayPaymentInfo;
    using NativeApplePayParameters = ServerBankCallsJson::NativeApplePayParameters;
    using ApplePayWrapper = ServerBankCallsJson::ApplePayWrapper;
    using TransactionWallet = ServerBankCallsJson::TransactionWallet;
    using TransactionWalletApplePay = ServerBankCallsJson::TransactionWalletApplePay;
    using TransactionWalletResult = ServerBankCallsJson::TransactionWalletResult;
    using TransactionBuyGG = ServerBankCallsJson::TransactionBuyGG;
    using TransactionBraintree = ServerBankCallsJson::TransactionBraintree;
    using BraintreeResult = ServerBankCallsJson::BraintreeResult;
    using PaymentMethods = ServerBankCallsJson::PaymentMethods;
    using RedeemCodeDataResult = ServerBankCallsJson::RedeemCodeDataResult;

    using ErrorInfo = std::optional<FullLocalizedError>;
    // (success, the signed page address or "ERROR", the signed headers or {ExtraInfo: ErrorDescription}).
    using PayPalCallback =
        std::function<void(bool, const std::string&, const std::map<std::string, std::string>&)>;
    using CreditCardCallback =
        std::function<void(bool, const std::string&, const std::optional<SignatureCCData>&,
                           const std::optional<SignatureCCAuto>&)>;
    using WebviewCallback = std::function<void(const std::optional<WebviewResult>&)>;
    using ApplePayInfoCallback = std::function<void(const std::optional<ApplePayPaymentInfo>&)>;
    using TextCallback = std::function<void(const std::string&)>;
    using BraintreeTokenCallback = std::function<void(const std::string&, bool, const ErrorInfo&)>;
    using OutcomeCallback = std::function<void(bool, const ErrorInfo&)>;
    using WalletResultCallback = std::function<void(bool, const std::optional<TransactionWalletResult>&)>;
    using ProvidersCallback = std::function<void(const std::vector<std::string>&)>;
    using PaymentCallback = std::function<void(const WalletData::Payments&)>;

    static constexpr const char* PAYPAL_PATH = "player/payments/paypal/";
    static constexpr const char* CREDIT_CARD_PATH = "player/pays/bbva/";
    static constexpr const char* PAYMENT_SESSION_PATH = "payments/generate-payment-session-url";
    static constexpr const char* APPLE_PAY_INFO_PATH = "payments/get-apple-pay-payment-session-info";
    static constexpr const char* APPLE_PAY_PAYMENT_PATH = "payments/process-apple-pay-payment-session";
    static constexpr const char* BRAINTREE_TOKEN_PATH = "payments/braintree/client-token";
    static constexpr const char* BRAINTREE_PAY_PATH = "payments/braintree/pay";
    static constexpr const char* PAYMETHOD_PATH = "player/paymethod";
    static constexpr const char* BUY_GG_PATH = "player/gg/purchase";
    static constexpr const char* PAYMENT_METHODS_PATH = "payments/available-payment-methods";
    static constexpr const char* PROVIDER_PATH = "player/provider";
    static constexpr const char* PLAYER_PATH = "player";
    // The native Apple Pay payment may take a while to clear.
    static constexpr int APPLE_PAY_TIME_OUT = 60;
    static constexpr const char* DEFAULT_PAYMENT_METHOD = "creditcard";
    static constexpr const char* PROVIDER_ERROR = "error";

    explicit ServerBankCalls(ServerDataManager* manager);
    ~ServerBankCalls();
    ServerBankCalls(const ServerBankCalls&) = delete;
    ServerBankCalls& operator=(const ServerBankCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // --- deposits
    // The PayPal page: a signed GET whose address and headers the wallet opens in its web view.
    void BeginBuyTransaction(float amount, const std::string& currency, const std::string& id,
                             PayPalCallback callback);
    // The card gateway's signed form, or the word that the stored card has already paid.
    void BeginBuyTranasctionWithCreditCard(CreditCardCallback callback, float amount,
                                           const std::string& currency, const std::string& alias,
                                           const std::string& id);
    // The address of a payment page the server generates for the provider.
    void SendPaymentWebview(float amount, const std::string& friendCode, const std::string& promoCode,
                            const std::string& paymentId, WebviewCallback callback,
                            const std::string& provider);
    void GetApplePayPaymentData(ApplePayInfoCallback callback,
                                const ApplePayPaymentSelected& paymentSelected);
    // Pays with the token text the native sheet returned; answers "SUCCESS" or "ERROR".
    void SendApplePayNativePayment(NativeApplePayParameters parameters, const std::string& applePayTokenData,
                                   TextCallback callback);
    void GetBraintreeToken(BraintreeTokenCallback callback);
    void SendBraintreeTransaction(const std::string& nonce, const std::string& deviceData,
                                  const std::string& paymentId, const std::string& type, float paymentAmount,
                                  OutcomeCallback callback);
    // Payment with a stored method.
    void BeginBuyTransactionWallet(const std::string& paymentId, const std::string& method,
                                   const std::string& orderId, WalletResultCallback callback);
    // Apple Pay through the card gateway.
    void BeginBuyTransactionApplePay(const std::string& paymentId, const std::string& DS_XPAYDATA,
                                     const std::string& DS_XPAYTYPE, const std::string& DS_XPAYORIGEN,
                                     WalletResultCallback callback);

    // --- purchase, methods, provider and offers
    // Practice money with real balance; the new balance replaces the stored one.
    void BeginBuyGG(const WalletData::Payments& payment, OutcomeCallback callback);
    // A failure leaves the card ("creditcard") as the only method.
    void GetPaymentProviders(ProvidersCallback callback);
    // The reply text, or "error" on failure.
    void GetPaymentProvider(TextCallback callback);
    // Refreshes the wallet's pop-up offers from the player record.
    void GetOffersFromServer();
    // The custom payment entry: a new pack with its defaults, no request.
    void GetPaymentId(float amount, const std::string& currency, PaymentCallback callback);

private:
    std::string Url(const std::string& path) const;
    // "&friendShareCode=" and the kept code, or empty text without one.
    std::string FriendShareCodeQuery() const;
    std::string FriendShareCode() const;
    void Start(const char* name, Engine::Routine routine);
    // The error a call reports when the transport answered "ERROR" without a translated error.
    FullLocalizedError NoNetworkError() const;
    // The error of a reply that could not be read.
    FullLocalizedError UnreadableReplyError() const;
    void KeepOffers(const std::string& reply) const;

    Engine::Routine PayPalRoutine(std::string url, std::string query, PayPalCallback callback);
    Engine::Routine CreditCardRoutine(std::string url, std::string query, CreditCardCallback callback);
    Engine::Routine PaymentWebviewRoutine(std::string url, std::string body, WebviewCallback callback);
    Engine::Routine ApplePayInfoRoutine(std::string url, std::string query, ApplePayInfoCallback callback);
    Engine::Routine ApplePayNativeRoutine(std::string url, std::string body, TextCallback callback);
    Engine::Routine BraintreeTokenRoutine(std::string url, BraintreeTokenCallback callback);
    Engine::Routine BraintreeRoutine(std::string body, OutcomeCallback callback);
    Engine::Routine PayMethodRoutine(std::string body, bool emptyReplyFails, WalletResultCallback callback);
    Engine::Routine BuyGGRoutine(std::string body, float fake, OutcomeCallback callback);
    Engine::Routine PaymentProvidersRoutine(ProvidersCallback callback);
    Engine::Routine PaymentProviderRoutine(TextCallback callback);
    Engine::Routine OffersRoutine();

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    Engine::Ref<ZUVManager> zuvManager;
    // Handlers of requests in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
