// The steps of a guided match in the matching view, on the loopback back end: the quick steps'
// play-now three seconds in, the resume point written when the opponent is found, a server error
// before that taking the onboarding's critical alert, and the prompted step's pointer and alert.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/EventsManager.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Onboarding/Steps/MatchSteps.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Matching/MatchingFixture.h"
#include "Tests/Code/Tutorial/Onboarding/Steps/OnboardingStepsFixture.h"

using namespace VEDErire;

namespace {

// Entry fee and prize are both in "GG": 1 in, 1.8 out, for two players. The title is keyed by
// language code.
std::shared_ptr<MatchModeData> PracticeCell() {
    auto cell = std::make_shared<MatchModeData>();
    cell->id = "bet-7";
    cell->fee = Fee("F", 1, "GG");
    cell->pot.leftPanelPrize = AmountType(1.8f, "GG");
    cell->multiplayer = 2;
    cell->boxColor = "blue";
    cell->title = {{"en", "Quick duel"}};
    return cell;
}

// Holds two onboardings side by side: one with both quick steps, one with only the prompted step,
// so a test drives either through SetState without the other's steps in its state machine. SetUp
// opens no match; a test calls OpenMatching itself, after it has set the server's replies.
class MatchStepsTest : public Tests::MatchingOnLoopback {
protected:
    void SetUp() override {
        MatchingOnLoopback::SetUp();
        // With each key standing as its own text, the expectations compare keys and do not depend
        // on a translation.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#TUTORIAL_X001_TIP1", "#NOT_NETWORK", "#OPS", "#CRITICAL_ERROR", "#ACCEPT"});
        // The factory runs inside Make, while the component is being created, and the steps it
        // returns become the whole state machine.
        tutorial = Tests::StepsTutorial::Make([](TutorialBase* t) {
            return FiniteStateMachine::States{std::make_shared<MatchStepQuick>(t),
                                              std::make_shared<MatchStepQuick2>(t)};
        });
        prompted = Tests::StepsTutorial::Make(
            [](TutorialBase* t) { return FiniteStateMachine::States{std::make_shared<MatchStep>(t)}; });
    }
    // The onboardings took the lobby's managers when they were created, so they are destroyed
    // before the base class tears the lobby down. The null check covers a SetUp that stopped
    // before both were made.
    void TearDown() override {
        for (Tests::StepsTutorial* t : {tutorial, prompted})
            if (t) Engine::Destroy(t->gameObject());
        MatchingOnLoopback::TearDown();
    }

    // Opens the matching view the way a play cell does, through a mode. The mode is kept in the
    // fixture because it has to outlive this call; a second call replaces it and destroys the one
    // before. The result can be null, so callers assert on it first.
    MatchView* OpenMatching() {
        mode = std::make_unique<MatchMode>(PracticeCell(), PlaySectionType::AllCompetitions);
        mode->GoToMatching();
        return Matching();
    }
    // Any missing link, from the view to the button, gives nullptr, so the caller's assertion
    // fails in place of a crash.
    Engine::RectTransform* PlayNowRect(MatchView* view) const {
        InfoPanelMatch* info = view ? view->GetInfoPanelMatch() : nullptr;
        Engine::Button* button = info ? info->PlayNowButton() : nullptr;
        return button ? dynamic_cast<Engine::RectTransform*>(button->transform()) : nullptr;
    }

    Tests::StepsTutorial* tutorial = nullptr;
    Tests::StepsTutorial* prompted = nullptr;
    std::unique_ptr<MatchMode> mode;
};

}  // namespace

// A quick step's id and the step that must be stored once its opponent is found; for example
// MatchStepQuick::ID is replaced by "MatchResult1".
struct QuickCase {
    const char* id;
    const char* resume;
};

class QuickMatchStepsTest : public MatchStepsTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickMatchStepsTest, HidesBackPressesPlayNowThreeSecondsInAndStoresTheResumePointWhenFound) {
    const QuickCase& c = GetParam();
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
    // The step's own id is stored first, so the later checks can tell "not yet moved on" from
    // "nothing stored".
    data->GetLocalData()->SetTutorialStep(c.id, true);
    MatchView* view = OpenMatching();
    ASSERT_NE(view, nullptr);
    auto* step = tutorial->Find<MatchStepBase>(c.id);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ResumeStep(), c.resume);
    tutorial->SetState(c.id);
    const float entered = Engine::Time::time();
    EXPECT_FALSE(view->BackButton()->gameObject()->activeSelf());
    // The limit of 400 makes a press that never comes fail the test instead of looping for ever.
    ASSERT_TRUE(run.StepUntil([&] { return view->IsPlayNowTriggered(); }, 400));
    const float pressed = Engine::Time::time() - entered;
    // The press can only fall on a frame, hence up to two frames late; the 0.001 below the delay
    // absorbs float rounding.
    EXPECT_GE(pressed, MatchStepQuick::PLAY_NOW_DELAY - 0.001f);
    EXPECT_LE(pressed, MatchStepQuick::PLAY_NOW_DELAY + 2 * Tests::FrameRunner::FRAME);
    // Still searching: the resume point waits for the opponent.
    EXPECT_EQ(Tests::StoredStep(data), c.id);
    ASSERT_TRUE(StepTimedUntil([&] { return !view->IsSearchingMatch(); }));
    // One more frame lets the step notice that the search has ended before its flag and the stored
    // step are read.
    run.Step();
    EXPECT_TRUE(step->updatedStep);
    EXPECT_EQ(Tests::StoredStep(data), c.resume);
    // From here an error belongs to the match: the step no longer hears it.
    ErrorManager::OnServerError.Invoke(FullLocalizedError());
    EXPECT_FALSE(step->matchError);
    ASSERT_TRUE(StepTimedUntil([&] { return starts == 1; }));
    // A single request for the bet shows that neither the automatic press nor the error raised
    // above led to a second one.
    EXPECT_EQ(RequestsTo(BET_PATH).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothGuidedMatches, QuickMatchStepsTest,
                         ::testing::Values(QuickCase{MatchStepQuick::ID, "MatchResult1"},
                                           QuickCase{MatchStepQuick2::ID, "MatchResult2"}));

