/*
 * Turns four server lists into the three sections of the my-games lists. GetAllData checks the
 * network and starts four loads; a load that succeeds stores its list through one of the setters,
 * and each answer goes to OnGetAllGamesData, which waits until every load is marked. The last
 * answer rebuilds the sections from whatever lists are kept and raises OnGameDataUpdated. Records
 * are shared between the lists and the sections, so filing changes the date, section and pending
 * flag on the record itself.
 */
#include "Code/Lobby/GamesFacade.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Code/Account/NotificationManager.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerGameHistoryCalls.h"
#include "Code/Server/ServerMatchCalls.h"
#include "Code/Server/ServerTournamentCalls.h"

namespace VEDErire {
namespace {

// The constructor seeds the marks from this list, and a batch is complete only when every id in it
// has answered. A new load needs both an entry here and a start in GetAllData: with the entry
// alone, no batch would ever finish.
const char* const CALLBACK_IDS[] = {
    GamesFacade::GAMES_HISTORY_CALLBACK_ID, GamesFacade::CHALLENGE_TURNS_CALLBACK_ID,
    GamesFacade::ACTIVE_TURNS_CALLBACK_ID, GamesFacade::TURNS_HISTORY_CALLBACK_ID};

// A server date; one that cannot be read sorts last (InvariantText logs it).
Engine::DateTime DateOf(const std::string& text) {
    return InvariantText::ToDate(text).value_or(Engine::DateTime::MinValue());
}

// Null while the manager or its data is not there; the two checks below then call nothing pending.
const VEDErire::NotificationManager* Notifications() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->NotificationManager() : nullptr;
}

bool IsPendingMatch(const VEDErire::NotificationManager* notifications, const std::string& id) {
    return notifications && notifications->IsPendingMatch(id);
}

bool IsPendingTourn(const VEDErire::NotificationManager* notifications, const std::string& id) {
    return notifications && notifications->IsPendingTourn(id);
}

// Newest first; equal dates keep the order they were filed in.
void SortNewestFirst(GamesFacade::Section& section) {
    std::stable_sort(section.begin(), section.end(),
                     [](const GamesFacade::Entry& a, const GamesFacade::Entry& b) {
                         // The comparison has to stay strict, as std::stable_sort requires: with
                         // >= two equal dates would each count as coming before the other.
                         return a->updateDate > b->updateDate;
                     });
}

// Moves every record into an object of its own, so each load brings new objects. RemoveChallenge
// compares addresses, so a record kept from an earlier load is no longer found there.
template <class Record>
std::vector<std::shared_ptr<Record>> Shared(std::vector<Record> items) {
    std::vector<std::shared_ptr<Record>> shared;
    shared.reserve(items.size());
    for (Record& item : items) shared.push_back(std::make_shared<Record>(std::move(item)));
    return shared;
}

}  // namespace

GamesFacade::GamesFacade(ServerDataManager* server) : m_serverManager(server) {
    for (const char* id : CALLBACK_IDS) m_receivedDataCallbacks[id] = false;
}

GamesFacade::~GamesFacade() = default;

// ---------------------------------------------------------------- loads

void GamesFacade::GetAllData(const std::string& gameId, std::function<void()> offline) {
    // The weak pointer expires with the facade. Both lambdas capture `this` as well, so they have
    // to test it before they touch any member.
    const std::weak_ptr<int> alive = m_alive;
    auto start = [this, alive, gameId, offline = std::move(offline)](int status) {
        if (alive.expired()) return;
        if (status == static_cast<int>(NetworkConnection::NetworkStatus::NONE)) {
            Log::Show("GamesFacade: no connection; the my-games lists stay as they are",
                      Log::LogType::WARNING);
            if (offline) offline();
            return;
        }
        auto answer = [this, alive](bool success, const std::string& callbackId) {
            if (!alive.expired()) OnGetAllGamesData(success, callbackId);
        };
        ServerGameHistoryCalls* history = m_serverManager ? m_serverManager->gameHistoryCalls() : nullptr;
        ServerMatchCalls* matches = m_serverManager ? m_serverManager->matchCalls() : nullptr;
        ServerTournamentCalls* tournaments = m_serverManager ? m_serverManager->tournamentCalls() : nullptr;
        // Without a server client a load counts as a failed answer, so the batch still completes.
        if (history)
            history->RefreshGamesHistory(answer, GAMES_HISTORY_CALLBACK_ID, true, gameId);
        else
            answer(false, GAMES_HISTORY_CALLBACK_ID);
        if (matches)
            matches->GetTurnsChallenge(answer, CHALLENGE_TURNS_CALLBACK_ID, true, gameId);
        else
            answer(false, CHALLENGE_TURNS_CALLBACK_ID);
        if (tournaments) {
            tournaments->GetActiveTurns(answer, ACTIVE_TURNS_CALLBACK_ID, true, gameId);
            tournaments->GetHistoryTournaments(answer, TURNS_HISTORY_CALLBACK_ID, true, gameId);
        } else {
            answer(false, ACTIVE_TURNS_CALLBACK_ID);
            answer(false, TURNS_HISTORY_CALLBACK_ID);
        }
    };
    ZUVManager* manager = ZUVManager::Instance();
    NetworkController* checker = manager ? manager->GetNetworkController() : nullptr;
    if (!checker) {
        // No checker (tools, some tests): the connection counts as there and the loads tell.
        start(static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE));
        return;
    }
    checker->CheckStatusNetworkConnection(std::move(start));
}

