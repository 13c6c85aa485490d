/*
 * Draws a set of avatar sprites without repeating an index and walks round it, one sprite per
 * request; numbers carries the used indexes from one set to the next.
 */
#include "Code/UI/Utilities/ImageRandom.h"

#include <algorithm>

#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/Random.h"

namespace VEDErire {

std::optional<Engine::Sprite> ImageRandom::GetImage() {
    if (avatarsLoaded.empty()) RefreshCache();
    if (avatarsLoaded.empty()) return std::nullopt;
    ++avatarsLoadedIndex;
    if (avatarsLoadedIndex < 0 || avatarsLoadedIndex >= static_cast<int32_t>(avatarsLoaded.size()))
        avatarsLoadedIndex = 0;
    return avatarsLoaded[static_cast<std::size_t>(avatarsLoadedIndex)];
}

void ImageRandom::RefreshCache() {
    avatarsLoaded.clear();
    avatarsLoadedIndex = 0;
    const AvatarDatabase* database = m_service.avatarDatabase();
    const int32_t n = database ? database->Lenght() : 0;
    // With 100 avatars and sets of 30, three fills run before the reset: 100, 70 and 40 are left,
    // each at least 35, then 10 is too few.
    if (n - static_cast<int32_t>(numbers.size()) < maxLoaded + 5) numbers.clear();
    std::vector<int32_t> candidates;
    // Index 0 is never drawn, so it never enters numbers and stays at position 0.
    for (int32_t i = 0; i < n; ++i)
        if (std::find(numbers.begin(), numbers.end(), i) == numbers.end()) candidates.push_back(i);
    // Position 0 is never drawn: with a short list the draws stop once only it is left.
    for (int32_t draw = 0; draw < maxLoaded && candidates.size() > 1; ++draw) {
        // Cosmetic: the engine's general source, never the match generator.
        const int32_t p = Engine::Random::Range(1, static_cast<int32_t>(candidates.size()));
        const int32_t index = candidates[static_cast<std::size_t>(p)];
        if (auto avatar = database->GetAvatar(index)) avatarsLoaded.push_back(*avatar);
        // Recorded even when the database gave no sprite, so that index waits for the next reset
        // too.
        numbers.push_back(index);
        candidates.erase(candidates.begin() + p);
    }
}

}  // namespace VEDErire
