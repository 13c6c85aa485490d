#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render3D/MeshRenderer.h"

namespace Engine {

// A plain solid cut into flat convex faces, in the solid's own space (sizes as PrimitiveShape
// gives them). Each face's corners run so that Newell's normal of them points out of the solid.
struct PrimitiveMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint16_t> indices;  // every face's corners, face after face
    std::vector<std::uint16_t> corners;  // how many corners each face has

    // The shape's mesh, made once. Round solids have 16 faces around and 8 bands from pole to
    // pole: enough to read as round at a phone's size, few enough to sort and fill every frame.
    static const PrimitiveMesh& Of(PrimitiveShape shape);
};

// Newell's normal of a polygon: the right-handed normal, its length twice the area, sound for
// any corner order that goes round once.
Vector3 NewellNormal(const Vector3* corners, std::size_t count);

}  // namespace Engine
