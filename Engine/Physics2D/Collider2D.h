#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics2D/Bounds.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld2D;
class Rigidbody2D;

// How a collider's surface meets others: Box2D mixes two frictions as their geometric mean and
// takes the larger bounciness of the two.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;  // 0 keeps no speed across the contact, 1 all of it
    bool operator==(const PhysicsMaterial2D&) const = default;
};

// A 2D collision shape on an object, in the object's x-y plane. While enabled on an active object
// it takes part in the physics world: on the nearest Rigidbody2D of its object or an ancestor
// (moved with the body, and moved on it when its own transform moves below the body's), else as a
// fixed shape that follows the object's transform. A trigger adds no weight to its body.
class Collider2D : public Behaviour {
public:
    // Shift of the shape from the object's origin, in the object's local units.
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);
    // A trigger reports overlaps and never pushes.
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // Takes effect at once, for contacts already touching as well.
    const PhysicsMaterial2D& sharedMaterial() const { return m_material; }
    void SetSharedMaterial(const PhysicsMaterial2D& material);

    // The world box around the shape; a zero box at the origin while the collider is disabled or
    // its object inactive, as the engine reports it.
    Bounds bounds() const;
    // The point of the shape nearest to a world point; the point itself when it lies inside, and
    // the point unchanged while the collider is off.
    Vector2 ClosestPoint(Vector2 point) const;
    // The body it moves with (the nearest on its object or an ancestor), or null for a fixed shape.
    Rigidbody2D* attachedRigidbody() const;

    // The most corners a polygon may have.
    static constexpr int MAX_POLYGON_POINTS = 8;
    // The shape in world space: a circle (centre, radius), a turned box with rounded corners, or a
    // convex polygon (its corners counter-clockwise).
    struct WorldShape {
        bool circle = true;
        bool polygon = false;
        Vector2 center;
        float radius = 0;     // the circle's radius, or the box's corner rounding
        Vector2 halfSize;     // box only
        Vector2 xAxis{1, 0};  // box only: its unit x axis
        int pointCount = 0;   // polygon only
        std::array<Vector2, MAX_POLYGON_POINTS> points{};
    };
    WorldShape worldShape() const;
    // The same, for the object's local-to-world matrix already at hand.
    WorldShape worldShape(const Matrix4x4& localToWorld) const;
    // The point of the shape nearest to a world point, the point itself inside it.
    static Vector2 ClosestPoint(const WorldShape& shape, Vector2 point);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    enum class Kind { Circle, Box, Polygon };
    explicit Collider2D(Kind kind) : m_kind(kind) {}
    virtual Bounds ShapeBounds() const = 0;
    // The shape changed: the physics world rebuilds it before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;
    const Kind m_kind;  // known without a cast in every shape query
    Vector2 m_offset;
    bool m_isTrigger = false;
    PhysicsMaterial2D m_material;
    // Kept by the physics world while the collider takes part in it.
    b2Fixture* m_fixture = nullptr;
    b2Body* m_ownBody = nullptr;  // the fixed body of a collider without a rigid body
    Vector3 m_builtScale;         // the object's scale the fixture was made for
    // On a body of an ancestor: the placement below the body the fixture was made for, and the
    // stamps of the transforms in between as last read.
    Matrix4x4 m_builtBelowBody;
    std::uint64_t m_belowBodyVersion = 0;
    Vector2 m_seenPosition;       // the own body's place as last read from the transform
    float m_seenAngle = 0;
    bool m_inWorld = false;
    bool m_dirty = false;
    // Kept by the physics world for casts: the shape where the transform last was, its place in the
    // casts' tree and the rank of its joining, which settles ties.
    WorldShape m_castShape;
    int m_castProxy = -1;
    std::uint64_t m_joinRank = 0;
    mutable int m_castLayer = 0;  // its object's layer as the remembered casts last saw it
    // The stamps of its transform and ancestors as the casts and the own body last read them.
    std::uint64_t m_castVersion = 0;
    std::uint64_t m_syncVersion = 0;
};

// A circle collider; its radius grows with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Kind::Circle) {}
    float radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    Bounds ShapeBounds() const override;

private:
    float m_radius = 0.5f;
};

// A rectangle collider, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Kind::Box) {}
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);
    // Rounds the corners outwards by this radius.
    float edgeRadius() const { return m_edgeRadius; }
    void SetEdgeRadius(float radius);

protected:
    Bounds ShapeBounds() const override;

private:
    Vector2 m_size{1, 1};
    float m_edgeRadius = 0;
};

// A convex outline of 3 to 8 corners in the object's local units, turned and scaled with it.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();
    const std::vector<Vector2>& points() const { return m_points; }
    // An outline Box2D cannot hold (too few or too many corners, not convex, no area) is refused
    // with an error line and the old one kept. Either winding is taken.
    bool SetPoints(std::vector<Vector2> points);

protected:
    Bounds ShapeBounds() const override;

private:
    std::vector<Vector2> m_points;
};

}  // namespace Engine
