#pragma once

namespace VEDErire {

class ServerDataManager;

// The tournament endpoints, run through the manager's request routines.
class ServerTournamentCalls {
public:
    explicit ServerTournamentCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerTournamentCalls(const ServerTournamentCalls&) = delete;
    ServerTournamentCalls& operator=(const ServerTournamentCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
