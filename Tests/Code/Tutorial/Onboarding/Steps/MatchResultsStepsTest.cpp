// The result of a guided match as a one-way door: Next and Home both move the onboarding on,
// play-again is hidden, leaving takes the onboarding's listeners off again; the prompted form's
// tip, pointer and push question.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/Matching/Results/AnimPanelRV.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Onboarding/Steps/MatchResultsSteps.h"
#include "Engine/Device/Device.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Matching/MatchingFixture.h"
#include "Tests/Code/Tutorial/Onboarding/Steps/OnboardingStepsFixture.h"
#include "Tests/Scenes/SampleMatches.h"

using namespace VEDErire;

namespace {

class MatchResultsStepsTest : public Tests::MatchingOnLoopback {
protected:
    void SetUp() override {
        MatchingOnLoopback::SetUp();
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#TUTORIAL_X001_TIP2", "#NEXT", "#OPS", "#NOT_NETWORK"});
        // Two separate machines: one holds the quick steps, the other the step that shows a tip
        // and a pointer. A test enters a state only on the machine that holds it.
        tutorial = Tests::StepsTutorial::Make([](TutorialBase* t) {
            return FiniteStateMachine::States{std::make_shared<MatchResultsStepQuick>(t),
                                              std::make_shared<MatchResultsStepQuick2>(t)};
        });
        prompted = Tests::StepsTutorial::Make([](TutorialBase* t) {
            return FiniteStateMachine::States{std::make_shared<MatchResultsStep>(t)};
        });
    }
    void TearDown() override {
        // The platform override is not tied to the fixture, so it is removed here for the tests
        // that follow.
        Engine::Device::SetPlatformForTests(std::nullopt);
        for (Tests::StepsTutorial* t : {tutorial, prompted})
            if (t) Engine::Destroy(t->gameObject());
        MatchingOnLoopback::TearDown();
    }

    // Opens the result view, fills it with a practice duel and lets three frames pass, so the
    // buttons are ready before a step wires them. Returns null when the result view is not there;
    // callers assert on that.
    ResultsView* ShowResult() {
        views->OpenView(ViewTypes::MATCH_RESULT, true, true);
        ResultsView* view = Result();
        if (view) view->Populate({Tests::PracticeDuel(true), false});
        run.Steps(3);
        return view;
    }
    static ButtonsPanelRV* Buttons(ResultsView* view) { return view ? view->buttonsPanelRV.Get() : nullptr; }

    Tests::StepsTutorial* tutorial = nullptr;
    Tests::StepsTutorial* prompted = nullptr;
};

}  // namespace

TEST_F(MatchResultsStepsTest, NextAndHomeBothMoveTheOnboardingOnWithPlayAgainHiddenAndLeavingUnwiresThem) {
    struct Case {
        bool prompted;
        const char* id;
    } cases[] = {{false, MatchResultsStepQuick::ID},
                 {false, MatchResultsStepQuick2::ID},
                 {true, MatchResultsStep::ID}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Tests::StepsTutorial* runner = c.prompted ? prompted : tutorial;
        ResultsView* view = ShowResult();
        ASSERT_NE(view, nullptr);
        ButtonsPanelRV* buttons = Buttons(view);
        ASSERT_NE(buttons, nullptr);
        // The runners are shared between cases, so the count starts again from 0 for each.
        runner->nextSteps = 0;
        runner->SetState(c.id);
        // Hidden as soon as the step is entered, with no frame in between.
        EXPECT_FALSE(buttons->playAgainButton->gameObject()->activeSelf());
        buttons->NextButton()->onClick.Invoke();
        EXPECT_EQ(runner->nextSteps, 1);
        // Home does exactly what Next does; its own action (the play page) does not run.
        buttons->HomeButton()->onClick.Invoke();
        EXPECT_EQ(runner->nextSteps, 2);
        // Still on the result: had Home's own action run as well, the play page would be current.
        EXPECT_EQ(views->CurrentType(), ViewTypes::MATCH_RESULT);
        ASSERT_NE(view->animPanelRV.Get(), nullptr);
        // Switched on by hand, so that finding it off below shows that leaving the step stops it.
        view->animPanelRV->Anim = true;
        runner->GetCurrentState()->OnExit();
        // No listeners are left on either button after the exit, neither the onboarding's nor one
        // the view had before.
        EXPECT_TRUE(buttons->NextButton()->onClick.Empty());
        EXPECT_TRUE(buttons->HomeButton()->onClick.Empty());
        EXPECT_FALSE(view->animPanelRV->Anim);
        EXPECT_FALSE(runner->highlightElementTutorial->gameObject()->activeSelf());
        EXPECT_FALSE(runner->bubbleTip->gameObject()->activeSelf());
        // Closes the result so that the next case opens it anew.
        views->ForceClose();
        run.Steps(2);
    }
}

