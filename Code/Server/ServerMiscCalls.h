#pragma once

namespace VEDErire {

class ServerDataManager;

// The games, configuration and service endpoints, run through the manager's request routines.
class ServerMiscCalls {
public:
    explicit ServerMiscCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerMiscCalls(const ServerMiscCalls&) = delete;
    ServerMiscCalls& operator=(const ServerMiscCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
