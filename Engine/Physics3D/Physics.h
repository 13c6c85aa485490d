#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics2D/Physics2D.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Friction and bounce of a collider's surface, shared by the colliders that hold it and read by
// the world at every step, so that a value changed between steps holds from the next one. Two
// surfaces in contact use the average of their values. The solver knows one friction: the
// dynamic one; the static one is kept for the game's own reading.
class PhysicMaterial {
public:
    explicit PhysicMaterial(std::string name = {}) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;

private:
    std::string m_name;
};

// What a ray hit. An empty hit (no collider) tests false.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // of the surface, facing the ray
    float distance = 0;
    Ref<Collider> collider;

    explicit operator bool() const { return collider.Get() != nullptr; }
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards the one the notice is for.
    Vector3 normal;
    float separation = 0;
};

// A collision as told to one of its two colliders: `collider` is the other one.
struct Collision {
    Ref<Collider> collider;
    Ref<Collider> thisCollider;
    Vector3 relativeVelocity;  // the other's velocity minus the receiver's, before the step
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

// A behaviour that also derives from this hears of its object's colliders touching others after
// the fixed step in which it happened, while it is enabled on an active object; on the object of
// a body it hears of the colliders the body carries too. A collider switched off or destroyed
// sends no exit.
class ContactCallbacks {
public:
    virtual ~ContactCallbacks() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// The running application's 3D physics world. Queries see every collider that is on, where its
// transform is now, triggers included.
class Physics {
public:
    static constexpr float INFINITY_DISTANCE = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    // Off: the fixed steps leave the world as it is (no moves, no notices) until it is on again.
    static bool autoSimulation();
    static void SetAutoSimulation(bool on);
    // Steps the world by hand, as a fixed step would.
    static void Simulate(float seconds);

    // The nearest collider on the mask along the ray, or an empty hit.
    static RaycastHit Raycast(const Ray& ray, float maxDistance = INFINITY_DISTANCE,
                              int layerMask = LayerMask::ALL);
    // Every collider on the mask the ray meets, nearest first (ties in the order they joined).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY_DISTANCE,
                                              int layerMask = LayerMask::ALL);
};

}  // namespace Engine
