// The service endpoints of the misc family: videos and adverts, missions, app rating, battle cups,
// support and analytics forwarding.

#include <algorithm>
#include <cctype>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/SignedCall.h"
#include "Code/UI/Core/UIEvents.h"

namespace VEDErire {
namespace {

// It is a plain pointer, so comparisons with it need a std::string on the other side, as in
// `**reply == ERROR`; that compares the text and not the addresses.
constexpr const char* ERROR = ServerDataManager::ERROR;

using Reply = std::shared_ptr<std::optional<std::string>>;

using Endpoint::Escape;
// The support service reads these texts back form-escaped.
using Endpoint::FormEscape;

// Builds query values, where a streamed or converted bool would come out as 1 or 0.
const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

// Each routine adds one loading request and releases exactly that one when its call has ended.
void ShowLoading() {
    UIEvents::Trigger_ShowLoading();
}
void ReleaseLoading() {
    UIEvents::Trigger_HideLoading(false);
}

// The error a loading call took back is announced here, which also releases its loading request.
void TakeBack(std::optional<Endpoint::LoadingRequest>& request,
              const std::optional<FullLocalizedError>& error, const Reply& reply) {
    // ServiceGet and ServicePost fill the error only for loading calls, so a call without a
    // loading request ends here and keeps whatever its reply callback stored.
    if (!error) return;
    *reply = ServerDataManager::ERROR;
    // From here on the reply holds "ERROR", which makes a failed loading call count as answered:
    // Dropped returns false for it and the caller's callback still hears of the failure.
    ZUVManager* manager = ZUVManager::Instance();
    // Only calls holding a request take their error back.
    if (request) request->ReleaseWith(manager ? manager->GetErrorManager() : nullptr, *error);
}

// A call the transport dropped (a repeat within a second, no session, maintenance) gets no answer.
bool Dropped(const Reply& reply, const char* what) {
    // The optional stays empty only if neither the reply callback nor an error path wrote to it.
    // An empty text is an answer too, so it returns false here.
    if (*reply) return false;
    Log::Show(std::string("ServerMiscCalls: ") + what +
                  " got no answer (a repeated call, no session or maintenance)",
              Log::LogType::WARNING);
    // Most routines end on true without calling their callback, so a dropped call is silent to the
    // caller except for this log entry.
    return true;
}

// The reply text when one came and it is not "ERROR"; logs which it was otherwise.
const std::string* Answer(const Reply& reply, const char* what) {
    // This has to come first, since the lines below dereference the optional.
    if (Dropped(reply, what)) return nullptr;
    if (**reply == ERROR) {
        Log::Show(std::string("ServerMiscCalls: ") + what + " failed", Log::LogType::ERROR);
        return nullptr;
    }
    // The pointer leads into the shared reply and holds only while that reply is kept and not
    // written again.
    return &**reply;
}

// A new record from the reply; nothing (logged by what, never by content) after a failure.
template <class T>
std::optional<T> ReadReply(const Reply& reply, const char* what) {
    // Answer has already logged a dropped or failed call, so a null here needs no second log
    // entry.
    const std::string* text = Answer(reply, what);
    if (!text) return std::nullopt;
    std::optional<T> record = Engine::Json::FromJson<T>(*text);
    // Only the length of the text is passed on, which tells an empty reply from a malformed one
    // without showing what was in it.
    if (!record) Endpoint::LogUnreadable("ServerMiscCalls", what, text->size(), {});
    return record;
}

// Returns a view into the caller's text, with no copy, so the text must outlive the result. A text
// of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    // The cast is required: std::isspace is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- analytics event body

void ServerMiscCallsJson::EngagementEventData::Set(const std::string& name, Value value) {
    // Erasing before appending keeps names unique, so ToJson never writes the same key twice. It
    // also moves a replaced property to the end: with a=1, b=2, setting a to 3 leaves b=2, a=3.
    std::erase_if(evtData, [&](const auto& entry) { return entry.first == name; });
    evtData.emplace_back(name, std::move(value));
}

// The four outer keys are written even when their texts are empty. With type "event", evtName "x"
// and one property n=5 the result is
// {"identity":"","type":"event","evtName":"x","evtData":{"n":5}}.
std::string ServerMiscCallsJson::EngagementEventData::ToJson() const {
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("identity");
    w.String(identity);
    w.Key("type");
    w.String(type);
    w.Key("evtName");
    w.String(evtName);
    w.Key("evtData");
    w.BeginObject();
    for (const auto& [name, value] : evtData) {
        w.Key(name);
        std::visit(
            [&w](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Exact type tests keep a bool from being written as a number. The last branch is
                // left with std::string alone, so another alternative added to Value needs its own
                // branch before it.
                if constexpr (std::is_same_v<V, bool>)
                    w.Bool(v);
                else if constexpr (std::is_same_v<V, int64_t>)
                    w.Int(v);
                else if constexpr (std::is_same_v<V, double>)
                    w.Double(v);
                else
                    w.String(v);
            },
            value);
    }
    // Closes evtData first, then the outer object.
    w.EndObject();
    w.EndObject();
    return w.Take();
}

// ---------------------------------------------------------------- shared steps

DataManager* ServerMiscCalls::Model() const {
    // Can be null, so each caller tests the result. Routines ask again after a wait instead of
    // keeping a pointer across it.
    ZUVManager* app = zuvManager.Get();
    return app ? app->GetDataManager() : nullptr;
}

// Runs one GET and leaves its outcome in `reply`: the server's text, "ERROR" after a failure taken
// back, or nothing when the call was dropped. The caller holds the same shared reply and reads it
// once this routine has ended.
Engine::Routine ServerMiscCalls::ServiceGet(std::string endPoint, std::string query, bool skipBlockedCall,
                                            int retryAttempts, Reply reply, bool loading) {
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        // Writing "ERROR" instead of leaving the reply empty makes a missing client a failure,
        // which callers report through their callbacks, and not a dropped call, about which they
        // stay silent.
        Log::Show("ServerMiscCalls: no server client for " + endPoint, Log::LogType::ERROR);
        *reply = ERROR;
        co_return;
    }
    // Lives in the routine's frame, so the loading request is held for as long as the call is
    // awaited.
    std::optional<Endpoint::LoadingRequest> request;
    if (loading) request.emplace();
    // Shared between this routine and the callback, which captures it by value; neither depends on
    // the other still being there.
    auto error = std::make_shared<std::optional<FullLocalizedError>>();
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    // A call holding a loading request takes its error back, so that the request is released once.
    ServerDataManager::ErrorCallback onError;
    // Without a loading request the callback stays empty, and TakeBack then finds no error to
    // handle.
    if (loading) onError = [error](const FullLocalizedError& failure) { *error = failure; };
    std::string url = server->BASE_API_URL() + endPoint;
    Engine::Routine get =
        server->AWSGet(std::move(url), std::move(onReply), std::move(query), std::move(onError), false, {},
                       {}, skipBlockedCall, true, retryAttempts);
    co_await std::move(get);
    // Must follow the wait, because the callback fills the error while the call runs.
    TakeBack(request, *error, reply);
}

// The POST counterpart of ServiceGet, with the same three outcomes in `reply`. It takes no retry
// count and no blocked-call flag.
Engine::Routine ServerMiscCalls::ServicePost(std::string endPoint, std::string body, Reply reply,
                                             bool loading) {
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        Log::Show("ServerMiscCalls: no server client for " + endPoint, Log::LogType::ERROR);
        *reply = ERROR;
        co_return;
    }
    std::optional<Endpoint::LoadingRequest> request;
    // The optional stays empty for a call without loading, which tells TakeBack that there is
    // nothing to release.
    if (loading) request.emplace();
    auto error = std::make_shared<std::optional<FullLocalizedError>>();
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    std::string url = server->BASE_API_URL() + endPoint;
    // Two forms of the call are needed because the one without loading leaves the error callback
    // and the flag after it to the defaults of AWSPost.
    if (loading) {
        ServerDataManager::ErrorCallback onError = [error](const FullLocalizedError& failure) {
            *error = failure;
        };
        Engine::Routine post =
            server->AWSPost(std::move(url), std::move(body), std::move(onReply), std::move(onError), false);
        co_await std::move(post);
    } else {
        Engine::Routine post = server->AWSPost(std::move(url), std::move(body), std::move(onReply));
        co_await std::move(post);
    }
    TakeBack(request, *error, reply);
}

