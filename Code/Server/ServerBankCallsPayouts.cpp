// The payout, transaction-history, bonus, code and card operations of the bank family.
//
// Payout details, codes and replies are never logged: log lines name the operation only.
#include <algorithm>
#include <optional>
#include <string_view>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerBankCalls.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/SignedCall.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Net/WebRequestTexture.h"

namespace VEDErire {
namespace {

// Runs the payout, history, bonus, code and card requests as coroutines. The public methods
// prepare address and body by value and hand a routine to Start; the routine awaits the transport,
// whose handlers leave reply and error in a shared answer, and then judges that answer. Results go
// to DataManager, to an event or to the caller's callback, depending on the operation. Since the
// family can be destroyed while a request is in flight, the routines take a weak copy of m_alive
// before awaiting and touch members afterwards only while it lives. When it has expired they end
// without calling back.
constexpr const char* ERROR = ServerDataManager::ERROR;
constexpr const char* EMPTY_REPLY = "{}";

using Endpoint::Answer;
using Endpoint::Escape;
using Endpoint::Get;
using Endpoint::LoadingRequest;

// Escaped because the card payout joins the text straight into its query string, where a reserved
// character would end the value early.
std::string Amount(float amount) {
    return Escape(InvariantText::FromFloat(amount));
}

// Cuts blanks at both ends and keeps those inside: for two spaces, "AB 12" and a newline, first is
// 2 and last is 6, so 6 - 2 + 1 = 5 characters remain.
std::string Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Text that is empty or all blanks has no first character to keep; passing npos on to substr
    // would throw std::out_of_range.
    if (first == std::string_view::npos) return std::string();
    const std::size_t last = text.find_last_not_of(BLANKS);
    return std::string(text.substr(first, last - first + 1));
}

// Changes only the bytes a to z, whatever the locale, so other bytes such as those of UTF-8
// letters stay as they are. For 'q' the sum is 'q' - 'a' + 'A' = 16 + 65 = 81, which is 'Q'.
std::string AsciiUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    });
    return text;
}

// Callers treat an empty result like a failed request, so a reply that cannot be read never
// replaces data in the model.
template <class T>
std::optional<T> Read(const std::string& reply, const char* what) {
    return Endpoint::ReadRecord<T>(reply, "ServerBankCalls", what, "; nothing is kept");
}

// The calls below take the error back from the transport, so that the family releases it once.
Engine::Routine Post(ServerDataManager* server, std::string url, std::string body, bool singleUse,
                     std::shared_ptr<Answer> answer) {
    // Both handlers hold a share of `answer`, so it stays valid for them even if the awaiting
    // routine is gone. An error handler that never runs leaves `error` empty, which is how callers
    // tell the outcomes apart.
    Engine::Routine post = server->AWSPost(
        std::move(url), std::move(body), [answer](const std::string& reply) { answer->reply = reply; },
        [answer](const FullLocalizedError& error) { answer->error = error; }, false, {}, true, false, false,
        ServerDataManager::TIME_OUT, singleUse);
    co_await std::move(post);
}

// One handler delivers reply and error together here, so `reply` is set whenever the transport has
// answered, on failure too. That is why the callers test only `reply` to find out whether an
// answer came.
Engine::Routine Delete(ServerDataManager* server, std::string url, std::shared_ptr<Answer> answer) {
    Engine::Routine remove = server->AWSDelete(
        std::move(url), [answer](const std::string& reply, const std::optional<FullLocalizedError>& error) {
            answer->reply = reply;
            answer->error = error;
        });
    co_await std::move(remove);
}

}  // namespace

// Chooses each amount on its own. With real 12, bonus -1 and fake 0 after the redemption and a
// current balance of real 10, bonus 5 and fake 300, the result is real 12, bonus 5 and fake 300.
PlayerBalance ServerBankCallsJson::RedeemCodeDataResult::GetPlayerBalance(
    const PlayerBalance* current) const {
    const PlayerBalance now = current ? *current : PlayerBalance{};
    PlayerBalance balance;
    balance.real = after.real > 0 ? after.real : now.real;
    balance.fake = after.fake > 0 ? after.fake : now.fake;
    balance.bonus = after.bonus > 0 ? after.bonus : now.bonus;
    return balance;
}

// Looks the app manager up at each use instead of keeping the ErrorManager, because the reference
// may have lost its object by the time a request returns. The result can be null.
ErrorManager* ServerBankCalls::Errors() const {
    ZUVManager* app = zuvManager.Get();
    return app ? app->GetErrorManager() : nullptr;
}

