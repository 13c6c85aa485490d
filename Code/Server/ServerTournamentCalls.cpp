/*
 * Runs the tournament requests and passes their results to the facades, the data manager, events
 * and callbacks. A public call fills a Handlers set, builds a path and gives a Get or Post routine
 * to Start; both routines wrap Send, which makes the request and picks the handler that fits the
 * outcome. A caller's failure can come from an error reply, from a request that ends without an
 * answer or from a routine that was not started, and each has its own branch. Requests in flight
 * watch m_alive and skip their handlers once this object is gone. A turn's calls run from GetTurn
 * through TurnStart and PushScore to an end call.
 */
#include "Code/Server/ServerTournamentCalls.h"

#include <cmath>
#include <optional>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMatchCalls.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

constexpr const char* ERROR_TEXT = ServerDataManager::ERROR;

template <class T>
std::optional<T> Read(const std::string& reply, const std::string& what) {
    return Endpoint::ReadRecordUnlessError<T>(reply, "ServerTournamentCalls", what);
}

// Changes the entries in place; each tournament sits inside its turn record, so the
// single-tournament helper is applied to tourn.
void SetTokenDates(TournamentEndDataList& list) {
    for (TournamentEndData& entry : list.items) ServerTournamentCalls::SetTokenDate(entry.tourn);
}

}  // namespace

// Without an app manager dataManager keeps its null default.
ServerTournamentCalls::ServerTournamentCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {
    if (zuvManager) dataManager = zuvManager->GetDataManager();
}

// m_alive is the last member and so the first destroyed; handlers of requests in flight see it
// expired before the other members go.
ServerTournamentCalls::~ServerTournamentCalls() = default;

// ---------------------------------------------------------------- helpers

DataManager* ServerTournamentCalls::Data() const {
    // Callers test the result for null before each use.
    return Endpoint::Data(dataManager);
}

std::string ServerTournamentCalls::Url(const std::string& path) const {
    return Endpoint::Url(m_serverDataManager, path);
}

std::string ServerTournamentCalls::Segment(const std::string& id) {
    return Endpoint::Escape(id);
}

std::string ServerTournamentCalls::TurnPath(const std::string& tournamentId, const std::string& turnId) {
    // Both ids are encoded separately, so only the slashes written here divide the path. Ids 7 and
    // 9 give "player/tourns/7/turns/9", to which callers add "/start", "/score/..." or "/end/...".
    return "player/tourns/" + Segment(tournamentId) + "/turns/" + Segment(turnId);
}

// A false result means that no handler will run, so callers that own a callback must answer it
// themselves.
bool ServerTournamentCalls::Start(const char* name, Engine::Routine routine) {
    return Endpoint::StartOnApp("ServerTournamentCalls", name, std::move(routine));
}

void ServerTournamentCalls::SetTokenDate(TournamentModeData& tournament) {
    tournament.tokenDate = ServerMatchCalls::TokenDateFrom(tournament.date);
}

// 150.f gives "150" and -0.f gives "0", while 12.5f goes to FromFloat. The bound of 16777216 (2 to
// the 24th) also keeps the cast within int32_t; NaN, infinities and larger whole values take the
// FromFloat way too.
std::string ServerTournamentCalls::ScoreText(float value) {
    // Whole scores within the exact range of a float print as integers, never in exponent form.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 16777216.f)
        return InvariantText::FromInt(static_cast<int32_t>(value));
    return InvariantText::FromFloat(value);
}

// The time is read when the body is built, before the routine is started, so it marks the call and
// not the moment of sending.
std::string ServerTournamentCalls::CallDateBody() {
    return Engine::Json::ToJson(CallDate{Engine::DateTime::UtcNow().ToRoundTrip()});
}

// ---------------------------------------------------------------- request routines

Engine::Routine ServerTournamentCalls::Get(std::string what, std::string path, Handlers handlers,
                                           bool loading, bool skipCheckConnection, std::string customGameId) {
    // The lambda is mutable because it moves customGameId out, which makes it good for one call;
    // Send calls it once.
    return Send(
        std::move(what), std::move(path), std::move(handlers), loading,
        [skipCheckConnection, customGameId = std::move(customGameId)](
            ServerDataManager* server, std::string url, std::function<void(const std::string&)> onReply,
            std::function<void()> onRepeated) mutable {
            return server->AWSGet(std::move(url), std::move(onReply), {}, {}, skipCheckConnection,
                                  std::move(onRepeated), std::move(customGameId), false, true, 0);
        });
}

