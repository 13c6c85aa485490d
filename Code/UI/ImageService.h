#pragma once

#include <map>
#include <optional>
#include <string>

#include "Engine/UI/Sprite.h"

namespace VEDErire {

// The cache of downloaded pictures (avatars, game icons) by name.
class ImageService {
public:
    // A name already cached keeps its first picture.
    void Add(const std::string& imageName, const Engine::Sprite& image) {
        m_images.emplace(imageName, image);
    }
    // The cached picture of that name, or none.
    std::optional<Engine::Sprite> Get(const std::string& imageName) const {
        auto it = m_images.find(imageName);
        if (it == m_images.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, Engine::Sprite> m_images;
};

}  // namespace VEDErire