// ---------------------------------------------------------------- payout data

void ServerBankCalls::GetWithdrawInfo(WithdrawInfoCallback callback, std::string callbackID) {
    // Without the app manager or the server no request can run, so the caller hears the failure at
    // once, before this method returns. The callbackID goes back unchanged in both outcomes, to
    // match answer and request.
    if (!zuvManager.Get() || !m_serverDataManager) {
        if (callback) callback(false, callbackID);
        return;
    }
    Start("GetWithdrawInfo", WithdrawInfoRoutine(std::move(callback), std::move(callbackID)));
}

Engine::Routine ServerBankCalls::WithdrawInfoRoutine(WithdrawInfoCallback callback, std::string callbackID) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine get = Get(m_serverDataManager, Url(PAYOUTS_PATH), {}, answer);
    co_await std::move(get);
    // With neither reply nor error the request was dropped, and the callback is not called. Past
    // this line at least one of the two is set, which the dereferences below rely on.
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    std::optional<WithdrawData> withdraw;
    // An error outranks a reply: once there is one, the reply is not read, and `withdraw` stays
    // empty and takes the failure path.
    if (answer->error)
        loading.ReleaseWith(Errors(), *answer->error);
    else if (*answer->reply != ERROR)
        withdraw = Read<WithdrawData>(*answer->reply, "payout data");
    if (!withdraw) {
        Log::Show("ERROR GETTING WITHDRAW DATA", Log::LogType::ERROR);
        // Given back before the callback, so that whatever the callback starts does not overlap
        // with this call's loading request.
        loading.Release();
        if (callback) callback(false, callbackID);
        co_return;
    }
    if (dataManager) {
        // Stored before the event is raised, because the event hands out the model's record and
        // not the local one.
        dataManager->SetWithdrawData(*withdraw);
        EventsManager::Trigger_WithdrawData(dataManager->GetWithdrawData());
    }
    loading.Release();
    if (callback) callback(true, callbackID);
}

void ServerBankCalls::SendWithDraw(float amount, const std::string& currency,
                                   const PlayerPayoutData& payoutData) {
    Withdraw body;
    body.currency = currency;
    body.amount = amount;
    body.payoutData = payoutData;
    // The body becomes text before the routine starts, so the coroutine owns it and holds no
    // reference to the caller's arguments, which may be gone when it resumes.
    Start("SendWithDraw", WithDrawRoutine(Engine::Json::ToJson(body)));
}

Engine::Routine ServerBankCalls::WithDrawRoutine(std::string body) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    // The optional separates "the handler never ran" from a reply with empty text. It is shared
    // because the handler may outlive this frame.
    auto reply = std::make_shared<std::optional<std::string>>();
    // A refusal is shown as the server's own message, which takes back the loading request.
    Engine::Routine post = m_serverDataManager->AWSPost(
        Url(PAYOUTS_PATH), std::move(body), [reply](const std::string& text) { *reply = text; }, {}, true, {},
        true, false, true, ServerDataManager::TIME_OUT, true);
    co_await std::move(post);
    if (alive.expired() || !*reply) co_return;
    // An empty object counts as a refusal just like ERROR. Only ERROR while online marks the
    // loading request as taken back; for "{}" or an offline failure it stays with `loading`.
    if (**reply == ERROR || **reply == EMPTY_REPLY) {
        Log::Show("ERROR SENDING WITHDRAW", Log::LogType::ERROR);
        // Only a request that went out gets the server's message; offline it never left.
        const bool offline = m_serverDataManager->GetNetworkConnectionStatus() ==
                             static_cast<int>(NetworkConnection::NetworkStatus::NONE);
        if (**reply == ERROR && !offline) loading.TakenBack();
        co_return;
    }
    EventsManager::Trigger_WithdrawDone();
}

void ServerBankCalls::UpdatePayoutData(const PlayerPayoutData& data, SuccessCallback callback) {
    // The details travel twice: as JSON for the request and as a copy that enters the model only
    // once the server has accepted them.
    Start("UpdatePayoutData", PayoutDataRoutine(Engine::Json::ToJson(data), data, std::move(callback)));
}

