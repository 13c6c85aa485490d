/*
 * Steps a SequentialAnimation through fixed frames and checks when its steps begin, when the
 * completion action fires and what a skip changes. The fixture builds scale steps, puts them in a
 * sequence with the delays a test gives, and wakes the sequence once it is set up.
 * ExecuteAnimations begins a run, RunFor advances the clock, and Note turns the steps' opacity
 * into start times. A step with special settings has to be made before Sequence is called, which
 * takes steps by position. A run's routines live on the ZUVManager or on the component itself, and
 * several tests compare the two.
 */
#include "Code/UI/Animations/SequentialAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/ScaleAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::GameObject;
using Engine::Tweening;

namespace {

// An eighth of a second is exact in binary, as are the delays used here, so summed frame times can
// be compared with plain equality. A delay of 0.25 is exactly two frames.
constexpr double DT = 0.125;

class SequentialAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager must exist before a sequence runs with the check on, since such a run lives
        // on it. If the assertion below fails, the test body is not run.
        manager = GameObject::Create("ZUVManager")->AddComponent<ZUVManager>();
        ASSERT_EQ(ZUVManager::Instance(), manager);
    }

    // A one-pass step of a second on its own element (not under the sequence's element).
    ScaleAnimation* Step(const std::string& name, float seconds = 1) {
        auto* step = GameObject::CreateUI(name)->AddComponent<ScaleAnimation>();
        step->_animationID = "pop";
        // Linear growth from 0 to 1 makes the scale of a one-second step equal to the seconds it
        // has played: 0.5 after half a second.
        step->ConfigurateAnimation({0, 0}, {1, 1}, seconds, BaseAnimation::LoopType::None,
                                   Engine::Ease::Linear);
        // Listing the step here lets a later Sequence call pick it up and lets Note watch it.
        steps.push_back(step);
        return step;
    }

    // The sequence's settings are in place before it is created, as a screen's layout would have them.
    SequentialAnimation* Sequence(const std::vector<float>& delays, bool useCheck = true,
                                  Engine::Button* skip = nullptr) {
        GameObject* element = GameObject::CreateUI("Results");
        // Waking is put off while the element is inactive, until the SetActive(true) below.
        element->SetActive(false);
        sequence = element->AddComponent<SequentialAnimation>();
        sequence->AutoStartAnimation = false;
        sequence->_useCheckAnimationIsActive = useCheck;
        sequence->_skipAnimationButton = skip;
        for (std::size_t i = 0; i < delays.size(); ++i) {
            // A prepared step is used if there is one at this position; otherwise Step makes one
            // and lengthens the list. With no prepared steps and three delays, i is 0, 1, 2 while
            // the size is 0, 1, 2, so three are made.
            ScaleAnimation* step = i < steps.size() ? steps[i] : Step("Step" + std::to_string(i));
            sequence->_animations.push_back({"", step, delays[i]});
        }
        // The action writes into the fixture, so completions of several sequences in one test add
        // up unless the count is reset.
        sequence->SetOnCompleteAllAnimations([this] {
            ++completions;
            completedAt = run.clock().MonotonicSeconds();
        });
        element->SetActive(true);
        return sequence;
    }

    Engine::Button* SkipButton() { return GameObject::CreateUI("Skip")->AddComponent<Engine::Button>(); }

    // Steps frames, noting the clock time at which each step began its run: the run hides every step
    // first, and a step's own run shows it.
    void RunFor(double seconds) {
        // The small allowance keeps rounding in the summed clock from adding a frame: a call for
        // 0.25 steps exactly twice.
        const double end = run.clock().MonotonicSeconds() + seconds - 1e-9;
        while (run.clock().MonotonicSeconds() < end) {
            run.Step(DT);
            Note();
        }
    }
    // Keeps the first time at which a step is seen at full opacity, so a second run needs
    // startedAt cleared beforehand. It relies on the run hiding its steps; a step that was never
    // hidden would count as started at once.
    void Note() {
        startedAt.resize(steps.size(), -1);
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (startedAt[i] < 0 && steps[i]->OpacityGroup()->alpha() == 1.f)
                startedAt[i] = run.clock().MonotonicSeconds();
    }

    Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
    SequentialAnimation* sequence = nullptr;
    // Same order as the sequence's _animations, so an index means the same step in both. Tests
    // that loop over cases clear it, or Sequence would reuse the previous case's steps.
    std::vector<ScaleAnimation*> steps;
    // Holds -1 for a step that has not shown itself yet.
    std::vector<double> startedAt;
    int completions = 0;
    double completedAt = -1;
};

}  // namespace

