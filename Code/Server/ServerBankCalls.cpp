/*
 * Sends the game's purchase, payment-method and offer requests to the server and turns the replies
 * into typed records for the callers' callbacks. A request call builds a query or a JSON body and
 * passes a coroutine to Start; the coroutine awaits the transport, sorts the reply into success,
 * failure or no answer, and then calls back. Routines and their callbacks hold a weak handle on
 * m_alive and test it before touching members, since a reply may arrive after this object is gone.
 * The data manager is shared state: it supplies the friend code and takes in offers, balance and
 * payment methods. Where a reply changes that model, the change comes before the caller's
 * callback.
 */
#include "Code/Server/ServerBankCalls.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/SignedCall.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Device/Device.h"

namespace VEDErire {
namespace {

// Every typed or server-sent value goes into a query percent-encoded.
using Endpoint::Answer;
using Endpoint::Escape;
using Endpoint::LoadingRequest;

// The transport's failure marker: it arrives through the same callback as a normal reply, so a
// reply is compared with it before being parsed. Several callers also get it as their result text.
constexpr const char* ERROR = ServerDataManager::ERROR;

// Amounts travel as the shortest decimal text ("20", "12.5").
std::string Amount(float amount) {
    // Formatting ignores the device's language: a decimal comma would change the value the server
    // reads.
    return Escape(InvariantText::FromFloat(amount));
}

// Has to be paired with a release by the caller. Routines that hold a LoadingRequest release
// through that object instead.
void ShowLoading() {
    UIEvents::Trigger_ShowLoading();
}

// Passes false, the unforced form; ForceReleaseLoading below passes true.
void ReleaseLoading() {
    UIEvents::Trigger_HideLoading(false);
}

// A signed POST that takes the error back from the transport, so that the caller releases its
// loading request once (the transport would release one itself on a server error).
Engine::Routine PostTakingError(ServerDataManager* server, std::string url, std::string body,
                                std::shared_ptr<Answer> answer) {
    // Both callbacks share ownership of the answer, so it stays valid for whichever runs, even if
    // the awaiting caller has gone. They only store what came; judging it is left to the caller
    // after the await.
    Engine::Routine post = server->AWSPost(
        std::move(url), std::move(body), [answer](const std::string& reply) { answer->reply = reply; },
        [answer](const FullLocalizedError& error) { answer->error = error; }, false, {}, true, false, false,
        ServerDataManager::TIME_OUT, true);
    co_await std::move(post);
}

// Used at the end of routines that give the transport their own error callback and hold no
// LoadingRequest. It touches no member, so it may run without testing the alive handle.
void ForceReleaseLoading() {
    UIEvents::Trigger_HideLoading(true);
}

// What a request routine got back: nothing when the transport dropped the call (a repeat within a
// second, no session, maintenance), else the reply text or "ERROR".
struct Outcome {
    // Reply and error are kept apart because both may be set for one failed call: the reply then
    // says "ERROR" and the error says why.
    std::optional<std::string> reply;
    std::optional<FullLocalizedError> error;  // the translated error of a failed call
    bool answered = false;                    // the caller's callback has run
};

// Reads a reply into a new record; nullopt (logged by what, never by content) when it cannot be.
template <class T>
std::optional<T> Read(const std::string& reply, const char* what) {
    // Parse failures come back as nullopt, so callers treat a malformed reply as one more failure
    // and need no exception handling.
    return Endpoint::ReadRecord<T>(reply, "ServerBankCalls", what);
}

}  // namespace

// The data manager is fetched once, here. Without an app manager at this moment there is none to
// fetch, which is why later uses test the pointer first.
ServerBankCalls::ServerBankCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {
    if (ZUVManager* app = zuvManager.Get()) dataManager = app->GetDataManager();
}

ServerBankCalls::~ServerBankCalls() = default;

// ---------------------------------------------------------------- shared steps

std::string ServerBankCalls::Url(const std::string& path) const {
    return Endpoint::Url(m_serverDataManager, path);
}

// Empty when there is no data manager or no friend-code record. JSON bodies then carry an empty
// friendShareCode, whereas queries leave the parameter out.
std::string ServerBankCalls::FriendShareCode() const {
    return dataManager && dataManager->m_friendCodeBonushCash ? dataManager->m_friendCodeBonushCash->code
                                                              : std::string();
}

// Brings its own leading ampersand so that it can be appended to a query that already has
// parameters. Code "AB1" gives "&friendShareCode=AB1"; an empty code gives an empty string and
// leaves the query unchanged.
std::string ServerBankCalls::FriendShareCodeQuery() const {
    const std::string code = FriendShareCode();
    return code.empty() ? std::string() : "&friendShareCode=" + Escape(code);
}

// The one way in for the request routines. They use m_serverDataManager without a test of their
// own, so the host helper is told here whether a server exists. Routines take their strings and
// callbacks by value, because a coroutine frame holding references would outlive the arguments of
// the call that started it.
void ServerBankCalls::Start(const char* name, Engine::Routine routine) {
    Endpoint::StartOnHost(zuvManager.Get(), m_serverDataManager != nullptr, "ServerBankCalls", name,
                          std::move(routine));
}

// For a call that ended in "ERROR" with no error from the transport. Without an error manager the
// result is built by hand from the general key and the no-network code, so the caller still has an
// error to show.
FullLocalizedError ServerBankCalls::NoNetworkError() const {
    ZUVManager* app = zuvManager.Get();
    ErrorManager* errors = app ? app->GetErrorManager() : nullptr;
    return errors ? errors->GetError(ErrorManager::NO_NETWORK_CONNECTION)
                  : FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY, ErrorManager::NO_NETWORK_CONNECTION};
}

