/*
 * Teaches the practice currency on the play page in two steps. ShowGGStep lifts the top bar, sets
 * it back to the last stored balance and flies the difference into it, then moves on through End,
 * at once if nothing changed or otherwise after a routine on the app manager.
 * ShowGGMatchesExplanationStep lets the character speak, then NextTraining lifts a pulsing copy of
 * a practice cell whose play button leads to FinishTutorial. If the section or the cell is
 * missing, SkipOnboarding logs the reason and ends the onboarding. Both steps use the tutorial's
 * one wide highlight, so they put lifted elements back before handing over.
 */
#include "Code/Tutorial/Onboarding/Steps/PracticeMoneySteps.h"

#include <charconv>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Widgets/BannerCellItem.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

namespace {

constexpr int PLAY_PAGE = 2;

// A float as the platform writes one by default: the shortest text that reads back the same.
std::string NumberText(float value) {
    // The shortest form of a float fits easily in 32 characters, so the error code is not tested.
    // to_chars writes no terminating zero, which is why the string is built from the start and end
    // pointers. For example, 12.5 gives "12.5" and 100 gives "100".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

void GoToPlayPage(UIManager* ui, bool resetBackground) {
    if (!ui) return;
    if (ViewsManager* views = ui->viewManager()) views->ForceClose();
    if (resetBackground)
        if (LayoutManager* layouts = ui->layoutManager())
            if (LayoutBackground* background = layouts->GetLayoutBackground())
                background->ResetBackgroundSprite();
    ui->ShowAllUI();
    UIEvents::Trigger_GoLayout(PLAY_PAGE);
    UIEvents::Trigger_LayoutItemShown(PLAY_PAGE);
}

Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? ScreenRoots::Rect(component->gameObject()) : nullptr;
}

// The top bar and the layout animator, lifted under the wide highlight together.
std::vector<Engine::RectTransform*> TopBarElements(LayoutManager* layouts) {
    // The order is fixed, top bar first and animator second, because OnEnter passes the two on by
    // index.
    if (!layouts) return {};
    return {RectOf(layouts->GetTopBar()), RectOf(layouts->GetAnimator())};
}

// Runs on the app manager and is not stopped when the step is left.
Engine::Routine LaunchAnimation(Engine::Ref<TutorialBase> tutorial, ShowGGStep* step, float lastFake) {
    co_await Engine::WaitSeconds(ShowGGStep::COINS_DELAY);
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layouts = ui ? ui->layoutManager() : nullptr;
    LayoutTopBar* topBar = layouts ? layouts->GetTopBar() : nullptr;
    CoinsBar* coins = topBar ? topBar->GetCoinsBar() : nullptr;
    TutorialBase* runner = tutorial.Get();
    PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    // If any of these is missing only the flight is skipped. The second wait and End still follow,
    // so the onboarding cannot stall here.
    if (coins && balance && runner) {
        HighlightElementTutorial004* highlight = runner->highlightElementTutorial004.Get();
        CoinsBar::Flight flight;
        // Only OnBoardingTutorial carries flight settings; any other tutorial gets a default
        // Flight.
        if (auto* sequence = dynamic_cast<OnBoardingTutorial*>(runner)) flight = sequence->_animationSpins;
        // With a stored balance of 100 and a current one of 150, the call receives 50 as the
        // change and 100 as the start, which is the number OnEnter put in the bar.
        coins->LaunchCoinsAnimation(ShowGGStep::PRACTICE_CURRENCY, RectOf(highlight),
                                    balance->fake - lastFake, lastFake, nullptr, flight, false);
    }
    co_await Engine::WaitSeconds(ShowGGStep::AFTER_COINS);
    // The step is held by raw pointer and goes with its onboarding, so the tutorial's Ref is
    // tested before the step is touched.
    if (tutorial.Get()) step->End();
}

}  // namespace

// ---------------------------------------------------------------- ShowGGStep

ShowGGStep::ShowGGStep(TutorialBase* tutorial) : m_tutorial(tutorial) {
    UIManager* ui = AppAccess::Ui();
    viewsManager = ui ? ui->viewManager() : nullptr;
    layoutManager = ui ? ui->layoutManager() : nullptr;
}

