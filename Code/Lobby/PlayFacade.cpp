/*
 * Sends the bet and tournament requests together, marks each one as it reports, and raises
 * DataUpdated once both are in or as soon as one fails. GetPlayData opens a load and
 * OnGetAllPlayData closes it. They share the received marks and the times of the last ask and
 * completion, which decide whether a new call sends requests, waits or simply announces. Game ends
 * and pushed tournament changes lead back into GetPlayData.
 */
#include "Code/Lobby/PlayFacade.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/ServerTournamentCalls.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace VEDErire {

PlayFacade::PlayFacade(ServerDataManager* server) : m_serverDataManager(server) {
    ResetReceived();
    m_gameStartId = ZuvEvents::OnStartGame.Add([this] { OnGameStart(); });
}

// The game event handlers hold a bare this, so their subscriptions come off here; answers and
// waits still on their way are stopped by m_alive instead.
PlayFacade::~PlayFacade() {
    ZuvEvents::OnStartGame.Remove(m_gameStartId);
    DropGameEndSubscriptions();
    OnSocketDisconnected();
}

// The keys are set to false, not erased: with an empty map the loop in OnGetAllPlayData would take
// one part for a whole load.
void PlayFacade::ResetReceived() {
    m_receivedDataCallbacks[MATCHES_CALLBACK_ID] = false;
    m_receivedDataCallbacks[TOURNAMENTS_CALLBACK_ID] = false;
}

std::string PlayFacade::CurrentGameId() {
    ZUVManager* manager = ZUVManager::Instance();
    SO_VedErireSettings* settings = manager ? manager->Settings() : nullptr;
    return settings ? settings->Value.GameID : std::string();
}

void PlayFacade::GetPlayData() {
    // The transport never answers a read asked again within its window of the last ask, so such a
    // load would never complete: one still on its way serves this one too, and one already ended
    // loaded data as current as a new ask could. Not for another game, whose bets differ: its
    // load is asked as soon as the window is over.
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    const std::string game = CurrentGameId();
    if (m_loadAsked && now - *m_loadAsked < ServerDataManager::REPEAT_WINDOW_SECONDS) {
        if (game != m_loadGame) {
            AskAfterWindow(ServerDataManager::REPEAT_WINDOW_SECONDS - (now - *m_loadAsked));
            return;
        }
        // m_loadCompleted is not cleared by a new ask, so its time tells which load it belongs to:
        // asked at 20.0 and completed at 12.0, the load is still running; completed at 21.0, it
        // has ended and is announced again.
        const bool ended = m_loadCompleted && *m_loadCompleted >= *m_loadAsked;
        if (ended) DataUpdated.Invoke(true);
        return;
    }
    // Set before the requests go out, because a missing call object fails at once and
    // OnGetAllPlayData then clears m_loadAsked; set afterwards, it would hold back the next try
    // for a whole window.
    m_loadAsked = now;
    m_loadGame = game;
    ResetReceived();
    Log::ShowColor("---> GetPlayData", "orange");
    ServerPlayerCalls* players = m_serverDataManager ? m_serverDataManager->playerCalls() : nullptr;
    ServerTournamentCalls* tournaments =
        m_serverDataManager ? m_serverDataManager->tournamentCalls() : nullptr;
    const std::weak_ptr<int> alive = m_alive;
    auto report = [this, alive](bool success, const std::string& id) {
        if (!alive.expired()) OnGetAllPlayData(success, id);
    };
    // Both at once; each part files its data before it reports.
    if (players)
        players->GetUserGame(report, MATCHES_CALLBACK_ID);
    else
        OnGetAllPlayData(false, MATCHES_CALLBACK_ID);
    if (tournaments)
        tournaments->GetTournamentList(
            [report](bool success, const std::string& id) {
                if (!success) Log::Show("ERROR GETTING TOURNAMENT LIST", Log::LogType::ERROR);
                report(success, id);
            },
            TOURNAMENTS_CALLBACK_ID);
    else
        OnGetAllPlayData(false, TOURNAMENTS_CALLBACK_ID);
}

