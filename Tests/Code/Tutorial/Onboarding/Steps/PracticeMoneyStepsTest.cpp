// Between the guided matches, on the play page as the lobby builds it: the winnings of the first
// match flying into the top bar, and one practice cell lifted out of the list, from which the
// second match starts; without the practice cells the onboarding ends.
#include <gtest/gtest.h>

#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/Onboarding/Steps/PracticeMoneySteps.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Play/PlayTabFixture.h"
#include "Tests/Code/Tutorial/Onboarding/Steps/OnboardingStepsFixture.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

// Two practice bets, the second the one the onboarding lifts, and a real-money one.
constexpr const char* PRACTICE_REPLY =
    R"({"playerId":"me","multiPlayerBets":[)"
    R"({"id":"b-gg1","multiPlayer":2,"boxColor":"blue","isOnBoarding":true,"onBoardingOrder":1,)"
    R"("entry":{"amount":1,"currencyId":"GG"}},)"
    R"({"id":"b-gg2","multiPlayer":2,"boxColor":"blue","isOnBoarding":true,"onBoardingOrder":2,)"
    R"("entry":{"amount":2,"currencyId":"GG"}},)"
    R"({"id":"b-real","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"EUR"}}]})";
// The practice section exists but holds only order 1, so the search for the second cell is what
// fails.
constexpr const char* NO_SECOND_REPLY =
    R"({"playerId":"me","multiPlayerBets":[)"
    R"({"id":"b-gg1","multiPlayer":2,"boxColor":"blue","isOnBoarding":true,"onBoardingOrder":1,)"
    R"("entry":{"amount":1,"currencyId":"GG"}}]})";
// With a single EUR bet and no onboarding flag there is no practice section at all, which fails
// one stage earlier than a missing cell.
constexpr const char* REAL_ONLY_REPLY =
    R"({"playerId":"me","multiPlayerBets":[)"
    R"({"id":"b-real","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"EUR"}}]})";

// Runs the two steps on the play tab with the onboarding's own sequence left out: NextStep only
// counts and calls onNextStep, so a test sees when a step wants to move on without another step
// taking over.
class PracticeMoneyStepsTest : public Tests::PlayTabOnLoopback {
protected:
    void SetUp() override {
        PlayTabOnLoopback::SetUp();
        tutorial = Tests::StepsTutorial::Make([](TutorialBase* t) {
            return FiniteStateMachine::States{std::make_shared<ShowGGStep>(t),
                                              std::make_shared<ShowGGMatchesExplanationStep>(t)};
        });
        // The finish unloads no scene here; it stores "DONE".
        data->GetLocalData()->SetTutorialStep(ShowGGStep::ID, true);
    }
    // The onboarding goes first, while the lobby whose elements and managers it points to still
    // exists.
    void TearDown() override {
        if (tutorial) Engine::Destroy(tutorial->gameObject());
        PlayTabOnLoopback::TearDown();
    }

    // Replaces the onboarding with one that has unused step objects. Pointers taken from the old
    // one, such as a step returned by Find, must not be used after this call.
    void Renew() {
        Engine::Destroy(tutorial->gameObject());
        run.Step();
        tutorial = Tests::StepsTutorial::Make([](TutorialBase* t) {
            return FiniteStateMachine::States{std::make_shared<ShowGGStep>(t),
                                              std::make_shared<ShowGGMatchesExplanationStep>(t)};
        });
    }
    // The reply is routed before the tab opens, so that the list is built from it.
    void LoadPlayData(const char* reply) {
        backEnd.RouteJson("GET", "/v1/player", 200, reply);
        OpenPlayTab();
    }
    LayoutTopBar* TopBar() const { return ui->layoutManager()->GetTopBar(); }
    // A missing counter or label reads as an empty string, which matches no expected amount.
    std::string GGShown() const {
        TextNumberAnimationController* gg = TopBar()->GetCoinsBar()->GGText();
        return gg && gg->m_text ? gg->m_text->text() : std::string();
    }
    // A character that exists but is hidden counts as none, so null means that no character is on
    // screen.
    OnBoardingCharacterStep* Character() const {
        CharacterStepController* characters = tutorial->Characters();
        OnBoardingCharacterStep* current = characters ? characters->Current() : nullptr;
        return current && current->gameObject()->activeSelf() ? current : nullptr;
    }
    // The properties must match exactly; an event with the same name and other properties is not
    // counted. The sent list keeps growing through a test, so callers compare with the count taken
    // beforehand.
    int SecondMatchPlayEvents() const {
        int count = 0;
        for (const AnalyticsConnector::SentEvent& sent : manager->analytics()->sent())
            if (sent.eventName == "Ob_SecondMatchGG" &&
                sent.properties == AnalyticsProperties{{"Play", "Pressed"}})
                ++count;
        return count;
    }

