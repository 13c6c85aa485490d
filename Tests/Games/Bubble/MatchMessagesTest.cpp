/*
 * Checks the messages and effects a running match raises: clock warnings, combo messages, animal
 * popups, the animals panel and the background's shake with its haptics. Two tests call the
 * threshold functions directly; the others build a whole scene, drive its timer, animals model or
 * bus, and look at the objects that appear. Build comes first in each of those, and the match
 * clock stands still until InitPlayTime. Haptic events go to a global record, which is cleared
 * once the scene is up and again after each test.
 */
#include "Games/Bubble/Messages/MatchMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Native/Haptics.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Messages/AnimalMessages.h"
#include "Games/Bubble/Vibration/BackgroundVibrationPresenter.h"
#include "Tests/Games/Bubble/MatchPanelsFixture.h"

namespace {

using Bubble::BubblesMessagesView;
using Bubble::TimerMessagesPresenter;
using Combo = Bubble::BubblesMessagesView::Combo;
using Warning = Bubble::TimerMessagesPresenter::Warning;

// A warning belongs to one exact second, not to a range: 30 warns while 31 and 29 do not. The
// caller therefore has to ask at every second, as a skipped 30 would lose the warning.
TEST(MatchMessageThresholdsTest, TheClockWarnsAtThirtyAndTenSecondsLeftOnly) {
    const std::pair<int, Warning> cases[] = {{31, Warning::None},      {30, Warning::Seconds30}, {29, Warning::None},
                                             {11, Warning::None},      {10, Warning::Seconds10}, {9, Warning::None},
                                             {0, Warning::None},       {90, Warning::None}};
    for (const auto& [left, warning] : cases) EXPECT_EQ(TimerMessagesPresenter::WarningAt(left), warning) << left;
}

// Here the thresholds are lower bounds, and the highest one reached wins: 7 to 9 give X7, 10 and
// 11 X10, 12 to 14 X12, and 15 or more X15.
TEST(MatchMessageThresholdsTest, ComboMessagesByTheNumberOfBubblesExplodedTogether) {
    const std::pair<int, Combo> cases[] = {{0, Combo::None},  {3, Combo::None},  {6, Combo::None},  {7, Combo::X7},
                                           {9, Combo::X7},    {10, Combo::X10},  {11, Combo::X10},  {12, Combo::X12},
                                           {14, Combo::X12},  {15, Combo::X15},  {40, Combo::X15}};
    for (const auto& [n, combo] : cases) EXPECT_EQ(BubblesMessagesView::ComboFor(n), combo) << n;
}

class MatchMessagesTest : public ::testing::Test {
protected:
    // Builds a scene with the message and vibration presenters in the game group and the animals
    // panel in the interface group, then steps once so that they are running before the test acts.
    void Build(bool tutorial = false, Bubble::AnimalsDataConfig animals = Bubble::AnimalsDataConfig::Shipped()) {
        Tests::MatchPanelsScene::Options options;
        options.tutorial = tutorial;
        options.animalsTable = std::move(animals);
        options.gameTemplates = {Bubble::BackgroundVibrationPresenter::PlaceholderTemplate(),
                                 TimerMessagesPresenter::PlaceholderTemplate(),
                                 Bubble::BubblesMessagesPresenter::PlaceholderTemplate(),
                                 Bubble::AnimalMessagesPresenter::PlaceholderTemplate()};
        options.uiTemplates = {Bubble::AnimalsPresenter::PlaceholderTemplate()};
        scene = std::make_unique<Tests::MatchPanelsScene>(std::move(options));
        scene->runner.Step();
        // Done after the first frame, so the record holds nothing but what the test itself causes.
        Engine::Haptics::SetEnabled(true);
        Engine::Haptics::ClearRecorded();
    }
    // Runs the match clock until that many seconds are left.
    bool RunUntilLeft(int left) {
        return scene->runner.StepUntil([&] { return scene->timer->GameTimeRemaining() == left; }, 120 * 60);
    }
    void TearDown() override { Engine::Haptics::ClearRecorded(); }

    std::unique_ptr<Tests::MatchPanelsScene> scene;
};

TEST_F(MatchMessagesTest, TheClockWarningsShowAtThirtyAndTenAndAgainAfterATimeBonus) {
    Build();
    scene->timer->InitPlayTime();
    ASSERT_TRUE(RunUntilLeft(31));
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("30 seconds"), 0);
    ASSERT_TRUE(RunUntilLeft(30));
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("30 seconds"), 1);
    // It goes up and away, and is gone 2.7 s after it came.
    scene->runner.RunFor(3);
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("30 seconds"), 0);
    // A bonus lifts the time left above 30: the warning comes once more.
    scene->timer->SetTimeBonus();
    ASSERT_TRUE(RunUntilLeft(30));
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("30 seconds"), 1);
    ASSERT_TRUE(RunUntilLeft(10));
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("10 seconds"), 1);
}

