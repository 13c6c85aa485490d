#pragma once

namespace VEDErire {

class ServerDataManager;

// The in-app notification endpoints, run through the manager's request routines.
class ServerNotificationsCalls {
public:
    explicit ServerNotificationsCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerNotificationsCalls(const ServerNotificationsCalls&) = delete;
    ServerNotificationsCalls& operator=(const ServerNotificationsCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
