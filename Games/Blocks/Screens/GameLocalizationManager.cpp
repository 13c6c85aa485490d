/*
 * Thin adapter, cheap to copy, that forwards tag lookups to the Kits manager; without a manager a
 * text lookup returns the tag itself and a sprite lookup returns nothing.
 */
#include "Games/Blocks/Screens/GameLocalizationManager.h"

#include "Games/Kits/GameLocalizationManager.h"

namespace Blocks {

GameLocalizationManager GameLocalizationManager::Instance() {
    GameLocalizationManager adapter;
    adapter._manager = Kits::GameLocalizationManager::Instance();
    return adapter;
}

std::string GameLocalizationManager::GetTextWithTag(const std::string& key) const {
    return _manager ? _manager->GetLocalizedValue(key) : key;
}

std::optional<Engine::Sprite> GameLocalizationManager::GetSpriteWithTag(const std::string& key) const {
    return _manager ? _manager->GetLocalizedImage(key) : std::nullopt;
}

}  // namespace Blocks