// The transport's repeated signal is not passed on for a POST, so a repeated one ends in noAnswer.
// The body is moved out on use, so the request can be made only once.
Engine::Routine ServerTournamentCalls::Post(std::string what, std::string path, std::string body,
                                            Handlers handlers, bool loading) {
    return Send(std::move(what), std::move(path), std::move(handlers), loading,
                [body = std::move(body)](ServerDataManager* server, std::string url,
                                         std::function<void(const std::string&)> onReply,
                                         std::function<void()> /*onRepeated*/) mutable {
                    return server->AWSPost(std::move(url), std::move(body), std::move(onReply));
                });
}

Engine::Routine ServerTournamentCalls::Send(std::string what, std::string path, Handlers handlers,
                                            bool loading, Request request) {
    // Taken before the routine is suspended: after the await only locals and this weak_ptr are
    // used, since the object may be gone by then.
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    std::string url = Url(path);
    if (!server || url.empty()) {
        Log::Show("ServerTournamentCalls: no server address for " + what, Log::LogType::ERROR);
        // A missing address is delivered as an error reply, not through noAnswer, so the caller's
        // ordinary failure branch runs. This happens before the loading request, which leaves no
        // indicator to hide.
        handlers.reply(ERROR_TEXT);
        co_return;
    }
    if (loading) UIEvents::Trigger_ShowLoading();
    auto answered = std::make_shared<bool>(false);
    std::function<void(const std::string&)> handler = handlers.reply;
    // Marks the answer even when the object is gone; only the handler depends on alive.
    ServerDataManager::ResultCallback onReply = [alive, answered, handler](const std::string& text) {
        *answered = true;
        if (!alive.expired()) handler(text);
    };
    // Kept apart from answered so that three endings can be told apart: answered, already on its
    // way, and silent. Both flags live on the heap because the transport's callbacks hold them as
    // well.
    auto repeated = std::make_shared<bool>(false);
    Engine::Routine call =
        request(server, std::move(url), std::move(onReply), [repeated] { *repeated = true; });
    co_await std::move(call);
    // A repeated call without its own handler falls through to the next branch and counts as
    // unanswered.
    if (!alive.expired() && !*answered && *repeated && handlers.repeated) {
        handlers.repeated();
    } else if (!alive.expired() && !*answered) {
        Log::Show(
            "ServerTournamentCalls: " + what + " gave no answer (a repeated call, no session or maintenance)",
            Log::LogType::WARNING);
        if (handlers.noAnswer) handlers.noAnswer();
    }
    // Depends only on the routine's own flag, so the loading request made above is closed even if
    // the object was destroyed meanwhile.
    if (loading) UIEvents::Trigger_HideLoading(false);
}

// ---------------------------------------------------------------- lists

void ServerTournamentCalls::GetTournamentList(ListCallback callback, std::string callbackID) {
    Handlers handlers;
    // The callback is copied into the lambdas, which leaves the function's own copy usable if
    // Start returns false.
    handlers.reply = [this, callback, callbackID](const std::string& reply) {
        std::optional<TournamentList> list = Read<TournamentList>(reply, "active tournaments");
        if (!list) {
            Log::Show("ERROR GETTING TOURNAMENTS", Log::LogType::ERROR);
            if (callback) callback(false, callbackID);
            return;
        }
        // The seed dates are filled in before the list is moved into the facade, so the facade
        // never holds these entries without them.
        for (TournamentModeData& tournament : list->items) SetTokenDate(tournament);
        DataManager* data = Data();
        if (PlayFacade* play = data ? data->GetPlayFacade() : nullptr)
            play->AddTournaments(std::move(*list), false);
        // Comes after the facade has been given the list, so the caller can read the new
        // tournaments from it.
        if (callback) callback(true, callbackID);
    };
    handlers.noAnswer = [callback, callbackID] {
        if (callback) callback(false, callbackID);
    };
    // A second load close behind the first: the first one's answer serves both.
    handlers.repeated = [] {
        Log::Show("ServerTournamentCalls: the active tournaments are already on their way");
    };
    // Start must stand first in this condition: with the callback tested first, an empty callback
    // would keep the request from being made.
    if (!Start("GetTournamentList", Get("the active tournaments", "game/tourns/actives", handlers, false)) &&
        callback)
        callback(false, callbackID);
}

