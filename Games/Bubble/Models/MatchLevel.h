#pragma once

#include <string>
#include <vector>

#include "Games/Bubble/Models/BubbleColor.h"
#include "Games/Bubble/Models/LevelInfo.h"
#include "Games/Bubble/Models/RandomLevelGenerator.h"

namespace Bubble {

// The level a match plays: its number in the list, its text, the colours of the text and the
// seconds between two new rows.
struct MatchLevel {
    int number = 0;
    std::string text;
    std::vector<BubbleColor> colors;
    int timeForNewLine = 10;

    // Draws the number (never the entry at 0), then builds that entry's text; a tutorial match
    // draws the number too but plays the fixed tutorial text. A list that cannot be played gives
    // an error line and the fixed tutorial text, without a draw.
    static MatchLevel Choose(const LevelInfoConfig& levels, bool isTutorial, const RandomLevelGenerator::Draw& draw);
    static MatchLevel Choose(const LevelInfoConfig& levels, bool isTutorial);
    // The entry's text (the tutorial's in a tutorial match), drawing only what its text needs.
    static MatchLevel Load(const LevelInfoConfig& levels, int number, bool isTutorial,
                           const RandomLevelGenerator::Draw& draw);
};

}  // namespace Bubble
