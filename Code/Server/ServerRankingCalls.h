#pragma once

namespace VEDErire {

class ServerDataManager;

// The league and ranking endpoints, run through the manager's request routines.
class ServerRankingCalls {
public:
    explicit ServerRankingCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerRankingCalls(const ServerRankingCalls&) = delete;
    ServerRankingCalls& operator=(const ServerRankingCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
