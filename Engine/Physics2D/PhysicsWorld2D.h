#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// The per-application Box2D world, stepped after FixedUpdate in every fixed step; its contact
// notices go out after the step, in the order Box2D found them. Internal to the engine: scripts
// use the components and Physics2D.
class PhysicsWorld2D {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The running application's, or null (Find never makes one; Get does, when an application runs).
    static PhysicsWorld2D* Find();
    static PhysicsWorld2D* Get();

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    void Join(Collider2D& collider);
    void Leave(Collider2D& collider);
    void Join(Rigidbody2D& body);
    void Leave(Rigidbody2D& body);
    // The body's mass or damping changed.
    void Refresh(Rigidbody2D& body);

    // Colliders on, in the order they joined.
    const std::vector<Collider2D*>& colliders() const { return m_colliders; }

    // Carries moved transforms and changed shapes into the bodies, then steps the world.
    void Step(float dt);

private:
    struct Impl;
    void Sync();
    void Dispatch();
    void BuildFixture(Collider2D& collider);
    void DropFixture(Collider2D& collider);
    Rigidbody2D* BodyOf(const Collider2D& collider) const;

    std::unique_ptr<Impl> m;
    std::vector<Collider2D*> m_colliders;
    std::vector<Rigidbody2D*> m_bodies;
    int m_system = 0;
};

}  // namespace Engine
