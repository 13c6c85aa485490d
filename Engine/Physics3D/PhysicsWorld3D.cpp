#include "Engine/Physics3D/PhysicsWorld3D.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <unordered_map>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/Rigidbody.h"

namespace Engine {
namespace {

// Which pairs meet: fixed shapes and kinematic bodies meet dynamic bodies, triggers meet bodies.
constexpr int DYNAMIC_GROUP = btBroadphaseProxy::DefaultFilter;
constexpr int STATIC_GROUP = btBroadphaseProxy::StaticFilter;
constexpr int KINEMATIC_GROUP = btBroadphaseProxy::KinematicFilter;
constexpr int TRIGGER_GROUP = btBroadphaseProxy::SensorTrigger;
constexpr int DYNAMIC_MASK = btBroadphaseProxy::AllFilter;
constexpr int STATIC_MASK = DYNAMIC_GROUP;
constexpr int KINEMATIC_MASK = DYNAMIC_GROUP | TRIGGER_GROUP;
constexpr int TRIGGER_MASK = DYNAMIC_GROUP | KINEMATIC_GROUP;

constexpr int BODY_OBJECT = 1;
constexpr int OWN_OBJECT = 2;

// Bullet's convex shapes keep a margin; the default one would round a pin's edges by a good share
// of its width, so small shapes get a margin in proportion.
constexpr float MAX_MARGIN = 0.04f;

// Unity-like rest: a ball rolling slowly to the pins must not fall asleep on the way.
constexpr float SLEEP_LINEAR = 0.1f;
constexpr float SLEEP_ANGULAR = 0.1f;

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion Bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Vector3 Of(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quaternion Of(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Two surfaces meet with the average of their values.
btScalar Average(btScalar a, btScalar b) {
    return (a + b) / 2;
}
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return Average(a->getFriction(), b->getFriction());
}
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return Average(a->getRestitution(), b->getRestitution());
}

float MaxAbs(Vector3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// The collider's shape at the scale given, and the volume it weighs by on a body.
btCollisionShape* MakeShape(const Collider& c, Vector3 scale, float& volume, Vector3& centroid) {
    centroid = {};
    constexpr float PI = 3.14159265358979f;
    const Vector3 s{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    switch (c.kind()) {
        case Collider::Kind::Sphere: {
            const float r = std::max(std::abs(static_cast<const SphereCollider&>(c).radius()) * MaxAbs(s), 1e-4f);
            volume = 4.f / 3.f * PI * r * r * r;
            return new btSphereShape(r);
        }
        case Collider::Kind::Box: {
            const Vector3 size = static_cast<const BoxCollider&>(c).size();
            const Vector3 half{std::max(std::abs(size.x) * s.x / 2, 1e-4f), std::max(std::abs(size.y) * s.y / 2, 1e-4f),
                               std::max(std::abs(size.z) * s.z / 2, 1e-4f)};
            volume = 8 * half.x * half.y * half.z;
            auto* box = new btBoxShape(Bt(half));
            box->setMargin(std::min(MAX_MARGIN, 0.2f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case Collider::Kind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            const int axis = cap.direction();
            const float along = axis == 0 ? s.x : axis == 2 ? s.z : s.y;
            const float across = axis == 0 ? std::max(s.y, s.z) : axis == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z);
            const float r = std::max(std::abs(cap.radius()) * across, 1e-4f);
            const float straight = std::max(std::abs(cap.height()) * along - 2 * r, 0.f);
            volume = PI * r * r * straight + 4.f / 3.f * PI * r * r * r;
            if (axis == 0) return new btCapsuleShapeX(r, straight);
            if (axis == 2) return new btCapsuleShapeZ(r, straight);
            return new btCapsuleShape(r, straight);
        }
        case Collider::Kind::ConvexMesh: break;
    }
    auto* hull = new btConvexHullShape();
    Vector3 lo{INFINITY, INFINITY, INFINITY}, hi = -lo;
    for (const Vector3& p : static_cast<const MeshCollider&>(c).points()) {
        const Vector3 q = Vector3::Scale(p, scale);
        hull->addPoint(Bt(q), false);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
    }
    if (hull->getNumPoints() == 0) {
        hull->addPoint(btVector3(0, 0, 0), false);
        lo = hi = {};
    }
    hull->recalcLocalAabb();
    const Vector3 extent = hi - lo;
    volume = std::max(extent.x * extent.y * extent.z, 1e-9f);
    centroid = (lo + hi) / 2;
    hull->setMargin(std::min(MAX_MARGIN, 0.05f * std::min({extent.x, extent.y, extent.z})));
    return hull;
}

// The pose of a collider's shape: its object's pose moved by the centre.
btTransform ShapePose(const Collider& c) {
    const Transform& t = *c.transform();
    const Quaternion r = t.rotation();
    const Vector3 at = t.position() + r * Vector3::Scale(c.center(), t.lossyScale());
    return btTransform(Bt(r), Bt(at));
}

btTransform PoseOf(const Transform& t) {
    return btTransform(Bt(t.rotation()), Bt(t.position()));
}

void SetMaterial(btCollisionObject& object, const PhysicMaterial* material) {
    static const PhysicMaterial fallback;
    const PhysicMaterial& m = material ? *material : fallback;
    if (object.getFriction() != m.dynamicFriction) object.setFriction(m.dynamicFriction);
    if (object.getRestitution() != m.bounciness) object.setRestitution(m.bounciness);
}

}  // namespace

// The Bullet body's pose (its centre of mass) for the object's pose, and back.
btTransform PhysicsWorld3D::BodyPose(const Rigidbody& r, const btTransform& object) {
    return btTransform(object.getRotation(), object.getOrigin() + object.getBasis() * Bt(r.m_centerOfMass));
}

btTransform PhysicsWorld3D::ObjectPose(const Rigidbody& r) {
    const btTransform& body = r.m_body->getWorldTransform();
    return btTransform(body.getRotation(), body.getOrigin() - body.getBasis() * Bt(r.m_centerOfMass));
}

namespace {

struct TouchPoint {
    btVector3 point, normal;  // the normal from b towards a
    float separation;
};

struct Touch {
    Ref<Collider> a, b;  // a joined first
    bool trigger = false;
    bool touching = false;
    std::vector<TouchPoint> points;
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// The points of one manifold that belong to one pair of colliders, in a row: the points stay in
// the manifold and are read again only for a pair that begins.
struct Segment {
    PairKey key;
    Collider* a;  // joined first
    Collider* b;
    Collider* own0;  // the manifold's order
    Collider* own1;
    const btPersistentManifold* manifold;
    int first, last;
    bool trigger;
    bool touching;
};

// What a pair's contact test reads of one of its objects.
struct PairSide {
    const btCollisionObject* object = nullptr;
    const btCollisionShape* shape = nullptr;
    float pose[12] = {};
    btScalar friction = 0, restitution = 0, rolling = 0, spinning = 0, stiffness = 0, damping = 0;
    int flags = 0;

    PairSide() = default;
    explicit PairSide(const btCollisionObject& o)
        : object(&o),
          shape(o.getCollisionShape()),
          friction(o.getFriction()),
          restitution(o.getRestitution()),
          rolling(o.getRollingFriction()),
          spinning(o.getSpinningFriction()),
          stiffness(o.getContactStiffness()),
          damping(o.getContactDamping()),
          flags(o.getCollisionFlags()) {
        const btTransform& t = o.getWorldTransform();
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) pose[r * 3 + k] = t.getBasis()[r][k];
        for (int k = 0; k < 3; ++k) pose[9 + k] = t.getOrigin()[k];
    }
    bool operator==(const PairSide& o) const {
        // Bit for bit: a sign of zero is a change too.
        return object == o.object && shape == o.shape && std::memcmp(pose, o.pose, sizeof pose) == 0 &&
               friction == o.friction && restitution == o.restitution && rolling == o.rolling &&
               spinning == o.spinning && stiffness == o.stiffness && damping == o.damping && flags == o.flags;
    }
};

// Bullet tests every overlapping pair in every step, also a sleeping body on the floor or in a
// trigger, and the box test is the dearest part of a step. A convex pair in which no awake body
// takes part and nothing has changed since its last test would find the same contacts again: its
// manifold is kept as it stands. Any awake body, any move, a new surface or shape tests it again.
class RestingPairsDispatcher : public btCollisionDispatcher {
public:
    explicit RestingPairsDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
        setNearCallback(&Near);
    }

    void freeCollisionAlgorithm(void* ptr) override {
        m_tested.erase(ptr);
        btCollisionDispatcher::freeCollisionAlgorithm(ptr);
    }
    // A manifold emptied or dropped from outside its test: its pair is tested again.
    void clearManifold(btPersistentManifold* manifold) override {
        Forget(manifold);
        btCollisionDispatcher::clearManifold(manifold);
    }
    void releaseManifold(btPersistentManifold* manifold) override {
        Forget(manifold);
        btCollisionDispatcher::releaseManifold(manifold);
    }

private:
    struct Tested {
        PairSide a, b;
        const btPersistentManifold* manifold = nullptr;
    };

    void Forget(const btPersistentManifold* manifold) {
        std::erase_if(m_tested, [&](const auto& entry) { return entry.second.manifold == manifold; });
    }

    static bool Awake(const btCollisionObject& o) { return !o.isStaticOrKinematicObject() && o.isActive(); }

    static void Near(btBroadphasePair& pair, btCollisionDispatcher& base, const btDispatcherInfo& info) {
        auto& self = static_cast<RestingPairsDispatcher&>(base);
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        const bool resting = pair.m_algorithm && info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE &&
                             !Awake(*a) && !Awake(*b) && a->getCollisionShape()->isConvex() &&
                             b->getCollisionShape()->isConvex();
        const PairSide sideA(*a), sideB(*b);
        if (resting) {
            const auto tested = self.m_tested.find(pair.m_algorithm);
            if (tested != self.m_tested.end() && tested->second.a == sideA && tested->second.b == sideB) return;
        }
        defaultNearCallback(pair, base, info);
        if (!pair.m_algorithm) return;
        // Kept also for a pair with an awake body: one that falls asleep in this step is not
        // solved nor moved any more, and its next test would repeat this one. Only a pair of one
        // manifold or none is kept.
        self.m_manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.m_manifolds);
        if (self.m_manifolds.size() <= 1)
            self.m_tested.insert_or_assign(pair.m_algorithm,
                                           Tested{sideA, sideB, self.m_manifolds.size() ? self.m_manifolds[0] : nullptr});
        else
            self.m_tested.erase(pair.m_algorithm);
    }

    // By the pair's collision algorithm, which lives as long as the pair overlaps.
    std::unordered_map<const void*, Tested> m_tested;
    btManifoldArray m_manifolds;
};

// A sleeping body keeps its pose and has no speed, yet Bullet damps it and predicts its next pose
// in every step. The prediction from the same pose and the same (zero) speeds is the same as the
// last one: while the body sleeps unmoved, the one it holds is left as it stands.
class RestingBodiesWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addRigidBody(btRigidBody* body) override {
        m_bounds.clear();
        btDiscreteDynamicsWorld::addRigidBody(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        m_bounds.clear();
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    }
    void addCollisionObject(btCollisionObject* object, int group, int mask) override {
        m_bounds.clear();
        btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    }
    void removeRigidBody(btRigidBody* body) override {
        m_predicted.erase(body);
        m_bounds.clear();
        btDiscreteDynamicsWorld::removeRigidBody(body);
    }
    void removeCollisionObject(btCollisionObject* object) override {
        m_predicted.erase(object);
        m_bounds.clear();
        btDiscreteDynamicsWorld::removeCollisionObject(object);
    }

    // Every object's box goes to the broadphase in every step, as Bullet does; the box of a fixed
    // object or a sleeping body whose poses have not changed is the one worked out last time.
    void updateAabbs() override {
        m_bounds.resize(static_cast<std::size_t>(m_collisionObjects.size()));
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (!(m_forceUpdateAllAabbs || object->isActive())) continue;
            btBroadphaseProxy* proxy = object->getBroadphaseHandle();
            const bool still = proxy && (object->isStaticObject() || object->getActivationState() == ISLAND_SLEEPING);
            if (!still) {
                updateSingleAabb(object);
                continue;
            }
            Bounds& bounds = m_bounds[static_cast<std::size_t>(i)];
            const BoundsKey key(*object);
            if (bounds.valid && bounds.key == key) {
                m_broadphasePairCache->setAabb(proxy, bounds.min, bounds.max, m_dispatcher1);
                continue;
            }
            updateSingleAabb(object);
            bounds.valid = object->getActivationState() != DISABLE_SIMULATION;
            bounds.key = key;
            bounds.min = proxy->m_aabbMin;
            bounds.max = proxy->m_aabbMax;
        }
    }

protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            // Damping leaves speeds of zero as they are.
            const bool still = body->getActivationState() == ISLAND_SLEEPING &&
                               body->getLinearVelocity().isZero() &&
                               body->getAngularVelocity().isZero();
            if (still) {
                const auto it = m_predicted.find(body);
                if (it != m_predicted.end() && it->second == Prediction(*body, timeStep)) continue;
            }
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
            if (still)
                m_predicted.insert_or_assign(body, Prediction(*body, timeStep));
            else
                m_predicted.erase(body);
        }
    }

private:
    // The pose, the predicted pose, the step and the speeds, bit for bit.
    struct Prediction {
        float values[2 * 12 + 1 + 6];
        Prediction(const btRigidBody& body, btScalar timeStep) {
            float* at = values;
            for (const btTransform* t : {&body.getWorldTransform(), &body.getInterpolationWorldTransform()}) {
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k) *at++ = t->getBasis()[r][k];
                for (int k = 0; k < 3; ++k) *at++ = t->getOrigin()[k];
            }
            *at++ = timeStep;
            for (int k = 0; k < 3; ++k) *at++ = body.getLinearVelocity()[k];
            for (int k = 0; k < 3; ++k) *at++ = body.getAngularVelocity()[k];
        }
        bool operator==(const Prediction& o) const { return std::memcmp(values, o.values, sizeof values) == 0; }
    };
    std::unordered_map<const btCollisionObject*, Prediction> m_predicted;

    // What an object's box is worked out from: its shape and its two poses, bit for bit.
    struct BoundsKey {
        const btCollisionObject* object = nullptr;
        const btCollisionShape* shape = nullptr;
        float poses[24] = {};
        BoundsKey() = default;
        explicit BoundsKey(const btCollisionObject& o) : object(&o), shape(o.getCollisionShape()) {
            float* at = poses;
            for (const btTransform* t : {&o.getWorldTransform(), &o.getInterpolationWorldTransform()}) {
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k) *at++ = t->getBasis()[r][k];
                for (int k = 0; k < 3; ++k) *at++ = t->getOrigin()[k];
            }
        }
        bool operator==(const BoundsKey& o) const {
            return object == o.object && shape == o.shape && std::memcmp(poses, o.poses, sizeof poses) == 0;
        }
    };
    struct Bounds {
        bool valid = false;
        BoundsKey key;
        btVector3 min, max;
    };
    // By the objects' places in the world, which any object coming or going changes.
    std::vector<Bounds> m_bounds;
};

}  // namespace

