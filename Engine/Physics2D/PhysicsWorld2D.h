#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics2D/Collider2D.h"

class b2Body;

namespace Engine {

class Joint2D;
class Rigidbody2D;
struct RaycastHit2D;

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
    int velocityIterations() const { return m_velocityIterations; }
    int positionIterations() const { return m_positionIterations; }
    // At least one of each.
    void SetIterations(int velocity, int position);

    void Join(Collider2D& collider);
    void Leave(Collider2D& collider);
    void Join(Rigidbody2D& body);
    void Leave(Rigidbody2D& body);
    void Join(Joint2D& joint);
    void Leave(Joint2D& joint);
    // The length of the last step taken, seconds (0 before the first).
    float lastStep() const { return m_lastDt > 0 ? m_lastDt : 0; }
    // The body's mass or damping changed.
    void Refresh(Rigidbody2D& body);

    // Colliders on, in the order they joined.
    const std::vector<Collider2D*>& colliders() const { return m_colliders; }
    // Bodies in the world, in the order they joined.
    const std::vector<Rigidbody2D*>& bodies() const { return m_bodies; }
    // A collider's material changed: its fixture and the contacts it is in take it now.
    void Rematerial(Collider2D& collider);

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
    void ShapesChanged() {
        m_castsStale = true;
        m_shapesDirty = true;
    }

    // A cast as asked, to answer it again while nothing it could meet has changed.
    struct CastKey {
        Vector2 origin, direction;
        float distance = 0, radius = 0;
        int layerMask = 0;
        bool operator==(const CastKey&) const = default;
    };
    // The answer the same cast had, when no collider it could meet moved, came, went or changed
    // shape since, and no object changed layer.
    bool Recall(const CastKey& key, RaycastHit2D& hit);
    void Remember(const CastKey& key, const RaycastHit2D& hit);

    // Carries moved transforms and changed shapes into the bodies, then steps the world.
    void Step(float dt);

    // Stops or restarts contacts between two colliders; forgotten when either leaves the world.
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
    bool IsIgnoring(const Collider2D& a, const Collider2D& b) const;
    // Stops or restarts contacts between every collider of one layer and every one of the other.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool IsIgnoringLayers(int layer1, int layer2) const;

    // The body a collider moves with: the nearest in the world on its object or an ancestor.
    static Rigidbody2D* BodyOf(const Collider2D& collider);

private:
    struct Impl;
    void Sync();
    void Dispatch();
    void DispatchStays();
    // Makes the joints whose bodies are in the world and remakes changed ones.
    void BuildJoints();
    void DropJoint(Joint2D& joint);
    // Breaks the joints that pulled harder than they may in the step just taken.
    void BreakJoints(float dt);
    void BuildFixture(Collider2D& collider);
    void DropFixture(Collider2D& collider);
    // A collider moved against the body of an ancestor takes its new place on it.
    void Replace(Collider2D& collider);
    // A shape moved by script: the bodies it touched and those it now overlaps wake.
    void WakeAround(b2Body* body);
    void RefreshCasts();
    // Drops the remembered answers a collider may change: those it gave, and, when it came or
    // moved, those whose casts its shape now crosses on its layer or on the other layers given.
    void Forget(const Collider2D& collider, bool placed, int layers = 0);
    bool AnyAwake() const;
    // Takes the one step owed for steps skipped while the world held fixed shapes only.
    void FlushStatic();

    std::unique_ptr<Impl> m;
    std::vector<Collider2D*> m_colliders;
    std::vector<Rigidbody2D*> m_bodies;
    std::vector<Joint2D*> m_joints;
    int m_system = 0;
    int m_velocityIterations = 8;
    // A deep pile settles only once its overlaps are solved within the step: more passes let it sleep.
    int m_positionIterations = 3;
    bool m_castsStale = true;
    bool m_shapesDirty = true;
    // Some body slept when the moved shapes were last carried over.
    bool m_anyAsleep = false;
    // Box2D was told of a change (a fixture, a body, a place) since its last step.
    bool m_worldTouched = true;
    float m_lastDt = -1;
    // Steps of a world of fixed shapes only were skipped since its last step.
    bool m_staticPending = false;
    // The latest transform stamp the casts' shapes and the bodies' places were read at.
    std::uint64_t m_castsVersion = 0;
    std::uint64_t m_syncVersion = 0;
    std::uint64_t m_recallLayers = 0;
    std::uint64_t m_joins = 0;
};

}  // namespace Engine
