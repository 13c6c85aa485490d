/*
 * Brings the lobby to the right screen after a game. The versus and tournament restorers ask for
 * the loading display, subscribe to static events and run CommonTask; their handlers later open
 * the result view. The tutorial restorer waits for nothing and goes to the play page from its
 * constructor. Results travel as a std::any list through OpenWith to the view's Populate. Handlers
 * are registered under the restorer's address, so they must be gone before it is destroyed, which
 * the two subscribing classes ensure in their destructors.
 */
#include "Code/UI/Core/RestoreFrom.h"

#include <any>
#include <memory>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

constexpr int PLAY_PAGE = 2;

// The arguments are positional, and std::any gives a value back only as its exact stored type, so
// a change to a list here must be matched in the target view's Populate.
void OpenWith(ViewsManager* views, const char* type, const std::vector<std::any>& args) {
    if (!views) {
        Engine::Debug::LogError(std::string("RestoreFrom: no lobby views to open ") + type + " on");
        return;
    }
    views->OpenView(type, true, true);
    if (View* view = views->GetView(type)) view->Populate(args);
}

}  // namespace

// Each pointer depends on the one before: a null manager leaves all three null, which is why later
// methods test them at each use.
RestoreFrom::RestoreFrom(ZUVManager* manager) : zuvManager(manager) {
    uiManager = manager ? manager->GetUIManager() : nullptr;
    viewsManager = uiManager ? uiManager->viewManager() : nullptr;
}

// Called from the derived constructors' bodies, since a virtual call made in the base constructor
// would not reach an override.
void RestoreFrom::CommonTask() {
    EventsManager::PlayerDataLoaded();
    EventsManager::BalanceUpdated();
    if (DataManager* data = zuvManager ? zuvManager->GetDataManager() : nullptr)
        data->GetAnyUserData(data->GetPlayerId());
}

// ---------------------------------------------------------------- versus

RestoreFromVersus::RestoreFromVersus(ZUVManager* manager) : RestoreFrom(manager) {
    UIEvents::Trigger_ShowLoading();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // During the onboarding the tutorial shows the result itself.
    if (data && data->GetLocalData()->GetTutorialStep() == DataManager::TUTORIAL_DONE) {
        EventsManager::OnMatchFinished.Add(this, &RestoreFromVersus::GoToMatchResult);
        m_listening = true;
    }
    CommonTask();
}

RestoreFromVersus::~RestoreFromVersus() {
    ClearEvents();
}

// Reached from the result handler, the creator and the destructor; the flag makes every call after
// the first removal return at once.
void RestoreFromVersus::ClearEvents() {
    if (!m_listening) return;
    EventsManager::OnMatchFinished.Remove(this, &RestoreFromVersus::GoToMatchResult);
    m_listening = false;
}

void RestoreFromVersus::GoToMatchResult(const MatchEndData* matchEndData) {
    LoadResultView(matchEndData);
    ClearEvents();
}

// Null is tested before ValidateData is called on the pointer. The argument list stores a copy of
// the record, not the event's pointer.
void RestoreFromVersus::LoadResultView(const MatchEndData* matchEndData) {
    if (!matchEndData || !matchEndData->ValidateData()) {
        UIEvents::Trigger_GoLayout(PLAY_PAGE);
        UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
        if (PopsManager* pops = zuvManager ? zuvManager->PopsManager() : nullptr)
            pops->ShowAlertPopup("#OPS", "#ERROR_AFTER_MATCH", "#ACCEPT", false);
        return;
    }
    // The result does not come from the games page: its back button stays hidden.
    OpenWith(viewsManager, ViewTypes::MATCH_RESULT, {*matchEndData, false});
}

// ---------------------------------------------------------------- tournament

