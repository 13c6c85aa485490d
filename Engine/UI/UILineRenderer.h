#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

class RectTransform;

// A polyline drawn on a canvas: straight segments of one thickness through points given in the
// local space of its own rectangle. The points may lie outside the rectangle.
class UILineRenderer : public Graphic {
public:
    const std::vector<Vector2>& points() const { return m_points; }
    void SetPoints(std::vector<Vector2> points) {
        m_points = std::move(points);
        SetDrawDirty();
    }
    float lineThickness() const { return m_thickness; }
    void SetLineThickness(float thickness) {
        m_thickness = thickness < 0 ? 0 : thickness;
        SetDrawDirty();
    }

    // A line is never a raycast target of its own: it lies over the points it joins.
    bool Raycast(Vector2 /*screenPoint*/, const Camera* /*camera*/) const override { return false; }

private:
    std::vector<Vector2> m_points;
    float m_thickness = 4;
};

// Keeps the line of the same object running through the centres of a list of rectangles, in
// their order. A rectangle destroyed meanwhile drops out of the line.
class UILineConnector : public Behaviour {
public:
    const std::vector<Ref<RectTransform>>& transforms() const { return m_transforms; }
    void SetTransforms(std::vector<Ref<RectTransform>> transforms);
    void ClearTransforms() { SetTransforms({}); }

    // Writes the centres into the line now; LateUpdate does it every frame, so the line follows
    // rectangles that the layout moves.
    void Refresh();
    void LateUpdate() override { Refresh(); }

private:
    std::vector<Ref<RectTransform>> m_transforms;
};

}  // namespace Engine
