#pragma once

#include <string>

#include "Engine/Core/Math.h"

namespace Engine {
class Canvas;
class Text;
class Transform;
}  // namespace Engine

namespace Kits {

// Words drawn in the world on a ball, a bubble or a floating score: a small world canvas seen through
// the world camera, holding one centred text. Sizes are in world units.
struct WorldText {
    // Font sizes are whole numbers, so the text is laid out larger and scaled down into the world.
    static constexpr float TEXT_SCALE = 100.0f;

    static Engine::Canvas* MakeCanvas(const std::string& name, Engine::Transform* parent, Engine::Vector2 size);
    static Engine::Text* MakeText(const std::string& name, Engine::Transform* canvas, Engine::Vector2 size,
                                  float fontSize, Engine::Color color);
    // A canvas made before the camera existed sees the world through it from now on.
    static void SeeThroughWorldCamera(Engine::Canvas* canvas);
};

}  // namespace Kits
