#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/UI/Sprite.h"

namespace VEDErire {

// The avatar pictures a player can wear: the built-in ones (index 0 is the default avatar),
// followed by those downloaded while the app runs.
class AvatarDatabase {
public:
    std::vector<Engine::Sprite> items;
    std::vector<Engine::Sprite> cachedItems;

    // None without built-in avatars; an index past both lists gives the default avatar.
    std::optional<Engine::Sprite> GetAvatar(int32_t index) const;
    // Spelled as the screens know it.
    int32_t Lenght() const;
    void AddCachedAvatar(const Engine::Sprite& img) { cachedItems.push_back(img); }
    void CleanCache() { cachedItems.clear(); }
};

}  // namespace VEDErire
