// The order badges: the puzzle drawn in its fixed order, taps judged, the tutorial's board and the
// data check.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Games/LogicChallenge/BadgesFixture.h"
#include "Tests/Games/LogicChallenge/Players/BadgesPlayers.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Draws = std::vector<std::pair<int, int>>;
using Tests::BadgeList;
using Tests::OrderBadgesEntry;

// The colours the expected rows name. BLACK stands for a badge that found no colour left, as the
// third case of the draw test shows.
const Engine::Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1}, MAGENTA{1, 0, 1, 1}, BLACK{0, 0, 0, 1};

// Compares channel by channel within 0.001. That absorbs float rounding but still tells
// neighbouring 8-bit colours apart, whose channels differ by at least 1/255, about 0.004.
bool Same(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

// Helpers shared by the tests below. Order() can be null while no order badges game is current, so
// UntilOrdered and Tap check it first, while ShownNumbers needs a running game.
class OrderBadgesTest : public Tests::BadgesTest {
protected:
    // Steps until the tapping order is fixed.
    bool UntilOrdered() {
        // The null check comes first because the condition may run before the mini-game exists.
        // The result tells whether the order was fixed within the limit, so callers assert on it.
        return runner->StepUntil([&] { return Order() && Order()->OrderFixed(); }, 600);
    }
    // The numbers shown on the chosen slots, in the order they were shown.
    std::vector<int> ShownNumbers() const {
        std::vector<int> numbers;
        // Follows the order in which slots were chosen, not the board's layout or the tapping
        // order. With UP_DRAWS the slots 4, 1, 11 give 9, 1, 5, while the taps must go 1, 5, 9.
        for (int slot : Order()->ChosenSlots()) numbers.push_back(Order()->Badges()[static_cast<std::size_t>(slot)]->GetNumber());
        return numbers;
    }
    // Taps through the driver, as a click on the badge's object. Tests that call Btn_ClickBadge
    // reach the handler directly instead.
    void Tap(int number) {
        Logic::BadgeOrder* badge = Order() ? Order()->BadgeWith(number) : nullptr;
        // A fatal assertion leaves this helper but not the test that called it, so a missing badge
        // is reported and the caller's next lines still run.
        ASSERT_NE(badge, nullptr) << number;
        driver->Click(badge->gameObject());
    }
};

// The first level of the "up" board: numbers 1 to 9 (the lowest is 1 while negatives are off).
const std::string UP_LEVEL = R"("BadgesNumber":3,"CanNumbersBeNegative":false,"rangeNumber":{"x":9,"y":-9})";
// After the direction (up): slots 4, 4 again, 1, 11; then colour and number for each badge.
const std::vector<int> UP_DRAWS = {0, 0, 4, 4, 1, 11, 2, 8, 0, 0, 2, 3};

// Colours and numbers come from pools that shrink with each badge, so a draw is an index into what
// is left. In the first case the numbers 1 to 9 give index 8, which is 9; then 1 to 8 give index
// 0, which is 1; then 2 to 8 give index 3, which is 5. The ranges {0, 9}, {0, 8}, {0, 7} show the
// pool shrinking. Changing the order of draws in the game breaks these rows even if the puzzle
// stays valid.
TEST_F(OrderBadgesTest, EachPuzzleIsDrawnInItsFixedOrderFromTheSeededSource) {
    struct Case {
        const char* name;
        std::string entry;
        std::vector<int> answers;  // the first picks the mini-game
        Draws draws;               // after the pick
        bool lowToHigh;
        std::vector<int> slots;
        std::vector<int> shown;
        std::vector<Engine::Color> colors;
        std::vector<int> tapping;
    };
    // In the second case the pool runs from -3 to 2: index 0 takes -3, index 2 of the remaining
    // five takes 0, and index 3 of the remaining four takes 2. In the third, one colour and the
    // numbers 1 and 2 serve three badges. A pool of one is still drawn from, as {0, 1}, but an
    // empty pool draws nothing: the second badge turns black and the third also gets the number
    // -1, which sorts first.
    const Case cases[] = {
        {"up, a repeated slot drawn again",
         OrderBadgesEntry(UP_LEVEL),
         UP_DRAWS,
         {{0, 2}, {0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 5}, {0, 9}, {0, 4}, {0, 8}, {0, 3}, {0, 7}},
         true,
         {4, 1, 11},
         {9, 1, 5},
         {BLUE, RED, MAGENTA},
         {1, 5, 9}},
        {"down, with negatives and 0",
         OrderBadgesEntry(R"("BadgesNumber":3,"CanNumbersBeNegative":true,"rangeNumber":{"x":2,"y":-3})"),
         {0, 1, 0, 1, 2, 0, 0, 0, 2, 0, 3},
         {{0, 2}, {0, 12}, {0, 12}, {0, 12}, {0, 5}, {0, 6}, {0, 4}, {0, 5}, {0, 3}, {0, 4}},
         false,
         {0, 1, 2},
         {-3, 0, 2},
         {RED, GREEN, BLUE},
         {2, 0, -3}},
        {"colours and numbers run out without drawing",
         OrderBadgesEntry(R"("BadgesNumber":3,"CanNumbersBeNegative":false,"rangeNumber":{"x":2,"y":0})",
                          R"("BadgeColors":["#FF0000"])"),
         {0, 0, 5, 6, 7, 0, 1, 0},
         {{0, 2}, {0, 12}, {0, 12}, {0, 12}, {0, 1}, {0, 2}, {0, 1}},
         true,
         {5, 6, 7},
         {2, 1, -1},
         {RED, BLACK, BLACK},
         {-1, 1, 2}},
    };
    // Each case starts a fresh game, so neither the draws nor the board of the case before it
    // count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBadges(BadgeList(c.entry), c.answers);
        ASSERT_NE(Order(), nullptr);
        // Must come before the comparisons: the colour and number of a badge are drawn when it
        // pops up, so the list of draws is complete only after the last one.
        ASSERT_TRUE(UntilOrdered());
        // Skips draw 0, which picked the mini-game and is not part of the puzzle.
        EXPECT_EQ(DrawsFrom(1), c.draws);
        EXPECT_EQ(Order()->CountLowToHigh(), c.lowToHigh);
        EXPECT_EQ(Order()->ChosenSlots(), c.slots);
        EXPECT_EQ(ShownNumbers(), c.shown);
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            const Logic::BadgeOrder& badge = *Order()->Badges()[static_cast<std::size_t>(c.slots[i])];
            EXPECT_TRUE(Same(badge._topImage->color(), c.colors[i])) << i;
            // Checks the label as well as GetNumber(), so a right number with a wrong text would
            // still fail.
            EXPECT_EQ(badge._numberText->text(), std::to_string(c.shown[i]));
        }
        // The same numbers as shown, sorted by the direction: 9, 1, 5 becomes 1, 5, 9 going up,
        // and -3, 0, 2 becomes 2, 0, -3 going down.
        EXPECT_EQ(Order()->NumbersInSequence(), c.tapping);
        // Only the chosen slots show.
        int shown = 0;
        // Counts over the whole board, so a slot that shows without having been chosen fails the
        // test too.
        for (const auto& badge : Order()->Badges()) shown += badge->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(c.slots.size()));
    }
}

