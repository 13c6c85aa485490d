#include "Engine/Physics2D/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace Engine {

Bounds Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return {};
    return ShapeBounds();
}

Bounds BoxCollider2D::ShapeBounds() const {
    const Transform* t = transform();
    const Vector3 origin = t->TransformPoint(Vector3(offset()));
    // The object's axes in world space carry its rotation about z and its scale.
    const Vector3 xAxis = t->TransformPoint(Vector3(offset().x + 1, offset().y)) - origin;
    const Vector3 yAxis = t->TransformPoint(Vector3(offset().x, offset().y + 1)) - origin;
    const float xScale = std::hypot(xAxis.x, xAxis.y), yScale = std::hypot(yAxis.x, yAxis.y);
    const float halfWidth = std::abs(m_size.x) * xScale / 2, halfHeight = std::abs(m_size.y) * yScale / 2;
    const float angle = std::atan2(xAxis.y, xAxis.x);

    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, b2Vec2(origin.x, origin.y), angle);
    box.m_radius = m_edgeRadius * std::max(xScale, yScale);  // not Box2D's contact skin
    b2AABB aabb;
    b2Transform identity;
    identity.SetIdentity();
    box.ComputeAABB(&aabb, identity, 0);
    const float z = t->position().z;
    return Bounds::FromMinMax({aabb.lowerBound.x, aabb.lowerBound.y, z},
                              {aabb.upperBound.x, aabb.upperBound.y, z});
}

}  // namespace Engine