// For a reply that arrived but could not be parsed, which must not be reported as a lost
// connection. The hand-built fallback has the general key and an empty second field.
FullLocalizedError ServerBankCalls::UnreadableReplyError() const {
    ZUVManager* app = zuvManager.Get();
    ErrorManager* errors = app ? app->GetErrorManager() : nullptr;
    return errors ? errors->GetError(std::string()) : FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY, {}};
}

// The player record's pop-up offers into the model; "ERROR", "{}" and unreadable replies change nothing.
void ServerBankCalls::KeepOffers(const std::string& reply) const {
    // Tested before parsing, so that a failed or empty answer neither logs a read error nor
    // replaces the current offers with an empty list.
    if (reply == ERROR || reply == "{}") return;
    std::optional<UserGame> game = Read<UserGame>(reply, "player");
    // Only the offers are taken from the player record; its other fields are dropped here.
    if (game && dataManager) dataManager->SetOffersData(game->popupOffers);
}

// ---------------------------------------------------------------- PayPal

void ServerBankCalls::BeginBuyTransaction(float amount, const std::string& currency, const std::string& id,
                                          PayPalCallback callback) {
    // Amount 12.5, currency EUR and id p7 give "amount=12.5&currency=EUR&id=p7", followed by the
    // friend code when there is one. Each value is escaped on its own, so an ampersand inside an
    // id cannot start a new parameter.
    std::string query = "amount=" + Amount(amount) + "&currency=" + Escape(currency) + "&id=" + Escape(id) +
                        FriendShareCodeQuery();
    Start("BeginBuyTransaction", PayPalRoutine(Url(PAYPAL_PATH), std::move(query), std::move(callback)));
}

Engine::Routine ServerBankCalls::PayPalRoutine(std::string url, std::string query, PayPalCallback callback) {
    // Copied into the coroutine frame before the first suspension. After that, reading m_alive
    // itself would already touch an object that may be destroyed, while the weak copy can still be
    // asked.
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager::PayPalCallback onReply =
        [alive, callback](const std::string& address, const ServerDataManager::HeaderSet& headers) {
            if (alive.expired()) return;
            // Copied into an ordered map for the callback; should a header name occur twice, the
            // first value stays. The headers are passed on for failures as well.
            const std::map<std::string, std::string> values(headers.begin(), headers.end());
            if (address == ERROR) {
                Log::Show("ERROR GETTING PAYPAL", Log::LogType::ERROR);
                if (callback) callback(false, ERROR, values);
                return;
            }
            // On success the text is the address for the PayPal step, handed over as it came and
            // not parsed.
            if (callback) callback(true, address, values);
        };
    Engine::Routine get =
        m_serverDataManager->PayPalGet(std::move(url), std::move(onReply), std::move(query));
    co_await std::move(get);
}