void ServerTournamentCalls::GetTournamentByCode(const std::string& code, ListCallback callback) {
    Handlers handlers;
    handlers.reply = [callback](const std::string& reply) {
        if (reply == ERROR_TEXT) {
            if (callback) callback(false, ERROR_TEXT);
            Log::Show("ERROR GETTING TOURNAMENT BY CODE", Log::LogType::ERROR);
            return;
        }
        // The reply is passed on unparsed; true means only that it was not the error text.
        if (callback) callback(true, reply);
    };
    handlers.noAnswer = [callback] {
        if (callback) callback(false, ERROR_TEXT);
    };
    // The code is typed by the player: it goes into the path encoded.
    if (!Start("GetTournamentByCode",
               Get("the tournament code", "player/tourns/code/add/" + Segment(code), handlers, true)) &&
        callback)
        callback(false, ERROR_TEXT);
}

void ServerTournamentCalls::GetTournament(const std::string& tournamentId) {
    Handlers handlers;
    // Captures nothing, as the result leaves through an event. Without a noAnswer handler, a
    // silent request ends with just the warning from Send.
    handlers.reply = [](const std::string& reply) {
        std::optional<TournamentModeData> tournament = Read<TournamentModeData>(reply, "tournament");
        if (!tournament) {
            Log::Show("ERROR GETTING TOURNAMENT", Log::LogType::ERROR);
            return;
        }
        SetTokenDate(*tournament);
        EventsManager::Trigger_TournamentLoaded(*tournament);
    };
    Start("GetTournament", Get("the tournament", "game/tourns/" + Segment(tournamentId), handlers, true));
}

void ServerTournamentCalls::GetResults(const std::string& tournamentId) {
    Handlers handlers;
    handlers.reply = [](const std::string& reply) {
        std::optional<TournamentScoreData> scores = Read<TournamentScoreData>(reply, "tournament players");
        if (!scores) {
            Log::Show("ERROR GETTING TOURNAMENT RESULTS", Log::LogType::ERROR);
            return;
        }
        EventsManager::Trigger_TournamentScore(*scores);
    };
    Start("GetResults",
          Get("the tournament players", "game/tourns/" + Segment(tournamentId) + "/players", handlers, true));
}

void ServerTournamentCalls::GetHistoryTournaments(ListCallback callback, std::string callbackID,
                                                  bool skipCheckConnection, std::string customGameId) {
    Handlers handlers;
    handlers.reply = [this, callback, callbackID](const std::string& reply) {
        std::optional<TournamentEndDataList> list = Read<TournamentEndDataList>(reply, "tournament history");
        if (!list) {
            Log::Show("ERROR GETTING TOURNAMENTS HISTORY", Log::LogType::ERROR);
        } else {
            SetTokenDates(*list);
            DataManager* data = Data();
            if (GamesFacade* games = data ? data->GetGamesFacade() : nullptr)
                games->SetTournamentHistoryData(std::move(*list));
        }
        // Runs for a read list and for a failed one. After a failure the facade has not been
        // touched and keeps what it had.
        if (callback) callback(true, callbackID);
    };
    // Silence also counts as answered here, as does a routine that was not started; GetActiveTurns
    // reports false in both cases.
    handlers.noAnswer = [callback, callbackID] {
        if (callback) callback(true, callbackID);
    };
    if (!Start("GetHistoryTournaments", Get("the tournament history", "player/tourns", handlers, false,
                                            skipCheckConnection, std::move(customGameId))) &&
        callback)
        callback(true, callbackID);
}

void ServerTournamentCalls::GetActiveTurns(ListCallback callback, std::string callbackID,
                                           bool skipCheckConnection, std::string customGameId) {
    Handlers handlers;
    handlers.reply = [this, callback, callbackID](const std::string& reply) {
        // Only the size: the reply carries the player's data.
        if (reply != ERROR_TEXT)
            Log::Show("ServerTournamentCalls: active turns answered " + std::to_string(reply.size()) +
                      " bytes");
        // An error reply fails here too, so it takes the same branch as text that cannot be read.
        std::optional<TournamentEndDataList> list = Read<TournamentEndDataList>(reply, "active turns");
        if (!list) {
            if (callback) callback(false, callbackID);
            Log::Show("ERROR GETTING ACTIVE TURNS", Log::LogType::ERROR);
            return;
        }
        // Must come before the move below, which leaves the local list without usable entries.
        SetTokenDates(*list);
        DataManager* data = Data();
        if (GamesFacade* games = data ? data->GetGamesFacade() : nullptr)
            games->SetTournamentsActiveTourns(std::move(*list));
        if (callback) callback(true, callbackID);
    };
    handlers.noAnswer = [callback, callbackID] {
        if (callback) callback(false, callbackID);
    };
    if (!Start("GetActiveTurns", Get("the active turns", "player/tourns/turns/actives", handlers, false,
                                     skipCheckConnection, std::move(customGameId))) &&
        callback)
        callback(false, callbackID);
}

// ---------------------------------------------------------------- a turn