RestoreFromTournament::RestoreFromTournament(ZUVManager* manager) : RestoreFrom(manager) {
    UIEvents::Trigger_ShowLoading();
    // Each handler present exactly once, whoever added it before.
    EventsManager::OnTournamentTurnFinished.Remove(this, &RestoreFromTournament::TournamentTurnFinished);
    EventsManager::OnTournamentTurnFinished.Add(this, &RestoreFromTournament::TournamentTurnFinished);
    ErrorManager::OnServerError.Remove(this, &RestoreFromTournament::OnError);
    ErrorManager::OnServerError.Add(this, &RestoreFromTournament::OnError);
    CommonTask();
}

RestoreFromTournament::~RestoreFromTournament() {
    ClearEvents();
}

// Keeps no flag: OnAlertOk is removed even if OnError never added it, so Remove has to accept a
// handler that is absent.
void RestoreFromTournament::ClearEvents() {
    UIEvents::OnAlertOk.Remove(this, &RestoreFromTournament::GoBackToHome);
    EventsManager::OnTournamentTurnFinished.Remove(this, &RestoreFromTournament::TournamentTurnFinished);
    ErrorManager::OnServerError.Remove(this, &RestoreFromTournament::OnError);
}

// Both handlers go first, so a later server error or second finish event no longer reaches this
// restorer once the result is opening.
void RestoreFromTournament::TournamentTurnFinished() {
    EventsManager::OnTournamentTurnFinished.Remove(this, &RestoreFromTournament::TournamentTurnFinished);
    ErrorManager::OnServerError.Remove(this, &RestoreFromTournament::OnError);
    DataManager* data = zuvManager ? zuvManager->GetDataManager() : nullptr;
    LoadTournamentResultView(data && data->errorEndingTournament);
}

void RestoreFromTournament::LoadTournamentResultView(bool errorWhilePlayingGame) {
    DataManager* data = zuvManager ? zuvManager->GetDataManager() : nullptr;
    std::shared_ptr<PlayBaseModeData> play = data ? data->GetPlayData() : nullptr;
    // Stays empty when the play data is missing or of another mode. Otherwise it holds a
    // shared_ptr to TournamentModeData, not the record itself, and must be cast back as that
    // pointer.
    std::any playData;
    if (auto tournament = std::dynamic_pointer_cast<TournamentModeData>(play)) playData = tournament;
    OpenWith(viewsManager, ViewTypes::TOURNAMENT_RESULT,
             {data ? data->tournamentId : std::string(), false, errorWhilePlayingGame, false, std::any(),
              playData, std::string()});
}

void RestoreFromTournament::OnError(const FullLocalizedError& /*error*/) {
    if (PopsManager* pops = zuvManager ? zuvManager->PopsManager() : nullptr) pops->ShowCriticalError(false);
    // A second server error lands here again; removing before adding keeps GoBackToHome to a
    // single run per OK.
    UIEvents::OnAlertOk.Remove(this, &RestoreFromTournament::GoBackToHome);
    UIEvents::OnAlertOk.Add(this, &RestoreFromTournament::GoBackToHome);
}

// Unsubscribing comes first, so a late end-of-turn answer cannot open the result view over the
// restored lobby.
void RestoreFromTournament::GoBackToHome() {
    ClearEvents();
    if (viewsManager) viewsManager->ForceClose();
    if (uiManager) uiManager->ShowAllUI();
}

// ---------------------------------------------------------------- interactive tutorial

RestoreFromInteractiveTutorial::RestoreFromInteractiveTutorial(ZUVManager* manager) : RestoreFrom(manager) {
    CommonTask();
    LoadLayoutPlay();
}

void RestoreFromInteractiveTutorial::LoadLayoutPlay() {
    if (DataManager* data = zuvManager ? zuvManager->GetDataManager() : nullptr)
        data->AllowBannersSafeArea = true;
    UIEvents::Trigger_GoLayout(PLAY_PAGE);
    UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
    // A cast from null gives null, so a missing view and a view of another class both just skip
    // the reload.
    if (auto* play =
            dynamic_cast<LayoutPlay*>(viewsManager ? viewsManager->GetView(ViewTypes::LAYOUT_PLAY) : nullptr))
        play->ReloadView();
}

}  // namespace VEDErire
