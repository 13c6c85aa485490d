/*
 * Waits in the matching view until the opponent search is over, then saves the step from which the
 * onboarding resumes. Entry subscribes to server errors. After that, either OnUpdate sees the
 * search end, saves and unsubscribes, or an error comes first and OnMatchError clears the prompts
 * and shows the tutorial's error popup. The quick form presses Play now itself through a delayed
 * routine, while the prompted form points the player at the button and also watches for a network
 * loss. The events are static and outlive the steps, so subscriptions are dropped on leaving and
 * again in the destructors.
 */
#include "Code/Tutorial/Onboarding/Steps/MatchSteps.h"

#include <utility>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

namespace {

MatchView* MatchingViewOf(ViewsManager* views) {
    if (!views || views->CurrentType() != ViewTypes::MATCHING) return nullptr;
    return dynamic_cast<MatchView*>(views->Current());
}

// Runs on the app manager so that leaving the step does not cancel it; it acts on whatever view
// is current when the wait ends.
Engine::Routine GoToMatch(float delay) {
    co_await Engine::WaitSeconds(delay);
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    // If the player has left the matching view before the delay ends, the lookup gives null and no
    // match is started.
    if (MatchView* view = MatchingViewOf(ui ? ui->viewManager() : nullptr)) view->PlayNowTriggered(true);
}

// Null when any link from the view to the button is missing, so the result must be tested before
// the highlight or arrow is aimed at it.
Engine::RectTransform* PlayNowRect(MatchView* view) {
    InfoPanelMatch* info = view ? view->GetInfoPanelMatch() : nullptr;
    Engine::Button* playNow = info ? info->PlayNowButton() : nullptr;
    return playNow ? playNow->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

MatchStepBase::MatchStepBase(TutorialBase* tutorial, std::string id, std::string resumeStep)
    : m_tutorial(tutorial), m_id(std::move(id)), m_resumeStep(std::move(resumeStep)) {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    viewsManager = ui ? ui->viewManager() : nullptr;
    popsManager = ui ? ui->popsManager() : nullptr;
    dataManager = app ? app->GetDataManager() : nullptr;
    localizationManager = app ? app->GetLocalizationManager() : nullptr;
}

// A step goes with its onboarding, which may be unloaded while the step listens.
MatchStepBase::~MatchStepBase() {
    // Calling the virtual StopListening here would run only the base version, because the derived
    // part is already destroyed. MatchStep therefore removes its own subscriptions in its own
    // destructor.
    ErrorManager::OnServerError.Remove(this, &MatchStepBase::OnMatchError);
}

MatchView* MatchStepBase::CurrentMatchView() const {
    return MatchingViewOf(viewsManager);
}

void MatchStepBase::OnUpdate() {
    MatchView* view = CurrentMatchView();
    // updatedStep is a latch: the code below runs once, on the first update that finds the
    // matching view no longer searching. Without a matching view nothing is saved, so closing the
    // view does not count as finding an opponent.
    if (!view || view->IsSearchingMatch() || updatedStep) return;
    updatedStep = true;
    // From here the match counts as played: its end reopens the result, a restart resumes after it.
    if (LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr)
        local->SetTutorialStep(m_resumeStep, true);
    // Errors from now on belong to the match itself.
    StopListening();
}

void MatchStepBase::OnMatchError(const FullLocalizedError& /*error*/) {
    // Set before anything else so that MatchStep::WarningNetwork, which tests it, does not put a
    // network alert on top of the error popup.
    matchError = true;
    HideTutorialElements();
    if (m_tutorial) m_tutorial->ShowPopUpErrorOnTutorial(false);
    // No versus, so no game.
    if (MatchView* view = CurrentMatchView()) view->StopAnimations();
    ErrorManager::OnServerError.Remove(this, &MatchStepBase::OnMatchError);
}

void MatchStepBase::OnExit() {
    HideTutorialElements();
    StopListening();
}

void MatchStepBase::ListenToErrors() {
    // Removing first keeps a single subscription, so one server error is handled once even after a
    // repeated entry.
    ErrorManager::OnServerError.Remove(this, &MatchStepBase::OnMatchError);
    ErrorManager::OnServerError.Add(this, &MatchStepBase::OnMatchError);
}

void MatchStepBase::StopListening() {
    ErrorManager::OnServerError.Remove(this, &MatchStepBase::OnMatchError);
}

void MatchStepBase::HideTutorialElements() {
    if (!m_tutorial) return;
    if (HighlightElementTutorial* highlight = m_tutorial->highlightElementTutorial.Get()) {
        highlight->Enabled(false);
        highlight->RestoreTargetToHisOldParent();
    }
    if (ArrowTutorial* arrow = m_tutorial->arrow.Get()) arrow->Enabled(false);
    if (BubbleTipTutorial* tip = m_tutorial->bubbleTip.Get()) tip->Enabled(false);
}

// ---------------------------------------------------------------- quick steps

void MatchStepQuick::OnEnter() {
    ListenToErrors();
    MatchView* view = CurrentMatchView();
    if (view) {
        view->RemoveErrorSubscribe();
        if (Engine::Button* back = view->BackButton()) back->gameObject()->SetActive(false);
    }
    if (ZUVManager* app = ZUVManager::Instance()) app->StartRoutine(GoToMatch(PLAY_NOW_DELAY));
}

// ---------------------------------------------------------------- prompted step

void MatchStep::OnEnter() {
    EventsManager::OnNoNetwork.Remove(this, &MatchStep::WarningNetwork);
    EventsManager::OnNoNetwork.Add(this, &MatchStep::WarningNetwork);
    ListenToErrors();
    MatchView* view = CurrentMatchView();
    if (view) view->RemoveErrorSubscribe();
    Engine::RectTransform* playNow = PlayNowRect(view);
    // The listeners are already in place here, so errors and network losses are handled even when
    // there is no tutorial to show prompts on.
    if (!m_tutorial) return;
    if (HighlightElementTutorial* highlight = m_tutorial->highlightElementTutorial.Get()) {
        highlight->Enabled(true);
        if (playNow) highlight->SetTarget(playNow);
    }
    if (BubbleTipTutorial* tip = m_tutorial->bubbleTip.Get()) {
        tip->Enabled(true);
        tip->SetPosition(BubbleTipTutorial::Position::MIDDLE);
        tip->SetTip(localizationManager ? localizationManager->GetLocalizedText(TIP_KEY)
                                        : std::string(TIP_KEY));
    }
    if (ArrowTutorial* arrow = m_tutorial->arrow.Get()) {
        arrow->Enabled(true);
        arrow->forcePointUp = false;
        if (playNow) arrow->SetArrowTarget(playNow);
    }
}

MatchStep::~MatchStep() {
    EventsManager::OnNoNetwork.Remove(this, &MatchStep::WarningNetwork);
    // StopListening leaves this subscription alone, because the alert's OK must still work after
    // the step has stopped listening. The destructor is the last place to drop it.
    UIEvents::OnAlertOk.Remove(this, &MatchStep::AcceptPopUp);
}

// The base class calls this from OnUpdate as well as OnExit, so once the opponent is found a
// network loss no longer raises this step's alert.
void MatchStep::StopListening() {
    MatchStepBase::StopListening();
    EventsManager::OnNoNetwork.Remove(this, &MatchStep::WarningNetwork);
}

void MatchStep::WarningNetwork() {
    if (noNetworkAlertShown || matchError) return;
    // Server errors are dropped before the alert opens. A failed request that follows the network
    // loss would otherwise bring up the tutorial's error popup as well.
    StopListening();
    HideTutorialElements();
    UIEvents::OnAlertOk.Remove(this, &MatchStep::AcceptPopUp);
    UIEvents::OnAlertOk.Add(this, &MatchStep::AcceptPopUp);
    if (popsManager) {
        popsManager->ForceClose(false);
        popsManager->ShowNoNetworkPopup();
    }
    noNetworkAlertShown = true;
}

void MatchStep::AcceptPopUp() {
    // The OK event is not tied to one alert, so the handler goes first. Left in place, the OK of a
    // later alert would close the view and exit again.
    UIEvents::OnAlertOk.Remove(this, &MatchStep::AcceptPopUp);
    if (viewsManager) viewsManager->ForceClose();
    ZuvEvents::ZuvExit();
}

}  // namespace VEDErire
