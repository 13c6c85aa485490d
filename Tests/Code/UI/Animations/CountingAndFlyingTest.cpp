/*
 * Drives counting texts, flying items and a slider timer frame by frame and compares what they
 * show with values worked out by hand. The counter tests share a helper that builds a label, a
 * pulse and a controller on one object. The flight tests share one that builds an animation asset
 * with a chosen number of legs. Many checks depend on exact frame counts, so the step sizes and
 * the order of calls are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Animations/AnimItemTweening.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Animations/SliderTimer.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Localization/Converters.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::GameObject;

namespace {

// Label and pulse belong to the counter made last. A test that makes two counters reads only the
// newer one through them.
class CountingAndFlyingTest : public ::testing::Test {
protected:
    // The controller is added last, so the text and the pulse are already on the object. The pulse
    // is set to a single pass, as each arrival starts it anew.
    TextNumberAnimationController* Counter() {
        GameObject* go = GameObject::CreateUI("Balance");
        label = go->AddComponent<Engine::Text>();
        pulse = go->AddComponent<ScaleAndHighlightAnimation>();
        pulse->_loop = BaseAnimation::LoopType::None;
        return go->AddComponent<TextNumberAnimationController>();
    }
    std::string Shown() const { return label->text(); }
    // Expected texts go through the converter instead of being written out, so they hold whatever
    // digit grouping the locale uses.
    static std::string Whole(float v) { return Converters::NumberLocalized(v, "n0"); }

    Tests::FrameRunner run;
    Engine::Text* label = nullptr;
    ScaleAndHighlightAnimation* pulse = nullptr;
};

}  // namespace

// From 100 to 200 in ten announced arrivals makes steps of 10. The step is not limited at the
// target, so an eleventh arrival shows 210.
TEST_F(CountingAndFlyingTest, TenAnnouncedArrivalsEndOnTheTargetAndAnEleventhStepsPast) {
    // Two ways to settle on 100 first: a forced text and a finished automatic count.
    for (bool forced : {true, false}) {
        auto* counter = Counter();
        if (forced) {
            counter->ForceTextValue("100 coins", 100);
            EXPECT_EQ(Shown(), "100 coins");
        } else {
            counter->SetNewTarget(100, "", "", true, 0, false, false);
            // The limit makes a count that never ends fail here instead of hanging the test.
            ASSERT_TRUE(run.StepUntil([&] { return !counter->IsCounting(); }, 20));
            EXPECT_EQ(counter->GetCurrentNumber(), 100.f);
        }
        counter->SetNewTarget(200, "$", "!", false, 10, false, false);
        EXPECT_EQ(counter->TargetNumber(), 100.f);  // the stepped count does not move the target
        for (int arrival = 1; arrival <= 11; ++arrival) {
            counter->Notify();
            EXPECT_TRUE(pulse->IsRunning());
            // Each step is itself a short count, so the text is read only after a tenth of a
            // second.
            run.RunFor(0.1);
            // The third arrival, for example, shows 130 between the prefix and the suffix.
            EXPECT_EQ(Shown(), "$" + Whole(100.f + 10.f * arrival) + "!") << "arrival " << arrival;
            if (arrival == 10) {
                EXPECT_EQ(counter->GetCurrentNumber(), 200.f);
            }
        }
        EXPECT_EQ(counter->GetCurrentNumber(), 210.f);
        // Ten announced less eleven received leaves -1: the number runs on below zero, and the
        // counter still waits for notifications.
        EXPECT_EQ(counter->NumberOfNotifications(), -1);
        EXPECT_TRUE(counter->MustBeNotified());
        // The finished counter is switched off before the next round makes its own.
        counter->gameObject()->SetActive(false);
    }
}

// With no arrivals announced, the difference of 30 cannot be split into steps, as that would
// divide by zero. The first arrival covers it in one go instead.
TEST_F(CountingAndFlyingTest, ACallWithoutAnnouncedArrivalsShowsTheOldTargetAndItsArrivalsNeverDivideByZero) {
    auto* counter = Counter();
    counter->ForceTextValue("50", 50);
    // The target moves to 80 at once here, unlike a count with announced arrivals, while the text
    // keeps showing the old 50.
    counter->SetNewTarget(80, "", "", false, 0, false, false);
    EXPECT_EQ(Shown(), Whole(50));
    EXPECT_EQ(counter->TargetNumber(), 80.f);
    counter->Notify();
    run.RunFor(0.1);
    EXPECT_EQ(Shown(), Whole(80));
    // An infinity or a NaN left by a division by zero would be caught here even if the text looked
    // right.
    EXPECT_TRUE(std::isfinite(counter->TempNumber()));
}

TEST_F(CountingAndFlyingTest, AnAutomaticCountLastsOneAndAHalfSecondsWithExtraTimeElseAFewFrames) {
    struct Case {
        bool extraTime;
        float seconds;
    };
    for (Case c : {Case{true, 1.5f}, Case{false, 0.05f}}) {
        auto* counter = Counter();
        counter->SetNewTarget(300, "", "", true, 0, false, c.extraTime);
        int frames = 0;
        // At 0.01 s a frame the bound allows five seconds, far above both durations, so an endless
        // count ends in a failure.
        while (counter->IsCounting() && frames < 500) {
            run.Step(0.01);
            ++frames;
        }
        EXPECT_FLOAT_EQ(counter->AnimationDuration(), c.seconds);
        // The count shows the target in its last step and ends a frame later.
        EXPECT_NEAR(frames * 0.01f, c.seconds + 0.01f, 0.011f);
        EXPECT_EQ(Shown(), Whole(300));
        counter->gameObject()->SetActive(false);
    }
}

// An inactive element takes the new target but not the new text. Switching it on again does not
// show it either; the text is written when the element is next disabled.
TEST_F(CountingAndFlyingTest, AnAutomaticTargetOnAnInactiveElementWaitsForTheNextDisabling) {
    auto* counter = Counter();
    counter->ForceTextValue("7", 7);
    counter->gameObject()->SetActive(false);
    counter->SetNewTarget(40, "", "", true, 0, false, true);
    EXPECT_EQ(Shown(), "7");
    EXPECT_EQ(counter->TargetNumber(), 40.f);
    counter->gameObject()->SetActive(true);
    run.Step();
    EXPECT_EQ(Shown(), "7");
    counter->gameObject()->SetActive(false);
    EXPECT_EQ(Shown(), Whole(40));
}

TEST_F(CountingAndFlyingTest, CountingToAWholeHundredRoundsHalvesToEvenAndASmallAmountKeepsItsDecimals) {
    GameObject* go = GameObject::CreateUI("Prize");
    go->AddComponent<Engine::Text>();
    auto* count = go->AddComponent<NumberCountingAnimation>();
    struct Case {
        float finalAmount;
        float value;
        std::string text;
    };
    // A final amount of 100 makes each step whole: 2.5 becomes 2 and 3.5 becomes 4, as halves go
    // to the even neighbour, while 3.49 simply goes to 3. An amount of 4.5 is small enough to keep
    // 2.5 and 3.25 as they are. With 100.5 the step is rounded to 2 but still goes through the
    // converter that chooses decimals itself.
    const Case cases[] = {
        {100, 2.5f, Whole(2)},
        {100, 3.5f, Whole(4)},
        {100, 3.49f, Whole(3)},
        {100, 0.5f, Whole(0)},
        {4.5f, 2.5f, Converters::NumberLocalizedAutodecimals(2.5f)},
        {4.5f, 3.25f, Converters::NumberLocalizedAutodecimals(3.25f)},
        {100.5f, 2.5f, Converters::NumberLocalizedAutodecimals(2.f)},
    };
    for (const Case& c : cases) {
        count->ConfigureAnimation(c.finalAmount, 0, "", false, -1);
        EXPECT_EQ(count->StepText(c.value), c.text) << c.finalAmount << " at " << c.value;
    }
    count->ConfigureAnimation(4.5f, 0, "+", false, 1);
    EXPECT_EQ(count->FinalText(), "+" + Converters::NumberLocalizedAutodecimals(4.5f));
    // Being small and having decimals are two separate questions, and 4.5 answers yes to both.
    EXPECT_TRUE(count->IsAmountLessThanMinimumDecimal());
    EXPECT_TRUE(count->IsAmountDecimal());
}

TEST_F(CountingAndFlyingTest, ARunShowsTheInitialAmountThenWholeStepsAndEndsOnTheFinalAmount) {
    GameObject* go = GameObject::CreateUI("Prize");
    auto* text = go->AddComponent<Engine::Text>();
    auto* count = go->AddComponent<NumberCountingAnimation>();
    count->_loop = BaseAnimation::LoopType::None;
    count->ConfigureAnimation(100, 0, "x", false, 1);
    // The initial amount has to be visible during the delay already, so the text is checked before
    // any frame is stepped.
    count->ExecuteWithDelay(0.1f, true);
    EXPECT_EQ(text->text(), "x0");
    std::vector<std::string> seen;
    for (int i = 0; i < 80; ++i) {
        run.Step();
        // Only changes are recorded, so the list holds the sequence of texts and not one entry per
        // frame.
        if (seen.empty() || seen.back() != text->text()) seen.push_back(text->text());
    }
    EXPECT_EQ(seen.back(), "x" + Whole(100));
    for (const std::string& s : seen) EXPECT_EQ(s.find('.'), std::string::npos) << s;
    // More than ten different texts prove that the number counts up and does not jump to its end.
    EXPECT_GT(seen.size(), 10u);
}

namespace {

// Every leg gets the same target, radius, time and starting size, so a flight differs only in its
// number of legs. Zero gives a valid asset with an empty list.
std::shared_ptr<MultipleAnimation> Flight(int legs) {
    auto asset = std::make_shared<MultipleAnimation>();
    asset->InitialPosition = {0, 0, 0};
    asset->FinalPosition = {100, 50, 0};
    for (int i = 0; i < legs; ++i) {
        MultipleAnimationData leg;
        leg.Target = {40, 80, 0};
        leg.TargetRadius = 10;
        leg.Time = 0.5f;
        leg.ResizeSettings.From = 0.5f;
        asset->Anims.push_back(leg);
    }
    return asset;
}

}  // namespace

// A single leg ignores its target of (40, 80): at x 40 the item must be at y 20, on the line
// between the two end points.
TEST_F(CountingAndFlyingTest, AOneLegFlightGoesStraightFromTheStartToTheEndAndDestroysTheItemOnce) {
    GameObject* coin = GameObject::CreateUI("Coin");
    auto* item = coin->AddComponent<AnimItemTweening>();
    item->_image = coin->AddComponent<Engine::Image>();
    int destroyed = 0;
    item->SetAnimation(Flight(1));
    item->SetOnDestroyAction([&] { ++destroyed; });
    // The reference turns false when the object is destroyed, so it can still be tested when the
    // plain pointer no longer may be used.
    Engine::Ref<GameObject> alive = coin;
    run.Step();
    EXPECT_FLOAT_EQ(coin->transform()->localScale().x, 0.5f);
    for (int i = 0; i < 20; ++i) {
        run.Step();
        if (!alive) break;
        const Engine::Vector3 p = coin->transform()->position();
        EXPECT_NEAR(p.y, p.x * 0.5f, 1e-3f);  // on the straight line to (100, 50)
    }
    ASSERT_TRUE(alive);
    // The frames so far fall short of the leg's half second, and 0.3 s more carry the flight past
    // its end.
    run.RunFor(0.3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(CountingAndFlyingTest, AMultiLegFlightScattersAroundItsTargetsAndLandsExactlyOnTheEnd) {
    GameObject* star = GameObject::CreateUI("Star");
    auto* item = star->AddComponent<AnimItemTweening>();
    item->SetAnimation(Flight(3));
    Engine::Vector3 landed;
    // The destroy action is the last moment at which the landing position can be read.
    item->SetOnDestroyAction([&] { landed = star->transform()->position(); });
    std::vector<Engine::Vector3> legEnds;
    run.Step();
    int leg = item->CurrentAnim();
    Engine::Ref<GameObject> alive = star;
    for (int i = 0; i < 200 && alive; ++i) {
        run.Step();
        // This has to come before the item is asked for its leg, because the item is destroyed
        // together with its object.
        if (!alive) break;
        // A leg ends on its destination, in the frame the next leg begins.
        if (item->CurrentAnim() != leg) {
            legEnds.push_back(star->transform()->position());
            leg = item->CurrentAnim();
        }
    }
    // Three legs give two changes of leg. The third ends with the destruction and is recorded by
    // the destroy action instead.
    ASSERT_EQ(legEnds.size(), 2u);
    EXPECT_LE(std::fabs(legEnds[0].x - 0), 10.f);  // the first leg scatters around the start
    EXPECT_LE(std::fabs(legEnds[0].y - 0), 10.f);
    EXPECT_LE(std::fabs(legEnds[1].x - 40), 10.f);
    EXPECT_LE(std::fabs(legEnds[1].y - 80), 10.f);
    EXPECT_EQ(landed, (Engine::Vector3{100, 50, 0}));
    EXPECT_FALSE(alive);
}

// An asset without legs has its initial position at the origin, so an item still at (3, 4) shows
// that not even the start is applied.
TEST_F(CountingAndFlyingTest, AnItemWithoutLegsOrAssetStaysWhereItIs) {
    for (bool withAsset : {true, false}) {
        GameObject* go = GameObject::CreateUI("Idle");
        go->transform()->SetPosition({3, 4, 0});
        auto* item = go->AddComponent<AnimItemTweening>();
        if (withAsset) item->SetAnimation(Flight(0));
        item->LaunchNextAnimation();
        run.RunFor(0.5);
        EXPECT_EQ(go->transform()->position(), (Engine::Vector3{3, 4, 0}));
    }
}

TEST_F(CountingAndFlyingTest, TheSliderIsFullOneFrameAfterItsSecondsAndCallsBackThen) {
    GameObject* go = GameObject::CreateUI("Wait");
    auto* slider = go->AddComponent<Engine::Slider>();
    auto* timer = go->AddComponent<SliderTimer>();
    EXPECT_EQ(slider->maxValue(), 100.f);
    int calls = 0;
    int calledAt = -1;
    timer->Execute(8, [&] { ++calls; });
    for (int frame = 1; frame <= 80; ++frame) {
        run.Step(0.125);
        // Keeps the first frame in which the call was seen. The 15 frames after it show that no
        // second call follows.
        if (calls == 1 && calledAt < 0) calledAt = frame;
        if (frame == 64) {
            // Eight seconds are 64 frames of 0.125 s. The bar lags one frame behind, so frame 64
            // shows 63 parts of 64, about 98.4.
            EXPECT_FLOAT_EQ(slider->value(), 100.f * 63 / 64);
        }
    }
    EXPECT_EQ(calledAt, 65);  // 8 s of frames, plus the one that shows the full bar
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(slider->value(), 100.f);
}

TEST_F(CountingAndFlyingTest, HidingTheSliderPausesItAndShowingResumesEvenAfterStopping) {
    GameObject* go = GameObject::CreateUI("Wait");
    auto* slider = go->AddComponent<Engine::Slider>();
    auto* timer = go->AddComponent<SliderTimer>();
    // One second takes eight frames. The five before hiding and the one after showing stay below
    // that, so the missing callback is never due.
    timer->Execute(1, nullptr);
    run.Steps(5, 0.125);
    const float reached = slider->value();
    EXPECT_GT(reached, 0.f);
    timer->SetSliderVisible(false);
    run.Steps(5, 0.125);
    EXPECT_EQ(slider->value(), reached);
    // The increase is stopped while the slider is hidden, and showing it must start the filling
    // again regardless.
    timer->SetSliderIncrease(false);
    timer->SetSliderVisible(true);
    run.Step(0.125);
    EXPECT_GT(slider->value(), reached);
    timer->Reset();
    EXPECT_EQ(slider->value(), 0.f);
    EXPECT_FALSE(timer->IsFilling());
}

// Setting the target with no arrivals announced only stores 25. The increment call then does the
// counting, starting from the forced 5.
TEST_F(CountingAndFlyingTest, TheDevelopersIncrementCountsPlainlyFromTheCurrentNumberToTheTarget) {
    auto* counter = Counter();
    counter->ForceTextValue("5", 5);
    counter->SetNewTarget(25, "", "", false, 0, true, false);
    counter->TestIncrement();
    ASSERT_TRUE(run.StepUntil([&] { return !counter->IsCounting(); }, 20));
    EXPECT_EQ(Shown(), Whole(25));
    EXPECT_EQ(counter->GetCurrentNumber(), 25.f);
}
