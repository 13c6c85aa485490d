#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/TransactionRecords.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerBankCallsJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Texture2D;
}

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
    using RedeemCodeData = ServerBankCallsJson::RedeemCodeData;
    using BeginOfferBody = ServerBankCallsJson::BeginOfferBody;
    using Refund = ServerBankCallsJson::Refund;
    using RefundHistory = ServerBankCallsJson::RefundHistory;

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
    // (success, callbackID)
    using WithdrawInfoCallback = std::function<void(bool, const std::string&)>;
    using SuccessCallback = std::function<void(bool)>;
    using RefundsCallback = std::function<void(const std::optional<RefundHistory>&)>;
    // (success, the redemption, the refusal: the reply or the server's error code)
    using RedeemCallback =
        std::function<void(bool, const std::optional<RedeemCodeDataResult>&, const std::string&)>;
    using OfferCallback = std::function<void(bool, const std::optional<WalletData::Payments>&)>;
    // The game icons of the history by address; filled as the history loads them.
    using IconCache = std::map<std::string, std::shared_ptr<Engine::Texture2D>>;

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
    static constexpr const char* PAYOUTS_PATH = "player/payouts/";
    static constexpr const char* PAYOUT_DATA_PATH = "player/payouts";
    static constexpr const char* CARD_PAYOUT_PATH = "player/payouts/bbva/";
    static constexpr const char* REFUNDS_PATH = "player/refunds";
    static constexpr const char* TRANSACTIONS_PATH = "player/transactions/";
    static constexpr const char* BONUS_PATH = "player/bonus";
    static constexpr const char* REDEEM_PATH = "player/redeem/bonus";
    static constexpr const char* OFFER_PATH = "player/payment/";
    static constexpr const char* CARDS_PATH = "player/cards/";
    // The server's word for a code it does not know, sent as the whole reply.
    static constexpr const char* INVALID_CODE = "invalid_code";
    // A code redemption waits this long before it is sent.
    static constexpr float REDEEM_WAIT_SECONDS = 1.f;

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

    // --- payouts (ServerBankCallsPayouts.cpp)
    // Keeps the payout data in the model and raises EventsManager::Trigger_WithdrawData.
    void GetWithdrawInfo(WithdrawInfoCallback callback, std::string callbackID);
    // On success raises EventsManager::Trigger_WithdrawDone; a refusal shows the server's message.
    void SendWithDraw(float amount, const std::string& currency, const PlayerPayoutData& payoutData);
    // Sends the given payout details and keeps them once the server has taken them.
    void UpdatePayoutData(const PlayerPayoutData& data, SuccessCallback callback);
    // Cancels a payout; the reply's payout data replaces the kept one.
    void DeletePayouts(const std::string& id, const std::string& route, OutcomeCallback callback);
    // On success raises EventsManager::Trigger_WithdrawCreditCardDone with the reply.
    void SendWithdrawCreditCard(float amount, const std::string& currency);

    // --- history, bonus, codes and cards (ServerBankCallsPayouts.cpp)
    void GetRefundsHistory(RefundsCallback callback);
    // Keeps the feed of that currency (DataManager::SetTransactions, notify) once its game icons
    // are in the icon cache; a failure keeps the previous feed. `finished`, when given, hears once
    // whether the feed was kept, however the call ends (also when it is dropped or never runs).
    void GetTransactionHistory(TransactionData::Type type, std::function<void(bool)> finished = {});
    void UpdateBonusData();
    // Trims the code; a reply whose code differs (letter case aside) is a refusal with its code.
    void RedeemCode(const std::string& code, RedeemCallback callback);
    void BeginOfferBonus(const std::string& startDate, const std::string& paymentID,
                         const std::string& offerType, OfferCallback callback);
    // On success raises EventsManager::Trigger_DeletedCard.
    void DeleteCard(const std::string& alias);

    const IconCache& GameIcons() const { return m_gameIcons; }
    IconCache& GameIcons() { return m_gameIcons; }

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

    Engine::Routine WithdrawInfoRoutine(WithdrawInfoCallback callback, std::string callbackID);
    Engine::Routine WithDrawRoutine(std::string body);
    Engine::Routine PayoutDataRoutine(std::string body, PlayerPayoutData data, SuccessCallback callback);
    Engine::Routine DeletePayoutRoutine(std::string url, OutcomeCallback callback);
    Engine::Routine CardPayoutRoutine(std::string query);
    Engine::Routine RefundsRoutine(RefundsCallback callback);
    // Reports once, false unless told otherwise, at the latest when the routine's frame goes.
    class FinishedReport {
    public:
        explicit FinishedReport(std::function<void(bool)> finished) : m_finished(std::move(finished)) {}
        FinishedReport(FinishedReport&& other) noexcept : m_finished(std::move(other.m_finished)) {
            other.m_finished = nullptr;
        }
        FinishedReport(const FinishedReport&) = delete;
        FinishedReport& operator=(const FinishedReport&) = delete;
        FinishedReport& operator=(FinishedReport&&) = delete;
        ~FinishedReport() { Report(false); }
        void Report(bool kept) {
            if (!m_finished) return;
            std::function<void(bool)> finished = std::move(m_finished);
            m_finished = nullptr;
            finished(kept);
        }

    private:
        std::function<void(bool)> m_finished;
    };
    Engine::Routine TransactionsRoutine(std::string url, FinishedReport finished);
    Engine::Routine LoadIcon(std::string address);
    Engine::Routine BonusRoutine();
    Engine::Routine RedeemRoutine(std::string trimmed, std::string body, RedeemCallback callback);
    Engine::Routine OfferRoutine(std::string url, std::string body, OfferCallback callback);
    Engine::Routine DeleteCardRoutine(std::string url);
    ErrorManager* Errors() const;

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    Engine::Ref<ZUVManager> zuvManager;
    // Handlers of requests in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    IconCache m_gameIcons;
};

}  // namespace VEDErire
