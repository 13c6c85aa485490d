// The match clock, its notices and bonus time, seating by the schedule and the end at zero.
#include "Tests/Games/Cooking/CookingFixture.h"

namespace Tests {
namespace {

using Cooking::ClientsController;

// These tests set the match clock to a chosen moment, step frames, and read back the clock text,
// the notices, the seated clients and the recorded calls. `timer` holds elapsed seconds and grows
// towards `timeLimit`, so a test that wants 30 seconds left writes the limit minus 30. Settings in
// `data` are changed before `Open()`, which the tests call before `Play()` and before they touch
// `parts`. The formatter is checked first without a kitchen, since it depends on nothing but the
// seconds passed in.
TEST(CookingClock, TheClockShowsMinutesAndWholeSeconds) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{120, "2:00"},  {119.5f, "1:59"}, {30.99f, "0:30"}, {10, "0:10"},
                 {0.2f, "0:00"}, {-5.5f, "0:05"},  {-65, "1:05"}};
    // The fraction is cut and the sign dropped: 119.5 shows as 119 whole seconds, "1:59", and -5.5
    // shows as "0:05".
    for (const auto& c : cases) EXPECT_EQ(c.shown, ClientsController::FormatClock(c.seconds)) << c.seconds;
}

TEST_F(CookingTest, TheNoticesFireWhenTheClockFirstShowsThirtyAndTenSeconds) {
    Open();
    Play();
    auto& clock = *parts.clients;
    const struct {
        float threshold;
        // A pointer to member lets one loop read a different flag for each row.
        bool ClientsController::*shown;
        bool panel;
    } notices[] = {{30, &ClientsController::limit1NoticeShown, true},
                   {10, &ClientsController::limit2NoticeShown, false}};
    for (const auto& notice : notices) {
        // The clock starts 1.2 s above the threshold. For 30 that is 31.2 left: the 0.1 step
        // leaves 31.1 and shows 31, and the 0.11 step leaves 30.99 and shows 30. The notice
        // therefore follows the shown second, not the exact moment when 30.0 is reached.
        clock.timer = clock.timeLimit - (notice.threshold + 1.2f);
        runner->Step(0.1);
        // `substr(2)` skips the "0:" in front, which works while less than a minute is left and
        // the seconds have two digits.
        EXPECT_EQ(std::to_string(static_cast<int>(notice.threshold) + 1), clock.timerText.substr(2));
        EXPECT_FALSE(clock.*notice.shown);
        runner->Step(0.11);
        EXPECT_EQ(std::to_string(static_cast<int>(notice.threshold)), clock.timerText.substr(2));
        EXPECT_TRUE(clock.*notice.shown);
        if (notice.panel) {
            EXPECT_TRUE(clock.limitNoticeGroup);
        }
    }
    EXPECT_EQ(parts.kitchen->GetLocalizedText("#SECONDS_LEFT"), clock.limitNoticeText);
    // The panel shows for two seconds; the clock blinks red on even half seconds.
    bool sawRed = false, sawOwn = false;
    // Eight quarter-second steps span the panel's two seconds, so both colours get sampled and the
    // panel is gone at the end.
    for (int i = 0; i < 8; ++i) {
        runner->Step(0.25);
        sawRed |= clock.timerColor == clock.limitNoticeBlinkColor;
        sawOwn |= clock.timerColor == clock.defaultTimerColor;
    }
    EXPECT_TRUE(sawRed && sawOwn);
    EXPECT_FALSE(clock.limitNoticeGroup);
}

TEST_F(CookingTest, BonusTimeLandsAfterItsFlightAndNeverRaisesTheClockAboveTheLimit) {
    const struct {
        float remaining;
        // From 115 the bonus would give more than 120 and is cut to the limit. From 50, about a
        // second passes before the landing is seen, so 50 + 10 - 1 gives 59.
        float after;  // remaining just after the bonus lands, the frame's own time taken
    } cases[] = {{115, 120}, {111, 120}, {50, 59}};
    for (const auto& c : cases) {
        Open();
        Play();
        auto& clock = *parts.clients;
        clock.timer = clock.timeLimit - c.remaining;
        float before = clock.timer;
        clock.AddTime(10, {});
        int frames = 0;
        // The timer grows in every frame until the bonus lands, so the first frame that lowers it
        // marks the landing. `before` moves along each time to compare neighbouring frames, and 40
        // frames end the loop if the bonus never lands.
        while (clock.timer >= before && frames < 40) {
            before = clock.timer;
            runner->Step(STEP);
            ++frames;
        }
        // About 0.8 s of flight before the clock gains the time.
        EXPECT_GE(frames * STEP, 0.75) << c.remaining;
        EXPECT_LE(frames * STEP, 1.25) << c.remaining;
        EXPECT_NEAR(c.after, clock.Remaining(), 0.3f) << c.remaining;
        EXPECT_LE(clock.Remaining(), 120.0f);
        // Dropping the runner lets the next case open a new kitchen with an unused clock.
        runner.reset();
    }
}

