/*
 * Keeps the points of lines and trails and turns them into draw items through DescribeWorldLine. A
 * line's points are set by its caller, while a trail joins the MotionSystem when enabled and gets
 * its points from Record.
 */
#include "Engine/Motion/LineRenderer.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/MotionSystem.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    m_positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds");
        return;
    }
    m_positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    m_positions = positions;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return m_points[static_cast<std::size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    out.reserve(m_points.size());
    for (const Point& p : m_points) out.push_back(p.position);
    return out;
}

void TrailRenderer::Record(double now) {
    // Expiry comes before the emitting test, so a trail that has stopped emitting still shrinks
    // away.
    std::erase_if(m_points, [this, now](const Point& p) { return now - p.time > time; });
    if (!emitting || !transform()) return;
    Vector3 here = transform()->position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up until it reaches the minimum. An empty trail takes a point at once.
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back({here, now});
}

void TrailRenderer::OnEnable() {
    Renderer2D::OnEnable();
    if (auto* m = MotionSystem::Get()) m->Add(this);
}

void TrailRenderer::OnDisable() {
    Renderer2D::OnDisable();
    // Find is used here so that disabling during shutdown doesn't create a MotionSystem just to
    // leave it.
    if (auto* m = MotionSystem::Find()) m->Remove(this);
}

bool LineRenderer::Describe(const Camera& camera, UIDrawItem& item) const {
    std::vector<Vector3> points = m_positions;
    if (!useWorldSpace)
        for (Vector3& p : points) p = transform()->TransformPoint(p);
    // The first point is repeated to close the loop. With two points that would only retrace the
    // same segment.
    if (loop && points.size() > 2) points.push_back(points.front());
    return DescribeWorldLine(camera, points, (startWidth + endWidth) / 2 * widthMultiplier, startColor(), item);
}

bool TrailRenderer::Describe(const Camera& camera, UIDrawItem& item) const {
    return DescribeWorldLine(camera, GetPositions(), (startWidth + endWidth) / 2 * widthMultiplier, startColor(),
                             item);
}

}  // namespace Engine