void ServerTournamentCalls::GetTurn(const std::string& tournamentId) {
    Handlers handlers;
    handlers.reply = [this](const std::string& reply) {
        std::optional<TournamentEndData> turn = Read<TournamentEndData>(reply, "turn");
        if (!turn) {
            Log::Show("ERROR GETTING TOURNAMENT TURN", Log::LogType::ERROR);
            return;
        }
        SetTokenDate(turn->tourn);
        // Before the event: its handlers already use the turn's id.
        if (DataManager* data = Data()) data->turnId = turn->id;
        EventsManager::Trigger_TournamentRegistered(*turn);
    };
    // The body is an empty JSON object; unlike the start, score and end requests, this one carries
    // no call date.
    Start("GetTurn",
          Post("the turn", "game/tourns/" + Segment(tournamentId) + "/turn", "{}", handlers, true));
}

void ServerTournamentCalls::TurnStart(const std::string& tournamentId, const std::string& turnId) {
    // Cleared before the request goes out, so an earlier turn's failed end does not carry over,
    // whatever the server answers to this start.
    if (DataManager* data = Data()) data->errorEndingTournament = false;
    Handlers handlers;
    handlers.reply = [this, tournamentId, turnId](const std::string& reply) {
        if (reply == ERROR_TEXT) {
            Log::Show("ERROR STARTING TOURNAMENT TURN", Log::LogType::ERROR);
            return;
        }
        // The ids are stored only once the server has accepted the start; a failed start leaves
        // the previous ones in place. They are set before the event so that its listeners find the
        // new turn.
        if (DataManager* data = Data()) {
            data->tournamentId = tournamentId;
            data->turnId = turnId;
        }
        EventsManager::Trigger_TournamentTurnBegin();
    };
    Start("TurnStart",
          Post("the turn start", TurnPath(tournamentId, turnId) + "/start", CallDateBody(), handlers, true));
}

void ServerTournamentCalls::PushScore(const std::string& tournamentId, const std::string& turnId, float value,
                                      Answer callback) {
    Handlers handlers;
    handlers.reply = [callback](const std::string& reply) {
        // Any reply other than the error text counts as success; its content is not read.
        const bool success = reply != ERROR_TEXT;
        if (callback) callback(success);
        Log::Show(success ? "ServerTournamentCalls: turn score sent" : "ERROR SENDING TOURNAMENT SCORE",
                  success ? Log::LogType::MESSAGE : Log::LogType::ERROR);
    };
    handlers.noAnswer = [callback] {
        if (callback) callback(false);
    };
    // A score of 150 goes out as ".../score/150". No loading indicator is requested, so a running
    // score does not cover the game.
    if (!Start("PushScore",
               Post("a turn score", TurnPath(tournamentId, turnId) + "/score/" + Segment(ScoreText(value)),
                    CallDateBody(), handlers, false)) &&
        callback)
        callback(false);
}

// The name only labels the routine for Start; path, body and handling are the same for both
// entries.
void ServerTournamentCalls::PostTurnEnd(const char* name, const std::string& tournamentId,
                                        const std::string& turnId, float value, Answer callback) {
    Handlers handlers;
    handlers.reply = [callback](const std::string& reply) {
        if (reply == ERROR_TEXT) Log::Show("ERROR ENDING TOURNAMENT TURN", Log::LogType::ERROR);
        // Together with noAnswer and the check after Start, this gives the caller a result for an
        // error reply, a silent request and a routine that never ran.
        if (callback) callback(reply != ERROR_TEXT);
    };
    // The data manager waits for this answer: a request that ends without one is a failed end.
    handlers.noAnswer = [callback] {
        if (callback) callback(false);
    };
    // The score is part of the path and the body holds only the call date, so a stored score sent
    // later carries the date of the resend.
    if (!Start(name,
               Post("the turn end", TurnPath(tournamentId, turnId) + "/end/" + Segment(ScoreText(value)),
                    CallDateBody(), handlers, false)) &&
        callback)
        callback(false);
}

void ServerTournamentCalls::TurnEnd(const std::string& tournamentId, const std::string& turnId, float value,
                                    Answer callback) {
    PostTurnEnd("TurnEnd", tournamentId, turnId, value, std::move(callback));
}

// Takes the ids from the caller, not from the data manager, so it can end a turn other than the
// current one.
void ServerTournamentCalls::SendTournamentTurnEnd(const std::string& tournamentId, const std::string& turnId,
                                                  float value, Answer callback) {
    PostTurnEnd("SendTournamentTurnEnd", tournamentId, turnId, value, std::move(callback));
}

}  // namespace VEDErire