TEST_F(MatchMessagesTest, ATutorialClockRaisesNoTickSoNothingWarnsShakesOrVibrates) {
    Build(true);
    scene->timer->InitPlayTime();
    // In an ordinary match of 90 seconds this would pass both warnings, at 60 and at 80 seconds
    // played.
    scene->runner.RunFor(85);
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("30 seconds"), 0);
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("10 seconds"), 0);
    EXPECT_TRUE(Engine::Haptics::recorded().empty());
}

TEST_F(MatchMessagesTest, ComboMessagesRiseFromBelowAndDoNotWaitForEachOther) {
    Build();
    // Raises the same bus event that reports a group of bubbles exploded together.
    auto combo = [&](int n) { scene->Bus()->Invoke(Bubble::BubblesMessagesPresenter::SHOW_BUBBLES_POP_UP, n); };
    combo(6);
    for (const char* name : {"Combo 7", "Combo 10", "Combo 12", "Combo 15"})
        EXPECT_EQ(Tests::MatchPanelsScene::Shown(name), 0);
    combo(7);
    combo(15);
    // 22 falls under the same message as 15, so two copies of it are on screen together, beside
    // the one for 7.
    combo(22);
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("Combo 7"), 1);
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("Combo 15"), 2);
    scene->runner.RunFor(0.9);
    // At rest in the middle of the lower screen.
    for (Engine::GameObject* root : Engine::AllRootObjects())
        if (root->name() == "Combo 7") {
            EXPECT_NEAR(root->transform()->position().y, -6, 0.01);
        }
    scene->runner.RunFor(2);
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("Combo 7"), 0);
    EXPECT_EQ(Tests::MatchPanelsScene::Shown("Combo 15"), 0);
}

TEST_F(MatchMessagesTest, TwoAnimalsFreedByOneShotShowTheirPopupsOneAfterTheOtherWithTheirCounts) {
    Build();
    const std::vector<Bubble::AnimalData*>& match = scene->animals->GetStartAnimals();
    std::vector<std::string> counts;
    std::vector<std::string> points;
    auto* view = scene->Find<Bubble::AnimalMessagesView>();
    ASSERT_NE(view, nullptr);
    // Collects the popups now visible. They are root objects of the scene, so the search goes over
    // the roots, and the order of the result is not relied on.
    auto popups = [] {
        std::vector<Bubble::AnimalPopUp*> out;
        for (Engine::GameObject* root : Engine::AllRootObjects())
            if (auto* popup = root->GetComponent<Bubble::AnimalPopUp>(); popup && root->activeInHierarchy())
                out.push_back(popup);
        return out;
    };
    scene->animals->SetCollectedAnimal(match[0]->Id);
    // Double score starts between the two animals, before any frame has run. The first popup still
    // reads 500, so its points were settled when the animal was collected and not when the popup
    // is shown.
    scene->boosters->SetIsX2booster(true);
    scene->animals->SetCollectedAnimal(match[1]->Id);
    scene->runner.Step();
    // Both animals are already collected, yet one popup is up: the other waits in line.
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_EQ(popups()[0]->_countText->text(), "1/4");
    EXPECT_EQ(popups()[0]->_text->text(), "500");
    EXPECT_TRUE(view->IsShowingPopUp());
    // The second waits for the first's 1.5 s.
    scene->runner.RunFor(1.3);
    EXPECT_EQ(popups().size(), 1u);
    ASSERT_TRUE(scene->runner.StepUntil([&] { return popups().size() == 2; }, 60));
    // The two popups overlap for a while, so the second is recognised by its count and not by its
    // position in the list.
    Bubble::AnimalPopUp* second = popups()[1]->_countText->text() == "2/4" ? popups()[1] : popups()[0];
    EXPECT_EQ(second->_countText->text(), "2/4");
    EXPECT_EQ(second->_text->text(), "1000<color=#FB2751> X2</color>");
    EXPECT_EQ(second->_name->text(), Bubble::AnimalName(match[1]->Id));
    // Each leaves on its own.
    scene->runner.RunFor(2.5);
    EXPECT_TRUE(popups().empty());
    EXPECT_FALSE(view->IsShowingPopUp());
}

TEST_F(MatchMessagesTest, TheAnimalsPanelFillsItsSlotsInOrderAndTheLastSlotTakesEveryFurtherAnimal) {
    Bubble::AnimalsDataConfig six = Bubble::AnimalsDataConfig::Shipped();
    // More animals than the panel has slots, which is what brings the last slot into use again.
    six.TotalPlayAnimals = 6;
    Build(false, six);
    auto* panel = scene->Find<Bubble::AnimalsPresenter>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->View(), nullptr);
    const auto& slots = panel->View()->_animals;
    for (const auto& slot : slots) EXPECT_FALSE(slot->gameObject()->activeSelf());
    const std::vector<Bubble::AnimalData*> match = scene->animals->GetStartAnimals();
    auto name = [&](std::size_t slot) { return slots[slot]->GetComponentInChildren<Engine::Text>()->text(); };
    for (std::size_t i = 0; i < match.size(); ++i) {
        scene->animals->SetCollectedAnimal(match[i]->Id);
        // Gives the slot expected for the i-th animal. With four slots, animals 0 to 3 take their
        // own, and 4 and 5 both land in slot 3, replacing the name there.
        const std::size_t slot = std::min<std::size_t>(i, slots.size() - 1);
        EXPECT_TRUE(slots[slot]->gameObject()->activeSelf()) << i;
        EXPECT_EQ(name(slot), Bubble::AnimalName(match[i]->Id)) << i;
    }
    // Looked at again after the loop: the further animals have left the first slot untouched.
    EXPECT_EQ(name(0), Bubble::AnimalName(match[0]->Id));
    EXPECT_EQ(panel->AnimalIndex(), 3);
}