// ---------------------------------------------------------------- videos and adverts

void ServerMiscCalls::GetVideoAds(VideoAdListCallback callback) {
    Start("GetVideoAds", VideoAdsRoutine(std::move(callback)));
}

// The pattern shared by the routines below: keep a weak reference to m_alive, await the call, and
// leave if the object has gone in the meantime. The weak pointer sits in the routine's own frame,
// so testing it touches no member.
Engine::Routine ServerMiscCalls::VideoAdsRoutine(VideoAdListCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine get = ServiceGet("player/videos/ads", {}, true, 0, reply, true);
    co_await std::move(get);
    // The lifetime test stands first so that nothing is logged or called back for an object that
    // is gone.
    if (alive.expired() || Dropped(reply, "the video list")) co_return;
    std::optional<VideoAdList> list = ReadReply<VideoAdList>(reply, "video list");
    // The flag and the optional always agree: true with a list, or false with an empty optional
    // after a failed or unreadable reply.
    if (callback) callback(list.has_value(), list);
}

void ServerMiscCalls::SetVideoAdAsWatched(VideoWatchedCallback callback) {
    Start("SetVideoAdAsWatched", VideoWatchedRoutine(std::move(callback)));
}

// Claims the reward, then brings the model into line with the balance in the reply. The balance
// socket is off from before the request until its outcome has been handled.
Engine::Routine ServerMiscCalls::VideoWatchedRoutine(VideoWatchedCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    // The reward's practice balance is applied below; the pushed one would race it.
    if (DataManager* model = Model()) model->DisconnectFakeBalanceSocket();
    Engine::Routine post = ServicePost("player/videos/ads/watched", "{}", reply);
    co_await std::move(post);
    if (alive.expired()) co_return;
    // Looked up anew, since the application may have changed during the wait.
    DataManager* model = Model();
    if (!Dropped(reply, "the video reward")) {
        std::optional<VideoAdResult> result = ReadReply<VideoAdResult>(reply, "video reward");
        // A reply without the balance after the reward is unreadable: -1 is no balance.
        if (result && result->after.fake < 0) {
            // For example, a reply that gives only the balance before leaves after.fake at -1.
            // Dropping the record here sends it down the failure path below, so -1 never reaches
            // the player's balance.
            Log::Show("ServerMiscCalls: the video reward has no balance after it", Log::LogType::ERROR);
            result.reset();
        }
        if (result) {
            // The new balance comes first and the old one second. The callback runs before the
            // model is updated, so a balance it reads from the model is still the previous one.
            if (callback) callback(true, result->after.fake, result->before.fake);
            if (model) {
                model->pendingVideoReward = false;
                // Works on a copy and changes only `fake`, so the other balances pass through
                // SetPlayerBalance with the values they had.
                if (PlayerBalance* kept = model->GetBalance()) {
                    PlayerBalance balance = *kept;
                    balance.fake = result->after.fake;
                    model->SetPlayerBalance(balance, true);
                }
            }
            // Raised after the balance is stored, so listeners that read the model see the reward
            // included.
            EventsManager::Trigger_VideoWatched();
        } else if (callback) {
            // The reward is still pending; the balance is the one kept.
            const float fake = model ? model->GetBalanceByCurrency("GG") : 0.0f;
            // Passing the same amount twice gives a difference of zero, so nothing appears to have
            // been won. With no model both are 0.
            callback(false, fake, fake);
        }
    }
    // Stands outside the branches because a success, a failure and a dropped call all have to undo
    // the disconnect made before the request.
    if (model) model->ConnectFakeBalanceSocket();
}

