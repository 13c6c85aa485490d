#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Engine/Media/Texture2D.h"

namespace Tests {

// How far a frame is from the one it should match, both of one size. A pixel is near when each
// channel is within the tolerance of the other frame's pixel at its place, or (an edge falling a
// pixel over) of one of that pixel's eight neighbours.
struct FrameDifference {
    int apart = 0;      // pixels not within the tolerance at their own place
    int farApart = 0;   // pixels within it nowhere around their place
    std::string first;  // the first of those, for a failure message
};

inline bool WithinTolerance(Engine::Color32 p, Engine::Color32 q, int tolerance) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <= tolerance;
}

inline FrameDifference CompareFrames(const Engine::Texture2D& want, const Engine::Texture2D& got,
                                     int tolerance) {
    FrameDifference d;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const Engine::Color32 q = got.GetPixel(x, y);
            if (WithinTolerance(want.GetPixel(x, y), q, tolerance)) continue;
            ++d.apart;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = std::clamp(x + dx, 0, want.width() - 1);
                    const int ny = std::clamp(y + dy, 0, want.height() - 1);
                    near = WithinTolerance(want.GetPixel(nx, ny), q, tolerance);
                }
            if (near || d.farApart++ > 0) continue;
            const Engine::Color32 p = want.GetPixel(x, y);
            d.first = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(q.r) + " " +
                      std::to_string(q.g) + " " + std::to_string(q.b) + " where " + std::to_string(p.r) +
                      " " + std::to_string(p.g) + " " + std::to_string(p.b) + " was drawn";
        }
    return d;
}

}  // namespace Tests