// ---------------------------------------------------------------- card gateway

void ServerBankCalls::BeginBuyTranasctionWithCreditCard(CreditCardCallback callback, float amount,
                                                        const std::string& currency, const std::string& alias,
                                                        const std::string& id) {
    std::string query = "amount=" + Amount(amount) + "&currency=" + Escape(currency) +
                        "&alias=" + Escape(alias) + "&id=" + Escape(id) + FriendShareCodeQuery();
    Start("BeginBuyTranasctionWithCreditCard",
          CreditCardRoutine(Url(CREDIT_CARD_PATH), std::move(query), std::move(callback)));
}

Engine::Routine ServerBankCalls::CreditCardRoutine(std::string url, std::string query,
                                                   CreditCardCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    // Taken before the request and held across the await. The exits after an answer release it
    // before the caller's callback runs, so the callback can open its own screen without the
    // loading display over it.
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine get = Endpoint::Get(m_serverDataManager, std::move(url), std::move(query), answer);
    co_await std::move(get);
    // Neither a reply nor an error means the transport dropped the call. The routine then ends
    // without calling back, so a caller cannot count on an answer to every request.
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    // Releases together with the error, so that the player is shown the transport's reason.
    // Errors() is a member call and has to stay behind the alive test above.
    if (answer->error) loading.ReleaseWith(Errors(), *answer->error);
    // Folds the transport error into the "ERROR" text, leaving one failure path below for both
    // forms.
    const std::string reply = answer->error ? std::string(ERROR) : *answer->reply;
    std::optional<SignatureCCData> form;
    std::optional<SignatureCCAuto> automatic;
    if (reply != ERROR) {
        // The same text is read twice, into the form data and into the automatic-payment result.
        // Success needs both, so the second read is skipped once the first has failed.
        form = Read<SignatureCCData>(reply, "card gateway");
        if (form) automatic = Read<SignatureCCAuto>(reply, "card gateway");
    }
    loading.Release();
    if (!form || !automatic) {
        Log::Show("ERROR GETTING CREDIT CARD", Log::LogType::ERROR);
        if (callback) callback(false, ERROR, std::nullopt, std::nullopt);
        co_return;
    }
    // The wallet listens for the whole reply even when the stored card has already paid.
    EventsManager::BuyTransactionCompletedWithCreditCard(reply);
    // Runs after the wallet event, so listeners have already handled the reply when the caller
    // goes on.
    if (callback) callback(true, reply, form, automatic);
}

// ---------------------------------------------------------------- payment page

void ServerBankCalls::SendPaymentWebview(float amount, const std::string& friendCode,
                                         const std::string& promoCode, const std::string& paymentId,
                                         WebviewCallback callback, const std::string& provider) {
    PaymentParameters parameters;
    // A new identifier for each call, so two attempts at the same payment travel with different
    // uuids.
    parameters.uuid = Engine::Device::NewGuid();
    parameters.paymentId = paymentId;
    parameters.friendCode = friendCode;
    parameters.promoCode = promoCode;
    parameters.amount = amount;
    parameters.paymentMethod = provider;
    Start("SendPaymentWebview", PaymentWebviewRoutine(Url(PAYMENT_SESSION_PATH),
                                                      Engine::Json::ToJson(parameters), std::move(callback)));
}

