#pragma once

#include <map>
#include <string>
#include <utility>

#include "Code/Account/NotificationData.h"
#include "Code/Server/MatchesPendingMessage.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class IMessage;
class ServerDataManager;
class WebsocketsWrapper;

// The in-app notifications: the list the notification endpoints fill, and the pending-match
// counters.
class NotificationManager {
public:
    explicit NotificationManager(ServerDataManager* server) : m_server(server) {}
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // The pending matches that came with the player record, handled as the pushed message is:
    // the history count is kept, the per-game counters are replaced (empty game ids skipped),
    // then EventsManager::MatchEndSocketUpdate is raised.
    void LoadMatchesPendingByGetPlayerData(const MatchesPendingMessage& message);

    // Hears the pushed pending matches on every connect of the channel (none stops listening).
    void ListenToPushChannel(WebsocketsWrapper* websockets);
    void OnWebSocketsConnected();
    void OnWebSocketsDisconnected();
    // A pushed "matchesPending", handled as the player record's.
    void OnMatchesPendingReceived(const IMessage& message);

    int pendingHistoryNotifications() const { return m_pendingHistoryNotifications; }
    const std::map<std::string, int>& pendingMatchesByGame() const { return m_pendingMatchesByGame; }

    // Raised when the whole list is replaced.
    Engine::Event<> OnNotificationsUpdated;

    // Adds to the list, making one when there is none.
    void AddNotification(const NotificationData& notification) {
        if (!m_notifications.items) m_notifications.items.emplace();
        m_notifications.items->push_back(notification);
    }
    // Empties the list when there is one.
    void ClearNotifications() {
        if (m_notifications.items) m_notifications.items->clear();
    }
    void SetNotifications(NotificationListData notifications) {
        m_notifications = std::move(notifications);
        OnNotificationsUpdated.Invoke();
    }

    NotificationListData m_notifications;

    // Whether an unread notification names the match or the tournament. No notification list is
    // kept yet, so nothing is pending.
    bool IsPendingMatch(const std::string& /*matchId*/) const { return false; }
    bool IsPendingTourn(const std::string& /*tournId*/) const { return false; }

private:
    ServerDataManager* m_server;
    int m_pendingHistoryNotifications = 0;
    std::map<std::string, int> m_pendingMatchesByGame;
    WebsocketsWrapper* m_websockets = nullptr;
};

}  // namespace VEDErire