Engine::Routine ServerBankCalls::PayoutDataRoutine(std::string body, PlayerPayoutData data,
                                                   SuccessCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine put = m_serverDataManager->AWSPut(
        Url(PAYOUT_DATA_PATH), std::move(body), [answer](const std::string& text) { answer->reply = text; },
        [answer](const FullLocalizedError& error) { answer->error = error; });
    co_await std::move(put);
    if (alive.expired() || !answer->reply) co_return;
    // The error is only handed on here; the reply text alone decides below whether the update
    // failed.
    if (answer->error) loading.ReleaseWith(Errors(), *answer->error);
    if (*answer->reply == ERROR) {
        Log::Show("ERROR UPDATING PLAYER DATA", Log::LogType::ERROR);
        loading.Release();
        if (callback) callback(false);
        co_return;
    }
    // Replaces just the player's details and leaves the rest of the payout data alone. This needs
    // GetWithdrawData to give out the model's own record, since writing to a copy would be lost.
    if (dataManager) dataManager->GetWithdrawData().playerPayoutsData = data;
    loading.Release();
    if (callback) callback(true);
}

void ServerBankCalls::DeletePayouts(const std::string& id, const std::string& route,
                                    OutcomeCallback callback) {
    // Id and route are escaped separately before joining, so the slash between them stays the only
    // separator they add: id "12" and route "x" give "player/payouts/12/x".
    Start("DeletePayouts",
          DeletePayoutRoutine(Url(PAYOUTS_PATH + Escape(id) + "/" + Escape(route)), std::move(callback)));
}

Engine::Routine ServerBankCalls::DeletePayoutRoutine(std::string url, OutcomeCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine remove = Delete(m_serverDataManager, std::move(url), answer);
    co_await std::move(remove);
    if (alive.expired() || !answer->reply) co_return;
    // The transport has announced every failure, which took back the loading request.
    if (answer->error) loading.TakenBack();
    std::optional<WithdrawData> withdraw;
    if (*answer->reply != ERROR) withdraw = Read<WithdrawData>(*answer->reply, "payout cancellation");
    loading.Release();
    if (!withdraw) {
        Log::Show("ERROR CANCELLING PAYOUT", Log::LogType::ERROR);
        // The transport's error is passed on when there is one; a bare ERROR or a reply that could
        // not be read is reported as an unreadable reply.
        if (callback) callback(false, answer->error ? answer->error : ErrorInfo(UnreadableReplyError()));
        co_return;
    }
    // The reply is taken as the complete payout data, so it replaces the record as a whole. No
    // withdraw event is raised here; the caller learns of the change through its callback.
    if (dataManager) dataManager->SetWithdrawData(*withdraw);
    if (callback) callback(true, std::nullopt);
}

void ServerBankCalls::SendWithdrawCreditCard(float amount, const std::string& currency) {
    Start("SendWithdrawCreditCard",
          CardPayoutRoutine("amount=" + Amount(amount) + "&currency=" + Escape(currency)));
}

Engine::Routine ServerBankCalls::CardPayoutRoutine(std::string query) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine get = Get(m_serverDataManager, Url(CARD_PAYOUT_PATH), std::move(query), answer);
    co_await std::move(get);
    if (alive.expired()) co_return;
    if (answer->error) loading.ReleaseWith(Errors(), *answer->error);
    if (!answer->reply || *answer->reply == ERROR) {
        // A request that ended with neither reply nor error was dropped, not refused, and leaves
        // no log line.
        if (answer->reply || answer->error) Log::Show("ERROR WITHDRAW CREDIT CARD", Log::LogType::ERROR);
        co_return;
    }
    // Listeners receive the reply text unparsed, and they are told of success only.
    EventsManager::Trigger_WithdrawCreditCardDone(*answer->reply);
}

// ---------------------------------------------------------------- refunds and transactions

void ServerBankCalls::GetRefundsHistory(RefundsCallback callback) {
    Start("GetRefundsHistory", RefundsRoutine(std::move(callback)));
}

Engine::Routine ServerBankCalls::RefundsRoutine(RefundsCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine get = Get(m_serverDataManager, Url(REFUNDS_PATH), {}, answer);
    co_await std::move(get);
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    std::optional<RefundHistory> refunds;
    if (answer->error)
        loading.ReleaseWith(Errors(), *answer->error);
    else if (*answer->reply != ERROR)
        refunds = Read<RefundHistory>(*answer->reply, "refunds");
    loading.Release();
    // An empty optional means the request failed; a player without refunds gets a record with an
    // empty list instead.
    if (callback) callback(refunds);
}

void ServerBankCalls::GetTransactionHistory(TransactionData::Type type, std::function<void(bool)> finished) {
    using Type = TransactionData::Type;
    // REAL gives "player/transactions/real"; a type other than these three leaves the path ending
    // at the slash.
    std::string path = TRANSACTIONS_PATH;
    if (type == Type::STARS)
        path += "stars";
    else if (type == Type::FAKE)
        path += "fake";
    else if (type == Type::REAL)
        path += "real";
    // The report is moved into the routine's own parameter, so its destructor answers false on any
    // exit that has not reported, even if the routine is never resumed.
    Start("GetTransactionHistory", TransactionsRoutine(Url(path), FinishedReport(std::move(finished))));
}

