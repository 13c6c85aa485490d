#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Native/Haptics.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

using Kind = Haptics::Event::Kind;

TEST(Haptics, RecordsEachRequestInOrder) {
    Tests::FrameRunner runner;
    Haptics::Impact(HapticImpact::Heavy);
    // Time has to pass between the two requests, because their recorded times are compared with a
    // strict greater-than below.
    runner.RunFor(0.5, 0.25);
    Haptics::Vibrate();
    std::array<int, 4> pattern{0, 50, 100, 50};
    EXPECT_TRUE(Haptics::PlayPattern(pattern));
    Haptics::Cancel();

    const auto& events = Haptics::recorded();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::Impact);
    EXPECT_EQ(events[0].impact, HapticImpact::Heavy);
    EXPECT_EQ(events[1].kind, Kind::Vibrate);
    EXPECT_GT(events[1].time, events[0].time);
    EXPECT_EQ(events[2].pattern, (std::vector<int>{0, 50, 100, 50}));
    EXPECT_EQ(events[3].kind, Kind::Cancel);
    Haptics::ClearRecorded();
    EXPECT_TRUE(Haptics::recorded().empty());
}

TEST(Haptics, BadOrOverlongPatterns) {
    Tests::FrameRunner runner;
    struct Case {
        std::vector<int> pattern;
        bool accepted;
        std::vector<int> recorded;
    };
    // An empty pattern and a negative duration are refused and leave no record. In the third case
    // 100 + 4000 leaves 900 of the 5000 ms limit, so 2000 becomes 900 and the 500 after it is
    // dropped. The last case meets the limit exactly and stays whole.
    const std::vector<Case> cases{
        {{}, false, {}},
        {{0, -10}, false, {}},
        {{100, 4000, 2000, 500}, true, {100, 4000, 900}},
        {{0, 5000}, true, {0, 5000}},
    };
    for (const Case& c : cases) {
        Haptics::ClearRecorded();
        EXPECT_EQ(Haptics::PlayPattern(c.pattern), c.accepted);
        if (c.accepted) {
            ASSERT_EQ(Haptics::recorded().size(), 1u);
            EXPECT_EQ(Haptics::recorded()[0].pattern, c.recorded);
        } else {
            EXPECT_TRUE(Haptics::recorded().empty());
        }
    }
    EXPECT_TRUE(runner.Logged(LogType::Warning, "pattern needs durations"));
    EXPECT_TRUE(runner.Logged(LogType::Warning, "cut at 5000 ms"));
}

TEST(Haptics, DisabledRecordsNothingAndEachAppStartsClean) {
    {
        // This runner lives in its own block so that it is gone before the next one is built. It
        // leaves one event behind, which gives the empty record checked at the end its meaning.
        Tests::FrameRunner runner;
        Haptics::SetEnabled(false);
        Haptics::Impact();
        EXPECT_FALSE(Haptics::enabled());
        EXPECT_TRUE(Haptics::recorded().empty());
        Haptics::SetEnabled(true);
        Haptics::Impact();
        EXPECT_EQ(Haptics::recorded().size(), 1u);
    }
    Tests::FrameRunner next;
    EXPECT_TRUE(Haptics::enabled());
    EXPECT_TRUE(Haptics::recorded().empty());
}

}  // namespace
