#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class Camera;
class Canvas;

// Lets a component veto raycasts at a screen point for its object and everything below it.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const = 0;
};

// Something drawn on a canvas: a colour, whether it catches raycasts, a material with named float
// parameters, and the tint that transitions fade (kept apart from the colour, as the renderer's).
class Graphic : public Behaviour {
public:
    // The material that draws the graphic in shades of grey (a locked card's pictures).
    static constexpr const char* GREYSCALE_MATERIAL = "UI/Greyscale";

    Color color() const { return m_color; }
    virtual void SetColor(Color c) {
        if (c == m_color) return;
        m_color = c;
        SetDrawDirty();
    }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }

    const std::string& material() const { return m_material; }
    void SetMaterial(std::string name) {
        m_material = std::move(name);
        SetDrawDirty();
    }
    bool greyscale() const { return m_material == GREYSCALE_MATERIAL; }
    void SetMaterialFloat(const std::string& name, float value) {
        m_materialFloats[name] = value;
        SetDrawDirty();
    }
    float GetMaterialFloat(const std::string& name, float fallback = 0) const;
    const std::map<std::string, float>& materialFloats() const { return m_materialFloats; }

    // The material's stencil comparison: with "not equal" the graphic shows only where no stencil
    // mask (a Mask drawn before it in its canvas) lies.
    static constexpr const char* STENCIL_COMPARISON = "_StencilComp";
    static constexpr float STENCIL_NOT_EQUAL = 6;
    bool DrawsOnlyOutsideMasks() const {
        return GetMaterialFloat(STENCIL_COMPARISON, 8) == STENCIL_NOT_EQUAL;
    }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;

    // The renderer's tint, which transitions fade toward a target.
    Color tintColor() const { return m_tint; }
    void SetTintColor(Color c);
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isFading() const { return m_fade.active; }
    // Advances a running fade (the frame's UI pass calls it).
    bool AdvanceFade(float scaledDelta, float unscaledDelta);

    // What the window draws: colour times tint times the canvas groups' alpha.
    Color drawColor() const;
    // The screen-space bounds of the rectangle and, when a mask above clips it, the clip rectangle.
    Rect screenRect() const;
    bool GetClipRect(Rect* clip) const;
    // The drawing layer's order and the position in its draw order (later draws on top), as of the
    // last raycast or pass.
    int depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // When what the graphic draws last changed (colour, material, content): a value of the draw
    // signal, so that no two changes of any graphics share one.
    std::uint64_t drawStamp() const { return m_drawStamp; }
    // Tells the window that what this graphic draws changed.
    void SetDrawDirty() { m_drawStamp = DrawSignal::Bump(); }

    // Sizes the rectangle to the graphic's content where it has one.
    virtual void SetNativeSize() {}
    // The graphic's own hit test at a point already inside its rectangle.
    virtual bool Raycast(Vector2 /*screenPoint*/, const Camera* /*camera*/) const { return true; }

protected:
    Color m_color = Color::White();

private:
    struct Fade {
        bool active = false;
        Color from, to;
        float elapsed = 0, duration = 0;
        bool ignoreTimeScale = false;
        bool useAlpha = true, useRGB = true;
    };
    bool m_raycastTarget = true;
    std::string m_material;
    std::map<std::string, float> m_materialFloats;
    Color m_tint = Color::White();
    Fade m_fade;
    int m_depth = -1;
    std::uint64_t m_drawStamp = DrawSignal::Bump();
};

}  // namespace Engine
