// The player service endpoints: support topics, prize codes, tracking events, live-event
// subscriptions, recording uploads, account deletion, popup-offer claims, the season pass and the
// social-media links. Replies and bodies are never logged: log lines name the call and its outcome.
#include <fstream>
#include <iterator>
#include <optional>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/SignedCall.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {
namespace {

// Failures arrive as reply text, and these constants are compared with std::string replies by
// content. Whether "{}" also counts as a failure differs between the calls below, so the test of
// one call cannot be copied to another unchecked.
constexpr const char* ERROR = ServerDataManager::ERROR;
constexpr const char* EMPTY_REPLY = "{}";
constexpr const char* OK = "OK";
constexpr const char* CANCEL = "CANCEL";

using Endpoint::Answer;
using Endpoint::Escape;
using Endpoint::Get;
using Endpoint::LoadingRequest;

// Gives nullopt when the reply cannot be read as a T. The calls below test for ERROR before coming
// here, so a failed request is not mistaken for a malformed record.
template <class T>
std::optional<T> Read(const std::string& reply, const char* what) {
    return Endpoint::ReadRecord<T>(reply, "ServerPlayerCalls", what, "; nothing is kept");
}

// Watches for the transport's own release between a failed call's error and its result: the POST
// announces an answered failure there, and a failed connection not at all.
class TransportRelease {
public:
    // A routine can be destroyed while its watch is still registered, and the event outlives the
    // routine, so the handler is removed here as well.
    ~TransportRelease() { Stop(); }
    void Watch() {
        // Id 0 means not listening, so a second error does not register a second handler. The
        // handler holds its own share of the flag instead of a pointer to this object.
        if (m_id == 0) m_id = UIEvents::OnHideLoading.Add([seen = m_seen](bool) { *seen = true; });
    }
    // A repeated call does nothing, because the id is 0 after the first. The flag is left alone,
    // so Seen() still answers after Stop().
    void Stop() {
        if (m_id != 0) UIEvents::OnHideLoading.Remove(m_id);
        m_id = 0;
    }
    bool Seen() const { return *m_seen; }

private:
    Engine::Event<bool>::Id m_id = 0;
    std::shared_ptr<bool> m_seen = std::make_shared<bool>(false);
};

}  // namespace

// ---------------------------------------------------------------- support topics

void ServerPlayerCalls::UpdateSupportTopics(std::function<void(const std::optional<SupportTopics>&)> callback,
                                            bool signedRequest) {
    // Without a server the callback runs before this method returns; otherwise it runs later, from
    // the routine.
    if (!m_serverDataManager) {
        if (callback) callback(std::nullopt);
        return;
    }
    StartRoutine(GetSupportTopics(std::move(callback), signedRequest));
}

// Both request variants fill one shared Answer, so the code after the wait treats them alike. The
// callback is taken by value because the caller's own may be gone when the routine resumes.
Engine::Routine ServerPlayerCalls::GetSupportTopics(
    std::function<void(const std::optional<SupportTopics>&)> callback, bool signedRequest) {
    // The weak pointer lives in the routine's frame, so after a wait it can still tell whether
    // this object exists. Members may be touched after a co_await only once it has been checked.
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    if (signedRequest) {
        Engine::Routine get = Get(m_serverDataManager, Url("player/support-topics"), {}, answer);
        co_await std::move(get);
    } else {
        // This variant fills only the reply, so a failure shows up as the text ERROR and not as
        // answer->error.
        Engine::Routine get = m_serverDataManager->AWSGetWithoutSession(
            Url("player/support-topics"), "", [answer](const std::string& reply) { answer->reply = reply; });
        co_await std::move(get);
    }
    // A destroyed owner, or a request that gave neither a reply nor an error, ends here without
    // calling the callback.
    if (alive.expired() || (!answer->reply && !answer->error)) co_return;
    std::optional<SupportTopics> topics;
    // An announced error, the text ERROR and an unreadable record all leave topics empty, so the
    // caller gets nullopt for each of them and one log line covers all three.
    if (answer->error)
        loading.ReleaseWith(errorManager, *answer->error);
    else if (*answer->reply != ERROR)
        topics = Read<SupportTopics>(*answer->reply, "support topics");
    if (!topics) Log::Show("ERROR GETTING SUPPORT TOPICS", Log::LogType::ERROR);
    loading.Release();
    if (callback) callback(topics);
}