void PlayFacade::AskAfterWindow(double seconds) {
    ZUVManager* host = ZUVManager::Instance();
    // One wait at a time: a further ask during it is dropped, since the pending GetPlayData reads
    // the game anew when it runs.
    if (m_deferredAsk || !host) return;
    m_deferredAsk = true;
    const std::weak_ptr<int> alive = m_alive;
    // What the coroutine needs goes in as parameters, which its frame copies; captures would live
    // in the lambda object, gone at the end of this statement. The extra 0.05 seconds put the
    // wake-up past the window: 1.2 left waits 1.25.
    host->StartRoutine([](PlayFacade* facade, std::weak_ptr<int> alive, float wait) -> Engine::Routine {
        co_await Engine::WaitRealSeconds(wait);
        if (alive.expired()) co_return;
        facade->m_deferredAsk = false;
        facade->GetPlayData();
    }(this, alive, static_cast<float>(seconds) + 0.05f));
}

// The factory only appends, so the old match sections go first; an empty list therefore leaves
// none of them.
void PlayFacade::AddMatches(std::vector<BetDefinition> bets, bool notify) {
    m_factory.ClearMatches();
    m_factory.AddMatches(&bets);
    if (notify) DataUpdated.Invoke(true);
}

void PlayFacade::AddTournaments(TournamentList list, bool notify) {
    if (list.items.empty()) return;
    m_factory.ClearTournaments();
    m_factory.ClearEvents();
    m_factory.RemoveTournaments();
    m_factory.AddTournaments(&list.items);
    if (notify) DataUpdated.Invoke(true);
}

void PlayFacade::OnGetAllPlayData(bool success, const std::string& callbackId) {
    if (!success) {
        ResetReceived();
        // Without this, a retry inside the window would take the failed load for one still running
        // and return without a request or an announcement.
        m_loadAsked.reset();
        DataUpdated.Invoke(false);
        return;
    }
    m_receivedDataCallbacks[callbackId] = true;
    // Runs before the completeness test, so the last part is counted as well: two parts give two
    // calls, the second just ahead of DataUpdated(true).
    if (_loadingCallback) _loadingCallback();
    for (const auto& [key, received] : m_receivedDataCallbacks)
        if (!received) return;
    ResetReceived();
    m_loadCompleted = Engine::Time::realtimeSinceStartupAsDouble();
    DataUpdated.Invoke(true);
}

void PlayFacade::AddTournamentCode(const std::string& code, CodeCallback callback) {
    ServerTournamentCalls* calls = m_serverDataManager ? m_serverDataManager->tournamentCalls() : nullptr;
    if (!calls) {
        if (callback) callback(false, nullptr);
        return;
    }
    // The code goes into the path as one escaped segment.
    const std::weak_ptr<int> alive = m_alive;
    calls->GetTournamentByCode(code, [this, alive, callback, code](bool success, const std::string& reply) {
        if (alive.expired()) return;
        if (!success) Log::Show("ERROR GETTING A TOURNAMENT BY CODE =" + code, Log::LogType::ERROR);
        std::shared_ptr<TournamentModeData> record = success ? m_factory.AddTournament(reply) : nullptr;
        // A tournament that no card can show is not announced as added.
        const auto section =
            record ? SectionsData.find(MatchesAndTournamentsFactory::SectionOf(*record)) : SectionsData.end();
        // Matches by pointer, not by id, so an older cell with the same id does not pass for the
        // new one.
        const bool shown =
            section != SectionsData.end() &&
            std::any_of(section->second.Cells.begin(), section->second.Cells.end(),
                        [&](const auto& mode) { return mode && mode->playBaseModeData == record; });
        if (!shown) {
            if (record)
                Engine::Debug::LogWarning("PlayFacade: the tournament of a code has no card: " + record->id);
            if (callback) callback(false, nullptr);
            return;
        }
        if (callback) callback(true, record);
        DataUpdated.Invoke(true);
    });
}

std::string PlayFacade::GetTopicId(const std::string& betId) const {
    return m_factory.GetTopicId(betId);
}

std::shared_ptr<PlayBaseModeData> PlayFacade::GetOnboardingPlayModeData(int onboardingOrder) const {
    auto found = SectionsData.find(PlaySectionType::AllCompetitions);
    if (found == SectionsData.end()) return nullptr;
    for (const std::shared_ptr<PlayBaseMode>& mode : found->second.Cells)
        if (mode && mode->GetOnboardingOrder() == onboardingOrder) return mode->playBaseModeData;
    return nullptr;
}

