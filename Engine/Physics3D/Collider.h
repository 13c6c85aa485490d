#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

class btCollisionObject;
class btCollisionShape;

namespace Engine {

class PhysicMaterial;
class PhysicsWorld3D;
class Rigidbody;

// A 3D collision shape on an object. While enabled on an active object it takes part in the world:
// on the nearest Rigidbody of its object or an ancestor (moved with the body), else as a fixed
// shape that follows its transform. A trigger reports overlaps, never pushes and adds no weight;
// it follows its transform, one on a moving body a step behind.
class Collider : public Behaviour {
public:
    enum class Kind { Sphere, Box, Capsule, ConvexMesh };

    Kind kind() const { return m_kind; }
    // Shift of the shape from the object's origin, in the object's local units.
    Vector3 center() const { return m_center; }
    void SetCenter(Vector3 center);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // Shared: a value changed on it holds from the next step. Null: the default surface. The world
    // reads one surface per body: its first collider's.
    const std::shared_ptr<PhysicMaterial>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<PhysicMaterial> material);

    // The body it moves with, or null for a fixed shape.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Collider(Kind kind) : m_kind(kind) {}
    // The shape changed: the world rebuilds it before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld3D;
    const Kind m_kind;
    Vector3 m_center;
    bool m_isTrigger = false;
    std::shared_ptr<PhysicMaterial> m_material;
    // Kept by the world while the collider takes part in it.
    bool m_inWorld = false;
    // Set by its destroy: switched on again in a teardown, it stays out of the world it would
    // outlive.
    bool m_destroyed = false;
    std::uint64_t m_joinRank = 0;
    btCollisionObject* m_object = nullptr;  // its own, for a fixed shape or a trigger
    btCollisionShape* m_shape = nullptr;    // its own object's
    Rigidbody* m_carrier = nullptr;         // the body whose shape holds it
    Vector3 m_builtScale;
    Vector3 m_seenPosition;
    Quaternion m_seenRotation;
};

class SphereCollider : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    // Grows with the largest of the object's scales.
    float radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    float m_radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    Vector3 size() const { return m_size; }
    void SetSize(Vector3 size);

private:
    Vector3 m_size{1, 1, 1};
};

// A cylinder with round ends along one of the object's axes (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    // End to end, the round ends included.
    float height() const { return m_height; }
    void SetHeight(float height);
    int direction() const { return m_direction; }
    void SetDirection(int axis);

private:
    float m_radius = 0.5f;
    float m_height = 2;
    int m_direction = 1;
};

// The convex hull of a set of points in the object's local units (a pin's turned outline).
class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(Kind::ConvexMesh) {}
    const std::vector<Vector3>& points() const { return m_points; }
    void SetPoints(std::vector<Vector3> points);

private:
    std::vector<Vector3> m_points;
};

}  // namespace Engine