// The batch counts answers and not successes, so `success` is not used. With three ids marked, an
// answer repeating one of them changes nothing, and the fourth id completes the batch.
void GamesFacade::OnGetAllGamesData(bool /*success*/, const std::string& callbackId) {
    auto mark = m_receivedDataCallbacks.find(callbackId);
    if (mark == m_receivedDataCallbacks.end()) {
        Log::Show("GamesFacade: an answer for an unknown load \"" + callbackId + "\" is ignored",
                  Log::LogType::WARNING);
        return;
    }
    // A failed load counts as answered: its section is built from the list kept before.
    mark->second = true;
    for (const auto& [id, answered] : m_receivedDataCallbacks)
        if (!answered) return;
    // The marks are reset before the event, so a listener that calls GetAllData again from inside
    // it starts a fresh batch whose answers are not wiped out afterwards.
    for (auto& [id, answered] : m_receivedDataCallbacks) answered = false;
    CreateEndData();
    OnGameDataUpdated.Invoke(true);
}

// Replaces the list but leaves the sections as they were. A load has to store its list before it
// answers, since the fourth answer builds the sections at once.
void GamesFacade::SetMatchHistoryData(MatchEndDataList list) {
    m_matchHistoryData = Shared(std::move(list.items));
}

void GamesFacade::SetChallengeData(MatchEndDataList list) {
    m_challengeData = Shared(std::move(list.items));
}

void GamesFacade::SetTournamentsActiveTourns(TournamentEndDataList list) {
    m_activeTournament = Shared(std::move(list.items));
}

void GamesFacade::SetTournamentHistoryData(TournamentEndDataList list) {
    m_tournamentHistoryData = Shared(std::move(list.items));
}

// ---------------------------------------------------------------- sections

void GamesFacade::CreateYourTurn() {
    const VEDErire::NotificationManager* notifications = Notifications();
    m_yourTurnData.clear();
    for (const std::shared_ptr<MatchEndData>& match : m_challengeData) {
        // A challenge is dated by its creation and a tournament turn by the tournament's end, so
        // the two kinds are ordered together by different dates.
        match->updateDate = DateOf(match->created);
        match->section = GameSectionType::yourTurn;
        match->pendingRead = IsPendingMatch(notifications, match->id);
        m_yourTurnData.push_back(match);
    }
    for (const std::shared_ptr<TournamentEndData>& turn : m_activeTournament) {
        turn->updateDate = DateOf(turn->tourn.end);
        turn->section = GameSectionType::yourTurn;
        turn->pendingRead = IsPendingTourn(notifications, turn->tournId);
        m_yourTurnData.push_back(turn);
    }
    SortNewestFirst(m_yourTurnData);
    // The map receives its own copy of the vector, though the records are shared, so this has to
    // follow the sort.
    m_gameEndDatas[GameSectionType::yourTurn] = m_yourTurnData;
}

void GamesFacade::CreateEndData() {
    m_yourTurnData.clear();
    m_inProgressData.clear();
    m_finishedData.clear();
    m_gameEndDatas.clear();
    CreateYourTurn();

    const VEDErire::NotificationManager* notifications = Notifications();
    // Writes the section on the record and puts the record in the matching list, so the two cannot
    // disagree.
    auto file = [this](const Entry& entry) {
        entry->section = entry->IsFinished() ? GameSectionType::finished : GameSectionType::inProgress;
        (entry->section == GameSectionType::finished ? m_finishedData : m_inProgressData).push_back(entry);
    };
    for (const std::shared_ptr<MatchEndData>& match : m_matchHistoryData) {
        match->updateDate = match->gameDate;
        match->pendingRead = IsPendingMatch(notifications, match->id);
        file(match);
    }
    for (const std::shared_ptr<TournamentEndData>& entry : m_tournamentHistoryData) {
        entry->updateDate = DateOf(entry->tourn.end);
        entry->pendingRead = IsPendingTourn(notifications, entry->tournId);
        file(entry);
    }
    SortNewestFirst(m_inProgressData);
    SortNewestFirst(m_finishedData);
    m_gameEndDatas[GameSectionType::inProgress] = m_inProgressData;
    m_gameEndDatas[GameSectionType::finished] = m_finishedData;
}

// The erase and the clearing below may drop the last references to the record, so `match` is not
// read after the search, and a caller that goes on using it must hold its own Entry. If the record
// is not found, your turn is still rebuilt.
void GamesFacade::RemoveChallenge(const MatchEndData& match) {
    auto found = std::find_if(m_challengeData.begin(), m_challengeData.end(),
                              [&match](const std::shared_ptr<MatchEndData>& m) { return m.get() == &match; });
    if (found != m_challengeData.end()) m_challengeData.erase(found);
    m_yourTurnData.clear();
    m_gameEndDatas.erase(GameSectionType::yourTurn);
    CreateYourTurn();
}

bool GamesFacade::ExistGameEndDataOf(GameSectionType type) const {
    return GetGameEndDatasBy(type) != nullptr;
}

int GamesFacade::GetLengthSection(GameSectionType type) const {
    const Section* section = GetGameEndDatasBy(type);
    return section ? static_cast<int>(section->size()) : 0;
}

// The pointer leads into the map, so it is good only until CreateEndData clears that map or, for
// your turn, until RemoveChallenge erases the entry. Ask again after each rebuild instead of
// keeping it.
const GamesFacade::Section* GamesFacade::GetGameEndDatasBy(GameSectionType type) const {
    auto found = m_gameEndDatas.find(type);
    if (found == m_gameEndDatas.end() || found->second.empty()) return nullptr;
    return &found->second;
}

}  // namespace VEDErire
