/*
 * Turns a collider's offset, size and transform into a world-space WorldShape, and answers bounds
 * and closest-point queries from that shape. The shape is worked out afresh on each call to
 * worldShape, so queries follow the current transform. Setters ignore an equal value, store a new
 * one, then report it to the physics world; ShapeChanged also marks the collider dirty. Enabling
 * joins the collider to the world and disabling takes it out.
 */
#include "Engine/Physics2D/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/PhysicsWorld2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {
namespace {

// Positive when b points counter-clockwise of a: (1, 0) and (0, 1) give 1, and swapping them gives
// -1.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Needs counter-clockwise points: inside then means left of or on each edge. Both worldShape and
// SetPoints keep that winding; with a clockwise outline, interior points would be pushed to the
// border.
Vector2 ClosestPointOnPolygon(const Collider2D::WorldShape& s, Vector2 point) {
    bool inside = true;
    Vector2 best = point;
    float bestDistance = INFINITY;
    for (int i = 0; i < s.pointCount; ++i) {
        const Vector2 a = s.points[static_cast<std::size_t>(i)];
        const Vector2 b = s.points[static_cast<std::size_t>((i + 1) % s.pointCount)];
        const Vector2 edge = b - a;
        if (Cross(edge, point - a) < 0) inside = false;
        const float length2 = Vector2::Dot(edge, edge);
        // t is how far along the edge the nearest point lies, held to 0..1 so it stays between the
        // corners. Coinciding corners give a zero length, and t = 0 avoids the division.
        const float t = length2 > 0 ? std::clamp(Vector2::Dot(point - a, edge) / length2, 0.f, 1.f) : 0.f;
        const Vector2 q = a + edge * t;
        if (const float d = Vector2::Distance(q, point); d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return inside ? point : best;
}

}  // namespace

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
    if (material == m_material) return;
    m_material = material;
    // A material leaves the outline as it was, so this goes to Rematerial and m_dirty stays
    // untouched.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->Rematerial(*this);
}

void Collider2D::ShapeChanged() {
    m_dirty = true;
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->ShapesChanged();
}

Bounds Collider2D::bounds() const {
    if (!isActiveAndEnabled()) return {};
    return ShapeBounds();
}

// A disabled body is passed over and the search goes on to the parent. Null means that no active
// body was found.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The nearest body on the object or above it carries the shape.
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody2D* r = t->GetComponent<Rigidbody2D>(); r && r->isActiveAndEnabled()) return r;
    return nullptr;
}

Collider2D::WorldShape Collider2D::worldShape() const {
    return worldShape(transform()->localToWorldMatrix());
}

// Subtracting the transformed origin cancels the translation, leaving the axes alone. With scale
// (2, 3) and a quarter turn, xAxis is (0, 2) and yAxis (-3, 0), so the scales read 2 and 3.
Collider2D::WorldShape Collider2D::worldShape(const Matrix4x4& m) const {
    const Vector3 origin = m.MultiplyPoint(Vector3(offset()));
    // The object's axes in world space carry its rotation about z and its scale.
    const Vector3 xAxis = m.MultiplyPoint(Vector3(offset().x + 1, offset().y)) - origin;
    const Vector3 yAxis = m.MultiplyPoint(Vector3(offset().x, offset().y + 1)) - origin;
    const float xScale = std::hypot(xAxis.x, xAxis.y), yScale = std::hypot(yAxis.x, yAxis.y);
    WorldShape s;
    s.center = {origin.x, origin.y};
    if (m_kind == Kind::Circle) {
        const auto* circle = static_cast<const CircleCollider2D*>(this);
        // A circle stays a circle under uneven scale by taking the larger one: radius 0.5 at scale
        // (2, 3) becomes 1.5.
        s.radius = std::abs(circle->radius()) * std::max(xScale, yScale);
        return s;
    }
    // Corners are transformed one at a time, so a polygon follows uneven scale exactly. A scale of
    // (-1, 1) makes the dot product below negative, and the points are reversed.
    if (m_kind == Kind::Polygon) {
        const auto& points = static_cast<const PolygonCollider2D*>(this)->points();
        s.circle = false;
        s.polygon = true;
        s.pointCount = static_cast<int>(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Vector3 p = m.MultiplyPoint(Vector3(offset() + points[i]));
            s.points[i] = {p.x, p.y};
        }
        // A mirroring scale turns the winding round: kept counter-clockwise.
        if (xScale * yScale > 0 && Vector2::Dot(Vector2(xAxis.x, xAxis.y), Vector2(yAxis.y, -yAxis.x)) < 0)
            std::reverse(s.points.begin(), s.points.begin() + s.pointCount);
        return s;
    }
    const auto* box = static_cast<const BoxCollider2D*>(this);
    s.circle = false;
    // Lengths drop the sign, so a negative size or a mirrored object still gives a usable half
    // size: size (2, 1) at scale (-3, 2) gives (3, 1).
    s.halfSize = {std::abs(box->size().x) * xScale / 2, std::abs(box->size().y) * yScale / 2};
    s.radius = box->edgeRadius() * std::max(xScale, yScale);
    // At zero scale there is no direction to normalise, so the default axis stays.
    if (xScale > 0) s.xAxis = {xAxis.x / xScale, xAxis.y / xScale};
    return s;
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    if (!isActiveAndEnabled()) return point;
    return ClosestPoint(worldShape(), point);
}

