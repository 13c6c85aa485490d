#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Camera;
struct UIDrawItem;

// A component that draws into the 2D world under the UI, seen through the orthographic camera.
// Renderers draw back to front by sorting order, those of one order in the order they were
// enabled.
class Renderer2D : public Behaviour {
public:
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The item this renderer draws through the camera, in screen pixels; false when it draws
    // nothing now.
    virtual bool Describe(const Camera& camera, UIDrawItem& item) const = 0;

    // The enabled renderers, in the order they were enabled.
    static std::vector<Renderer2D*> enabledRenderers();

private:
    void Forget();

    int m_sortingOrder = 0;
};

// The orthographic camera the world is seen through: the main camera when it is orthographic,
// else the first enabled orthographic camera; null when there is none.
Camera* WorldCamera();

// The world's draw items, back to front, in screen pixels; empty without a world camera.
std::vector<UIDrawItem> WorldDrawList();

// A world line's draw item through the camera: points in world units, width in world units.
bool DescribeWorldLine(const Camera& camera, const std::vector<Vector3>& points, float width, Color color,
                       UIDrawItem& item);

}  // namespace Engine
