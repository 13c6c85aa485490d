#pragma once

#include <algorithm>

#include "Engine/Core/Math.h"

namespace Engine {

// An axis-aligned box in world space, kept as its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds FromMinMax(Vector3 min, Vector3 max) {
        return {{(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2},
                {(max.x - min.x) / 2, (max.y - min.y) / 2, (max.z - min.z) / 2}};
    }
    Vector3 min() const { return {center.x - extents.x, center.y - extents.y, center.z - extents.z}; }
    Vector3 max() const { return {center.x + extents.x, center.y + extents.y, center.z + extents.z}; }
    Vector3 size() const { return {extents.x * 2, extents.y * 2, extents.z * 2}; }
    // Grows the box to hold another one as well.
    void Encapsulate(const Bounds& other) {
        const Vector3 a = min(), b = max(), c = other.min(), d = other.max();
        *this = FromMinMax({std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z)},
                           {std::max(b.x, d.x), std::max(b.y, d.y), std::max(b.z, d.z)});
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
