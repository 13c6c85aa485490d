#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ServerDataManager;
class ZUVManager;
struct MatchEndDataList;

// The player's match history for the my-games lists.
class ServerGameHistoryCalls {
public:
    // (success, callback id)
    using HistoryCallback = std::function<void(bool, const std::string&)>;

    explicit ServerGameHistoryCalls(ServerDataManager* manager);
    ~ServerGameHistoryCalls();
    ServerGameHistoryCalls(const ServerGameHistoryCalls&) = delete;
    ServerGameHistoryCalls& operator=(const ServerGameHistoryCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // GET "player/matches/"; on success every match gets its game date and the list goes to
    // DataManager::SetMatchHistory. A failure leaves the kept history as it was.
    void RefreshGamesHistory(HistoryCallback callback, std::string callbackId,
                             bool skipCheckConnection = false, std::string customGameId = {});

    // Each match's game date: its `updated` text up to its first ".", read as a round-trip date
    // (a text without "." is read whole).
    static void SetGameDates(MatchEndDataList& list);

private:
    Engine::Routine HistoryRoutine(HistoryCallback callback, std::string callbackId, bool skipCheckConnection,
                                   std::string customGameId);

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    ZUVManager* zuvManager = nullptr;
    // Routines in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
