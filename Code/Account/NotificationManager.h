#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Code/Account/NotificationData.h"
#include "Code/Server/MatchesPendingMessage.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class IMessage;
class ServerDataManager;
class WebsocketsWrapper;

// The player's unread in-app notifications as the server lists them, the pending-match counts the
// navigation badges show, and the one notice shown on its own: a rejected payout or a season pass
// that could not renew, as a popup whose single button leads to the screen that fixes it.
class NotificationManager {
public:
    using Kind = NotificationData::NotificationType;

    explicit NotificationManager(ServerDataManager* server);
    ~NotificationManager();
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // Reloads the unread list; OnNotificationsUpdated after a success.
    void Refresh();
    // Keeps the continuation (may be none) and reloads: a payout or season-pass notice is shown as
    // its popup, anything else runs the continuation.
    void GetNotificationOnDemand(std::function<void()> callback);
    // The popup of the first payout or season-pass notice with exactly one button, or the kept
    // continuation when none qualifies.
    void ShowNotification();

    // Adds to the list, making one when there is none; an id already listed is not added again.
    void AddNotification(const NotificationData& notification);
    // Empties the list when there is one.
    void ClearNotifications();
    void SetNotifications(NotificationListData notifications);
    const NotificationListData& GetNotifications() const { return m_notifications; }

    bool PendingNotifications() const;
    bool HasPendingNotificationsOfType(Kind kind) const;
    // A MATCH or CHALLENGE notice names the match.
    bool IsPendingMatch(const std::string& matchId) const;
    // A TOURN_REWARD or TOURN_CHANGED notice names the tournament.
    bool IsPendingTourn(const std::string& tournId) const;
    // Marks all listed notices read (or only the match and tournament ones); the list is empty after.
    void SetAllNotificationsRead(bool onlyMatchesNotifications);

    int GetPendingHistoryNotifications() const { return _pendingHistoryNotifications; }
    int GetGameNotifications(const std::string& gameId) const;
    // Takes the game's count off the history count and forgets the game; raises nothing.
    void RemoveGameNotifications(const std::string& gameId);
    // The pending matches that came with the player record, handled as a pushed one but marked as
    // not from the socket.
    void LoadMatchesPendingByGetPlayerData(MatchesPendingMessage message);

    // Older names of the counts.
    int pendingHistoryNotifications() const { return _pendingHistoryNotifications; }
    const std::map<std::string, int>& pendingMatchesByGame() const { return _pendingNotificationsByGame; }

    // Hears the push channel on every connect (none stops listening). The data manager hands it
    // over when its channel is made.
    void ListenToPushChannel(WebsocketsWrapper* websockets);
    void OnWebSocketsConnected();
    void OnWebSocketsDisconnected();
    // A pushed "matchesPending".
    void OnMatchesPendingReceived(const IMessage& message);

    // The popup's buttons.
    void OnNotificationClick();
    void OnNotificationClose();

    // Raised when the list was replaced or reloaded.
    Engine::Event<> OnNotificationsUpdated;

    // The loaded unread notifications, in server order.
    NotificationListData m_notifications;

private:
    void ApplyPendingMatches(const MatchesPendingMessage& message);
    void OnRefreshMessage(const IMessage& message);
    void AddMessageListeners();
    void RemoveMessageListeners();
    void OnUserLogged();
    void OnDemandAnswered(bool success);
    void RunKeptCallback() const;
    WebsocketsWrapper* Push() const;

    ServerDataManager* m_serverDataManager;
    WebsocketsWrapper* m_websockets = nullptr;
    std::weak_ptr<const void> m_websocketsAlive;
    std::function<void()> _callbackNotShowingNotification;
    std::string _viewToOpenOnClick;
    int _pendingHistoryNotifications = 0;
    std::map<std::string, int> _pendingNotificationsByGame;
    Engine::Event<>::Id m_userLoggedId = 0;
    // Answers arriving after the manager is gone check this.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