int PlayFacade::SetLoadingBarCallback(std::function<void()> callback) {
    _loadingCallback = std::move(callback);
    return static_cast<int>(m_receivedDataCallbacks.size());
}

void PlayFacade::RemoveLoadingBarCallback() {
    _loadingCallback = nullptr;
}

void PlayFacade::InitialDataLoaded(bool success) {
    if (success) DataUpdated.Invoke(true);
}

// Old subscriptions go first: two starts without an end between them would otherwise overwrite the
// ids and leave handlers that can no longer be removed.
void PlayFacade::OnGameStart() {
    DropGameEndSubscriptions();
    m_matchFinishedId =
        EventsManager::OnMatchFinished.Add([this](const MatchEndData* end) { OnGameFinished(end); });
    m_turnFinishedId = EventsManager::OnTournamentTurnFinished.Add([this] { TournamentTurnFinished(); });
}

// Both subscriptions are dropped, not only the one that fired, so a game that raises both events
// reloads once.
void PlayFacade::OnGameFinished(const MatchEndData* /*matchEndData*/) {
    DropGameEndSubscriptions();
    GetPlayDataAfterGameEnd();
}

void PlayFacade::TournamentTurnFinished() {
    DropGameEndSubscriptions();
    GetPlayDataAfterGameEnd();
}

void PlayFacade::GetPlayDataAfterGameEnd() {
    Log::ShowColor("---> GetPlayData AfterGameEnd", "orange");
    GetPlayData();
}

// An id of 0 stands for not subscribed, so this can be called before any game start and twice in a
// row.
void PlayFacade::DropGameEndSubscriptions() {
    if (m_matchFinishedId) EventsManager::OnMatchFinished.Remove(m_matchFinishedId);
    if (m_turnFinishedId) EventsManager::OnTournamentTurnFinished.Remove(m_turnFinishedId);
    m_matchFinishedId = m_turnFinishedId = 0;
}

WebsocketsWrapper* PlayFacade::PushChannel() const {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetWebsocketsWrapper() : nullptr;
}

void PlayFacade::InitWebSockets() {
    WebsocketsWrapper* push = PushChannel();
    if (!push) return;
    push->SocketConnected.Remove(this, &PlayFacade::OnSocketConnected);
    push->SocketReconnected.Remove(this, &PlayFacade::OnSocketConnected);
    push->SocketConnected.Add(this, &PlayFacade::OnSocketConnected);
    push->SocketReconnected.Add(this, &PlayFacade::OnSocketConnected);
}

// Serves first connections and reconnections alike. The previous listener is removed before its id
// is overwritten, so one push causes one refresh.
void PlayFacade::OnSocketConnected() {
    WebsocketsWrapper* push = PushChannel();
    if (!push) return;
    push->SocketDisconnected.Remove(this, &PlayFacade::OnSocketDisconnected);
    push->SocketDisconnected.Add(this, &PlayFacade::OnSocketDisconnected);
    if (m_tournChangeListener) push->RemoveListener(MessageType::onPlayerTournChange, m_tournChangeListener);
    m_tournChangeListener = push->AddListener(
        MessageType::onPlayerTournChange, [this](const IMessage& message) { RefreshFromSocket(message); });
}

void PlayFacade::OnSocketDisconnected() {
    WebsocketsWrapper* push = PushChannel();
    if (!push) {
        m_tournChangeListener = 0;
        return;
    }
    if (m_tournChangeListener) push->RemoveListener(MessageType::onPlayerTournChange, m_tournChangeListener);
    m_tournChangeListener = 0;
    push->SocketDisconnected.Remove(this, &PlayFacade::OnSocketDisconnected);
}

// Messages of another type are ignored. GetPlayData's window applies here too, so a burst of
// pushes for the same game can share one round of requests.
void PlayFacade::RefreshFromSocket(const IMessage& message) {
    if (dynamic_cast<const PlayerTournChanged*>(&message)) GetPlayData();
}

}  // namespace VEDErire
