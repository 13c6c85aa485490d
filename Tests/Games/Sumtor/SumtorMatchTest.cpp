/*
 * Plays scripted Sumtor matches and checks scoring, undo, the clock and the end of the match. A
 * test lists its placements, turns them into a deal order for a fresh table, and plays them back,
 * checking before a placement that the expected card is in hand. Results are then read from
 * several sides of the same table: the manager's points, the display's errors and notices, the
 * board's counts, the results recorder and the scores sent to the platform. Undo starts work that
 * outlasts the tap, so the table has to settle before its state is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZuvEvents.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Sumtor/SumtorTable.h"

using Sumtor::FinishedType;
using Sumtor::PokerCard;
using Sumtor::PokerSuit;
using Tests::SumtorTable;

namespace {

constexpr PokerSuit H = PokerSuit::HEARTS;
constexpr PokerSuit D = PokerSuit::DIAMONDS;
constexpr PokerSuit S = PokerSuit::SPADES;
constexpr PokerSuit C = PokerSuit::CLOVER;

// One scripted move: the card expected in hand and the column, 0 to 3, that it goes to.
struct Placement {
    PokerCard card;
    int column;
};

// Keeps the order of the placements, because the table deals the cards in the order of this list.
std::vector<PokerCard> CardsOf(const std::vector<Placement>& placements) {
    std::vector<PokerCard> cards;
    for (const Placement& p : placements) cards.push_back(p.card);
    return cards;
}

// Places each card after checking that it is the one in hand, so a wrong deal fails here and not
// later as a wrong score. The function returns void because the ASSERT macros need that; a fatal
// failure leaves this helper but not the calling test.
void Play(SumtorTable& table, const std::vector<Placement>& placements) {
    for (const Placement& p : placements) {
        ASSERT_NE(table.Current(), nullptr);
        ASSERT_EQ(*table.Current(), p.card);
        table.Place(p.column);
    }
}

TEST(SumtorColumnTest, EachColumnRuleScoresAsTheTableSays) {
    struct Case {
        const char* name;
        std::vector<Placement> placements;
        int points;
        int errors;
        // Cards that ended in completed columns. A bust clears its column too but adds nothing
        // here, so six, seven, ten leaves this at 0.
        int used;
        int completed;
        const char* shown;  // column 0's display afterwards
    };
    // The parts of a completion add up: a sum of 21 pays 400, closing with a black eleven 200,
    // five cards 600. Five, six and a wild make 200 + 400 = 600; 2 + 3 + 4 + 5 + 7 is five cards
    // at 21, 600 + 400 = 1000. In the broken streak, the two on column 2 comes between the
    // completions, so both pay 400; without such a break each further one pays 250 more.
    const std::vector<Case> cases = {
        {"ace, ace, nine: twenty-one", {{{H, 1}, 0}, {{D, 1}, 0}, {{H, 9}, 0}}, 400, 0, 3, 1, "0"},
        {"king, queen, ace: twenty-one", {{{H, 13}, 0}, {{H, 12}, 0}, {{S, 1}, 0}}, 400, 0, 3, 1, "0"},
        {"ten, nine, wild", {{{H, 10}, 0}, {{H, 9}, 0}, {{S, 11}, 0}}, 200, 0, 3, 1, "0"},
        {"five, six, wild", {{{H, 5}, 0}, {{H, 6}, 0}, {{C, 11}, 0}}, 600, 0, 3, 1, "0"},
        {"five cards at 20", {{{H, 2}, 0}, {{H, 3}, 0}, {{H, 4}, 0}, {{H, 5}, 0}, {{H, 6}, 0}}, 600, 0, 5, 1, "0"},
        {"five cards at 21", {{{H, 2}, 0}, {{H, 3}, 0}, {{H, 4}, 0}, {{H, 5}, 0}, {{H, 7}, 0}}, 1000, 0, 5, 1, "0"},
        {"six, seven, ten: bust", {{{H, 6}, 0}, {{H, 7}, 0}, {{H, 10}, 0}}, 0, 1, 0, 0, "0"},
        {"an ace shows both sums", {{{H, 1}, 0}, {{H, 5}, 0}}, 0, 0, 0, 0, "6/16"},
        {"a non-completing placement breaks the streak",
         {{{H, 10}, 0}, {{D, 10}, 1}, {{H, 1}, 0}, {{H, 2}, 2}, {{D, 1}, 1}}, 800, 0, 4, 2, "0"},
        {"four completions in a row",
         {{{H, 10}, 0}, {{D, 10}, 1}, {{S, 10}, 2}, {{C, 10}, 3}, {{H, 1}, 0}, {{D, 1}, 1}, {{S, 1}, 2}, {{C, 1}, 3}},
         400 + 650 + 900 + 1150, 0, 8, 4, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so points, errors and the streak start from zero.
        SumtorTable table(CardsOf(c.placements));
        Play(table, c.placements);
        EXPECT_EQ(table.manager->GetPoints(), c.points);
        EXPECT_EQ(table.ui->UserFails(), c.errors);
        EXPECT_EQ(table.board->GetUsedCards(), c.used);
        EXPECT_EQ(table.board->AmountStacksCompleted(), c.completed);
        EXPECT_EQ(table.columns[0]->PointsContainer->ShownText(), c.shown);
    }
}

// Runs the same king and ace on each column in turn. The 400 for twenty-one becomes 800 on index
// 3, both in the manager's points and in the score sent to the platform.
TEST(SumtorColumnTest, OnlyTheFourthColumnDoublesUnderTopicOne) {
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        const std::vector<Placement> placements = {{{H, 13}, column}, {{H, 1}, column}};
        SumtorTable table(CardsOf(placements));
        // The mode is set before the first placement, so the multiplier is in place when the ace
        // completes the column.
        table.board->SetGameMode("1");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(table.columns[static_cast<std::size_t>(i)]->HasMultiplier(), i == 3);
        Play(table, placements);
        EXPECT_EQ(table.manager->GetPoints(), column == 3 ? 800 : 400);
        EXPECT_EQ(table.platform->runningScores.back(), column == 3 ? 800.0f : 400.0f);
    }
    SumtorTable plain;
    plain.board->SetGameMode("");
    for (auto* column : plain.columns) EXPECT_FALSE(column->HasMultiplier());
}

TEST(SumtorColumnTest, ArrowsMarkTheColumnsTheCardFits) {
    // The five is listed so that it is dealt as the third card, but it stays in hand: the arrows
    // are judged for it. Column 0 would go to 25, while the empty column 1 can take it.
    const std::vector<Placement> placements = {{{H, 10}, 0}, {{D, 10}, 0}, {{S, 5}, 1}};
    SumtorTable table(CardsOf(placements));
    Play(table, {placements[0], placements[1]});
    // Column 0 holds 20: a five would bust it.
    EXPECT_FALSE(table.columns[0]->IsArrowShown());
    EXPECT_TRUE(table.columns[1]->IsArrowShown());
}

TEST(SumtorUndoTest, UndoAfterABustAndAfterACompletionPutsEverythingBack) {
    struct Case {
        const char* name;
        std::vector<Placement> placements;
        int pointsBefore;
    };
    // Both cases first score 400 with king and ace on column 1, then end with the ten of hearts on
    // column 0. On 6 + 7 it busts at 23; on 6 + 5 it completes at 21 and brings the points to 800.
    // Undo has to return to 400 either way.
    const std::vector<Case> cases = {
        {"bust", {{{H, 13}, 1}, {{H, 1}, 1}, {{H, 6}, 0}, {{H, 7}, 0}, {{H, 10}, 0}}, 400},
        {"completion", {{{H, 13}, 1}, {{H, 1}, 1}, {{H, 6}, 0}, {{H, 5}, 0}, {{H, 10}, 0}}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SumtorTable table(CardsOf(c.placements));
        Play(table, c.placements);
        EXPECT_TRUE(table.ui->IsRollBackButtonEnabled());
        table.ui->OnRollBackButtonTapped();
        // The undo runs over several frames, so the card in hand and the columns are read after it
        // has finished.
        table.Settle();
        EXPECT_EQ(*table.Current(), PokerCard(H, 10));
        EXPECT_EQ(table.manager->GetPoints(), c.pointsBefore);
        EXPECT_EQ(table.ui->UserFails(), 0);
        // Zero in both cases, since the two cards placed after the king and ace had already ended
        // that streak.
        EXPECT_EQ(table.board->CompletionsInARow(), 0);
        // The king and ace of column 1 stay counted; undo takes back just the last move.
        EXPECT_EQ(table.board->GetUsedCards(), 2);
        EXPECT_EQ(table.board->AmountStacksCompleted(), 1);
        ASSERT_EQ(table.columns[0]->GetAmountCards(), 2);
        EXPECT_EQ(table.columns[0]->PointsContainer->ShownText(), std::string(c.name) == "bust" ? "13" : "11");
        // Five cards are out of the pile: the four still placed and the ten back in hand. The card
        // that had been dealt after the ten has returned to the pile.
        EXPECT_EQ(table.drawing->GetAmountCards(), 52 - 5);
        EXPECT_FALSE(table.ui->IsRollBackButtonEnabled());
        EXPECT_EQ(table.manager->GameplayInfo().ReturnButtonCount(), 1);
        // The restored points go to the platform only with the next change.
        EXPECT_EQ(table.platform->runningScores.back(), std::string(c.name) == "bust" ? 400.0f : 800.0f);
        // The card taken back plays again.
        table.Place(2);
        EXPECT_EQ(table.columns[2]->GetAmountCards(), 1);
    }
}

TEST(SumtorFinishTest, TheMatchEndsOnceWhateverRoadReachesIt) {
    // Three busts on column 0.
    const std::vector<Placement> placements = {{{H, 10}, 0}, {{D, 10}, 0}, {{S, 10}, 0}, {{C, 10}, 0},
                                               {{H, 12}, 0}, {{D, 12}, 0}, {{S, 12}, 0}, {{C, 12}, 0},
                                               {{H, 13}, 0}};
    // Ten, ten, ten, then ten, queen, queen, then queen, queen, king: each group sums to 30 and
    // busts with its third card, which empties column 0 for the next group. The third error ends
    // the match.
    SumtorTable table(CardsOf(placements));
    Play(table, placements);
    EXPECT_TRUE(table.manager->IsGameFinished());
    EXPECT_EQ(table.results.shows, 1);
    EXPECT_EQ(table.results.finishedBy, FinishedType::BY_OUT_OF_MOVEMENTS);
    EXPECT_EQ(table.ui->EndNotice(), "OUT OF MOVES!");
    // The other roads find the match over.
    table.manager->FinishGame(FinishedType::COMPLETED);
    table.manager->OnMatchEndConfirmed();
    table.ui->OnTimeFinished();
    // The first ending stands: later calls neither show the results again nor change the recorded
    // reason.
    EXPECT_EQ(table.results.shows, 1);
    EXPECT_EQ(table.results.finishedBy, FinishedType::BY_OUT_OF_MOVEMENTS);
    EXPECT_FALSE(table.ui->IsTimeRunning());
    EXPECT_EQ(table.manager->GameplayInfo().Time(), table.ui->GetTimeRemainingFormatted());
}

TEST(SumtorFinishTest, TheClockRunsOutIntoOneTimeOut) {
    const std::vector<Placement> placements = {{{H, 2}, 0}};
    SumtorTable table(CardsOf(placements));
    EXPECT_FALSE(table.ui->IsTimeRunning());
    EXPECT_EQ(table.ui->GetTimeRemainingFormatted(), "3:00:00");
    // Waiting does not use up time before the first placement; that placement starts the clock.
    table.run.RunFor(5.0);
    EXPECT_EQ(table.ui->GetTimeRemainingFormatted(), "3:00:00");
    EXPECT_EQ(table.ui->MinutesNotice(), "");
    Play(table, placements);
    EXPECT_TRUE(table.ui->IsTimeRunning());
    EXPECT_EQ(table.ui->MinutesNotice(), "3 MINUTES LEFT!");
    ASSERT_FALSE(table.platform->runningScores.empty());
    EXPECT_EQ(table.platform->runningScores.front(), -1.0f);
    // The target lies just under two minutes, so the notice for that mark has been set when the
    // wait stops. The step limit keeps a stuck clock from hanging the test.
    table.run.StepUntil([&] { return table.ui->GetTimeRemaining() < 119.9f; }, 20000);
    EXPECT_EQ(table.ui->MinutesNotice(), "2 MINUTES LEFT!");
    table.run.StepUntil([&] { return table.ui->GetTimeRemaining() < 59.9f; }, 20000);
    EXPECT_EQ(table.ui->MinutesNotice(), "1 MINUTE LEFT!");
    table.run.StepUntil([&] { return table.manager->IsGameFinished(); }, 20000);
    EXPECT_EQ(table.results.shows, 1);
    EXPECT_EQ(table.results.finishedBy, FinishedType::BY_TIMEOUT);
    EXPECT_EQ(table.results.timeBonus, 0);
    EXPECT_EQ(table.ui->GetTimeRemainingFormatted(), "0:00:00");
    EXPECT_EQ(table.ui->EndNotice(), "OUT OF TIME!");
    // A further second at zero must not open the results again.
    table.run.RunFor(1.0);
    EXPECT_EQ(table.results.shows, 1);
}

TEST(SumtorFinishTest, TheClockTurnsCreamAtNinetyAndBlinksRedInTheLastThirty) {
    const std::vector<Placement> placements = {{{H, 2}, 0}};
    SumtorTable table(CardsOf(placements));
    Play(table, placements);
    table.ui->_clock = nullptr;
    // Half a second above ninety already gives the cream colour after one timer update.
    table.ui->SetTimeRemaining(90.5f, false);
    table.ui->UpdateTimer();
    EXPECT_EQ(table.ui->ClockColor(), table.ui->_creamColorForClock);
    // Twenty seconds lies inside the blinking range. The colour moves between red and cream, so it
    // is sampled after each step and both flags remember whether their colour was met at some
    // point.
    table.ui->SetTimeRemaining(20.0f, false);
    bool sawRed = false, sawCream = false;
    for (int i = 0; i < 130; ++i) {
        table.run.Step();
        const Engine::Color c = table.ui->ClockColor();
        // One channel with a small tolerance is enough here, as a blended colour seldom equals an
        // end colour exactly.
        sawRed = sawRed || std::abs(c.r - table.ui->_redColorForClock.r) < 0.02f;
        sawCream = sawCream || std::abs(c.g - table.ui->_creamColorForClock.g) < 0.02f;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawCream);
}

// A deck placed without a bust: groups that reach 21 on column 0, the rest spread.
std::vector<Placement> CleanDeck() {
    std::vector<Placement> p;
    const PokerSuit suits[] = {H, D, S, C};
    for (PokerSuit s : suits) {
        // King and ace make 10 + 11 = 21, so column 0 is empty again for the next suit.
        p.push_back({{s, 13}, 0});
        p.push_back({{s, 1}, 0});
    }
    p.push_back({{S, 11}, 0});
    p.push_back({{C, 11}, 0});
    for (PokerSuit s : suits) {
        // Queen, nine and two: 10 + 9 + 2 = 21.
        p.push_back({{s, 12}, 0});
        p.push_back({{s, 9}, 0});
        p.push_back({{s, 2}, 0});
    }
    // A red eleven is not wild and counts ten: 10 + 8 + 3 = 21.
    p.push_back({{H, 11}, 0});
    p.push_back({{H, 8}, 0});
    p.push_back({{H, 3}, 0});
    p.push_back({{D, 11}, 0});
    p.push_back({{D, 8}, 0});
    p.push_back({{D, 3}, 0});
    for (PokerSuit s : suits) {
        p.push_back({{s, 10}, 0});
        // Red suits use 10 + 6 + 5 and black ones 10 + 7 + 4, both 21. That leaves the black sixes
        // and fives and the red sevens and fours for the list below.
        p.push_back({{s, s == H || s == D ? 6 : 7}, 0});
        p.push_back({{s, s == H || s == D ? 5 : 4}, 0});
    }
    // The rest: 17 on columns 1 and 2 completed by a four, 17 left on column 3, 7 on column 0.
    const Placement rest[] = {{{S, 8}, 1}, {{S, 3}, 1}, {{S, 6}, 1}, {{H, 4}, 1}, {{C, 8}, 2}, {{C, 3}, 2},
                              {{C, 6}, 2}, {{D, 4}, 2}, {{H, 7}, 3}, {{S, 5}, 3}, {{C, 5}, 3}, {{D, 7}, 0}};
    for (const Placement& r : rest) p.push_back(r);
    return p;
}

// Plays all 52 cards twice, the second time with the last card causing a bust. Both runs end as a
// completed deck; the extra 100 points must come in the first run alone.
TEST(SumtorFinishTest, AUsedUpDeckPaysTheNoBustBonusOnlyWithoutAnError) {
    for (bool withBust : {false, true}) {
        SCOPED_TRACE(withBust ? "one bust" : "no bust");
        std::vector<Placement> placements = CleanDeck();
        // The groups take 40 cards and the rest 12. A missing or extra entry would leave part of
        // the deal unscripted.
        ASSERT_EQ(placements.size(), 52u);
        // Only the order of the cards goes into the deal, so the last column can still be changed
        // afterwards: 17 + 7 = 24 busts column 3.
        SumtorTable table(CardsOf(placements));
        // The last seven onto column 3's seventeen.
        if (withBust) placements.back().column = 3;
        for (const Placement& p : placements) {
            ASSERT_NE(table.Current(), nullptr);
            table.Place(p.column);
            if (table.manager->IsGameFinished()) break;
        }
        table.Settle();
        ASSERT_TRUE(table.manager->IsGameFinished());
        EXPECT_EQ(table.results.finishedBy, FinishedType::COMPLETED);
        EXPECT_EQ(table.ui->EndNotice(), "DECK COMPLETE!");
        EXPECT_EQ(table.ui->UserFails(), withBust ? 1 : 0);
        EXPECT_EQ(table.results.used + table.results.unused, 52);
        EXPECT_EQ(table.manager->GameplayInfo().Score(), table.results.points + table.results.timeBonus);
        // Every completion pays 200 or more: a step of 100 is the no-bust bonus.
        const std::vector<float>& sent = table.platform->runningScores;
        // Guards the index below: with fewer than two scores, the unsigned size() - 2 would wrap
        // around.
        ASSERT_GE(sent.size(), 2u);
        // Checks both directions at once: the last step is 100 without a bust and something else
        // with one.
        EXPECT_EQ(sent.back() - sent[sent.size() - 2] == 100.0f, !withBust);
        // Every card used: the bonus is the remaining time in tenths of a second.
        EXPECT_EQ(table.results.timeBonus, Sumtor::GameManager::TimeBonus(0, table.ui->GetTimeRemaining()));
    }
}

}  // namespace