void ServerMiscCalls::SetVideoListAdAsWatched(VideoAdListCallback callback, const std::string& id) {
    // The id becomes one segment of the path, hence the escaping: id 42 gives
    // player/videos/ads/42/watch.
    Start("SetVideoListAdAsWatched",
          VideoListWatchedRoutine("player/videos/ads/" + Escape(id) + "/watch", std::move(callback)));
}

// Differs from VideoWatchedRoutine in that the reply is the new list and not a pair of balances,
// so no balance is written and the socket is left alone.
Engine::Routine ServerMiscCalls::VideoListWatchedRoutine(std::string endPoint, VideoAdListCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = ServicePost(std::move(endPoint), "{}", reply);
    co_await std::move(post);
    if (alive.expired() || Dropped(reply, "the watched video")) co_return;
    std::optional<VideoAdList> list = ReadReply<VideoAdList>(reply, "watched video");
    if (callback) callback(list.has_value(), list);
    // After a failure pendingVideoReward keeps its value and no event is raised, though the
    // callback has already been told.
    if (!list) co_return;
    if (DataManager* model = Model()) model->pendingVideoReward = false;
    EventsManager::Trigger_VideoWatched();
}

void ServerMiscCalls::SendDataAbutVideos(const std::string& data) {
    // The text is posted as it stands, so the caller must supply a complete body.
    Start("SendDataAbutVideos", LoggedPostRoutine("the advert report", "player/ad/view", data, false));
}