struct PhysicsWorld3D::Impl {
    btDefaultCollisionConfiguration config;
    RestingPairsDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    RestingBodiesWorld world{&dispatcher, &broadphase, &solver, &config};
    btEmptyShape empty;
    struct Parts {
        std::unique_ptr<btCompoundShape> compound;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::vector<Collider*> children;  // in the compound's order
        btVector3 inertia{0, 0, 0};
    };
    std::unordered_map<const Rigidbody*, Parts> parts;
    // Pairs touching after the last step, in the order their colliders joined (sorted by key).
    std::vector<std::pair<PairKey, Touch>> touching;
    // Kept from step to step, so that a step of lasting contacts allocates nothing.
    std::vector<Segment> segments;
    std::vector<std::pair<PairKey, Touch>> nextTouching;

    Impl() {
        world.setGravity(btVector3(0, -9.81f, 0));
        gCalculateCombinedFrictionCallback = &CombinedFriction;
        gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    }

    // The colliders an object stands for: its own one, or the children of its body's shape.
    struct Side {
        Collider* own = nullptr;
        const std::vector<Collider*>* children = nullptr;
        Collider* At(int child) const {
            if (own || !children) return own;
            return child >= 0 && static_cast<std::size_t>(child) < children->size()
                       ? (*children)[static_cast<std::size_t>(child)]
                       : children->front();
        }
    };
    Side SideOf(const btCollisionObject* object) const {
        if (object->getUserIndex() == OWN_OBJECT) return {static_cast<Collider*>(object->getUserPointer()), nullptr};
        const std::vector<Collider*>* children =
            PhysicsWorld3D::ShapeColliders(static_cast<const Rigidbody*>(object->getUserPointer()));
        if (!children || children->empty()) return {};
        return {nullptr, children};
    }
    Collider* ColliderAt(const btCollisionObject* object, int child) const { return SideOf(object).At(child); }
};

