/*
 * Makes decks and card names from the suits and numbers of PokerCard; both decks are returned by
 * value, so the caller owns its copy.
 */
#include "Games/Sumtor/PokerCard.h"

#include <algorithm>

namespace Sumtor {

const char* SuitName(PokerSuit suit) {
    switch (suit) {
        case PokerSuit::HEARTS: return "HEARTS";
        case PokerSuit::DIAMONDS: return "DIAMONDS";
        case PokerSuit::SPADES: return "SPADES";
        case PokerSuit::CLOVER: return "CLOVER";
    }
    // Reached only by a value outside the four suits, such as 0 cast to the enum.
    return "";
}

std::vector<PokerCard> PokerCard::CreateFullDeck() {
    std::vector<PokerCard> deck;
    deck.reserve(NUM_OF_DECK_CARDS);
    // The order is fixed: the queen of diamonds is at index 13 + 11 = 24.
    for (PokerSuit suit : {PokerSuit::HEARTS, PokerSuit::DIAMONDS, PokerSuit::SPADES, PokerSuit::CLOVER})
        for (int number = 1; number <= 13; ++number) deck.emplace_back(suit, number);
    return deck;
}

std::vector<PokerCard> PokerCard::CreateCustomDeck(const CustomListCards& list) {
    const std::size_t count = std::min<std::size_t>(list.NewTutorialCardsList.size(), NUM_OF_DECK_CARDS);
    std::vector<PokerCard> deck;
    deck.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TutorialCards& record = list.NewTutorialCardsList[i];
        deck.emplace_back(record.PokerSuit, record.CardNumber);
    }
    // The cut to 52 comes first: of 60 records, 52 to 59 are dropped and record 0 ends at index
    // 51.
    std::reverse(deck.begin(), deck.end());
    return deck;
}

std::string PokerCard::GetCardName() const {
    return std::to_string(_number) + " " + SuitName(_suit);
}

}  // namespace Sumtor