// Sends a report whose reply matters only for the log. `what` is kept as a bare pointer across the
// wait, so it must be a string literal or something that lives as long.
Engine::Routine ServerMiscCalls::LoggedPostRoutine(const char* what, std::string endPoint, std::string body,
                                                   bool loading) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = ServicePost(std::move(endPoint), std::move(body), reply, loading);
    co_await std::move(post);
    if (alive.expired()) co_return;
    // Answer logs the dropped and failed cases itself, which leaves only the success to be logged
    // here.
    if (Answer(reply, what)) Log::Show(std::string("ServerMiscCalls: ") + what + " sent");
}

void ServerMiscCalls::CheckToShowVideoRewardButton(
    const std::string& videoInfo, std::function<void(const PremiumVideoRewardAnswer&)> callback) {
    Start("CheckToShowVideoRewardButton", PremiumAdRoutine(videoInfo, std::move(callback)));
}

// `videoInfo` is the request body as given; it is not built or checked here.
Engine::Routine ServerMiscCalls::PremiumAdRoutine(
    std::string videoInfo, std::function<void(const PremiumVideoRewardAnswer&)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    // No loading request is added here, so none is released.
    Engine::Routine post = ServicePost("player/ad/hasToOfferPremiumAd", std::move(videoInfo), reply);
    co_await std::move(post);
    if (alive.expired() || Dropped(reply, "the premium advert check")) co_return;
    std::optional<PremiumVideoRewardAnswer> answer =
        ReadReply<PremiumVideoRewardAnswer>(reply, "premium advert check");
    // A failed check gives the default record, in which both offer flags are false, so the caller
    // offers nothing and needs no separate error case.
    if (callback) callback(answer.value_or(PremiumVideoRewardAnswer{}));
}

// ---------------------------------------------------------------- missions

void ServerMiscCalls::GetMissions() {
    Start("GetMissions", MissionsRoutine());
}

// Has no callback; the result goes out through the dispatcher as an optional, where empty means
// that no missions could be read.
Engine::Routine ServerMiscCalls::MissionsRoutine() {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine get = ServiceGet("rewards/missions", {}, true, MISSIONS_RETRIES, reply, true);
    co_await std::move(get);
    if (alive.expired()) co_return;
    // The panel always hears back: with no missions after a failure.
    std::optional<Missions> missions;
    // Unlike most routines here, this one does not return early on a dropped call. ReadReply
    // yields nothing for it, and the notice below is still sent.
    if (std::optional<MissionsRoot> root = ReadReply<MissionsRoot>(reply, "missions"))
        missions = std::move(root->missions);
    ZUVManager* app = zuvManager.Get();
    if (Dispatcher* dispatcher = app ? app->GetDispatcher() : nullptr)
        dispatcher->Invoke(UPDATE_MISSIONS_NOTICE, missions);
}

// ---------------------------------------------------------------- app rating

void ServerMiscCalls::RequestShowAppRating(const std::string& placement, std::function<void(bool)> callback) {
    Start("RequestShowAppRating",
          ShowAppRatingRoutine("placement=" + Escape(placement), std::move(callback)));
}

// `query` arrives already escaped and is passed on unchanged.
Engine::Routine ServerMiscCalls::ShowAppRatingRoutine(std::string query, std::function<void(bool)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine get = ServiceGet("social/hasToShowAppRating", std::move(query), false, 0, reply, true);
    co_await std::move(get);
    if (alive.expired() || Dropped(reply, "the app-rating check")) co_return;
    std::optional<ShowAppRatingResponse> answer = ReadReply<ShowAppRatingResponse>(reply, "app-rating check");
    // False covers both a server that says no and a reply that could not be read.
    if (callback) callback(answer && answer->showAppRating);
}

void ServerMiscCalls::SetReceivedAppRatingFromServer() {
    // The endpoint needs no data, so the body is an empty JSON object.
    Start("SetReceivedAppRatingFromServer",
          LoggedPostRoutine("the app-rating shown report", "social/updateAppRatingShown", "{}", true));
}

void ServerMiscCalls::SendAppRatingApp(int32_t appRating, bool userPostponedToRate,
                                       std::function<void(const RatingAppAnswer&)> callback) {
    // The body is turned into text before the routine starts, so nothing of the caller's has to
    // outlive this call. The score is not checked against a range.
    AppRatingResponse body;
    body.hasUserPostponedToRate = userPostponedToRate;
    body.ratingScore = appRating;
    Start("SendAppRatingApp", AppRatingRoutine(Engine::Json::ToJson(body), std::move(callback)));
}