// The entry waits 0.2 seconds between badges, so they appear at about 0, 0.2 and 0.4 and the order
// is fixed at about 0.6. The checks fall at 0.1, 0.3, 0.5 and 0.75, well between those moments, so
// that a frame more or less does not matter.
TEST_F(OrderBadgesTest, BadgesPopUpOneByOneAndTheOrderIsFixedAWaitAfterTheLast) {
    StartBadges(BadgeList(OrderBadgesEntry(UP_LEVEL)), UP_DRAWS);
    auto shown = [&] {
        int n = 0;
        for (const auto& badge : Order()->Badges()) n += badge->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(Order()->AcceptsTaps());
    runner->RunFor(0.1);
    EXPECT_EQ(shown(), 1);
    runner->RunFor(0.2);
    EXPECT_EQ(shown(), 2);
    runner->RunFor(0.2);
    EXPECT_EQ(shown(), 3);
    EXPECT_FALSE(Order()->OrderFixed());
    // A tap before the order is fixed is not judged.
    Order()->BadgeWith(1)->Btn_ClickBadge();
    // Number 1 is the right first tap, so a count of 0 shows that the tap was ignored and not that
    // it was judged wrong.
    EXPECT_EQ(Order()->CorrectCount(), 0);
    runner->RunFor(0.25);
    EXPECT_TRUE(Order()->OrderFixed());
    EXPECT_TRUE(Order()->AcceptsTaps());
}

TEST_F(OrderBadgesTest, ABadgeGrowsPastFullSizeAndSettlesThenPulsesAndShrinksAwayWhenTapped) {
    StartBadges(BadgeList(OrderBadgesEntry(UP_LEVEL)), UP_DRAWS);
    // Slot 4 is the first one drawn, so its badge is already growing when the game starts. It
    // carries the number 9.
    Logic::BadgeOrder* first = Order()->Badges()[4].Get();
    auto scale = [&] { return first->transform()->localScale().x; };
    float largest = 0;
    // Samples before each step, so the starting scale counts too. Looking at the end alone would
    // miss the overshoot, because the badge has settled at 1 by then.
    for (int frame = 0; frame < 30; ++frame) {
        largest = std::max(largest, scale());
        runner->Step();
    }
    EXPECT_GT(largest, 1.02f);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(first->_coverImage->gameObject()->activeSelf());
    ASSERT_TRUE(UntilOrdered());
    // 9 is the last to tap: tapping 1 and 5 first, then 9 pulses it down and shrinks it away.
    Order()->BadgeWith(1)->Btn_ClickBadge();
    Order()->BadgeWith(5)->Btn_ClickBadge();
    first->Btn_ClickBadge();
    EXPECT_TRUE(Same(first->_coverImage->color(), first->_correctColor));
    float smallest = 1;
    // Takes the length from the badge's own timings, so the test still fits if these change.
    const double effect = first->_shakeSeconds + first->_shrinkSeconds;
    // Stops at nine tenths of the effect, because the finished badge goes back to scale 1 and is
    // hidden. The remaining tenth is covered by the 0.2 seconds run below.
    for (double t = 0; t < effect * 0.9; t += Tests::FrameRunner::FRAME) {
        smallest = std::min(smallest, scale());
        EXPECT_LE(scale(), 1.0f + 1e-4f);
        runner->Step();
    }
    EXPECT_LT(smallest, 0.5f);
    runner->RunFor(0.2);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // The scale is restored on the hidden badge, so one shown again does not start from nothing.
    EXPECT_FLOAT_EQ(scale(), 1);
}

// The numbers on the board are 9, 1 and 5, to be tapped upwards. CorrectCount keeps the right taps
// made before a mistake: 1 then 9 leaves it at 1, since 5 was due.
TEST_F(OrderBadgesTest, TapsAreJudgedInTheTappingOrder) {
    struct Case {
        const char* name;
        std::vector<int> taps;
        bool won;
        int right;  // right taps judged
    };
    const Case cases[] = {
        {"every badge in order", {1, 5, 9}, true, 3},
        {"a wrong first tap", {5}, false, 0},
        {"right, then out of turn", {1, 9}, false, 1},
        {"taps after a wrong one are ignored", {9, 1, 5}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBadges(BadgeList(OrderBadgesEntry(UP_LEVEL)), UP_DRAWS);
        ASSERT_TRUE(UntilOrdered());
        for (int number : c.taps) Tap(number);
        // One result however many taps follow. In the last case 1 and 5 come after the wrong 9 and
        // add neither a result nor a right tap.
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults()[0].MinigameWon(), c.won);
        // A lost round costs one of the three busts, a won one none.
        EXPECT_EQ(Sequence().RemainingBusts(), c.won ? 3 : 2);
        EXPECT_EQ(Order()->CorrectCount(), c.right);
    }
}

TEST_F(OrderBadgesTest, TheLastRightTapCompletesAtOnceAndAWrongTapRevealsTheExpectedBadgeLater) {
    StartBadges(BadgeList(OrderBadgesEntry(UP_LEVEL)), UP_DRAWS);
    ASSERT_TRUE(UntilOrdered());
    Order()->BadgeWith(1)->Btn_ClickBadge();
    Order()->BadgeWith(5)->Btn_ClickBadge();
    // Two right taps out of three must not end the round yet.
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
    Order()->BadgeWith(9)->Btn_ClickBadge();
    // No frame is stepped between the last tap and this check, so the result has to be recorded
    // within the tap itself.
    ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
    EXPECT_EQ(Sequence().MinigameState(), Logic::Enums::MinigameState::Ended);

    StartBadges(BadgeList(OrderBadgesEntry(UP_LEVEL)), UP_DRAWS);
    ASSERT_TRUE(UntilOrdered());
    // Looked up after the restart, since the badges of the first half belong to the previous game.
    Logic::BadgeOrder* expected = Order()->BadgeWith(1);
    Order()->BadgeWith(9)->Btn_ClickBadge();
    EXPECT_TRUE(Same(expected->_topImage->color(), RED));
    // The entry delays the reveal by 0.3 seconds. The check at 0.25 falls before it and the one at
    // 0.35 after it.
    runner->RunFor(0.25);
    EXPECT_FALSE(Same(expected->_topImage->color(), expected->_correctColor));
    runner->RunFor(0.1);
    // The round has ended: the expected badge only turns the right colour and stays on the board.
    EXPECT_TRUE(Same(expected->_topImage->color(), expected->_correctColor));
    EXPECT_TRUE(expected->gameObject()->activeSelf());
}

TEST_F(OrderBadgesTest, TheTutorialShowsItsOwnBoardAndOnlyRaisesItsStepNotice) {
    // Only the colours are drawn.
    StartBadges(BadgeList(OrderBadgesEntry(UP_LEVEL)), {1, 1, 1, 1}, true);
    ASSERT_NE(Order(), nullptr);
    ASSERT_TRUE(UntilOrdered());
    // Compares the whole list, with no pick to skip. The four draws from a shrinking pool of five
    // colours show that direction, slots and numbers are fixed and not drawn.
    EXPECT_EQ(draws, (Draws{{0, 5}, {0, 4}, {0, 3}, {0, 2}}));
    EXPECT_TRUE(Order()->CountLowToHigh());
    EXPECT_EQ(Order()->ChosenSlots(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ShownNumbers(), (std::vector<int>{-27, -5, 3, 99}));
    // 99 is the highest number and the last to tap. As a first tap it would lose an ordinary
    // round, but here it raises no notice and costs nothing.
    Tap(99);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Order()->CorrectCount(), 0);
    for (int number : {-27, -5, 3, 99}) Tap(number);
    EXPECT_EQ(notices, (std::vector<std::string>(4, "NextStep")));
    // Gives a delayed end of the round time to show itself before the checks that there is none.
    runner->RunFor(2);
    EXPECT_TRUE(Sequence().GetMinigameResults().empty());
    EXPECT_EQ(Sequence().MinigameState(), Logic::Enums::MinigameState::Started);
    EXPECT_EQ(Sequence().RemainingBusts(), 3);
}

TEST_F(OrderBadgesTest, TheScriptedPlayerAnswersRightOrWrongOnceTheOrderIsFixed) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        StartBadges(BadgeList(OrderBadgesEntry(UP_LEVEL)), UP_DRAWS);
        // The player reports whether it could answer: false while badges are still coming, true
        // once, then false again because the round is over.
        EXPECT_FALSE(Tests::AnswerOrderBadges(*Current(), right));
        ASSERT_TRUE(UntilOrdered());
        EXPECT_TRUE(Tests::AnswerOrderBadges(*Current(), right));
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_EQ(Sequence().GetMinigameResults()[0].MinigameWon(), right);
        EXPECT_FALSE(Tests::AnswerOrderBadges(*Current(), right));
    }
}