Engine::Routine ServerBankCalls::PaymentWebviewRoutine(std::string url, std::string body,
                                                       WebviewCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    // Shared by the error and reply callbacks, which may both fire for one failed call. Whichever
    // comes first sets the answered flag, and the later one is ignored.
    auto outcome = std::make_shared<Outcome>();
    auto answer = [outcome, callback](const std::optional<WebviewResult>& result) {
        if (outcome->answered) return;
        outcome->answered = true;
        if (callback) callback(result);
    };
    ServerDataManager::ErrorCallback onError = [alive, answer](const FullLocalizedError&) {
        if (!alive.expired()) answer(std::nullopt);
    };
    ServerDataManager::ResultCallback onReply = [alive, answer](const std::string& reply) {
        if (alive.expired()) return;
        // A failure has been answered by the error callback; an "ERROR" without one is a call
        // that never reached the server.
        if (reply == ERROR) return answer(std::nullopt);
        // An unreadable reply leaves this empty and still goes to the caller, as nullopt, just
        // like a failed call.
        std::optional<WebviewResult> result = Read<WebviewResult>(reply, "payment page");
        if (result) {
            // The page always gets usable colours: an empty background or font colour is replaced
            // on its own, and one the server did send is kept.
            if (result->webviewBackgroundColor.empty())
                result->webviewBackgroundColor = WebviewResult::DEFAULT_BACKGROUND;
            if (result->webviewFontColor.empty()) result->webviewFontColor = WebviewResult::DEFAULT_FONT;
        }
        answer(result);
    };
    Engine::Routine post =
        m_serverDataManager->AWSPost(std::move(url), std::move(body), std::move(onReply), std::move(onError),
                                     true, {}, true, false, false, ServerDataManager::TIME_OUT, true);
    co_await std::move(post);
    // Runs whatever the outcome, including a dropped call or a destroyed owner, so the loading
    // display cannot stay up after the request.
    ForceReleaseLoading();
}

// ---------------------------------------------------------------- Apple Pay

void ServerBankCalls::GetApplePayPaymentData(ApplePayInfoCallback callback,
                                             const ApplePayPaymentSelected& paymentSelected) {
    std::string query = "paymentId=" + Escape(paymentSelected.paymentId) +
                        "&promoCode=" + Escape(paymentSelected.promoCode) +
                        "&amount=" + Amount(paymentSelected.amount);
    Start("GetApplePayPaymentData",
          ApplePayInfoRoutine(Url(APPLE_PAY_INFO_PATH), std::move(query), std::move(callback)));
}

Engine::Routine ServerBankCalls::ApplePayInfoRoutine(std::string url, std::string query,
                                                     ApplePayInfoCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine get = Endpoint::Get(m_serverDataManager, std::move(url), std::move(query), answer);
    co_await std::move(get);
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    std::optional<ApplePayPaymentInfo> info;
    // Three cases: a transport error is shown and leaves info empty, an "ERROR" reply leaves it
    // empty without a message, and other text is parsed. The callback gets nullopt for each
    // failure.
    if (answer->error)
        loading.ReleaseWith(Errors(), *answer->error);
    else if (*answer->reply != ERROR)
        info = Read<ApplePayPaymentInfo>(*answer->reply, "Apple Pay information");
    loading.Release();
    if (!info) Log::Show("ERROR GETTING ApplePayPaymentData", Log::LogType::ERROR);
    if (callback) callback(info);
}

// The parameters are taken by value because the parsed token is written into them before they are
// turned into JSON.
void ServerBankCalls::SendApplePayNativePayment(NativeApplePayParameters parameters,
                                                const std::string& applePayTokenData, TextCallback callback) {
    // The token is the payment itself: a token that cannot be read is not sent on, and not logged.
    std::optional<ApplePayWrapper> token = Engine::Json::FromJson<ApplePayWrapper>(applePayTokenData);
    if (!token) {
        Log::Show("Error in Apple Pay Native Payment: the payment token could not be read",
                  Log::LogType::ERROR);
        // This answer comes at once, before the call returns, while those for a sent payment come
        // later. Callers must have their state ready before calling.
        if (callback) callback(ERROR);
        return;
    }
    parameters.applePayToken = std::move(*token);
    Start("SendApplePayNativePayment",
          ApplePayNativeRoutine(Url(APPLE_PAY_PAYMENT_PATH), Engine::Json::ToJson(parameters),
                                std::move(callback)));
}

