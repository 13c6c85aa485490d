#pragma once

#include <string>
#include <vector>

namespace Solitaire {

// Hearts and diamonds are red, spades and clover black.
enum class PokerSuit { HEARTS = 1, DIAMONDS = 2, SPADES = 3, CLOVER = 4 };

const char* SuitName(PokerSuit suit);
bool IsRed(PokerSuit suit);
// What a card shows a person: "A", "2" ... "10", "J", "Q", "K", and its suit's sign, ♥ ♦ ♠ ♣.
std::string RankSign(int number);
const char* SuitSign(PokerSuit suit);

// One card of the 52: its suit and its number (ace 1 ... king 13).
class PokerCard {
public:
    static constexpr int NUM_OF_DECK_CARDS = 52;
    static constexpr int NUM_OF_CARDS_BY_SUIT = 13;

    PokerSuit suit = PokerSuit::HEARTS;
    int number = 1;

    static PokerCard CreateCard(PokerSuit aSuit, int aNumber);
    // Numbers 1 to 13 in order.
    static std::vector<PokerCard> CreateFullSuit(PokerSuit suit);
    // Hearts, diamonds, spades, clover, each 1 to 13.
    static std::vector<PokerCard> CreateFullDeck();

    bool IsOppositeColor(const PokerCard& otherCard) const;
    // "1 HEARTS", "12 SPADES": the card view's object name and the tutorial's notice.
    std::string GetCardName() const;

    bool operator==(const PokerCard&) const = default;
};

}  // namespace Solitaire
