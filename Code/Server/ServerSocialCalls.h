#pragma once

namespace VEDErire {

class ServerDataManager;

// The friends and challenges endpoints, run through the manager's request routines.
class ServerSocialCalls {
public:
    explicit ServerSocialCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerSocialCalls(const ServerSocialCalls&) = delete;
    ServerSocialCalls& operator=(const ServerSocialCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

private:
    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
