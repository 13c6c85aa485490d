/*
 * Runs the stock on a faked match, without a scene or a real table. A tap draws or recycles
 * through the fake board, which records the draws and counts the recycles, and the tests compare
 * those records with the stock's own cards, labels and running flights. Tests that depend on the
 * component having started step one frame before they touch it. The random seed, the random source
 * and the time scale are set through static calls, so they reach beyond the object under test.
 */
#include "Games/Solitaire/DeckController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Text.h"
#include "Games/Solitaire/CardView.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Games/Solitaire/SolitaireFakes.h"
#include "Tests/Support/FrameRunner.h"

using Solitaire::CardView;
using Solitaire::DeckController;
using Solitaire::PokerCard;
using Solitaire::PokerSuit;

namespace {

// A stock component with its labels, back and board wired by hand in place of a scene. The stock
// keeps a pointer to the board inside this struct, so the struct must stay where it was built for
// as long as the stock is used.
struct StockOnFakes {
    Tests::MatchOnFakes match;
    DeckController* stock = nullptr;
    Engine::Text* number = nullptr;
    Engine::Text* text = nullptr;
    Engine::GameObject* back = nullptr;

    StockOnFakes() {
        Engine::GameObject* object = Engine::GameObject::Create("Stock");
        // Stands away from the place where MakeView leaves its cards, so a returning card has a
        // way to fly.
        object->transform()->SetPosition({-5, 3, 0});
        stock = object->AddComponent<DeckController>();
        number = Engine::GameObject::Create("EmptyNumber")->AddComponent<Engine::Text>();
        text = Engine::GameObject::Create("EmptyText")->AddComponent<Engine::Text>();
        back = Engine::GameObject::Create("Back");
        stock->_emptyDeckNumber = number;
        stock->_emptyDeckText = text;
        stock->_cardReverse = back;
        stock->_board = &match.board;
    }

    void Tap() {
        // A click made with no event system behind it, handed straight to the stock's handler.
        Engine::PointerEventData pointer(nullptr);
        stock->OnPointerClick(pointer);
    }
};

// A bare card without the labels and image of the real template. The engine holds its object, and
// the stock destroys it once its flight home has ended.
CardView* MakeView(const PokerCard& card) {
    auto* view = Engine::GameObject::Create("Card")->AddComponent<CardView>();
    view->SetCard(card);
    return view;
}

// Turns cards into names such as "13 CLOVER", so that a failed comparison of two decks prints
// something readable.
std::vector<std::string> Names(const std::vector<PokerCard>& cards) {
    std::vector<std::string> names;
    for (const PokerCard& card : cards) names.push_back(card.GetCardName());
    return names;
}

TEST(DeckControllerTest, TheShuffleOfTheMatchUsesTheShippedSettingsAndTheSeed) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    VEDErire::ZuvRandom::InitState(555);
    fakes.stock->ShuffleCards();
    // The same seed again replays the same numbers. The two decks can agree only if the match
    // shuffles with one normal pass and takes no other number before it.
    VEDErire::ZuvRandom::InitState(555);
    EXPECT_EQ(Names(fakes.stock->GetCards()), Names(DeckController::NormalShuffle(1)));
}

TEST(DeckControllerTest, ATutorialStockDealsTheFixedDeckAfterStillDrawingTheShuffle) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    fakes.stock->IsTutorial = true;
    int draws = 0;
    // Counts the draws and answers with the lower bound, which leaves each card in its place. The
    // 52 draws are one full normal pass, whose result the fixed deck then replaces.
    Kits::VedErireAdapter::SetRandomSourceForTests([&draws](int min, int) {
        ++draws;
        return min;
    });
    fakes.stock->ShuffleCards();
    EXPECT_EQ(draws, 52);
    ASSERT_EQ(fakes.stock->GetAmountOfCards(), 52);
    EXPECT_EQ(fakes.stock->GetCards()[0].GetCardName(), "1 HEARTS");
    // In the unshuffled order index 7 would be "8 HEARTS", so this line tells the fixed deck from
    // a full deck left in order. The ace at index 0 would fit both.
    EXPECT_EQ(fakes.stock->GetCards()[7].GetCardName(), "2 HEARTS");
    // Replaces the stock a second time, now with the deal that has these kings at 38 and 51.
    fakes.stock->ShuffleLastKingCards();
    EXPECT_EQ(fakes.stock->GetCards()[51].GetCardName(), "13 CLOVER");
    EXPECT_EQ(fakes.stock->GetCards()[38].GetCardName(), "13 SPADES");
}

