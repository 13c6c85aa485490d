#pragma once

namespace VEDErire {

class ServerDataManager;

// The loyalty, rewards and market endpoints, run through the manager's request routines.
class ServerLoyaltyCalls {
public:
    explicit ServerLoyaltyCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerLoyaltyCalls(const ServerLoyaltyCalls&) = delete;
    ServerLoyaltyCalls& operator=(const ServerLoyaltyCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
