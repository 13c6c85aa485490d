/*
 * Reads the settings asset as JSON into one GamePlaySettings and answers lookups by mode and shape
 * name. Load always returns a usable object: missing text and failed parsing each log an error and
 * give the member defaults.
 */
#include "Games/Blocks/GamePlaySettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace QNU {

const GameModeSettings& GamePlaySettings::ForMode(GameMode mode) const {
    switch (mode) {
        case GameMode::Timed:
            return timeModeSettings;
        case GameMode::Blast:
            return blastModeSettings;
        case GameMode::Advance:
            return advancedModeSettings;
        default:
            return classicModeSettings;
    }
}

// Names must match exactly and the first of duplicates wins. The pointer leads into
// shapeTemplates, so changing that vector can leave it dangling.
const BlockShapeTemplate* GamePlaySettings::FindTemplate(const std::string& name) const {
    for (const BlockShapeTemplate& shape : shapeTemplates)
        if (shape.name == name) return &shape;
    return nullptr;
}

std::optional<GamePlaySettings> GamePlaySettings::Parse(const std::string& text, std::string* error) {
    return Engine::Json::FromJson<GamePlaySettings>(text, error);
}

GamePlaySettings GamePlaySettings::Load() {
    std::optional<std::string> text = Engine::BuildSettings::Load(ASSET_NAME);
    if (!text) {
        Engine::Debug::LogError("Blocks: the settings asset \"GamePlaySettings\" is missing; defaults are used");
        return {};
    }
    std::string error;
    std::optional<GamePlaySettings> settings = Parse(*text, &error);
    if (!settings) {
        Engine::Debug::LogError("Blocks: the settings asset \"GamePlaySettings\" is damaged (" + error +
                                "); defaults are used");
        return {};
    }
    // Without the move this would copy every template, since *settings is not a plain local.
    return std::move(*settings);
}

}  // namespace QNU