TEST(DeckControllerTest, ATapDrawsThreeThenWhatIsLeft) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    auto* dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    fakes.match.manager->_dispatcher = dispatcher;
    std::vector<std::string> notices;
    // Listening starts before the stock is drawn down by hand, so a notice sent by DrawTopCard
    // would show up in the list too.
    dispatcher->AddListener<std::string>("TUTORIAL",
                                         [&](const std::string& name) { notices.push_back(name); });
    fakes.stock->ShuffleCards();
    // Six cards left: three, then two after one more drawn by hand, then one.
    while (fakes.stock->GetAmountOfCards() > 6) fakes.stock->DrawTopCard();
    // Index 0 is the top of the stock. The card is copied before the tap takes it away.
    const PokerCard top = fakes.stock->GetCards()[0];
    fakes.Tap();
    ASSERT_EQ(fakes.match.board.draws.size(), 1u);
    EXPECT_EQ(fakes.match.board.draws[0].size(), 3u);
    EXPECT_EQ(fakes.match.board.draws[0][0], top);
    // Three cards are left after the first tap and two after this draw, so the next tap asks for
    // three and gets two.
    fakes.stock->DrawTopCard();
    fakes.Tap();
    EXPECT_EQ(fakes.match.board.draws[1].size(), 2u);
    EXPECT_EQ(fakes.stock->GetAmountOfCards(), 0);
    EXPECT_FALSE(fakes.back->activeSelf());
    // Two taps, two notices. The 47 cards drawn by hand left none.
    EXPECT_EQ(notices, (std::vector<std::string>{"DRAW", "DRAW"}));
}

TEST(DeckControllerTest, TheEmptyStockLabelCountsTheFreeRecyclesThenShowsTheCost) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    run.Step();
    // The label before any tap comes first, so the list holds one more entry than there are taps.
    std::vector<std::string> labels{fakes.number->text()};
    EXPECT_EQ(fakes.text->text(), Tests::PlatformEnglish("#GAMEPLAY_FREE_DRAWS"));
    // The fake board hands no cards back, so the stock stays empty and each tap is another
    // recycle: 3 turns to 2, then to 1, then to the cost of -15.
    for (int i = 0; i < 3; ++i) {
        fakes.Tap();
        labels.push_back(fakes.number->text());
        // One free recycle is left here, and the wording changes to the singular.
        if (i == 1) {
            EXPECT_EQ(fakes.text->text(), Tests::PlatformEnglish("#GAMEPLAY_FREE_DRAW"));
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1", "-15"}));
    EXPECT_EQ(fakes.text->text(), Tests::PlatformEnglish("#GAMEPLAY_POINTS"));
    EXPECT_EQ(fakes.match.board.recycles, 3);
}

TEST(DeckControllerTest, RecycledCardsComeBackInTheWastesOrderAndTapsWaitForTheirFlight) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    run.Step();
    const std::vector<PokerCard> waste{PokerCard::CreateCard(PokerSuit::HEARTS, 4),
                                       PokerCard::CreateCard(PokerSuit::SPADES, 9),
                                       PokerCard::CreateCard(PokerSuit::CLOVER, 12)};
    // These references turn false once their card is destroyed, which is how the end of a flight
    // is seen below. The plain pointers are just for the call.
    std::vector<Engine::Ref<CardView>> views;
    std::vector<CardView*> raw;
    for (const PokerCard& card : waste) {
        views.emplace_back(MakeView(card));
        raw.push_back(views.back().Get());
    }
    fakes.stock->ReceiveGraveyardCards(raw);
    // The stock lists the cards as soon as it gets them, while their views are still flying, one
    // routine for each.
    EXPECT_EQ(Names(fakes.stock->GetCards()), Names(waste));
    EXPECT_TRUE(fakes.back->activeSelf());
    EXPECT_EQ(fakes.stock->ActiveRoutines(), 3);

    // The stock already holds three cards, so it is the running flights that hold this tap back.
    fakes.Tap();
    EXPECT_TRUE(fakes.match.board.draws.empty());

    run.RunFor(0.25);
    EXPECT_EQ(fakes.stock->ActiveRoutines(), 0);
    for (const auto& view : views) EXPECT_FALSE(view);
    fakes.Tap();
    EXPECT_EQ(fakes.match.board.draws.size(), 1u);
}

