#pragma once

#include <algorithm>

#include "Engine/Core/Component.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"

namespace Engine {

// Clips its children to the shape of the graphic on the same object; raycasts outside that
// rectangle do not reach them.
class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool on) {
        if (on != m_showMaskGraphic) DrawSignal::BumpAll();
        m_showMaskGraphic = on;
    }
    RectTransform* rectTransform() const;
    Graphic* graphic() const;
    // A mask clips only when it is active and has a graphic to take its shape from.
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

private:
    bool m_showMaskGraphic = true;
};

// Clips its children to its own rectangle, shrunk by a padding, without needing a graphic.
class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    EdgeInsets padding() const { return m_padding; }
    void SetPadding(EdgeInsets p) {
        m_padding = p;
        DrawSignal::Bump();
    }
    Vector2 softness() const { return m_softness; }
    void SetSoftness(Vector2 s) {
        m_softness = {std::max(0.f, s.x), std::max(0.f, s.y)};
        DrawSignal::BumpAll();
    }
    RectTransform* rectTransform() const;
    // The clipping rectangle in the rectangle's local space and on the screen.
    Rect localClipRect() const;
    Rect screenClipRect() const;
    // The clipping rectangle in the root canvas's local space.
    Rect canvasRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const override;

private:
    EdgeInsets m_padding;
    Vector2 m_softness;
};

}  // namespace Engine
