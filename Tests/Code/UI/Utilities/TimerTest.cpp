/*
 * Drives Timer, RealTimer and TimeUtils with simulated frames, so that minutes of waiting take no
 * real time and each tick falls on a known frame. The Timer tests share a fixture whose Start
 * records ticks and counts finishes, and RunFor then advances the clock. They cover a plain count,
 * odd durations, pauses, a stopped time scale, deactivation and restarts. RealTimer is checked for
 * repetition, and the time stamp for its rounding.
 */
#include "Code/UI/Utilities/Timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Code/UI/Utilities/RealTimer.h"
#include "Code/UI/Utilities/TimeUtils.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

// Frames of a quarter second: waits of whole seconds end exactly on a frame.
constexpr double QUARTER = 0.25;

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { timer = Engine::GameObject::Create("Clock")->AddComponent<Timer>(); }
    // The time scale is static: left at 0 by a test, it would hold the timers of the tests that
    // follow.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    // Adds to ticks and finished without clearing them, so a test that starts twice clears them
    // itself or expects the sum.
    void Start(float duration, float waitTime = 1) {
        timer->Execute(
            duration, [this] { ++finished; }, [this](int32_t tick) { ticks.push_back(tick); }, waitTime);
    }
    void RunFor(double seconds) { run.RunFor(seconds, QUARTER); }
    static std::vector<int32_t> Count(int32_t from, int32_t to) {
        std::vector<int32_t> values;
        for (int32_t i = from; i <= to; ++i) values.push_back(i);
        return values;
    }

    Tests::FrameRunner run;
    Timer* timer = nullptr;
    std::vector<int32_t> ticks;
    int finished = 0;
};

}  // namespace

