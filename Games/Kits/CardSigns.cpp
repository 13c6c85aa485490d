/*
 * Turns a card's rank or suit number into display text by a bounds-checked table lookup; rank 13
 * reads entry 12, "K".
 */
#include "Games/Kits/CardSigns.h"

namespace Kits {

const char* CardRankSign(int number) {
    static const char* const ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return number >= 1 && number <= 13 ? ranks[number - 1] : "?";
}

const char* CardSuitSign(int suit) {
    static const char* const signs[] = {"\u2665", "\u2666", "\u2660", "\u2663"};
    return suit >= 1 && suit <= 4 ? signs[suit - 1] : "?";
}

}  // namespace Kits
