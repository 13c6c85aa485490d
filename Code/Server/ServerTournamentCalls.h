#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Log.h"

namespace VEDErire {

class ServerDataManager;

// The tournament endpoints, run through the manager's request routines.
class ServerTournamentCalls {
public:
    explicit ServerTournamentCalls(ServerDataManager* manager) : m_serverDataManager(manager) {}
    ServerTournamentCalls(const ServerTournamentCalls&) = delete;
    ServerTournamentCalls& operator=(const ServerTournamentCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // Stand-ins until the tournament endpoints are built: a turn's score or end is not delivered,
    // so each answers false and the caller keeps the score stored.
    void PushScore(const std::string& /*tournamentId*/, const std::string& /*turnId*/, float /*value*/,
                   std::function<void(bool)> callback) {
        NotDelivered("a turn's score", callback);
    }
    void TurnEnd(const std::string& /*tournamentId*/, const std::string& /*turnId*/, float /*value*/,
                 std::function<void(bool)> callback) {
        NotDelivered("a turn's end", callback);
    }
    void SendTournamentTurnEnd(const std::string& /*tournamentId*/, const std::string& /*turnId*/,
                               float /*value*/, std::function<void(bool)> callback) {
        NotDelivered("a stored turn's end", callback);
    }

private:
    static void NotDelivered(const char* what, const std::function<void(bool)>& callback) {
        Engine::Debug::LogWarning(std::string("ServerTournamentCalls: ") + what +
                                  " cannot be sent yet; it stays stored");
        if (callback) callback(false);
    }

    ServerDataManager* m_serverDataManager;
};

}  // namespace VEDErire