TEST_F(TimerTest, AWholeDurationTicksEverySecondAndThenFinishes) {
    Start(90);
    // 89.75 s is 359 frames, one frame before the last tick is due.
    RunFor(89.75);
    EXPECT_EQ(ticks, Count(1, 89));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(timer->IsRunning());
    RunFor(0.25);
    // The last tick and the finish action arrive in the same frame.
    EXPECT_EQ(ticks, Count(1, 90));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer->IsRunning());
    RunFor(5);
    EXPECT_EQ(ticks.size(), 90u);
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, DurationsOffTheWholeCountStopWithoutFinishing) {
    struct Case {
        const char* name;
        float duration;
        std::vector<int32_t> ticks;
        int finished;
        bool atOnce;
    };
    // The finish action runs only when the whole-second count lands exactly on the duration. For
    // 90.5 the count goes from 90 to 91 and never equals it; for -3 it is already past it at 0.
    const Case cases[] = {
        {"a fractional duration runs one tick past it", 90.5f, Count(1, 91), 0, false},
        {"a duration of 0 finishes at once", 0, {}, 1, true},
        {"a negative duration just stops", -3, {}, 0, true},
        {"a duration of 2", 2, {1, 2}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ticks.clear();
        finished = 0;
        Start(c.duration);
        // Read before a frame has run: durations of 0 and below must be over by the time Execute
        // returns.
        EXPECT_EQ(timer->IsRunning(), !c.atOnce);
        RunFor(100);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(finished, c.finished);
        EXPECT_FALSE(timer->IsRunning());
    }
}

TEST_F(TimerTest, ATickThatFallsDuringAPauseArrivesOnlyAfterTheResume) {
    Start(3);
    RunFor(0.5);
    timer->Pause(true);
    RunFor(4);  // the first wait ends at 1 s, but the tick is held
    EXPECT_TRUE(ticks.empty());
    timer->Pause(false);
    run.Step(QUARTER);
    EXPECT_EQ(ticks, Count(1, 1));
    // The next wait begins when the held tick is delivered. The 4 s spent paused are not made up
    // by extra ticks, so tick 2 takes one more full second.
    RunFor(1);
    EXPECT_EQ(ticks, Count(1, 2));
    RunFor(1);
    EXPECT_EQ(ticks, Count(1, 3));
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, ScaledTimeStoppedAtZeroHoldsTheCount) {
    Start(3);
    RunFor(1);
    Engine::Time::SetTimeScale(0);
    RunFor(10);
    EXPECT_EQ(ticks, Count(1, 1));
    Engine::Time::SetTimeScale(1);
    // One of the 3 s had passed before the stop, so the remaining two ticks need 2 s of running
    // time.
    RunFor(2);
    EXPECT_EQ(ticks, Count(1, 3));
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, SwitchedOffAndOnItGoesOnWhereItStopped) {
    Start(5);
    RunFor(2);
    EXPECT_EQ(ticks, Count(1, 2));
    // Deactivation freezes the count rather than ending it: the 10 s below add nothing, and 3 s
    // after the return complete the 5.
    timer->gameObject()->SetActive(false);
    RunFor(10);
    EXPECT_EQ(ticks, Count(1, 2));
    timer->gameObject()->SetActive(true);
    RunFor(3);
    EXPECT_EQ(ticks, Count(1, 5));
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, ResetStopsTheCountAndExecuteStartsAfresh) {
    Start(5);
    RunFor(2);
    timer->Reset();
    RunFor(5);
    EXPECT_EQ(ticks, Count(1, 2));
    EXPECT_FALSE(timer->IsRunning());
    ticks.clear();
    Start(2);
    RunFor(2);
    EXPECT_EQ(ticks, Count(1, 2));
    // The sum over both starts: a count of 1 also shows that Reset did not run the finish action
    // of the first.
    EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, AFinishActionMayStartTheTimerAgain) {
    int rounds = 0;
    auto tick = [this](int32_t t) { ticks.push_back(t); };
    // The action restarts the timer from inside its own finish. If Timer cleared its state after
    // calling the action, the new run would be wiped out. Rounds 1 and 2 restart it and round 3
    // does not, and each run counts from 1 again.
    std::function<void()> again = [&] {
        if (++rounds < 3) timer->Execute(1, again, tick);
    };
    timer->Execute(1, again, tick);
    RunFor(10);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(ticks, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, AFineTickCountsSecondsWithFractionsEveryFrame) {
    std::vector<float> fine;
    timer->Execute(
        1, [this] { ++finished; }, {}, 0.5f, [&](float seconds) { fine.push_back(seconds); });
    RunFor(0.5);
    timer->Pause(true);
    RunFor(2);
    timer->Pause(false);
    RunFor(2);
    // Nothing is reported at 0.25: the values begin at 0.5, the wait time passed in. The 2 s pause
    // adds neither a value nor time, so the next frame that counts gives 0.75.
    EXPECT_EQ(fine, (std::vector<float>{0.5f, 0.75f, 1.f}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer->IsRunning());
}

// ---------------------------------------------------------------- RealTimer

TEST(RealTimerTest, ItRepeatsAndAPauseHoldsTheTimeGathered) {
    Tests::FrameRunner run;
    auto* timer = Engine::GameObject::Create("Repeater")->AddComponent<RealTimer>();
    int fired = 0;
    timer->Execute(1, [&] { ++fired; });
    run.RunFor(3, QUARTER);
    EXPECT_EQ(fired, 3);
    run.RunFor(0.5, QUARTER);
    timer->PauseTimer();
    run.RunFor(5, QUARTER);
    EXPECT_EQ(fired, 3);
    timer->ResumeTimer();
    // Half a second was gathered before the pause, so another half completes the period.
    run.RunFor(0.5, QUARTER);
    EXPECT_EQ(fired, 4);
    // A new start keeps the time gathered so far and fires once, not twice, per period.
    run.RunFor(0.5, QUARTER);
    int second = 0;
    // The new action replaces the old one: 0.5 s is already gathered, so second fires after 0.5 s
    // more, while fired stays at 4.
    timer->Execute(1, [&] { ++second; });
    run.RunFor(0.5, QUARTER);
    EXPECT_EQ(second, 1);
    run.RunFor(2, QUARTER);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(fired, 4);
    timer->gameObject()->SetActive(false);
    run.RunFor(5, QUARTER);
    EXPECT_EQ(second, 3);
}

// ---------------------------------------------------------------- TimeUtils

TEST(TimeUtilsTest, TheTimeStampRoundsHalvesToTheEvenMillisecond) {
    Tests::FrameRunner run;
    const std::int64_t base = Engine::ManualClock::DEFAULT_START_UTC_MICROS;  // an even millisecond
    const double baseMs = static_cast<double>(base / 1000);
    struct Case {
        std::int64_t micros;
        double ms;
    } cases[] = {{0, 0}, {500, 0}, {1500, 2}, {2500, 2}, {1499, 1}, {1501, 2}, {3500, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.micros);
        // The even base matters: 500 us past it is halfway and rounds down to the base, whereas
        // past an odd millisecond it would round up. 1500 and 2500 us both give 2.
        run.clock().SetUtc(base + c.micros);
        EXPECT_EQ(TimeUtils::GetUtcTimeStamp(), baseMs + c.ms);
    }
}
