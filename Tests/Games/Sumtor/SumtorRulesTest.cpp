/*
 * Checks the rules of Sumtor without playing a match: completion points, time bonus, clock text,
 * shuffle, card properties and the choice of the wild warning. The scoring and formatting rules
 * are static functions, so tables of inputs and results suffice. The deck tests look at the draws
 * the shuffle asks for and at the order that comes out, once with fixed answers and once with
 * seeds. Random state is shared between tests, so the seeded test resets it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Tests/Games/Sumtor/SumtorTable.h"

using Sumtor::GameManager;
using Sumtor::PokerCard;
using Sumtor::PokerSuit;
using Tests::SumtorTable;

namespace {

constexpr PokerSuit H = PokerSuit::HEARTS;
constexpr PokerSuit D = PokerSuit::DIAMONDS;
constexpr PokerSuit S = PokerSuit::SPADES;
constexpr PokerSuit C = PokerSuit::CLOVER;

TEST(SumtorPointsTest, CompletionPointsFollowTheLadderAndTheX2Column) {
    struct Case {
        const char* name;
        bool jack, sums21, five;
        int streak;
        bool multi;
        int expected;
    };
    // From the second to the sixth completion in a row each step adds 250, so the sixth pays 400 +
    // 5 x 250 = 1650; the seventh falls back to 400. The x2 column doubles the sum including the
    // streak: (400 + 2 x 250) x 2 = 1800.
    const Case cases[] = {
        {"twenty-one alone", false, true, false, 1, false, 400},
        {"wild on five and six", true, true, false, 1, false, 600},
        {"wild alone", true, false, false, 1, false, 200},
        {"five cards at 20", false, false, true, 1, false, 600},
        {"five cards at 21", false, true, true, 1, false, 1000},
        {"streak 2", false, true, false, 2, false, 650},
        {"streak 3", false, true, false, 3, false, 900},
        {"streak 4", false, true, false, 4, false, 1150},
        {"streak 5", false, true, false, 5, false, 1400},
        {"streak 6", false, true, false, 6, false, 1650},
        {"streak 7 ends the ladder", false, true, false, 7, false, 400},
        {"third in a row on the x2 column", false, true, false, 3, true, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameManager::CompletionPoints(c.jack, c.sums21, c.five, c.streak, c.multi), c.expected);
    }
}

TEST(SumtorPointsTest, TimeBonusCountsTheCardsUsedAndTheSecondsLeft) {
    struct Case {
        int cardsLeft;
        float seconds;
        int expected;
    };
    // The bonus is ten points a second, scaled by the share of the deck used: with 26 cards left
    // and 60 seconds, 600 x 26 / 52 = 300. At -0.05 seconds the result is -0.5, which is cut to 0.
    const Case cases[] = {{0, 60.0f, 600}, {26, 60.0f, 300}, {0, 0.0f, 0}, {52, 120.0f, 0}, {0, -0.05f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cardsLeft) + " cards, " + std::to_string(c.seconds) + " s");
        EXPECT_EQ(GameManager::TimeBonus(c.cardsLeft, c.seconds), c.expected);
    }
    // The function does not clamp negative time: half a second below zero gives about -5.
    EXPECT_LT(GameManager::TimeBonus(0, -0.5f), 0);
}

TEST(SumtorClockTest, TheLabelShowsMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* label;
    };
    // The last group is hundredths: 61.25 seconds reads one minute, 01 and 25. Time below zero
    // shows as zero.
    const Case cases[] = {{180.0f, "3:00:00"}, {59.5f, "0:59:50"}, {61.25f, "1:01:25"}, {0.0f, "0:00:00"},
                          {-1.0f, "0:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(Sumtor::GameplayUI::FormatTime(c.seconds), c.label) << c.seconds;
}

TEST(SumtorDeckTest, TheShuffleMakesFiftyTwoDrawsFromIUpToFiftyTwo) {
    SumtorTable table;
    ASSERT_EQ(table.bounds.size(), 52u);
    // Draw i has i as its lower bound, so places already settled are not touched again.
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(table.bounds[static_cast<std::size_t>(i)].first, i);
        EXPECT_EQ(table.bounds[static_cast<std::size_t>(i)].second, 52);
    }
    // Every draw answering its lower bound leaves the deck unshuffled: the king of clubs comes
    // first, the ace of hearts last.
    ASSERT_NE(table.Current(), nullptr);
    EXPECT_EQ(table.Current()->GetCardName(), "13 CLOVER");
    EXPECT_EQ(table.drawing->GetAmountCards(), 51);
    // The pile is dealt from its end: the top card is the next one to come, the front of the list
    // the last.
    EXPECT_EQ(table.drawing->GetTopCard()->GetCard().GetCardName(), "12 CLOVER");
    EXPECT_EQ(table.drawing->GetAllCards().front()->GetCard().GetCardName(), "1 HEARTS");
}

TEST(SumtorDeckTest, OneSeedGivesOneDeckAndTheDrawsComeFromTheSharedSource) {
    auto deckFor = [](int seed) {
        // Sets the shared source before the shuffle, so the same seed has to give the same 52
        // cards.
        VEDErire::ZuvRandom::InitState(seed);
        Sumtor::InitialDeck* deck = Engine::GameObject::Create("Deck")->AddComponent<Sumtor::InitialDeck>();
        deck->ShuffleCards();
        // Copied out before the deck object is destroyed on the next line.
        std::vector<PokerCard> cards = deck->Cards();
        Engine::DestroyImmediate(deck->gameObject());
        return cards;
    };
    Tests::FrameRunner run;
    // Drops a random source set by an earlier test, which would otherwise answer the draws in
    // place of the seed.
    Kits::VedErireAdapter::ResetForTests();
    const std::vector<PokerCard> first = deckFor(7);
    EXPECT_EQ(first.size(), 52u);
    EXPECT_EQ(deckFor(7), first);
    EXPECT_NE(deckFor(8), first);
    VEDErire::ZuvRandom::ResetForTests();
}

TEST(SumtorDeckTest, CardsKnowTheirColourWildnessAndName) {
    // Wild means a black eleven: the suit and the rank both have to match.
    EXPECT_TRUE(PokerCard(S, 11).IsBlackJack());
    EXPECT_TRUE(PokerCard(C, 11).IsBlackJack());
    EXPECT_FALSE(PokerCard(H, 11).IsBlackJack());
    EXPECT_FALSE(PokerCard(S, 12).IsBlackJack());
    EXPECT_TRUE(PokerCard(C, 2).IsBlack());
    EXPECT_FALSE(PokerCard(D, 2).IsBlack());
    EXPECT_EQ(PokerCard(S, 11).GetCardName(), "11 SPADES");
    Sumtor::CustomListCards list;
    // Records 1, 2, 3 become the deck 3, 2, 1, so the one at the back is dealt first.
    for (int i = 1; i <= 3; ++i) list.NewTutorialCardsList.push_back({"", H, i});
    const std::vector<PokerCard> custom = PokerCard::CreateCustomDeck(list);
    ASSERT_EQ(custom.size(), 3u);
    // Reversed: the deal plays its list from the end, so the records come out in order.
    EXPECT_EQ(custom.back(), PokerCard(H, 1));
    Sumtor::InitialDeck deck;
    // Drawing from a deck without cards gives an empty result.
    EXPECT_FALSE(deck.DrawTopCard().has_value());
}

TEST(SumtorDeckTest, TheWildWarningSpeaksThePlayersLanguage) {
    Tests::FrameRunner run;
    Sumtor::Board* board = Engine::GameObject::Create("Board")->AddComponent<Sumtor::Board>();
    // The names serve just to tell the three sprites apart.
    board->_wildSpriteEnglish.name = "wild-en";
    board->_wildSpriteSpanish.name = "wild-es";
    board->_wildSpriteFrench.name = "wild-fr";
    // Spanish and French have their own sprite; other codes, such as "de", fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"es", "wild-es"}, {"fr", "wild-fr"}, {"en", "wild-en"}, {"de", "wild-en"}, {"", "wild-en"}};
    for (const auto& [code, sprite] : cases) EXPECT_EQ(board->WildWarningSpriteFor(code).name, sprite) << code;
    // Without the platform the player's language is English.
    board->PrepareBoard();
    ASSERT_NE(board->WildWarningSprite(), nullptr);
    EXPECT_EQ(board->WildWarningSprite()->name, "wild-en");
    Engine::DestroyImmediate(board->gameObject());
}

}  // namespace
