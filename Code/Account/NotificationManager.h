#pragma once

#include "Code/Account/NotificationData.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class ServerDataManager;

// The model of the player's in-app notifications. Stands in for the notifications screen's manager
// with what the notification endpoints fill: the list and its update event.
class NotificationManager {
public:
    explicit NotificationManager(ServerDataManager* /*server*/) {}
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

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
};

}  // namespace VEDErire
