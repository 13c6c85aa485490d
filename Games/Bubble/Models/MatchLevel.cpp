/*
 * Turns the level list into the one level a match plays. Choose draws a number and passes the same
 * draw function to Load, which builds the text. Colours are taken from the finished text and not
 * from the entry's weights, so a colour that never came up is not listed.
 */
#include "Games/Bubble/Models/MatchLevel.h"

#include "Engine/Core/Log.h"
#include "Games/Bubble/Models/LevelText.h"

namespace Bubble {

MatchLevel MatchLevel::Choose(const LevelInfoConfig& levels, bool isTutorial) {
    return Choose(levels, isTutorial, RandomLevelGenerator::MatchDraw());
}

MatchLevel MatchLevel::Choose(const LevelInfoConfig& levels, bool isTutorial, const RandomLevelGenerator::Draw& draw) {
    if (!levels.CanBePlayed()) {
        Engine::Debug::LogError("Bubble: no level list can be played; the match plays the fixed tutorial level");
        // The number stays 0 and the interval stays at the default 10 seconds.
        MatchLevel level;
        level.text = LevelText::TutorialLevel();
        level.colors = LevelText::AvailableColors(level.text);
        return level;
    }
    const int number = draw(1, static_cast<int32_t>(levels.Levels.size()));
    Engine::Debug::Log("\n================> LEVEL: " + std::to_string(number));
    return Load(levels, number, isTutorial, draw);
}

MatchLevel MatchLevel::Load(const LevelInfoConfig& levels, int number, bool isTutorial,
                            const RandomLevelGenerator::Draw& draw) {
    MatchLevel level;
    level.number = number;
    // The range is checked once for both lookups below. An unlisted number keeps the default
    // interval, and a tutorial still gets its text.
    const bool listed = number >= 0 && static_cast<std::size_t>(number) < levels.Levels.size();
    if (listed) level.timeForNewLine = levels.Levels[static_cast<std::size_t>(number)].TimeForNewLine;
    if (isTutorial) {
        level.text = RandomLevelGenerator::GenerateTutorialLevel();
    } else if (listed) {
        level.text = RandomLevelGenerator(draw).GenerateRandomLevel(levels.Levels[static_cast<std::size_t>(number)]);
    } else {
        Engine::Debug::LogError("Bubble: the level list holds no level " + std::to_string(number));
    }
    level.colors = LevelText::AvailableColors(level.text);
    return level;
}

}  // namespace Bubble
