/*
 * Turns match operations into HTTP requests and feeds their replies to the data manager, events
 * and callbacks. A public call builds a path and, where needed, a query or body, wraps its reply
 * handling in a handler, and hands the Get, Post or Put routine to Start. Get and Post both run
 * through Send, which checks the address, then awaits the request. Handlers may hold a raw this,
 * because replies are dropped once m_alive has expired. The calls that open a match set
 * matchIsOpen, and LocalGameEnds for the current match needs that flag and clears it.
 */
#include "Code/Server/ServerMatchCalls.h"

#include <cctype>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {
namespace {

// Serves two ways: replies are compared with it by content, and handlers are given it when a
// request could not be made or ended unanswered, so both cases take the same failure branch.
constexpr const char* ERROR_TEXT = ServerDataManager::ERROR;

template <class T>
std::optional<T> Read(const std::string& reply, const std::string& what) {
    // An empty optional is the one failure signal the handlers test for, whatever record type they
    // ask for.
    return Endpoint::ReadRecordUnlessError<T>(reply, "ServerMatchCalls", what);
}

// Runs a request whose caller waits for an answer, and gives it the failure when none came.
Engine::Routine ThenIfUnanswered(Engine::Routine request, std::weak_ptr<int> alive,
                                 std::shared_ptr<bool> answered, std::function<void()> unanswered) {
    // The flag is read after the request has fully ended, since a reply may set it at any moment
    // before. The alive check comes first because the unanswered functions may capture a raw this.
    co_await std::move(request);
    if (!alive.expired() && !*answered) unanswered();
}

}  // namespace

ServerMatchCalls::ServerMatchCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {
    // Without a ZUVManager both pointers stay null. Later code allows for that: seeds fall back to
    // 0, and results of Data() are tested before use.
    if (zuvManager) dataManager = zuvManager->GetDataManager();
}

// Releases m_alive, whose only lasting owner is this object. Routines and reply lambdas hold weak
// copies, so a request still in flight finds them expired and skips its handler.
ServerMatchCalls::~ServerMatchCalls() = default;

// ---------------------------------------------------------------- helpers

DataManager* ServerMatchCalls::Data() const {
    return Endpoint::Data(dataManager);
}

std::string ServerMatchCalls::Url(const std::string& path) const {
    return Endpoint::Url(m_serverDataManager, path);
}

// Applied to ids that go into a URL path. Ids sent in a JSON body, as in ChallengeStart and
// SendChallengeResponse, are passed as they are.
std::string ServerMatchCalls::Segment(const std::string& id) {
    return Endpoint::Escape(id);
}

bool ServerMatchCalls::Start(const char* name, Engine::Routine routine) {
    // The routine is moved away even when this returns false, so a caller cannot try again with
    // it. Callers that owe an answer then report the failure themselves, as GetMatch and
    // LocalGameEnds do.
    return Endpoint::StartOnApp("ServerMatchCalls", name, std::move(routine));
}

