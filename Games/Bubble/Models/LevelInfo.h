#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace Bubble {

// One entry of the level list: the weights of its colours, the highest row holding an animal
// (rows count from the last line of the text, row 1) and the seconds between two new rows.
struct LevelInfo {
    static constexpr int MAX_COLORS = 7;
    static constexpr int MIN_COLORS = 3;
    static constexpr int ANIMALS = 4;
    static constexpr int MAX_TOP_ANIMAL_ROW = 50;

    std::vector<int> Percentages;
    int TopAnimalRow = 0;
    int TimeForNewLine = 10;

    ZUV_RECORD(LevelInfo, Percentages, TopAnimalRow, TimeForNewLine)

    // Why the generator cannot build a text from this entry (it would run out of colours, find no
    // four rows for the animals or have nothing to draw from); empty when it can.
    std::string GeneratorFault() const;
    // Why the level list refuses this entry; empty when it may be played.
    std::string Fault() const;
};

// The level list. A match plays one of the entries from index 1 on, so a playable list holds two.
struct LevelInfoConfig {
    static constexpr const char* ASSET_PATH = "Games/Bubble/LevelInfoConfig.json";

    std::vector<LevelInfo> Levels;

    ZUV_RECORD(LevelInfoConfig, Levels)

    bool CanBePlayed() const { return Levels.size() >= 2; }

    // The shipped list. Each refused entry is left out with an error line; a missing or damaged
    // file, or too few entries left, gives an error line and a list that cannot be played.
    static LevelInfoConfig Load();
    static LevelInfoConfig Parse(const std::string& text, const std::string& source);
    static LevelInfoConfig Checked(LevelInfoConfig list, const std::string& source);
};

}  // namespace Bubble
