#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"

namespace Engine {

// A camera that renders the UI. A null camera is the overlay's identity projection, where world
// units are screen pixels; an orthographic camera maps the screen onto its box in the world (a
// world-space canvas seen through it); any other camera projects as the overlay does.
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