// Both cases leave a wait running when its round goes away. The test lets that wait fall due
// during the next mini-game and expects no error and no second result.
TEST_F(OrderBadgesTest, ARoundGoneBeforeItsBadgesOrItsRevealLeavesTheNextOneInPeace) {
    struct Case {
        const char* name;
        const char* waits;  // the entry's two waits
        bool wrongTap;
        std::vector<int> answers;  // the last picks the next mini-game
    };
    // Drops the third badge's colour and number, which are not drawn if the round ends first. Left
    // in, the 2 would be taken as the pick of the next mini-game.
    std::vector<int> twoShown(UP_DRAWS.begin(), UP_DRAWS.end() - 2);
    twoShown.push_back(1);
    std::vector<int> allShown = UP_DRAWS;
    allShown.push_back(1);
    // With a wait of 6 seconds the badges are due at 0, 6 and 12, so the 10 second limit falls
    // between the second and the third.
    const Case cases[] = {
        // The round's 10 seconds run out while the third badge is still to come.
        {"timed out mid-display", R"("SpawnBadgeWait":6,"SecondsBeforeDisplayCorrect":0.3)", false, twoShown},
        // The next mini-game replaces this one before its reveal is due.
        {"replaced before the reveal", R"("SpawnBadgeWait":0.2,"SecondsBeforeDisplayCorrect":3)", true, allShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string entry = OrderBadgesEntry(UP_LEVEL);
        const std::string defaults = R"("SpawnBadgeWait":0.2,"SecondsBeforeDisplayCorrect":0.3)";
        // The text must match the entry's two fields exactly. If it is not found, replace throws
        // std::out_of_range, so the case cannot quietly run with the default waits.
        entry.replace(entry.find(defaults), defaults.size(), c.waits);
        StartBadges(BadgeList(entry), c.answers);
        ASSERT_NE(Order(), nullptr);
        if (c.wrongTap) {
            ASSERT_TRUE(UntilOrdered());
            Order()->BadgeWith(9)->Btn_ClickBadge();
        }
        ASSERT_TRUE(runner->StepUntil([&] { return dynamic_cast<Logic::TestMinigame*>(Current()) != nullptr; }, 60 * 15));
        // Outlasts both pending waits: a third badge due at 12 seconds when the round ended at 10,
        // and a reveal due 3 seconds after the wrong tap.
        runner->RunFor(4);
        ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
        EXPECT_FALSE(Sequence().GetMinigameResults()[0].MinigameWon());
        EXPECT_EQ(runner->ErrorCount(), 0);
    }
}

TEST(OrderBadgesDataTest, TheShippedLevelsAndBadDataLeftOutWithWhy) {
    Logic::MinigameDataList shipped = Logic::MinigameDataList::Load();
    auto* data = dynamic_cast<Logic::Minigame1Data*>(shipped.GetMinigame(0));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(shipped.IsPlayable(0));
    EXPECT_GE(data->BadgeColors.size(), 6u);
    ASSERT_EQ(data->DifficultyDataList.size(), 3u);
    // Starting at 0 makes the first level ask for at least one badge, and each later level for
    // more than the one before.
    int previous = 0;
    for (const auto& level : data->DifficultyDataList) {
        auto* badges = dynamic_cast<Logic::Minigame1DificultyData*>(level.get());
        ASSERT_NE(badges, nullptr);
        EXPECT_EQ(badges->Template, Logic::Minigame1::TEMPLATE_NAME);
        EXPECT_GT(badges->BadgesNumber, previous);
        EXPECT_LE(badges->BadgesNumber, Logic::Minigame1::SLOT_COUNT);
        // Both ends count, so 1 to 9 holds 9 - 1 + 1 = 9 numbers. With fewer numbers than badges,
        // some badge would be left without one of its own.
        EXPECT_GE(badges->rangeNumber.x - badges->LowestNumber() + 1, badges->BadgesNumber);
        previous = badges->BadgesNumber;
    }

    struct Case {
        const char* name;
        std::string entry;
        const char* why;  // empty: playable
    };
    // Twelve badges fill the board exactly and pass, thirteen do not. A count given as text is
    // refused with the same reason as a count of 0.
    const Case cases[] = {
        {"a full board", OrderBadgesEntry(R"("BadgesNumber":12,"rangeNumber":{"x":20})"), ""},
        {"more badges than places", OrderBadgesEntry(R"("BadgesNumber":13,"rangeNumber":{"x":20})"),
         "asks for 13 badges on a board of 12 places"},
        {"no badge", OrderBadgesEntry(R"("BadgesNumber":0,"rangeNumber":{"x":20})"), "asks for no badge"},
        {"a count that is not a number", OrderBadgesEntry(R"("BadgesNumber":"three","rangeNumber":{"x":20})"), "asks for no badge"},
        {"a colour that cannot be read", OrderBadgesEntry(R"("BadgesNumber":3)", R"("BadgeColors":["#GG0000"])"),
         "the colour \"#GG0000\" cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, made before the list is read, so an error logged by an
        // earlier case cannot satisfy this one.
        Engine::Testing::LogCapture logs;
        auto list = BadgeList(c.entry);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->IsPlayable(0), std::string(c.why).empty());
        if (*c.why) {
            EXPECT_TRUE(logs.Has(Engine::LogType::Error, c.why)) << logs.All();
        }
    }
}

}  // namespace
