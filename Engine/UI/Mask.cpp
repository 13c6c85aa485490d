/*
 * Works out where UI masks cut and whether a pointer position falls inside them. For the padded
 * mask, one local rectangle, the object's own less its padding, feeds the screen rectangle, the
 * canvas rectangle and the raycast test, so a change to it moves all three. Both kinds of mask let
 * every raycast through while they are inactive.
 */
#include "Engine/UI/Mask.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"

namespace Engine {

RectTransform* Mask::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->enabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, camera);
}

RectTransform* RectMask2D::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Rect RectMask2D::localClipRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    float x0 = r.x + m_padding.left, y0 = r.y + m_padding.bottom;
    float x1 = r.xMax() - m_padding.right, y1 = r.yMax() - m_padding.top;
    // Paddings that overlap give an empty rectangle, not a negative size: on a rectangle 100 wide
    // starting at 0, left 70 and right 50 give x0 = 70, x1 = 50 and width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect RectMask2D::screenClipRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    rt->GetWorldCorners();
    Rect l = localClipRect();
    Matrix4x4 m = rt->localToWorldMatrix();
    Vector3 a = m.MultiplyPoint({l.x, l.y, 0}), b = m.MultiplyPoint({l.xMax(), l.yMax(), 0});
    // A mirrored scale can swap the two corners, so the lower value is picked on each axis and the
    // size stays non-negative.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect RectMask2D::canvasRect() const {
    Rect s = screenClipRect();
    Canvas* c = GetComponentInParent<Canvas>();
    if (!c || !c->rectTransform()) return s;
    RectTransform* crt = c->rootCanvas()->rectTransform();
    // The null camera below takes screen units as world units, which is what screenClipRect
    // returned.
    Vector2 a, b;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(crt, {s.x, s.y}, nullptr, &a);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(crt, {s.xMax(), s.yMax()}, nullptr, &b);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
    if (!isActiveAndEnabled()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera,
                                                                  &local))
        return false;
    return localClipRect().Contains(local);
}

}  // namespace Engine
