#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ServerDataManager;
class ZUVManager;

// The match endpoints: a match for a bet (plain, live video or challenge), the score events of a
// running game and its end, the check that restores a game, the result of a match, challenges and
// the opponents of the hot-match panel. Each operation starts its request routine on the app
// manager and returns at once; results come back through callbacks, the data manager and events.
class ServerMatchCalls {
public:
    static constexpr const char* SCORE = "SCORE";
    static constexpr const char* END = "END";
    static constexpr const char* ACCEPT = "A";
    static constexpr const char* REFUSE = "R";

    // One player of a match reply.
    struct PlayerFromMatch {
        std::string id;
        std::string nickname;
        int32_t avatarIdx = 0;
        std::string avatar;
        std::string avatarUrl;
        std::string country;
        int32_t playerLevel = 0;

        ZUV_RECORD(PlayerFromMatch, id, nickname, avatarIdx, avatar, avatarUrl, country, playerLevel)
    };

    // The reply of a match request.
    struct MatchResponse {
        std::string id;
        std::string status;
        std::string gameId;
        std::string token;
        std::string date;
        std::vector<PlayerFromMatch> players;
        bool chl = false;

        ZUV_RECORD(MatchResponse, id, status, gameId, token, date, players, chl)
    };

    struct MatchLiveResponse {
        MatchResponse matchResponse;
        MatchLiveBeginData matchLiveBeginData;

        ZUV_RECORD(MatchLiveResponse, matchResponse, matchLiveBeginData)
    };

    // The body of every match event.
    struct MatchScoreSend {
        std::string type;
        float score = 0;
        std::string date;
        int32_t seed = 0;
        int32_t old_seed = 0;

        ZUV_RECORD(MatchScoreSend, type, score, date, seed, old_seed)
    };

    struct BeginChallengeData {
        std::string playerId;
        std::string betId;

        ZUV_RECORD(BeginChallengeData, playerId, betId)
    };

    struct ChallengeResponseData {
        std::string matchId;
        std::string action;

        ZUV_RECORD(ChallengeResponseData, matchId, action)
    };

    struct RestoredGameData {
        int32_t secondsRemaining = 0;
        int32_t lastScore = 0;

        ZUV_RECORD(RestoredGameData, secondsRemaining, lastScore)
    };

    struct FindOpponents {
        std::vector<FindOpponentData> matches;

        ZUV_RECORD(FindOpponents, matches)
    };

    using Answer = std::function<void(bool)>;
    using LiveCallback = std::function<void(const std::optional<MatchLiveBeginData>&)>;
    using OpponentLiveCallback = std::function<void(const FindOpponentLiveData&)>;
    using TurnsCallback = std::function<void(bool, const std::string&)>;
    // Null for an opponent that is not there.
    using OpponentsCallback = std::function<void(const FindOpponentData*, const FindOpponentData*)>;

    explicit ServerMatchCalls(ServerDataManager* manager);
    ~ServerMatchCalls();
    ServerMatchCalls(const ServerMatchCalls&) = delete;
    ServerMatchCalls& operator=(const ServerMatchCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // --- matches
    // GET "player/matches/bet/{betId}"; always ends in DataManager::SetMatchData(match or none, true).
    void GetMatch(const std::string& betId);
    // The live-video match and its channel token; callback(none) on failure.
    void GetMatchLive(LiveCallback callback, const std::string& betId);
    // The live match's players and count-down; no callback on failure.
    void GetOpponentMatchLive(OpponentLiveCallback callback, const std::string& matchId);
    // Raises ZuvEvents::UpdateDataGameFromServer with the running match's remaining time and score.
    void GetMatchGameData();
    // POST "player/challenges"; ends in DataManager::SetMatchData(match or none, true).
    void ChallengeStart(const std::string& otherPlayerId, const std::string& betId);

    // --- score events
    // A running score of the current match ("SCORE").
    void PushPartialScore(float value, Answer callback);
    // The end of the current match ("END"), once per opened match: while no match is open nothing
    // is sent and nothing answers. callback(true) once the result is kept in the data manager.
    void LocalGameEnds(float value, Answer callback);
    // The end of a stored match with its stored seeds (the re-send at sign-in); the reply is not read.
    void LocalGameEnds(float value, int32_t currentSeed, int32_t oldSeed, const std::string& matchId,
                       Answer callback);

    // --- results and challenges
    // Keeps the match's result in the data manager and raises EventsManager::MatchEnd with it.
    void GetMatchResults(const std::string& matchId);
    void GetTurnsChallenge(TurnsCallback callback, std::string callbackID, bool skipCheckConnection = false,
                           std::string customGameId = {});
    void SendChallengeResponse(const std::string& matchId, bool accepted);
    void GetFinderOpponents(OpponentsCallback callback);
    // A recorded match video up to the storage bucket; raises EventsManager::VideoSentToServer.
    void SendGameVideo(std::vector<std::uint8_t> video, const std::string& matchId,
                       const std::string& playerId);

    // --- building blocks
    // The match of a reply: id, token, chl, the digits of the date, and the players when asked.
    static MatchBeginData MatchFromReply(const MatchResponse& reply, bool withPlayers);
    // Only the decimal digits of the text, in order.
    static std::string TokenDateFrom(std::string_view date);
    // The body of a match event, dated now (UTC, round-trip form with seven fractional digits).
    static std::string ScoreBody(const char* type, float value, int32_t seed, int32_t oldSeed);
    // "tutorial=True" while the scene "Tutorial" is the active one, else "tutorial=False".
    static std::string TutorialQuery();

    // The open-match flag: set when a match is asked for, cleared when its end is sent.
    bool matchIsOpen = false;

private:
    // Starts on the app manager; false (logged) when there is none to run it.
    bool Start(const char* name, Engine::Routine routine);
    // BASE_API_URL + path; empty without an address.
    std::string Url(const std::string& path) const;
    // A path segment from typed or server-sent text.
    static std::string Segment(const std::string& id);
    DataManager* Data() const;

    Engine::Routine Get(std::string what, std::string path, std::string query, bool releaseError,
                        std::function<void(const std::string&)> handler, bool skipCheckConnection = false,
                        std::string customGameId = {});
    Engine::Routine Post(std::string what, std::string path, std::string body,
                         std::function<void(const std::string&)> handler, bool loading);
    // The GET or POST of Get and Post, made once the address is known.
    using Request = std::function<Engine::Routine(ServerDataManager* server, std::string url,
                                                  std::function<void(const std::string&)> onReply)>;
    // Get and Post: the address check, the loading request and the log line of a call without an answer.
    Engine::Routine Send(std::string what, std::string path, std::function<void(const std::string&)> handler,
                         bool loading, Request request);
    Engine::Routine Put(std::string what, std::string path, std::string body,
                        std::function<void(const std::string&)> handler);
    Engine::Routine VideoUpload(std::string url, std::vector<std::uint8_t> video);

    void OnMatchReply(const std::string& reply, const char* failure, bool challenge);
    void OnEndReply(const std::string& reply, const Answer& callback);

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    ZUVManager* zuvManager = nullptr;
    // Handlers of requests in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
