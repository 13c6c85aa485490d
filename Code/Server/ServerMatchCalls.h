#pragma once

namespace VEDErire {

class ServerDataManager;

// The match (bets, match events, challenges) endpoints, run through the manager's request routines.
class ServerMatchCalls {
public:
    explicit ServerMatchCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerMatchCalls(const ServerMatchCalls&) = delete;
    ServerMatchCalls& operator=(const ServerMatchCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
