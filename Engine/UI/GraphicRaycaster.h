#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/EventData.h"

namespace Engine {

class Camera;
class Canvas;

// Finds the graphics of its canvas under a screen point: active, raycast targets, inside their
// rectangle, not in a canvas group that lets raycasts through, and not clipped away by a mask.
// Results come top-most first (later in the drawing order on top).
class GraphicRaycaster : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Graphics turned away from the viewer are skipped unless this is off.
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    Camera* eventCamera() const { return nullptr; }
    int sortOrderPriority() const;
    int renderOrderPriority() const;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace Engine
