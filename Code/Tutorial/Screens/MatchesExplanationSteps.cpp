/*
 * Walks the player through the sections of the play page, one stage at a time, with a highlight
 * and a text bubble. Each stage method prepares the page and calls ShowStage, which wires the
 * highlight's background button to the next stage that After finds; GoTo then dispatches to that
 * stage's method. The walk ends in FinishTutorial, which gives the page back its normal behaviour
 * and calls NextStep. Sections are looked up through layoutPlay, so OnEnter has to resolve it
 * before any stage can be found. ShowMatchesExplanationStepX005 ends its practice stage from the
 * cell's Play button instead of the background.
 */
#include "Code/Tutorial/Screens/MatchesExplanationSteps.h"

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Widgets/BannerCellItem.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"

namespace VEDErire {
namespace {

constexpr int PAGE_PLAY = 2;

// Localization keys for one stage's bubble; ShowStage translates both.
struct StageText {
    const char* tip;
    const char* title;
};

// The stage methods index this table with literal numbers: 0 events, 1 tournaments, 2 real
// matches, 3 practice matches. Reordering the rows means changing those indexes too.
constexpr StageText TEXTS[] = {
    {"#TUTORIAL_SUBTITLE_EVENTS", "#TUTORIAL_TITLE_EVENTS"},
    {"#TUTORIAL_SUBTITLE_TOURNAMENTS", "#TUTORIAL_TITLE_TOURNAMENTS"},
    {"#TUTORIAL_SUBTITLE_REAL_MATCH", "#TUTORIAL_TITLE_REAL_MATCH"},
    {"#TUTORIAL_SUBTITLE_GG_MATCH", "#TUTORIAL_TITLE_GG_MATCH"},
};

// Accepts null so that a missing section, cell or banner passes through to the highlight as a null
// target.
Engine::RectTransform* RectOf(Engine::Component* component) {
    return component ? component->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

Engine::Button* PlayButton(PlayCellItem* cell) { return cell ? cell->_playGameButton.Get() : nullptr; }

void SetPlayInteractable(PlayCellItem* cell, bool interactable) {
    if (Engine::Button* play = PlayButton(cell)) play->SetInteractable(interactable);
}

// The all-competitions section when it holds a cell of that bet type, shown or folded away: the
// walk collapses the sections, which leaves only their first cells shown.
PlaySection* HoldingBetType(const LayoutPlay& page, const std::string& betType) {
    if (PlaySection* shown = page.GetPlaySection(PlaySectionType::AllCompetitions, betType)) return shown;
    PlaySection* section = page.GetPlaySection(PlaySectionType::AllCompetitions, "");
    if (!section) return nullptr;
    // Searches the cells themselves when the direct lookup fails. With "F" wanted and cells of
    // types "R" and "F", the first is passed over and the second makes the whole section the
    // answer. Items of other kinds and cells without a play mode are skipped.
    for (const Engine::Ref<PlayItemBase>& item : section->PlayCellList())
        if (auto* cell = dynamic_cast<PlayCellItem*>(item.Get());
            cell && cell->PlayMode() && cell->PlayMode()->GetMatchBetType() == betType)
            return section;
    return nullptr;
}

}  // namespace

ShowMatchesExplanationStep::ShowMatchesExplanationStep(TutorialBase* tutorial) : m_tutorial(tutorial) {
    viewsManager = AppAccess::Views();
    uiManager = AppAccess::Ui();
    localizationManager = AppAccess::Texts();
}

// A null result means the stage has nothing to show: After uses it to skip stages, the stage
// methods to find their target. Until layoutPlay is set, the result is null for every stage.
PlaySection* ShowMatchesExplanationStep::SectionOf(Stage stage) const {
    LayoutPlay* page = layoutPlay.Get();
    if (!page) return nullptr;
    switch (stage) {
        case Stage::Events: return page->GetPlaySection(PlaySectionType::Events, "");
        case Stage::Tournaments: return page->GetPlaySection(PlaySectionType::Tournaments, "");
        case Stage::RealMatches: return HoldingBetType(*page, "R");
        case Stage::PracticeMatches: return HoldingBetType(*page, "F");
        case Stage::End: return nullptr;
    }
    return nullptr;
}

PlayCellItem* ShowMatchesExplanationStep::FirstCell(PlaySection* section) {
    if (!section) return nullptr;
    for (const Engine::Ref<PlayItemBase>& item : section->PlayCellList())
        if (auto* cell = dynamic_cast<PlayCellItem*>(item.Get())) return cell;
    return nullptr;
}

// Tries the following stages in numeric order, so it relies on consecutive enum values with End as
// the highest. From Events, with no tournaments section but a real-match one, the loop rejects
// Tournaments and returns RealMatches; if nothing is left, the result is End.
ShowMatchesExplanationStep::Stage ShowMatchesExplanationStep::After(Stage stage) const {
    for (int next = static_cast<int>(stage) + 1; next < static_cast<int>(Stage::End); ++next)
        if (SectionOf(static_cast<Stage>(next))) return static_cast<Stage>(next);
    return Stage::End;
}

void ShowMatchesExplanationStep::GoTo(Stage stage) {
    switch (stage) {
        case Stage::Events: ShowEvents(); break;
        case Stage::Tournaments: ShowTournaments(); break;
        case Stage::RealMatches: ShowRealMatches(); break;
        case Stage::PracticeMatches: NextTraining(); break;
        case Stage::End: FinishTutorial(); break;
    }
}

void ShowMatchesExplanationStep::OnEnter() {
    if (viewsManager) viewsManager->ForceClose();
    LayoutManager* layouts = uiManager ? uiManager->layoutManager() : nullptr;
    if (LayoutBackground* background = layouts ? layouts->GetLayoutBackground() : nullptr)
        background->ResetBackgroundSprite();
    if (uiManager) uiManager->ShowAllUI();
    UIEvents::Trigger_GoLayout(PAGE_PLAY);
    UIEvents::Trigger_LayoutItemShown(PAGE_PLAY);
    layoutPlay = viewsManager ? dynamic_cast<LayoutPlay*>(viewsManager->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    // Folding leaves the first cells on show, and those are what FirstCell picks for the
    // highlight.
    if (LayoutPlay* page = layoutPlay.Get()) page->SetCollapsedSections(true);
    if (HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get())
        highlight->Enabled(true);
    // After starts beyond its argument, so Events needs its own check here.
    const Stage first = SectionOf(Stage::Events) ? Stage::Events : After(Stage::Events);
    if (first != Stage::End) GoTo(first);
}

// The part common to all stages. The highlight receives the section, a second target chosen by the
// stage (a cell or its Play button) and the section's top banner.
void ShowMatchesExplanationStep::ShowStage(Stage stage, PlaySection* section, Engine::RectTransform* second,
                                           const char* tip, const char* title) {
    m_stage = stage;
    HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get();
    if (highlight) {
        highlight->Enabled(true);
        highlight->SetTarget(RectOf(section), second, RectOf(section ? section->GetTopBanner() : nullptr), true);
    }
    if (BubbleTipButtonTutorial* bubble = m_tutorial->pop1.Get()) {
        bubble->Enabled(true);
        bubble->SetTip(AppAccess::Localized(tip), AppAccess::Localized(title));
    }
    m_tutorial->ShowTutorialElements(nullptr, nullptr);
    // Keeps the player from starting a match out of the highlighted cell during the explanation;
    // FinishTutorial switches the button back on.
    SetPlayInteractable(FirstCell(section), false);
    if (Engine::Button* background = highlight ? highlight->backgroundButton.Get() : nullptr) {
        // Drops the previous stage's listener, otherwise one click would advance from both stages.
        background->onClick.Clear();
        // The next stage is fixed when this one is shown, not when the click comes, so a section
        // that turns up in between is not considered.
        const Stage next = stage == Stage::PracticeMatches ? Stage::End : After(stage);
        background->onClick.Add([this, next] { GoTo(next); });
        background->transform()->SetSiblingIndex(BACKGROUND_SIBLING);
    }
}

// Events opens the walk from OnEnter, so unlike the other stages it has no earlier highlight to
// take down.
void ShowMatchesExplanationStep::ShowEvents() {
    PlaySection* section = SectionOf(Stage::Events);
    PlayCellItem* cell = FirstCell(section);
    ShowStage(Stage::Events, section, RectOf(cell), TEXTS[0].tip, TEXTS[0].title);
}

void ShowMatchesExplanationStep::ShowTournaments() {
    HideTutorialElements();
    PlaySection* section = SectionOf(Stage::Tournaments);
    // Here the second target is the cell's Play button, where the other stages pass the whole
    // cell.
    ShowStage(Stage::Tournaments, section, RectOf(PlayButton(FirstCell(section))), TEXTS[1].tip, TEXTS[1].title);
}

void ShowMatchesExplanationStep::ShowRealMatches() {
    // Comes before Refresh so that the previously highlighted section is back under its own parent
    // when the page changes.
    HideTutorialElements();
    if (LayoutPlay* page = layoutPlay.Get()) {
        page->Refresh("R");
        page->SetCollapsedSections(true);
    }
    PlaySection* section = SectionOf(Stage::RealMatches);
    ShowStage(Stage::RealMatches, section, RectOf(FirstCell(section)), TEXTS[2].tip, TEXTS[2].title);
}

void ShowMatchesExplanationStep::NextTraining() {
    HideTutorialElements();
    LayoutPlay* page = layoutPlay.Get();
    if (page) page->Refresh("F");
    // Looked up after Refresh so that it reflects the updated list. It is fetched before folding
    // here and after it in ShowRealMatches; HoldingBetType copes with cells shown or folded away.
    PlaySection* section = SectionOf(Stage::PracticeMatches);
    if (page) page->SetCollapsedSections(true);
    ShowStage(Stage::PracticeMatches, section, RectOf(FirstCell(section)), TEXTS[3].tip, TEXTS[3].title);
}

// Leaves the background button's listener in place; ShowStage replaces it for the next stage.
void ShowMatchesExplanationStep::HideTutorialElements() {
    if (HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get()) {
        highlight->Enabled(false);
        highlight->RestoreTargetToHisOldParent();
    }
    if (ArrowTutorial* pointer = m_tutorial->arrow.Get()) pointer->Enabled(false);
    if (BubbleTipButtonTutorial* bubble = m_tutorial->pop1.Get()) bubble->Enabled(false);
}

void ShowMatchesExplanationStep::FinishTutorial() {
    m_stage = Stage::End;
    HideTutorialElements();
    // The practice form switched the page's button off; the next walk needs it again.
    if (HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get())
        if (Engine::Button* background = highlight->backgroundButton.Get()) background->SetEnabled(true);
    // Undoes the lock set by ShowStage. Stages without a section give a null cell, which
    // SetPlayInteractable ignores.
    for (int stage = 0; stage < static_cast<int>(Stage::End); ++stage)
        SetPlayInteractable(FirstCell(SectionOf(static_cast<Stage>(stage))), true);
    if (LayoutPlay* page = layoutPlay.Get()) {
        page->Init();
        page->UpdateItems();
    }
    // Kept last because it hands control onward, and by then the page has to be usable again.
    m_tutorial->NextStep();
}

void ShowMatchesExplanationStep::OnExit() {
    UIEvents::Trigger_HideLoading(false);
    LayoutPlay* page = layoutPlay.Get();
    if (!page) return;
    // Focus moves to the first events cell only if that cell has mode data; with no events section
    // the page is still folded below.
    if (PlayCellItem* cell = FirstCell(SectionOf(Stage::Events)))
        if (const std::shared_ptr<PlayBaseMode>& mode = cell->PlayMode(); mode && mode->playBaseModeData)
            page->DoFocusTo(*mode->playBaseModeData, false, 0.3f);
    page->SetCollapsedSections(true);
}

// Folds the page before the base method brings it up; the base then resolves layoutPlay again and
// folds once more.
void ShowMatchesExplanationStepX005::OnEnter() {
    layoutPlay = viewsManager ? dynamic_cast<LayoutPlay*>(viewsManager->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    if (LayoutPlay* page = layoutPlay.Get()) page->SetCollapsedSections(true);
    ShowMatchesExplanationStep::OnEnter();
}

void ShowMatchesExplanationStepX005::NextTraining() {
    // Must run first: ShowStage, called from there, disables the cell's Play button and arms the
    // background, and the lines below reverse both.
    ShowMatchesExplanationStep::NextTraining();
    PlayCellItem* cell = FirstCell(SectionOf(Stage::PracticeMatches));
    SetPlayInteractable(cell, true);
    ZUVManager* app = ZUVManager::Instance();
    if (app && app->Settings() && app->Settings()->Value.BuildType == BUILD_TYPE::NoPayments)
        if (BubbleTipButtonTutorial* bubble = m_tutorial->pop1.Get())
            bubble->SetPosition(BubbleTipButtonTutorial::PositionBubbleTipButton::DOWN);
    if (HighlightElementTutorial004* highlight = m_tutorial->highlightElementTutorial004.Get())
        if (Engine::Button* background = highlight->backgroundButton.Get()) {
            // With the background off, a click beside the cell no longer ends the walk.
            background->onClick.Clear();
            background->SetEnabled(false);
        }
    if (Engine::Button* play = PlayButton(cell)) {
        // Removes the listeners already on the button, so this press finishes the walk instead of
        // running them.
        play->onClick.Clear();
        play->onClick.Add([this] { FinishTutorial(); });
    }
}

}  // namespace VEDErire
