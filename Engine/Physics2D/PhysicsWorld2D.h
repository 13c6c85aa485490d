#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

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

    // A collider met by a cast, with its shape where its transform is now and its rank of joining
    // (lower joined earlier). The visit returns how far along the cast later candidates still
    // matter, so that a near hit spares the test of those beyond it.
    using CastVisit = std::function<float(Collider2D& collider, const Collider2D::WorldShape& shape,
                                          std::uint64_t rank)>;
    // Visits, in no set order, every collider whose shape widened by the radius may meet the
    // segment from the origin along the unit direction up to the distance (unbounded when
    // infinite); a zero direction visits those that may hold the origin.
    void Cast(Vector2 origin, Vector2 direction, float distance, float radius, const CastVisit& visit);
    // A collider's shape changed: the casts read the shapes afresh.
    void ShapesChanged() { m_castsStale = true; }

    // Carries moved transforms and changed shapes into the bodies, then steps the world.
    void Step(float dt);

private:
    struct Impl;
    void Sync();
    void Dispatch();
    void BuildFixture(Collider2D& collider);
    void DropFixture(Collider2D& collider);
    Rigidbody2D* BodyOf(const Collider2D& collider) const;
    void RefreshCasts();

    std::unique_ptr<Impl> m;
    std::vector<Collider2D*> m_colliders;
    std::vector<Rigidbody2D*> m_bodies;
    int m_system = 0;
    bool m_castsStale = true;
    std::uint64_t m_castsGeneration = 0;
    std::uint64_t m_joins = 0;
};

}  // namespace Engine