TEST(DeckControllerTest, ForcedAnimationsLandTheFlightsInTheSameFrame) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    run.Step();
    fakes.match.manager->ForceFinishAnimations = true;
    Engine::Ref<CardView> view = MakeView(PokerCard::CreateCard(PokerSuit::DIAMONDS, 6));
    fakes.stock->ReceiveGraveyardCards({view.Get()});
    // Read with no frame in between: the flight must have run to its end inside the call. The view
    // itself is looked at after one more frame.
    EXPECT_EQ(fakes.stock->ActiveRoutines(), 0);
    run.Step();
    EXPECT_FALSE(view);
}

// Paused, no time passes in a frame; a forced flight still ends at once instead of stepping forever.
TEST(DeckControllerTest, AForcedFlightEndsWithinTheFrameEvenWhileTimeStandsStill) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    run.Step();
    // With a scale of 0 a frame adds no time, so a flight that waited for its time to add up would
    // not end.
    Engine::Time::SetTimeScale(0);
    fakes.match.manager->ForceFinishAnimations = true;
    Engine::Ref<CardView> view = MakeView(PokerCard::CreateCard(PokerSuit::SPADES, 2));
    fakes.stock->ReceiveGraveyardCards({view.Get()});
    EXPECT_EQ(fakes.stock->ActiveRoutines(), 0);
    run.Step();
    EXPECT_FALSE(view);
    // The scale is set through a static call, so it is put back for whatever runs next. A failed
    // EXPECT does not leave the test, so this line is still reached.
    Engine::Time::SetTimeScale(1);
}

TEST(DeckControllerTest, AnUndoneDrawRestoresTheOrderAndAnUndoneRecycleEmptiesTheStock) {
    Tests::FrameRunner run;
    StockOnFakes fakes;
    fakes.stock->ShuffleCards();
    const std::vector<PokerCard> before = fakes.stock->GetCards();
    std::vector<CardView*> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(MakeView(*fakes.stock->DrawTopCard()));
    // The waste hands them back top first.
    std::vector<CardView*> topFirst(drawn.rbegin(), drawn.rend());
    // Switched on first, so that finding them off afterwards is the rollback's doing.
    for (CardView* view : topFirst) view->SetInteractable(true);
    // Cards drawn as a, b, c go back as c, b, a, and the stock must read a, b, c from its top
    // again.
    fakes.stock->RollBackDrawingCards(topFirst);
    EXPECT_EQ(Names(fakes.stock->GetCards()), Names(before));
    for (CardView* view : topFirst) EXPECT_FALSE(view->IsInteractable());

    // Undoing a recycle gives out the whole stock in order and leaves it empty, with its back
    // hidden.
    const std::vector<PokerCard> taken = fakes.stock->RollBackReceivingGraveyardCards();
    EXPECT_EQ(Names(taken), Names(before));
    EXPECT_EQ(fakes.stock->GetAmountOfCards(), 0);
    EXPECT_FALSE(fakes.back->activeSelf());
}

}  // namespace
