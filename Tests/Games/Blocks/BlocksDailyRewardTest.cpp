// The block puzzle's daily reward: the day rule, the tiles around the current day and the collection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/Screens/DailyReward.h"
#include "Games/Blocks/SessionManager.h"
#include "Tests/Games/Blocks/BlocksScreensFixture.h"

namespace {

using Engine::DateTime;
using Engine::Preferences;
using QNU::DailyRewardManager;
using QNU::DailyRewards;
using QNU::UIController;

class BlocksDailyRewardTest : public Tests::BlocksScreensTest {
protected:
    void TearDown() override {
        // The clock source is shared by the whole program, so the test's own is taken away before
        // later tests run.
        DateTime::SetUtcNowSource({});
        Tests::BlocksScreensTest::TearDown();
    }
    // The clock at noon of a day, local time.
    void At(int year, int month, int day, int hour = 12) {
        const DateTime local =
            *DateTime::FromParts(year, month, day, hour, 0, 0, 0, Engine::DateTimeKind::Local);
        // A tick is 100 ns, so ten of them make a microsecond. The offset is taken off because the
        // source speaks UTC: with local time two hours ahead, noon becomes 10:00.
        const int64_t micros = (local.ticks - DateTime::UNIX_EPOCH_TICKS) / 10 - LocalOffsetMicros();
        // micros is captured by value, since the source is called after At has returned.
        DateTime::SetUtcNowSource([micros] { return micros; });
    }
    // The lead of local time over UTC at one fixed moment; two hours ahead gives 72,000,000,000
    // ticks, or 7,200,000,000 microseconds.
    static int64_t LocalOffsetMicros() {
        const DateTime utc = DateTime::FromUnixMilliseconds(1'700'000'000'000);
        return (utc.ToLocalTime().ticks - utc.ticks) / 10;
    }
};

TEST_F(BlocksDailyRewardTest, TheRewardDayFollowsTheCalendarDaysSinceTheLastCollection) {
    auto* manager = Engine::GameObject::Create("Daily")->AddComponent<DailyRewardManager>();
    struct Case {
        const char* what;
        int collectedDay;  // of March 2024, at the given hour
        int collectedHour;
        int storedDay;  // -1: none stored
        bool available;
        int day;
        bool dayKept;
    };
    // With the check on 10 March, a collection on the 9th moves day 3 on to 4, while one on the
    // 8th starts again at 1 and drops the stored day. A date after today gives no reward and day
    // 0.
    const Case cases[] = {
        {"yesterday on day 3", 9, 12, 3, true, 4, true},
        {"yesterday late, today early", 9, 23, 5, true, 6, true},
        {"yesterday with no day stored", 9, 12, -1, true, 1, true},
        {"two days ago", 8, 12, 3, true, 1, false},
        {"a week ago", 3, 12, 6, true, 1, false},
        {"earlier today", 10, 1, 3, false, 77, true},
        {"in the future", 12, 12, 3, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(2024, 3, c.collectedDay, c.collectedHour);
        // 77 is a marker that none of the cases leads to by counting: it must survive when the
        // reward was already collected today, which shows that the check left the day alone.
        manager->currentRewardDay = 77;
        manager->isDailyRewardAvailable = false;
        // Keeps the moment of collection from the clock set just above, so it must come after At;
        // the stored day is then replaced by the case's own.
        manager->SaveCollectRewardInfo();
        if (c.storedDay < 0)
            Preferences::DeleteKey(DailyRewardManager::LAST_DAY_KEY);
        else
            Preferences::SetInt(DailyRewardManager::LAST_DAY_KEY, c.storedDay);
        // At 8 o'clock, only nine hours after the collection at 23:00 the day before, the reward
        // is due again: calendar days count, not 24 hours.
        At(2024, 3, 10, 8);
        manager->CheckForDailyReward();
        EXPECT_EQ(manager->isDailyRewardAvailable, c.available);
        EXPECT_EQ(manager->currentRewardDay, c.day);
        // The key can only be there if the case stored it, hence the second condition.
        EXPECT_EQ(Preferences::HasKey(DailyRewardManager::LAST_DAY_KEY), c.dayKept && c.storedDay >= 0);
    }
    // Nothing stored yet counts as collected now.
    Preferences::DeleteKey(DailyRewardManager::LAST_DATE_KEY);
    manager->isDailyRewardAvailable = false;
    manager->CheckForDailyReward();
    EXPECT_FALSE(manager->isDailyRewardAvailable);
}

TEST_F(BlocksDailyRewardTest, TheFirstSessionGivesDayOneAndLaterOnesRunTheCheck) {
    UIController* stack = Build();
    // The sessions are told by hand here.
    Engine::DestroyImmediate(Engine::FindObjectOfType<QNU::SessionManager>()->gameObject());
    auto* manager = Engine::GameObject::Create("Daily")->AddComponent<DailyRewardManager>();
    At(2024, 3, 10);
    QNU::SessionInfo first;
    first.currentSessionCount = 1;
    QNU::SessionManager::OnSessionUpdatedEvent.Invoke(first);
    EXPECT_TRUE(manager->isDailyRewardAvailable);
    EXPECT_EQ(manager->currentRewardDay, 1);
    EXPECT_TRUE(stack->dailyRewardScreen->activeSelf());
    EXPECT_EQ(stack->Peek(), "DailyRewardScreen");
    // The current day's tile collects a second later: the day and the moment are kept.
    run.RunFor(1.1);
    EXPECT_EQ(Preferences::GetInt(DailyRewardManager::LAST_DAY_KEY), 1);
    EXPECT_EQ(DailyRewardManager::DaysSinceCollection(DateTime::Now()), 0);
    // The continue button takes presses after 3 s and closes the screen.
    auto* screen = stack->dailyRewardScreen->GetComponent<DailyRewards>();
    EXPECT_FALSE(screen->btnContinue->interactable());
    // 1.1 s have passed already, so this brings the screen to 3.1 s, just past the 3 s wait.
    run.RunFor(2.0);
    EXPECT_TRUE(screen->btnContinue->interactable());
    screen->OnContinueButtonPressed();
    EXPECT_FALSE(stack->dailyRewardScreen->activeSelf());
    EXPECT_TRUE(stack->orderedPopupStack.empty());

    // The next day's session: day 2. With the daily rewards off, nothing.
    At(2024, 3, 11);
    QNU::SessionInfo later;
    later.currentSessionCount = 4;
    QNU::ScreenSettings::Current().useDailyRewards = false;
    // The same session is told twice: with the setting off it opens nothing and uses nothing up,
    // so with it on the day is still 2, one after the day 1 kept on 10 March.
    QNU::SessionManager::OnSessionUpdatedEvent.Invoke(later);
    EXPECT_FALSE(stack->dailyRewardScreen->activeSelf());
    QNU::ScreenSettings::Current().useDailyRewards = true;
    QNU::SessionManager::OnSessionUpdatedEvent.Invoke(later);
    EXPECT_EQ(manager->currentRewardDay, 2);
    EXPECT_TRUE(stack->dailyRewardScreen->activeSelf());
}

TEST_F(BlocksDailyRewardTest, SevenTilesShowTheDaysAroundTheCurrentOneWithTheirRewards) {
    struct Case {
        int current;
        std::vector<int> days;
    };
    // The row starts two days before the current one but not before day 1: for 3 and below it is 1
    // to 7, for 5 it is 3 to 9.
    for (const Case& c : {Case{1, {1, 2, 3, 4, 5, 6, 7}}, Case{2, {1, 2, 3, 4, 5, 6, 7}},
                          Case{3, {1, 2, 3, 4, 5, 6, 7}}, Case{5, {3, 4, 5, 6, 7, 8, 9}}}) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(DailyRewards::TileDays(c.current, 7), c.days);
    }
    QNU::ScreenSettings::Current().dailyRewardsSettings.allDayRewards = {5, 10, 15, 20, 25, 30, 70};
    struct Reward {
        int day;
        int gems;
    };
    // Seven rewards are set; day 9 lies past the list and takes the last, 70, while day 0 gets
    // nothing.
    for (const Reward& r : {Reward{1, 5}, Reward{7, 70}, Reward{9, 70}, Reward{0, 0}}) {
        SCOPED_TRACE(r.day);
        EXPECT_EQ(DailyRewards::GetRewardForDay(r.day), r.gems);
    }

    UIController* stack = Build();
    Texts("en");
    auto* screen = stack->dailyRewardScreen->GetComponent<DailyRewards>();
    screen->PrepareDailyRewardScreen(5);
    std::vector<std::string> days;
    std::vector<std::string> gems;
    std::vector<bool> checked;
    std::vector<float> alpha;
    for (const auto& tile : screen->allDayRewards) {
        days.push_back(tile->txtDay->text());
        gems.push_back(tile->txtReward->text());
        checked.push_back(tile->imgCheckmark->gameObject()->activeSelf());
        alpha.push_back(tile->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha());
    }
    EXPECT_EQ(days,
              (std::vector<std::string>{"Day 3", "Day 4", "Day 5", "Day 6", "Day 7", "Day 8", "Day 9"}));
    EXPECT_EQ(gems, (std::vector<std::string>{"15", "20", "25", "30", "70", "70", "70"}));
    // The current day 5 already has its checkmark, but only the days before it are dimmed to 0.8.
    EXPECT_EQ(checked, (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(alpha, (std::vector<float>{0.8f, 0.8f, 1, 1, 1, 1, 1}));
}

TEST_F(BlocksDailyRewardTest, TenGemsFlyOneAfterTheOtherToTheIconAndTheirObjectGoes) {
    UIController* stack = Build();
    int haptics = 0;
    QNU::RewardAddAnimation::hapticLight = [&] { ++haptics; };
    auto* tile = stack->dailyRewardScreen->GetComponent<DailyRewards>()->allDayRewards[0].Get();
    const Engine::Vector3 from = tile->GemsRewardPlacement->position();
    stack->PlayAddGemsAnimationAtPosition(from, 0.2f);
    auto* flight = Engine::FindObjectOfType<QNU::RewardAddAnimation>();
    ASSERT_NE(flight, nullptr);
    ASSERT_EQ(flight->allElements.size(), 10u);
    const Engine::Vector3 icon = stack->ShopButtonGemsIcon->position();
    EXPECT_EQ(flight->elementMovePosition, icon);
    // A Ref turns false once its object is destroyed, which a plain pointer cannot tell.
    Engine::Ref<QNU::RewardAddAnimation> held = flight;
    // 0.2 s of delay and 0.5 s of flight, plus a small margin, bring the first gem to the icon.
    run.RunFor(0.2 + 0.5 + 0.02);
    // The first has arrived, the last has not started.
    EXPECT_NEAR(flight->allElements[0]->position().x, icon.x, 1e-3);
    EXPECT_NEAR(flight->allElements[9]->position().y, from.y, 1e-3);
    // A light haptic as each leaves and as each arrives; the object goes half a second after the tenth left.
    ASSERT_TRUE(run.StepUntil([&] { return haptics == 20; }, 120));
    // Twenty haptics are ten starts and ten arrivals, so by now each gem is at the icon while the
    // object still lives.
    ASSERT_TRUE(held);
    for (const auto& gem : flight->allElements) EXPECT_NEAR(gem->position().x, icon.x, 1e-3);
    run.RunFor(0.6);
    EXPECT_FALSE(held);
    EXPECT_EQ(haptics, 20);
    // The callback is static and holds a reference to the local haptics, so it is cleared before
    // that variable goes.
    QNU::RewardAddAnimation::hapticLight = nullptr;
}

}  // namespace