Engine::Routine ServerMiscCalls::AppRatingRoutine(std::string body,
                                                  std::function<void(const RatingAppAnswer&)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine post = ServicePost("social/registerAppRating", std::move(body), reply, true);
    co_await std::move(post);
    if (alive.expired() || Dropped(reply, "the app rating")) co_return;
    std::optional<RatingAppAnswer> answer = ReadReply<RatingAppAnswer>(reply, "app rating");
    // After a failure the caller gets the default answer: no redirect and an empty address.
    if (callback) callback(answer.value_or(RatingAppAnswer{}));
}

// ---------------------------------------------------------------- battle cups

void ServerMiscCalls::GetBattleCups(BattleCupsCallback callback, bool showFullRanking, bool forceShowPopup) {
    // With true and false the query is showFullRanking=true&forceShowPopup=false. The leading
    // std::string is needed because two character pointers cannot be added.
    std::string query = std::string("showFullRanking=") + TrueFalse(showFullRanking) +
                        "&forceShowPopup=" + TrueFalse(forceShowPopup);
    Start("GetBattleCups", BattleCupsRoutine("battle-cups", std::move(query), false, std::move(callback)));
}

void ServerMiscCalls::GetBattleCupsFinished(BattleCupsCallback callback, const std::string& battleCupId) {
    // An empty id leaves the parameter out altogether instead of sending it without a value.
    std::string query = battleCupId.empty() ? std::string() : "battleCupId=" + Escape(battleCupId);
    Start("GetBattleCupsFinished",
          BattleCupsRoutine("battle-cups/results", std::move(query), true, std::move(callback)));
}

// Serves both the running cup and the finished one. `emptyIsNone` is true only for results, where
// having no cup is a normal answer and should not be logged as an error.
Engine::Routine ServerMiscCalls::BattleCupsRoutine(std::string endPoint, std::string query, bool emptyIsNone,
                                                   BattleCupsCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine get = ServiceGet(endPoint, std::move(query), false, 0, reply, true);
    co_await std::move(get);
    if (alive.expired() || Dropped(reply, "the battle cups")) co_return;
    std::optional<BattleCupsData> cups;
    // The results of a cup that has none are an empty reply or an empty object.
    const std::string_view trimmed = Trimmed(**reply);
    // A reply of " {}" with blanks around it counts as none, so `cups` stays empty without a log
    // entry. "ERROR" is not blank and goes to ReadReply, which logs it. The callback gets an empty
    // optional either way; only the log tells them apart.
    if (!(emptyIsNone && (trimmed.empty() || trimmed == "{}")))
        cups = ReadReply<BattleCupsData>(reply, "battle cups");
    if (callback) callback(cups);
}

void ServerMiscCalls::GetEarnCups(EarnCupsCallback callback, const std::string& matchId) {
    // As with the cup results, an empty id means no parameter at all.
    std::string query = matchId.empty() ? std::string() : "matchId=" + Escape(matchId);
    Start("GetEarnCups", EarnCupsRoutine(std::move(query), std::move(callback)));
}

Engine::Routine ServerMiscCalls::EarnCupsRoutine(std::string query, EarnCupsCallback callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine get = ServiceGet("battle-cups/earned-cups", std::move(query), false, 0, reply, true);
    co_await std::move(get);
    if (alive.expired() || Dropped(reply, "the earned cups")) co_return;
    std::optional<EarnCupsData> cups = ReadReply<EarnCupsData>(reply, "earned cups");
    // An empty optional stands for a failed or unreadable reply; a dropped call never gets this
    // far.
    if (callback) callback(cups);
}

// ---------------------------------------------------------------- support

void ServerMiscCalls::SendSupport(const std::string& msg, const std::string& email,
                                  const std::string& topicMessage, const std::string& matchID,
                                  SupportErrorCallback fullLocalizedError) {
    SupportMsg body;
    body.message = FormEscape(msg);
    body.email = email;
    body.supportTopic = FormEscape(topicMessage);
    body.matchId = FormEscape(matchID);
    DataManager* model = Model();
    // Decided now and carried into the routine. A player without an id can still write to support,
    // through the call that needs no session.
    const bool signedPost = model && model->hasPlayerId();
    Start("SendSupport",
          SupportRoutine(Engine::Json::ToJson(body), signedPost, std::move(fullLocalizedError)));
}