const std::vector<Collider*>* PhysicsWorld3D::ShapeColliders(const Rigidbody* body) {
    return body ? body->m_shapeColliders : nullptr;
}

PhysicsWorld3D::PhysicsWorld3D() : m(std::make_unique<Impl>()) {
    m_fixedSystem = Application::Current().AddSystem(Application::Phase::FixedStep, [this] {
        if (m_autoSimulation) Step(Time::fixedDeltaTime());
    });
    // After the frame's fixed steps, before the scripts' Update: the drawn poses of interpolated bodies.
    m_drawSystem = Application::Current().AddSystem(Application::Phase::Input, [this] { Interpolate(); });
}

PhysicsWorld3D::~PhysicsWorld3D() {
    if (Application::Exists()) {
        Application::Current().RemoveSystem(m_fixedSystem);
        Application::Current().RemoveSystem(m_drawSystem);
    }
    // The components may outlive the world in a teardown: they forget their Bullet parts.
    for (Collider* c : m_colliders) DropOwn(*c);
    for (Collider* c : m_colliders) {
        c->m_carrier = nullptr;
        c->m_inWorld = false;
    }
    for (Rigidbody* r : m_bodies) {
        m->world.removeRigidBody(r->m_body);
        delete r->m_body;
        r->m_body = nullptr;
        r->m_shapeColliders = nullptr;
    }
}

