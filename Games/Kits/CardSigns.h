#pragma once

namespace Kits {

// The signs a playing card without its picture shows, for the card games' decks.
// "A", "2" ... "10", "J", "Q", "K"; "?" outside 1 to 13.
const char* CardRankSign(int number);
// The suit's sign by the decks' suit number: hearts 1, diamonds 2, spades 3, clubs 4; "?" else.
const char* CardSuitSign(int suit);

}  // namespace Kits
