/*
 * Works out which part of a dimming layer stays clear and which touches it catches. Refit
 * intersects the layer's screen rectangle with the target's and stores the result for drawing,
 * while Raycast tests the target itself and not the stored window. SetTarget refits at once, so
 * the window is right before the next frame update.
 */
#include "Engine/UI/CutoutMask.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

namespace {

// Rectangles that only touch do not overlap, and out is then left unwritten: x spans 0 to 10 and
// 10 to 20 give x0 = x1 = 10.
bool Overlap(Rect a, Rect b, Rect* out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    *out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The target may stand on another canvas (a world-space table under its camera): it is seen
// through its own canvas's camera.
const Camera* TargetCamera(const RectTransform& target) {
    const Canvas* c = target.gameObject()->GetComponentInParent<Canvas>(true);
    return c ? c->projectionCamera() : nullptr;
}

}  // namespace

void CutoutMask::SetTarget(RectTransform* target) {
    m_target = target;
    Refit();
}

bool CutoutMask::Refit() {
    Rect hole;
    bool has = false;
    if (RectTransform* t = m_target.Get(); t && rectTransform())
        has = Overlap(screenRect(), RectTransformUtility::ScreenRect(t, TargetCamera(*t)), &hole);
    // The rectangles are compared only when both states have a window, so an unchanged layer asks
    // for no redraw.
    if (has == m_hasHole && (!has || hole == m_screenHole)) return false;
    m_hasHole = has;
    m_screenHole = has ? hole : Rect{};
    SetDrawDirty();
    return true;
}

bool CutoutMask::Raycast(Vector2 screenPoint, const Camera* camera) const {
    RectTransform* t = m_target.Get();
    if (!t) return true;
    (void)camera;
    return !RectTransformUtility::RectangleContainsScreenPoint(t, screenPoint, TargetCamera(*t));
}

}  // namespace Engine