PhysicsWorld3D* PhysicsWorld3D::Find() {
    return Application::Exists() ? Application::Current().FindService<PhysicsWorld3D>() : nullptr;
}

PhysicsWorld3D* PhysicsWorld3D::Get() {
    return Application::Exists() ? &Application::Current().Service<PhysicsWorld3D>() : nullptr;
}

Vector3 PhysicsWorld3D::gravity() const {
    return Of(m->world.getGravity());
}

void PhysicsWorld3D::SetGravity(Vector3 gravity) {
    m->world.setGravity(Bt(gravity));
    for (Rigidbody* r : m_bodies) {
        if (r->m_useGravity) r->m_body->setGravity(Bt(gravity));
        r->m_body->activate(true);
    }
}

Rigidbody* PhysicsWorld3D::BodyOf(const Collider& collider) {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        if (Rigidbody* r = t->GetComponent<Rigidbody>(); r && r->m_body) return r;
    return nullptr;
}

void PhysicsWorld3D::BuildOwn(Collider& c) {
    const Transform& t = *c.transform();
    float volume = 0;
    Vector3 centroid;
    c.m_builtScale = t.lossyScale();
    c.m_shape = MakeShape(c, c.m_builtScale, volume, centroid);
    auto* object = new btCollisionObject();
    object->setCollisionShape(c.m_shape);
    object->setWorldTransform(ShapePose(c));
    object->setUserIndex(OWN_OBJECT);
    object->setUserPointer(&c);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.m_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    SetMaterial(*object, c.m_material.get());
    c.m_object = object;
    c.m_seenPosition = t.position();
    c.m_seenRotation = t.rotation();
    m->world.addCollisionObject(object, c.m_isTrigger ? TRIGGER_GROUP : STATIC_GROUP,
                                c.m_isTrigger ? TRIGGER_MASK : STATIC_MASK);
}

void PhysicsWorld3D::DropOwn(Collider& c) {
    if (c.m_object) {
        m->world.removeCollisionObject(c.m_object);
        delete c.m_object;
        c.m_object = nullptr;
    }
    delete c.m_shape;
    c.m_shape = nullptr;
}