Engine::Routine ServerBankCalls::TransactionsRoutine(std::string url, FinishedReport finished) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine get = Get(m_serverDataManager, std::move(url), {}, answer);
    co_await std::move(get);
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    std::optional<TransactionFeedServer> server;
    if (answer->error)
        loading.ReleaseWith(Errors(), *answer->error);
    else if (*answer->reply != ERROR)
        server = Read<TransactionFeedServer>(*answer->reply, "transactions");
    if (!server) {
        Log::Show("ERROR GETTING PLAYER TRANSACTIONS", Log::LogType::ERROR);
        co_return;
    }
    TransactionFeed feed;
    std::vector<std::string> icons;
    for (const TransacitionDataServer& item : server->items) {
        // Skipped before the icon list is built, so no icon is fetched for an entry that will not
        // be shown.
        if (item.type == "G") continue;
        feed.transactions.push_back(item.ToTransactionData());
        // Keeps each address once, in order of first appearance: a, b, a becomes a, b.
        if (std::find(icons.begin(), icons.end(), item.gameIcon) == icons.end())
            icons.push_back(item.gameIcon);
    }
    // One icon after another, never in parallel.
    for (const std::string& icon : icons) {
        Engine::Routine load = LoadIcon(icon);
        // A failed icon ends only its own routine; the loop goes on and the feed is still kept
        // without that picture.
        co_await std::move(load);
        if (alive.expired()) co_return;
    }
    if (!dataManager) co_return;
    // Comes after the icon loop because it notifies: listeners that redraw at once can then find
    // the pictures already loaded.
    dataManager->SetTransactions(feed, true);
    // Reporting empties the stored function, so the destructor's later Report(false) does nothing.
    // It must follow SetTransactions, since true promises that the feed is in the model.
    finished.Report(true);
}

Engine::Routine ServerBankCalls::LoadIcon(std::string address) {
    // Only loaded icons enter the cache, so an address that failed earlier is requested again with
    // the next history.
    if (address.empty() || m_gameIcons.count(address)) co_return;
    const std::weak_ptr<int> alive = m_alive;
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequestTexture::GetTexture(address);
    // Disposed of however the routine ends, also when it is stopped.
    struct Disposer {
        std::shared_ptr<Engine::WebRequest> request;
        ~Disposer() {
            if (request) request->Dispose();
        }
    } disposer{request};
    co_await request->SendWebRequest();
    if (alive.expired()) co_return;
    // Stays null both for a failed request and for a successful one without a usable picture, so
    // one test below covers both.
    std::shared_ptr<Engine::Texture2D> texture;
    if (request->result() == Engine::WebRequest::Result::Success)
        texture = Engine::DownloadHandlerTexture::GetContent(*request);
    if (!texture) {
        Log::Show("[ERROR:] -> LoadAndCacheIcon URL: " + address + " ERROR: " + request->error(),
                  Log::LogType::ERROR);
        co_return;
    }
    // The history's rows look their icons up in the app's image cache.
    if (ImageService* images = dataManager ? dataManager->GetImageService() : nullptr)
        images->Add(address, texture);
    // The move comes last because the image cache above still needs the texture; both caches then
    // share the same one.
    m_gameIcons[address] = std::move(texture);
}

// ---------------------------------------------------------------- bonus, codes, offers and cards

void ServerBankCalls::UpdateBonusData() {
    Start("UpdateBonusData", BonusRoutine());
}

Engine::Routine ServerBankCalls::BonusRoutine() {
    const std::weak_ptr<int> alive = m_alive;
    // The work is done inside the handler, so the routine touches no member after it resumes. The
    // handler holds a bare `this` and therefore checks `alive` itself first.
    ServerDataManager::ResultCallback onReply = [this, alive](const std::string& reply) {
        if (alive.expired()) return;
        std::optional<BonusData> bonus;
        if (reply != ERROR) bonus = Read<BonusData>(reply, "bonus");
        // A failed or unreadable reply leaves the stored bonus data as it was.
        if (!bonus) {
            Log::Show("ERROR GETTING BONUS CASH", Log::LogType::ERROR);
            return;
        }
        if (dataManager) dataManager->SetBonusData(*bonus);
    };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(BONUS_PATH), std::move(onReply));
    co_await std::move(get);
}

