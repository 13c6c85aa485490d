#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Pool/Settings/PoolPreferences.h"
#include "Games/Pool/Tutorial/PoolTutorial.h"
#include "Tests/Games/Pool/PoolFixture.h"

namespace Tests {
namespace {

using Pool::StepPoolModifyBallsPositions;

class PoolTutorialTest : public PoolTest {
protected:
    Engine::Vector3 Place(int number) { return Ball(number)->transform()->position(); }
    // A table step alone, run until it waits for a ball to drop.
    StepPoolModifyBallsPositions* RunTableStep(bool oneBall, bool trickShoot, bool eightBall) {
        // Made without the guide, so nothing follows when the step ends and its table can be
        // looked at on its own.
        auto* step = Engine::GameObject::Create("Step")->AddComponent<StepPoolModifyBallsPositions>();
        step->OneBall = oneBall;
        step->TrickShoot = trickShoot;
        step->EightBall = eightBall;
        step->Execute(nullptr, nullptr);
        // The step sets its trigger only once the table is ready, so a shot fired earlier could
        // drop a ball that nobody waits for. EXPECT is used because ASSERT cannot leave a function
        // that returns a value.
        EXPECT_TRUE(runner->StepUntil([step] { return step->eventTrigger == "POCKET"; }, 200));
        return step;
    }
};

TEST_F(PoolTutorialTest, ATableStepPreparesItsShotAimsAtTheTargetAndBlocksAimingFromThenOn) {
    struct Case {
        const char* name;
        bool oneBall, trickShoot, eightBall;
        Engine::Vector3 cue;
        int target;            // the ball at the front
        int second;            // the ball beside it on the trick shot, else 0
    };
    for (const Case& c : {Case{"one ball", true, false, false, {1.92f, -4.8f, 0}, 1, 0},
                          Case{"trick shot", false, true, false, {2.126f, -4.3f, 0}, 1, 2},
                          Case{"black ball", false, false, true, {1.92f, -4.8f, 0}, 8, 0},
                          // Both set: the black ball's table is made last and stays.
                          Case{"one ball then black ball", true, false, true, {1.92f, -4.8f, 0}, 8, 0}}) {
        SCOPED_TRACE(c.name);
        // The framework has called SetUp once already; calling it again gives each case its own
        // table. If an ASSERT leaves the loop early, the framework's own TearDown still cleans up.
        SetUp();
        Open(true);
        RunTableStep(c.oneBall, c.trickShoot, c.eightBall);
        Pool::PEBall* cue = play()._currBall.Get();
        ASSERT_NE(cue, nullptr);
        EXPECT_NEAR(cue->transform()->position().x, c.cue.x, 1e-4f);
        EXPECT_NEAR(cue->transform()->position().y, c.cue.y, 1e-4f);
        // The cue ball must lie still, or the aim worked out from its place would be wrong by the
        // time of the shot.
        EXPECT_EQ(cue->body()->velocity().Magnitude(), 0);
        EXPECT_EQ(table.balls->transform()->position().y, 0);
        EXPECT_NEAR(Place(c.target).x, -2.856f, 1e-4f);
        EXPECT_NEAR(Place(c.target).y, 4.83f, 1e-4f);
        if (c.second) {
            EXPECT_NEAR(Place(c.second).x, -2.559f, 1e-4f);
            EXPECT_NEAR(Place(c.second).y, 4.286f, 1e-4f);
        }
        // Every other ball moved 2.5 aside from its place in the rack, out of the shot's path.
        for (const Pool::BallTemplate& t : table.balls->balls) {
            // Number 0 stands for no second ball, so it matches none of the balls compared here.
            if (t.number == c.target || t.number == c.second) continue;
            EXPECT_NEAR(Place(t.number).x, t.place.x + 2.5f, 1e-4f) << t.number;
            EXPECT_NEAR(Place(t.number).y, t.place.y, 1e-4f) << t.number;
        }
        const Engine::Vector3 to = Place(c.target) - cue->transform()->position();
        // The angle is measured from the y axis, with 57.29578 turning radians into degrees. For
        // one ball, to is (-4.776, 9.63) with length 10.75, so acos(0.896) gives about 26.4
        // degrees. acos loses the sign of x, so left and right look alike here.
        const float expected = std::acos(to.y / std::sqrt(to.x * to.x + to.y * to.y)) * 57.29578f;
        EXPECT_NEAR(table.rotate->angle(), expected, 1e-3f);
        EXPECT_TRUE(table.rotate->blocked());
        // The aim points from the cue ball at the target.
        const Engine::Vector2 d = table.rotate->GetDirection();
        // Settles the side that the angle leaves open. With a direction of length 1, the dot
        // product passes only within about 2.6 degrees of the target; an aim mirrored to the other
        // side would be over 50 off.
        EXPECT_GT(d.x * to.x + d.y * to.y, 0.999f * std::sqrt(to.x * to.x + to.y * to.y));
        TearDown();
    }
}

// The prepared shot, fired along its aim, drops its ball: the trick shot's by way of the other one.
TEST_F(PoolTutorialTest, EachPreparedShotFiredAlongItsAimDropsItsBall) {
    struct Case {
        const char* name;
        bool oneBall, trickShoot, eightBall;
        int potted;
        int64_t score;
        int tricks;
    };
    // Ball 1 brings 10 and the black ball 80. The trick shot adds 75 to its ball's 10 and counts
    // as one tricky shot.
    for (const Case& c : {Case{"one ball", true, false, false, 1, 10, 0},
                          Case{"trick shot", false, true, false, 1, 10 + 75, 1},
                          Case{"black ball", false, false, true, 8, 80, 0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Open(true);
        RunTableStep(c.oneBall, c.trickShoot, c.eightBall);
        // Drops the events from setting up the table, so the count below belongs to this shot.
        tutorialEvents.clear();
        play().CueForce(20);
        // Unlike the guide's test, which puts balls into a pocket directly, this one lets the
        // physics run until all is at rest.
        ASSERT_TRUE(runner->StepUntil([&] { return !play().waitingForRest(); }, 1200));
        EXPECT_EQ(std::count(tutorialEvents.begin(), tutorialEvents.end(), "POCKET"), 1);
        // Just the target has dropped: on the trick shot ball 2 is touched but stays on the table.
        EXPECT_EQ(play().ballNumbers(), std::vector<int>{c.potted});
        EXPECT_EQ(table.hud->score(), c.score);
        EXPECT_EQ(table.manager->GetTrickyShoots(), c.tricks);
        TearDown();
    }
}

// The game's steps run by the platform's tutorial runner: each table step ends when its ball drops,
// a miss meanwhile costs a spare as in a match, and the end hands over to the platform.
TEST_F(PoolTutorialTest, TheGuideEndsTableStepsOnAPocketAndItsEndMovesOnToTheMatch) {
    Open(true);
    Kits::GameTutorialManager* guide = Pool::BuildPoolTutorialGuide(play());
    // The guide starts its first step by itself within a few frames; Next has to wait for that.
    ASSERT_TRUE(runner->StepUntil([&] { return guide->CurrentStepIndex() == 0; }, 10));
    // The first words: the player may not aim meanwhile.
    EXPECT_FALSE(table.manager->TutorialEnabledClicks);
    guide->Next();
    ASSERT_EQ(guide->CurrentStepIndex(), 1);
    auto* oneBall = dynamic_cast<StepPoolModifyBallsPositions*>(guide->CurrentStep());
    ASSERT_NE(oneBall, nullptr);
    // Only now does the step listen for a pocket, so the shots below wait for it.
    ASSERT_TRUE(runner->StepUntil([&] { return oneBall->eventTrigger == "POCKET"; }, 200));
    // A miss: the step waits on, a spare is charged only after the opening shot.
    play().CueForce(0.5f);
    ASSERT_TRUE(WaitReady());
    play().CueForce(0.5f);
    ASSERT_TRUE(WaitReady());
    // Two misses, one charge: the first is the opening shot and free, the second takes one of the
    // two spares.
    EXPECT_EQ(table.lives->Count(), 1);
    EXPECT_EQ(guide->CurrentStepIndex(), 1);
    // The shot drops ball 1.
    play().CueForce(1);
    // Puts the ball in the pocket directly, after a weak shot has opened the turn, so the result
    // does not hang on the path of the balls.
    Pot(Ball(1), 0);
    ASSERT_TRUE(runner->StepUntil([&] { return guide->CurrentStepIndex() == 2; }, 10));
    // The extra popup and its three texts stand until next.
    auto* extra = dynamic_cast<Pool::StepPoolPopupInAddition*>(guide->CurrentStep());
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->inAdditionPopup->activeSelf());
    EXPECT_NE(extra->trickyTxt->text().find("+75"), std::string::npos) << extra->trickyTxt->text();
    EXPECT_FALSE(extra->blackBallTxt->text().empty());
    EXPECT_FALSE(extra->rotateMultipliersTxt->text().empty());
    guide->Next();
    EXPECT_FALSE(extra->inAdditionPopup->activeSelf());
    // The two table steps left, the trick shot and the black ball. Ball 1 can be dropped a second
    // time because the trick shot's step sets up its table anew.
    for (int number : {1, 8}) {
        SCOPED_TRACE(number);
        auto* step = dynamic_cast<StepPoolModifyBallsPositions*>(guide->CurrentStep());
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(runner->StepUntil([&] { return step->eventTrigger == "POCKET"; }, 600));
        ASSERT_TRUE(WaitReady());
        // Read before the shot, so the check asks for a move of one step and does not depend on
        // the guide's length.
        const int at = guide->CurrentStepIndex();
        play().CueForce(1);
        Pot(Ball(number), 0);
        ASSERT_TRUE(runner->StepUntil([&] { return guide->CurrentStepIndex() == at + 1; }, 10));
    }
    // The platform hears nothing until the last step is closed by the Next below.
    EXPECT_TRUE(platform->skippedTutorials.empty());
    guide->Next();
    ASSERT_TRUE(guide->IsFinished());
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Pool"});
    // The game manager goes with the frame after the end, not inside the call.
    runner->Steps(1);
    EXPECT_EQ(Pool::PEGameManager::instance(), nullptr) << "the match scene makes its own";
    // Nothing of the tutorial went to the platform as a score.
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
}

TEST_F(PoolTutorialTest, WithoutThePlatformTheEndOnlyLogs) {
    // Set before Open, so the table never sees a platform.
    platform->present = false;
    Open(true);
    Kits::GameTutorialManager* guide = Pool::BuildPoolTutorialGuide(play());
    ASSERT_TRUE(runner->StepUntil([&] { return guide->CurrentStepIndex() == 0; }, 10));
    guide->EndTutorial();
    runner->Steps(1);
    EXPECT_TRUE(platform->skippedTutorials.empty());
    // With nobody to hand over to, the tutorial's game manager stays, unlike after the normal end.
    EXPECT_NE(Pool::PEGameManager::instance(), nullptr);
}

TEST_F(PoolTutorialTest, ATextStepSetsWhetherThePlayerMayAimAndShowsItsHandWhileItLasts) {
    Open(true);
    // Both values are tried on the same table, so the step must set the flag each time and cannot
    // rely on what it was.
    for (bool clicks : {false, true}) {
        auto* step = Engine::GameObject::Create("Text")->AddComponent<Pool::StepPoolShowText>();
        Engine::GameObject* hand = Engine::GameObject::Create("Hand");
        // Hidden first, so that only the step can have shown it.
        hand->SetActive(false);
        step->_hand = hand;
        step->_showHand = true;
        step->EnableClicks = clicks;
        step->Execute(nullptr, nullptr);
        EXPECT_EQ(table.manager->TutorialEnabledClicks, clicks);
        EXPECT_TRUE(hand->activeSelf());
        step->FinishedStep();
        EXPECT_FALSE(hand->activeSelf());
    }
}

// The rules pages: nine pages turned by next, the next button lower from the sixth, closed after
// the last; on a first run the close marks the tutorial shown and keeps the player's id.
TEST_F(PoolTutorialTest, TheRulesPagesTurnAndTheirCloseMarksTheTutorialShownWhenDue) {
    struct Case {
        bool due;
        bool hasTutorial;
        int marked;
        const char* nick;
    };
    // Marking needs both: a tutorial that is due and a platform that has one. The other two cases
    // leave out one condition each and must store no id.
    for (const Case& c : {Case{true, true, 1, "player-7"}, Case{true, false, 0, ""}, Case{false, true, 0, ""}}) {
        SCOPED_TRACE(testing::Message() << c.due << c.hasTutorial);
        SetUp();
        platform->tutorialDue = c.due;
        platform->hasInteractiveTutorial = c.hasTutorial;
        Open();
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        Engine::GameObject* menu = Engine::GameObject::Create("Menu");
        // Inactive here because closing the rules is what brings the menu back.
        menu->SetActive(false);
        Pool::TutorialController* rules = Pool::BuildPoolRules(canvas->transform(), menu);
        rules->gameObject()->SetActive(true);
        ASSERT_EQ(rules->pages.size(), 9u);
        // On a run where the tutorial is due the pieces stay hidden behind the rules.
        EXPECT_EQ(play().piecesShown, !c.due);
        EXPECT_EQ(rules->tutorialNextButtonText->text(), "Next");
        EXPECT_EQ(rules->tutorialControlsTitleText->text(), "Controls");
        EXPECT_EQ(rules->tutorialCloseButtonText->text(), "Quit");
        for (int page = 0; page < 9; ++page) {
            for (int i = 0; i < 9; ++i) EXPECT_EQ(rules->pages[static_cast<std::size_t>(i)]->activeSelf(), i == page);
            const Engine::Vector3 next = rules->siguiente->transform()->localPosition();
            // Pages count from 0, so page > 4 starts at the sixth. Comparing two bools checks both
            // sides: the button is there from then on and not before.
            EXPECT_EQ(next.y == Pool::TutorialController::NEXT_ON_TOPICS.y, page > 4) << page;
            EXPECT_EQ(rules->cerrarInvisible->gameObject()->activeSelf(), page <= 4) << page;
            EXPECT_EQ(rules->pagCount, page);
            // The ninth call finds no further page and closes the rules, which the checks after
            // the loop look at.
            rules->siguiente->onClick.Invoke();
        }
        EXPECT_FALSE(rules->gameObject()->activeSelf());
        EXPECT_TRUE(menu->activeSelf());
        EXPECT_EQ(platform->tutorialsMarkedShown, c.marked);
        EXPECT_EQ(Engine::Preferences::GetString(Pool::PoolPreferences::NICK, ""), c.nick);
        // Works on the closed rules too, and puts the next button at the height for the tips.
        rules->TrucosyConsejos();
        EXPECT_EQ(rules->siguiente->transform()->localPosition().y, Pool::TutorialController::NEXT_ON_TIPS.y);
        TearDown();
    }
}

TEST_F(PoolTutorialTest, TheQuickTutorialPagesReadTheirDescriptionsByIndex) {
    Open();
    runner->LoadScene(Pool::QUICK_TUTORIAL_SCENE, Pool::BuildQuickTutorialScene);
    auto* controller = Engine::FindObjectOfType<Kits::QuickTutorialController>();
    ASSERT_NE(controller, nullptr);
    // The pages are counted only after some frames, so asking for them right after loading could
    // be too early.
    ASSERT_TRUE(runner->StepUntil([&] { return controller->PageCount() == 4; }, 10));
    const char* starts[] = {"Aim, pull", "You have two spare", "The balls start", "Every ball in a row"};
    for (int i = 0; i < 4; ++i) {
        auto* page = dynamic_cast<Pool::QuickTutorialPage*>(controller->PageAt(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->index, i);
        // rfind with position 0 can match only at the start, so 0 means that the text begins with
        // these words. It ties each index to its own description without fixing the full wording.
        EXPECT_EQ(page->_descriptionText->text().rfind(starts[i], 0), 0u) << page->_descriptionText->text();
        EXPECT_EQ(page->_nextText->text(), "Next");
    }
}

}  // namespace
}  // namespace Tests
