#include "Engine/Render3D/SolidDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render3D/MeshRenderer.h"
#include "Engine/Render3D/PrimitiveMesh.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

// Towards the light, in the world: from above, a little from the right and from behind a camera
// that looks along +z, so that a box's top, front and sides each get their own shade.
const Vector3 kToLight = Vector3{0.3f, 1, -0.5f}.Normalized();
constexpr float kAmbient = 0.45f;

Color Shade(Color base, float facing) {
    const float k = kAmbient + (1 - kAmbient) * std::max(0.0f, facing);
    return {base.r * k, base.g * k, base.b * k, base.a};
}

// The part of a polygon (camera space) on the camera's side of the near plane.
void ClipNear(const std::vector<Vector3>& polygon, float nearZ, std::vector<Vector3>& out) {
    out.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
        if (aIn) out.push_back(a);
        if (aIn != bIn) {
            const float t = (nearZ - a.z) / (b.z - a.z);
            Vector3 cut = a + (b - a) * t;
            cut.z = nearZ;
            out.push_back(cut);
        }
    }
}

struct Solid {
    UIDrawItem item;
    float farthest = 0;  // the largest depth of its corners
};

// The solid's item through the camera, whose world-to-camera matrix is `view`; false when none
// of its faces is in view.
bool DescribeSolid(const MeshRenderer& renderer, const Camera& camera, const Matrix4x4& view, Vector3 toLight,
                   Solid& out) {
    const PrimitiveMesh& mesh = PrimitiveMesh::Of(renderer.shape);
    const Matrix4x4 model = renderer.transform()->localToWorldMatrix();
    const Matrix4x4 toCamera = view * model;
    const float* m = model.m;
    // A mirroring scale turns every face inside out.
    const float det = m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
                      m[8] * (m[1] * m[6] - m[5] * m[2]);
    const float turn = det < 0 ? -1.0f : 1.0f;
    // Each corner in the camera's space, and on the screen when it lies past the near plane:
    // corners are shared by the faces around them, so each is projected once.
    thread_local std::vector<Vector3> corners;
    thread_local std::vector<Vector2> onScreen;
    corners.resize(mesh.vertices.size());
    onScreen.resize(mesh.vertices.size());
    const float nearZ = std::max(camera.nearClipPlane(), 1e-4f);
    out.farthest = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 c = toCamera.MultiplyPoint(mesh.vertices[i] + renderer.center);
        corners[i] = c;
        out.farthest = std::max(out.farthest, c.z);
        if (c.z >= nearZ) onScreen[i] = static_cast<Vector2>(camera.ProjectViewPoint(c));
    }
    if (out.farthest < nearZ) return false;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    UIDrawItem& item = out.item;
    item.shape = WorldShape::Polygons;
    item.color = renderer.color;
    item.source = &renderer;
    thread_local std::vector<Vector3> face, kept;
    std::size_t next = 0;
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (std::uint16_t count : mesh.corners) {
        const std::uint16_t* index = mesh.indices.data() + next;
        next += count;
        face.clear();
        bool cut = false;
        for (std::size_t i = 0; i < count; ++i) {
            face.push_back(corners[index[i]]);
            cut = cut || face.back().z < nearZ;
        }
        const Vector3 normal = NewellNormal(face.data(), face.size()) * turn;
        const float length = normal.Magnitude();
        // Turned away from the camera (at the origin here), seen edge on, or squashed flat.
        if (length <= 1e-12f || Vector3::Dot(normal, face[0]) >= 0) continue;
        const std::size_t first = item.points.size();
        if (cut) {
            ClipNear(face, nearZ, kept);
            if (kept.size() < 3) continue;
            for (const Vector3& p : kept)
                item.points.push_back(static_cast<Vector2>(camera.ProjectViewPoint(p)));
        } else {
            for (std::size_t i = 0; i < count; ++i) item.points.push_back(onScreen[index[i]]);
        }
        bool left = true, right = true, below = true, above = true;
        for (std::size_t i = first; i < item.points.size(); ++i) {
            const Vector2 p = item.points[i];
            left = left && p.x < 0, right = right && p.x > w, below = below && p.y < 0,
            above = above && p.y > h;
        }
        if (left || right || below || above) {
            item.points.resize(first);
            continue;
        }
        for (std::size_t i = first; i < item.points.size(); ++i) {
            const Vector2 p = item.points[i];
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        item.faces.push_back({static_cast<std::uint16_t>(item.points.size() - first),
                              Shade(renderer.color, Vector3::Dot(normal, toLight) / length)});
    }
    if (item.faces.empty()) return false;
    // Bounded by the screen: a face reaching far past it draws only what is seen.
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f), x1 = std::min(x1, w), y1 = std::min(y1, h);
    if (x1 <= x0 || y1 <= y0) return false;
    item.screenRect = {x0, y0, x1 - x0, y1 - y0};
    // FNV-1a over what is drawn: a solid that turns within its bounds still redraws.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    };
    for (Vector2 p : item.points) mix(p.x), mix(p.y);
    for (const WorldFace& f : item.faces)
        mix(static_cast<float>(f.corners)), mix(f.color.r), mix(f.color.g), mix(f.color.b);
    item.stamp = hash;
    return true;
}

}  // namespace

Camera* SolidCamera() {
    Camera* main = Camera::main();
    return main && !main->orthographic() ? main : nullptr;
}

Color ShadeSolidFace(Color base, Vector3 worldNormal) {
    return Shade(base, Vector3::Dot(worldNormal.Normalized(), kToLight));
}

std::vector<UIDrawItem> SolidDrawList() {
    std::vector<UIDrawItem> items;
    Camera* camera = SolidCamera();
    if (!camera) return items;
    const std::vector<MeshRenderer*> renderers = MeshRenderer::enabledRenderers();
    if (renderers.empty()) return items;
    const Transform& eye = *camera->transform();
    const Matrix4x4 view = Matrix4x4::TRS(eye.position(), eye.rotation(), Vector3::One()).InverseAffine();
    const Vector3 toLight = view.MultiplyVector(kToLight);
    std::vector<Solid> solids;
    solids.reserve(renderers.size());
    for (const MeshRenderer* renderer : renderers) {
        Solid solid;
        if (DescribeSolid(*renderer, *camera, view, toLight, solid)) solids.push_back(std::move(solid));
    }
    // Painter's order, each solid whole, by its farthest corner: a convex solid's faces turned to
    // the camera never cover one another, and in these plain scenes (a floor or a lane under
    // pins and balls standing apart) the solid that reaches farther lies behind; a long floor
    // sorts behind what stands on it, which a centre's depth would not. Overlapping or
    // interlocking solids would need a depth buffer.
    std::stable_sort(solids.begin(), solids.end(),
                     [](const Solid& a, const Solid& b) { return a.farthest > b.farthest; });
    items.reserve(solids.size());
    for (Solid& solid : solids) items.push_back(std::move(solid.item));
    return items;
}

}  // namespace Engine
