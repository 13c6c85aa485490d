#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Motion/Gradient.h"

namespace Engine {

// A polyline through points, with widths and colours along it. It keeps its state for scripts;
// drawing is not done here.
class LineRenderer : public Behaviour {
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

private:
    std::vector<Vector3> m_positions;
};

// A trail left by its transform: while emitting, a point is recorded each frame the transform has
// moved at least minVertexDistance, and points older than `time` seconds fade out of it. Recorded
// after LateUpdate; drawing is not done here.
class TrailRenderer : public Behaviour {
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

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> m_points;
};

}  // namespace Engine