Engine::Routine ServerBankCalls::ApplePayNativeRoutine(std::string url, std::string body,
                                                       TextCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    // Shown by hand, as no LoadingRequest is held here; the forced release at the end of the
    // routine is its counterpart.
    ShowLoading();
    auto outcome = std::make_shared<Outcome>();
    auto answer = [outcome, callback](const std::string& text) {
        if (outcome->answered) return;
        outcome->answered = true;
        if (callback) callback(text);
    };
    ServerDataManager::ErrorCallback onError = [alive, answer](const FullLocalizedError& error) {
        if (alive.expired()) return;
        Log::Show("Error in Apple Pay Native Payment: " + error.ErrorDescription, Log::LogType::ERROR);
        // Answering here sets the flag, so an "ERROR" reply that follows for the same failure does
        // not call back again.
        answer(ERROR);
    };
    ServerDataManager::ResultCallback onReply = [alive, answer](const std::string& reply) {
        if (alive.expired()) return;
        // The server's text is not passed on: callers see either "ERROR" or the success constant.
        answer(reply == ERROR ? ERROR : ServerDataManager::SUCCESS);
    };
    // Waits with its own time-out, not the general one used by the other payment posts here.
    Engine::Routine post =
        m_serverDataManager->AWSPost(std::move(url), std::move(body), std::move(onReply), std::move(onError),
                                     true, {}, true, false, false, APPLE_PAY_TIME_OUT, true);
    co_await std::move(post);
    ForceReleaseLoading();
}

// ---------------------------------------------------------------- Braintree

void ServerBankCalls::GetBraintreeToken(BraintreeTokenCallback callback) {
    Start("GetBraintreeToken", BraintreeTokenRoutine(Url(BRAINTREE_TOKEN_PATH), std::move(callback)));
}

Engine::Routine ServerBankCalls::BraintreeTokenRoutine(std::string url, BraintreeTokenCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto outcome = std::make_shared<Outcome>();
    auto answer = [outcome, callback](const std::string& token, bool secure3D, const ErrorInfo& error) {
        if (outcome->answered) return;
        outcome->answered = true;
        if (callback) callback(token, secure3D, error);
    };
    ServerDataManager::ErrorCallback onError = [alive, answer](const FullLocalizedError& error) {
        // Failures give an empty token with secure3D set to true. The error argument tells a
        // failure from a result, and the flag means nothing in that case.
        if (!alive.expired()) answer(std::string(), true, error);
    };
    // Captures this for the error helpers, so the alive test has to stay the first statement.
    ServerDataManager::ResultCallback onReply = [this, alive, answer](const std::string& reply) {
        if (alive.expired()) return;
        // With an error callback the transport answers failures there; "ERROR" here means no network.
        if (reply == ERROR) return answer(std::string(), true, NoNetworkError());
        // The server may answer with a bare token or with a record. Text without "secure3D" in it,
        // such as "abc123", is itself the token and counts as needing the secure check; text
        // containing it is parsed, and the record's own flag is used.
        if (reply.find("secure3D") == std::string::npos) return answer(reply, true, std::nullopt);
        std::optional<BraintreeResult> result = Read<BraintreeResult>(reply, "client-token");
        if (!result) return answer(std::string(), true, UnreadableReplyError());
        answer(result->token, result->secure3D, std::nullopt);
    };
    Engine::Routine get =
        m_serverDataManager->AWSGet(std::move(url), std::move(onReply), {}, std::move(onError));
    co_await std::move(get);
}

void ServerBankCalls::SendBraintreeTransaction(const std::string& nonce, const std::string& deviceData,
                                               const std::string& paymentId, const std::string& type,
                                               float paymentAmount, OutcomeCallback callback) {
    TransactionBraintree body;
    body.nonce = nonce;
    body.deviceData = deviceData;
    body.paymentId = paymentId;
    body.type = type;
    body.friendShareCode = FriendShareCode();
    body.paymentAmount = static_cast<int32_t>(paymentAmount);
    Start("SendBraintreeTransaction", BraintreeRoutine(Engine::Json::ToJson(body), std::move(callback)));
}