// ---------------------------------------------------------------- prize codes

void ServerPlayerCalls::UpdatePrize(const std::string& prizeCode,
                                    std::function<void(bool, float, float)> callback) {
    if (!m_serverDataManager) {
        if (callback) callback(false, 0, 0);
        return;
    }
    // Escaping keeps a character such as '&' inside the code from starting a second query
    // parameter.
    StartRoutine(UpdatePrizeOnServer("code=" + Escape(prizeCode), std::move(callback)));
}

// Works in two steps: it redeems the code and answers the caller, then reads the player record
// again to refresh the stored prizes and balances. The callback therefore runs before DataManager
// has the new values and has to rely on its arguments.
Engine::Routine ServerPlayerCalls::UpdatePrizeOnServer(std::string query,
                                                       std::function<void(bool, float, float)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    auto answer = std::make_shared<Answer>();
    Engine::Routine get = Get(m_serverDataManager, Url("player/prize"), std::move(query), answer);
    co_await std::move(get);
    if (alive.expired()) co_return;
    // Stays empty for an error, the text ERROR, an unreadable reply and no answer at all, so each
    // of these reaches the caller as false.
    std::optional<PrizeResult> prize;
    if (answer->error)
        loading.ReleaseWith(errorManager, *answer->error);
    else if (answer->reply && *answer->reply != ERROR)
        prize = Read<PrizeResult>(*answer->reply, "prize");
    if (!prize) {
        // A refused code changes nothing, but its caller still hears of it.
        Log::Show("ERROR GETTING PRIZES", Log::LogType::ERROR);
        if (callback) callback(false, 0, 0);
        co_return;
    }
    // The new balance comes before the old one: a code that lifts fake from 100 to 150 gives
    // callback(true, 150, 100). A balance the reply left out is passed on as -1.
    if (callback) callback(true, prize->after.fake, prize->before.fake);

    // The handler sets this flag before anything else, so the wait below ends after a failed read
    // as well as after a good one.
    auto done = std::make_shared<bool>(false);
    ReadPlayerRecord(false, [this, alive, done](PlayerReply kind, const UserGame* game, const std::string&) {
        *done = true;
        // The alive test has to come first, since dataManager is a member and may be read only
        // while the owner exists.
        if (alive.expired() || kind != PlayerReply::Read || !game || !dataManager) {
            if (kind != PlayerReply::Read) Log::Show("ERROR GETTING PRIZES", Log::LogType::ERROR);
            return;
        }
        // This is a copy of the stored record: only prizes is replaced, and the other fields go
        // back as they were read.
        PlayerData record = dataManager->GetPlayerData();
        record.prizes = game->prizes;
        dataManager->SetPlayerData(record, true);
        dataManager->SetPlayerBalance(game->playerBalance(), game->playerData(), false);
    });
    // The wait also ends when the owner is destroyed, as the reply may then not come. If the
    // handler has already run inside ReadPlayerRecord, there is nothing to wait for and the
    // routine does not suspend.
    Engine::WaitUntil read([done, alive] { return *done || alive.expired(); });
    if (!*done) co_await read;
}

// ---------------------------------------------------------------- tracking events

void ServerPlayerCalls::SendServerEvent(const DeviceIds& deviceIds, const std::string& event,
                                        std::function<void(bool)> callback) {
    if (!m_serverDataManager) {
        if (callback) callback(false);
        return;
    }
    // The address is passed, not a copy, because the routine waits for DevicesIdsRefreshed to
    // change in the caller's object. That object must stay in place until the ids have been read.
    StartRoutine(PostServerEvent(&deviceIds, event, true, std::move(callback)));
}

void ServerPlayerCalls::SendPublicServerEvent(const DeviceIds& deviceIds, const std::string& event) {
    if (m_serverDataManager) StartRoutine(PostServerEvent(&deviceIds, event, false, {}));
}