    Tests::StepsTutorial* tutorial = nullptr;
};

}  // namespace

// In the "won" case the balance goes from 9 to 11: the bar must still show 9 on entry, and the
// step moves on after both delays. In the "lost" case 9 stays 9, nothing has to fly, and the step
// moves on at once.
TEST_F(PracticeMoneyStepsTest, TheWinningsFlyFromTheBalanceBeforeTheMatchAndTheStepMovesOnFourSecondsIn) {
    struct Case {
        const char* name;
        float before;
        float now;
        float movesOnAfter;
    } cases[] = {{"won", 9, 11, ShowGGStep::COINS_DELAY + ShowGGStep::AFTER_COINS}, {"lost", 9, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial->nextSteps = 0;
        // The step learns of a win from two places: the balance remembered in the preferences
        // before the match and the present one in the player's data. Both are set before the step
        // is entered.
        Engine::Preferences::SetFloat(OnBoardingTutorial::LAST_FAKE_BALANCE, c.before);
        data->GetBalance()->fake = c.now;
        const float entered = Engine::Time::time();
        // Stays at -1 if the callback never runs, which then fails the lower bound even in the
        // case that expects 0.
        float movedOn = -1;
        // Set before SetState, because a step with nothing to animate may move on while it is
        // being entered.
        tutorial->onNextStep = [&] { movedOn = Engine::Time::time() - entered; };
        tutorial->SetState(ShowGGStep::ID);
        EXPECT_EQ(views->CurrentType(), ViewTypes::LAYOUT_PLAY);
        if (c.movesOnAfter > 0) {
            EXPECT_EQ(GGShown(), "9");
            // The profile and side-menu buttons do nothing meanwhile.
            EXPECT_TRUE(TopBar()->IsBlocked());
            // The whole bar is moved under the highlight for the animation and must be given back
            // afterwards, or hiding the highlight would hide the bar too.
            EXPECT_EQ(TopBar()->transform()->parent(), tutorial->highlightElementTutorial004->transform());
        }
        ASSERT_TRUE(run.StepUntil([&] { return tutorial->nextSteps > 0; }, 400));
        // The moment is measured in whole frames, so two frames of lateness are allowed and a hair
        // of rounding below.
        EXPECT_GE(movedOn, c.movesOnAfter - 0.001f);
        EXPECT_LE(movedOn, c.movesOnAfter + 2 * Tests::FrameRunner::FRAME);
        EXPECT_EQ(tutorial->nextSteps, 1);
        EXPECT_FALSE(TopBar()->IsBlocked());
        EXPECT_FALSE(tutorial->highlightElementTutorial004->gameObject()->activeSelf());
        EXPECT_NE(TopBar()->transform()->parent(), tutorial->highlightElementTutorial004->transform());
        // The callback refers to locals of this pass of the loop, so it must not stay behind when
        // they go out of scope.
        tutorial->onNextStep = {};
    }
}

// Both ways in must end the same: one step forward, one analytics event, the copied cell gone and
// the highlight put back.
TEST_F(PracticeMoneyStepsTest, TheLiftedPracticeCellsPlayAndTheCharactersNextBothStartTheSecondMatch) {
    for (bool byPlay : {true, false}) {
        SCOPED_TRACE(byPlay ? "the cell's play" : "the character's next");
        LoadPlayData(PRACTICE_REPLY);
        run.RunFor(1);  // the last explanation faded out
        tutorial->nextSteps = 0;
        const int eventsBefore = SecondMatchPlayEvents();
        tutorial->SetState(ShowGGMatchesExplanationStep::ID);
        auto* step = tutorial->Find<ShowGGMatchesExplanationStep>(ShowGGMatchesExplanationStep::ID);
        ASSERT_NE(Character(), nullptr);
        ASSERT_EQ(Character()->CharacterStepID(), CharacterStepTypes::GGS_EXPLANATION);
        run.RunFor(1);
        // The first explanation's next button brings the second explanation and lifts the cell.
        Character()->ExecuteNextButton();
        run.Steps(2);
        PlayCellItem* lifted = step->LiftedCell();
        ASSERT_NE(lifted, nullptr);
        ASSERT_NE(lifted->PlayMode(), nullptr);
        // "b-gg2" carries onBoardingOrder 2. Lifting the first practice cell, "b-gg1", would start
        // the wrong match.
        EXPECT_EQ(lifted->PlayMode()->GetBetID(), "b-gg2");
        ASSERT_NE(Character(), nullptr);
        EXPECT_EQ(Character()->CharacterStepID(), CharacterStepTypes::GGS_EXPLANATION_2);
        EXPECT_FALSE(lifted->PrizesInfoButton()->interactable());
        EXPECT_TRUE(step->ScaleTween().IsActive());
        run.RunFor(0.5);
        // Half a second into the tween the copy must be visibly larger than its normal scale of 1.
        EXPECT_GT(lifted->transform()->localScale().x, 1.0f);
        // The original cell stays in the list.
        PlaySection* section = tab->GetPlaySection(PlaySectionType::AllCompetitions, "F");
        ASSERT_NE(section, nullptr);
        // The list still has its own item of order 2, and the lifted one is a different object.
        EXPECT_NE(section->GetOnboardingItem(2), lifted);
        if (byPlay) {
            lifted->PlayGameButton()->onClick.Invoke();
        } else {
            run.RunFor(1);
            Character()->ExecuteNextButton();
        }
        run.Steps(2);
        // Exactly one: the cell's button and the character's button must not each move the
        // onboarding on.
        EXPECT_EQ(tutorial->nextSteps, 1);
        EXPECT_EQ(SecondMatchPlayEvents(), eventsBefore + 1);
        EXPECT_EQ(step->LiftedCell(), nullptr) << "the copy is gone";
        EXPECT_FALSE(tutorial->highlightElementTutorial004->gameObject()->activeSelf());
        // The background must take touches again after the step. The highlight comes from the
        // shared tutorial elements, so a changed setting would carry over to its next user.
        EXPECT_TRUE(tutorial->highlightElementTutorial004->BackgroundImage()->raycastTarget());
        EXPECT_EQ(tutorial->finishes, 0);
        // Leaving collapses the list: the next case starts from a fresh onboarding and list.
        Renew();
    }
}

// One way for the practice cells to be absent, and the error it must log. The name becomes part of
// the test's name, so it may hold no spaces.
struct MissingCase {
    const char* name;
    const char* reply;
    const char* error;
};

class MissingPracticeCellsTest : public PracticeMoneyStepsTest,
                                 public ::testing::WithParamInterface<MissingCase> {};

// Whichever part is missing, the onboarding finishes and stores its done mark instead of leaving
// the player in a step that cannot go on.
TEST_P(MissingPracticeCellsTest, EndTheOnboarding) {
    const MissingCase& c = GetParam();
    LoadPlayData(c.reply);
    data->GetLocalData()->SetTutorialStep(ShowGGMatchesExplanationStep::ID, true);
    // Capturing begins before the step is entered, since a missing section can be logged during
    // the entry itself.
    Engine::Testing::LogCapture log;
    tutorial->SetState(ShowGGMatchesExplanationStep::ID);
    // The failure may come on entry or only after the first explanation. The next button is
    // pressed only if a character is showing, so one body serves both cases.
    if (Character()) {
        run.RunFor(1);
        Character()->ExecuteNextButton();
    }
    run.Steps(2);
    EXPECT_EQ(tutorial->finishes, 1);
    EXPECT_EQ(Tests::StoredStep(data), DataManager::TUTORIAL_DONE);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, c.error));
    // Finishing and moving on exclude each other: no further step may be asked for after the end.
    EXPECT_EQ(tutorial->nextSteps, 0);
    EXPECT_FALSE(tutorial->highlightElementTutorial004->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(PracticeMoney, MissingPracticeCellsTest,
                         ::testing::Values(MissingCase{"NoPracticeSection", REAL_ONLY_REPLY,
                                                       ShowGGMatchesExplanationStep::MISSING_SECTION_ERROR},
                                           MissingCase{"NoSecondPracticeCell", NO_SECOND_REPLY,
                                                       ShowGGMatchesExplanationStep::MISSING_CELL_ERROR}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return std::string(info.param.name);
                         });
