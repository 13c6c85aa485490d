#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Motion/Gradient.h"
#include "Engine/Render2D/Renderer2D.h"

namespace Engine {

// A polyline through points, with widths and colours along it. The world draws it in one width
// (the mean of its ends) and its start colour.
class LineRenderer : public Renderer2D {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // New points start at the origin; fewer points drop the last ones.
    void SetPositionCount(int count);
    // An index outside the line logs an error and changes nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& GetPositions() const { return m_positions; }

    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    bool useWorldSpace = true;
    bool loop = false;

    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    // Each end colour replaces the gradient by one from start to end.
    void SetStartColor(Color c) { colorGradient = Gradient(c, endColor()); }
    void SetEndColor(Color c) { colorGradient = Gradient(startColor(), c); }
    Gradient colorGradient;

    bool Describe(const Camera& camera, UIDrawItem& item) const override;

private:
    std::vector<Vector3> m_positions;
};

// A trail left by its transform: while emitting, a point is recorded each frame the transform has
// moved at least minVertexDistance, and points older than `time` seconds fade out of it. Recorded
// after LateUpdate; the world draws it as a line, as LineRenderer is drawn.
class TrailRenderer : public Renderer2D {
public:
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;

    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    void SetStartColor(Color c) { colorGradient = Gradient(c, endColor()); }
    void SetEndColor(Color c) { colorGradient = Gradient(startColor(), c); }
    Gradient colorGradient;

    void Clear() { m_points.clear(); }
    int positionCount() const { return static_cast<int>(m_points.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;

    // Records the transform at a time (seconds of game time) and forgets what is too old.
    void Record(double now);

    void OnEnable() override;
    void OnDisable() override;
    bool Describe(const Camera& camera, UIDrawItem& item) const override;

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> m_points;
};

}  // namespace Engine