Engine::Routine ServerPlayerCalls::PostServerEvent(const DeviceIds* deviceIds, std::string event,
                                                   bool signedRequest, std::function<void(bool)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    // The alive test comes before the pointer is followed, so deviceIds is not read once the owner
    // is gone.
    Engine::WaitUntil refreshed(
        [deviceIds, alive] { return alive.expired() || deviceIds->DevicesIdsRefreshed; });
    if (!deviceIds->DevicesIdsRefreshed) co_await refreshed;
    if (alive.expired()) co_return;
    // The ids are copied only now; a copy taken before the wait would send the values from before
    // the refresh.
    EventData body;
    body.deviceId = *deviceIds;
    body.eventName = std::move(event);
    if (signedRequest) {
        // This handler reports to the caller and so checks alive first, while the public variant
        // only logs and needs no owner. Any reply other than ERROR counts as success here, "{}"
        // included.
        Engine::Routine post = m_serverDataManager->AWSPost(
            Url("player/events"), Engine::Json::ToJson(body), [alive, callback](const std::string& reply) {
                if (alive.expired()) return;
                Log::Show(std::string("SendServerEvent RESULT POST = ") + (reply == ERROR ? ERROR : OK));
                if (callback) callback(reply != ERROR);
            });
        co_await std::move(post);
    } else {
        Engine::Routine post = m_serverDataManager->AWSPostWithoutSession(
            Url("player/events/public"), Engine::Json::ToJson(body), [](const std::string& reply) {
                Log::Show(std::string("SendPublicServerEvent RESULT POST = ") +
                          (reply == ERROR ? ERROR : OK));
            });
        co_await std::move(post);
    }
}

// ---------------------------------------------------------------- live events

void ServerPlayerCalls::SubscribeEvent(const std::string& eventId, TextCallback callback) {
    if (!m_serverDataManager) {
        if (callback) callback(ERROR);
        return;
    }
    SubscribeEventData body;
    body.imageName = eventId;
    StartRoutine(LiveEventsSubscribe(Engine::Json::ToJson(body), std::move(callback)));
}

Engine::Routine ServerPlayerCalls::LiveEventsSubscribe(std::string body, TextCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    TransportRelease transport;
    auto reply = std::make_shared<std::optional<std::string>>();
    // The error handler refers to transport in this routine's frame, which stays in place while
    // the post is awaited. Listening starts only at the error, so a hide raised earlier by
    // something else is not counted.
    Engine::Routine post = m_serverDataManager->AWSPost(
        Url("player/live-events/subscribe"), std::move(body),
        [reply](const std::string& text) { *reply = text; },
        [&transport](const FullLocalizedError&) { transport.Watch(); });
    co_await std::move(post);
    // Listening stops before loading.Release(), so a hide caused by this routine's own release is
    // not taken for the transport's. If the transport has already released the request,
    // TakenBack() records that before Release() runs.
    transport.Stop();
    if (transport.Seen()) loading.TakenBack();
    if (alive.expired() || !*reply) co_return;
    loading.Release();
    // The caller gets just OK or ERROR, not the reply text. An empty record means the subscription
    // did not go through.
    if (callback) callback(**reply == ERROR || **reply == EMPTY_REPLY ? ERROR : OK);
}

// ---------------------------------------------------------------- recordings

void ServerPlayerCalls::SendFrames(const ReplayMessage& message, FramesCallback callback) {
    if (!m_serverDataManager) return;
    // The first block goes to a path without the match id; later blocks name their match in the
    // path. The same flag decides in PostSendFrames whether the post goes with a session, so both
    // choices must stay in step.
    const std::string url = message.isFirstTime ? Url("player/screen-recording")
                                                : Url("player/replay/" + Escape(message.matchId));
    StartRoutine(
        PostSendFrames(url, message.isFirstTime, message.ToJson(), message.blockNumber, std::move(callback)));
}

Engine::Routine ServerPlayerCalls::PostSendFrames(std::string url, bool firstTime, std::string body,
                                                  int blockNumber, FramesCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    // The callback confirms one accepted block by its number: after block 7 is stored it receives
    // 7. On a failure it is not called, so the absence of a call is the only sign the sender gets.
    ServerDataManager::ResultCallback onReply = [alive, blockNumber, callback](const std::string& reply) {
        if (alive.expired() || reply == ERROR) return;
        if (callback) callback(blockNumber);
    };
    if (firstTime) {
        Engine::Routine post =
            m_serverDataManager->AWSPostWithoutSession(std::move(url), std::move(body), std::move(onReply));
        co_await std::move(post);
    } else {
        // Later blocks fail quietly: the recorder sends them again.
        Engine::Routine post =
            m_serverDataManager->AWSPost(std::move(url), std::move(body), std::move(onReply), {}, false);
        co_await std::move(post);
    }
}