std::string ServerMatchCalls::TokenDateFrom(std::string_view date) {
    std::string digits;
    for (char c : date)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

// Copies just the fields the game keeps: status, gameId and each player's avatarIdx and avatar
// stay behind in the reply. With withPlayers false the player list is left empty even if the reply
// has players.
MatchBeginData ServerMatchCalls::MatchFromReply(const MatchResponse& reply, bool withPlayers) {
    MatchBeginData match;
    match.id = reply.id;
    match.token = reply.token;
    match.chl = reply.chl;
    match.tokenDate = TokenDateFrom(reply.date);
    if (!withPlayers) return match;
    for (const PlayerFromMatch& from : reply.players) {
        PlayerData player;
        player.playerId = from.id;
        player.nickname = from.nickname;
        player.avatarUrl = from.avatarUrl;
        player.country = from.country;
        player.playerLevel = from.playerLevel;
        match.players.push_back(std::move(player));
    }
    return match;
}

std::string ServerMatchCalls::ScoreBody(const char* type, float value, int32_t seed, int32_t oldSeed) {
    MatchScoreSend body;
    body.type = type;
    body.score = value;
    // The time is taken when the body is built, not passed in, so a stored match end sent again
    // carries the time of the new sending.
    body.date = Engine::DateTime::UtcNow().ToRoundTrip();
    body.seed = seed;
    body.old_seed = oldSeed;
    return Engine::Json::ToJson(body);
}

std::string ServerMatchCalls::TutorialQuery() {
    Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    const bool tutorial = active && active->name() == "Tutorial";
    // No active scene counts as "False". The words are written out with a capital letter, as
    // streaming a bool would give 1 or 0.
    return std::string("tutorial=") + (tutorial ? "True" : "False");
}

// ---------------------------------------------------------------- request routines

Engine::Routine ServerMatchCalls::Get(std::string what, std::string path, std::string query,
                                      bool releaseError, std::function<void(const std::string&)> handler,
                                      bool skipCheckConnection, std::string customGameId) {
    return Send(
        std::move(what), std::move(path), std::move(handler), false,
        [query = std::move(query), releaseError, skipCheckConnection, customGameId = std::move(customGameId)](
            ServerDataManager* server, std::string url,
            std::function<void(const std::string&)> onReply) mutable {
            // The captured strings are moved out here, which is why the lambda is mutable and why
            // the request can be made once only.
            return server->AWSGet(std::move(url), std::move(onReply), std::move(query), {},
                                  skipCheckConnection, {}, std::move(customGameId), false, releaseError, 0);
        });
}

Engine::Routine ServerMatchCalls::Post(std::string what, std::string path, std::string body,
                                       std::function<void(const std::string&)> handler, bool loading) {
    return Send(std::move(what), std::move(path), std::move(handler), loading,
                [body = std::move(body)](ServerDataManager* server, std::string url,
                                         std::function<void(const std::string&)> onReply) mutable {
                    // The body is moved out of the lambda, so this too works for a single call,
                    // which is all Send makes.
                    return server->AWSPost(std::move(url), std::move(body), std::move(onReply));
                });
}

Engine::Routine ServerMatchCalls::Send(std::string what, std::string path,
                                       std::function<void(const std::string&)> handler, bool loading,
                                       Request request) {
    // Members are copied to locals before the await, because this object may be destroyed while
    // the request runs. Nothing after the await may touch a member.
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    std::string url = Url(path);
    // Leaves before the loading screen is shown, so there is nothing to hide. Calling the handler
    // also sets the caller's own answered flag, which keeps ThenIfUnanswered from reporting the
    // same failure twice.
    if (!server || url.empty()) {
        Log::Show("ServerMatchCalls: no server address for " + what, Log::LogType::ERROR);
        handler(ERROR_TEXT);
        co_return;
    }
    if (loading) UIEvents::Trigger_ShowLoading();
    // Separate from the flag that GetMatch and similar callers hold: this one decides on the
    // warning below, theirs on whether a failure must be delivered.
    auto answered = std::make_shared<bool>(false);
    ServerDataManager::ResultCallback onReply = [alive, answered, handler](const std::string& text) {
        *answered = true;
        if (!alive.expired()) handler(text);
    };
    Engine::Routine call = request(server, std::move(url), std::move(onReply));
    co_await std::move(call);
    // Silence is only logged here and the handler is not run. An operation that must end in a
    // result wraps its request in ThenIfUnanswered.
    if (!alive.expired() && !*answered)
        Log::Show(
            "ServerMatchCalls: " + what + " gave no answer (a repeated call, no session or maintenance)",
            Log::LogType::WARNING);
    // Not tied to the alive check: the screen was shown through a static event and has to be
    // hidden even if this object is gone by now.
    if (loading) UIEvents::Trigger_HideLoading(false);
}

// Has the same address check and alive guard as Send, but no loading screen and no warning when
// the request ends without an answer.
Engine::Routine ServerMatchCalls::Put(std::string what, std::string path, std::string body,
                                      std::function<void(const std::string&)> handler) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    std::string url = Url(path);
    if (!server || url.empty()) {
        Log::Show("ServerMatchCalls: no server address for " + what, Log::LogType::ERROR);
        handler(ERROR_TEXT);
        co_return;
    }
    ServerDataManager::ResultCallback onReply = [alive, handler](const std::string& text) {
        if (!alive.expired()) handler(text);
    };
    Engine::Routine put = server->AWSPut(std::move(url), std::move(body), std::move(onReply));
    co_await std::move(put);
}