void ShowGGStep::OnEnter() {
    GoToPlayPage(AppAccess::Ui(), false);
    if (layoutManager)
        if (Engine::GameObject* item = layoutManager->GetActiveScrollLayoutItem())
            if (View* view = item->GetComponent<View>()) view->FastInit();
    HighlightElementTutorial004* highlight =
        m_tutorial ? m_tutorial->highlightElementTutorial004.Get() : nullptr;
    if (highlight) highlight->Enabled(true);
    _topbar = layoutManager ? layoutManager->GetTopBar() : nullptr;
    // Its profile and side-menu buttons do nothing until the end.
    if (LayoutTopBar* topBar = _topbar.Get()) topBar->BlockRaycast(true);
    const std::vector<Engine::RectTransform*> lifted = TopBarElements(layoutManager);
    if (highlight && lifted[0]) highlight->SetTarget(lifted[0], lifted[1], nullptr, true);
    if (m_tutorial) m_tutorial->CorrectSizesOnElementChangeCanvas(lifted);

    const float lastFake = Engine::Preferences::GetFloat(OnBoardingTutorial::LAST_FAKE_BALANCE);
    CoinsBar* coins = _topbar ? _topbar->GetCoinsBar() : nullptr;
    // The bar is put back to the old amount so that the coins have something to add to. Otherwise
    // it could show the new balance before they arrive.
    if (TextNumberAnimationController* gg = coins ? coins->GGText() : nullptr)
        gg->ForceTextValue(NumberText(lastFake), lastFake);

    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    // The first match earned nothing: no coins to fly.
    if (!balance || balance->fake == lastFake || !app) {
        // This advances the onboarding from inside OnEnter. The return after it matters, since
        // starting the routine as well would call End a second time.
        End();
        return;
    }
    app->StartRoutine(LaunchAnimation(Engine::Ref<TutorialBase>(m_tutorial), this, lastFake));
}

// Order matters here: the bar takes input again and the lifted elements go home before NextStep,
// because the step that follows may use the same highlight.
void ShowGGStep::End() {
    if (LayoutTopBar* topBar = _topbar.Get()) topBar->BlockRaycast(false);
    HideTutorialElements();
    if (m_tutorial) m_tutorial->NextStep();
}

void ShowGGStep::OnExit() {
    UIEvents::Trigger_HideLoading(false);
}

void ShowGGStep::HideTutorialElements() {
    if (!m_tutorial) return;
    if (HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get()) {
        highlight->Enabled(false);
        highlight->RestoreTargetToHisOldParent();
    }
    // Restoring moves the bar and the animator to another canvas once more, so their sizes are
    // corrected again, as they were after lifting.
    m_tutorial->CorrectSizesOnElementChangeCanvas(TopBarElements(layoutManager));
    if (ArrowTutorial* arrow = m_tutorial->arrow.Get()) arrow->Enabled(false);
    if (BubbleTipButtonTutorial* pop = m_tutorial->pop1.Get()) pop->Enabled(false);
}

// ---------------------------------------------------------------- ShowGGMatchesExplanationStep

ShowGGMatchesExplanationStep::ShowGGMatchesExplanationStep(TutorialBase* tutorial) : m_tutorial(tutorial) {
    uiManager = AppAccess::Ui();
    viewsManager = uiManager ? uiManager->viewManager() : nullptr;
    popsManager = uiManager ? uiManager->popsManager() : nullptr;
}