Engine::Routine ServerBankCalls::BraintreeRoutine(std::string body, OutcomeCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    // Here the outcome only collects what the callbacks report. The caller is answered further
    // down, because a successful payment must first fetch the player record.
    auto outcome = std::make_shared<Outcome>();
    ServerDataManager::ErrorCallback onError = [alive, outcome](const FullLocalizedError& error) {
        if (!alive.expired()) outcome->error = error;
    };
    ServerDataManager::ResultCallback onReply = [alive, outcome](const std::string& reply) {
        if (!alive.expired()) outcome->reply = reply;
    };
    Engine::Routine post = m_serverDataManager->AWSPost(
        Url(BRAINTREE_PAY_PATH), std::move(body), std::move(onReply), std::move(onError), true, {}, true,
        false, false, ServerDataManager::TIME_OUT, true);
    co_await std::move(post);
    if (alive.expired()) co_return;
    if (!outcome->reply) {
        // The transport dropped the call without an answer: it was not paid here.
        Log::Show("ServerBankCalls: the Braintree payment got no answer", Log::LogType::WARNING);
        co_return;
    }
    if (*outcome->reply == ERROR) {
        // The transport's own error is preferred because it names the reason; with none stored,
        // the call counts as lost to the network.
        if (callback) callback(false, outcome->error ? outcome->error : ErrorInfo(NoNetworkError()));
        co_return;
    }
    ServerDataManager::ResultCallback onPlayer = [this, alive](const std::string& reply) {
        if (!alive.expired()) KeepOffers(reply);
    };
    // The payment has already gone through. The refresh comes before the callback so that the
    // caller sees the new offers, and a refresh that fails changes nothing and does not turn the
    // payment into a failure.
    Engine::Routine get = m_serverDataManager->AWSGet(Url(PLAYER_PATH), std::move(onPlayer));
    co_await std::move(get);
    // Tested again because the second await gave the object another chance to be destroyed.
    if (alive.expired()) co_return;
    if (callback) callback(true, std::nullopt);
}

// ---------------------------------------------------------------- stored method and Apple Pay by card

void ServerBankCalls::BeginBuyTransactionWallet(const std::string& paymentId, const std::string& method,
                                                const std::string& orderId, WalletResultCallback callback) {
    TransactionWallet body;
    body.paymentId = paymentId;
    body.method = method;
    body.orderId = orderId;
    body.friendShareCode = FriendShareCode();
    // True makes an empty "{}" reply count as a failed payment for a stored method; the Apple Pay
    // call below passes false and lets it be parsed.
    Start("BeginBuyTransactionWallet",
          PayMethodRoutine(Engine::Json::ToJson(body), true, std::move(callback)));
}

void ServerBankCalls::BeginBuyTransactionApplePay(const std::string& paymentId,
                                                  const std::string& DS_XPAYDATA,
                                                  const std::string& DS_XPAYTYPE,
                                                  const std::string& DS_XPAYORIGEN,
                                                  WalletResultCallback callback) {
    TransactionWalletApplePay body;
    body.paymentId = paymentId;
    body.friendShareCode = FriendShareCode();
    body.applePay = {DS_XPAYDATA, DS_XPAYTYPE, DS_XPAYORIGEN};
    Start("BeginBuyTransactionApplePay",
          PayMethodRoutine(Engine::Json::ToJson(body), false, std::move(callback)));
}

// Shared by both payment-method calls, which differ only in the body and in the reading of "{}".
// With emptyReplyFails set, "{}" calls back with false and nullopt; without it, the same text goes
// to the parser, whose result decides.
Engine::Routine ServerBankCalls::PayMethodRoutine(std::string body, bool emptyReplyFails,
                                                  WalletResultCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine post = PostTakingError(m_serverDataManager, Url(PAYMETHOD_PATH), std::move(body), answer);
    co_await std::move(post);
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    std::optional<TransactionWalletResult> result;
    if (answer->error)
        loading.ReleaseWith(Errors(), *answer->error);
    else if (*answer->reply != ERROR && !(emptyReplyFails && *answer->reply == "{}"))
        result = Read<TransactionWalletResult>(*answer->reply, "payment");
    loading.Release();
    // The flag is derived from the record, so the two arguments cannot disagree: true comes with a
    // result, false with nullopt.
    if (callback) callback(result.has_value(), result);
}

// ---------------------------------------------------------------- practice money

void ServerBankCalls::BeginBuyGG(const WalletData::Payments& payment, OutcomeCallback callback) {
    // Only the payment's id is sent. Its fake amount stays on the device and is used just for the
    // analytics event after a successful purchase.
    TransactionBuyGG body;
    body.paymentId = payment.id;
    Start("BeginBuyGG", BuyGGRoutine(Engine::Json::ToJson(body), payment.fake, std::move(callback)));
}

