// The play page's sections explained one by one with a titled tip bubble, in both forms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/Tutorial/Screens/MatchesExplanationSteps.h"
#include "Code/Tutorial/TutorialBase.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Scenes/SamplePlayCards.h"

using namespace VEDErire;

namespace {

// A runner that only counts how often its step asks to move on; it signs nobody in.
class CountingRunner : public TutorialBase {
public:
    void NextStep() override { ++nextSteps; }
    void HideAllElements() override {}
    int nextSteps = 0;

protected:
    // Empty, so that adding the component builds no state machine and the step made by each test
    // is the only one at work.
    void Created() override {}
    void LoadStateMachine() override {}
};

using Stage = ShowMatchesExplanationStep::Stage;

// Gives each test the play page and a runner wired to the scene's own tutorial elements. The tests
// create the step themselves, call OnEnter, and then read its stage, the bubble's title and the
// runner's count.
class MatchesExplanationTest : public Tests::LobbySceneFixture {
protected:
    MatchesExplanationTest() : LobbySceneFixture(540, 960, false) {}

    void SetUp() override {
        // The base set-up comes first because ui is needed right below. A failed ASSERT in SetUp
        // keeps the test body from running, so the tests can use play and runner unchecked.
        LobbySceneFixture::SetUp();
        ASSERT_NE(ui, nullptr);
        play = dynamic_cast<LayoutPlay*>(ui->viewManager()->GetView(ViewTypes::LAYOUT_PLAY));
        ASSERT_NE(play, nullptr);
        TutorialElements* elements = TutorialElements::Get();
        ASSERT_NE(elements, nullptr);
        runner = Engine::GameObject::Create("Runner")->AddComponent<CountingRunner>();
        // The step reaches the highlight, the bubble and the arrow through its runner, and
        // Background() and Title() read the same fields, so they must be set before a step is
        // entered.
        runner->highlightElementTutorial004 = elements->highlight004;
        runner->pop1 = elements->bubbleButton;
        runner->arrow = elements->arrow;
    }

    // Puts the sample cards into the facade, then has the page rebuild its items from them. Call
    // it before OnEnter: on a page without cards the step is at End straight away.
    void FillPage() {
        Tests::AddSamplePlayCards(*manager->GetDataManager()->GetPlayFacade());
        play->RefreshPlayItems(true);
        run.Steps(3);
    }
    Engine::Button* Background() { return runner->highlightElementTutorial004->backgroundButton.Get(); }
    // The tap on the darkened background that moves the walk on.
    void TapBackground() {
        // Fires the button's event directly, so no pointer position or hit test is involved; the
        // steps after it let the walk react.
        Background()->onClick.Invoke();
        run.Steps(2);
    }
    std::string Title() {
        BubbleTipButtonTutorial* bubble = runner->pop1.Get();
        // A hidden bubble gives an empty string, so one comparison with "" tells that no tip is
        // shown.
        return bubble->gameObject()->activeInHierarchy() ? bubble->tutorialTipTextTitle->text() : std::string();
    }
    // The first match cell of that bet type ("R" money, "F" practice), shown or folded away.
    PlayCellItem* FirstCell(const char* betType) {
        // Null when the page has no such section or no cell of that bet type, so callers assert
        // the result before using it. Cells without a play mode are skipped.
        PlaySection* section = play->GetPlaySection(PlaySectionType::AllCompetitions, "");
        if (!section) return nullptr;
        for (const auto& item : section->PlayCellList())
            if (auto* cell = dynamic_cast<PlayCellItem*>(item.Get());
                cell && cell->PlayMode() && cell->PlayMode()->GetMatchBetType() == betType)
                return cell;
        return nullptr;
    }

    LayoutPlay* play = nullptr;
    CountingRunner* runner = nullptr;
};

// FillPage is left out on purpose. With nothing to explain the step stands at End, yet it does not
// ask the runner to move on by itself.
TEST_F(MatchesExplanationTest, AnEmptyPlayPageShowsOnlyTheHighlight) {
    ShowMatchesExplanationStep step(runner);
    step.OnEnter();
    run.Steps(2);
    EXPECT_TRUE(runner->highlightElementTutorial004->gameObject()->activeInHierarchy());
    EXPECT_EQ(Title(), "");
    EXPECT_EQ(step.CurrentStage(), Stage::End);
    EXPECT_EQ(runner->nextSteps, 0);
}

TEST_F(MatchesExplanationTest, TheWalkPassesMissingSectionsAndEndsOnTheBackgroundTap) {
    FillPage();
    ShowMatchesExplanationStep step(runner);
    step.OnEnter();
    run.Steps(2);
    // No events on the page: the walk begins with the tournaments.
    EXPECT_EQ(step.CurrentStage(), Stage::Tournaments);
    // Kept to show below that the bubble's text changes with the stage, without tying the test to
    // any wording.
    const std::string tournaments = Title();
    EXPECT_FALSE(tournaments.empty());
    TapBackground();
    EXPECT_EQ(step.CurrentStage(), Stage::RealMatches);
    PlayCellItem* money = FirstCell("R");
    ASSERT_NE(money, nullptr);
    // While the money matches are explained their Play button is locked, so a tap there cannot
    // start a match.
    EXPECT_FALSE(money->_playGameButton->interactable());
    EXPECT_NE(Title(), tournaments);
    TapBackground();
    EXPECT_EQ(step.CurrentStage(), Stage::PracticeMatches);
    EXPECT_EQ(runner->nextSteps, 0);
    // The third tap is the one that ends the walk: the count was still 0 before it and is 1 after
    // it.
    TapBackground();
    EXPECT_EQ(step.CurrentStage(), Stage::End);
    EXPECT_EQ(runner->nextSteps, 1);
    EXPECT_EQ(Title(), "");
    step.OnExit();
    // The page was drawn again: its Play buttons work.
    for (const char* bet : {"R", "F"}) {
        // Looked up again instead of reusing the earlier pointer, since redrawing the page may
        // have replaced its cells.
        PlayCellItem* cell = FirstCell(bet);
        ASSERT_NE(cell, nullptr) << bet;
        EXPECT_TRUE(cell->_playGameButton->interactable()) << bet;
    }
}

// Two background taps lead from the tournaments to the practice matches, as in the other form.
// From there the background button is disabled and the practice cell's Play button takes its
// place.
TEST_F(MatchesExplanationTest, TheOnboardingFormEndsOnlyThroughThePracticeCellsPlay) {
    FillPage();
    ShowMatchesExplanationStepX005 step(runner);
    step.OnEnter();
    run.Steps(2);
    TapBackground();
    TapBackground();
    ASSERT_EQ(step.CurrentStage(), Stage::PracticeMatches);
    EXPECT_FALSE(Background()->enabled()) << "the background no longer moves the walk on";
    PlayCellItem* practice = FirstCell("F");
    ASSERT_NE(practice, nullptr);
    Engine::Button* playButton = practice->_playGameButton.Get();
    ASSERT_TRUE(playButton->interactable());
    // For this stage the button means "go on": the runner is asked once, and the view stays on the
    // play page.
    playButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(runner->nextSteps, 1);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY) << "no match was started";
    EXPECT_TRUE(Background()->enabled());
}

}  // namespace