TEST_F(MatchStepsTest, AServerErrorBeforeTheOpponentEndsInTheCriticalAlertAndStartsNoGame) {
    // The route is set before the match opens, so the automatic press gets this 500 as its answer
    // and no opponent is ever found.
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 500, R"({"message":"no","code":"500"})");
    data->GetLocalData()->SetTutorialStep(MatchStepQuick::ID, true);
    MatchView* view = OpenMatching();
    ASSERT_NE(view, nullptr);
    tutorial->SetState(MatchStepQuick::ID);
    auto* step = tutorial->Find<MatchStepBase>(MatchStepQuick::ID);
    ASSERT_TRUE(StepTimedUntil([&] { return step->matchError; }));
    // The flag is set first; a few frames are left for the alert to come up.
    run.Steps(3);
    Tests::TestPopup* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Text(1), "#CRITICAL_ERROR");
    // The view's own error popup stays away: the onboarding's alert is the only one.
    EXPECT_FALSE(view->MatchError());
    // Four seconds go by so that a game starting late would still be counted; a zero read straight
    // after the alert would prove little.
    run.RunFor(4);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(step->updatedStep);
    // Not the connection: the next start begins a fresh onboarding.
    EXPECT_EQ(Tests::StoredStep(data), "");
}

TEST_F(MatchStepsTest, ThePromptedStepPointsAtPlayNowAndShowsItsNetworkAlertOnceAndNeverAfterAnError) {
    struct Case {
        const char* name;
        // False sends the network event twice with no match requested. True lets the play request
        // fail first, after which the same event must raise nothing.
        bool errorFirst;
    } cases[] = {{"network lost twice", false}, {"network lost after a server error", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchView* view = OpenMatching();
        ASSERT_NE(view, nullptr);
        prompted->SetState(MatchStep::ID);
        Engine::RectTransform* playNow = PlayNowRect(view);
        ASSERT_NE(playNow, nullptr);
        EXPECT_TRUE(prompted->highlightElementTutorial->gameObject()->activeSelf());
        // The highlight must hold the very play-now button of this view, not one from the view of
        // the previous case.
        EXPECT_EQ(prompted->highlightElementTutorial->target.Get(), playNow);
        EXPECT_TRUE(prompted->arrow->gameObject()->activeInHierarchy());
        EXPECT_FALSE(prompted->arrow->forcePointUp);
        EXPECT_TRUE(prompted->bubbleTip->gameObject()->activeSelf());
        EXPECT_EQ(prompted->bubbleTip->tutorialTipText->text(), "#TUTORIAL_X001_TIP1");
        if (c.errorFirst) {
            backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 500, R"({"message":"no","code":"500"})");
            // Nothing presses play-now by itself here, so the test does it, and the 500 comes back
            // as the step's match error.
            view->GoPlayNow();
            auto* step = prompted->Find<MatchStepBase>(MatchStep::ID);
            ASSERT_TRUE(StepTimedUntil([&] { return step->matchError; }));
            run.Steps(2);
            ASSERT_NE(Alert(), nullptr);
            EXPECT_EQ(Alert()->Text(1), "#CRITICAL_ERROR");
            // The critical alert is closed so that whatever Alert returns next can only come from
            // the network event.
            pops->ForceClose(false);
            run.Steps(2);
        }
        EventsManager::OnNoNetwork.Invoke();
        run.Steps(2);
        if (c.errorFirst) {
            EXPECT_EQ(Alert(), nullptr);
        } else {
            ASSERT_NE(Alert(), nullptr);
            EXPECT_EQ(Alert()->Text(1), "#NOT_NETWORK");
            // The lifted button is back in its panel.
            EXPECT_FALSE(prompted->highlightElementTutorial->gameObject()->activeSelf());
            EXPECT_NE(playNow->parent(), prompted->highlightElementTutorial->transform());
            // With the first alert closed, the second event would show a new one if the step still
            // listened.
            pops->ForceClose(false);
            run.Steps(2);
            EventsManager::OnNoNetwork.Invoke();
            run.Steps(2);
            EXPECT_EQ(Alert(), nullptr);
        }
        prompted->SetState(MatchStep::ID);
        views->ForceClose();
        run.Steps(2);
        // A fresh step object for the next case.
        Engine::Destroy(prompted->gameObject());
        run.Step();
        // The member is assigned again because both the next case and TearDown reach the
        // onboarding through it; the old pointer is dead after the destroy.
        prompted = Tests::StepsTutorial::Make(
            [](TutorialBase* t) { return FiniteStateMachine::States{std::make_shared<MatchStep>(t)}; });
    }
}
