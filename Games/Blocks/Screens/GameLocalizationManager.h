#pragma once

#include <optional>
#include <string>

#include "Engine/UI/Sprite.h"

namespace Kits {
class GameLocalizationManager;
}

namespace Blocks {

// The block puzzle's way to the platform's texts: the games' one text manager of the scene
// (Kits::GameLocalizationManager), asked by tag.
class GameLocalizationManager {
public:
    // Over the scene's manager: the registered one, else the one found, else a new one.
    static GameLocalizationManager Instance();

    std::string GetTextWithTag(const std::string& key) const;
    std::optional<Engine::Sprite> GetSpriteWithTag(const std::string& key) const;

    Kits::GameLocalizationManager* _manager = nullptr;
};

}  // namespace Blocks