// Circles and rounded boxes share one method: find the nearest core point, then step outwards by
// the radius. For a box at the origin with half size (1, 1) and radius 0.5, the point (4, 1) has
// core (1, 1) and yields (1.5, 1).
Vector2 Collider2D::ClosestPoint(const WorldShape& s, Vector2 point) {
    if (s.polygon) return ClosestPointOnPolygon(s, point);
    const Vector2 d = point - s.center;
    Vector2 core = s.center;  // the nearest point of the shape's core (a point or an unrounded box)
    if (!s.circle) {
        const Vector2 yAxis{-s.xAxis.y, s.xAxis.x};
        const float lx = std::clamp(Vector2::Dot(d, s.xAxis), -s.halfSize.x, s.halfSize.x);
        const float ly = std::clamp(Vector2::Dot(d, yAxis), -s.halfSize.y, s.halfSize.y);
        core = s.center + s.xAxis * lx + yAxis * ly;
    }
    const Vector2 out = point - core;
    const float length = out.Magnitude();
    // A point inside or on the border is its own answer. With a radius of zero or more, this also
    // keeps a zero length out of the division below.
    if (length <= s.radius) return point;
    return core + out * (s.radius / length);
}

void Collider2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Get()) world->Join(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->Leave(*this);
}

void Collider2D::OnDestroy() {
    OnDisable();
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius == m_radius) return;
    m_radius = radius;
    ShapeChanged();
}

Bounds CircleCollider2D::ShapeBounds() const {
    const WorldShape s = worldShape();
    const float z = transform()->position().z;
    // Both corners share the object's z, so the box is flat in depth.
    return Bounds::FromMinMax({s.center.x - s.radius, s.center.y - s.radius, z},
                              {s.center.x + s.radius, s.center.y + s.radius, z});
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == m_size) return;
    m_size = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    // Clamped before the comparison, so setting -1 on a radius of 0 counts as no change.
    radius = radius < 0 ? 0 : radius;
    if (radius == m_edgeRadius) return;
    m_edgeRadius = radius;
    ShapeChanged();
}

Bounds BoxCollider2D::ShapeBounds() const {
    const WorldShape s = worldShape();
    // The turned box's extent on each world axis, grown by the rounding.
    const float ex = std::abs(s.xAxis.x) * s.halfSize.x + std::abs(s.xAxis.y) * s.halfSize.y + s.radius;
    // The box's y axis is its x axis turned a quarter, so the two components swap roles. Half size
    // (2, 1) turned by 90 degrees gives extents 1 and 2 before rounding.
    const float ey = std::abs(s.xAxis.y) * s.halfSize.x + std::abs(s.xAxis.x) * s.halfSize.y + s.radius;
    const float z = transform()->position().z;
    return Bounds::FromMinMax({s.center.x - ex, s.center.y - ey, z}, {s.center.x + ex, s.center.y + ey, z});
}

PolygonCollider2D::PolygonCollider2D()
    : Collider2D(Kind::Polygon), m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

// A rejected outline leaves the old one in place and returns false; true also covers an outline
// equal to the current one.
bool PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    const int count = static_cast<int>(points.size());
    if (count < 3 || count > MAX_POLYGON_POINTS) {
        Debug::LogError("PolygonCollider2D needs 3 to " + std::to_string(MAX_POLYGON_POINTS) +
                        " points, not " + std::to_string(count) + "; the outline is unchanged");
        return false;
    }
    // Convex: every turn along the outline goes the same way, and it encloses some area.
    float area = 0;
    // A straight run has a turn of 0 and counts for neither side, so extra points along an edge
    // are accepted.
    int left = 0, right = 0;
    for (int i = 0; i < count; ++i) {
        const Vector2 a = points[static_cast<std::size_t>(i)];
        const Vector2 b = points[static_cast<std::size_t>((i + 1) % count)];
        const Vector2 c = points[static_cast<std::size_t>((i + 2) % count)];
        // Sums to twice the signed area, negative for clockwise input: the default unit square
        // gives 2.
        area += Cross(a, b);
        const float turn = Cross(b - a, c - b);
        if (turn > 0) ++left;
        if (turn < 0) ++right;
    }
    if ((left > 0 && right > 0) || std::abs(area) < 1e-6f) {
        Debug::LogError("PolygonCollider2D needs a convex outline with some area; the outline is unchanged");
        return false;
    }
    // Reversed before the comparison and the store, so m_points stays counter-clockwise. The
    // comparison depends on order: the same outline started at another corner counts as a change.
    if (area < 0) std::reverse(points.begin(), points.end());
    if (points == m_points) return true;
    m_points = std::move(points);
    ShapeChanged();
    return true;
}

Bounds PolygonCollider2D::ShapeBounds() const {
    const WorldShape s = worldShape();
    // Starting from the first point is valid because an outline has at least three.
    Vector2 lo = s.points[0], hi = s.points[0];
    for (int i = 1; i < s.pointCount; ++i) {
        const Vector2 p = s.points[static_cast<std::size_t>(i)];
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const float z = transform()->position().z;
    return Bounds::FromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

}  // namespace Engine
