#pragma once

#include <utility>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class ServerDataManager;

// The lobby's data source. Stands in until the play tab exists: it only announces the first load.
class PlayFacade {
public:
    explicit PlayFacade(ServerDataManager* server) : m_server(server) {}
    PlayFacade(const PlayFacade&) = delete;
    PlayFacade& operator=(const PlayFacade&) = delete;

    // Raised with true when the lobby's data is ready.
    Engine::Event<bool> DataUpdated;

    void InitialDataLoaded(bool success) {
        if (success) DataUpdated.Invoke(true);
    }

    // Loads the lobby's data (the player record with its matches) and raises DataUpdated with
    // the outcome.
    void GetPlayData();

    ServerDataManager* server() const { return m_server; }

    // The matches of the player record replace the kept ones; notify raises DataUpdated with true.
    void AddMatches(std::vector<BetDefinition> bets, bool notify) {
        m_matches = std::move(bets);
        if (notify) DataUpdated.Invoke(true);
    }
    const std::vector<BetDefinition>& Matches() const { return m_matches; }

    // The game's active tournaments replace the kept ones; notify raises DataUpdated with true.
    void AddTournaments(TournamentList list, bool notify) {
        m_tournaments = std::move(list);
        if (notify) DataUpdated.Invoke(true);
    }
    const TournamentList& Tournaments() const { return m_tournaments; }

private:
    ServerDataManager* m_server;
    std::vector<BetDefinition> m_matches;
    TournamentList m_tournaments;
};

}  // namespace VEDErire