void PhysicsWorld3D::BuildBody(Rigidbody& r) {
    btRigidBody* body = r.m_body;
    Impl::Parts next;
    next.compound = std::make_unique<btCompoundShape>(false);
    const Transform& frame = *r.transform();
    const Quaternion inverse = frame.rotation().Inverse();
    const Vector3 origin = frame.position();
    std::vector<float> volumes;
    float total = 0;
    btVector3 weighted(0, 0, 0);
    for (Collider* c : m_colliders) {
        if (c->m_isTrigger || BodyOf(*c) != &r) continue;
        float volume = 0;
        Vector3 centroid;
        auto shape = std::unique_ptr<btCollisionShape>(MakeShape(*c, c->transform()->lossyScale(), volume, centroid));
        const btTransform pose = ShapePose(*c);
        const btTransform local(Bt(inverse * Of(pose.getRotation())), Bt(inverse * (Of(pose.getOrigin()) - origin)));
        next.compound->addChildShape(local, shape.get());
        next.shapes.push_back(std::move(shape));
        next.children.push_back(c);
        volumes.push_back(volume);
        weighted += (local * Bt(centroid)) * volume;
        total += volume;
    }
    // The shapes sit about the centre of mass, the body's origin in Bullet.
    const btVector3 com = total > 0 ? weighted / total : btVector3(0, 0, 0);
    for (int i = 0; i < next.compound->getNumChildShapes(); ++i) {
        btTransform local = next.compound->getChildTransform(i);
        local.setOrigin(local.getOrigin() - com);
        next.compound->updateChildTransform(i, local, i + 1 == next.compound->getNumChildShapes());
    }
    // Mass spread over the shapes by volume, each turning about the centre of mass.
    btVector3 inertia(0, 0, 0);
    for (std::size_t i = 0; i < next.children.size(); ++i) {
        const float share = total > 0 ? r.m_mass * volumes[i] / total : 0;
        btVector3 own;
        next.shapes[i]->calculateLocalInertia(share, own);
        const btVector3 d = next.compound->getChildTransform(static_cast<int>(i)).getOrigin();
        inertia += own + share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                           d.x() * d.x() + d.y() * d.y());
    }
    if (next.children.empty()) inertia = btVector3(1, 1, 1) * (r.m_mass * 0.1f);
    // The object stays where it is while its centre of mass moves within it.
    const btTransform objectPose = ObjectPose(r);
    r.m_centerOfMass = Of(com);
    body->setWorldTransform(BodyPose(r, objectPose));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    next.inertia = inertia;
    // One shape needs no compound around it, which saves Bullet a level in every contact: a hull
    // takes its place about the centre of mass into its points, a centred shape is used as it is.
    btCollisionShape* direct = nullptr;
    if (next.children.size() == 1) {
        const btTransform local = next.compound->getChildTransform(0);
        auto* shape = next.shapes[0].get();
        if (next.children[0]->kind() == Collider::Kind::ConvexMesh) {
            const auto* hull = static_cast<const btConvexHullShape*>(shape);
            auto moved = std::make_unique<btConvexHullShape>();
            for (int i = 0; i < hull->getNumPoints(); ++i) moved->addPoint(local * hull->getUnscaledPoints()[i], false);
            moved->recalcLocalAabb();
            moved->setMargin(hull->getMargin());
            next.compound->removeChildShapeByIndex(0);
            next.compound->addChildShape(btTransform::getIdentity(), moved.get());
            next.shapes[0] = std::move(moved);
            direct = next.shapes[0].get();
        } else if (local.getOrigin().fuzzyZero() && local.getRotation() == btQuaternion::getIdentity()) {
            direct = shape;
        }
    }
    m->world.removeRigidBody(body);
    body->setCollisionShape(next.children.empty() ? static_cast<btCollisionShape*>(&m->empty)
                            : direct             ? direct
                                                 : next.compound.get());
    Impl::Parts& parts = m->parts[&r];
    for (Collider* c : parts.children)
        if (c->m_carrier == &r) c->m_carrier = nullptr;
    for (Collider* c : next.children) c->m_carrier = &r;
    // The old shapes go only now that the body holds the new ones.
    parts = std::move(next);
    r.m_shapeColliders = &parts.children;
    Refresh(r);
}