TEST_F(MatchMessagesTest, TheVibrationStepsFireAtTheirSecondsLeftInOrderAndAfterTimeBonuses) {
    Build();
    auto* view = scene->Find<Bubble::BackgroundVibrationView>();
    ASSERT_NE(view, nullptr);
    using Type = Bubble::VibrationType;
    // The first number is the seconds left at which a step fires. Two steps share 88 to show that
    // both fire, in table order. The one at 95 is listed out of order and lies above the 90 the
    // clock starts from, so it cannot fire before a bonus.
    view->_vibrationConfigurations = {{88, 0.5f, 0.4f, 10, Type::Peek}, {88, 0.5f, 0.4f, 10, Type::Nope},
                                      {86, 0.5f, 0.4f, 10, Type::Pop},  {95, 0.5f, 0.4f, 10, Type::Pop},
                                      {84, 0.5f, 0.4f, 10, Type::None}};
    using Kind = Engine::Haptics::Event::Kind;
    // Turns the recorded events into short names. The kind is tested first, and the impact
    // strength is read for events that are not patterns.
    auto kinds = [] {
        std::vector<std::string> out;
        for (const auto& e : Engine::Haptics::recorded())
            out.push_back(e.kind == Kind::Pattern                    ? "nope"
                          : e.impact == Engine::HapticImpact::Light ? "peek"
                                                                     : "pop");
        return out;
    };
    scene->timer->InitPlayTime();
    ASSERT_TRUE(RunUntilLeft(88));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"peek", "nope"}));
    ASSERT_TRUE(RunUntilLeft(86));
    EXPECT_EQ(kinds().size(), 3u);
    // A step of no pattern shakes without vibrating.
    ASSERT_TRUE(RunUntilLeft(84));
    // The count stays at three, since the step at 84 adds no haptic event.
    EXPECT_EQ(kinds().size(), 3u);
    // Two bonuses lift the time left to 106: the 95 and 88 steps come again.
    scene->timer->SetTimeBonus();
    scene->timer->SetTimeBonus();
    ASSERT_TRUE(RunUntilLeft(88));
    // After the bonuses the clock falls from 106 to 88, passing 95 (pop) and 88 (peek, nope). The
    // step at 86 is not repeated because the run stops before it.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"peek", "nope", "pop", "pop", "peek", "nope"}));
}

TEST_F(MatchMessagesTest, AStepShakesTheBackgroundInItsPlaneAndLeavesItWhereItWas) {
    Build();
    auto* view = scene->Find<Bubble::BackgroundVibrationView>();
    ASSERT_NE(view, nullptr);
    // Half a second of shaking with an offset of up to 0.4, started at the first second of the
    // match.
    view->_vibrationConfigurations = {{89, 0.5f, 0.4f, 10, Bubble::VibrationType::Pop}};
    Engine::Transform* background = view->Background();
    // Copied before the clock starts, as the position that the shake has to return to.
    const Engine::Vector3 rest = background->position();
    scene->timer->InitPlayTime();
    ASSERT_TRUE(RunUntilLeft(89));
    // 0.2 s falls inside the half second of shaking; the further 0.4 s below leads to 0.6 s, past
    // its end.
    scene->runner.RunFor(0.2);
    EXPECT_GT(Engine::Vector3::Distance(background->position(), rest), 0.001f);
    // Compared exactly, since the shake may not touch the depth at all, while x gets a small
    // tolerance for rounding.
    EXPECT_EQ(background->position().z, rest.z);
    EXPECT_LE(std::abs(background->position().x - rest.x), 0.4f + 1e-4f);
    scene->runner.RunFor(0.4);
    EXPECT_LT(Engine::Vector3::Distance(background->position(), rest), 0.001f);
}

TEST_F(MatchMessagesTest, AnEmptyScheduleDoesNothing) {
    Build();
    // The schedule is emptied before the clock starts, so ten seconds go by with no step to find.
    scene->Find<Bubble::BackgroundVibrationView>()->_vibrationConfigurations.clear();
    scene->timer->InitPlayTime();
    ASSERT_TRUE(RunUntilLeft(80));
    EXPECT_TRUE(Engine::Haptics::recorded().empty());
}

}  // namespace
