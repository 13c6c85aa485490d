/*
 * Checks how a deck is shuffled, how placement conditions move cards in it, and how fixed deals
 * and settings are read from data. Shuffles take their numbers from a random source that the tests
 * either seed, to compare whole decks, or replace with ScriptedDraws, to steer each draw and see
 * its bounds. A draw's upper bound is exclusive, so (0, 13) picks one of thirteen. Both the seed
 * and the replaced source outlast a single call, which is why they are undone after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Log.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/DeckSettings.h"
#include "Games/Solitaire/PokerCard.h"
#include "Tests/Support/FrameRunner.h"

using Kits::VedErireAdapter;
using Solitaire::CardPositionConditions;
using Solitaire::DeckController;
using Solitaire::PokerCard;
using Solitaire::PokerSuit;

namespace {

// Answers each draw from a script (the lowest value once it runs out) and keeps its bounds.
class ScriptedDraws {
public:
    // Installs itself as the random source. The source keeps a pointer to this object, so the
    // object must not be moved or copied while it is in use, and a test should hold one at a time.
    explicit ScriptedDraws(std::deque<int> answers = {}) : m_answers(std::move(answers)) {
        VedErireAdapter::SetRandomSourceForTests([this](int min, int max) {
            // The bounds are noted before the answer is picked, so draws past the end of the
            // script are counted as well. An answer is handed out as written, without a check
            // against the bounds, so a script has to fit them itself.
            calls.emplace_back(min, max);
            if (m_answers.empty()) return min;
            const int value = m_answers.front();
            m_answers.pop_front();
            return value;
        });
    }
    // Takes the source out again, as it would otherwise point to an object that is gone.
    ~ScriptedDraws() { VedErireAdapter::SetRandomSourceForTests({}); }
    // The lower and upper bound of each draw, in the order they were asked for.
    std::vector<std::pair<int, int>> calls;

private:
    std::deque<int> m_answers;
};

std::vector<std::string> Names(const std::vector<PokerCard>& cards) {
    std::vector<std::string> names;
    for (const PokerCard& card : cards) names.push_back(card.GetCardName());
    return names;
}

// A set drops repeats, so 52 here means that no card was lost or doubled by a shuffle.
std::size_t DistinctCards(const std::vector<PokerCard>& cards) {
    const std::vector<std::string> names = Names(cards);
    return std::set<std::string>(names.begin(), names.end()).size();
}

class DeckShuffleTest : public ::testing::Test {
protected:
    // Puts back both the random source and the seeded generator, so one test's seed cannot steer
    // the next.
    void TearDown() override {
        VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
    }
};

TEST(PokerCardTest, NamesColoursAndTheFullDeckOrder) {
    EXPECT_EQ(PokerCard::CreateCard(PokerSuit::HEARTS, 1).GetCardName(), "1 HEARTS");
    EXPECT_EQ(PokerCard::CreateCard(PokerSuit::SPADES, 12).GetCardName(), "12 SPADES");
    EXPECT_EQ(PokerCard::CreateCard(PokerSuit::CLOVER, 13).GetCardName(), "13 CLOVER");
    EXPECT_TRUE(PokerCard::CreateCard(PokerSuit::DIAMONDS, 3)
                    .IsOppositeColor(PokerCard::CreateCard(PokerSuit::CLOVER, 3)));
    EXPECT_FALSE(PokerCard::CreateCard(PokerSuit::DIAMONDS, 3)
                     .IsOppositeColor(PokerCard::CreateCard(PokerSuit::HEARTS, 9)));
    // The full deck runs suit by suit, ace to king: hearts from 0, diamonds from 13, spades from
    // 26 and clover from 39. Other tests lean on these places when they name a card by its index.
    const std::vector<PokerCard> deck = PokerCard::CreateFullDeck();
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(deck[0].GetCardName(), "1 HEARTS");
    EXPECT_EQ(deck[13].GetCardName(), "1 DIAMONDS");
    EXPECT_EQ(deck[38].GetCardName(), "13 SPADES");
    EXPECT_EQ(deck[51].GetCardName(), "13 CLOVER");
}

TEST_F(DeckShuffleTest, OneSeedGivesOneDeckOnTwoRuns) {
    VEDErire::ZuvRandom::InitState(987654);
    const std::vector<PokerCard> first = DeckController::NormalShuffle(1);
    VEDErire::ZuvRandom::InitState(987654);
    const std::vector<PokerCard> second = DeckController::NormalShuffle(1);
    EXPECT_EQ(Names(first), Names(second));
    // Without this a shuffle that did nothing would pass the comparison above.
    EXPECT_NE(Names(first), Names(PokerCard::CreateFullDeck()));
    // A seed just one higher must already give another deck.
    VEDErire::ZuvRandom::InitState(987655);
    EXPECT_NE(Names(DeckController::NormalShuffle(1)), Names(first));

    VEDErire::ZuvRandom::InitState(31);
    const std::vector<PokerCard> special = DeckController::SpecialShuffle(50);
    VEDErire::ZuvRandom::InitState(31);
    EXPECT_EQ(Names(DeckController::SpecialShuffle(50)), Names(special));
    // Two equal decks could both be missing cards, so the special shuffle is also checked for
    // holding all 52.
    EXPECT_EQ(DistinctCards(special), 52u);
}

TEST_F(DeckShuffleTest, ANormalPassDrawsFiftyTwoTimesFromEachPositionToTheEnd) {
    ScriptedDraws draws;
    DeckController::NormalShuffle(2);
    // Two passes of 52 draws. Draw i is for position i % 52, so draw 52 begins the second pass at
    // position 0 again. At position 51 the bounds are (51, 52), which leaves a single choice but
    // still costs a draw.
    ASSERT_EQ(draws.calls.size(), 104u);
    for (int i = 0; i < 104; ++i)
        EXPECT_EQ(draws.calls[static_cast<std::size_t>(i)], std::make_pair(i % 52, 52));
}

TEST_F(DeckShuffleTest, ANormalPassSwapsEachPositionWithTheDrawnOne) {
    // The first draw sends the ace of hearts to the bottom; all others keep their place.
    ScriptedDraws draws({51});
    // After the scripted 51 the lowest value is answered, which at position i is i itself, so each
    // later swap leaves its card alone.
    const std::vector<PokerCard> deck = DeckController::NormalShuffle(1);
    EXPECT_EQ(deck[0].GetCardName(), "13 CLOVER");
    EXPECT_EQ(deck[51].GetCardName(), "1 HEARTS");
    EXPECT_EQ(deck[1].GetCardName(), "2 HEARTS");
}

TEST_F(DeckShuffleTest, NoPassLeavesTheFullDeckOrder) {
    ScriptedDraws draws;
    // Zero passes are allowed and give the ordered deck without asking for a number.
    EXPECT_EQ(Names(DeckController::NormalShuffle(0)), Names(PokerCard::CreateFullDeck()));
    EXPECT_TRUE(draws.calls.empty());
}

TEST_F(DeckShuffleTest, TheSpecialShuffleDrawsSuitThenCardThenColourAndRetriesAnEmptySuit) {
    // First card: suit 1 (hearts), card 0 of 13. Then 51 steps of colour, suit and card.
    std::deque<int> answers{1, 0};
    // 25 steps alternate black (spades) and red (hearts) until both are out ...
    for (int step = 0; step < 25; ++step) {
        const bool red = step % 2 == 1;
        answers.push_back(0);  // r = 0: the colour changes
        // Suits are numbered here as 1 hearts, 2 diamonds, 3 spades and 4 clover.
        answers.push_back(red ? 1 : 3);
        answers.push_back(0);
    }
    // ... then red draws hearts again: empty, so the step starts again and reaches diamonds.
    answers.insert(answers.end(), {0, 1, 0, 2, 0});
    ScriptedDraws draws(answers);
    const std::vector<PokerCard> deck = DeckController::SpecialShuffle(50);

    ASSERT_GE(draws.calls.size(), 8u);
    // The first card may be of any suit, 1 to 4, and no colour is drawn for it as there is no card
    // before it.
    EXPECT_EQ(draws.calls[0], std::make_pair(1, 5));
    EXPECT_EQ(draws.calls[1], std::make_pair(0, 13));
    // A percentage roll from 0 to 99. At 50, a roll of 0 changes the colour.
    EXPECT_EQ(draws.calls[2], std::make_pair(0, 100));
    // Changing from red leaves the black suits, 3 and 4. Two draws on, the bounds (1, 3) are the
    // red ones.
    EXPECT_EQ(draws.calls[3], std::make_pair(3, 5));
    EXPECT_EQ(draws.calls[4], std::make_pair(0, 13));
    EXPECT_EQ(draws.calls[5], std::make_pair(0, 100));
    EXPECT_EQ(draws.calls[6], std::make_pair(1, 3));
    // Hearts has given one card already, so twelve are left to choose from. The card is picked
    // from those remaining in its suit, not by its number.
    EXPECT_EQ(draws.calls[7], std::make_pair(0, 12));
    // The retried step: colour, hearts (empty, no card draw), colour again, diamonds, its card.
    const std::size_t retry = 2 + 25 * 3;
    ASSERT_GE(draws.calls.size(), retry + 5);
    // The last of the 25 steps takes the only spade left.
    EXPECT_EQ(draws.calls[retry - 1], std::make_pair(0, 1));
    EXPECT_EQ(draws.calls[retry + 0], std::make_pair(0, 100));
    EXPECT_EQ(draws.calls[retry + 1], std::make_pair(1, 3));
    EXPECT_EQ(draws.calls[retry + 2], std::make_pair(0, 100));
    // Red again, although the roll before it asked for a change a second time. The change is
    // counted from the last card dealt, a spade, and not from the failed try.
    EXPECT_EQ(draws.calls[retry + 3], std::make_pair(1, 3));
    EXPECT_EQ(draws.calls[retry + 4], std::make_pair(0, 13));
    EXPECT_EQ(deck[0].GetCardName(), "1 HEARTS");
    EXPECT_EQ(deck[1].GetCardName(), "1 SPADES");
    // With the ace gone, card 0 of hearts is the two.
    EXPECT_EQ(deck[2].GetCardName(), "2 HEARTS");
    // The first card and the 25 steps fill places 0 to 25, so the retried step supplies place 26.
    EXPECT_EQ(deck[26].GetCardName(), "1 DIAMONDS");
}

// A roll of 0 to 99 is always below 100, so each step changes the colour. The deck has 26 red and
// 26 black cards, so this can hold right to the last one.
TEST_F(DeckShuffleTest, AtOneHundredPercentTheColoursAlternate) {
    VEDErire::ZuvRandom::InitState(2024);
    const std::vector<PokerCard> deck = DeckController::SpecialShuffle(100);
    ASSERT_EQ(deck.size(), 52u);
    for (std::size_t i = 1; i < deck.size(); ++i) EXPECT_TRUE(deck[i].IsOppositeColor(deck[i - 1])) << i;
    EXPECT_EQ(DistinctCards(deck), 52u);
}

// A stock of fives of clover with one ace at q, so only that ace meets the condition.
std::vector<PokerCard> OneAceAt(int q) {
    std::vector<PokerCard> deck(52, PokerCard::CreateCard(PokerSuit::CLOVER, 5));
    deck[static_cast<std::size_t>(q)] = PokerCard::CreateCard(PokerSuit::SPADES, 1);
    return deck;
}

// Gives the first place that holds an ace, or -1 when there is none, a value that no expected
// position matches.
int AcePosition(const std::vector<PokerCard>& deck) {
    for (std::size_t i = 0; i < deck.size(); ++i)
        if (deck[i].number == 1) return static_cast<int>(i);
    return -1;
}

// A condition on aces with a single range. Both ends belong to it, and tries is the most draws it
// may spend on one card.
CardPositionConditions Aces(int x, int y, int tries) {
    CardPositionConditions condition;
    condition.CardNumber = 1;
    condition.Tries = tries;
    condition.PositionRanges = {{x, y}};
    return condition;
}

// A target is drawn between the card's own place and the end of the deck, so a card can move down
// but not up. That is why the ace at 10 cannot reach 0 to 6 whatever is drawn. Draws go on until
// one lands in range or the tries are spent, and a card already in range draws nothing.
TEST_F(DeckShuffleTest, PlacementConditionsMoveACardOnlyDeeperAndLogEachCase) {
    Tests::FrameRunner run;
    struct Case {
        const char* name;
        int acePosition;
        CardPositionConditions condition;
        std::deque<int> answers;
        int expectedPosition;
        std::size_t expectedDraws;
        const char* logged;
    };
    // The fourth case shows the loop: from place 5 the draws 6 and 7 fall short of 30, 33 fits,
    // and the fourth try is left unused.
    const Case cases[] = {
        {"a range above the card never takes it",
         10,
         Aces(0, 6, 3),
         {10, 20, 51},
         10,
         3,
         "NOT Relocated: 1 SPADES"},
        {"one try that lands in range moves it",
         5,
         Aces(30, 51, 1),
         {40},
         40,
         1,
         "Passed in 1 tries: 1 SPADES"},
        {"one try that misses leaves it", 5, Aces(30, 51, 1), {20}, 5, 1, "NOT Relocated: 1 SPADES"},
        {"the tries go on until one lands",
         5,
         Aces(30, 51, 4),
         {6, 7, 33},
         33,
         3,
         "Passed in 3 tries: 1 SPADES"},
        {"a card already in range stays",
         35,
         Aces(30, 51, 1),
         {},
         35,
         0,
         "Card 1 SPADES is already in range (35)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so its script and its count of draws start fresh.
        ScriptedDraws draws(c.answers);
        std::vector<PokerCard> deck = OneAceAt(c.acePosition);
        DeckController::ApplyPlacementConditions(deck, {c.condition});
        EXPECT_EQ(AcePosition(deck), c.expectedPosition);
        EXPECT_EQ(draws.calls.size(), c.expectedDraws);
        if (!draws.calls.empty()) {
            // The ace at 5 asks for (5, 52), its own place being the lowest it can get.
            EXPECT_EQ(draws.calls[0], std::make_pair(c.acePosition, 52));
        }
        EXPECT_TRUE(run.Logged(Engine::LogType::Log, c.logged));
    }
}

TEST_F(DeckShuffleTest, ThePlacementSwapsEvenOntoACardAnotherConditionNamesWhenTheTriesRunOut) {
    ScriptedDraws draws({40});
    std::vector<PokerCard> deck = OneAceAt(5);
    deck[40] = PokerCard::CreateCard(PokerSuit::HEARTS, 13);
    CardPositionConditions kings;
    kings.CardNumber = 13;
    // This range covers the whole deck, so the king is in range wherever the swap puts it and is
    // not moved again by its own condition.
    kings.PositionRanges = {{0, 51}};
    DeckController::ApplyPlacementConditions(deck, {Aces(30, 51, 1), kings});
    EXPECT_EQ(AcePosition(deck), 40);
    // The placement is a swap: the king at 40 gives way to the ace and takes its old place, 5.
    EXPECT_EQ(deck[5].GetCardName(), "13 HEARTS");
}

TEST(CardPositionConditionsTest, APositionMustLieInEveryRange) {
    CardPositionConditions condition;
    // With no ranges set there is nothing to fail, so any position is accepted.
    EXPECT_TRUE(condition.IsInRange(0));
    EXPECT_TRUE(condition.IsInRange(51));
    // The two ranges share 10 to 20, ends included. Place 5 lies just in the first and 25 just in
    // the second, so both are refused.
    condition.PositionRanges = {{0, 20}, {10, 30}};
    EXPECT_FALSE(condition.IsInRange(5));
    EXPECT_TRUE(condition.IsInRange(10));
    EXPECT_TRUE(condition.IsInRange(20));
    EXPECT_FALSE(condition.IsInRange(25));
}

TEST(TutorialDeckTest, EntriesBecomeTheStockInOrderAndAnUnknownSuitIsAHeart) {
    Solitaire::CustomListCards deck;
    // An entry is a suit number and a card number. Suit 3 is spades, and entry 3 gets 1 + 3 % 13 =
    // 4, the "4 SPADES" checked below.
    for (int i = 0; i < 52; ++i) deck.NewTutorialCardsList.push_back({3, 1 + i % 13});
    // Suits 0 and 9 lie on either side of the known 1 to 4, and both are read as hearts.
    deck.NewTutorialCardsList[0] = {0, 7};
    deck.NewTutorialCardsList[1] = {9, 8};
    deck.NewTutorialCardsList[2] = {4, 9};
    deck.NewTutorialCardsList.push_back({2, 2});  // a 53rd entry is not used
    const std::optional<std::vector<PokerCard>> cards = DeckController::TutorialDeck(deck);
    ASSERT_TRUE(cards.has_value());
    ASSERT_EQ(cards->size(), 52u);
    EXPECT_EQ((*cards)[0].GetCardName(), "7 HEARTS");
    EXPECT_EQ((*cards)[1].GetCardName(), "8 HEARTS");
    EXPECT_EQ((*cards)[2].GetCardName(), "9 CLOVER");
    EXPECT_EQ((*cards)[3].GetCardName(), "4 SPADES");

    // One entry short gives no deck at all rather than a stock of 51, so a caller has to check the
    // result before using it.
    deck.NewTutorialCardsList.resize(51);
    EXPECT_FALSE(DeckController::TutorialDeck(deck).has_value());
}

TEST(DeckSettingsTest, TheShippedDataIsTheDefaultsAndDamageGivesTheDefaultsWithALine) {
    Tests::FrameRunner run;
    const Solitaire::DeckSettings shipped = Solitaire::DeckSettings::Load();
    EXPECT_FALSE(shipped.specialShuffle);
    EXPECT_EQ(shipped.numberOfShuffles, 1);
    EXPECT_EQ(shipped.changeSuitPercentage, 50);
    EXPECT_FALSE(shipped.forceConditions);
    EXPECT_TRUE(shipped.allConditions.empty());
    // Damaged data would give these same values, so the missing error line is what shows that the
    // shipped data was really read. It must be checked before the damaged text below is parsed,
    // which logs such a line.
    EXPECT_FALSE(run.Logged(Engine::LogType::Error, "stock settings"));

    const Solitaire::DeckSettings damaged = Solitaire::DeckSettings::Parse("{\"specialShuffle\": tr", "test");
    EXPECT_FALSE(damaged.specialShuffle);
    EXPECT_EQ(damaged.numberOfShuffles, 1);
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "stock settings test cannot be read"));

    // A percentage past 100 is readable but out of range, so the default of 50 is used and a
    // different line is logged.
    const Solitaire::DeckSettings wrong =
        Solitaire::DeckSettings::Parse(R"({"changeSuitPercentage": 140})", "odd");
    EXPECT_EQ(wrong.changeSuitPercentage, 50);
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "odd hold values out of range"));

    // A deal asks for passes and tries within bounds: past them the defaults deal, with a line.
    auto tries = [](int n) {
        return R"({"forceConditions": true, "allConditions": [{"CardNumber": 1, "Tries": )" +
               std::to_string(n) + "}]}";
    };
    // One empty condition and 52 more make 53, one above the limit. The last entry of the table
    // cuts five characters, a ",{}" and the closing "]}", and closes the text again, which leaves
    // 52.
    std::string manyConditions = R"({"allConditions": [{})";
    for (int i = 1; i <= 52; ++i) manyConditions += ",{}";
    manyConditions += "]}";
    // Pairs a text with whether its values should survive. The table stands on both sides of each
    // limit: 100 and 101 passes, 1000 and 1001 tries, 52 and 53 conditions.
    struct Bound {
        std::string text;
        bool kept;
    } bounds[] = {
        {R"({"numberOfShuffles": 2147483647})", false},
        {R"({"numberOfShuffles": 101})", false},
        {R"({"numberOfShuffles": 100})", true},
        {R"({"numberOfShuffles": 0})", true},
        {tries(2147483647), false},
        {tries(1001), false},
        {tries(1000), true},
        {manyConditions, false},
        {manyConditions.substr(0, manyConditions.size() - 5) + "]}", true},
    };
    for (std::size_t i = 0; i < std::size(bounds); ++i) {
        // Each text gets a source name of its own, so an error line logged for an earlier one
        // cannot be taken for this one's.
        const std::string source = "bounded-" + std::to_string(i);
        const Solitaire::DeckSettings read = Solitaire::DeckSettings::Parse(bounds[i].text, source);
        // The defaults are one pass and no conditions, so anything else means that the text was
        // kept. This is why no kept text in the table may ask for exactly one pass and no
        // condition.
        EXPECT_EQ(read.numberOfShuffles != 1 || !read.allConditions.empty(), bounds[i].kept) << source;
        EXPECT_EQ(run.Logged(Engine::LogType::Error, source + " hold values out of range"), !bounds[i].kept)
            << source;
    }

    const Solitaire::DeckSettings conditions = Solitaire::DeckSettings::Parse(
        R"({"forceConditions": true, "allConditions": [{"CardNumber": 1, "Tries": 5, "PositionRanges": [{"x": 30, "y": 51}]}]})",
        "conditions");
    // Asserted before the first condition is read below, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(conditions.allConditions.size(), 1u);
    EXPECT_EQ(conditions.allConditions[0].Tries, 5);
    EXPECT_TRUE(conditions.allConditions[0].IsInRange(30));
    EXPECT_FALSE(conditions.allConditions[0].IsInRange(29));
}

TEST(DeckSettingsTest, TheShippedFixedDealsEachHoldTheFiftyTwoCards) {
    for (const char* path :
         {Solitaire::CustomListCards::FIRST_DEAL_PATH, Solitaire::CustomListCards::LAST_KING_DEAL_PATH}) {
        SCOPED_TRACE(path);
        // TutorialDeck gives exactly 52 cards or nothing. With 52 different names among them, each
        // card of the deck is there once.
        const std::optional<std::vector<PokerCard>> cards =
            DeckController::TutorialDeck(Solitaire::CustomListCards::Load(path));
        ASSERT_TRUE(cards.has_value());
        const std::vector<std::string> names = Names(*cards);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 52u);
    }
}

}  // namespace
