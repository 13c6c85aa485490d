#pragma once

#include "Engine/Core/Object.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

// A dim layer with one clear window: it draws its colour over its whole rectangle except where
// its target lies, and catches touches everywhere but there, so that only the target (and what
// lies under the window) can be touched. The window follows the target each frame.
class CutoutMask : public Graphic {
public:
    CutoutMask() { m_color = Color{0, 0, 0, 0.7f}; }

    // The element to keep clear; none darkens (and blocks) the whole rectangle.
    void SetTarget(RectTransform* target);
    void ClearTarget() { SetTarget(nullptr); }
    RectTransform* target() const { return m_target.Get(); }

    // Fits the window to the target's current place; true when it moved. The frame refits after
    // every other update, the draw list refits before drawing.
    bool Refit();
    // Whether a window is cut, and where on the screen (within the mask's own rectangle).
    bool hasHole() const { return m_hasHole; }
    Rect screenHole() const { return m_screenHole; }

    // Passes touches inside the target, catches them elsewhere.
    bool Raycast(Vector2 screenPoint, const Camera* camera) const override;

    void LateUpdate() override { Refit(); }

private:
    Ref<RectTransform> m_target;
    bool m_hasHole = false;
    Rect m_screenHole;
};

}  // namespace Engine
