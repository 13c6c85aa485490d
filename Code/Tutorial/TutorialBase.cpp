/*
 * Runs the first-run onboarding together with the sign-in it depends on. Created collects the
 * managers, has the state machine built and picks a path: await a guided match's result, sign in a
 * known player, try a transparent login, or start afresh. The sign-in callbacks then resume the
 * stored step, finish the onboarding or show an error, while steps move on through SetStepID,
 * which also stores the progress. Handlers are added to events that outlive this object, so each
 * one added has to be removed again, at the latest in OnDestroy.
 */
#include "Code/Tutorial/TutorialBase.h"

#include <string>

#include "Code/Account/LoginViewChecks.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ErrorTranslator.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/Tutorial/TutorialManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/LoadingBar.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Layout.h"

namespace VEDErire {

namespace {

LocalDataManager* Local(DataManager* data) {
    return data ? data->GetLocalData() : nullptr;
}

}  // namespace

TutorialBase::~TutorialBase() = default;

// Finds the onboarding through its holder object's name, and gives null when there is no holder or
// nothing of this type beneath it.
TutorialBase* TutorialBase::Running() {
    Engine::GameObject* holder = Engine::GameObject::Find(TutorialManager::OBJECT_NAME);
    return holder ? holder->GetComponentInChildren<TutorialBase>() : nullptr;
}

// ---------------------------------------------------------------- lifecycle

void TutorialBase::Awake() {
    Created();
}

void TutorialBase::Update() {
    // There is no machine until BuildStateMachine has been called.
    if (m_stateMachine) m_stateMachine->Update();
}

void TutorialBase::OnDestroy() {
    // The events hold this object's address, so a handler left behind would be called on a
    // destroyed tutorial.
    UnsubscribeAll();
    TutorialSection::OnDestroy();
}

void TutorialBase::TakeManagers() {
    // Read afresh on each Created. Without the app every manager becomes null, which is why the
    // methods below check each one before use.
    ZUVManager* app = ZUVManager::Instance();
    uIManager = app ? app->GetUIManager() : nullptr;
    dataManager = app ? app->GetDataManager() : nullptr;
    viewsManager = uIManager ? uIManager->viewManager() : nullptr;
    layoutManager = uIManager ? uIManager->layoutManager() : nullptr;
    localizationManager = app ? app->GetLocalizationManager() : nullptr;
    popsManager = uIManager ? uIManager->popsManager() : nullptr;
}

// Runs from Awake and again when the connection returns, so everything in it must bear repeating.
// The managers come first because the choice of path below reads them.
void TutorialBase::Created() {
    ZUVManager* app = ZUVManager::Instance();
    TakeManagers();
    TakePointerElements();
    LoadStateMachine();
    LocalDataManager* local = Local(dataManager);
    Engine::Debug::Log("//Tutorial Step: -> " + (local ? local->GetTutorialStep() : std::string()));
    // Without the data manager no path can be chosen, and the event at the end is not sent either.
    if (!dataManager) return;

    if (dataManager->logged) {
        // The scene came back after a guided match: its result is awaited.
        SubscribeMatchResult();
    } else {
        // Removing before adding keeps a single subscription when Created runs a second time.
        EventsManager::OnNoNetwork.Remove(this, &TutorialBase::WarningNetwork);
        EventsManager::OnNoNetwork.Add(this, &TutorialBase::WarningNetwork);
        // The sign-in answers may arrive after this object is gone, so the callbacks hold a Ref
        // and check it instead of capturing this.
        Engine::Ref<TutorialBase> self(this);
        // A stored player id takes precedence; the transparent login is tried only without one,
        // and the onboarding starts directly when neither is possible.
        if (dataManager->hasPlayerId()) {
            if (uIManager) uIManager->HideAllUI();
            dataManager->LoginAuto([self](bool success, bool connectivityError) {
                if (TutorialBase* tutorial = self.Get()) tutorial->OnLoginAuto(success, connectivityError);
            });
        } else if (dataManager->isAbleTransparentLogin()) {
            Engine::Debug::Log("is Able TransparentLogin");
            if (uIManager) uIManager->HideAllUI();
            dataManager->AutoLoginTransparent([self](bool success, bool connectivityError) {
                if (TutorialBase* tutorial = self.Get())
                    tutorial->OnTransparentAutoLogin(success, connectivityError);
            });
        } else {
            StartOnBoarding();
        }
    }
    // Sent on all of the paths above, not just after a match, and without waiting for a sign-in to
    // answer.
    if (VEDErire::Dispatcher* dispatcher = app ? app->GetDispatcher() : nullptr)
        dispatcher->Invoke("tutorialLoadedFromMatch");
}

void TutorialBase::TakePointerElements() {
    // The lobby's tour elements, unless the onboarding's template brought its own.
    TutorialElements* elements = TutorialElements::Get();
    if (!elements) return;
    // Each element is taken only while its field is empty, so a repeated Created keeps those
    // already in place.
    if (!highlightElementTutorial) highlightElementTutorial = elements->highlight.Get();
    if (!arrow) arrow = elements->arrow.Get();
    if (!bubbleTip) bubbleTip = elements->bubbleTip.Get();
    if (!highlightElementTutorial004) highlightElementTutorial004 = elements->highlight004.Get();
    if (!pop1) pop1 = elements->bubbleButton.Get();
    if (!_characterStepController) _characterStepController = elements->characterSteps.Get();
}

void TutorialBase::StartOnBoarding() {
    if (uIManager) uIManager->HideAllUI();
    BeginOnBoarding();
    if (uIManager)
        if (LoadingBar* bar = uIManager->LoadingBar.Get()) bar->CloseLoadingBar();
}

void TutorialBase::BuildStateMachine(FiniteStateMachine::States states) {
    // The states are kept in the member as well as handed to the machine. No first step is named
    // here; it has to be set afterwards through SetState or SetStepID.
    m_statesArray = std::move(states);
    m_stateMachine = std::make_unique<FiniteStateMachine>(m_statesArray);
}

// ---------------------------------------------------------------- sign-in outcome

void TutorialBase::OnLoginAuto(bool success, bool connectivityError) {
    // The network warning is wanted only while the sign-in is pending, so it ends with either
    // outcome.
    EventsManager::OnNoNetwork.Remove(this, &TutorialBase::WarningNetwork);
    if (!success) {
        ShowPopUpErrorOnTutorial(connectivityError);
        return;
    }
    LocalDataManager* local = Local(dataManager);
    // The stored step decides what a successful sign-in leads to: none stored finishes the
    // onboarding right away, any other value goes on to ContinueWithTutorial.
    if (local && local->GetTutorialStep().empty()) {
        // An existing account that never saw the onboarding.
        UIEvents::Trigger_HideLoading(false);
        // This branch returns before ContinueWithTutorial, which would otherwise restart the
        // clock.
        RestartPlayClock();
        FinishTutorial();
        return;
    }
    ContinueWithTutorial();
}

// A success is handled like an ordinary automatic login. A failure shows no error, whatever its
// cause: the half-made session is logged out and the player gets the onboarding from its
// beginning.
void TutorialBase::OnTransparentAutoLogin(bool success, bool connectivityError) {
    if (success) {
        OnLoginAuto(success, connectivityError);
        return;
    }
    EventsManager::OnNoNetwork.Remove(this, &TutorialBase::WarningNetwork);
    Engine::Debug::Log("---> OnTransparentAutoLogin ERROR");
    if (dataManager) dataManager->LogOut();
    StartOnBoarding();
}

void TutorialBase::ContinueWithTutorial() {
    RestartPlayClock();
}

// Played time counts from now on, and clearing the flag lets the time warning appear again in the
// new session.
void TutorialBase::RestartPlayClock() {
    if (ZUVManager* app = ZUVManager::Instance()) {
        app->playedTime = Engine::Time::time();
        app->timeWarningShown = false;
    }
}

void TutorialBase::BeginOnBoarding() {
    // A fresh onboarding has no sign-in pending, so the network warning is dropped before anything
    // else, even when the start was already reported.
    EventsManager::OnNoNetwork.Remove(this, &TutorialBase::WarningNetwork);
    LocalDataManager* local = Local(dataManager);
    // The stored flag limits the start event to the first onboarding on this storage.
    if (!local || local->GetFirstTutorialStarted()) return;
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendPublicCustomStringEventToServer("tutorialStart");
    // Set even when there was no analytics to send to, unlike the end event, which stays due until
    // it can be sent.
    local->SetFirstTutorialStarted();
}

// ---------------------------------------------------------------- steps' operations

void TutorialBase::SetStepID(const std::string& stepID) {
    Engine::Debug::Log("Tutorial: step " + stepID);
    if (LocalDataManager* local = Local(dataManager)) local->SetTutorialStep(stepID, true);
    SetState(stepID);
}

void TutorialBase::SetState(const std::string& stepID) {
    if (!m_stateMachine) return;
    // A step this onboarding does not hold (a button of a step naming another sequence's) changes
    // nothing; the onboarding stays where it is.
    if (!m_stateMachine->GetState(stepID)) {
        Engine::Debug::LogError("State: " + stepID + " not in the FMS");
        return;
    }
    m_stateMachine->SetState(stepID);
}

IState* TutorialBase::GetCurrentState() const {
    return m_stateMachine ? m_stateMachine->Current() : nullptr;
}

// The callback gets success, nickname and country. A failure is reported as false with "ERROR" in
// place of the nickname, and without a data manager that happens at once, before this method
// returns.
void TutorialBase::GenerateRandomName(NameCallback callback) {
    if (!dataManager) {
        if (callback) callback(false, "ERROR", "");
        return;
    }
    // The answer's handler captures only the callback and not this object, so it does not depend
    // on the tutorial still being there.
    dataManager->GetRandomName(
        [callback](bool success, const std::string& nickname, const std::string& country) {
            if (!callback) return;
            if (success)
                callback(true, nickname, country);
            else
                callback(false, "ERROR", "");
        },
        true, "");
}

void TutorialBase::SetNickName(const std::string& nickname) {
    // Must come first: it blanks the nickname too, and would erase the new one if it ran
    // afterwards.
    ClearLocalData();
    if (dataManager) dataManager->SetRandomNickname(LoginViewChecks::Trim(nickname));
}

// This version ignores both arguments and only lays the tip popup along the top edge of its
// parent.
void TutorialBase::ShowTutorialElements(Engine::RectTransform* /*itemPointedByArrow*/,
                                        Engine::RectTransform* /*arrowTarget*/) {
    Engine::RectTransform* rect = TipPopupRect();
    if (!rect) return;
    // Both anchors sit on the top edge at opposite sides, so with zero offsets the popup is as
    // wide as its parent and has no height yet: in a parent 1000 wide it is 1000 by 0.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    // Done at once instead of in the next layout pass, so the popup's contents are arranged for
    // the new width before anyone reads its size.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

Engine::RectTransform* TutorialBase::TipPopupRect() const {
    BubbleTipButtonTutorial* popup = pop1.Get();
    // Null when there is no popup or when its transform is not a RectTransform; the caller then
    // leaves the layout alone.
    return popup ? dynamic_cast<Engine::RectTransform*>(popup->transform()) : nullptr;
}

// Moving a rect to another parent can leave it with changed offsets and scale. Zero offsets make
// it fill the area between its anchors again, so anchors from (0, 0) to (1, 1) cover the whole
// parent. Null entries are skipped.
void TutorialBase::CorrectSizesOnElementChangeCanvas(const std::vector<Engine::RectTransform*>& rects) {
    for (Engine::RectTransform* rect : rects) {
        if (!rect) continue;
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetLocalScale({1, 1, 1});
    }
}

// Forgets who was signed in: nickname, tokens, identity provider, player id and pending
// confirmation. The stored tutorial step and the seen flags are not among the calls here.
void TutorialBase::ClearLocalData() {
    if (!dataManager) return;
    dataManager->SetRandomNickname("");
    LocalDataManager* local = dataManager->GetLocalData();
    local->DeleteAccessToken(true);
    local->DeleteIdentityProvider(true);
    dataManager->SetRefreshToken("");
    dataManager->SetLocalPlayerId("", true);
    dataManager->SetQTShown(false);
    dataManager->DeletePendingConfirm();
}

void TutorialBase::SendTutorialEndOnce() {
    LocalDataManager* local = Local(dataManager);
    if (!local || local->GetFirstTutorialEnded()) return;
    ZUVManager* app = ZUVManager::Instance();
    AnalyticsConnector* analytics = app ? app->analytics() : nullptr;
    // Returning before the flag is set keeps the event due, so a later call can still send it.
    if (!analytics) return;
    analytics->SendCustomStringEventToServer("tutorialEnd");
    local->SetFirstTutorialEnded();
}

bool TutorialBase::IsForcedUpdateError(const FullLocalizedError& error) {
    ZUVManager* app = ZUVManager::Instance();
    const ErrorTranslator* translator = app ? app->GetErrorTranslator() : nullptr;
    // The code is looked up from the error's extra information. Without a translator the answer is
    // false and the error counts as an ordinary one.
    return translator && translator->GetErrorCode(error.ExtraInfo) == ServerPlayerCalls::FORCED_UPDATE_CODE;
}

// ---------------------------------------------------------------- the end

void TutorialBase::FinishTutorial() {
    // The full ending: it restores the background, reports the end, leaves the current step and
    // then does what FinishTutorialByRegister does alone.
    if (layoutManager)
        if (LayoutBackground* background = layoutManager->GetLayoutBackground()) background->ResetBackgroundSprite();
    LocalDataManager* local = Local(dataManager);
    // Has to be read before the step is overwritten below. A stored step other than the done mark
    // means this is the first finish, so a repeated call sends no second event.
    if (local && local->GetTutorialStep() != TUTORIAL_DONE) {
        ZUVManager* app = ZUVManager::Instance();
        if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
            analytics->SendMobileAnalyticsEvent("Tutorial_End");
    }
    if (local) local->SetTutorialStep(TUTORIAL_DONE, true);
    // The step is left before the tutorial's scene starts to unload.
    if (IState* current = GetCurrentState()) current->OnExit();
    FinishTutorialByRegister();
}

// Also called directly by the register screen's section. On that route no step gets its OnExit and
// no end event is sent.
void TutorialBase::FinishTutorialByRegister() {
    // The scene may not be loaded, in which case only the storage changes. The UI manager takes up
    // its network subscription just when the tutorial's scene is being closed.
    if (Engine::SceneManager::GetSceneByName(SceneLauncher::TUTORIAL_SCENE)) {
        if (ZUVManager* app = ZUVManager::Instance()) app->StartToUnloadAsyncScene(SceneLauncher::TUTORIAL_SCENE, {});
        if (uIManager) uIManager->SubscribeNetwork();
    }
    if (LocalDataManager* local = Local(dataManager)) {
        // FinishTutorial has stored this already, but the register screen's route comes here
        // without it.
        local->SetTutorialStep(TUTORIAL_DONE, true);
        // The play tab's sections wait for this flag before they explain anything.
        local->SetInitialTutorialHasBeenSeen(true, true);
    }
}

// ---------------------------------------------------------------- failures and the network

void TutorialBase::ShowPopUpErrorOnTutorial(bool connectivityError) {
    // The critical error takes the place of a no-network alert shown before it: one exit.
    UIEvents::OnAlertOk.Remove(this, &TutorialBase::AcceptPopUp);
    if (popsManager) popsManager->ShowCriticalError(false);
    // Showing the error twice must not leave two handlers, or one tap would run the exit twice.
    UIEvents::OnAlertOk.Remove(this, &TutorialBase::GoToLanding);
    UIEvents::OnAlertOk.Add(this, &TutorialBase::GoToLanding);
    // Anything but the connection: the next start begins a fresh onboarding.
    if (!connectivityError)
        if (LocalDataManager* local = Local(dataManager)) local->DeleteAllExceptNotificationPermissionAsked();
}

void TutorialBase::GoToLanding() {
    // Removed first, so that later alerts confirmed elsewhere do not lead to the exit.
    UIEvents::OnAlertOk.Remove(this, &TutorialBase::GoToLanding);
    if (viewsManager) viewsManager->ForceClose();
    // A tutorial created later then takes a sign-in path instead of waiting for a match result.
    if (dataManager) dataManager->logged = false;
    ZuvEvents::ZuvExit();
    if (Engine::SceneManager::GetSceneByName(SceneLauncher::TUTORIAL_SCENE))
        if (ZUVManager* app = ZUVManager::Instance()) app->StartToUnloadAsyncScene(SceneLauncher::TUTORIAL_SCENE, {});
}

void TutorialBase::WarningNetwork() {
    // Done on each call, even when the alert is already up, because a lost connection ends the
    // session either way.
    if (dataManager) dataManager->logged = false;
    if (noNetworkAlertShown) return;
    noNetworkAlertShown = true;
    UIEvents::OnAlertOk.Remove(this, &TutorialBase::AcceptPopUp);
    UIEvents::OnAlertOk.Add(this, &TutorialBase::AcceptPopUp);
    if (popsManager) {
        // Whatever popup is open gives way, so the network alert is the one the player confirms.
        popsManager->ForceClose(false);
        popsManager->ShowNoNetworkPopup();
    }
}

// The exit for a lost connection. It also stops listening for further network warnings and, unlike
// GoToLanding, does not unload the tutorial's scene itself.
void TutorialBase::AcceptPopUp() {
    UIEvents::OnAlertOk.Remove(this, &TutorialBase::AcceptPopUp);
    EventsManager::OnNoNetwork.Remove(this, &TutorialBase::WarningNetwork);
    if (viewsManager) viewsManager->ForceClose();
    ZuvEvents::ZuvExit();
}

void TutorialBase::OnNetworkConnectionTurnedOn() {
    // The start below may take a sign-in path that does not touch the match handlers, so they are
    // removed here. After a warning the logged flag is false, and Created then signs in again
    // instead of awaiting a result.
    UnsubscribeMatchResult();
    Created();
}

void TutorialBase::OnNetworkConnectionTurnedOff() {
    // The pointer elements go first, so they do not stay on screen around the alert.
    HideAllElements();
    WarningNetwork();
}

// ---------------------------------------------------------------- a guided match's result

void TutorialBase::SubscribeMatchResult() {
    // Makes a repeated subscription harmless. The two handlers belong together: whichever outcome
    // comes first removes both, so one match is answered once.
    UnsubscribeMatchResult();
    EventsManager::OnMatchFinished.Add(this, &TutorialBase::OnGuidedMatchFinished);
    ErrorManager::OnServerError.Add(this, &TutorialBase::OnGuidedMatchServerError);
}

void TutorialBase::UnsubscribeMatchResult() {
    EventsManager::OnMatchFinished.Remove(this, &TutorialBase::OnGuidedMatchFinished);
    ErrorManager::OnServerError.Remove(this, &TutorialBase::OnGuidedMatchServerError);
}

// Holds a removal for every handler this code adds. A new subscription needs its counterpart here,
// or it would outlive the object.
void TutorialBase::UnsubscribeAll() {
    UnsubscribeMatchResult();
    EventsManager::OnNoNetwork.Remove(this, &TutorialBase::WarningNetwork);
    UIEvents::OnAlertOk.Remove(this, &TutorialBase::AcceptPopUp);
    UIEvents::OnAlertOk.Remove(this, &TutorialBase::GoToLanding);
}

void TutorialBase::OnGuidedMatchFinished(const MatchEndData* data) {
    UnsubscribeMatchResult();
    if (viewsManager) {
        viewsManager->OpenView(ViewTypes::MATCH_RESULT, true, true);
        if (View* view = viewsManager->Current()) {
            // Copied because the view is populated from a value; a missing result becomes an empty
            // record. The extra true below marks a result that is missing or fails its validation.
            const MatchEndData record = data ? *data : MatchEndData{};
            if (data && data->ValidateData())
                view->Populate({record, false});
            else
                view->Populate({record, false, true});
        }
    }
    // The onboarding moves on whether or not a view could be opened and whether or not the result
    // was valid.
    SetTutorialStepAfterMatch();
}

void TutorialBase::OnGuidedMatchServerError(const FullLocalizedError& /*error*/) {
    UnsubscribeMatchResult();
    // A server error does not count as a connection failure, so the stored data is cleared apart
    // from the notification permission mark.
    ShowPopUpErrorOnTutorial(false);
}

}  // namespace VEDErire
