#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Games/Bubble/Models/LevelInfo.h"

namespace Bubble {

// Builds a level's text from its list entry, drawing from the match's random source in a fixed
// order so that two clients on one seed get the same text.
class RandomLevelGenerator {
public:
    // An integer from min to max - 1.
    using Draw = std::function<int32_t(int32_t min, int32_t max)>;

    // The match's source, ZuvRandom.
    static Draw MatchDraw();

    RandomLevelGenerator();
    explicit RandomLevelGenerator(Draw draw);

    // 50 lines, each ended by a line break. An entry the generator cannot use gives an error line,
    // an empty text and no draw.
    std::string GenerateRandomLevel(const LevelInfo& levelInfo);
    static std::string GenerateTutorialLevel();

private:
    int _numberLines = 50;
    int _maxColumns = 10;
    Draw _draw;
};

}  // namespace Bubble
