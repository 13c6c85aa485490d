#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace Solitaire {

// One allowed range of stock positions, both ends included; 0 is the top of the stock.
struct PositionRange {
    int x = 0;
    int y = 0;
    ZUV_RECORD(PositionRange, x, y)
};

// A placement condition: every card of CardNumber is moved, if it can be, to a position that lies
// in all of PositionRanges at once, trying up to Tries random positions.
struct CardPositionConditions {
    int CardNumber = 1;
    int Tries = 1;
    std::vector<PositionRange> PositionRanges;

    // An empty list allows every position.
    bool IsInRange(int position) const;

    ZUV_RECORD(CardPositionConditions, CardNumber, Tries, PositionRanges)
};

// The stock's settings that decide every deal. They are build data shared by every build, since
// two clients of one match must shuffle alike; no local override applies to them.
struct DeckSettings {
    static constexpr const char* ASSET_PATH = "Games/Solitaire/DeckSettings.json";
    // What a file may ask of one deal.
    static constexpr int MAX_SHUFFLES = 100;
    static constexpr int MAX_TRIES = 1000;
    static constexpr std::size_t MAX_CONDITIONS = 52;

    bool specialShuffle = false;
    int numberOfShuffles = 1;
    int changeSuitPercentage = 50;
    bool forceConditions = false;
    std::vector<CardPositionConditions> allConditions;

    ZUV_RECORD(DeckSettings, specialShuffle, numberOfShuffles, changeSuitPercentage, forceConditions,
               allConditions)

    // The shipped settings; a missing or damaged file gives a log line and the defaults.
    static DeckSettings Load();
    static DeckSettings Parse(const std::string& text, const std::string& source);
};

// One entry of a fixed deal; a suit other than 2, 3 or 4 reads as hearts.
struct TutorialCards {
    int PokerSuit = 1;
    int CardNumber = 1;
    ZUV_RECORD(TutorialCards, PokerSuit, CardNumber)
};

// A fixed deal: its first 52 entries are the stock, the first entry dealt first.
struct CustomListCards {
    static constexpr const char* FIRST_DEAL_PATH = "Games/Solitaire/TutorialCards.json";
    static constexpr const char* LAST_KING_DEAL_PATH = "Games/Solitaire/TutorialFinishCards.json";

    std::vector<TutorialCards> NewTutorialCardsList;
    ZUV_RECORD(CustomListCards, NewTutorialCardsList)

    // A missing or damaged file gives a log line and an empty deal.
    static CustomListCards Load(const std::string& assetPath);
    static CustomListCards Parse(const std::string& text, const std::string& source);
};

}  // namespace Solitaire