void ServerPlayerCalls::SendFramesFile(const std::string& path, const std::string& videoPath,
                                       FramesCallback callback) {
    if (!m_serverDataManager) return;
    StartRoutine(PutFramesFile(path, videoPath, std::move(callback)));
}

Engine::Routine ServerPlayerCalls::PutFramesFile(std::string path, std::string videoPath,
                                                 FramesCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    // Binary mode keeps the bytes as they are on platforms that would otherwise translate line
    // endings. A file that cannot be opened is logged, and the callback is not called.
    std::ifstream file(videoPath, std::ios::binary);
    if (!file) {
        Log::Show("ERROR UPLOADING VIDEO: the recording file could not be read", Log::LogType::ERROR);
        co_return;
    }
    // The extra parentheses around the first argument stop this from being parsed as a function
    // declaration. The whole recording is held in memory, so its size sets the cost of the upload.
    ServerDataManager::Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Closed before the wait, so the file is not held open during the upload.
    file.close();
    // The path is used as given, without Url(), so the caller must supply the full target.
    Engine::Routine put = m_serverDataManager->AWSPutBytes(
        std::move(path), std::move(bytes),
        [alive, callback](const std::string& reply) {
            if (alive.expired()) return;
            if (reply == ERROR) return Log::Show("ERROR UPLOADING VIDEO", Log::LogType::ERROR);
            // A whole file has no block number, so 0 is passed to fit the shared callback type.
            if (callback) callback(0);
        },
        std::nullopt, "text/plain");
    co_await std::move(put);
}

void ServerPlayerCalls::ServerFileUpdated(const std::string& matchId) {
    if (!m_serverDataManager) return;
    // The request is made for its effect on the server; the reply is ignored and a failure is not
    // reported to the caller.
    StartRoutine(m_serverDataManager->AWSGet(Url("player/replay/" + Escape(matchId) + "/notify-backup"),
                                             [](const std::string&) {}));
}

// ---------------------------------------------------------------- account deletion and offers

void ServerPlayerCalls::SendDeleteAccount(std::function<void(bool)> result) {
    if (!m_serverDataManager) {
        if (result) result(false);
        return;
    }
    StartRoutine(PostDeleteAccount(std::move(result)));
}

Engine::Routine ServerPlayerCalls::PostDeleteAccount(std::function<void(bool)> result) {
    const std::weak_ptr<int> alive = m_alive;
    // Its own request, so that the release that follows the reply has one to take back.
    LoadingRequest loading;
    TransportRelease transport;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = m_serverDataManager->AWSPost(
        Url("player/account-cancellation"), "", [reply](const std::string& text) { *reply = text; },
        [&transport](const FullLocalizedError&) { transport.Watch(); });
    co_await std::move(post);
    transport.Stop();
    if (transport.Seen()) loading.TakenBack();
    if (alive.expired() || !*reply) co_return;
    loading.Release();
    // Both ERROR and "{}" mean that the account was not cancelled, so the caller hears true only
    // for a reply with content.
    if (result) result(**reply != ERROR && **reply != EMPTY_REPLY);
}

void ServerPlayerCalls::SendClaimOfferReward(const std::string& popupOfferId, const std::string& type,
                                             std::function<void(bool)> callback) {
    if (!m_serverDataManager) {
        if (callback) callback(false);
        return;
    }
    ClaimOffer body;
    body.type = type;
    // The offer id is part of the path, so it is escaped to keep a '/' in it from changing the
    // endpoint.
    StartRoutine(ClaimOfferReward(Url("player/promo/" + Escape(popupOfferId) + "/claim-popup-offer"),
                                  Engine::Json::ToJson(body), std::move(callback)));
}

Engine::Routine ServerPlayerCalls::ClaimOfferReward(std::string url, std::string body,
                                                    std::function<void(bool)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    TransportRelease transport;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = m_serverDataManager->AWSPost(
        std::move(url), std::move(body), [reply](const std::string& text) { *reply = text; },
        [&transport](const FullLocalizedError&) { transport.Watch(); });
    co_await std::move(post);
    transport.Stop();
    if (transport.Seen()) loading.TakenBack();
    if (alive.expired() || !*reply) co_return;
    loading.Release();
    // Unlike account deletion, "{}" is a success here: only ERROR makes the claim fail.
    if (callback) callback(**reply != ERROR);
}

// ---------------------------------------------------------------- season pass

