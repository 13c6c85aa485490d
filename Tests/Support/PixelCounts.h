#pragma once

#include <cstdlib>

#include "Engine/Core/Math.h"
#include "Engine/Media/Texture2D.h"

namespace Tests {

// Pixels of a frame close to a colour inside a screen rectangle (origin lower left).
inline int Matching(const Engine::Texture2D& frame, Engine::Rect r, Engine::Color32 c, int tolerance = 8) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const Engine::Color32 p = frame.GetPixel(x, y);
            if (std::abs(p.r - c.r) < tolerance && std::abs(p.g - c.g) < tolerance &&
                std::abs(p.b - c.b) < tolerance)
                ++n;
        }
    return n;
}

// Near-white pixels inside a screen rectangle: the light labels drawn there.
inline int Light(const Engine::Texture2D& frame, Engine::Rect r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const Engine::Color32 p = frame.GetPixel(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
        }
    return n;
}

}  // namespace Tests
