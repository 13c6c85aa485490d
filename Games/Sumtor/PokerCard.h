#pragma once

#include <string>
#include <vector>

namespace Sumtor {

enum class PokerSuit { HEARTS = 1, DIAMONDS = 2, SPADES = 3, CLOVER = 4 };

const char* SuitName(PokerSuit suit);

// One record of the scripted tutorial's deck, in the order the tutorial plays it.
struct TutorialCards {
    std::string Name;
    Sumtor::PokerSuit PokerSuit = Sumtor::PokerSuit::HEARTS;
    int CardNumber = 1;
};

// The tutorial's fixed deck; its first 52 records are played.
struct CustomListCards {
    std::vector<TutorialCards> NewTutorialCardsList;
};

// One card of the 52: a suit and a number (1 ace, 11 jack, 12 queen, 13 king).
class PokerCard {
public:
    static constexpr int NUM_OF_DECK_CARDS = 52;

    PokerCard() = default;
    PokerCard(PokerSuit suit, int number) : _suit(suit), _number(number) {}

    static PokerCard CreateCard(PokerSuit suit, int number) { return {suit, number}; }
    // Hearts, diamonds, spades, clover, each 1 to 13.
    static std::vector<PokerCard> CreateFullDeck();
    // Records 0 to 51 reversed, so that the deal, which plays its list from the end, plays them in
    // record order. Fewer records give a shorter deck.
    static std::vector<PokerCard> CreateCustomDeck(const CustomListCards& list);

    PokerSuit Suit() const { return _suit; }
    int Number() const { return _number; }
    bool IsBlack() const { return _suit == PokerSuit::SPADES || _suit == PokerSuit::CLOVER; }
    // The black jacks are the wild cards.
    bool IsBlackJack() const { return IsBlack() && _number == 11; }
    // "11 SPADES": the name of the card's object.
    std::string GetCardName() const;

    bool operator==(const PokerCard&) const = default;

private:
    PokerSuit _suit = PokerSuit::HEARTS;
    int _number = 1;
};

}  // namespace Sumtor
