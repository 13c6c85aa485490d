/*
 * Builds single cards, suits and the full deck as plain values, and gives their names, signs and
 * colours. CreateFullDeck joins four CreateFullSuit runs, and the signs come from the shared kit.
 */
#include "Games/Solitaire/PokerCard.h"

#include "Games/Kits/CardSigns.h"

namespace Solitaire {

const char* SuitName(PokerSuit suit) {
    switch (suit) {
        case PokerSuit::HEARTS:
            return "HEARTS";
        case PokerSuit::DIAMONDS:
            return "DIAMONDS";
        case PokerSuit::SPADES:
            return "SPADES";
        case PokerSuit::CLOVER:
            return "CLOVER";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "HEARTS";
}

std::string RankSign(int number) {
    return Kits::CardRankSign(number);
}

const char* SuitSign(PokerSuit suit) {
    return Kits::CardSuitSign(static_cast<int>(suit));
}

bool IsRed(PokerSuit suit) {
    return suit == PokerSuit::HEARTS || suit == PokerSuit::DIAMONDS;
}

PokerCard PokerCard::CreateCard(PokerSuit aSuit, int aNumber) {
    PokerCard card;
    card.suit = aSuit;
    card.number = aNumber;
    return card;
}

std::vector<PokerCard> PokerCard::CreateFullSuit(PokerSuit suit) {
    std::vector<PokerCard> cards;
    cards.reserve(NUM_OF_CARDS_BY_SUIT);
    for (int number = 1; number <= NUM_OF_CARDS_BY_SUIT; ++number) cards.push_back(CreateCard(suit, number));
    return cards;
}

// The deck comes unshuffled: a card's index is (suit - 1) * 13 + number - 1, so the 12 of spades
// is at 2 * 13 + 11 = 37.
std::vector<PokerCard> PokerCard::CreateFullDeck() {
    std::vector<PokerCard> deck;
    deck.reserve(NUM_OF_DECK_CARDS);
    for (PokerSuit suit : {PokerSuit::HEARTS, PokerSuit::DIAMONDS, PokerSuit::SPADES, PokerSuit::CLOVER})
        for (const PokerCard& card : CreateFullSuit(suit)) deck.push_back(card);
    return deck;
}

bool PokerCard::IsOppositeColor(const PokerCard& otherCard) const {
    // Hearts against spades gives true, hearts against diamonds false.
    return IsRed(suit) != IsRed(otherCard.suit);
}

std::string PokerCard::GetCardName() const {
    return std::to_string(number) + " " + SuitName(suit);
}

}  // namespace Solitaire
