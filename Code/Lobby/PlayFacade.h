#pragma once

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

private:
    ServerDataManager* m_server;
};

}  // namespace VEDErire
