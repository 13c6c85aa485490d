#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ServerDataManager;
class ZUVManager;
struct TournamentModeData;

// The tournament and event endpoints: the game's active tournaments, joining one by code, one
// tournament and its score board, the player's history and open turns, and the life of a turn
// (get it, start it, push running scores, end it). Each operation starts its request routine on
// the app manager and returns at once; results come back through callbacks, the data manager
// and the tournament events.
class ServerTournamentCalls {
public:
    // The body of the turn requests: the moment of the call.
    struct CallDate {
        std::string date;

        ZUV_RECORD(CallDate, date)
    };

    // (success, callback id) for the list loads; (success, reply text or "ERROR") for the code.
    using ListCallback = std::function<void(bool, const std::string&)>;
    using Answer = std::function<void(bool)>;

    explicit ServerTournamentCalls(ServerDataManager* manager);
    ~ServerTournamentCalls();
    ServerTournamentCalls(const ServerTournamentCalls&) = delete;
    ServerTournamentCalls& operator=(const ServerTournamentCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // --- lists
    // GET "game/tourns/actives"; the list goes to the play facade.
    void GetTournamentList(ListCallback callback, std::string callbackID);
    // GET "player/tourns/code/add/{code}"; the raw reply goes to the caller, who reads it.
    void GetTournamentByCode(const std::string& code, ListCallback callback);
    // GET "game/tourns/{id}"; raises EventsManager::OnTournamentLoaded.
    void GetTournament(const std::string& tournamentId);
    // GET "game/tourns/{id}/players"; raises EventsManager::OnTournamentScore.
    void GetResults(const std::string& tournamentId);
    // GET "player/tourns"; the list goes to the games facade. The callback always gets true: the
    // facade counts a failed load as answered.
    void GetHistoryTournaments(ListCallback callback, std::string callbackID,
                               bool skipCheckConnection = false, std::string customGameId = {});
    // GET "player/tourns/turns/actives"; the list goes to the games facade.
    void GetActiveTurns(ListCallback callback, std::string callbackID, bool skipCheckConnection = false,
                        std::string customGameId = {});

    // --- a turn
    // POST "game/tourns/{id}/turn"; keeps the turn's id in the data manager, then raises
    // EventsManager::OnTournamentRegistered.
    void GetTurn(const std::string& tournamentId);
    // POST ".../turns/{turnId}/start"; keeps both ids in the data manager, then raises
    // EventsManager::OnTournamentTurnBegin.
    void TurnStart(const std::string& tournamentId, const std::string& turnId);
    // POST ".../turns/{turnId}/score/{value}", a running score.
    void PushScore(const std::string& tournamentId, const std::string& turnId, float value, Answer callback);
    // POST ".../turns/{turnId}/end/{value}", at the end of a game.
    void TurnEnd(const std::string& tournamentId, const std::string& turnId, float value, Answer callback);
    // The same end, for a score stored on the device and sent again at sign-in.
    void SendTournamentTurnEnd(const std::string& tournamentId, const std::string& turnId, float value,
                               Answer callback);

    // --- building blocks
    // The tournament's seed date: the digits of its date, in order.
    static void SetTokenDate(TournamentModeData& tournament);
    // A score as it goes into a path: a whole score as plain digits ("150"), else the shortest
    // text that reads back to the same float, with "." as the decimal point.
    static std::string ScoreText(float value);
    // A CallDate of now (UTC, round-trip form with seven fractional digits), as JSON.
    static std::string CallDateBody();

private:
    // What a request routine does with the transport's outcome. A request that ended without
    // an answer (a repeated call, no session, maintenance) reaches noAnswer, when given.
    struct Handlers {
        std::function<void(const std::string&)> reply;
        std::function<void()> noAnswer;
        // The same call is already on its way and answers for this one; noAnswer when unset.
        std::function<void()> repeated;
    };

    bool Start(const char* name, Engine::Routine routine);
    std::string Url(const std::string& path) const;
    // A path segment from typed or server-sent text.
    static std::string Segment(const std::string& id);
    static std::string TurnPath(const std::string& tournamentId, const std::string& turnId);
    DataManager* Data() const;

    Engine::Routine Get(std::string what, std::string path, Handlers handlers, bool loading,
                        bool skipCheckConnection = false, std::string customGameId = {});
    Engine::Routine Post(std::string what, std::string path, std::string body, Handlers handlers,
                         bool loading);
    // The GET or POST of Get and Post, made once the address is known.
    using Request = std::function<Engine::Routine(ServerDataManager* server, std::string url,
                                                  std::function<void(const std::string&)> onReply,
                                                  std::function<void()> onRepeated)>;
    // Get and Post: the address check, the loading request and the log line of a call without an answer.
    Engine::Routine Send(std::string what, std::string path, Handlers handlers, bool loading,
                         Request request);
    // The turn's end, for both entries.
    void PostTurnEnd(const char* name, const std::string& tournamentId, const std::string& turnId,
                     float value, Answer callback);

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    ZUVManager* zuvManager = nullptr;
    // Handlers of requests in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