Engine::Routine ServerBankCalls::BuyGGRoutine(std::string body, float fake, OutcomeCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine post = PostTakingError(m_serverDataManager, Url(BUY_GG_PATH), std::move(body), answer);
    co_await std::move(post);
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    if (answer->error) {
        // Shows the transport's error and also passes it to the caller. The other failures release
        // the loading request plainly and are reported through the callback alone.
        loading.ReleaseWith(Errors(), *answer->error);
        if (callback) callback(false, *answer->error);
        co_return;
    }
    if (*answer->reply == ERROR) {
        loading.Release();
        if (callback) callback(false, NoNetworkError());
        co_return;
    }
    std::optional<UserGame> game = Read<UserGame>(*answer->reply, "practice-money purchase");
    if (!game) {
        loading.Release();
        if (callback) callback(false, UnreadableReplyError());
        co_return;
    }
    // The balance comes from the server's player record and is not added up locally. It is set
    // before the callback, so the caller already reads the new value.
    if (dataManager) dataManager->SetPlayerBalance(game->playerBalance(), true);
    ZUVManager* app = zuvManager.Get();
    // Reported only after a readable reply, so failed purchases do not count. A missing app
    // manager or connector skips the event without affecting the purchase.
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("SpinsTry", "spinsAmount", InvariantText::FromFloat(fake),
                                                   false, false);
    loading.Release();
    if (callback) callback(true, std::nullopt);
}

// ---------------------------------------------------------------- methods, provider and offers

void ServerBankCalls::GetPaymentProviders(ProvidersCallback callback) {
    Start("GetPaymentProviders", PaymentProvidersRoutine(std::move(callback)));
}

Engine::Routine ServerBankCalls::PaymentProvidersRoutine(ProvidersCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager::ResultCallback onReply = [this, alive, callback](const std::string& reply) {
        if (alive.expired()) return;
        // Filled only by a readable reply. A failed or unreadable one gets a list holding just the
        // default method, so the player can still pay; a readable list is used as it is.
        std::optional<PaymentMethods> methods;
        if (reply != ERROR) methods = Read<PaymentMethods>(reply, "payment methods");
        if (!methods) {
            Log::Show("ERROR GETTING PAYMENT PROVIDERS, SET CREDIT CARD BY DEFAULT.", Log::LogType::ERROR);
            methods.emplace();
            methods->availablePaymentMethods = {DEFAULT_PAYMENT_METHOD};
        }
        // Replaces the stored list, including with the default after a failure, so the model and
        // the callback's argument agree.
        if (dataManager) dataManager->PaymentMethods() = methods->availablePaymentMethods;
        if (callback) callback(methods->availablePaymentMethods);
    };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(PAYMENT_METHODS_PATH), std::move(onReply));
    co_await std::move(get);
}

void ServerBankCalls::GetPaymentProvider(TextCallback callback) {
    Start("GetPaymentProvider", PaymentProviderRoutine(std::move(callback)));
}

Engine::Routine ServerBankCalls::PaymentProviderRoutine(TextCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager::ResultCallback onReply = [alive, callback](const std::string& reply) {
        if (alive.expired() || !callback) return;
        // The reply text is itself the provider and is passed on unparsed. A failure becomes
        // PROVIDER_ERROR, so callers of this method compare with that constant.
        callback(reply == ERROR ? std::string(PROVIDER_ERROR) : reply);
    };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(PROVIDER_PATH), std::move(onReply));
    co_await std::move(get);
}

void ServerBankCalls::GetOffersFromServer() {
    Start("GetOffersFromServer", OffersRoutine());
}

// Has no callback: the result is seen only in the data manager's offers, and a failed request
// leaves the earlier ones in place.
Engine::Routine ServerBankCalls::OffersRoutine() {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager::ResultCallback onReply = [this, alive](const std::string& reply) {
        if (!alive.expired()) KeepOffers(reply);
    };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(PLAYER_PATH), std::move(onReply));
    co_await std::move(get);
}

void ServerBankCalls::GetPaymentId(float /*amount*/, const std::string& /*currency*/,
                                   PaymentCallback callback) {
    ShowLoading();
    if (callback) callback(WalletData::Payments{});
    ReleaseLoading();
}

}  // namespace VEDErire
