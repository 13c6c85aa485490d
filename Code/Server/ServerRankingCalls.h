#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Server/ErrorManager.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ServerDataManager;
class ZUVManager;
struct LeaguesData;
struct RankingEndData;

// The league endpoints: the ranking, the current season's metadata and the season-end award.
class ServerRankingCalls {
public:
    static constexpr const char* PLAYERS_LIMIT_QUERY = "playersLimit=500";

    // No error on success; the localized error of a failure.
    using RankingCallback = std::function<void(const std::optional<FullLocalizedError>&)>;
    using BlockedCallback = std::function<void()>;
    // Null on failure.
    using LeaguesCallback = std::function<void(const LeaguesData*)>;
    using RankingEndCallback = std::function<void(const RankingEndData*)>;

    explicit ServerRankingCalls(ServerDataManager* manager);
    ~ServerRankingCalls();
    ServerRankingCalls(const ServerRankingCalls&) = delete;
    ServerRankingCalls& operator=(const ServerRankingCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // GET "leagues/ranking" of real money (m_isReal) or practice money; on success the ranking,
    // with its end time, goes to DataManager::SetRanking. A failure stores nothing. A repeat
    // within a second is dropped and answered through callbackBlocked.
    void GetRanking(RankingCallback callbackFunction, bool m_isReal, bool isOnlyGameLeague,
                    BlockedCallback callbackBlocked = {}, std::string customGameId = {});
    // GET "leagues/getCurrentMetadata" for GetGameId().
    void GetDataLeagues(LeaguesCallback callbackFunction);
    // GET "player/rank/end/award".
    void GetRankingEnd(RankingEndCallback callbackFunction);

    // The game of the league metadata: in a multi-game build the selected game, else the general
    // app; in a single-game build the build's game.
    std::string GetGameId() const;
    // The game of a ranking request (see GetRanking).
    std::string RankingGameId(bool isOnlyGameLeague, const std::string& customGameId) const;

private:
    Engine::Routine RankingRoutine(RankingCallback callbackFunction, bool isReal,
                                   BlockedCallback callbackBlocked, std::string gameId);
    Engine::Routine DataLeaguesRoutine(LeaguesCallback callbackFunction);
    Engine::Routine RankingEndRoutine(RankingEndCallback callbackFunction);
    bool Start(const char* name, Engine::Routine routine);
    std::string Url(const char* path) const;
    DataManager* Data() const;
    FullLocalizedError NoAnswerError() const;
    FullLocalizedError UnreadableReplyError() const;

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    ZUVManager* zuvManager = nullptr;
    // Routines in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
