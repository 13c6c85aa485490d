#pragma once

#include <map>
#include <string>

#include "Code/Server/MatchesPendingMessage.h"

namespace VEDErire {

class ServerDataManager;

// The in-app notifications. Stands in with the pending-match counters until the notification
// list joins.
class NotificationManager {
public:
    explicit NotificationManager(ServerDataManager* server) : m_server(server) {}
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // The pending matches that came with the player record, handled as the pushed message is:
    // the history count is kept, the per-game counters are replaced (empty game ids skipped),
    // then EventsManager::MatchEndSocketUpdate is raised.
    void LoadMatchesPendingByGetPlayerData(const MatchesPendingMessage& message);

    int pendingHistoryNotifications() const { return m_pendingHistoryNotifications; }
    const std::map<std::string, int>& pendingMatchesByGame() const { return m_pendingMatchesByGame; }

    // Whether an unread notification names the match or the tournament. No notification list is
    // kept yet, so nothing is pending.
    bool IsPendingMatch(const std::string& /*matchId*/) const { return false; }
    bool IsPendingTourn(const std::string& /*tournId*/) const { return false; }

private:
    ServerDataManager* m_server;
    int m_pendingHistoryNotifications = 0;
    std::map<std::string, int> m_pendingMatchesByGame;
};

}  // namespace VEDErire
