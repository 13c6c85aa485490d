/*
 * Plays whole Solitaire matches on a built table and checks where cards end up, what the score
 * becomes and what the undo restores. The first test builds its own table on a predictable random
 * source; the others take a dealt table from the shared fixture, and many clear it and lay out a
 * small position by hand. A test then acts through the board, the stock or a simulated finger,
 * lets simulated time run, and reads the piles and the manager. Since moves are animated, the
 * amount of time run before a check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Games/Solitaire/GameManager.h"
#include "Tests/Games/Solitaire/DealtTableTest.h"

using Solitaire::Board;
using Solitaire::CardView;
using Solitaire::PokerCard;
using Solitaire::UserActionType;

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name. The deal test
// below stays outside it because its random source must be in place before the table is built.
class BoardTest : public Tests::SolitaireTableTest {};

// A counting generator deals one known deck; the deal takes its cards 0 to 27 row by row.
TEST(BoardDealTest, ColumnCHoldsCPlusOneCardsWithTheDeckPositionsOfTheFaceUpCards) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1920, 1080);
    Kits::VedErireAdapter::ResetForTests();
    Kits::VedErireAdapter::SetPlatformForTests(std::make_shared<Tests::RecordingPlatform>());
    int next = 0;
    // Hands out min, min + 1 and so on, wrapping before max: for the range 0 to 52 the calls give
    // 0, 1, 2. The inner max keeps the modulo from dividing by zero when both bounds are equal.
    auto counting = [&next](int32_t min, int32_t max) { return min + (next++ % std::max(1, max - min)); };
    Kits::VedErireAdapter::SetRandomSourceForTests(counting);
    Solitaire::Table table = Solitaire::BuildTable();
    run.RunFor(2.5);
    const int draws = next;
    // Starting the count again makes the second shuffle see the same numbers as the deal did, so
    // it yields the same deck.
    next = 0;
    const std::vector<PokerCard> deck =
        Solitaire::DeckController::NormalShuffle(table.deck->_numberOfShuffles);
    // Equal counts show that the deal drew random numbers for its shuffle alone; one extra draw
    // elsewhere would make the two decks incomparable.
    ASSERT_EQ(next, draws);
    ASSERT_EQ(deck.size(), 52u);

    // Deck position of the last card of each column, which is the formula below with row equal to
    // column: column 3 gives 21 - 3 + 0 = 18.
    const int faceUp[] = {0, 7, 13, 18, 22, 25, 27};
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        const std::vector<CardView*>& cards = table.columns[static_cast<std::size_t>(c)]->GetAllCards();
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(c + 1));
        for (int row = 0; row <= c; ++row) {
            // Row r of column c is the deck's card r x 7 - r x (r - 1) / 2 + (c - r).
            const int position = row * 7 - row * (row - 1) / 2 + (c - row);
            // For example row 2 of column 4 is 14 - 1 + 2 = 15: rows 0 and 1 used up 7 + 6 = 13
            // cards, and column 4 is the third column that row 2 reaches.
            EXPECT_EQ(cards[static_cast<std::size_t>(row)]->GetCard(),
                      deck[static_cast<std::size_t>(position)]);
            EXPECT_EQ(cards[static_cast<std::size_t>(row)]->IsShowingReverse(), row != c);
        }
        EXPECT_EQ(cards.back()->GetCard(), deck[static_cast<std::size_t>(faceUp[c])]);
    }
    // The columns take 1 + 2 + ... + 7 = 28 cards, which leaves 24, and the front of the stock is
    // the first card not dealt.
    EXPECT_EQ(table.deck->GetAmountOfCards(), 24);
    EXPECT_EQ(table.deck->GetCards().front(), deck[28]);
    // The deal's end chains every column and lets the player touch the cards.
    EXPECT_EQ(table.columns[6]->GetAllCards()[3]->transform()->parent(),
              table.columns[6]->GetAllCards()[2]->transform());
    EXPECT_TRUE(table.events->enabled());
    EXPECT_EQ(table.board->LastUserAction().amountCardsDrawed, 0);
    // The counting source refers to the local variable next, so it must not stay installed once
    // this test returns.
    Kits::VedErireAdapter::ResetForTests();
}

TEST_F(BoardTest, ATappedKingGoesHomeFirstThenToTheFirstEmptyColumnElseItShakes) {
    struct Case {
        const char* name;
        bool heartsUpToQueen;
        // Listed out of order as {4, 2} in one case, so that landing in column 2 shows the lowest
        // index wins, not the first one emptied.
        std::vector<int> emptyColumns;
        const char* expected;  // "foundation", "column N", "shake"
    };
    const Case cases[] = {
        {"home before an empty column", true, {2, 4}, "foundation"},
        {"the first empty column", false, {4, 2}, "column 2"},
        {"nowhere to go", false, {}, "shake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTable();
        // With hearts home up to the queen, both the foundation and an empty column would take the
        // king, which puts the priority between them to the test.
        if (c.heartsUpToQueen) Fill(1, H, 12);
        FillColumnsExcept(c.emptyColumns);
        CardView* king = OnWaste(H, 13);
        Settle();
        // Read anew for each case, because the same manager serves all three and its score is
        // compared by difference.
        const int pointsBefore = table.manager->GetPoints();
        board->OnCardHasBeenClicked(king, table.waste);
        // Long enough for the move to be registered, yet short enough that a refused king is still
        // shaking when it is checked.
        run.RunFor(0.05);
        const std::string where = c.expected;
        if (where == "foundation") {
            EXPECT_TRUE(table.foundations[1]->ContainsCard(king));
            // A king is worth 10 on a foundation, and leaving the waste adds 30; the move to a
            // column below earns the 30 alone.
            EXPECT_EQ(table.manager->GetPoints(), pointsBefore + 10 + 30);
        } else if (where == "column 2") {
            EXPECT_TRUE(table.columns[2]->ContainsCard(king));
            EXPECT_EQ(table.manager->GetPoints(), pointsBefore + 30);
        } else {
            EXPECT_TRUE(table.waste->ContainsCard(king));
            EXPECT_TRUE(king->IsShaking());
            EXPECT_EQ(table.manager->GetPoints(), pointsBefore);
        }
        // A refused tap must not be recorded as the last action, or an undo would have a move to
        // take back that never happened.
        EXPECT_EQ(board->LastUserAction().cardView.Get() == king, where != "shake");
        run.RunFor(0.5);
        EXPECT_FALSE(king->IsRunningCardAnimation());
    }
}

TEST_F(BoardTest, AFiveWithAFourOnItIsRefusedAndAloneItGoesHome) {
    ClearTable();
    // Spades are home up to the four, so the five would fit there; only the card lying on it
    // stands in the way.
    Fill(0, S, 4);
    FillColumnsExcept({0});
    CardView* five = Lay(0, S, 5);
    CardView* four = Lay(0, H, 4);
    Settle();
    board->OnCardHasBeenClicked(five, table.columns[0]);
    EXPECT_TRUE(table.columns[0]->ContainsCard(five));
    EXPECT_TRUE(five->IsShaking());
    run.RunFor(0.5);
    EXPECT_EQ(table.manager->GetPoints(), 0);

    // Takes the four out of the column's list without giving it to another pile. Destroying its
    // object then removes it from under the five as well, since a foundation refuses a card that
    // still carries another.
    table.columns[0]->OnCardHasChangedToOtherContainer(four, true);
    Engine::Destroy(four->gameObject());
    run.Step();
    board->OnCardHasBeenClicked(five, table.columns[0]);
    EXPECT_TRUE(table.foundations[0]->ContainsCard(five));
    // The refused tap scored nothing, so the total is this one move, and a card coming from a
    // column earns no more than its foundation value.
    EXPECT_EQ(table.manager->GetPoints(), Solitaire::GameManager::FoundationValue(5));
}

TEST_F(BoardTest, AKingAloneOnThreeHiddenCardsGoesToAnEmptyColumnAndTurnsUpTheCardBelow) {
    ClearTable();
    // Column 0 is left out because its cards are laid by hand below, so column 5 is the single
    // empty one when the king is tapped.
    FillColumnsExcept({0, 5});
    Lay(0, D, 3, false);
    Lay(0, D, 4, false);
    CardView* below = Lay(0, C, 9, false);
    CardView* king = Lay(0, S, 13);
    Settle();
    board->OnCardHasBeenClicked(king, table.columns[0]);
    run.RunFor(0.3);
    EXPECT_TRUE(table.columns[5]->ContainsCard(king));
    EXPECT_FALSE(below->IsShowingReverse());
    EXPECT_EQ(table.manager->GetPoints(), 30);
    // The recorded action notes that a card was turned up as well as that the king moved.
    EXPECT_TRUE(board->LastUserAction().hasRevealedCard);
}

TEST_F(BoardTest, ACardDroppedOnNoPileFliesBackInATenthOfASecondAndItsColumnTakesItBack) {
    ClearTable();
    FillColumnsExcept({});
    CardView* queen = Lay(3, H, 12);
    Settle();
    // Taken before the drag, because the flight back has to end on exactly this point.
    const Engine::Vector3 start = queen->transform()->position();
    CardView* under = table.columns[3]->GetAllCards()[0];
    // Dragged to the bare table below the columns.
    DragFinger(ScreenOf(queen), ScreenOf(Engine::Vector3{start.x + 1.0f, -4.6f, 0}));
    EXPECT_FALSE(board->GrabbingCard());
    EXPECT_FALSE(queen->IsBeingDragged());
    EXPECT_TRUE(queen->IsMoving());
    // Checked with no time run since the release: the queen is still well away from home, so the
    // return is a flight and not a jump.
    EXPECT_GT(Engine::Vector3::Distance(queen->transform()->position(), start), 0.5f);
    run.RunFor(0.1);
    EXPECT_FALSE(queen->IsMoving());
    EXPECT_EQ(queen->transform()->position(), start);
    EXPECT_TRUE(table.columns[3]->ContainsCard(queen));
    // Being back in the column's list is not enough: the queen must hang from the card beneath it
    // again, or it would be left behind when that card moves.
    EXPECT_EQ(queen->transform()->parent(), under->transform());
    EXPECT_EQ(queen->transform()->localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(table.manager->GetPoints(), 0);
    // A failed drop is not an action, so the count of drawn cards stays at its initial 0.
    EXPECT_EQ(board->LastUserAction().amountCardsDrawed, 0);
    // The touch started the match all the same.
    EXPECT_TRUE(table.manager->HasUserMadeFirstMovement());
}

TEST_F(BoardTest, ADragOntoAColumnMovesTheRunAndItsUndoTurnsTheUncoveredCardDownAgain) {
    ClearTable();
    FillColumnsExcept({0, 1});
    // A red queen with a black jack on it forms a run that a black king accepts, and the face-down
    // four beneath is what the move uncovers.
    CardView* hidden = Lay(0, D, 4, false);
    CardView* queen = Lay(0, H, 12);
    CardView* jack = Lay(0, C, 11);
    CardView* king = Lay(1, S, 13);
    Settle();
    const Engine::Vector3 queenStart = queen->transform()->position();
    // The jack covers the queen's middle: the finger takes the queen by its top.
    DragFinger(ScreenOf(queenStart + Engine::Vector3{0, 0.9f, 0}), ScreenOf(king));
    run.RunFor(0.3);
    EXPECT_EQ(table.columns[1]->GetAllCards(), (std::vector<CardView*>{king, queen, jack}));
    EXPECT_FALSE(hidden->IsShowingReverse());
    EXPECT_EQ(table.manager->GetPoints(), 30);

    // The undo has to reverse three things together: the run's place, the turned card and the 30
    // points.
    Undo();
    run.RunFor(0.5);
    EXPECT_EQ(table.columns[0]->GetAllCards(), (std::vector<CardView*>{hidden, queen, jack}));
    EXPECT_TRUE(hidden->IsShowingReverse());
    EXPECT_EQ(table.manager->GetPoints(), 0);
    // Only x and y are held to the starting point; the depth is expected to be 0 whatever it was
    // before the drag.
    EXPECT_EQ(queen->transform()->position(), (Engine::Vector3{queenStart.x, queenStart.y, 0}));
}

TEST_F(BoardTest, UndoOfADrawOfThreePutsTheCardsBackOnTheStockInTheirOrder) {
    const std::vector<PokerCard> before = table.deck->GetCards();
    ASSERT_EQ(before.size(), 24u);
    TapFinger(ScreenOf(table.deck->transform()->position()));
    run.RunFor(0.5);
    ASSERT_EQ(table.waste->GetAmountOfCards(), 3);
    // Cards leave the stock from its front, so the third one drawn, before[2], ends on top of the
    // waste.
    EXPECT_EQ(table.waste->GetAllCards().back()->GetCard(), before[2]);
    EXPECT_TRUE(table.hud->_rollBackButton->interactable());

    TapUndo();
    run.RunFor(0.5);
    EXPECT_EQ(table.deck->GetCards(), before);
    EXPECT_EQ(table.waste->GetAmountOfCards(), 0);
    EXPECT_EQ(table.manager->GetPoints(), 0);
    // The button is off until the next action, so a second tap does nothing.
    TapUndo();
    run.RunFor(0.5);
    EXPECT_EQ(table.deck->GetCards(), before);
}

TEST_F(BoardTest, UndoOfARecycleRestoresTheWasteThePointsAndAFreeRecycle) {
    // Eight draws of three empty the 24-card stock, and the half second after each lets its
    // animation end before the next.
    for (int i = 0; i < 8; ++i) {
        table.deck->DrawCards();
        run.RunFor(0.5);
    }
    ASSERT_EQ(table.deck->GetAmountOfCards(), 0);
    std::vector<PokerCard> waste;
    // Cards are noted rather than their views, so the comparison holds even if the undo shows them
    // on different views.
    for (const CardView* view : table.waste->GetAllCards()) waste.push_back(view->GetCard());
    ASSERT_EQ(waste.size(), 24u);
    const int freeBefore = table.manager->GetFreeDrawsRemaining();

    table.deck->PutAllGraveyardCardsOnDeck();
    run.RunFor(0.5);
    EXPECT_EQ(table.deck->GetAmountOfCards(), 24);
    EXPECT_EQ(table.manager->GetFreeDrawsRemaining(), freeBefore - 1);
    EXPECT_EQ(board->LastUserAction().type, UserActionType::PutGraveyardOnDeck);

    Undo();
    run.RunFor(0.6);
    std::vector<PokerCard> back;
    for (const CardView* view : table.waste->GetAllCards()) back.push_back(view->GetCard());
    EXPECT_EQ(back, waste);
    EXPECT_EQ(table.deck->GetAmountOfCards(), 0);
    EXPECT_EQ(table.manager->GetFreeDrawsRemaining(), freeBefore);
    // After the undo, as after a draw, the top card of the waste can be taken and the one at the
    // bottom cannot.
    EXPECT_TRUE(table.waste->GetAllCards().back()->IsInteractable());
    EXPECT_FALSE(table.waste->GetAllCards().front()->IsInteractable());
}

TEST_F(BoardTest, AnUndoDuringThePreviousUndosWaitIsIgnored) {
    table.deck->DrawCards();
    run.RunFor(0.5);
    table.deck->DrawCards();
    run.RunFor(0.5);
    // Two draws of three take the stock from 24 to 18.
    ASSERT_EQ(table.deck->GetAmountOfCards(), 18);
    Undo();
    run.Step();
    EXPECT_TRUE(table.manager->ForceFinishAnimations);
    Undo();
    run.RunFor(0.5);
    EXPECT_FALSE(table.manager->ForceFinishAnimations);
    // One undo gives 18 + 3 = 21. Had the second been obeyed, the stock would be back at 24 and
    // the waste empty.
    EXPECT_EQ(table.deck->GetAmountOfCards(), 21);
    EXPECT_EQ(table.waste->GetAmountOfCards(), 3);
}

// Every suit home up to the jack but the spades (up to 10), the queens and kings in pairs in four
// columns, the jack of spades on the waste: its tap starts the automatic finish.
TEST_F(BoardTest, TheAutomaticFinishPlacesEveryCardThenTheTableDancesAndTheMatchEnds) {
    ClearTable();
    // The foundations get 11 + 11 + 10 + 11 = 43 cards; with eight in the columns and the jack,
    // that makes the full 52. Each king lies under a queen of the other colour, so every queen has
    // to leave before the king below it.
    Fill(0, H, 11);
    Fill(1, D, 11);
    Fill(2, S, 10);
    Fill(3, C, 11);
    Lay(0, S, 13);
    Lay(0, H, 12);
    Lay(1, H, 13);
    Lay(1, S, 12);
    Lay(2, D, 13);
    Lay(2, C, 12);
    Lay(3, C, 13);
    Lay(3, D, 12);
    CardView* jack = OnWaste(S, 11);
    Settle();
    auto* dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>();
    ASSERT_NE(dispatcher, nullptr);
    std::vector<std::string> notices;
    dispatcher->AddListener<std::string>("TUTORIAL", [&](const std::string& n) { notices.push_back(n); });

    board->OnCardHasBeenClicked(jack, table.waste);
    EXPECT_TRUE(board->IsAutoFinishing());
    EXPECT_TRUE(!table.hud->IsTimeRunning());
    run.RunFor(1.0);
    // The board counts as finished once all cards are home, while the manager ends the match only
    // after the pause that follows.
    EXPECT_TRUE(board->IsGameFinished());
    // 40 for the jack from the waste, 10 for each queen and king.
    EXPECT_EQ(table.manager->GetPoints(), 40 + 8 * 10);
    EXPECT_FALSE(table.manager->IsGameFinished());
    // The results come 2 s after the last card.
    run.RunFor(1.3);
    EXPECT_TRUE(table.manager->IsGameFinished());
    EXPECT_TRUE(table.results->gameObject()->activeSelf());
    // The final score must reach the platform exactly once and agree with the total on the results
    // screen.
    ASSERT_EQ(platform->finalScores.size(), 1u);
    EXPECT_EQ(platform->finalScores[0], static_cast<float>(table.results->TotalPoints()));
    EXPECT_NE(std::find(notices.begin(), notices.end(), "FINISH"), notices.end());

    // The dance: kings first, 0.2 s apart, each card falling off the bottom of the table.
    run.RunFor(52 * 0.2 + 3.5);
    // Cards are counted through the foundations, which keep them in their lists during the dance.
    int gone = 0;
    for (auto* foundation : table.foundations)
        for (const CardView* card : foundation->GetAllCards())
            if (card->transform()->position().y < -5.0f - Solitaire::TableLayout::CARD_HEIGHT) ++gone;
    EXPECT_EQ(gone, 52);
}

TEST_F(BoardTest, ThePlayersOwnFiftySecondCardStopsTheClockAndEndsTheMatchTwoSecondsLater) {
    ClearTable();
    // 13 + 13 + 13 + 12 = 51 cards are home, so the king on the waste is the last one.
    Fill(0, H, 13);
    Fill(1, D, 13);
    Fill(2, S, 13);
    Fill(3, C, 12);
    CardView* king = OnWaste(C, 13);
    Settle();
    // The clock has to be running before the tap, otherwise finding it stopped afterwards would
    // prove nothing.
    table.manager->OnUserStartedMovingCard();
    run.Steps(2);
    ASSERT_FALSE(!table.hud->IsTimeRunning());
    board->OnCardHasBeenClicked(king, table.waste);
    EXPECT_TRUE(!table.hud->IsTimeRunning());
    EXPECT_TRUE(board->IsGameFinished());
    // The dance begins at once with the kings; this one is the fourth, 0.2 + 3 x 0.2 s in.
    run.RunFor(1.1);
    // By the dance's timing this king starts 0.8 s in, so at 1.1 s it has moved for 0.3 s and is
    // still above its row: the cards rise before they fall.
    EXPECT_GT(king->transform()->position().y, Solitaire::TableLayout::TOP_ROW_Y + 0.1f);
    // This makes 1.9 s and the step after it 2.1 s, which pins the end of the match to two seconds
    // within a tenth.
    run.RunFor(0.8);
    EXPECT_FALSE(table.manager->IsGameFinished());
    run.RunFor(0.2);
    EXPECT_TRUE(table.manager->IsGameFinished());
    EXPECT_TRUE(table.results->gameObject()->activeSelf());
}

}  // namespace
