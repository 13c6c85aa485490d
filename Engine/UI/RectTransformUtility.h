#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"

namespace Engine {

// A camera that renders the UI (a screen-space camera or world-space canvas). The headless toolkit
// draws screen-space overlay canvases only, where world units are screen pixels; every camera
// argument below may be null and is then the overlay's identity projection.
class Camera;

// Conversions between screen points and UI rectangles.
class RectTransformUtility {
public:
    // The point of the rectangle's plane under a screen point, in the rectangle's local space.
    // False when the plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2* localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3* worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The screen-space bounds of the rectangle's four world corners.
    static Rect ScreenRect(const RectTransform* rect, const Camera* camera = nullptr);
};

}  // namespace Engine