void PhysicsWorld3D::Refresh(Rigidbody& r) {
    btRigidBody* body = r.m_body;
    if (!body) return;
    // A new kind changes the pairs the body meets: it goes back into the world with its new
    // filter, its contacts begun afresh. Other settings keep it, and its contacts, in place.
    const bool wasKinematic = body->isKinematicObject();
    const bool readd = wasKinematic != r.m_kinematic || body->getBroadphaseHandle() == nullptr;
    if (readd) m->world.removeRigidBody(body);
    const Impl::Parts& parts = m->parts[&r];
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (r.m_kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    if (r.m_kinematic) {
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setMassProps(r.m_mass, parts.inertia);
        if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
    }
    body->updateInertiaTensor();
    body->setDamping(std::clamp(r.m_drag, 0.f, 1.f), std::clamp(r.m_angularDrag, 0.f, 1.f));
    body->setSleepingThresholds(SLEEP_LINEAR, SLEEP_ANGULAR);
    body->setFlags(r.m_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    if (readd)
        m->world.addRigidBody(body, r.m_kinematic ? KINEMATIC_GROUP : DYNAMIC_GROUP,
                              r.m_kinematic ? KINEMATIC_MASK : DYNAMIC_MASK);
    // After adding: the world gives the body its gravity unless told not to.
    body->setGravity(r.m_useGravity && !r.m_kinematic ? m->world.getGravity() : btVector3(0, 0, 0));
}

void PhysicsWorld3D::Remake(Collider& c) {
    Rigidbody* const old = c.m_carrier;
    DropOwn(c);
    if (old) BuildBody(*old);
    if (!c.m_inWorld) return;
    Rigidbody* const body = c.m_isTrigger ? nullptr : BodyOf(c);
    if (!body)
        BuildOwn(c);
    else if (body != old)
        BuildBody(*body);
}

void PhysicsWorld3D::Join(Collider& c) {
    if (c.m_inWorld) return;
    c.m_inWorld = true;
    c.m_joinRank = ++m_joins;
    m_colliders.push_back(&c);
    Remake(c);
}

void PhysicsWorld3D::Leave(Collider& c) {
    if (!c.m_inWorld) return;
    c.m_inWorld = false;
    std::erase(m_colliders, &c);
    std::erase_if(m->touching, [&](const auto& entry) {
        return entry.second.a.Get() == &c || entry.second.b.Get() == &c;
    });
    Remake(c);
}

void PhysicsWorld3D::Rebuild(Collider& c) {
    if (c.m_inWorld) Remake(c);
}

void PhysicsWorld3D::Join(Rigidbody& r) {
    if (r.m_body) return;
    const Transform& t = *r.transform();
    btRigidBody::btRigidBodyConstructionInfo info(r.m_mass, nullptr, &m->empty, btVector3(0, 0, 0));
    r.m_body = new btRigidBody(info);
    r.m_centerOfMass = {};
    r.m_body->setWorldTransform(PoseOf(t));
    r.m_body->setInterpolationWorldTransform(PoseOf(t));
    r.m_body->setUserIndex(BODY_OBJECT);
    r.m_body->setUserPointer(&r);
    r.m_body->setLinearVelocity(Bt(r.m_velocity));
    r.m_body->setAngularVelocity(Bt(r.m_angularVelocity));
    r.m_written = r.m_previous = r.m_current = t.position();
    r.m_writtenRotation = r.m_previousRotation = r.m_currentRotation = t.rotation();
    m->world.addRigidBody(r.m_body);
    m_bodies.push_back(&r);
    // The colliders below that now have this body as their nearest leave their own objects or the
    // body further up that carried them.
    std::vector<Rigidbody*> outer;
    for (Collider* c : m_colliders) {
        if (c->m_isTrigger || BodyOf(*c) != &r) continue;
        DropOwn(*c);
        if (c->m_carrier && std::find(outer.begin(), outer.end(), c->m_carrier) == outer.end())
            outer.push_back(c->m_carrier);
    }
    BuildBody(r);
    for (Rigidbody* o : outer) BuildBody(*o);
    r.ClampSpin();
}

void PhysicsWorld3D::Leave(Rigidbody& r) {
    if (!r.m_body) return;
    r.m_velocity = Of(r.m_body->getLinearVelocity());
    r.m_angularVelocity = Of(r.m_body->getAngularVelocity());
    std::erase(m_bodies, &r);
    m->world.removeRigidBody(r.m_body);
    delete r.m_body;
    r.m_body = nullptr;
    std::vector<Collider*> carried = std::move(m->parts[&r].children);
    m->parts.erase(&r);
    r.m_shapeColliders = nullptr;
    for (Collider* c : carried) {
        c->m_carrier = nullptr;
        // Its contacts were the body's: they end unheard.
        std::erase_if(m->touching, [&](const auto& entry) {
            return entry.second.a.Get() == c || entry.second.b.Get() == c;
        });
        Remake(*c);
    }
}

void PhysicsWorld3D::Sync() {
    // A script may have moved an object since the last step: the body or shape goes where it is.
    for (Rigidbody* r : m_bodies) {
        const Transform& t = *r->transform();
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        if (p == r->m_written && q == r->m_writtenRotation) continue;
        const btTransform pose = BodyPose(*r, btTransform(Bt(q), Bt(p)));
        r->m_body->setWorldTransform(pose);
        r->m_body->setInterpolationWorldTransform(pose);
        if (!r->m_kinematic) r->m_body->activate(true);
        m->world.updateSingleAabb(r->m_body);
        r->m_written = r->m_previous = r->m_current = p;
        r->m_writtenRotation = r->m_previousRotation = r->m_currentRotation = q;
    }
    for (Collider* c : m_colliders) {
        if (!c->m_object) continue;
        const Transform& t = *c->transform();
        if (!(t.lossyScale() == c->m_builtScale)) {
            Remake(*c);
            continue;
        }
        SetMaterial(*c->m_object, c->m_material.get());
        const Vector3 p = t.position();
        const Quaternion q = t.rotation();
        if (p == c->m_seenPosition && q == c->m_seenRotation) continue;
        c->m_object->setWorldTransform(ShapePose(*c));
        m->world.updateSingleAabb(c->m_object);
        c->m_seenPosition = p;
        c->m_seenRotation = q;
    }
    // A body's surface is its first collider's.
    for (Rigidbody* r : m_bodies) {
        const std::vector<Collider*>* children = r->m_shapeColliders;
        SetMaterial(*r->m_body, !children || children->empty() ? nullptr : children->front()->m_material.get());
    }
}

void PhysicsWorld3D::Step(float dt) {
    Sync();
    for (Rigidbody* r : m_bodies)
        r->m_velocityBeforeStep = r->m_kinematic ? Vector3{} : Of(r->m_body->getLinearVelocity());
    m->world.stepSimulation(dt, 0);
    for (Rigidbody* r : m_bodies) {
        if (r->m_kinematic) continue;
        r->ClampSpin();
        const btTransform pose = ObjectPose(*r);
        const Vector3 p = Of(pose.getOrigin());
        const Quaternion q = Of(pose.getRotation());
        r->m_previous = r->m_current;
        r->m_previousRotation = r->m_currentRotation;
        r->m_current = p;
        r->m_currentRotation = q;
        if (p == r->m_written && q == r->m_writtenRotation) continue;
        Transform& t = *r->transform();
        t.SetPosition(p);
        t.SetRotation(q);
        // What the transform now reads, so that its rounding is not taken for a script's move.
        r->m_written = t.position();
        r->m_writtenRotation = t.rotation();
    }
    Dispatch();
}

void PhysicsWorld3D::Interpolate() {
    if (!m_autoSimulation) return;
    const float fixed = Time::fixedDeltaTime();
    if (fixed <= 0) return;
    const float alpha =
        std::clamp(static_cast<float>((Time::timeAsDouble() - static_cast<double>(Time::fixedTime())) / fixed), 0.f, 1.f);
    for (Rigidbody* r : m_bodies) {
        if (r->m_kinematic || r->m_interpolation != RigidbodyInterpolation::Interpolate) continue;
        if (r->m_previous == r->m_current && r->m_previousRotation == r->m_currentRotation) continue;
        Transform& t = *r->transform();
        t.SetPosition(Vector3::Lerp(r->m_previous, r->m_current, alpha));
        t.SetRotation(Quaternion::Slerp(r->m_previousRotation, r->m_currentRotation, alpha));
        r->m_written = t.position();
        r->m_writtenRotation = t.rotation();
    }
}

std::vector<RaycastHit> PhysicsWorld3D::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    Sync();
    struct Hit {
        float distance;
        std::uint64_t rank;
        RaycastHit hit;
    };
    struct Collect : btCollisionWorld::RayResultCallback {
        const Impl* impl = nullptr;
        float length = 0;
        int mask = 0;
        Vector3 origin, direction;
        std::vector<Hit> hits;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            // A compound tells the child it hit as the "triangle" index.
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = impl->ColliderAt(r.m_collisionObject, child);
            if (!c || !((1 << (c->gameObject()->layer() & 31)) & mask)) return m_closestHitFraction;
            const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            const float distance = r.m_hitFraction * length;
            RaycastHit hit;
            hit.point = origin + direction * distance;
            hit.normal = Of(n).Normalized();
            hit.distance = distance;
            hit.collider = c;
            hits.push_back({distance, c->m_joinRank, std::move(hit)});
            m_collisionObject = r.m_collisionObject;
            // Every hit is wanted: the ray goes on to its end.
            return m_closestHitFraction;
        }
    } collect;
    // An unbounded ray is cast far past any scene.
    constexpr float FAR_AWAY = 1e5f;
    collect.impl = m.get();
    collect.length = std::isfinite(maxDistance) ? std::max(maxDistance, 0.f) : FAR_AWAY;
    collect.mask = layerMask;
    collect.origin = ray.origin;
    collect.direction = ray.direction;
    collect.m_collisionFilterGroup = btBroadphaseProxy::AllFilter;
    collect.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    if (collect.length <= 0) return {};
    m->world.rayTest(Bt(ray.origin), Bt(ray.GetPoint(collect.length)), collect);
    std::stable_sort(collect.hits.begin(), collect.hits.end(), [](const Hit& a, const Hit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.rank < b.rank;
    });
    std::vector<RaycastHit> out;
    out.reserve(collect.hits.size());
    for (Hit& h : collect.hits) out.push_back(std::move(h.hit));
    return out;
}

