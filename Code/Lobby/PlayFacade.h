#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class ServerDataManager;

// The lobby's data source: the bets and tournaments of the game, and the play modes built from
// them, by section.
class PlayFacade {
public:
    using CodeCallback = std::function<void(bool success, std::shared_ptr<TournamentModeData> record)>;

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
        RebuildSections();
        if (notify) DataUpdated.Invoke(true);
    }
    const std::vector<BetDefinition>& Matches() const { return m_matches; }

    // The game's active tournaments replace the kept ones; notify raises DataUpdated with true.
    void AddTournaments(TournamentList list, bool notify) {
        m_tournaments = std::move(list);
        RebuildSections();
        if (notify) DataUpdated.Invoke(true);
    }
    const TournamentList& Tournaments() const { return m_tournaments; }

    // Joins the tournament or event of a typed code: on success its mode is added to its section,
    // DataUpdated is raised and the callback gets (true, the record); otherwise (false, none).
    void AddTournamentCode(const std::string& code, CodeCallback callback);

    // The play modes of each section, in display order; rebuilt when the bets or the tournaments
    // arrive.
    PlaySections SectionsData;

private:
    void RebuildSections() {
        SectionsData = MatchesAndTournamentsFactory::CreateSections(m_matches, m_tournaments.items);
    }

    ServerDataManager* m_server;
    // Answers that arrive after the facade has gone find this expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    std::vector<BetDefinition> m_matches;
    TournamentList m_tournaments;
};

}  // namespace VEDErire
