#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Engine/UI/Sprite.h"

namespace VEDErire {

class ImageService;

// Opponents' stand-in avatars (a match being found): a few avatars drawn at random from the
// player avatars, handed out in turn, so that one search does not flicker through all of them.
class ImageRandom {
public:
    static constexpr std::size_t SET_SIZE = 5;

    explicit ImageRandom(ImageService& service) : m_service(service) {}

    // The next avatar of the set, drawing a set first when there is none; none without avatars.
    std::optional<Engine::Sprite> GetImage();
    // Draws a new set.
    void RefreshCache();

private:
    ImageService& m_service;
    std::vector<Engine::Sprite> m_set;
    std::size_t m_next = 0;
};

}  // namespace VEDErire
