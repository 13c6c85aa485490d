#include "Code/Tutorial/Elements/TutorialArt.h"

#include <cmath>
#include <functional>

#include "Engine/Media/Texture2D.h"

namespace VEDErire::TutorialArt {

namespace {

// A white shape on a transparent square of `size` pixels, where `inside` holds (x and y from 0
// to 1, from the lower left).
Engine::Sprite Shape(const char* name, int size, const std::function<bool(float, float)>& inside) {
    // Never destroyed: images may hold the sprite until the very end of the run.
    auto* texture = new Engine::Texture2D(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            texture->SetPixel(
                x, y, inside(u, v) ? Engine::Color32{255, 255, 255, 255} : Engine::Color32{0, 0, 0, 0});
        }
    Engine::Sprite sprite =
        Engine::Sprite::Create(name, {static_cast<float>(size), static_cast<float>(size)});
    sprite.texture = texture;
    return sprite;
}

}  // namespace

const Engine::Sprite& Arrow() {
    static const Engine::Sprite sprite = Shape("tutorial_arrow", 64, [](float u, float v) {
        // A head over the upper half, a shaft below it.
        if (v >= 0.5f) return std::fabs(u - 0.5f) <= (1.f - v);
        return std::fabs(u - 0.5f) <= 0.14f;
    });
    return sprite;
}

const Engine::Sprite& Hand() {
    static const Engine::Sprite sprite = Shape("tutorial_hand", 64, [](float u, float v) {
        const bool finger = v >= 0.45f && u >= 0.38f && u <= 0.58f &&
                            (v <= 0.85f || std::hypot(u - 0.48f, v - 0.85f) <= 0.1f);
        const bool fist = v < 0.5f && v >= 0.05f && u >= 0.22f && u <= 0.78f;
        return finger || fist;
    });
    return sprite;
}

const Engine::Sprite& Figure() {
    static const Engine::Sprite sprite = Shape("tutorial_character", 96, [](float u, float v) {
        const bool head = std::hypot(u - 0.5f, v - 0.74f) <= 0.17f;
        // Shoulders: the upper half of an ellipse standing on the bottom edge.
        const float dx = (u - 0.5f) / 0.42f, dy = v / 0.52f;
        const bool body = v >= 0 && dx * dx + dy * dy <= 1;
        return head || body;
    });
    return sprite;
}

}  // namespace VEDErire::TutorialArt