namespace {

// The behaviours that hear a collider's contacts: on its object and on the object of its body.
template <class F>
void ToReceivers(Collider& own, const Rigidbody* carrier, F&& call) {
    GameObject* go = own.gameObject();
    if (!go) return;
    std::vector<Ref<Behaviour>> receivers;
    const auto collect = [&](const GameObject& from) {
        for (const auto& component : from.components())
            if (Behaviour* b = component->AsBehaviour(); b && dynamic_cast<ContactCallbacks*>(b)) receivers.emplace_back(b);
    };
    collect(*go);
    if (carrier && carrier->gameObject() != go)
        collect(*carrier->gameObject());
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<ContactCallbacks*>(b));
        } catch (const std::exception& e) {
            Debug::LogError("Exception in '" + go->name() + "': " + e.what());
        } catch (...) {
            Debug::LogError("Unknown exception in '" + go->name() + "'");
        }
    }
}

}  // namespace

void PhysicsWorld3D::Dispatch() {
    // The pairs touching now, from Bullet's contact manifolds: a pair begins when its shapes
    // overlap and lasts while Bullet keeps any of its points.
    std::vector<Segment>& segments = m->segments;
    segments.clear();
    const int manifolds = m->dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = m->dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        const bool trigger = objectA->hasContactResponse() == false || objectB->hasContactResponse() == false;
        const Impl::Side sideA = m->SideOf(objectA);
        const Impl::Side sideB = m->SideOf(objectB);
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            Collider* a = sideA.At(point.m_index0);
            Collider* b = sideB.At(point.m_index1);
            if (!a || !b || a == b) continue;
            const bool touching = point.getDistance() <= 0;
            if (!segments.empty() && segments.back().manifold == manifold && segments.back().own0 == a &&
                segments.back().own1 == b) {
                segments.back().last = j + 1;
                segments.back().touching |= touching;
                continue;
            }
            Collider* first = a;
            Collider* second = b;
            if (second->m_joinRank < first->m_joinRank) std::swap(first, second);
            segments.push_back({{first->m_joinRank, second->m_joinRank}, first, second, a, b, manifold, j, j + 1, trigger,
                                touching});
        }
    }
    // By pair, each pair's points in Bullet's order; often they come so already. Few segments,
    // mostly in order: an insertion sort, which keeps equal keys in order.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        if (!(segments[i].key < segments[i - 1].key)) continue;
        const Segment segment = segments[i];
        std::size_t j = i;
        for (; j > 0 && segment.key < segments[j - 1].key; --j) segments[j] = segments[j - 1];
        segments[j] = segment;
    }

    std::vector<std::pair<PairKey, Touch>>& was = m->touching;
    // Mostly the same pairs touch as in the step before: nothing begins or ends, and they stay
    // where they are.
    {
        std::size_t kept = 0, first = 0;
        for (; first < segments.size() && kept < was.size() && segments[first].key == was[kept].first; ++kept) {
            const PairKey key = segments[first].key;
            while (first < segments.size() && segments[first].key == key) ++first;
        }
        if (first == segments.size() && kept == was.size()) {
            first = 0;
            for (auto& [key, touch] : was) {
                touch.trigger = segments[first].trigger;
                touch.touching = true;
                while (first < segments.size() && segments[first].key == key) ++first;
            }
            return;
        }
    }
    struct Event {
        bool begin;
        Touch touch;
    };
    std::vector<Event> events;
    std::vector<std::pair<PairKey, Touch>>& now = m->nextTouching;
    now.clear();
    auto before = was.begin();
    for (std::size_t first = 0; first < segments.size();) {
        const PairKey key = segments[first].key;
        std::size_t last = first;
        bool touching = false;
        while (last < segments.size() && segments[last].key == key) touching |= segments[last++].touching;
        while (before != was.end() && before->first < key) ++before;
        const bool lasting = before != was.end() && before->first == key;
        if (touching || lasting) {
            const Segment& c = segments[first];
            if (lasting) {
                // The pair's references carry over.
                now.emplace_back(key, std::move(before->second));
            } else {
                Touch begun;
                begun.a = c.a;
                begun.b = c.b;
                for (std::size_t k = first; k < last; ++k) {
                    const Segment& s = segments[k];
                    const Impl::Side sideA = m->SideOf(s.manifold->getBody0());
                    const Impl::Side sideB = m->SideOf(s.manifold->getBody1());
                    for (int j = s.first; j < s.last; ++j) {
                        const btManifoldPoint& point = s.manifold->getContactPoint(j);
                        if (sideA.At(point.m_index0) != s.own0 || sideB.At(point.m_index1) != s.own1) continue;
                        // Bullet's normal points from its second object towards its first.
                        const btVector3 normal = s.own0 == s.a ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
                        begun.points.push_back({(point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2, normal,
                                                point.getDistance()});
                    }
                }
                begun.touching = true;
                begun.trigger = c.trigger;
                events.push_back({true, begun});
                begun.points.clear();
                now.emplace_back(key, std::move(begun));
            }
            now.back().second.trigger = c.trigger;
            now.back().second.touching = true;
        }
        first = last;
    }
    // The pairs that touched and no longer do end, in key order after the beginnings.
    {
        auto kept = now.begin();
        for (auto& [key, touch] : was) {
            while (kept != now.end() && kept->first < key) ++kept;
            if (kept != now.end() && kept->first == key) continue;
            events.push_back({false, std::move(touch)});
        }
    }
    std::swap(m->touching, m->nextTouching);

    // Handlers may switch colliders off, destroy objects or make new ones: the list is taken first.
    const auto velocityOf = [](const Collider& c) {
        const Rigidbody* r = c.m_carrier;
        return r && !r->m_kinematic ? r->m_velocityBeforeStep : Vector3{};
    };
    for (const Event& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* own = (side == 0 ? e.touch.a : e.touch.b).Get();
            Collider* other = (side == 0 ? e.touch.b : e.touch.a).Get();
            if (!own || !other) break;
            if (e.touch.trigger) {
                ToReceivers(*own, own->m_carrier, [&](ContactCallbacks& r) {
                    e.begin ? r.OnTriggerEnter(*other) : r.OnTriggerExit(*other);
                });
                continue;
            }
            Collision collision;
            collision.collider = other;
            collision.thisCollider = own;
            collision.relativeVelocity = velocityOf(*other) - velocityOf(*own);
            const float sign = side == 0 ? 1.f : -1.f;
            if (e.begin)
                for (const TouchPoint& p : e.touch.points)
                    collision.contacts.push_back({Of(p.point), Of(p.normal) * sign, p.separation});
            ToReceivers(*own, own->m_carrier, [&](ContactCallbacks& r) {
                e.begin ? r.OnCollisionEnter(collision) : r.OnCollisionExit(collision);
            });
        }
    }
}

}  // namespace Engine