// ---------------------------------------------------------------- matches

void ServerMatchCalls::OnMatchReply(const std::string& reply, const char* failure, bool challenge) {
    DataManager* data = Data();
    std::optional<MatchResponse> match = Read<MatchResponse>(reply, challenge ? "challenge" : "match");
    if (!match) {
        Log::Show(failure, Log::LogType::ERROR);
        if (data) data->SetMatchData(nullptr, true);
        return;
    }
    const MatchBeginData begin = MatchFromReply(*match, true);
    // The pointer refers to a local, so it is valid only during this call.
    if (data) data->SetMatchData(&begin, true);
}

void ServerMatchCalls::GetMatch(const std::string& betId) {
    // Set before the request goes out and not taken back if it fails. From here one LocalGameEnds
    // for the current match is let through.
    matchIsOpen = true;
    const std::weak_ptr<int> alive = m_alive;
    // The matching screen waits for the match: a request that ends without an answer is a failure.
    auto answered = std::make_shared<bool>(false);
    // Three outcomes are covered: a reply comes here, a request that ends silently goes to
    // ThenIfUnanswered, and a routine that could not start is handled at the end. The answered
    // flag keeps the first two from both storing a match.
    auto handler = [this, answered](const std::string& reply) {
        *answered = true;
        OnMatchReply(reply, "ERROR GETTING MATCH", false);
    };
    Engine::Routine get =
        Get("the bet", "player/matches/bet/" + Segment(betId), TutorialQuery(), true, handler);
    Engine::Routine routine = ThenIfUnanswered(
        std::move(get), alive, answered, [this] { OnMatchReply(ERROR_TEXT, "ERROR GETTING MATCH", false); });
    if (!Start("GetMatch", std::move(routine))) {
        if (DataManager* data = Data()) data->SetMatchData(nullptr, true);
    }
}

void ServerMatchCalls::GetMatchLive(LiveCallback callback, const std::string& betId) {
    matchIsOpen = true;
    auto handler = [this, callback](const std::string& reply) {
        std::optional<MatchLiveResponse> live = Read<MatchLiveResponse>(reply, "live match");
        if (!live) {
            Log::Show("ERROR GETTING MATCH LIVE STREAMING", Log::LogType::ERROR);
            if (callback) callback(std::nullopt);
            return;
        }
        // Players are left out of the stored match. It is stored before the callback runs, so the
        // callback already finds it in the data manager.
        const MatchBeginData begin = MatchFromReply(live->matchResponse, false);
        if (DataManager* data = Data()) data->SetMatchData(&begin, true);
        if (callback) callback(live->matchLiveBeginData);
    };
    Start("GetMatchLive", Get("the live bet", "player/matches/live/bet/" + Segment(betId), TutorialQuery(),
                              true, std::move(handler)));
}

void ServerMatchCalls::GetOpponentMatchLive(OpponentLiveCallback callback, const std::string& matchId) {
    matchIsOpen = true;
    auto handler = [callback](const std::string& reply) {
        std::optional<FindOpponentLiveData> found = Read<FindOpponentLiveData>(reply, "live start");
        if (!found) {
            Log::Show("ERROR GETTING MATCH LIVE STREAMING", Log::LogType::ERROR);
            return;
        }
        if (callback) callback(*found);
    };
    Start("GetOpponentMatchLive", Get("the live start", "player/matches/live/" + Segment(matchId) + "/start",
                                      TutorialQuery(), true, std::move(handler)));
}