// Does not use ServicePost, because the caller needs the error itself and the unsigned variant is
// another transport call.
Engine::Routine ServerMiscCalls::SupportRoutine(std::string body, bool signedPost,
                                                SupportErrorCallback fullLocalizedError) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        Log::Show("ServerMiscCalls: no server client for the support message", Log::LogType::ERROR);
        // Listeners are told of the failure, since no reply will follow that could do it.
        EventsManager::SupportMessageSent(false);
        co_return;
    }
    // Reply and error are kept apart so that three endings can be told from each other: a text, an
    // error, or neither.
    struct Outcome {
        std::optional<std::string> reply;
        std::optional<FullLocalizedError> error;
    };
    auto outcome = std::make_shared<Outcome>();
    ServerDataManager::ResultCallback onReply = [outcome](const std::string& text) { outcome->reply = text; };
    ServerDataManager::ErrorCallback onError = [outcome](const FullLocalizedError& error) {
        outcome->error = error;
    };
    std::string url = server->BASE_API_URL() + "player/support";
    // Comes after the client check, so the early return above has no loading request to release.
    ShowLoading();
    // The error goes to the caller, not to the error popup.
    Engine::Routine post = signedPost ? server->AWSPost(std::move(url), std::move(body), std::move(onReply),
                                                        std::move(onError), false)
                                      : server->AWSPostWithoutSession(std::move(url), std::move(body),
                                                                      std::move(onReply), std::move(onError));
    co_await std::move(post);
    // Released once, whichever way the call ended.
    ReleaseLoading();
    // Tested only after the release, which uses no member; otherwise a loading request would stay
    // open when the object goes away during the call.
    if (alive.expired()) co_return;
    // Neither field set means the call was dropped. SupportMessageSent is not raised then, and the
    // error callback is not called.
    if (!outcome->reply && !outcome->error) {
        Log::Show(
            "ServerMiscCalls: the support message got no answer (a repeated call, no session or "
            "maintenance)",
            Log::LogType::WARNING);
        co_return;
    }
    // An error outweighs a reply, and the text "ERROR" counts as a failure even when no error came
    // with it. In that last case only the event below reports it.
    const bool success = !outcome->error && outcome->reply && *outcome->reply != ERROR;
    if (!success) Log::Show("ServerMiscCalls: the support message failed", Log::LogType::ERROR);
    // The caller gets the detailed error before the general event goes out.
    if (outcome->error && fullLocalizedError) fullLocalizedError(*outcome->error);
    EventsManager::SupportMessageSent(success);
}

// ---------------------------------------------------------------- analytics forwarding

void ServerMiscCalls::SendDataToEngagement(const std::string& eventName, EngagementEventData data,
                                           bool isCross) {
    // This loop only warns; the values are replaced by the Set calls below. `data` is a by-value
    // parameter, so the caller's own event stays as it was.
    for (const char* reserved : {"isCross", "isGeneralApp", "gameId"})
        if (std::any_of(data.evtData.begin(), data.evtData.end(),
                        [&](const auto& entry) { return entry.first == reserved; }))
            Log::Show(std::string("ServerMiscCalls: the event property ") + reserved +
                          " is set by the platform; the caller's value is dropped",
                      Log::LogType::WARNING);
    ZUVManager* app = zuvManager.Get();
    const VedErireSettings* settings = Settings();
    // Set appends, so these three properties end up last, in this order, whatever the event held
    // before.
    data.Set("isCross", isCross);
    data.Set("isGeneralApp", app && app->IsMultiGames());
    data.Set("gameId", settings ? settings->GameID : std::string());
    DataManager* model = Model();
    // Without a model the event still goes out, with an empty identity.
    data.identity = model ? model->GetPlayerData().playerId : std::string();
    data.type = "event";
    data.evtName = eventName;
    // The reply is of no use to anyone, and a copy that fails stops nobody: it is logged, never
    // shown as the player's error.
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        Log::Show("ServerMiscCalls: no server client for analytics-events", Log::LogType::ERROR);
        return;
    }
    ServerDataManager::ErrorCallback refused = [](const FullLocalizedError&) {
        Log::Show("ServerMiscCalls: the server did not take an event's copy", Log::LogType::WARNING);
    };
    // The transport's routine is started directly, without a routine of this class around it.
    // Nothing here reads a member after the wait and the callback captures nothing, so no lifetime
    // test is needed.
    Start("SendDataToEngagement", server->AWSPost(server->BASE_API_URL() + "analytics-events", data.ToJson(), {},
                                                  std::move(refused), false));
}

}  // namespace VEDErire
