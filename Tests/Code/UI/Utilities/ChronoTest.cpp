/*
 * Drives a countdown label frame by frame and checks its text, the time left and its callbacks. A
 * test sets a countdown by time span or by end date and then steps the frame runner, since the
 * text is read after a frame has written it. The two modes end differently: a time span stays
 * enabled and repeats its finish action, while an end date finishes once and disables the
 * component. The runner's clock can also advance without frames, which plays the time spent in the
 * background.
 */
#include "Code/UI/Utilities/Chrono.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using TimeSpan = Chrono::TimeSpan;
using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

// A quarter is exact in binary, so four frames make exactly one second and the spans can be
// compared for equality.
constexpr double QUARTER = 0.25;

class ChronoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* label = Engine::GameObject::CreateUI("Countdown");
        text = label->AddComponent<Engine::Text>();
        // A text that is not empty makes the clearing visible; without it the first test could
        // pass on a label nobody had touched.
        text->SetText("placeholder");
        chrono = label->AddComponent<Chrono>();
    }

    void CountOnFinish() {
        chrono->SetActionAfterFinish([this] { ++finished; });
    }

    Tests::FrameRunner run;
    Engine::Text* text = nullptr;
    Chrono* chrono = nullptr;
    int finished = 0;
};

}  // namespace

TEST_F(ChronoTest, ItStartsWithAClearedLabel) {
    EXPECT_EQ(text->text(), "");
}