void ShowGGMatchesExplanationStep::OnEnter() {
    GoToPlayPage(uiManager, true);
    layoutPlay =
        viewsManager ? dynamic_cast<LayoutPlay*>(viewsManager->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    HighlightElementTutorial004* highlight =
        m_tutorial ? m_tutorial->highlightElementTutorial004.Get() : nullptr;
    if (highlight) highlight->Enabled(true);
    LayoutPlay* play = layoutPlay.Get();
    // Checked before the character speaks, so that the player is not told about matches that the
    // page cannot show.
    if (!play || !play->GetPlaySection(PlaySectionType::AllCompetitions, PRACTICE_BET_TYPE)) {
        SkipOnboarding(MISSING_SECTION_ERROR);
        return;
    }
    if (highlight)
        if (Engine::Image* background = highlight->BackgroundImage()) background->SetEnabled(false);
    // The callback can fire after the onboarding is gone. The Ref is tested before the captured
    // this is used, because the step goes with the tutorial.
    Engine::Ref<TutorialBase> tutorial(m_tutorial);
    m_tutorial->ShowCharacterStep(CharacterStepTypes::GGS_EXPLANATION, nullptr, [this, tutorial] {
        if (tutorial.Get()) NextTraining();
    });
}

void ShowGGMatchesExplanationStep::NextTraining() {
    LayoutPlay* play = layoutPlay.Get();
    // Refresh may rebuild the sections, so the section is fetched only afterwards and tested
    // again, although OnEnter has already found it once.
    if (play) play->Refresh(PRACTICE_BET_TYPE);
    // Ends the character's phase by resetting the highlight, which is then enabled afresh for the
    // cell.
    HideTutorialElements();
    PlaySection* section =
        play ? play->GetPlaySection(PlaySectionType::AllCompetitions, PRACTICE_BET_TYPE) : nullptr;
    HighlightElementTutorial004* highlight =
        m_tutorial ? m_tutorial->highlightElementTutorial004.Get() : nullptr;
    if (highlight) highlight->Enabled(true);
    if (!section) {
        SkipOnboarding(MISSING_SECTION_ERROR);
        return;
    }
    PlayCellItem* original = section->GetOnboardingItem(ONBOARDING_ORDER);
    PlayCellItem* copy = nullptr;
    // A missing cell and a cell without a play mode end the same way: no copy is made and the
    // onboarding is skipped with the missing-cell error.
    if (original && original->PlayMode()) {
        // The copy goes under the original's own parent, so the layout values taken over below
        // mean the same for both.
        Engine::Transform* parent = original->transform()->parent();
        if (Engine::GameObject* go = Engine::Instantiate(section->_playCellItem, parent))
            copy = go->GetComponent<PlayCellItem>();
        if (copy) {
            copy->SetPlayMode(original->PlayMode());
            Engine::RectTransform* from = RectOf(original);
            Engine::RectTransform* to = RectOf(copy);
            if (from && to) {
                // Size delta and anchored position are relative to the anchors and pivot, so all
                // of them must match for the copy to lie exactly over the original.
                to->SetAnchors(from->anchorMin(), from->anchorMax());
                to->SetPivot(from->pivot());
                to->SetSizeDelta(from->sizeDelta());
                to->SetAnchoredPosition(from->anchoredPosition());
            }
        }
    }
    if (!copy) {
        SkipOnboarding(MISSING_CELL_ERROR);
        return;
    }
    // Besides being the highlight's target, this is the only handle kept on the copy: LiftedCell
    // reads it, and FinishTutorial uses it to destroy the copy.
    _maskTarget = RectOf(copy);
    Engine::RectTransform* banner = RectOf(section->GetTopBanner());
    if (highlight) highlight->SetTarget(RectOf(section), _maskTarget.Get(), banner, false);
    // With a loop count of -1 the pulse goes back and forth until it is killed, so FinishTutorial
    // and SkipOnboarding both have to kill it.
    _scaleTween = Engine::Tween::Scale(_maskTarget.Get(), PULSE_SCALE, PULSE_SECONDS)
                      .SetEase(Engine::Ease::InOutQuad)
                      .SetLoops(-1, Engine::LoopType::Yoyo);
    // The prizes button would lead away from the guided path, so only the play button of the copy
    // stays usable.
    if (Engine::Button* prizes = copy->PrizesInfoButton()) prizes->SetInteractable(false);
    m_tutorial->ShowTutorialElements(nullptr, nullptr);
    if (highlight) {
        if (Engine::Button* background = highlight->backgroundButton.Get()) {
            // With its listeners cleared, a tap beside the cell does nothing and the player has to
            // use the cell or the character's step.
            background->onClick.Clear();
            background->transform()->SetSiblingIndex(2);
        }
    }
    Engine::Ref<TutorialBase> tutorial(m_tutorial);
    // The play button and the character step share this callback, so either one leads to
    // FinishTutorial.
    auto end = [this, tutorial] {
        if (tutorial.Get()) FinishTutorial();
    };
    if (Engine::Button* playButton = copy->PlayGameButton()) {
        // Handlers the cell may have received along with its play mode are dropped, so a press
        // finishes the step instead of acting as an ordinary cell.
        playButton->onClick.Clear();
        playButton->onClick.Add(end);
    }
    // The background stops catching touches so that they can reach the lifted copy.
    // HideTutorialElements turns this on again.
    if (highlight)
        if (Engine::Image* background = highlight->BackgroundImage()) background->SetRaycastTarget(false);
    m_tutorial->ShowCharacterStep(CharacterStepTypes::GGS_EXPLANATION_2, _maskTarget.Get(), end, nullptr,
                                  nullptr, true);
}

// The steps build on each other: the pulse is killed while its target still exists, the highlight
// returns the copy to the list, and only then is the copy destroyed. The play page is rebuilt
// after that, before the onboarding moves on.
void ShowGGMatchesExplanationStep::FinishTutorial() {
    if (_scaleTween.IsActive()) _scaleTween.Kill(true);
    m_tutorial->HideCharacterStep();
    if (ZUVManager* app = ZUVManager::Instance())
        if (AnalyticsConnector* analytics = app->analytics())
            analytics->SendEngagementEventWithProperty("Ob_SecondMatchGG", "Play", "Pressed", false, false);
    HideTutorialElements();
    // Back in the list the copy would lie over the cell it copies.
    if (Engine::RectTransform* copy = _maskTarget.Get()) Engine::Destroy(copy->gameObject());
    // From here LiftedCell returns null instead of looking at a cell that is being destroyed.
    _maskTarget = nullptr;
    if (LayoutPlay* play = layoutPlay.Get()) {
        play->Init();
        play->UpdateItems();
    }
    m_tutorial->NextStep();
    if (HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get())
        if (Engine::Image* background = highlight->BackgroundImage()) background->SetRaycastTarget(true);
}

void ShowGGMatchesExplanationStep::SkipOnboarding(const char* error) {
    Engine::Debug::LogError(error);
    if (!m_tutorial) return;
    m_tutorial->HideCharacterStep();
    HideTutorialElements();
    if (_scaleTween.IsActive()) _scaleTween.Kill(true);
    // This is the tutorial's method, which ends the whole onboarding, not the step's method of the
    // same name, which goes on to the next step.
    m_tutorial->FinishTutorial();
}

void ShowGGMatchesExplanationStep::OnExit() {
    UIEvents::Trigger_HideLoading(false);
    if (LayoutPlay* play = layoutPlay.Get()) play->SetCollapsedSections(true);
}

void ShowGGMatchesExplanationStep::HideTutorialElements() {
    if (!m_tutorial) return;
    if (HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get()) {
        highlight->Enabled(false);
        highlight->RestoreTargetToHisOldParent();
        // NextTraining switches this off on a highlight that other steps share, so it must be on
        // again before any of them relies on the background to block touches.
        if (Engine::Image* background = highlight->BackgroundImage()) background->SetRaycastTarget(true);
    }
    if (ArrowTutorial* arrow = m_tutorial->arrow.Get()) arrow->Enabled(false);
    if (BubbleTipButtonTutorial* pop = m_tutorial->pop1.Get()) pop->Enabled(false);
}

// Null until NextTraining has made the copy and again once FinishTutorial has removed it.
PlayCellItem* ShowGGMatchesExplanationStep::LiftedCell() const {
    Engine::RectTransform* rect = _maskTarget.Get();
    return rect ? rect->gameObject()->GetComponent<PlayCellItem>() : nullptr;
}

}  // namespace VEDErire
