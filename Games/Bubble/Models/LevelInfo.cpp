/*
 * Reads the level list from its JSON asset and keeps the entries that can be played. Load hands
 * the text to Parse, which hands the list to Checked; a stage that fails logs an error and yields
 * an empty list, for which CanBePlayed is false. Callers therefore test the list rather than catch
 * a failure.
 */
#include "Games/Bubble/Models/LevelInfo.h"

#include <optional>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace Bubble {

std::string LevelInfo::GeneratorFault() const {
    if (Percentages.empty()) return "no colours";
    if (Percentages.size() > static_cast<std::size_t>(MAX_COLORS))
        return std::to_string(Percentages.size()) + " colours (at most " + std::to_string(MAX_COLORS) + ")";
    long sum = 0;
    for (int weight : Percentages) {
        // Tested for each weight because the sum alone would hide it: 5, -2, 4 adds up to 7. A
        // zero weight is accepted as long as another one is positive.
        if (weight < 0) return "a negative weight (" + std::to_string(weight) + ")";
        sum += weight;
    }
    if (sum <= 0) return "a weight sum of 0";
    if (TopAnimalRow < ANIMALS)
        return "TopAnimalRow " + std::to_string(TopAnimalRow) + " (from " + std::to_string(ANIMALS) + ")";
    return {};
}

std::string LevelInfo::Fault() const {
    // Stricter than the generator's own rule: an entry with two colours passes GeneratorFault but
    // is refused here.
    if (Percentages.size() < static_cast<std::size_t>(MIN_COLORS))
        return std::to_string(Percentages.size()) + " colours (from " + std::to_string(MIN_COLORS) + ")";
    std::string fault = GeneratorFault();
    if (!fault.empty()) return fault;
    if (TopAnimalRow > MAX_TOP_ANIMAL_ROW)
        return "TopAnimalRow " + std::to_string(TopAnimalRow) + " (at most " + std::to_string(MAX_TOP_ANIMAL_ROW) +
               ")";
    return {};
}

LevelInfoConfig LevelInfoConfig::Checked(LevelInfoConfig list, const std::string& source) {
    LevelInfoConfig kept;
    for (std::size_t i = 0; i < list.Levels.size(); ++i) {
        const std::string fault = list.Levels[i].Fault();
        if (fault.empty()) {
            // Kept entries close up, so level numbers count the kept list while the error line
            // gives the index in the source. If entry 2 is refused, entry 3 becomes level 2.
            kept.Levels.push_back(std::move(list.Levels[i]));
            continue;
        }
        Engine::Debug::LogError("Bubble: level " + std::to_string(i) + " of " + source + " is refused: " + fault);
    }
    if (!kept.CanBePlayed()) {
        Engine::Debug::LogError("Bubble: the level list " + source + " keeps " + std::to_string(kept.Levels.size()) +
                                " levels; a match needs two");
        // A single kept entry would sit at index 0, which no match draws, so it is dropped and the
        // result is either playable or empty.
        kept.Levels.clear();
    }
    return kept;
}

LevelInfoConfig LevelInfoConfig::Parse(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<LevelInfoConfig> list = Engine::Json::FromJson<LevelInfoConfig>(text, &error);
    if (!list) {
        Engine::Debug::LogError("Bubble: the level list " + source + " cannot be read (" + error + ")");
        return {};
    }
    return Checked(std::move(*list), source);
}

LevelInfoConfig LevelInfoConfig::Load() {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(ASSET_PATH);
    if (!text) {
        Engine::Debug::LogError(std::string("Bubble: the level list ") + ASSET_PATH + " is missing");
        return {};
    }
    return Parse(*text, ASSET_PATH);
}

}  // namespace Bubble