TEST_F(CookingTest, SeatingUsesOnlyTheFirstChairsOfTheIntervalAndWaitsForCoins) {
    // All intervals get the same maximum, so the result does not depend on which one is current.
    for (auto& interval : data.settingsNormal) interval.maxClientCount = 2;
    Open();
    Play();
    Run(20);
    ASSERT_EQ(4u, parts.chairs.size());
    EXPECT_TRUE(ClientOn(0));
    EXPECT_TRUE(ClientOn(1));
    EXPECT_FALSE(ClientOn(2));
    EXPECT_FALSE(ClientOn(3));
    // `orderNumber` goes up by one for each client seated, so it also shows that nobody was seated
    // and sent away unnoticed.
    EXPECT_EQ(2, parts.clients->orderNumber);

    // A served client leaves its coins: the chair stays taken until they are collected.
    Cooking::KitchenClient* served = WaitingClient(0);
    ASSERT_TRUE(served);
    served->LeaveKitchen(true, true);
    EXPECT_FALSE(ClientOn(0));
    EXPECT_FALSE(parts.chairs[0]->IsVacant());
    Run(5);
    EXPECT_FALSE(ClientOn(0));
    EXPECT_FALSE(ClientOn(2));
    EXPECT_EQ(2, parts.clients->orderNumber);
    parts.chairs[0]->PickupCoins();
    EXPECT_EQ(100, parts.score->customersTipsScore);
    // One step is enough because seating has already waited five seconds for this chair. The chair
    // freed at the end of the test gets 1.25 s instead.
    runner->Step(STEP);
    EXPECT_TRUE(ClientOn(0));
    EXPECT_EQ(3, parts.clients->orderNumber);

    // A client that leaves unserved frees its chair at once.
    Cooking::KitchenClient* angry = WaitingClient(1);
    ASSERT_TRUE(angry);
    angry->LeaveKitchen(false, true);
    EXPECT_TRUE(parts.chairs[1]->IsVacant());
    EXPECT_EQ(0, parts.score->TotalScore()) << "penalties never go below zero";
    Run(1.25);
    EXPECT_TRUE(ClientOn(1));
}

TEST_F(CookingTest, ALaterIntervalOpensMoreChairsByElapsedTime) {
    for (auto& interval : data.settingsNormal) interval.maxClientCount = 1;
    data.settingsNormal[2].startAtSeconds = 10;
    data.settingsNormal[2].maxClientCount = 3;
    // Interval 3 is moved far out so that it cannot replace interval 2 within the 12 seconds
    // played.
    data.settingsNormal[3].startAtSeconds = 200;
    Open();
    Play();
    Run(8);
    EXPECT_TRUE(ClientOn(0));
    EXPECT_FALSE(ClientOn(1));
    // This brings the elapsed time from 8 to 12 seconds, past the start at 10, with room for two
    // more clients to sit down.
    Run(4);
    EXPECT_TRUE(ClientOn(1));
    EXPECT_TRUE(ClientOn(2));
    EXPECT_FALSE(ClientOn(3));
    EXPECT_EQ(10, parts.clients->GetCurrentInterval()->startAtSeconds);
}

TEST_F(CookingTest, FreezeHalvesOnlyTheClockWhileSeatingAndPatienceKeepTheirPace) {
    Open();
    Play();
    Cooking::KitchenClient* client = WaitingClient(0);
    ASSERT_TRUE(client);
    const float patience = client->timer;
    const float clock = parts.clients->timer;
    parts.clients->timeFactor = 0.5f;
    Run(4);
    // The match timer counts up and the client's timer counts down, hence the opposite order of
    // subtraction. Four seconds at factor 0.5 move the match by 2 and the client's patience by the
    // full 4.
    EXPECT_NEAR(2, parts.clients->timer - clock, 0.01f);
    EXPECT_NEAR(4, patience - client->timer, 0.01f);
}

TEST_F(CookingTest, AtZeroTheClientsLeaveWithoutPenaltyAndTheScoreScreenFollowsTwoSecondsLater) {
    Open();
    Play();
    Run(20);
    ASSERT_TRUE(ClientOn(0));
    parts.clients->timer = parts.clients->timeLimit - 0.5f;
    ASSERT_TRUE(StepUntil([&] { return !parts.clients->IsRunning(); }, 10));
    EXPECT_TRUE(parts.clients->IsStopping());
    // The clock stops first, and one more step is allowed for the chairs to empty.
    runner->Step(STEP);
    for (const auto& chair : parts.chairs) EXPECT_FALSE(chair->activeClient);
    EXPECT_EQ(0, parts.score->clientsLostCount);
    EXPECT_EQ(0, parts.score->TotalScore());
    // No further client is seated after the end.
    const int seated = parts.clients->orderNumber;
    Run(3);
    EXPECT_EQ(seated, parts.clients->orderNumber);
    // The whole list is compared, so a second "begin" or any other recorded call would fail here.
    EXPECT_EQ(std::vector<std::string>{"begin"}, recorder.calls);
}

TEST_F(CookingTest, TheTutorialClockRunsOnPastZeroWithoutASign) {
    data.isTutorial = true;
    Open();
    Play();
    // The match is placed 4.5 s past its limit. Half a second later it is 5 s past, and the text
    // shows that without a minus.
    parts.clients->timer = parts.clients->timeLimit + 4.5f;
    Run(0.5);
    EXPECT_TRUE(parts.clients->IsRunning());
    EXPECT_FALSE(parts.clients->IsStopping());
    EXPECT_EQ("0:05", parts.clients->timerText);
    EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace Tests
