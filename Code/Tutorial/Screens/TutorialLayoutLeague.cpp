/*
 * Runs a guided tour of the league page: the wallet button, the top ranking rows, the practice
 * league and the offers button, ending on the play page. The tour object is built in code with its
 * own skip button and curtain, borrows the shared highlight, pointer and bubbles, and runs a state
 * machine with a single step. Inside that step a stage registers the next one as the tap handler
 * of the dim layer, and two stages are routines that wait before going on. The last tap and the
 * skip button both end in CloseTutorial, whose work is done once and which has the tour destroyed.
 */
#include "Code/Tutorial/Screens/TutorialLayoutLeague.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/League/LeagueCommon.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/CurtainFocus.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"

namespace VEDErire {
namespace {

// Positions on the bottom bar, used to fetch its buttons and to report the page shown at the end.
constexpr int PAGE_OFFERS = 1;
constexpr int PAGE_PLAY = 2;
constexpr int PAGE_WALLET = 3;
// Over the lifted elements, under the pointer and the bubbles.
constexpr int TOUCH_AREA_SIBLING = 2;

Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? component->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

void ShowObject(Engine::Component* component, bool show) {
    if (component) component->gameObject()->SetActive(show);
}

}  // namespace

// The managers are looked up once and may be null, so the stages test them. The tour is used
// untested; it owns this step and has to outlive it.
LeagueTutorialStep1::LeagueTutorialStep1(TutorialLayoutLeague* tour) : tutorial(tour) {
    localizationManager = AppAccess::Texts();
    DataManager* data = AppAccess::Data();
    localDataManager = data ? data->GetLocalData() : nullptr;
    UIManager* ui = AppAccess::Ui();
    layoutManager = ui ? ui->layoutManager() : nullptr;
    viewsManager = ui ? ui->viewManager() : nullptr;
}

void LeagueTutorialStep1::OnEnter() {
    ShowButton();
    // Requested while the wallet stage is up, ahead of the stage that points at the ranking's
    // rows.
    if (DataManager* data = AppAccess::Data()) data->LoadRanking(nullptr, false, true, nullptr, "");
    // The bar's lines and the coins bar are hidden for the length of the tour; CloseTutorial shows
    // both again, so a change here needs its counterpart there.
    if (LayoutNavigator* navigator = layoutManager ? layoutManager->GetNavigator() : nullptr)
        navigator->ShowLines(false);
    if (Engine::Button* skip = tutorial->SkipButton.Get()) skip->onClick.Add([this] { FinishButton(); });
    ShowObject(layoutManager ? layoutManager->GetCoinsBar() : nullptr, false);
}

void LeagueTutorialStep1::HideTutorialElements() {
    if (HighlightElementList* highlight = tutorial->highlightElementTutorial.Get()) {
        // Lifted elements go back to their own parents before a stage picks new targets, or a page
        // would be left without its button or panel.
        highlight->RestoreTargetToHisOldParent();
        highlight->Enabled(false);
        if (Engine::Button* touch = highlight->backgroundButton.Get()) touch->SetInteractable(false);
    }
    if (ArrowTutorialLeague* pointer = tutorial->arrow.Get()) pointer->Enabled(false);
    if (BubbleTipButtonTutorial* bubble = tutorial->pop.Get()) bubble->Enabled(false);
}

// Makes the given stage the answer to the next tap. The former handler is removed first, so one
// tap does not run two stages, and the new id is kept for its removal.
void LeagueTutorialStep1::OnNextTap(void (LeagueTutorialStep1::*stage)()) {
    HighlightElementList* highlight = tutorial->highlightElementTutorial.Get();
    Engine::Button* touch = highlight ? highlight->backgroundButton.Get() : nullptr;
    if (!touch) return;
    ClearTap();
    m_tapId = touch->onClick.Add([this, stage] { (this->*stage)(); });
    // Stages call this last, after SetTarget has lifted their elements, so the touch area ends up
    // over them and takes the tap.
    touch->transform()->SetSiblingIndex(TOUCH_AREA_SIBLING);
}

void LeagueTutorialStep1::ClearTap() {
    HighlightElementList* highlight = tutorial->highlightElementTutorial.Get();
    // Removes this step's own handler by id instead of clearing the list, because the button
    // belongs to the shared tour elements. An id of 0 means that none is registered.
    if (Engine::Button* touch = highlight ? highlight->backgroundButton.Get() : nullptr)
        if (m_tapId) touch->onClick.Remove(m_tapId);
    m_tapId = 0;
}

// The position is a PositionBubbleTipButton value passed as an int and cast back here, so callers
// must pass a value of that enum.
void LeagueTutorialStep1::ShowBubble(int position, const std::string& text) {
    BubbleTipButtonTutorial* bubble = tutorial->pop.Get();
    if (!bubble) return;
    bubble->Enabled(true);
    bubble->SetPosition(static_cast<BubbleTipButtonTutorial::PositionBubbleTipButton>(position));
    bubble->SetTip(text, "");
}

// The rows are empty until stage 2 looks them up, and stay empty where the ranking is shorter, so
// callers test for null.
Engine::RectTransform* LeagueTutorialStep1::Row(int index) const {
    switch (index) {
        case 0: return t1.Get();
        case 1: return t2.Get();
        case 2: return t3.Get();
        default: return nullptr;
    }
}

void LeagueTutorialStep1::ClearRowListeners() {
    for (int i = 0; i < 3; ++i)
        if (Engine::RectTransform* row = Row(i))
            if (auto* button = row->gameObject()->GetComponentInChildren<Engine::Button>(true)) button->onClick.Clear();
}

void LeagueTutorialStep1::TriggerRows(const char* trigger) {
    for (int i = 0; i < 3; ++i)
        if (Engine::RectTransform* row = Row(i))
            if (auto* animator = row->gameObject()->GetComponent<Engine::Animator>()) animator->SetTrigger(trigger);
}

void LeagueTutorialStep1::SetRectButtonInteractable(Engine::RectTransform* rect, bool active) {
    if (!rect) return;
    // The flag takes in inactive children too, so a button that is hidden at the moment is still
    // switched.
    if (auto* button = rect->gameObject()->GetComponentInChildren<Engine::Button>(true)) button->SetInteractable(active);
}

// Stage 1: the wallet button of the bottom bar.
void LeagueTutorialStep1::ShowButton() {
    ShowObject(tutorial->curtain.Get(), true);
    HideTutorialElements();
    Engine::RectTransform* wallet = RectOf(layoutManager ? layoutManager->GetNavigationItem(PAGE_WALLET) : nullptr);
    if (HighlightElementList* highlight = tutorial->highlightElementTutorial.Get()) {
        highlight->Enabled(true);
        std::vector<Engine::RectTransform*> targets;
        // Without the button the target list stays empty: the layer dims with nothing lifted, and
        // the tour still goes on.
        if (wallet) targets.push_back(wallet);
        highlight->SetTarget(targets);
    }
    if (ArrowTutorialLeague* pointer = tutorial->arrow.Get()) {
        pointer->SetHandSprite();
        pointer->Enabled(true);
        pointer->forcePointUp = false;
        if (wallet) pointer->SetArrowTarget(wallet);
    }
    ShowBubble(static_cast<int>(BubbleTipButtonTutorial::PositionBubbleTipButton::UP), AppAccess::Localized("#LAYOUT_LEAGUE_TUTORIAL_INTRO"));
    OnNextTap(&LeagueTutorialStep1::ShowReal);
}

void LeagueTutorialStep1::ShowReal() {
    // Done before the wait, so a second tap during the fade cannot start the routine again.
    ClearTap();
    // Run by the app manager and not by the tour, so the routine can outlast a skipped tour; this
    // is why it checks again after waiting.
    if (ZUVManager* app = ZUVManager::Instance()) app->StartRoutine(ShowRealRoutine());
}

Engine::Routine LeagueTutorialStep1::ShowRealRoutine() {
    // Taken before the wait, while the tour surely exists. Afterwards the bare tutorial pointer,
    // and this step with it, may be gone.
    Engine::Ref<TutorialLayoutLeague> tour(tutorial);
    if (ArrowTutorialLeague* pointer = tutorial->arrow.Get()) pointer->Enabled(false);
    if (BubbleTipTutorial* tip = tutorial->bubbleTip.Get()) tip->Enabled(false);
    if (HighlightElementList* highlight = tutorial->highlightElementTutorial.Get()) highlight->FadeOut();
    if (BubbleTipButtonTutorial* bubble = tutorial->pop.Get()) bubble->Enabled(false);
    co_await Engine::WaitSeconds(FADE_WAIT);
    // Skipped during the wait: the tour is gone.
    if (!tour || m_closed) co_return;
    // Taken from the view in front after the fade. If that is not the league page the reference is
    // empty, and the following stages run without rows or panel.
    if (viewsManager) _layoutLeague = dynamic_cast<LayoutLeague*>(viewsManager->Current());
    ShowReal1();
}

// Stage 2: the top three rows of the ranking, which do not react meanwhile.
void LeagueTutorialStep1::ShowReal1() {
    HideTutorialElements();
    if (HighlightElementList* highlight = tutorial->highlightElementTutorial.Get()) {
        highlight->Enabled(true);
        highlight->SetTarget({});
    }
    LayoutLeague* league = _layoutLeague.Get();
    InfiniteScroller* ranking = league ? league->GetRankingScroll() : nullptr;
    Engine::RectTransform* content = ranking ? ranking->GetContentTransform() : nullptr;
    auto row = [content](int i) -> Engine::RectTransform* {
        // Guards a short ranking: with two children, row(2) meets 2 >= 2 and gives null, so the
        // third reference stays empty and the loops pass over it.
        if (!content || i >= content->childCount()) return nullptr;
        return dynamic_cast<Engine::RectTransform*>(content->GetChild(i));
    };
    t1 = row(0);
    t2 = row(1);
    t3 = row(2);
    ClearRowListeners();
    // Undone in CloseTutorial, which both the normal end and the skip button reach.
    for (int i = 0; i < 3; ++i) SetRectButtonInteractable(Row(i), false);
    if (ArrowTutorialLeague* pointer = tutorial->arrow.Get()) {
        pointer->SetArrowSprite();
        pointer->Enabled(true);
        // This stage aims at no single element, so the pointer is held upright and turned by hand
        // instead of being given a target.
        pointer->forcePointUp = true;
        pointer->Rotate(180);
    }
    // The ranking's prizes are in the player's money.
    DataManager* data = AppAccess::Data();
    // The text has a placeholder for the currency symbol. Without a balance the symbol of EUR
    // fills it.
    const PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    ShowBubble(static_cast<int>(BubbleTipButtonTutorial::PositionBubbleTipButton::MID),
               StringUtilities::FormatPlaceholders(AppAccess::Localized("#EARN_MEDALS_CLASIFICATION"),
                                                   {League::SymbolOf(balance ? balance->currency : "EUR")}));
    OnNextTap(&LeagueTutorialStep1::ShowFake);
}

void LeagueTutorialStep1::ShowFake() {
    ClearTap();
    if (ZUVManager* app = ZUVManager::Instance()) app->StartRoutine(ShowFakeRoutine());
}

// The practice league's season panel, then on to stage 3 once it has been seen a moment.
Engine::Routine LeagueTutorialStep1::ShowFakeRoutine() {
    // Same guard as in ShowRealRoutine: taken before the wait, tested after it.
    Engine::Ref<TutorialLayoutLeague> tour(tutorial);
    HideTutorialElements();
    HighlightElementList* highlight = tutorial->highlightElementTutorial.Get();
    if (highlight) highlight->Enabled(true);
    LayoutLeague* league = _layoutLeague.Get();
    // The page turns to practice money before its practice panel is lifted, so the highlight falls
    // on the league now shown.
    if (league) league->SwapCurrency(false, false, nullptr);
    if (highlight) {
        std::vector<Engine::RectTransform*> targets;
        if (Engine::RectTransform* season = league ? WidgetBuild::RectOf(league->m_topPanelPractice.Get()) : nullptr)
            targets.push_back(season);
        highlight->SetTarget(targets);
    }
    // ShowFake has removed the tap handler and none is set here, so this stage moves on by time
    // alone.
    co_await Engine::WaitSeconds(PRACTICE_WAIT);
    if (!tour || m_closed) co_return;
    ContinueTutorialFake();
}

// Stage 3: what practice money earns in the league.
void LeagueTutorialStep1::ContinueTutorialFake() {
    // Puts the season panel lifted by the routine back into the page before the bubble stage
    // begins.
    HideTutorialElements();
    if (HighlightElementList* highlight = tutorial->highlightElementTutorial.Get()) {
        highlight->Enabled(true);
        highlight->SetTarget({});
    }
    ClearRowListeners();
    if (ArrowTutorialLeague* pointer = tutorial->arrow.Get()) {
        pointer->SetArrowSprite();
        pointer->Enabled(true);
        pointer->forcePointUp = true;
        pointer->Rotate(180);
    }
    ShowBubble(static_cast<int>(BubbleTipButtonTutorial::PositionBubbleTipButton::MID), AppAccess::Localized("#LAYOUT_LEAGUE_TUTORIAL_GG"));
    OnNextTap(&LeagueTutorialStep1::ShowPlayLayout);
}

// Stage 4: the offers button of the bottom bar.
void LeagueTutorialStep1::ShowPlayLayout() {
    ClearTap();
    HideTutorialElements();
    TriggerRows("TransitionIn");
    HighlightElementList* highlight = tutorial->highlightElementTutorial.Get();
    if (highlight) highlight->Enabled(true);
    if (LayoutLeague* league = _layoutLeague.Get()) league->SwapCurrency(false, false, nullptr);
    Engine::RectTransform* offers = RectOf(layoutManager ? layoutManager->GetNavigationItem(PAGE_OFFERS) : nullptr);
    if (highlight) {
        std::vector<Engine::RectTransform*> targets;
        if (offers) targets.push_back(offers);
        highlight->SetTarget(targets);
    }
    if (ArrowTutorialLeague* pointer = tutorial->arrow.Get()) {
        pointer->SetArrowSprite();
        pointer->Enabled(true);
        // Stages 2 and 3 left this true; it is reset so that the pointer can aim at the offers
        // button.
        pointer->forcePointUp = false;
        pointer->Rotate(180);
        if (offers) pointer->SetArrowTarget(offers);
    }
    ShowBubble(static_cast<int>(BubbleTipButtonTutorial::PositionBubbleTipButton::MID), AppAccess::Localized("#LAYOUT_LEAGUE_TUTORIAL_END"));
    OnNextTap(&LeagueTutorialStep1::Finish);
}

void LeagueTutorialStep1::Finish() {
    // The handler goes first, so a quick second tap does not run the ending again.
    ClearTap();
    HideTutorialElements();
    CloseTutorial();
}

void LeagueTutorialStep1::FinishButton() {
    // Tested here as well as in CloseTutorial, or a late tap on the skip button would still send
    // the event after the tour has ended.
    if (m_closed) return;
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("TrophyScreen", "SkipTutorial", "Pressed", false, false);
    HideTutorialElements();
    CloseTutorial();
}

void LeagueTutorialStep1::CloseTutorial() {
    if (m_closed) return;
    // Set before anything else runs, so a call that comes back in while the page changes finds the
    // tour closed, and a waiting routine stops.
    m_closed = true;
    // If the tour is skipped during stage 1 the rows were not looked up yet, and both row calls do
    // nothing.
    for (int i = 0; i < 3; ++i) SetRectButtonInteractable(Row(i), true);
    TriggerRows("TransitionIn");
    if (viewsManager) viewsManager->OpenView(ViewTypes::LAYOUT_PLAY, false, true);
    UIEvents::Trigger_LayoutItemShown(PAGE_PLAY);
    ShowObject(layoutManager ? layoutManager->GetCoinsBar() : nullptr, true);
    if (LayoutNavigator* navigator = layoutManager ? layoutManager->GetNavigator() : nullptr)
        navigator->ShowLines(true);
    // Must stay last: it has the tour object destroyed, and the tour owns this step.
    tutorial->Finished();
}

// ---- the tour

Engine::Template TutorialLayoutLeague::PlaceholderTemplate() {
    return Engine::Template(
        OBJECT_NAME,
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            // Over the tour elements, so that the skip button stays within reach of the dim layer.
            auto* canvas = root.AddComponent<Engine::Canvas>();
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(TutorialElements::SORTING_ORDER + 1);
            // A nested canvas with its own sorting needs its own raycaster, or the skip button on
            // it would get no touches.
            root.AddComponent<Engine::GraphicRaycaster>();
            auto* tour = root.AddComponent<TutorialLayoutLeague>();
            // The highlight, pointer and bubbles belong to the shared elements and are merely
            // referenced. If these are missing the fields stay empty, and the stages skip what
            // they cannot show.
            if (TutorialElements* elements = TutorialElements::Get()) {
                tour->highlightElementTutorial = elements->highlightList;
                tour->arrow = elements->leagueArrow;
                tour->bubbleTip = elements->bubbleTip;
                tour->pop = elements->bubbleButton;
            }
            // The curtain lets every touch through to the dim layer under it.
            Engine::GameObject* curtainObject = Element("Curtain", root.transform(), {});
            Stretch(curtainObject);
            auto* block = curtainObject->AddComponent<Engine::Image>();
            block->SetColor({0, 0, 0, 0});
            block->SetRaycastTarget(false);
            auto* curtain = curtainObject->AddComponent<CurtainFocus>();
            curtain->block = block;
            // Starts hidden; the first stage switches it on.
            curtainObject->SetActive(false);
            tour->curtain = curtain;
            Engine::Button* skip = LabelledButton("Skip", root.transform(), {260, 110}, {}, {0.97f, 0.97f, 1, 1},
                                                  AppAccess::Localized("#SKIP_BUTTON"), 44,
                                                  Engine::Color{0.1f, 0.12f, 0.2f, 1});
            if (Engine::RectTransform* rect = WidgetBuild::RectOf(skip->gameObject())) {
                // Anchors and pivot share the parent's top right corner, so the button's own
                // corner lies 40 left of it and 200 below. At 260 by 110 it spans from 300 to 40
                // units off the right edge and from 200 to 310 under the top.
                rect->SetAnchors({1, 1}, {1, 1});
                rect->SetPivot({1, 1});
                rect->SetAnchoredPosition({-40, -200});
            }
            tour->SkipButton = skip;
        },
        true);
}

