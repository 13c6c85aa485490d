// The tournament side of the data manager: a tournament, its score board and the player's turns,
// the loads behind the my-games lists, and the league rankings.
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerRankingCalls.h"
#include "Code/Server/ServerTournamentCalls.h"

namespace VEDErire {

// ---------------------------------------------------------------- tournaments

void DataManager::GetTournament(const std::string& id) {
    // There is no callback to answer here, so without the server calls the request is simply
    // dropped.
    if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
        calls->GetTournament(id);
}

void DataManager::GetTournamentHistory(std::function<void(bool, const std::string&)> callback,
                                       const std::string& callbackId) {
    // The callback is moved only in the branch that has server calls, so the other branch still
    // holds it and answers before this method returns.
    if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
        calls->GetHistoryTournaments(std::move(callback), callbackId, false, std::string());
    else if (callback)
        callback(true, callbackId);
}

// Without server calls the answer is false with the caller's id, given at once; otherwise the
// server calls take over the callback and answer it.
void DataManager::GetTournamentActiveTurns(std::function<void(bool, const std::string&)> callback,
                                           const std::string& callbackId) {
    if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
        calls->GetActiveTurns(std::move(callback), callbackId, false, std::string());
    else if (callback)
        callback(false, callbackId);
}

void DataManager::GetTournamentResults(const std::string& id) {
    if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
        calls->GetResults(id);
}

// Asks for the turn now, or parks it until the location is refreshed. With checkGeolocation false
// the request goes out whatever the age of the location; with true it goes out only if the
// refresher exists and reports itself updated.
void DataManager::GetTurn(const std::string& id, bool checkGeolocation) {
    const bool fresh = m_geoLocUpdating && m_geoLocUpdating->IsUpdated();
    if (!checkGeolocation || fresh) {
        // Only a turn that waits for the refresh is asked for by its answer: a flag left set here
        // would register a turn at the next hourly refresh.
        m_checkGeolocationByEvent = false;
        if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
            calls->GetTurn(id);
        return;
    }
    // Flag and id are set before the refresh is started, so they are in place however early its
    // answer comes. There is one slot: a later waiting turn replaces the id of an earlier one.
    m_checkGeolocationByEvent = true;
    tournamentIdEvent = id;
    if (m_geoLocUpdating) {
        m_geoLocUpdating->ForceUpdate();
        return;
    }
    // Before the first app configuration there is no hourly refresh yet: ask for the location once.
    Log::Show("DataManager: no geolocation refresh yet; the location is asked for before the turn",
              Log::LogType::WARNING);
    UpdateGeolocation();
}

// The record and both ids are copied into the closure, because the network answer may come after
// the caller's references have ended.
void DataManager::TournamentTurnStart(const TournamentModeData& tournament, const std::string& id,
                                      const std::string& turn) {
    const std::weak_ptr<DataManager*> alive = Alive();
    auto start = [this, alive, tournament, id, turn](int status) {
        if (alive.expired()) return;
        // Offline, only a warning is logged: playData keeps its earlier value and nothing is sent
        // to the server.
        if (status == static_cast<int>(NetworkConnection::NetworkStatus::NONE)) {
            Log::Show("DataManager: no connection; the turn is not started", Log::LogType::WARNING);
            return;
        }
        // A new record is built instead of editing the current one. The `id` argument overrides
        // the id inside the passed tournament, so playData and the TurnStart request name the same
        // one.
        auto cell = std::make_shared<TournamentModeData>(tournament);
        cell->id = id;
        // Set before the request, so that code handling the server's answer already finds this
        // tournament in playData.
        playData = std::move(cell);
        if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
            calls->TurnStart(id, turn);
    };
    NetworkController* checker = _zuvManager ? _zuvManager->GetNetworkController() : nullptr;
    // With no checker to ask, the connection is taken as active and the turn starts within this
    // call.
    if (!checker) {
        start(static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE));
        return;
    }
    checker->CheckStatusNetworkConnection(std::move(start));
}

// ---------------------------------------------------------------- my-games history

void DataManager::SetMatchHistory(MatchEndDataList list) {
    // The list is handed over, not kept here; without a games facade it is discarded.
    if (m_gamesFacade) m_gamesFacade->SetMatchHistoryData(std::move(list));
}

// ---------------------------------------------------------------- leagues

void DataManager::LoadRanking(RankingCallback callback, bool isReal, bool isOnlyGameLeague,
                              std::function<void()> callbackBlocked, const std::string& customGameId) {
    // Without ranking calls the caller gets the general error with no arguments; callbackBlocked
    // is not called in that case.
    if (ServerRankingCalls* calls = _serverManager ? _serverManager->rankingCalls() : nullptr)
        calls->GetRanking(std::move(callback), isReal, isOnlyGameLeague, std::move(callbackBlocked),
                          customGameId);
    else if (callback)
        callback(FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY, {}});
}

// The callback receives a pointer because there may be no data: null is the answer when the
// ranking calls are absent, so receivers must test it.
void DataManager::LoadDataLeagues(std::function<void(const LeaguesData*)> callback) {
    if (ServerRankingCalls* calls = _serverManager ? _serverManager->rankingCalls() : nullptr)
        calls->GetDataLeagues(std::move(callback));
    else if (callback)
        callback(nullptr);
}

// Follows the same rule as LoadDataLeagues: a null record means that nothing could be loaded.
void DataManager::LoadEndRanking(std::function<void(const RankingEndData*)> callback) {
    if (ServerRankingCalls* calls = _serverManager ? _serverManager->rankingCalls() : nullptr)
        calls->GetRankingEnd(std::move(callback));
    else if (callback)
        callback(nullptr);
}

// Real and fake rankings are separate records. The result refers to the stored record itself, so a
// write through it changes what later callers read; SetRanking relies on this.
RankingData& DataManager::GetRankingData(bool real) {
    return ranking[real ? RankingData::Type::REAL : RankingData::Type::FAKE];
}

// Works on its own copy, marks it as up to date and then replaces the stored record whole.
// SetRanking(data, false) changes the FAKE record and leaves the REAL one alone.
void DataManager::SetRanking(RankingData rankingData, bool real) {
    rankingData.isDirty = false;
    GetRankingData(real) = std::move(rankingData);
}

}  // namespace VEDErire
