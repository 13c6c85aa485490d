#include "Engine/Render3D/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kAround = 16;
constexpr int kBands = 8;  // pole to pole on a sphere; a capsule's two halves share them
constexpr float kPi = 3.14159265358979f;

struct Builder {
    PrimitiveMesh mesh;

    std::uint16_t Vertex(Vector3 v) {
        mesh.vertices.push_back(v);
        return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    }

    // A face turned so that its normal points along `outward`.
    void Face(std::vector<std::uint16_t> corners, Vector3 outward) {
        std::vector<Vector3> points;
        for (std::uint16_t i : corners) points.push_back(mesh.vertices[i]);
        if (Vector3::Dot(NewellNormal(points.data(), points.size()), outward) < 0)
            std::reverse(corners.begin(), corners.end());
        mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
        mesh.corners.push_back(static_cast<std::uint16_t>(corners.size()));
    }

    // A convex solid centred on the origin: outward is away from the centre.
    void SolidFace(std::vector<std::uint16_t> corners) {
        Vector3 centre{};
        for (std::uint16_t i : corners) centre = centre + mesh.vertices[i];
        Face(std::move(corners), centre);
    }
};

// A solid turned about y from a profile of (radius, height) from top to bottom: a ring of
// vertices per profile point, a single vertex where the radius is 0, and a flat cap at an end
// that is not a point.
PrimitiveMesh Lathe(const std::vector<Vector2>& profile) {
    Builder b;
    std::vector<std::vector<std::uint16_t>> rings;
    for (Vector2 p : profile) {
        std::vector<std::uint16_t> ring;
        if (p.x <= 0) {
            ring.push_back(b.Vertex({0, p.y, 0}));
        } else {
            for (int k = 0; k < kAround; ++k) {
                const float a = 2 * kPi * static_cast<float>(k) / kAround;
                ring.push_back(b.Vertex({p.x * std::cos(a), p.y, p.x * std::sin(a)}));
            }
        }
        rings.push_back(std::move(ring));
    }
    if (rings.front().size() > 1) b.SolidFace(rings.front());
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const auto& upper = rings[r];
        const auto& lower = rings[r + 1];
        for (int k = 0; k < kAround; ++k) {
            const auto n = static_cast<std::size_t>((k + 1) % kAround), i = static_cast<std::size_t>(k);
            if (upper.size() == 1)
                b.SolidFace({upper[0], lower[i], lower[n]});
            else if (lower.size() == 1)
                b.SolidFace({upper[i], upper[n], lower[0]});
            else
                b.SolidFace({upper[i], upper[n], lower[n], lower[i]});
        }
    }
    if (rings.back().size() > 1) b.SolidFace(rings.back());
    return b.mesh;
}

// A half sphere's rings from its pole down to its rim (not included), about a centre height.
void HalfSphere(std::vector<Vector2>& profile, float radius, float centre, float towards, int bands) {
    for (int k = 0; k < bands; ++k) {
        const float a = kPi / 2 * static_cast<float>(k) / static_cast<float>(bands);
        profile.push_back({radius * std::sin(a), centre + towards * radius * std::cos(a)});
    }
}

PrimitiveMesh Make(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Cube: {
            Builder b;
            for (int i = 0; i < 8; ++i)
                b.Vertex({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
            b.SolidFace({0, 1, 3, 2});  // z -0.5
            b.SolidFace({4, 5, 7, 6});  // z +0.5
            b.SolidFace({0, 2, 6, 4});  // x -0.5
            b.SolidFace({1, 3, 7, 5});  // x +0.5
            b.SolidFace({0, 1, 5, 4});  // y -0.5
            b.SolidFace({2, 3, 7, 6});  // y +0.5
            return b.mesh;
        }
        case PrimitiveShape::Sphere: {
            std::vector<Vector2> profile;
            HalfSphere(profile, 0.5f, 0, 1, kBands / 2);
            profile.push_back({0.5f, 0});
            std::vector<Vector2> lower;
            HalfSphere(lower, 0.5f, 0, -1, kBands / 2);
            profile.insert(profile.end(), lower.rbegin(), lower.rend());
            return Lathe(profile);
        }
        case PrimitiveShape::Capsule: {
            std::vector<Vector2> profile;
            HalfSphere(profile, 0.5f, 0.5f, 1, kBands / 2);
            profile.push_back({0.5f, 0.5f});
            profile.push_back({0.5f, -0.5f});
            std::vector<Vector2> lower;
            HalfSphere(lower, 0.5f, -0.5f, -1, kBands / 2);
            profile.insert(profile.end(), lower.rbegin(), lower.rend());
            return Lathe(profile);
        }
        case PrimitiveShape::Cylinder:
            return Lathe({{0.5f, 1}, {0.5f, -1}});
        case PrimitiveShape::Plane: {
            // One-sided, as a floor is: seen from below it is culled.
            Builder b;
            for (Vector3 v : {Vector3{-5, 0, -5}, Vector3{5, 0, -5}, Vector3{5, 0, 5}, Vector3{-5, 0, 5}})
                b.Vertex(v);
            b.Face({0, 1, 2, 3}, {0, 1, 0});
            return b.mesh;
        }
    }
    return {};
}

}  // namespace

Vector3 NewellNormal(const Vector3* corners, std::size_t count) {
    Vector3 n{};
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 a = corners[i], b = corners[(i + 1) % count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

const PrimitiveMesh& PrimitiveMesh::Of(PrimitiveShape shape) {
    static const PrimitiveMesh meshes[] = {Make(PrimitiveShape::Cube), Make(PrimitiveShape::Sphere),
                                           Make(PrimitiveShape::Cylinder), Make(PrimitiveShape::Capsule),
                                           Make(PrimitiveShape::Plane)};
    const auto i = static_cast<std::size_t>(shape);
    return meshes[i < std::size(meshes) ? i : 0];
}

}  // namespace Engine
