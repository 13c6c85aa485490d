/*
 * Turns the results view of a guided match into a single way forward: once a step has wired the
 * view, Next and Home both advance the onboarding and play-again is disabled. The base constructor
 * fetches the managers, while the results view is looked up afresh on each use because the current
 * view can change. Leaving a step clears the button listeners, stops the money animation and puts
 * the shared highlight, arrow and tip away. The prompted step adds a tip, a delayed pointer at
 * Next and its own answer to a lost network, which closes the view and exits through ZuvExit.
 */
#include "Code/Tutorial/Onboarding/Steps/MatchResultsSteps.h"

#include <utility>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/Matching/Results/AnimPanelRV.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/Device/Device.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

namespace {

// The cast gives null for a current view of another type, so callers treat "no view" and "some
// other view" alike.
ResultsView* ResultsViewOf(ViewsManager* views) {
    return views ? dynamic_cast<ResultsView*>(views->Current()) : nullptr;
}

ButtonsPanelRV* ButtonsOf(ResultsView* view) {
    return view ? view->buttonsPanelRV.Get() : nullptr;
}

Engine::RectTransform* RectOf(Engine::Button* button) {
    return button ? button->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

// Runs on the app manager; the onboarding may be gone when the wait ends.
Engine::Routine FocusToButton(Engine::Ref<TutorialBase> tutorial, float delay) {
    co_await Engine::WaitSeconds(delay);
    TutorialBase* runner = tutorial.Get();
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    ButtonsPanelRV* buttons = ButtonsOf(ResultsViewOf(ui ? ui->viewManager() : nullptr));
    // All lookups happen after the wait, because the view can change during it. Null passes down
    // the chain, so the one check below covers a missing app, view, panel or button.
    Engine::RectTransform* next = RectOf(buttons ? buttons->NextButton() : nullptr);
    if (!runner || !next) co_return;
    if (HighlightElementTutorial* highlight = runner->highlightElementTutorial.Get()) {
        highlight->Enabled(true);
        highlight->SetTarget(next);
    }
    if (ArrowTutorial* arrow = runner->arrow.Get()) {
        arrow->Enabled(true);
        arrow->forcePointUp = false;
        arrow->SetArrowTarget(next);
    }
}

}  // namespace

MatchResultsStepBase::MatchResultsStepBase(TutorialBase* tutorial, std::string id)
    : m_tutorial(tutorial), m_id(std::move(id)) {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    localizationManager = app ? app->GetLocalizationManager() : nullptr;
    viewsManager = ui ? ui->viewManager() : nullptr;
    dataManager = app ? app->GetDataManager() : nullptr;
    layoutManager = ui ? ui->layoutManager() : nullptr;
    popsManager = ui ? ui->popsManager() : nullptr;
}

ResultsView* MatchResultsStepBase::CurrentResultsView() const {
    return ResultsViewOf(viewsManager);
}

void MatchResultsStepBase::OnEnter() {
    WireButtons();
}

void MatchResultsStepBase::WireButtons() {
    // A result opened with a damaged record is still the current view: its buttons are wired all
    // the same.
    ButtonsPanelRV* buttons = ButtonsOf(CurrentResultsView());
    if (!buttons) return;
    // The listener holds a Ref instead of the raw pointer: a press that comes after the onboarding
    // is gone finds null and does nothing.
    Engine::Ref<TutorialBase> tutorial(m_tutorial);
    auto next = [tutorial] {
        if (TutorialBase* runner = tutorial.Get()) runner->NextStep();
    };
    for (Engine::Button* button : {buttons->NextButton(), buttons->HomeButton()}) {
        if (!button) continue;
        // Clearing first leaves NextStep as the only listener added here, and lets WireButtons run
        // again without one press advancing two steps.
        button->onClick.Clear();
        button->onClick.Add(next);
    }
    buttons->DisablePlayAgainButton();
}

void MatchResultsStepBase::OnExit() {
    HideTutorialElements();
}

void MatchResultsStepBase::HideTutorialElements() {
    if (ResultsView* view = CurrentResultsView()) {
        if (ButtonsPanelRV* buttons = ButtonsOf(view))
            for (Engine::Button* button : {buttons->NextButton(), buttons->HomeButton()})
                if (button) button->onClick.Clear();
        // Ends the spawning of flying bills and coins.
        if (AnimPanelRV* anim = view->animPanelRV.Get()) anim->Anim = false;
    }
    if (!m_tutorial) return;
    if (HighlightElementTutorial* highlight = m_tutorial->highlightElementTutorial.Get()) {
        highlight->RestoreTargetToHisOldParent();
        highlight->Enabled(false);
    }
    if (ArrowTutorial* arrow = m_tutorial->arrow.Get()) arrow->Enabled(false);
    if (BubbleTipTutorial* tip = m_tutorial->bubbleTip.Get()) tip->Enabled(false);
}

// ---------------------------------------------------------------- prompted step

void MatchResultsStep::OnEnter() {
    // Removing before adding keeps one subscription even if the step is entered twice.
    EventsManager::OnNoNetwork.Remove(this, &MatchResultsStep::WarningNetwork);
    EventsManager::OnNoNetwork.Add(this, &MatchResultsStep::WarningNetwork);
    ZUVManager* app = ZUVManager::Instance();
    LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr;
    // True only on iOS while the asked flag is unset, and missing local data counts as not asked.
    // Android therefore registers at once, an iPhone with the flag set registers too, and an
    // iPhone without the flag or without local data skips registration.
    const bool iosNotAsked = Engine::Device::Platform() == Engine::RuntimePlatform::IPhonePlayer &&
                             !(local && local->GetNotificationPermissionAsked());
    if (!iosNotAsked)
        if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
            analytics->RegisterForNotification();
    if (BubbleTipTutorial* tip = m_tutorial ? m_tutorial->bubbleTip.Get() : nullptr) {
        tip->Enabled(true);
        tip->SetPosition(BubbleTipTutorial::Position::TOP);
        tip->SetTip(localizationManager ? localizationManager->GetLocalizedText(TIP_KEY)
                                        : std::string(TIP_KEY));
    }
    // This override does not call the base OnEnter, so it has to wire the buttons itself.
    WireButtons();
    if (app) app->StartRoutine(FocusToButton(Engine::Ref<TutorialBase>(m_tutorial), FOCUS_DELAY));
}

MatchResultsStep::~MatchResultsStep() {
    // The step can be destroyed without OnExit having run, and the static event would then still
    // call into a dead object.
    EventsManager::OnNoNetwork.Remove(this, &MatchResultsStep::WarningNetwork);
}

void MatchResultsStep::OnExit() {
    MatchResultsStepBase::OnExit();
    EventsManager::OnNoNetwork.Remove(this, &MatchResultsStep::WarningNetwork);
}

void MatchResultsStep::WarningNetwork() {
    // The flag is set at the end of the first warning, with or without a popup manager, so a
    // repeated network event does not open a second confirmation.
    if (noNetworkAlertShown) return;
    // This also clears Next and Home, so neither can advance the onboarding behind the
    // confirmation.
    HideTutorialElements();
    if (popsManager) {
        popsManager->ForceClose(false);
        // m_alive is the step's own shared pointer, so the weak copy expires when the step is
        // destroyed. The callback tests it before using the captured this.
        std::weak_ptr<int> alive = m_alive;
        popsManager->ShowConfirmNoNetworkPopup([this, alive] {
            if (!alive.expired()) AcceptPopUp();
        });
    }
    noNetworkAlertShown = true;
}

void MatchResultsStep::AcceptPopUp() {
    EventsManager::OnNoNetwork.Remove(this, &MatchResultsStep::WarningNetwork);
    if (viewsManager) viewsManager->ForceClose();
    ZuvEvents::ZuvExit();
}

}  // namespace VEDErire