TEST_F(ChronoTest, TheTimeLeftIsWrittenInTheFormatAsked) {
    struct Case {
        const char* name;
        TimeSpan left;
        bool showDays, onlyMinutes, compact, ultraCompact;
        const char* shown;
    };
    // Minutes only outranks the other formats and folds hours in: 2 hours and 3 seconds give
    // 120:03. Ultra-compact keeps just the largest unit, so 3 days and 5 hours give "3d". When
    // days are hidden they are dropped, not turned into hours: 50 hours are 2 days and 2 hours,
    // and "02" is shown.
    const Case cases[] = {
        {"minutes only", minutes(95) + seconds(7), true, true, false, false, "95:07"},
        {"minutes only wins over the others", hours(2) + seconds(3), true, true, true, true, "120:03"},
        {"ultra-compact days", days(3) + hours(5), true, false, false, true, "3d"},
        {"ultra-compact below an hour", minutes(45) + seconds(59), true, false, false, true, "45m"},
        {"ultra-compact hours", hours(5) + minutes(30), true, false, false, true, "5h"},
        {"compact with days", days(1) + hours(2) + minutes(3) + seconds(4), true, false, true, false,
         "1d 02h 03m 04s"},
        {"compact under a day", hours(2) + minutes(3) + seconds(4), true, false, true, false, "02h 03m 04s"},
        {"compact without days drops them", hours(50), false, false, true, false, "02h 00m 00s"},
        {"plain with days", days(12) + hours(2) + minutes(3) + seconds(4), true, false, false, false,
         "12:02:03:04"},
        {"plain without days drops them", hours(50), false, false, false, false, "02:00:00"},
        {"a fraction of a second shows as zero seconds", TimeSpan(1), false, false, false, false, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chrono->SetCountDownByTimeSpan(c.left, c.showDays, c.onlyMinutes, c.compact, c.ultraCompact);
        // A frame of zero length writes the text but takes nothing off, so the span is shown
        // exactly as it was set.
        run.Step(0);
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST_F(ChronoTest, APrefixOrASuffixFramesTheTextAndTheLastSetIsShown) {
    chrono->SetPrefix("Ends in ");
    chrono->SetCountDownByTimeSpan(hours(1), false, false, false, false);
    run.Step(0);
    EXPECT_EQ(text->text(), "Ends in 01:00:00");
    // The suffix replaces the prefix and does not join it. The hour is still whole because the
    // frames so far had no length.
    chrono->SetSuffix(" left");
    run.Step(0);
    EXPECT_EQ(text->text(), "01:00:00 left");
    chrono->SetPrefix("Ends in ");
    chrono->SetCountDownByTimeSpan(TimeSpan::zero(), false, false, false, false);
    run.Step(0);
    EXPECT_EQ(text->text(), "Ends in 00:00:00");
}

TEST_F(ChronoTest, TheZeroTextFollowsTheFormat) {
    struct Case {
        bool showDays, onlyMinutes;
        const char* shown;
    } cases[] = {{true, true, "00:00"}, {true, false, "0:00:00:00"}, {false, false, "00:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Compact and ultra-compact are both on, yet the text for zero ignores them and follows
        // the other two flags.
        chrono->SetCountDownByTimeSpan(TimeSpan::zero(), c.showDays, c.onlyMinutes, true, true);
        run.Step(0);
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST_F(ChronoTest, ATimeSpanCountsFrameTimeAndTheTimeTheAppWasAway) {
    std::vector<TimeSpan> ticks;
    chrono->SetActionAfterTick([&](TimeSpan left) { ticks.push_back(left); });
    chrono->SetCountDownByTimeSpan(minutes(10), false, false, false, false);
    run.RunFor(1, QUARTER);
    // The fourth frame begins with 9:59.75 less two quarters, that is 9:59.25, and shows it
    // without the fraction; after it exactly 9:59 is left.
    EXPECT_EQ(text->text(), "00:09:59");  // written before the frame's time is taken off
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks.back(), minutes(10) - seconds(1));
    // Four minutes in the background: no frames, the wall clock goes on.
    run.clock().Advance(240);
    run.Step(QUARTER);
    // The four minutes away bring 9:59 down to 5:59. The text already reads one second less, so
    // part of a second is also gone when it is written; the checks on the span are bounds for that
    // reason.
    EXPECT_EQ(text->text(), "00:05:58");
    EXPECT_GT(chrono->CurrentTimeSpan(), minutes(5) + seconds(55));
    EXPECT_LT(chrono->CurrentTimeSpan(), minutes(6));
}

TEST_F(ChronoTest, AnEndedTimeSpanRepeatsItsFinishUntilTheActionRemovesItself) {
    chrono->SetActionAfterFinish([this] {
        // On its third call the action clears itself while it is still running, which the
        // component has to survive.
        if (++finished == 3) chrono->SetActionAfterFinish(nullptr);
    });
    chrono->SetCountDownByTimeSpan(seconds(1), true, false, false, false);
    // Four of these five frames use up the second. By the end the action has run once.
    run.RunFor(1.25, QUARTER);
    EXPECT_EQ(text->text(), "0:00:00:00");
    EXPECT_EQ(finished, 1);
    // Twenty more frames leave ample room for further calls, so a count of 3 shows that clearing
    // the action stopped them.
    run.RunFor(5, QUARTER);
    EXPECT_EQ(finished, 3);
    EXPECT_TRUE(chrono->enabled());
    EXPECT_EQ(chrono->CurrentTimeSpan(), TimeSpan::zero());
    EXPECT_EQ(text->text(), "0:00:00:00");
}

TEST_F(ChronoTest, AnEndDateCountsDownThenFinishesOnceAndSwitchesOff) {
    CountOnFinish();
    std::vector<TimeSpan> ticks;
    chrono->SetActionAfterTick([&](TimeSpan left) { ticks.push_back(left); });
    // The extra second keeps the first text at a full 2:03:00:00: after a frame of 0.25 seconds, 2
    // days, 3 hours and 0.75 seconds are left, and the fraction is not shown.
    const Engine::DateTime end = Engine::DateTime::Now().AddDays(2).AddHours(3).AddSeconds(1);
    chrono->SetCountDownByEndDateTime(end, true, false, false);
    run.Step(QUARTER);
    EXPECT_EQ(text->text(), "2:03:00:00");
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], days(2) + hours(3) + std::chrono::milliseconds(750));
    EXPECT_EQ(chrono->CurrentTimeSpan(), ticks[0]);
    // The whole original span, 183601 seconds. A quarter second has already passed, so the end now
    // lies behind.
    run.clock().Advance(2 * 86400 + 3 * 3600 + 1);
    run.Step(QUARTER);
    EXPECT_EQ(text->text(), "0:00:00:00");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(chrono->enabled());
    EXPECT_FALSE(chrono->EndDateTime());
    // These frames would raise the count again if the disabled countdown still called its action.
    run.RunFor(2, QUARTER);
    EXPECT_EQ(finished, 1);
}

TEST_F(ChronoTest, AnEndDateAlreadyPastFinishesOnItsFirstFrame) {
    CountOnFinish();
    chrono->SetPrefix("Closed ");
    chrono->SetCountDownByEndDateTime(Engine::DateTime::Now().AddHours(-1), false, false, false);
    run.Step(QUARTER);
    // A date in the past is shown as zero, never as a negative time, and the prefix still frames
    // it.
    EXPECT_EQ(text->text(), "Closed 00:00:00");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(chrono->enabled());
    run.RunFor(1, QUARTER);
    EXPECT_EQ(finished, 1);
}

TEST_F(ChronoTest, AFinishedTextEndsAnEndDateCountdown) {
    CountOnFinish();
    chrono->SetCountDownByEndDateTime(Engine::DateTime::Now().AddHours(1), true, false, false);
    run.Step(QUARTER);
    // This ends the countdown at the next frames without the finish action, so the count stays at
    // 0.
    chrono->SetFinishedText("Finished");
    run.RunFor(1, QUARTER);
    EXPECT_EQ(text->text(), "Finished");
    EXPECT_EQ(chrono->CurrentTimeSpan(), TimeSpan::zero());
    EXPECT_FALSE(chrono->enabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(ChronoTest, AFinishActionMayStartANewCountdown) {
    chrono->SetActionAfterFinish([this] {
        if (++finished == 1)
            chrono->SetCountDownByEndDateTime(Engine::DateTime::Now().AddHours(1), false, false, false);
    });
    // An end equal to the present is over on the first frame. Its action sets a new end date
    // during the finish, so finishing must not switch the component off afterwards or wipe the new
    // date.
    chrono->SetCountDownByEndDateTime(Engine::DateTime::Now(), false, false, false);
    run.Step(QUARTER);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(chrono->enabled());
    run.Step(QUARTER);
    EXPECT_EQ(text->text(), "00:59:59");
}
