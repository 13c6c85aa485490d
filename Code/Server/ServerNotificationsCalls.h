#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Account/NotificationData.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class NotificationManager;
class ServerDataManager;
class ZUVManager;

// The in-app notification endpoints, run through the manager's request routines: the unread list
// into the notification manager, and the read marks. Each operation starts one routine on the app
// manager and returns at once.
class ServerNotificationsCalls {
public:
    // The reply of the list.
    struct NotificationsFeed {
        std::vector<NotificationData> items;

        ZUV_RECORD(NotificationsFeed, items)
    };
    // The body of a read mark: the notification ids.
    struct SetRead {
        std::vector<std::string> items;

        ZUV_RECORD(SetRead, items)
    };

    static constexpr const char* NOTIFICATIONS_PATH = "player/notifications";
    static constexpr const char* READ_PATH = "player/notifications/readed";
    static constexpr const char* LOADED_NOTICE = "notificationsLoaded";

    explicit ServerNotificationsCalls(ServerDataManager* manager);
    ~ServerNotificationsCalls();
    ServerNotificationsCalls(const ServerNotificationsCalls&) = delete;
    ServerNotificationsCalls& operator=(const ServerNotificationsCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // Replaces the manager's list with the unread notifications of the kept kinds; callback(false)
    // after a failure, which leaves the list as it was. With a callback a success also posts the
    // dispatcher notice "notificationsLoaded".
    void UpdateNotifications(std::function<void(bool)> callback);
    // Marks every listed notification read, or only the match-related ones; the list is empty
    // afterwards whatever the answer.
    void SetAllNotificationsAsRead(bool onlyMatchesNotifications);
    void SetSingleNotificationsAsRead(const std::string& id);
    // The notification with its kind set from its `type`, or nothing for a kind the app does not show.
    static std::optional<NotificationData> CreateNotification(NotificationData notification);

private:
    NotificationManager* Notifications() const;
    void Start(const char* name, Engine::Routine routine);
    Engine::Routine UpdateRoutine(std::function<void(bool)> callback);
    Engine::Routine ReadAllRoutine(bool onlyMatchesNotifications);
    Engine::Routine ReadSingleRoutine(std::string id);
    // The PUT of one read mark; ends one frame after its answer.
    Engine::Routine ReadMark(std::vector<std::string> ids);

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    Engine::Ref<ZUVManager> zuvManager;
    // Routines in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
