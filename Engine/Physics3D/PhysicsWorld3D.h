#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"

class btTransform;

namespace Engine {

class Collider;
class Rigidbody;
struct RaycastHit;

// The per-application Bullet world, stepped after FixedUpdate in every fixed step on the caller's
// thread, with the step's length as its one substep: one scene and one input give the same poses
// bit for bit. Contact notices go out after the step, in the order the colliders joined. Internal
// to the engine: scripts use the components and Physics.
class PhysicsWorld3D {
public:
    PhysicsWorld3D();
    ~PhysicsWorld3D();
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    // The running application's, or null (Find never makes one; Get does, when an application runs).
    static PhysicsWorld3D* Find();
    static PhysicsWorld3D* Get();

    Vector3 gravity() const;
    void SetGravity(Vector3 gravity);
    bool autoSimulation() const { return m_autoSimulation; }
    void SetAutoSimulation(bool on) { m_autoSimulation = on; }

    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Join(Rigidbody& body);
    void Leave(Rigidbody& body);
    // A body's kind, mass or damping changed.
    void Refresh(Rigidbody& body);
    // The body's mass changed: its shapes' shares are weighed again.
    void Reweigh(Rigidbody& body) { BuildBody(body); }
    // A collider's shape or trigger switch changed.
    void Rebuild(Collider& collider);

    // Carries moved transforms into the world, steps it and tells of contacts begun and ended.
    void Step(float dt);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);

    // The body a collider moves with: the nearest in the world on its object or an ancestor.
    static Rigidbody* BodyOf(const Collider& collider);

private:
    struct Impl;
    static const std::vector<Collider*>* ShapeColliders(const Rigidbody* body);
    static btTransform BodyPose(const Rigidbody& body, const btTransform& object);
    static btTransform ObjectPose(const Rigidbody& body);
    void Sync();
    void Interpolate();
    void BuildBody(Rigidbody& body);
    void DropBody(Rigidbody& body);
    void BuildOwn(Collider& collider);
    void DropOwn(Collider& collider);
    // A collider's shape changed or it came or went: its body or own object is made again.
    void Remake(Collider& collider);
    void Dispatch();

    std::unique_ptr<Impl> m;
    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    int m_fixedSystem = 0;
    int m_drawSystem = 0;
    bool m_autoSimulation = true;
    std::uint64_t m_joins = 0;
};

}  // namespace Engine