TEST_F(MatchResultsStepsTest, LeavingWhileAnotherViewIsCurrentLeavesTheResultsButtonsAlone) {
    ResultsView* view = ShowResult();
    ASSERT_NE(view, nullptr);
    tutorial->SetState(MatchResultsStepQuick::ID);
    views->OpenView(ViewTypes::LAYOUT_PLAY, true, true);
    run.Steps(2);
    ASSERT_NE(views->CurrentType(), ViewTypes::MATCH_RESULT);
    // The step looks at the current view when it is left, and here that is the play page.
    tutorial->GetCurrentState()->OnExit();
    // The one listener wired on entering is still there on both buttons, in contrast to the exit
    // on the result view, which leaves none.
    EXPECT_EQ(Buttons(view)->NextButton()->onClick.Count(), 1u);
    EXPECT_EQ(Buttons(view)->HomeButton()->onClick.Count(), 1u);
}

TEST_F(MatchResultsStepsTest,
       ThePromptedStepTipsAtTheTopPointsAtNextShortlyAfterAndAsksForPushesOutsideAFirstIosAsk) {
    // The platform, whether the push question was asked before, and whether it counts as asked
    // after the step. On iOS a first ask is held back, so false stays false; on Android the same
    // start gives true.
    struct Case {
        Engine::RuntimePlatform platform;
        bool askedBefore;
        bool askedAfter;
    } cases[] = {{Engine::RuntimePlatform::Android, false, true},
                 {Engine::RuntimePlatform::IPhonePlayer, false, false},
                 {Engine::RuntimePlatform::IPhonePlayer, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::Device::PlatformName(c.platform)) + (c.askedBefore ? " asked" : ""));
        // Set before the result is shown, so the view and the step see the same platform.
        Engine::Device::SetPlatformForTests(c.platform);
        ResultsView* view = ShowResult();
        ASSERT_NE(view, nullptr);
        // After the result's own prompt.
        data->GetLocalData()->SetNotificationPermissionAsked(c.askedBefore, true);
        prompted->SetState(MatchResultsStep::ID);
        EXPECT_EQ(data->GetLocalData()->GetNotificationPermissionAsked(), c.askedAfter);
        EXPECT_TRUE(prompted->bubbleTip->gameObject()->activeSelf());
        EXPECT_EQ(prompted->bubbleTip->tutorialTipText->text(), "#TUTORIAL_X001_TIP2");
        // The tip comes at once, the highlight only after the delay.
        EXPECT_FALSE(prompted->highlightElementTutorial->gameObject()->activeSelf());
        // Two frames more than the delay, so the check does not fall on the very frame in which it
        // runs out.
        run.RunFor(MatchResultsStep::FOCUS_DELAY + 2 * Tests::FrameRunner::FRAME);
        Engine::Button* next = Buttons(view)->NextButton();
        EXPECT_TRUE(prompted->highlightElementTutorial->gameObject()->activeSelf());
        // The highlight must hold the Next button itself, not merely be visible.
        EXPECT_EQ(prompted->highlightElementTutorial->target.Get(),
                  dynamic_cast<Engine::RectTransform*>(next->transform()));
        EXPECT_TRUE(prompted->arrow->gameObject()->activeInHierarchy());
        prompted->GetCurrentState()->OnExit();
        // The lifted button is back in its panel.
        EXPECT_NE(next->transform()->parent(), prompted->highlightElementTutorial->transform());
        views->ForceClose();
        run.Steps(2);
    }
}