TutorialLayoutLeague* TutorialLayoutLeague::Launch() {
    UIManager* ui = AppAccess::Ui();
    // The tour has to hang under the UI root, so without a UI manager nothing is made and the
    // caller gets null.
    if (!ui) return nullptr;
    Engine::GameObject* go = Engine::Instantiate(PlaceholderTemplate(), ui->transform());
    WidgetBuild::Stretch(go);
    go->SetLayer(ScreenRoots::UI_LAYER);
    return go->GetComponent<TutorialLayoutLeague>();
}

void TutorialLayoutLeague::Awake() { LoadStateMachine(); }

void TutorialLayoutLeague::LoadStateMachine() {
    // The step merely stores the tour pointer here. It reads the highlight, pointer and bubbles on
    // entry, so those fields need not be filled yet when Awake runs.
    leagueStep1 = std::make_shared<LeagueTutorialStep1>(this);
    statesArray = {leagueStep1};
    stateMachine = FiniteStateMachine(statesArray);
}

// Entering the step shows the first stage at once, so it is left to Start, after Awake has made
// the state machine.
void TutorialLayoutLeague::Start() { stateMachine.SetState(LeagueTutorialStep1::STEP_ID); }

void TutorialLayoutLeague::Update() { stateMachine.Update(); }

// Takes the canvas, curtain and skip button along; the borrowed elements hang elsewhere and stay
// for other tutorials.
void TutorialLayoutLeague::Finished() { Engine::Destroy(gameObject()); }

}  // namespace VEDErire
