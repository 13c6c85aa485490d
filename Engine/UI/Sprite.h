#pragma once

#include <string>

#include "Engine/Core/Math.h"

namespace Engine {

// A texture, when the media layer provides one; the toolkit only passes the pointer on.
class Texture2D;

// Insets from the four edges of a rectangle (a sprite's nine-slice border, a mask's padding).
struct EdgeInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const EdgeInsets&) const = default;
};

// A picture as the UI refers to it: a name the drawing backend resolves, its size in pixels, its
// pivot (normalized), pixels per unit and nine-slice border.
struct Sprite {
    std::string name;
    Rect rect;
    Vector2 pivot = {0.5f, 0.5f};
    float pixelsPerUnit = 100;
    EdgeInsets border;
    Texture2D* texture = nullptr;

    static Sprite Create(std::string name, Vector2 size, Vector2 pivot = {0.5f, 0.5f},
                         float pixelsPerUnit = 100) {
        Sprite s;
        s.name = std::move(name);
        s.rect = {0, 0, size.x, size.y};
        s.pivot = pivot;
        s.pixelsPerUnit = pixelsPerUnit;
        return s;
    }
    Vector2 size() const { return {rect.width, rect.height}; }
    bool operator==(const Sprite& o) const {
        return name == o.name && rect == o.rect && pivot == o.pivot && pixelsPerUnit == o.pixelsPerUnit &&
               border == o.border && texture == o.texture;
    }
};

}  // namespace Engine
