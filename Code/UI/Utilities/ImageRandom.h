#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/UI/Sprite.h"

namespace VEDErire {

class ImageService;

// The random avatars that the image service hands out one by one (the opponents' carousel while
// a match is found): a set of maxLoaded avatars drawn from the player avatars, avoiding the ones
// drawn before until too few are left. Avatar 0, the default one, is never part of a set.
class ImageRandom {
public:
    explicit ImageRandom(ImageService& service) : m_service(service) {}

    // The next avatar of the set, filling the set first when it is empty: the first call after a
    // fill gives position 1, position 0 comes after the wrap. None when no avatar can be drawn.
    std::optional<Engine::Sprite> GetImage();
    // Draws a new set. With fewer avatars than a full set needs, it draws every avatar but 0.
    void RefreshCache();

    std::vector<Engine::Sprite> avatarsLoaded;
    int32_t maxLoaded = 30;
    int32_t avatarsLoadedIndex = 0;
    // Indexes of the avatar list drawn already.
    std::vector<int32_t> numbers;

private:
    ImageService& m_service;
};

}  // namespace VEDErire