// Needs a match in the data manager, whose id is copied into the path before the request starts,
// so replacing the match later does not affect it.
void ServerMatchCalls::GetMatchGameData() {
    DataManager* data = Data();
    const MatchBeginData* match = data ? data->GetMatchData() : nullptr;
    if (!match) {
        Log::Show("ServerMatchCalls: no match in play to restore", Log::LogType::WARNING);
        return;
    }
    auto handler = [](const std::string& reply) {
        std::optional<RestoredGameData> restored = Read<RestoredGameData>(reply, "time check");
        if (!restored) {
            Log::Show("ERROR GETTING MATCH", Log::LogType::ERROR);
            return;
        }
        ZuvEvents::UpdateDataGameFromServer(static_cast<float>(restored->secondsRemaining),
                                            static_cast<float>(restored->lastScore));
    };
    Start("GetMatchGameData", Get("the time check", "player/matches/" + Segment(match->id) + "/check-time",
                                  {}, false, std::move(handler)));
}

void ServerMatchCalls::ChallengeStart(const std::string& otherPlayerId, const std::string& betId) {
    matchIsOpen = true;
    const std::weak_ptr<int> alive = m_alive;
    auto answered = std::make_shared<bool>(false);
    auto handler = [this, answered](const std::string& reply) {
        *answered = true;
        OnMatchReply(reply, "ERROR STARTING CHALLENGE MATCH!!!", true);
    };
    // The two ids are fixed into the JSON body here, and the handler is passed as a copy. Failures
    // end as in GetMatch, with no match stored.
    Engine::Routine post =
        Post("the challenge", "player/challenges",
             Engine::Json::ToJson(BeginChallengeData{otherPlayerId, betId}), handler, false);
    Engine::Routine routine = ThenIfUnanswered(std::move(post), alive, answered, [this] {
        OnMatchReply(ERROR_TEXT, "ERROR STARTING CHALLENGE MATCH!!!", true);
    });
    if (!Start("ChallengeStart", std::move(routine))) {
        if (DataManager* data = Data()) data->SetMatchData(nullptr, true);
    }
}

// ---------------------------------------------------------------- score events

void ServerMatchCalls::PushPartialScore(float value, Answer callback) {
    DataManager* data = Data();
    const MatchBeginData* match = data ? data->GetMatchData() : nullptr;
    if (!match) {
        Log::Show("ServerMatchCalls: a running score without a match in play is not sent",
                  Log::LogType::WARNING);
        if (callback) callback(false);
        return;
    }
    // Seeds are read now rather than when the reply arrives, so they belong to the game being
    // played at the time of the score.
    const int32_t seed = zuvManager ? zuvManager->CurrentSeed : 0;
    const int32_t oldSeed = zuvManager ? zuvManager->OldSeed : 0;
    auto handler = [callback](const std::string& reply) {
        // The reply is not parsed: any text other than ERROR_TEXT counts as success.
        if (callback) callback(reply != ERROR_TEXT);
    };
    Start("PushPartialScore", Post("a running score", "player/matches/" + Segment(match->id) + "/event",
                                   ScoreBody(SCORE, value, seed, oldSeed), std::move(handler), false));
}

void ServerMatchCalls::OnEndReply(const std::string& reply, const Answer& callback) {
    DataManager* data = Data();
    std::optional<MatchEndData> end = Read<MatchEndData>(reply, "match end");
    // Success needs both a readable result and a data manager to keep it. With a good reply but no
    // data manager, the end is still reported as failed.
    if (end && data) {
        data->GetLocalData()->storage.AppPreferences().SetBool(LocalDataManager::SHOW_AD, false);
        // Player and game statistics are stored before the result, so whoever reacts to the new
        // result finds them up to date.
        data->SetStats(end->playerStats);
        data->SetStats(end->gameStats);
        data->SetLastMatchEndData(&*end);
        if (callback) callback(true);
        return;
    }
    if (data) data->SetLastMatchEndData(nullptr);
    // Only the failure branch raises MatchEnd here, with null for no result. It comes after the
    // old result is cleared and before the callback.
    EventsManager::MatchEnd(nullptr);
    if (callback) callback(false);
    Log::Show("ERROR ENDING MATCH!!!", Log::LogType::ERROR);
}

