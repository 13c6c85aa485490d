/*
 * Brings the app back to the lobby after a match, a tournament turn or an interactive tutorial.
 * For a match, LeaveGameScene keeps the score and loads the launcher scene, while OnGameFinished
 * loads the lobby UI and checks the network. Once the connection is there, OnSentGameData picks
 * the RestoreFrom object and lets the match flow wait for the result. The tutorial state takes a
 * shorter way, with neither network check nor result. The callbacks capture the raw state pointer,
 * so a state must outlive the loads and waits it starts.
 */
#include "Code/Core/ZuvStates.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchFlow.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/RestoreFrom.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

void ZuvBaseState::SaveGameScore(float score) {
    if (m_zuvManager) m_zuvManager->GamePushPartialScoreToServer(score);
}

// ---------------------------------------------------------------- ZuvStateless

void ZuvStateless::OnExit() {
    IMatchFlow* flow = m_zuvManager ? m_zuvManager->GetMatchFlow() : nullptr;
    if (!flow) return;
    // The callback holds the raw flow pointer, not the state, so the flow has to be alive when the
    // answer comes.
    flow->CheckAppCredentials([flow](bool valid) {
        if (!valid) flow->RevokeIOSAppCredential();
    });
}

// ---------------------------------------------------------------- ZuvGameFinishingState

ZuvGameFinishingState::ZuvGameFinishingState(ZUVManager* manager)
    : ZuvBaseState(manager), dataManager(manager ? manager->GetDataManager() : nullptr) {}

ZuvGameFinishingState::~ZuvGameFinishingState() = default;

// Takes the play data along with the score, because OnSentGameData hands it back if the flow has
// none by then. Without a flow the kept play data becomes null, replacing what an earlier call
// stored.
void ZuvGameFinishingState::KeepScore(float score) {
    m_score = score;
    IMatchFlow* flow = m_zuvManager ? m_zuvManager->GetMatchFlow() : nullptr;
    m_currentPlayData = flow ? flow->GetPlayData() : nullptr;
}

void ZuvGameFinishingState::SaveGameScore(float score) {
    Engine::Debug::Log("ZuvGameFinishingState: SaveGameScore " + std::to_string(score));
    KeepScore(score);
}

void ZuvGameFinishingState::LeaveGameScene(float score) {
    Engine::Debug::Log("ZuvGameFinishingState: LeaveGameScene " + std::to_string(score));
    KeepScore(score);
    if (!m_zuvManager) return;
    // Set before the load starts, so ExitGame is in place whenever the launcher scene comes up.
    // FinishGameEnds sets it back to None.
    m_zuvManager->SetLaunchAction(LaunchAction::ExitGame);
    m_zuvManager->StartToLoadAsyncScene(SceneLauncher::LAUNCHER_SCENE, Engine::LoadSceneMode::Additive, {});
}

void ZuvGameFinishingState::OnGameFinished() {
    if (m_zuvManager) m_zuvManager->StartRoutine(ReturnToLobby());
}

// Waits for the screen turn to end before the UI scene starts to load. OnGameFinished has checked
// the manager; the steps from here through OnSentGameData rely on that and use it without a check
// of their own.
Engine::Routine ZuvGameFinishingState::ReturnToLobby() {
    co_await SceneLauncher::TurnScreen(true);
    co_await m_zuvManager->LoadAsyncScene(SceneLauncher::UI_SCENE, Engine::LoadSceneMode::Additive,
                                          [this] { OnLoadedUI(); });
}

void ZuvGameFinishingState::OnLoadedUI() {
    // Marked before the UI is launched, so the flag is already set for whatever reads it during
    // the launch.
    if (dataManager) dataManager->ComeFromGame = true;
    m_zuvManager->SetUI();
    m_zuvManager->LaunchUI();
    FinishGameEnds();
}

void ZuvGameFinishingState::FinishGameEnds() {
    // An active connection goes straight on to OnSentGameData. Any other status parks that step in
    // ConnectionEstablished and opens the no-network view. Either way the launch action is cleared
    // and the launcher scene unloaded, so an offline player waits in the lobby UI.
    auto afterCheck = [this](int status) {
        if (status == static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE)) {
            OnSentGameData();
        } else {
            Engine::Debug::Log("ZuvGameFinishingState: no network connection");
            ConnectionEstablished = [this] { OnSentGameData(); };
            if (UIManager* ui = m_zuvManager->GetUIManager()) {
                if (ViewsManager* views = ui->viewManager()) {
                    // Current() is read before the no-network view opens, so the owner is the view
                    // that was current until then.
                    if (View* notNetwork = views->GetView(ViewTypes::NOT_NETWORK))
                        notNetwork->SetOwner(views->Current());
                    views->OpenView(ViewTypes::NOT_NETWORK, true, true);
                }
            }
        }
        m_zuvManager->SetLaunchAction(LaunchAction::None);
        m_zuvManager->StartToUnloadAsyncScene(SceneLauncher::LAUNCHER_SCENE, {});
    };
    NetworkController* checker = m_zuvManager->GetNetworkController();
    if (!checker) {
        // Without a controller no status would ever be reported, so the connection counts as
        // active and the round goes on at once.
        afterCheck(static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE));
        return;
    }
    checker->ResetConnectionStatus();
    checker->CheckStatusNetworkConnection(afterCheck);
}

