/*
 * Writes a level as lines of one-digit cells, from the top row down to row 1. It first draws a
 * distinct colour for each weight, then the rows that hold an animal, and last the cells line by
 * line. All randomness comes through the one draw function, so adding, dropping or moving a draw
 * changes everything generated after it for the same seed.
 */
#include "Games/Bubble/Models/RandomLevelGenerator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Log.h"
#include "Games/Bubble/Models/BubbleColor.h"
#include "Games/Bubble/Models/LevelText.h"

namespace Bubble {

RandomLevelGenerator::Draw RandomLevelGenerator::MatchDraw() {
    return [](int32_t min, int32_t max) { return VEDErire::ZuvRandom::Range(min, max); };
}

RandomLevelGenerator::RandomLevelGenerator() : RandomLevelGenerator(MatchDraw()) {}

RandomLevelGenerator::RandomLevelGenerator(Draw draw) : _draw(std::move(draw)) {}

std::string RandomLevelGenerator::GenerateTutorialLevel() { return LevelText::TutorialLevel(); }

std::string RandomLevelGenerator::GenerateRandomLevel(const LevelInfo& levelInfo) {
    if (const std::string fault = levelInfo.GeneratorFault(); !fault.empty()) {
        Engine::Debug::LogError("Bubble: no level can be built from an entry with " + fault);
        return {};
    }

    std::vector<int> pool;
    for (int color = static_cast<int>(BubbleColor::Blue); color <= static_cast<int>(BubbleColor::Pink); ++color)
        pool.push_back(color);
    std::vector<int> colors;
    for (std::size_t i = 0; i < levelInfo.Percentages.size(); ++i) {
        // The upper bound is exclusive, so the pool's size reaches its last entry. Erasing the
        // pick keeps colours from repeating and needs a pool at least as large as the list of
        // weights.
        const int pick = _draw(0, static_cast<int32_t>(pool.size()));
        colors.push_back(pool[static_cast<std::size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }

    std::vector<int> sums;
    int sum = 0;
    for (int weight : levelInfo.Percentages) sums.push_back(sum += weight);
    const int total = sums.back();

    std::vector<int> animalRows{levelInfo.TopAnimalRow};
    // The top row is always taken; the others come from the rows below it and are drawn again on a
    // duplicate. The loop can end only if TopAnimalRow is at least ANIMALS.
    while (animalRows.size() < static_cast<std::size_t>(LevelInfo::ANIMALS)) {
        const int row = _draw(1, levelInfo.TopAnimalRow);
        if (std::find(animalRows.begin(), animalRows.end(), row) == animalRows.end()) animalRows.push_back(row);
    }

    std::string text;
    text.reserve(static_cast<std::size_t>(_numberLines * (_maxColumns * 2 + 1)));
    for (int j = 0; j < _numberLines; ++j) {
        const bool shortLine = j % 2 == 0;
        const int row = _numberLines - j;
        int animalColumn = -1;
        // Drawn before the line's cells. A short line has 9 usable columns, so its animal lands in
        // 0 to 8 and never on the closing filler.
        if (std::find(animalRows.begin(), animalRows.end(), row) != animalRows.end())
            animalColumn = _draw(0, shortLine ? _maxColumns - 1 : _maxColumns);
        for (int k = 0; k < _maxColumns; ++k) {
            if (shortLine && k == _maxColumns - 1) {
                text += "0 ";
            } else if (k == animalColumn) {
                text += "1 ";
            } else {
                const int b = _draw(0, total);
                // Finds the first running sum not below b: weights 50, 30, 20 give sums 50, 80,
                // 100, so b = 50 picks entry 0 and b = 51 picks entry 1.
                const auto entry = std::lower_bound(sums.begin(), sums.end(), b) - sums.begin();
                text += static_cast<char>('0' + colors[static_cast<std::size_t>(entry)]);
                text += ' ';
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace Bubble