void ServerBankCalls::RedeemCode(const std::string& code, RedeemCallback callback) {
    std::string trimmed = Trim(code);
    RedeemCodeData body;
    // Only the body carries the escaped text. The plain trimmed code goes to the routine, because
    // it is compared with the code in the reply.
    body.code = Escape(trimmed);
    Start("RedeemCode", RedeemRoutine(std::move(trimmed), Engine::Json::ToJson(body), std::move(callback)));
}

Engine::Routine ServerBankCalls::RedeemRoutine(std::string trimmed, std::string body,
                                               RedeemCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    Engine::WaitSeconds wait(REDEEM_WAIT_SECONDS);
    co_await wait;
    // The family may have gone during the wait, and the next step already uses its server pointer.
    if (alive.expired()) co_return;
    auto answer = std::make_shared<Answer>();
    Engine::Routine post = Post(m_serverDataManager, Url(REDEEM_PATH), std::move(body), false, answer);
    co_await std::move(post);
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    // A refused code comes back as the server's error body, whose code says why.
    std::string reply = answer->reply ? *answer->reply : answer->error->ExtraInfo;
    if (answer->error) loading.ReleaseWith(Errors(), *answer->error);
    loading.Release();
    // Checked before parsing, because these replies are refusals in themselves and the callback
    // receives them word for word.
    if (reply == EMPTY_REPLY || reply == ERROR || reply == INVALID_CODE) {
        if (callback) callback(false, std::nullopt, reply);
        co_return;
    }
    std::optional<RedeemCodeDataResult> result = Read<RedeemCodeDataResult>(reply, "code redemption");
    if (!result) {
        if (callback) callback(false, std::nullopt, ERROR);
        co_return;
    }
    // An error body can parse as a record too, so an error refuses whatever its code says.
    // Otherwise the codes must match: "ab12" sent and "AB12" returned is a success, while any
    // other returned code goes to the callback as the reason.
    if (answer->error || AsciiUpper(result->code) != AsciiUpper(trimmed)) {
        if (callback) callback(false, std::nullopt, result->code);
        co_return;
    }
    // Nothing is stored here; the new balance, packs and offers reach the caller only through this
    // record.
    if (callback) callback(true, result, std::string());
}

void ServerBankCalls::BeginOfferBonus(const std::string& startDate, const std::string& paymentID,
                                      const std::string& offerType, OfferCallback callback) {
    BeginOfferBody body;
    // Trimmed before escaping, as outer blanks would otherwise be turned into escaped characters
    // and sent along.
    body.start = Escape(Trim(startDate));
    body.friendShareCode = FriendShareCode();
    body.type = offerType;
    Start("BeginOfferBonus",
          OfferRoutine(Url(OFFER_PATH + Escape(paymentID)), Engine::Json::ToJson(body), std::move(callback)));
}

Engine::Routine ServerBankCalls::OfferRoutine(std::string url, std::string body, OfferCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    // Its own request, so that the release that follows the reply has one to take back.
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    // The `true` asks for a single-use connection, so the transport cannot send this payment
    // request twice. The code redemption passes false.
    Engine::Routine post = Post(m_serverDataManager, std::move(url), std::move(body), true, answer);
    co_await std::move(post);
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    std::optional<WalletData::Payments> payment;
    if (answer->error)
        loading.ReleaseWith(Errors(), *answer->error);
    else if (*answer->reply != ERROR)
        payment = Read<WalletData::Payments>(*answer->reply, "offer start");
    loading.Release();
    // Flag and record always agree: false comes with an empty payment. The started offer is not
    // stored here.
    if (callback) callback(payment.has_value(), payment);
}

void ServerBankCalls::DeleteCard(const std::string& alias) {
    Start("DeleteCard", DeleteCardRoutine(Url(CARDS_PATH + Escape(alias))));
}

Engine::Routine ServerBankCalls::DeleteCardRoutine(std::string url) {
    const std::weak_ptr<int> alive = m_alive;
    auto answer = std::make_shared<Answer>();
    Engine::Routine remove = Delete(m_serverDataManager, std::move(url), answer);
    co_await std::move(remove);
    if (alive.expired() || !answer->reply) co_return;
    // The reply text alone decides the outcome; an error delivered beside it is not looked at.
    if (*answer->reply == ERROR) {
        Log::Show("ERROR DELETING CARD", Log::LogType::ERROR);
        co_return;
    }
    // The event carries no alias and nothing is removed from kept data here, so listeners have to
    // update their own card lists.
    EventsManager::Trigger_DeletedCard();
}

}  // namespace VEDErire
