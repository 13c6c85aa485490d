#pragma once

namespace VEDErire {

class ServerDataManager;

// The game-history endpoints, run through the manager's request routines.
class ServerGameHistoryCalls {
public:
    explicit ServerGameHistoryCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerGameHistoryCalls(const ServerGameHistoryCalls&) = delete;
    ServerGameHistoryCalls& operator=(const ServerGameHistoryCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
