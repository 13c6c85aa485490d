/*
 * Converts between screen points and UI rectangles by sending a ray along z through the screen
 * point and meeting it with the rectangle's plane in local space, where that plane is z = 0. The
 * world-point and containment queries build on this one conversion and fail when it fails. In the
 * other direction, world points are projected to the screen, and a rectangle's bounds come from
 * its projected corners.
 */
#include "Engine/UI/RectTransformUtility.h"

#include "Engine/UI/Camera.h"

#include <cmath>

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2* localPoint) {
    if (!rect) return false;
    rect->GetWorldCorners();  // brings the chain's positions up to date
    Matrix4x4 inv = rect->worldToLocalMatrix();
    // The viewing ray runs along +z through the screen point's place in the world.
    const Vector3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                                 : Vector3{screenPoint.x, screenPoint.y, 0};
    Vector3 origin = inv.MultiplyPoint({world.x, world.y, 0});
    Vector3 dir = inv.MultiplyVector({0, 0, 1});
    // Here the ray runs almost parallel to the plane and the division below would blow up;
    // localPoint is left untouched.
    if (std::fabs(dir.z) < 1e-6f) return false;
    // Solves origin.z + t * dir.z = 0. With origin.z = 6 and dir.z = 2, t is -3; a negative t is
    // valid, as the plane may lie on either side of the origin.
    float t = -origin.z / dir.z;
    Vector3 p = origin + dir * t;
    if (localPoint) *localPoint = {p.x, p.y};
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3* worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, &local)) return false;
    if (worldPoint) *worldPoint = rect->TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, &local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) {
        const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        return {screen.x, screen.y};
    }
    return {worldPoint.x, worldPoint.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
    if (!rect) return {};
    auto corners = rect->GetWorldCorners();
    // Both bounds start from a real corner, so no made-up starting value can widen the result.
    Vector2 min = WorldToScreenPoint(camera, corners[0]), max = min;
    for (auto& c : corners) {
        Vector2 s = WorldToScreenPoint(camera, c);
        min = {std::min(min.x, s.x), std::min(min.y, s.y)};
        max = {std::max(max.x, s.x), std::max(max.y, s.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace Engine
