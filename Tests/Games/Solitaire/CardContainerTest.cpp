/*
 * Tests the piles one at a time, without a dealt table: which cards a column or foundation
 * accepts, where a card is placed, and how cards pass between piles and back on an undo. The
 * fixture supplies a fake match and a playing area, and each test makes its piles and cards by
 * hand. Piles refer to the match for shared settings, above all the manager's flag that finishes
 * animations at once; with it set, results can be read immediately, and without it the test must
 * run frames first. A second fixture adds the waste with its three visible slots.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/CustomMask.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Tests/Games/Solitaire/SolitaireFakes.h"
#include "Tests/Support/FrameRunner.h"

using Solitaire::CardContainerCompleted;
using Solitaire::CardContainerGame;
using Solitaire::CardView;
using Solitaire::GraveyardController;
using Solitaire::PokerCard;
using Solitaire::PokerSuit;

namespace {

constexpr PokerSuit H = PokerSuit::HEARTS;
constexpr PokerSuit D = PokerSuit::DIAMONDS;
constexpr PokerSuit S = PokerSuit::SPADES;
constexpr PokerSuit C = PokerSuit::CLOVER;

// A table on fakes: the match, its playing area, and card views made face down as the board makes them.
class CardContainerTest : public ::testing::Test {
protected:
    // The resolution comes first because a column's spacing depends on the screen ratio. The
    // playing area is handed to the fake board since a king on an empty column is parented to it.
    void SetUp() override {
        Engine::Screen::SetResolution(1920, 1080);
        area = Engine::GameObject::Create("PlayingArea");
        match = std::make_unique<Tests::MatchOnFakes>();
        match->board.area = area->transform();
    }
    void TearDown() override { match.reset(); }

    // The view starts under the playing area and belongs to no pile until one of them adds it.
    CardView* Card(PokerSuit suit, int number, bool faceUp = true) {
        auto* view = Engine::GameObject::Create("Card", area->transform())->AddComponent<CardView>();
        view->SetCard(PokerCard::CreateCard(suit, number));
        view->SetShowReverse(!faceUp);
        return view;
    }
    template <class Pile>
    Pile* MakePile(const char* name, Engine::Vector3 at) {
        // The position is set before the pile component is added, so the component is never
        // attached to an object that is still at the wrong place.
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<Pile>();
    }

    // Declared first, so it exists before SetUp creates any object and is destroyed after the
    // other members.
    Tests::FrameRunner run;
    Engine::GameObject* area = nullptr;
    std::unique_ptr<Tests::MatchOnFakes> match;
};

TEST_F(CardContainerTest, AColumnTakesAKingWhenEmptyElseTheNextLowerCardOfTheOtherColour) {
    auto* column = MakePile<CardContainerGame>("Column", {0, 0, 0});
    struct Case {
        const char* name;
        std::vector<std::pair<PokerSuit, int>> column;
        std::pair<PokerSuit, int> card;
        bool accepted;
    };
    // The cases cover both halves of the rule separately: right number with the wrong colour, and
    // right colour with the wrong number.
    const Case cases[] = {
        {"empty takes a king", {}, {S, 13}, true},
        {"empty refuses a queen", {}, {H, 12}, false},
        {"a red queen on a black king", {{S, 13}}, {H, 12}, true},
        {"a red queen on a black king of clover", {{C, 13}}, {D, 12}, true},
        {"a red queen on a red king", {{D, 13}}, {H, 12}, false},
        {"a black jack on a red queen", {{H, 12}}, {C, 11}, true},
        {"two lower is refused", {{H, 12}}, {C, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One column serves all cases, so the cards of the previous one have to go first.
        column->Empty();
        // Initial cards are added without the acceptance rule, which is how a case can begin with
        // a lone queen that an empty column would refuse.
        for (auto [suit, number] : c.column) column->AddInitialCard(Card(suit, number));
        EXPECT_EQ(column->CanAcceptThisCard(Card(c.card.first, c.card.second)), c.accepted);
    }
    // A column also refuses a card that it already holds.
    CardView* held = Card(S, 13);
    column->Empty();
    column->AddCard(held);
    EXPECT_FALSE(column->CanAcceptThisCard(held));
}

TEST_F(CardContainerTest, AFoundationTakesAnAceWhenEmptyElseTheNextCardOfItsSuitWithNothingOnIt) {
    auto* foundation = MakePile<CardContainerCompleted>("Foundation", {5, 5, 0});
    EXPECT_TRUE(foundation->CanAcceptThisCard(Card(S, 1)));
    EXPECT_FALSE(foundation->CanAcceptThisCard(Card(S, 2)));
    foundation->AddCard(Card(S, 1));
    EXPECT_TRUE(foundation->IsAcePlaced());
    EXPECT_TRUE(foundation->CanAcceptThisCard(Card(S, 2)));
    // The two of another suit and the three of the same suit fail for different reasons: one has
    // the wrong suit, the other skips a number.
    EXPECT_FALSE(foundation->CanAcceptThisCard(Card(C, 2)));
    EXPECT_FALSE(foundation->CanAcceptThisCard(Card(S, 3)));
    CardView* two = Card(S, 2);
    // The two of spades would be next in line, but it now carries another card, and a foundation
    // takes cards one at a time.
    Card(H, 1)->transform()->SetParent(two->transform());
    EXPECT_FALSE(foundation->CanAcceptThisCard(two));
}

TEST_F(CardContainerTest, AColumnStepsDownPointTwoAfterABackAndPointSixFourAfterAFace) {
    auto* column = MakePile<CardContainerGame>("Column", {2, 4, 0});
    const float ratio = 1080.0f / 1920.0f;
    // The ratio is height over width, 0.5625 here. The steps are divided by it, so a wrong ratio
    // would shift the distances expected below.
    ASSERT_FLOAT_EQ(column->ScreenRatio(), ratio);
    for (int i = 0; i < 3; ++i) column->AddInitialCard(Card(C, 2 + i, false));
    column->AddInitialCard(Card(H, 9));
    const Engine::Vector3 next = column->CalculateNextPositionForCard(false);
    EXPECT_FLOAT_EQ(next.x, 2);
    // Three backs and one face add up to 0.6 + 0.64 = 1.24; divided by 0.5625 that is about 2.204,
    // so the next card lies at about y = 1.796.
    EXPECT_NEAR(next.y, 4 - (3 * 0.2f + 0.64f) / ratio, 1e-5);
    EXPECT_FLOAT_EQ(next.z, 0);
    // The undo about to turn the last card down steps it as a back.
    EXPECT_NEAR(column->CalculateNextPositionForCard(true).y, 4 - (4 * 0.2f) / ratio, 1e-5);
}

TEST_F(CardContainerTest, AMovedCardCarriesItsStackAndUncoversTheCardBeneath) {
    auto* from = MakePile<CardContainerGame>("From", {0, 0, 0});
    auto* to = MakePile<CardContainerGame>("To", {3, 0, 0});
    CardView* hidden = Card(D, 4, false);
    CardView* queen = Card(H, 12);
    CardView* jack = Card(S, 11);
    from->AddInitialCard(hidden);
    from->AddInitialCard(queen);
    from->AddInitialCard(jack);
    // Hangs each card from the one before it. The move below passes only the queen, and the jack
    // goes along because it is attached to her.
    from->AdaptCardsHierarchyAfterInitialAnimation();
    CardView* king = Card(C, 13);
    to->AddInitialCard(king);

    auto* dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    // The manager needs a dispatcher for the notice that a move sends; the listener collects the
    // notices to be counted at the end.
    match->manager->_dispatcher = dispatcher;
    std::vector<std::string> notices;
    dispatcher->AddListener<std::string>("TUTORIAL",
                                         [&](const std::string& name) { notices.push_back(name); });

    ASSERT_TRUE(to->CanAcceptThisCard(queen));
    // A single call does the whole transfer: the queen and jack join the new column, leave the old
    // one, and the card they covered is turned up.
    to->AddCard(queen);
    run.RunFor(0.2);  // the move and the uncovering flip play out
    EXPECT_EQ(to->GetAllCards(), (std::vector<CardView*>{king, queen, jack}));
    EXPECT_EQ(from->GetAllCards(), std::vector<CardView*>{hidden});
    EXPECT_FALSE(hidden->IsShowingReverse());
    EXPECT_EQ(jack->GetContainerOrigin(), to);
    // The run is attached to the king it landed on and keeps its own inner link, so a later drag
    // of the king would take all three.
    EXPECT_EQ(queen->transform()->parent(), king->transform());
    EXPECT_EQ(jack->transform()->parent(), queen->transform());
    EXPECT_TRUE(from->IsOnlyOneCardFlipped());
    // One notice for the whole run, naming the card that was moved as number and suit; the jack
    // that follows sends none.
    EXPECT_EQ(notices, std::vector<std::string>{"12 HEARTS"});

    // The undo turns the uncovered card down again and lays the run back on it.
    from->HideLastCardAndAddForRollback(queen);
    run.RunFor(0.2);
    EXPECT_TRUE(hidden->IsShowingReverse());
    EXPECT_EQ(from->GetAllCards(), (std::vector<CardView*>{hidden, queen, jack}));
    EXPECT_EQ(to->GetAllCards(), std::vector<CardView*>{king});
    EXPECT_TRUE(from->HasAnyHiddenCard());
    // True for the queen, the lowest face-up card with a hidden one above it in the column. The
    // jack has the face-up queen above it, so it does not qualify.
    EXPECT_TRUE(from->IsLastVisibleCardAndHasUnrevealedCardAbove(queen));
    EXPECT_FALSE(from->IsLastVisibleCardAndHasUnrevealedCardAbove(jack));
}

TEST_F(CardContainerTest, AKingOnAnEmptyColumnLiesUnderThePlayingArea) {
    auto* column = MakePile<CardContainerGame>("Column", {0, 0, 0});
    auto* other = MakePile<CardContainerGame>("Other", {0, 0, 0});
    CardView* king = Card(S, 13);
    Engine::GameObject::Create("Holder")->transform();
    // Cards are created under the playing area, so the king is moved elsewhere first; otherwise
    // the parent check would pass even if adding it changed nothing.
    king->transform()->SetParent(other->transform());
    column->AddCard(king);
    EXPECT_EQ(king->transform()->parent(), area->transform());
    EXPECT_EQ(king->GetContainerOrigin(), column);
}

// The slots of the waste, the top one on the right.
const Engine::Vector3 SLOTS[3] = {{10, 0, 0}, {11, 0, 0}, {12, 0, 0}};

// Sets up the waste with animations finished at once, so most tests can read slots and visibility
// right after a draw, without running any frames.
class GraveyardTest : public CardContainerTest {
protected:
    void SetUp() override {
        CardContainerTest::SetUp();
        waste = MakePile<GraveyardController>("Waste", {10, 0, 0});
        for (int i = 0; i < 3; ++i) waste->_containers[static_cast<std::size_t>(i)] = SLOTS[i];
        match->manager->ForceFinishAnimations = true;
    }
    // Sends face-down clovers numbered upwards from the given start. They are returned in drawing
    // order, so the last one is the new top of the waste.
    std::vector<CardView*> Draw(int count, int from) {
        std::vector<CardView*> cards;
        for (int i = 0; i < count; ++i) cards.push_back(Card(C, from + i, false));
        waste->SendDrawedCardsToGraveyard(cards);
        return cards;
    }
    // Compares x alone and exactly, so a card still on its way between slots gives -1.
    int SlotOf(const CardView* card) const {
        for (int i = 0; i < 3; ++i)
            if (card->transform()->position().x == SLOTS[i].x) return i;
        return -1;
    }
    GraveyardController* waste = nullptr;
};

TEST_F(GraveyardTest, DrawingThreeOntoFiveHidesAllFiveAndFansTheNewThree) {
    std::vector<CardView*> old = Draw(3, 1);
    std::vector<CardView*> more = Draw(2, 4);
    old.insert(old.end(), more.begin(), more.end());
    ASSERT_EQ(waste->GetAmountOfCards(), 5);

    std::vector<CardView*> drawn = Draw(3, 6);
    // Three new cards fill all three slots, so none of the older five may stay visible.
    for (CardView* card : old) EXPECT_FALSE(card->gameObject()->activeSelf()) << card->gameObject()->name();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(drawn[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
        EXPECT_FALSE(drawn[static_cast<std::size_t>(i)]->IsShowingReverse());
        EXPECT_EQ(SlotOf(drawn[static_cast<std::size_t>(i)]), i);
        EXPECT_EQ(drawn[static_cast<std::size_t>(i)]->IsInteractable(), i == 2);
    }
}

TEST_F(GraveyardTest, DrawingOneOntoFiveKeepsTheOldTopTwoBesideIt) {
    std::vector<CardView*> old = Draw(3, 1);
    std::vector<CardView*> more = Draw(2, 4);
    old.insert(old.end(), more.begin(), more.end());
    CardView* drawn = Draw(1, 6)[0];
    // Three cards show at a time: the old fourth and fifth shift to the left and middle slots, the
    // new card takes the right one, and the first three are hidden.
    EXPECT_EQ(SlotOf(old[3]), 0);
    EXPECT_EQ(SlotOf(old[4]), 1);
    EXPECT_EQ(SlotOf(drawn), 2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(old[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
    EXPECT_TRUE(drawn->IsInteractable());
    // The former top card stays visible but must give up its touch, because only the top of the
    // waste may be played.
    EXPECT_FALSE(old[4]->IsInteractable());
}

TEST_F(GraveyardTest, UnforcedTheOldCardsFadeForAFifthOfASecondAndTheNewOnesLandApart) {
    std::vector<CardView*> old = Draw(3, 1);
    // Switched off only now, so the first three cards are already in place and just the second
    // draw is animated.
    match->manager->ForceFinishAnimations = false;
    std::vector<CardView*> drawn = Draw(3, 4);
    // The first new card joins the list at once, making 3 + 1 = 4. The other two follow one at a
    // time, as the counts of 5 and 6 further down show.
    EXPECT_EQ(waste->GetAmountOfCards(), 4);
    EXPECT_TRUE(drawn[1]->IsShowingReverse());
    run.RunFor(0.1);
    // The first new card has turned its face up by the middle of its flip.
    EXPECT_FALSE(drawn[0]->IsShowingReverse());
    // Halfway through their fade the old cards are still active; they are switched off once it has
    // ended.
    EXPECT_TRUE(old[0]->gameObject()->activeSelf());
    EXPECT_EQ(waste->GetAmountOfCards(), 5);
    run.RunFor(0.2);
    EXPECT_EQ(waste->GetAmountOfCards(), 6);
    for (CardView* card : old) EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_TRUE(drawn[2]->IsInteractable());
    EXPECT_FALSE(drawn[0]->IsInteractable());
}

TEST_F(GraveyardTest, TakingTheTopOfFourLaysTheRemainingThreeOutAgain) {
    std::vector<CardView*> cards = Draw(3, 1);
    cards.push_back(Draw(1, 4)[0]);
    auto* column = MakePile<CardContainerGame>("Column", {0, 0, 0});
    // The four of clover goes onto a red five.
    column->AddInitialCard(Card(H, 5));
    // Adding the card to the column also takes it off the waste, which then lays itself out again.
    column->AddCard(cards[3]);
    EXPECT_EQ(waste->GetAmountOfCards(), 3);
    for (int i = 0; i < 3; ++i) {
        // The first card was hidden while four were on the waste, so this also checks that it is
        // shown again.
        EXPECT_TRUE(cards[static_cast<std::size_t>(i)]->gameObject()->activeSelf());
        EXPECT_EQ(SlotOf(cards[static_cast<std::size_t>(i)]), i);
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->IsInteractable(), i == 2);
    }
}

TEST_F(GraveyardTest, TheUndoOfADrawTakesTheTopCardsTopFirstAndAMoveUndoLaysTheCardBackOnTop) {
    std::vector<CardView*> cards = Draw(3, 1);
    std::vector<CardView*> taken = waste->TakeLastCardsForRollback(2);
    // Top first means the reverse of the drawing order: the third card, then the second.
    EXPECT_EQ(taken, (std::vector<CardView*>{cards[2], cards[1]}));
    EXPECT_EQ(waste->GetAmountOfCards(), 1);

    // A card that had gone from the waste to a column comes back on top.
    auto* column = MakePile<CardContainerGame>("Column", {0, 0, 0});
    column->AddInitialCard(Card(D, 3));
    column->AddCard(cards[1]);
    ASSERT_EQ(cards[1]->GetContainerOrigin(), column);
    // The undo removes the card from the column as well, which is why the column is left with just
    // its three.
    waste->AddCardForRollback(cards[1]);
    EXPECT_EQ(waste->GetAllCards(), (std::vector<CardView*>{cards[0], cards[1]}));
    EXPECT_EQ(column->GetAllCards().size(), 1u);
    // Two cards on the waste fill the slots from the left, so the top one lies in slot 1 and slot
    // 2 stays free.
    EXPECT_EQ(SlotOf(cards[1]), 1);
    EXPECT_TRUE(cards[1]->IsInteractable());
    EXPECT_FALSE(cards[0]->IsInteractable());
}

TEST_F(GraveyardTest, AnUndoneRecycleLaysTheCardsBackAndHidesAllButTheTopThree) {
    std::vector<CardView*> cards;
    for (int i = 0; i < 6; ++i) cards.push_back(Card(D, 1 + i, false));
    // The animated path is tested here, so the cards need the 0.4 s that follow before their
    // places can be read.
    match->manager->ForceFinishAnimations = false;
    waste->SendAllCardsToGraveyardForRollback(cards);
    run.RunFor(0.4);
    // The order handed in is kept, with the first card at the bottom of the waste and the last on
    // top.
    EXPECT_EQ(waste->GetAllCards(), cards);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->gameObject()->activeSelf(), i >= 3);
        EXPECT_EQ(cards[static_cast<std::size_t>(i)]->IsInteractable(), i == 5);
    }
    EXPECT_EQ(SlotOf(cards[5]), 2);
    // Taking all cards includes the three hidden ones and leaves the waste empty.
    EXPECT_EQ(waste->TakeAllCards().size(), 6u);
    EXPECT_EQ(waste->GetAmountOfCards(), 0);
}

TEST_F(CardContainerTest, AFoundationFlashesItsBrightImageAfterACardArrives) {
    auto* foundation = MakePile<CardContainerCompleted>("Foundation", {5, 5, 0});
    Engine::GameObject* bright = Engine::GameObject::Create("Bright");
    foundation->m_cardBright = bright->AddComponent<Engine::Image>();
    // Switched off by the test, so that finding it active later can only come from the arrival of
    // the card.
    bright->SetActive(false);
    foundation->AddCard(Card(H, 1));
    // Nothing shows at 0.29 s, the image is lit at 0.39 s and dark again by 1.39 s, which brackets
    // both the delay and the length of the flash.
    run.RunFor(0.29);
    EXPECT_FALSE(bright->activeSelf());
    run.RunFor(0.1);
    EXPECT_TRUE(bright->activeSelf());
    run.RunFor(1.0);
    EXPECT_FALSE(bright->activeSelf());
}

// The mask changes a setting on a material of its own. The plain image hands back the -1 passed
// in, so the material it uses is left without that setting.
TEST(CustomMaskTest, DrawsWithItsOwnMaterialWhereTheStencilIsAbsent) {
    Tests::FrameRunner run;
    auto* mask = Engine::GameObject::Create("Mask")->AddComponent<Solitaire::CustomMask>();
    auto* plain = Engine::GameObject::Create("Plain")->AddComponent<Engine::Image>();
    EXPECT_EQ(mask->GetMaterialFloat("_StencilComp"), 6.0f);
    EXPECT_NE(mask->material(), plain->material());
    EXPECT_EQ(plain->GetMaterialFloat("_StencilComp", -1), -1);
}

}  // namespace
