/*
 * Looks avatars up by one index that runs through the built-in list and on into the downloaded
 * one.
 */
#include "Code/UI/Utilities/AvatarDatabase.h"

namespace VEDErire {

std::optional<Engine::Sprite> AvatarDatabase::GetAvatar(int32_t index) const {
    if (items.empty()) return std::nullopt;
    const auto builtIn = static_cast<int64_t>(items.size());
    if (index >= 0 && index < builtIn) return items[static_cast<std::size_t>(index)];
    // With 10 built-in and 3 cached pictures, index 11 gives cached 1; 13 or -1 gives the default.
    const int64_t cached = static_cast<int64_t>(index) - builtIn;
    if (cached >= 0 && cached < static_cast<int64_t>(cachedItems.size()))
        return cachedItems[static_cast<std::size_t>(cached)];
    return items[0];
}

int32_t AvatarDatabase::Lenght() const {
    if (items.empty()) return 0;
    return static_cast<int32_t>(items.size() + cachedItems.size());
}

}  // namespace VEDErire