void ServerPlayerCalls::ManageSeasonPass(const std::string& action, SeasonPassCallback callback) {
    if (!m_serverDataManager) {
        if (callback) callback(false, std::nullopt);
        return;
    }
    // Only the exact text "CANCEL" cancels. Any other action, "cancel" in lower case included,
    // goes to the pay endpoint.
    const char* path = action == CANCEL ? "player/season-pass/cancel" : "player/season-pass/pay";
    StartRoutine(ManageSeasonPassSubscription(Url(path), std::move(callback)));
}

// A failure can arrive twice, first through onError with its details and then through onReply as
// plain ERROR. The shared answered flag lets the first one through, so the caller gets the
// detailed error and the later offline error is dropped.
Engine::Routine ServerPlayerCalls::ManageSeasonPassSubscription(std::string url,
                                                                SeasonPassCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    LoadingRequest loading;
    TransportRelease transport;
    auto answered = std::make_shared<bool>(false);
    // The flag is set before the callback runs, so a further answer raised from inside the
    // callback is ignored too.
    auto answer = [answered, callback](bool ok, const std::optional<FullLocalizedError>& error) {
        if (*answered) return;
        *answered = true;
        if (callback) callback(ok, error);
    };
    // Watching starts before the alive test because the loading count has to be settled even when
    // the owner is gone.
    ServerDataManager::ErrorCallback onError = [alive, answer, &transport](const FullLocalizedError& error) {
        transport.Watch();
        if (!alive.expired()) answer(false, error);
    };
    ServerDataManager::ResultCallback onReply = [this, alive, answer](const std::string& reply) {
        if (alive.expired()) return;
        if (reply == ERROR) {
            // Offline the transport answers "ERROR" alone: the caller still hears of it.
            const FullLocalizedError offline =
                errorManager ? errorManager->GetError(ErrorManager::NO_NETWORK_CONNECTION)
                             : FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY,
                                                  ErrorManager::NO_NETWORK_CONNECTION};
            return answer(false, offline);
        }
        std::optional<UserGame> game = Read<UserGame>(reply, "season pass");
        if (!game) {
            // The reply did arrive, so the no-network error would be misleading. The stored season
            // pass and balance stay as they were, although the server may have carried out the
            // action.
            const FullLocalizedError unreadable =
                errorManager ? errorManager->GetError(std::string())
                             : FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY, {}};
            return answer(false, unreadable);
        }
        // Stored before the answer goes out, so the callback already finds the new season pass and
        // balance in DataManager.
        if (dataManager) {
            dataManager->SetSeasonPassData(game->seasonPass);
            dataManager->SetPlayerBalance(game->playerBalance(), true);
        }
        answer(true, std::nullopt);
    };
    Engine::Routine post =
        m_serverDataManager->AWSPost(std::move(url), "", std::move(onReply), std::move(onError));
    co_await std::move(post);
    transport.Stop();
    if (transport.Seen()) loading.TakenBack();
}

// ---------------------------------------------------------------- social-media links

void ServerPlayerCalls::UpdateSocialMediaInfo(
    const std::vector<PackedUserData::SocialMedia>& socialMedia,
    std::function<void(const std::optional<PackedUserData>&)> result) {
    if (!m_serverDataManager) {
        if (result) result(std::nullopt);
        return;
    }
    PackedUserData::SocialMediaPacked body;
    body.socialMedia = socialMedia;
    StartRoutine(UpdateSocialMedia(Engine::Json::ToJson(body), std::move(result)));
}

Engine::Routine ServerPlayerCalls::UpdateSocialMedia(
    std::string body, std::function<void(const std::optional<PackedUserData>&)> result) {
    const std::weak_ptr<int> alive = m_alive;
    // PutPlayer releases this request once, with the announced error on a failure.
    UIEvents::Trigger_ShowLoading();
    // The result is called for failures too, with nullopt for ERROR, "{}" or an unreadable record;
    // only a destroyed owner keeps it silent.
    Engine::Routine put = PutPlayer(std::move(body), {}, [alive, result](const std::string& reply) {
        if (alive.expired()) return;
        std::optional<PackedUserData> user;
        if (reply == ERROR || reply == EMPTY_REPLY)
            Log::Show("ERROR SENDING socialmedia", Log::LogType::ERROR);
        else
            user = Read<PackedUserData>(reply, "social media");
        if (result) result(user);
    });
    co_await std::move(put);
}

}  // namespace VEDErire
