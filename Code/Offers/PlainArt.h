#pragma once

#include <string>

#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// Art the scene would give, as a plain shape in its image's colour. The sprite keeps its name,
// by which the code tells one look from another, but a name is never drawn as a picture.
inline Engine::Sprite PlainSprite(std::string name, Engine::Vector2 size) {
    // Never destroyed: images may hold the sprite until the very end of the run.
    static Engine::Texture2D* const white = [] {
        auto* texture = new Engine::Texture2D(1, 1);
        texture->SetPixel(0, 0, {255, 255, 255, 255});
        return texture;
    }();
    Engine::Sprite sprite = Engine::Sprite::Create(std::move(name), size);
    sprite.texture = white;
    return sprite;
}

}  // namespace VEDErire