// Resumes the return that FinishGameEnds parked while offline. Until something has been parked the
// function is empty and the call does nothing.
void ZuvGameFinishingState::OnReloginSuccessCompleted() {
    if (ConnectionEstablished) ConnectionEstablished();
}

// Only logs: a parked return is resumed by a successful relogin, not by the network coming back.
void ZuvGameFinishingState::OnNetworkConnectionTurnedOn() {
    Engine::Debug::Log("ZuvGameFinishingState: network connection turned on");
}

void ZuvGameFinishingState::OnNetworkConnectionTurnedOff() {
    Engine::Debug::Log("ZuvGameFinishingState: network connection turned off");
}

void ZuvGameFinishingState::OnSentGameData() {
    IMatchFlow* flow = m_zuvManager->GetMatchFlow();
    // Hands back the data kept by KeepScore only when the flow holds none, so data the flow
    // already has is not overwritten.
    if (flow && !flow->GetPlayData()) flow->SetPlayData(m_currentPlayData);
    if (UIManager* ui = m_zuvManager->GetUIManager()) ui->HideAllUI();
    // Another shared_ptr may keep the earlier round's object alive after the reset, so its events
    // are cleared explicitly first.
    if (restoreFrom) restoreFrom->ClearEvents();
    restoreFrom.reset();

    // A missing data manager counts as a match without a tournament and leads to
    // RestoreFromVersus. When IsLoadGame is false the tutorial wins, even if a tournament id is
    // set.
    const bool isLoadGame = !dataManager || dataManager->IsLoadGame;
    const bool tournament = dataManager && !dataManager->tournamentId.empty();
    if (!isLoadGame)
        restoreFrom = std::make_shared<RestoreFromInteractiveTutorial>(m_zuvManager);
    else if (tournament)
        restoreFrom = std::make_shared<RestoreFromTournament>(m_zuvManager);
    else
        restoreFrom = std::make_shared<RestoreFromVersus>(m_zuvManager);

    // Comes before the flow is asked for the result, so the end callback, even the immediate one
    // below, runs after this change of state.
    m_zuvManager->GoToStateLess();

    // A tutorial played instead of a match has no round to wait for and raises no end event.
    if (isLoadGame) {
        IMatchFlow::MatchEndCallback onEnd;
        if (tournament)
            onEnd = [this](const MatchEndData* data) { SendTournamentEndEvent(data); };
        else
            onEnd = [this](const MatchEndData* data) { SendMatchEndEvent(data); };
        if (flow) {
            // The flow bounds its own wait: an end answer that never comes ends it as a failed one.
            flow->SetMatchEndCallback(std::move(onEnd));
            // The callback is set first, so an end that is reported at once still finds it.
            flow->ChangeStateFromMatchToApi();
        } else {
            Engine::Debug::LogWarning(
                "ZuvGameFinishingState: no match flow to wait on; the round ends without a result");
            // Null data means no result. The versus callback passes the null on to
            // EventsManager::MatchEnd, so its receivers must cope with it. The callback is still
            // whole here, as it is moved only in the other branch.
            onEnd(nullptr);
        }
    }
    if (Dispatcher* dispatcher = m_zuvManager->GetDispatcher()) dispatcher->Invoke("startRecordFirstTime");
}

void ZuvGameFinishingState::SendMatchEndEvent(const MatchEndData* data) {
    EventsManager::MatchEnd(data);
}

// The data is dropped because the tournament event carries none; a failed turn therefore raises
// the same event as a finished one.
void ZuvGameFinishingState::SendTournamentEndEvent(const MatchEndData* /*data*/) {
    EventsManager::Trigger_TournamentTurnFinished();
}

// ---------------------------------------------------------------- ZuvFinishingInteractiveTutorial

ZuvFinishingInteractiveTutorial::ZuvFinishingInteractiveTutorial(ZUVManager* manager)
    : ZuvBaseState(manager) {}
ZuvFinishingInteractiveTutorial::~ZuvFinishingInteractiveTutorial() = default;

void ZuvFinishingInteractiveTutorial::LoadZuv() {
    Engine::Debug::Log("ZuvFinishingInteractiveTutorial: LoadZuv");
    if (!m_zuvManager) return;
    m_zuvManager->StartToLoadAsyncScene(SceneLauncher::UI_SCENE, Engine::LoadSceneMode::Additive,
                                        [this] { OnLoadedUIFinishingTutorial(); });
}

void ZuvFinishingInteractiveTutorial::OnLoadedUIFinishingTutorial() {
    Engine::Debug::Log("ZuvFinishingInteractiveTutorial: lobby loaded");
    m_zuvManager->SetUI();
    m_zuvManager->LaunchUI();
    if (UIManager* ui = m_zuvManager->GetUIManager()) ui->HideAllUI();
    // After an earlier tutorial its object is still held here, so its events are cleared before
    // the new one takes its place.
    if (restoreFrom) restoreFrom->ClearEvents();
    restoreFrom = std::make_shared<RestoreFromInteractiveTutorial>(m_zuvManager);
    m_zuvManager->GoToStateLess();
    // The launcher goes last, once the lobby UI is up and the restore object exists.
    m_zuvManager->SetLaunchAction(LaunchAction::None);
    m_zuvManager->StartToUnloadAsyncScene(SceneLauncher::LAUNCHER_SCENE, {});
}

}  // namespace VEDErire