TEST_F(SequentialAnimationTest, EachStepStartsItsDelayAfterTheLastAndTheActionComesWhenEveryTweenHasEnded) {
    Sequence({0.5f, 0.25f, 0});
    sequence->ExecuteAnimations(true);
    // The first step begins inside ExecuteAnimations, before a frame has passed. Without this call
    // its start would be noted at 0.125 instead of 0.
    Note();
    RunFor(1.5);
    EXPECT_EQ(startedAt, (std::vector<double>{0, 0.5, 0.75}));
    // The last step's second is not over yet.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(sequence->CurrentAnimationIndex(), 2);
    RunFor(1);
    EXPECT_EQ(completions, 1);
    // Its tween ends in the frame at 1.625; the check of the next frame sees it.
    EXPECT_DOUBLE_EQ(completedAt, 1.75);
    for (ScaleAnimation* step : steps) {
        EXPECT_EQ(step->transform()->localScale().x, 1.f);
    }
}

TEST_F(SequentialAnimationTest, ARunHidesItsStepsFirstOrShowsThemWhenItDoesNotHide) {
    Sequence({0, 0});
    sequence->ExecuteAnimations(true);
    EXPECT_TRUE(steps[1]->StartAlphaZero);
    EXPECT_EQ(steps[1]->OpacityGroup()->alpha(), 0.f);
    // The first step ran at once and showed itself.
    EXPECT_EQ(steps[0]->OpacityGroup()->alpha(), 1.f);
    // A zero delay still does not start the second step within the call itself; it takes one
    // frame.
    RunFor(DT);
    EXPECT_EQ(steps[1]->OpacityGroup()->alpha(), 1.f);

    sequence->StartAnimationHide = false;
    // Called on its own, without a run, so the opacity seen below comes from the hiding step
    // alone.
    sequence->HideAnimations();
    EXPECT_FALSE(steps[0]->StartAlphaZero);
    EXPECT_EQ(steps[0]->OpacityGroup()->alpha(), 1.f);
}

TEST_F(SequentialAnimationTest, AnEmptySequenceCompletesAtOnceAndOnlyOnce) {
    Sequence({});
    // With no step to wait for, the action fires inside this call; the second run of frames shows
    // that no late check fires it again.
    sequence->ExecuteAnimations(true);
    EXPECT_EQ(completions, 1);
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequentialAnimationTest, StepsOfNoTimeAndNoDelayEndInAFewFrames) {
    // Prepared ahead of Sequence, which would otherwise make steps of one second.
    Step("Zero", 0);
    Step("Also zero", 0);
    Sequence({0, 0});
    sequence->ExecuteAnimations(true);
    EXPECT_TRUE(run.StepUntil([this] { return completions == 1; }, 5, DT));
}

