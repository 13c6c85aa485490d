/*
 * Reads the build data that decides a deal and turns file failures into values the stock can work
 * with. Each Load fetches the text and hands it to its Parse; both log a failure and fall back,
 * the settings to their defaults and a fixed deal to an empty list. The stock refuses such an
 * empty deal and keeps its shuffled cards.
 */
#include "Games/Solitaire/DeckSettings.h"

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace Solitaire {

bool CardPositionConditions::IsInRange(int position) const {
    // The ranges narrow one another: 0 to 10 together with 5 to 20 allows 5 to 10, and two ranges
    // that do not meet allow nothing.
    for (const PositionRange& range : PositionRanges)
        if (position < range.x || position > range.y) return false;
    return true;
}

DeckSettings DeckSettings::Parse(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<DeckSettings> settings = Engine::Json::FromJson<DeckSettings>(text, &error);
    if (!settings) {
        Engine::Debug::LogError("Solitaire: the stock settings " + source + " cannot be read (" + error +
                                "); the defaults deal");
        return {};
    }
    // Each pass, condition and try is dealt at the start of a match: the bounds keep a deal
    // within a frame or two whatever the file says.
    bool triesInRange = settings->allConditions.size() <= MAX_CONDITIONS;
    // Only the upper bound is tested; Tries of 0 or less passes and still makes one draw in the
    // placement loop.
    for (const CardPositionConditions& condition : settings->allConditions)
        triesInRange = triesInRange && condition.Tries <= MAX_TRIES;
    // One value out of range drops all the settings of the file, not that value alone. At the
    // limits, 52 conditions on four cards each with 1000 tries come to 208000 draws.
    if (settings->numberOfShuffles < 0 || settings->numberOfShuffles > MAX_SHUFFLES ||
        settings->changeSuitPercentage < 0 || settings->changeSuitPercentage > 100 || !triesInRange) {
        Engine::Debug::LogError("Solitaire: the stock settings " + source +
                                " hold values out of range (numberOfShuffles 0 to " +
                                std::to_string(MAX_SHUFFLES) + ", changeSuitPercentage 0 to 100, at most " +
                                std::to_string(MAX_CONDITIONS) + " conditions of at most " +
                                std::to_string(MAX_TRIES) + " Tries); the defaults deal");
        return {};
    }
    return *settings;
}

DeckSettings DeckSettings::Load() {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(ASSET_PATH);
    if (!text) {
        Engine::Debug::LogError(std::string("Solitaire: the stock settings ") + ASSET_PATH +
                                " are missing; the defaults deal");
        return {};
    }
    return Parse(*text, ASSET_PATH);
}

CustomListCards CustomListCards::Parse(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<CustomListCards> deck = Engine::Json::FromJson<CustomListCards>(text, &error);
    if (!deck) {
        Engine::Debug::LogError("Solitaire: the fixed deal " + source + " cannot be read (" + error + ")");
        return {};
    }
    return *deck;
}

CustomListCards CustomListCards::Load(const std::string& assetPath) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(assetPath);
    if (!text) {
        Engine::Debug::LogError("Solitaire: the fixed deal " + assetPath + " is missing");
        return {};
    }
    return Parse(*text, assetPath);
}

}  // namespace Solitaire
