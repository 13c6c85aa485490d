#include "Games/Solitaire/DeckSettings.h"

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace Solitaire {

bool CardPositionConditions::IsInRange(int position) const {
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
    if (settings->numberOfShuffles < 0 || settings->changeSuitPercentage < 0 ||
        settings->changeSuitPercentage > 100) {
        Engine::Debug::LogError("Solitaire: the stock settings " + source +
                                " hold values out of range; the defaults deal");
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