// Where the run lives and whether activity is checked together decide the fate of an inactive
// step. In the cases listed, it is activated only on the manager with the check off.
TEST_F(SequentialAnimationTest, InactiveSteps) {
    struct Case {
        const char* name;
        bool useCheck;
        bool checkAnimationIsActive;
        bool playsInactiveStep;
    };
    const Case cases[] = {
        {"on the component, an inactive step is passed over", false, true, false},
        {"on the manager with the check, an inactive step is passed over", true, true, false},
        {"on the manager without the check, an inactive step is activated and played", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own three steps and a fresh count, because the fixture lasts for the
        // whole loop.
        steps.clear();
        completions = 0;
        Step("Before");
        Step("Hidden")->gameObject()->SetActive(false);
        Step("After");
        Sequence({0.25f, 0.25f, 0.25f}, c.useCheck);
        sequence->ExecuteAnimations(c.checkAnimationIsActive);
        RunFor(2);
        // AnimationActive still holds here at 2 s, though this step's tween ended after 1 s. It
        // tells that a step was run, not that it is moving.
        EXPECT_TRUE(steps[0]->AnimationActive());
        EXPECT_EQ(steps[1]->gameObject()->activeSelf(), c.playsInactiveStep);
        EXPECT_EQ(steps[1]->AnimationActive(), c.playsInactiveStep);
        EXPECT_TRUE(steps[2]->AnimationActive());
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SequentialAnimationTest, OnTheManagerARunOutlivesItsElementOnTheComponentItStopsWithIt) {
    for (bool useCheck : {true, false}) {
        SCOPED_TRACE(useCheck ? "on the manager" : "on the component");
        steps.clear();
        completions = 0;
        Sequence({0.5f, 0}, useCheck);
        sequence->ExecuteAnimations(true);
        RunFor(0.25);
        // At 0.25 the second step is still waiting for its start at 0.5, so whether it ever plays
        // depends on where the waiting routine lives.
        sequence->gameObject()->SetActive(false);
        RunFor(2);
        EXPECT_EQ(steps[1]->AnimationActive(), useCheck);
        EXPECT_EQ(completions, useCheck ? 1 : 0);
    }
}

TEST_F(SequentialAnimationTest, AStepThatLoopsWithoutEndHoldsTheCompletionUntilItIsStopped) {
    // The loop type is changed before the run, so the tween made for this step repeats and never
    // reports an end.
    Step("Pulse")->_loop = BaseAnimation::LoopType::Yoyo;
    Sequence({0});
    sequence->ExecuteAnimations(true);
    RunFor(10);
    EXPECT_EQ(completions, 0);
    // Stopping ends the tween but not the wait for the end, so the action still fires, one frame
    // later.
    sequence->StopAnimations();
    EXPECT_FALSE(steps[0]->AnimationActive());
    RunFor(DT);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequentialAnimationTest, SkipStartsTheRestAtOnceFasterAndKeepsTheShorterTimesForLaterRuns) {
    Engine::Button* skip = SkipButton();
    // The button is given to the sequence before it wakes, and waking hides it until a run begins.
    Sequence({0.5f, 0.5f, 1, 1}, true, skip);
    EXPECT_FALSE(skip->gameObject()->activeSelf());
    sequence->ExecuteAnimations(true);
    EXPECT_TRUE(skip->gameObject()->activeSelf());
    Note();
    // Half a second puts the second step in its first frame, which gives the skip an earlier step,
    // a current one and two later ones to treat differently.
    RunFor(0.5);
    ASSERT_EQ(sequence->CurrentAnimationIndex(), 1);

    skip->onClick.Invoke();
    EXPECT_FALSE(skip->gameObject()->activeSelf());
    EXPECT_TRUE(sequence->IsSkippingAnimation());
    // The later steps start in the same frame, quartered and halved; the current one keeps its pace.
    EXPECT_TRUE(steps[2]->AnimationActive());
    EXPECT_TRUE(steps[3]->AnimationActive());
    std::vector<float> delays, times;
    for (const auto& step : sequence->_animations) delays.push_back(step.Delay);
    for (ScaleAnimation* step : steps) times.push_back(step->AnimationTime());
    // Only the later steps change: a delay of 1 becomes 0.25 and a time of 1 becomes 0.5. The
    // current step keeps its 0.5 and 1.
    EXPECT_EQ(delays, (std::vector<float>{0.5f, 0.5f, 0.25f, 0.25f}));
    EXPECT_EQ(times, (std::vector<float>{1, 1, 0.5f, 0.5f}));
    // The earlier step's running tween plays faster.
    auto earlier = Tweening::TweensById(steps[0]->AnimationName(), true);
    ASSERT_EQ(earlier.size(), 1u);
    EXPECT_EQ(earlier.front().timeScale(), SequentialAnimation::SKIP_PLAYING_RATE);

    RunFor(0.375);
    EXPECT_EQ(steps[0]->transform()->localScale().x, 1.f);  // 0.5 s done, then 0.25 s at twice the rate
    RunFor(1);
    // The current step's second, begun at 0.5, is the last to end.
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(completedAt, 1.5);

    // A later run: the skip only hides the button, and the shorter values hold.
    sequence->ExecuteAnimations(true);
    // Old start times must go before Note is called, or the first run's values would stay.
    startedAt.clear();
    Note();
    EXPECT_TRUE(skip->gameObject()->activeSelf());
    skip->onClick.Invoke();
    EXPECT_FALSE(skip->gameObject()->activeSelf());
    const double begun = run.clock().MonotonicSeconds();
    RunFor(3);
    // Starts are sums of the kept delays: 0.5, then 0.5 + 0.5 = 1, then 1 + 0.25 = 1.25.
    EXPECT_EQ(startedAt, (std::vector<double>{begun, begun + 0.5, begun + 1, begun + 1.25}));
    EXPECT_EQ(completions, 2);
    // The last step, begun at +1.25, takes its halved half second.
    EXPECT_DOUBLE_EQ(completedAt, begun + 1.25 + 0.5);
}

TEST_F(SequentialAnimationTest, OnTheComponentASkipPlaysTheRestOneQuarteredDelayApart) {
    Engine::Button* skip = SkipButton();
    Sequence({1, 1, 1}, false, skip);
    sequence->ExecuteAnimations(true);
    Note();
    RunFor(0.25);
    skip->onClick.Invoke();
    // The click itself starts the second step, so it is noted at 0.25 with no frame in between.
    // The third follows one quartered delay later, at 0.25 + 0.25 = 0.5.
    Note();
    RunFor(2);
    EXPECT_EQ(startedAt, (std::vector<double>{0, 0.25, 0.5}));
    EXPECT_EQ(completions, 1);
}

TEST_F(SequentialAnimationTest, TheSkipButtonIsBoundOnceWhateverWasBoundBefore) {
    Engine::Button* skip = SkipButton();
    GameObject* element = GameObject::CreateUI("Cups");
    element->SetActive(false);
    auto* cups = element->AddComponent<SequentialAnimation>();
    // Binds the same handler by hand before the sequence wakes. A count of one afterwards shows
    // that waking does not add a second binding, which would call the skip twice per click.
    skip->onClick.Add(cups, &SequentialAnimation::SkipAnimation);
    cups->_skipAnimationButton = skip;
    element->SetActive(true);
    EXPECT_EQ(skip->onClick.Count(), 1u);
    // Destroying the sequence must take its handler off the button, which lives on and would
    // otherwise call a destroyed object.
    Engine::DestroyImmediate(element);
    EXPECT_EQ(skip->onClick.Count(), 0u);
}

TEST_F(SequentialAnimationTest, ANewRunReplacesTheOneStillGoing) {
    Sequence({1, 1});
    sequence->ExecuteAnimations(true);
    RunFor(0.5);
    sequence->ExecuteAnimations(true);
    // Long enough for both runs to finish if the first were still alive, which would give two
    // completions.
    RunFor(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequentialAnimationTest, ASequenceDestroyedMidRunStopsItsRoutinesOnTheManager) {
    Sequence({1, 1});
    sequence->ExecuteAnimations(true);
    RunFor(0.5);
    // The steps sit on elements of their own, so they outlive the sequence and can still be
    // examined. The second one was due at 1 s and must not start.
    Engine::DestroyImmediate(sequence->gameObject());
    RunFor(3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(steps[1]->AnimationActive());
}

TEST_F(SequentialAnimationTest, AutoStartRunsTheSequenceWhenItStarts) {
    Sequence({0});
    // Set after the element became active and still honoured, because the flag is read when the
    // component starts in a later frame.
    sequence->AutoStartAnimation = true;
    RunFor(2);
    EXPECT_TRUE(steps[0]->AnimationActive());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence->IsSkippingAnimation());
}