void ServerMatchCalls::LocalGameEnds(float value, Answer callback) {
    // One end per opened match: a second one is not sent and not answered.
    if (!matchIsOpen) {
        Log::Show("ServerMatchCalls: the match's end was already sent; this one is ignored",
                  Log::LogType::WARNING);
        return;
    }
    // Cleared before anything can fail, so a failed end does not reopen the match. Calling twice
    // before the reply sends one request, and the second callback is never run.
    matchIsOpen = false;
    DataManager* data = Data();
    const MatchBeginData* match = data ? data->GetMatchData() : nullptr;
    if (!match) {
        Log::Show("ServerMatchCalls: a match end without a match in play", Log::LogType::ERROR);
        OnEndReply(ERROR_TEXT, callback);
        return;
    }
    const int32_t seed = zuvManager ? zuvManager->CurrentSeed : 0;
    const int32_t oldSeed = zuvManager ? zuvManager->OldSeed : 0;
    const std::weak_ptr<int> alive = m_alive;
    // The data manager waits for this answer: a request that ends without one is a failed end.
    auto answered = std::make_shared<bool>(false);
    auto handler = [this, answered, callback](const std::string& reply) {
        *answered = true;
        OnEndReply(reply, callback);
    };
    Engine::Routine post = Post("the match end", "player/matches/" + Segment(match->id) + "/event",
                                ScoreBody(END, value, seed, oldSeed), handler, true);
    Engine::Routine routine = ThenIfUnanswered(std::move(post), alive, answered,
                                               [this, callback] { OnEndReply(ERROR_TEXT, callback); });
    // A routine that did not start has nobody left to answer, so the failure is delivered directly
    // through the same OnEndReply.
    if (!Start("LocalGameEnds", std::move(routine))) OnEndReply(ERROR_TEXT, callback);
}

// Works from its arguments alone: it ignores matchIsOpen, the stored match and the current seeds,
// so it can be sent while another match is open. Its result goes to the callback and not to the
// data manager.
void ServerMatchCalls::LocalGameEnds(float value, int32_t currentSeed, int32_t oldSeed,
                                     const std::string& matchId, Answer callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto answered = std::make_shared<bool>(false);
    auto handler = [answered, callback](const std::string& reply) {
        *answered = true;
        if (callback) callback(reply != ERROR_TEXT);
    };
    Engine::Routine post = Post("a stored match end", "player/matches/" + Segment(matchId) + "/event",
                                ScoreBody(END, value, currentSeed, oldSeed), handler, true);
    Engine::Routine routine = ThenIfUnanswered(std::move(post), alive, answered, [callback] {
        if (callback) callback(false);
    });
    if (!Start("LocalGameEnds", std::move(routine)) && callback) callback(false);
}

// ---------------------------------------------------------------- results and challenges

void ServerMatchCalls::GetMatchResults(const std::string& matchId) {
    auto handler = [this](const std::string& reply) {
        std::optional<MatchEndData> result = Read<MatchEndData>(reply, "match result");
        if (!result) {
            Log::Show("ERROR GETTING MATCH RESULT", Log::LogType::ERROR);
            return;
        }
        DataManager* data = Data();
        if (data) data->SetLastMatchEndData(&*result);
        // Listeners get the data manager's own record when it has one. Otherwise they get the
        // local result, which lives only until this handler returns.
        EventsManager::MatchEnd(data && data->GetLastMatchEndData() ? data->GetLastMatchEndData() : &*result);
    };
    Start("GetMatchResults",
          Get("the match result", "player/matches/" + Segment(matchId), {}, true, std::move(handler)));
}

void ServerMatchCalls::GetTurnsChallenge(TurnsCallback callback, std::string callbackID,
                                         bool skipCheckConnection, std::string customGameId) {
    // The callbackID comes back unchanged with either outcome, so a caller with several requests
    // running can tell the answers apart.
    auto handler = [this, callback, callbackID](const std::string& reply) {
        std::optional<MatchEndDataList> list = Read<MatchEndDataList>(reply, "challenge turns");
        if (!list) {
            if (callback) callback(false, callbackID);
            Log::Show("ERROR GETTING CHALLENGE TURNS", Log::LogType::ERROR);
            return;
        }
        DataManager* data = Data();
        // A missing data manager or games facade only skips the storing; the callback still gets
        // true because the reply was read.
        if (GamesFacade* games = data ? data->GetGamesFacade() : nullptr) games->SetChallengeData(*list);
        if (callback) callback(true, callbackID);
    };
    Start("GetTurnsChallenge", Get("the challenge turns", "player/challenges/turns", {}, true,
                                   std::move(handler), skipCheckConnection, std::move(customGameId)));
}

