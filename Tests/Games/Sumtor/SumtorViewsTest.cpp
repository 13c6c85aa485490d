// The twenty-one game's card animations, score badges and points counter on the manual clock.
#include <gtest/gtest.h>

#include "Engine/Core/Screen.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/PointsImageAnimationController.h"
#include "Tests/Games/Sumtor/SumtorTable.h"

namespace {

using Sumtor::CardView;
using Sumtor::PointsImageAnimationController;
using Tests::PokerCard;
using Tests::PokerSuit;

// Also finds a badge that is still waiting out its delay and shows no text yet. Finished badges
// leave the board, so tests fetch the list again after a longer wait rather than keep old
// pointers.
std::vector<PointsImageAnimationController*> Badges(Tests::SumtorTable& table) {
    return table.board->gameObject()->GetComponentsInChildren<PointsImageAnimationController>(true);
}

TEST(SumtorViewsTest, TheFlightLandsExactlyOnItsTargetAndHoldsInputWhileItRuns) {
    Tests::SumtorTable table;
    CardView* card = table.current->GetCard();
    table.columns[1]->Tap();
    // Both marks are set by the tap itself, before any frame has run, so a second tap in the same
    // frame already meets them.
    EXPECT_TRUE(table.manager->IsAnyAnimationPlaying());
    EXPECT_TRUE(table.board->AnyCardInMovement);
    table.run.Step();
    const Engine::Vector3 halfway = card->transform()->position();
    // Columns count from 0 here, and index 1 lies at x = 3. After one frame the card has to be
    // strictly between 0 and 3: it has started but has not jumped.
    EXPECT_GT(halfway.x, 0.0f);
    EXPECT_LT(halfway.x, 3.0f);
    table.Settle();
    // Compared without a tolerance: the flight has to end by taking the target's own position, as
    // adding up steps could leave a small remainder.
    EXPECT_EQ(card->transform()->position().x, 3.0f);
    EXPECT_FALSE(table.board->AnyCardInMovement);
}

TEST(SumtorViewsTest, TheTurnOverChangesSidesHalfwayAndTheShakeComesBack) {
    Tests::SumtorTable table;
    CardView* card = table.drawing->GetTopCard();
    ASSERT_TRUE(card->IsShowingReverse());
    card->FlipCard();
    // The card still shows its back at 0.05 s and its face at 0.15 s, so the sides change between
    // the two while the turn goes on.
    table.run.Step(0.05);
    EXPECT_TRUE(card->IsShowingReverse());
    EXPECT_TRUE(table.manager->IsAnyAnimationPlaying());
    table.run.Step(0.05);
    table.run.Step(0.05);
    EXPECT_FALSE(card->IsShowingReverse());
    table.Settle();
    EXPECT_FALSE(table.manager->IsAnyAnimationPlaying());

    CardView* shown = table.current->GetCard();
    const Engine::Vector3 start = shown->transform()->position();
    shown->DoErrorAnimation();
    table.run.Steps(6);
    EXPECT_NE(shown->transform()->position().x, start.x);
    table.Settle();
    // The shake moves the card away and must bring it back to the exact start, or repeated shakes
    // would make it drift from its place.
    EXPECT_EQ(shown->transform()->position().x, start.x);
    EXPECT_EQ(shown->transform()->position().y, start.y);
}

TEST(SumtorViewsTest, TheFallTakesTheCardBelowTheScreenAndSwitchesItsImageOff) {
    Tests::SumtorTable table;
    // The resolution is shared by all tests in the process, so it is kept here and put back at the
    // end.
    const int width = Engine::Screen::width(), height = Engine::Screen::height();
    Engine::Screen::SetResolution(1080, 1920);
    CardView* card = table.drawing->GetTopCard();
    const Engine::Vector3 start = card->transform()->position();
    card->MoveBottomRotating();
    // The card counts as discarded as soon as the fall begins, not when it ends, so it takes no
    // taps on the way down.
    EXPECT_TRUE(card->IsDiscarded());
    EXPECT_FALSE(card->IsInteractable());
    table.Settle();
    // Down by 16 / (height / width), sideways by at most 4 / that.
    const float a = 1920.0f / 1080.0f;
    // On this 1080x1920 screen a is about 1.778, so the card falls 16 / 1.778 = 9 units and drifts
    // at most 4 / 1.778 = 2.25 to either side.
    EXPECT_NEAR(card->transform()->position().y, start.y - 16.0f / a, 1e-3);
    EXPECT_LE(std::abs(card->transform()->position().x - start.x), 4.0f / a + 1e-3f);
    Engine::Screen::SetResolution(width, height);
}

TEST(SumtorViewsTest, ABlackJackMakingTwentyOneOnTheX2ColumnShowsTwoBadgesHalfASecondApart) {
    // Five and six on the x2 column, then the black jack: wild and twenty-one.
    Tests::SumtorTable table(
        {PokerCard(PokerSuit::HEARTS, 5), PokerCard(PokerSuit::HEARTS, 6), PokerCard(PokerSuit::SPADES, 11)});
    table.board->SetGameMode("1");
    table.Place(3);
    table.Place(3);
    // Tapped directly, not through Place, so the test can stop at the first frame that has badges
    // and time their delays from there.
    table.columns[3]->Tap();
    table.run.StepUntil([&] { return !Badges(table).empty(); }, 200);
    std::vector<PointsImageAnimationController*> badges = Badges(table);
    ASSERT_EQ(badges.size(), 2u);
    EXPECT_EQ(badges[0]->_delay, 0.0f);
    EXPECT_EQ(badges[1]->_delay, 0.5f);
    // At 0.1 s the first badge, with no delay, shows its words and the second is still empty.
    // After the next run, at 0.6 s, the second one's 0.5 s are over.
    table.run.RunFor(0.1);
    EXPECT_EQ(badges[0]->ShownText(), "400");
    EXPECT_EQ(badges[0]->ShownCaption(), "WILD JACK");
    EXPECT_EQ(badges[1]->ShownText(), "");
    table.run.RunFor(0.5);
    EXPECT_EQ(badges[1]->ShownText(), "800");
    EXPECT_EQ(badges[1]->ShownCaption(), "TWENTY-ONE");
    // The badges send their points to the counter and go.
    table.run.RunFor(3);
    EXPECT_TRUE(Badges(table).empty());
    // 400 for the wild jack and 800 for the twenty-one, which earns 400 on the first column in the
    // undo test, make 1200. The manager's points, the shown target and the running counter must
    // all agree in the end.
    EXPECT_EQ(table.manager->GetPoints(), 1200);
    EXPECT_EQ(table.ui->DisplayPoints(), 1200);
    EXPECT_EQ(table.ui->CounterPoints(), 1200);
}

TEST(SumtorViewsTest, StreakBadgesNameTheirStreakAndASeventhShowsNone) {
    const std::pair<int, const char*> cases[] = {{1, nullptr}, {2, "GREAT STREAK"}, {3, "SUPER STREAK"},
                                                 {4, "MEGA STREAK"}, {5, "MONSTER STREAK"}, {6, "CRAZY STREAK"},
                                                 {7, nullptr}};
    for (const auto& [streak, words] : cases) {
        // A new table for each case, so no badge of the streak before is counted.
        Tests::SumtorTable table;
        table.ui->ShowPointsCompletionAnimation({0, 0, 0}, false, true, false, streak, false);
        table.run.Step();
        // Any streak above 1 starts with a second badge, the seventh too. That one has no words to
        // show and is gone again by 0.6 s, once the delay is over, which leaves one.
        const std::size_t expected = streak > 1 ? 2u : 1u;
        ASSERT_EQ(Badges(table).size(), expected) << streak;
        table.run.RunFor(0.6);
        std::vector<PointsImageAnimationController*> badges = Badges(table);
        if (words) {
            ASSERT_EQ(badges.size(), 2u) << streak;
            EXPECT_EQ(badges[1]->ShownCaption(), words);
            EXPECT_EQ(badges[1]->ShownText(), std::to_string(Sumtor::GameManager::StreakBonus(streak)));
        } else if (streak == 7) {
            // Nothing to show: the badge goes at once.
            EXPECT_EQ(badges.size(), 1u);
        }
    }
}

TEST(SumtorViewsTest, TheCounterClosesATenthOfTheGapPerFrameBehindAGreenFlyingLabel) {
    Tests::SumtorTable table;
    table.ui->AddPointsTextAnimation(0, {});
    EXPECT_EQ(table.ui->DisplayPoints(), 0);
    table.ui->AddPointsTextAnimation(1000, {});
    table.run.Step();
    // The target jumps to the full sum at once; the counter follows it frame by frame. The first
    // frame adds a tenth of 1000, giving 100, and the second a tenth of the remaining 900, giving
    // 190.
    EXPECT_EQ(table.ui->DisplayPoints(), 1000);
    EXPECT_EQ(table.ui->DifferenceText(), "+1000");
    EXPECT_GT(table.ui->DifferenceColor().g, table.ui->DifferenceColor().r);
    EXPECT_EQ(table.ui->CounterPoints(), 100);
    table.run.Step();
    EXPECT_EQ(table.ui->CounterPoints(), 190);
    table.run.RunFor(2);
    // Tenths of the gap alone would come near 1000 without reaching it, so the exact value means
    // the counter closes the last bit by itself.
    EXPECT_EQ(table.ui->CounterPoints(), 1000);
    EXPECT_EQ(table.ui->DifferenceColor().a, 0.0f);
}

TEST(SumtorViewsTest, UndoingACompletionDeletesTheBadgesAndRunsTheCounterDownInRed) {
    // Ace, ace, nine: twenty-one on the third placement.
    Tests::SumtorTable table({PokerCard(PokerSuit::HEARTS, 1), PokerCard(PokerSuit::DIAMONDS, 1),
                              PokerCard(PokerSuit::HEARTS, 9)});
    table.Place(0);
    table.Place(0);
    table.columns[0]->Tap();
    table.run.StepUntil([&] { return !Badges(table).empty(); }, 200);
    table.run.RunFor(1.5);
    ASSERT_EQ(table.ui->CounterPoints(), 400);
    // The badges of the real twenty-one may be gone by now, so new ones are put up for the undo to
    // delete. They add no points of their own in that time: the undo takes back just 400.
    table.ui->ShowPointsCompletionAnimation({0, 0, 0}, true, true, true, 3, false);
    table.run.Step();
    ASSERT_FALSE(Badges(table).empty());
    table.ui->OnRollBackButtonTapped();
    table.run.Steps(2);
    EXPECT_TRUE(Badges(table).empty());
    EXPECT_EQ(table.manager->GetPoints(), 0);
    EXPECT_EQ(table.ui->DifferenceText(), "-400");
    EXPECT_GT(table.ui->DifferenceColor().r, table.ui->DifferenceColor().g);
    table.run.RunFor(2);
    EXPECT_EQ(table.ui->CounterPoints(), 0);
}

TEST(SumtorViewsTest, ATapOnACardShakesItAndPlacesNothing) {
    Tests::SumtorTable table;
    CardView* card = table.current->GetCard();
    ASSERT_TRUE(card->IsInteractable());
    Engine::PointerEventData tap(nullptr);
    // The click goes straight to the card, not to a column. It starts the shake, and the card must
    // still be the current one when that is over.
    card->OnPointerClick(tap);
    EXPECT_TRUE(table.manager->IsAnyAnimationPlaying());
    table.Settle();
    EXPECT_EQ(table.current->GetCard(), card);
    EXPECT_EQ(table.columns[0]->GetAmountCards(), 0);
}

TEST(SumtorViewsTest, TheCardPlaceholderShowsRankAndSuitFaceUpAndNothingFaceDown) {
    Tests::FrameRunner run;
    Engine::GameObject* object = Engine::Instantiate(CardView::PlaceholderTemplate());
    CardView* view = object->GetComponent<CardView>();
    view->SetCard(PokerCard(PokerSuit::HEARTS, 12));
    // A new placeholder lies face down, so setting its card alone must not reveal the rank.
    // Turning it over shows "Q" for 12, while the object's name keeps the number.
    EXPECT_FALSE(view->_rankLabel.Get()->gameObject()->activeSelf());
    view->SetShowReverse(false);
    EXPECT_EQ(view->_rankLabel.Get()->text(), "Q");
    EXPECT_EQ(view->_suitLabel.Get()->text(), "\u2665");
    EXPECT_EQ(object->name(), "12 HEARTS");
    // The object was made outside any table, so the test removes it itself, at once and without
    // waiting for a frame.
    Engine::DestroyImmediate(object);
}

}  // namespace
