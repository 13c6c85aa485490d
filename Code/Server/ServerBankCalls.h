#pragma once

namespace VEDErire {

class ServerDataManager;

// The deposit, payment, payout, transaction and bonus endpoints, run through the manager's request routines.
class ServerBankCalls {
public:
    explicit ServerBankCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerBankCalls(const ServerBankCalls&) = delete;
    ServerBankCalls& operator=(const ServerBankCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