void ServerMatchCalls::SendChallengeResponse(const std::string& matchId, bool accepted) {
    matchIsOpen = true;
    // The answer given is captured by value, as the event is raised after this method has
    // returned.
    auto handler = [accepted](const std::string& reply) {
        if (reply == ERROR_TEXT) {
            Log::Show("ERROR SENDING CHALLENGE RESPONSE", Log::LogType::ERROR);
            return;
        }
        EventsManager::Trigger_ChallengeResponseSent(accepted);
    };
    const ChallengeResponseData body{matchId, accepted ? ACCEPT : REFUSE};
    Start("SendChallengeResponse", Put("the challenge answer", "player/challenges/response",
                                       Engine::Json::ToJson(body), std::move(handler)));
}

void ServerMatchCalls::GetFinderOpponents(OpponentsCallback callback) {
    auto handler = [callback](const std::string& reply) {
        std::optional<FindOpponents> found = Read<FindOpponents>(reply, "opponents");
        if (!found) {
            if (callback) callback(nullptr, nullptr);
            Log::Show("ERROR GETTING OPPONENTS", Log::LogType::ERROR);
            return;
        }
        if (!callback) return;
        const std::vector<FindOpponentData>& matches = found->matches;
        // Both pointers point into the reply, which is gone once the callback returns, so a
        // receiver must copy what it keeps. One match gives the first and null; with three, the
        // third is not passed on.
        callback(matches.empty() ? nullptr : &matches[0], matches.size() < 2 ? nullptr : &matches[1]);
    };
    Start("GetFinderOpponents", Get("the opponents", "player/opponents", {}, false, std::move(handler)));
}

// ---------------------------------------------------------------- match video

void ServerMatchCalls::SendGameVideo(std::vector<std::uint8_t> video, const std::string& matchId,
                                     const std::string& playerId) {
    const SO_VedErireSettings* settings = zuvManager ? zuvManager->Settings() : nullptr;
    const std::string gameId = settings ? settings->Value.GameID : std::string();
    // The id must be longer than 10 characters because the first 10 are cut off below. One of
    // exactly 10 would leave an empty path segment.
    if (playerId.size() <= 10 || gameId.empty() || matchId.empty()) {
        Log::Show("ServerMatchCalls: the match video lacks a player, game or match id; it is not sent",
                  Log::LogType::WARNING);
        return;
    }
    // A null server manager gives an empty base and so stops below. VideoUpload relies on this and
    // uses the pointer without a check of its own.
    const std::string base = m_serverDataManager ? m_serverDataManager->BASE_S3_URL() : std::string();
    if (base.empty()) {
        Log::Show("ServerMatchCalls: no storage address for the match video", Log::LogType::ERROR);
        return;
    }
    // The base is joined to "games/" directly, so it has to end in its own slash. A player id of
    // 13 characters contributes its last 3.
    std::string url = base + "games/" + Segment(gameId) + "/matches/" + Segment(matchId) + "/players/" +
                      Segment(playerId.substr(10)) + "/video.mp4";
    Start("SendGameVideo", VideoUpload(std::move(url), std::move(video)));
}

Engine::Routine ServerMatchCalls::VideoUpload(std::string url, std::vector<std::uint8_t> video) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager::ResultCallback onReply = [alive](const std::string& text) {
        // The text is passed on unread, so a listener has to tell a failure from a success itself.
        if (!alive.expired()) EventsManager::VideoSentToServer(text);
    };
    Engine::Routine put =
        m_serverDataManager->AWSPutBytes(std::move(url), std::move(video), std::move(onReply));
    co_await std::move(put);
}

}  // namespace VEDErire
