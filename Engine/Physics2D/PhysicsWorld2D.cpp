#include "Engine/Physics2D/PhysicsWorld2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <set>
#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Joint2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

// Box2D times every part of each step with the wall clock for a profile nothing here reads, and
// on a table at rest those clock reads cost more than the step. The library calls its timer
// through the dynamic linker, so these definitions take the place of its own: no clock is read.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0;
}

namespace Engine {
namespace {

constexpr float RAD_TO_DEG = 57.29577951308232f;

float AngleOf(Quaternion rotation) {
    const Vector3 x = rotation * Vector3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

float AngleOf(const Transform& t) {
    return AngleOf(t.rotation());
}

// Colliders under one parent (a grid's bubbles) share its world placement: it is worked out once
// for a run of them, with the same arithmetic as the transform's own queries.
class SharedParent {
public:
    const Transform* Of(const Transform& t) {
        const Transform* parent = t.parent();
        if (parent && parent != m_parent) {
            m_parent = parent;
            m_matrix = parent->localToWorldMatrix();
            m_rotation = parent->rotation();
            m_scale = parent->lossyScale();
        }
        return parent;
    }
    Vector3 Position(const Transform& t) {
        return Of(t) ? m_matrix.MultiplyPoint(t.localPosition()) : t.localPosition();
    }
    Quaternion Rotation(const Transform& t) { return Of(t) ? m_rotation * t.localRotation() : t.localRotation(); }
    Vector3 LossyScale(const Transform& t) {
        return Of(t) ? Vector3::Scale(m_scale, t.localScale()) : t.localScale();
    }
    Matrix4x4 LocalToWorld(const Transform& t) {
        const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
        return Of(t) ? m_matrix * local : local;
    }

private:
    const Transform* m_parent = nullptr;
    Matrix4x4 m_matrix;
    Quaternion m_rotation;
    Vector3 m_scale;
};

// The latest stamp of a transform and its ancestors; the part above is worked out once for a run
// of colliders under one parent.
class ChainVersion {
public:
    std::uint64_t Of(const Transform& t) {
        const Transform* parent = t.parent();
        if (!parent) return t.version();
        if (parent != m_parent) {
            m_parent = parent;
            m_above = 0;
            for (const Transform* p = parent; p; p = p->parent()) m_above = std::max(m_above, p->version());
        }
        return std::max(t.version(), m_above);
    }

private:
    const Transform* m_parent = nullptr;
    std::uint64_t m_above = 0;
};

// Room kept around the shapes in the casts' tree, so that rounding never leaves a hit outside.
constexpr float CAST_MARGIN = 1e-3f;

b2AABB BoxOf(const Collider2D::WorldShape& s, float grow) {
    if (s.polygon) {
        b2AABB box;
        box.lowerBound.Set(s.points[0].x, s.points[0].y);
        box.upperBound = box.lowerBound;
        for (int i = 1; i < s.pointCount; ++i) {
            const b2Vec2 p(s.points[static_cast<std::size_t>(i)].x, s.points[static_cast<std::size_t>(i)].y);
            box.lowerBound = b2Min(box.lowerBound, p);
            box.upperBound = b2Max(box.upperBound, p);
        }
        box.lowerBound -= b2Vec2(grow, grow);
        box.upperBound += b2Vec2(grow, grow);
        return box;
    }
    float ex = s.radius + grow, ey = ex;
    if (!s.circle) {
        ex += std::abs(s.xAxis.x) * s.halfSize.x + std::abs(s.xAxis.y) * s.halfSize.y;
        ey += std::abs(s.xAxis.y) * s.halfSize.x + std::abs(s.xAxis.x) * s.halfSize.y;
    }
    b2AABB box;
    box.lowerBound.Set(s.center.x - ex, s.center.y - ey);
    box.upperBound.Set(s.center.x + ex, s.center.y + ey);
    return box;
}

// Where along p + t d (t >= 0) the line leaves the box, or -1 when it never is inside it.
float ExitOf(const b2AABB& box, Vector2 p, Vector2 d) {
    float tEnter = 0, tExit = INFINITY;
    const float pos[2] = {p.x, p.y}, dir[2] = {d.x, d.y};
    const float lo[2] = {box.lowerBound.x, box.lowerBound.y}, hi[2] = {box.upperBound.x, box.upperBound.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (dir[axis] == 0) {
            if (pos[axis] < lo[axis] || pos[axis] > hi[axis]) return -1;
            continue;
        }
        float t0 = (lo[axis] - pos[axis]) / dir[axis], t1 = (hi[axis] - pos[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return -1;
    }
    return std::isinf(tExit) ? 0.f : tExit;
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

Rigidbody2D* RigidbodyOf(b2Body* body) {
    return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
}

bool IsWithin(const Transform* t, const Transform& ancestor) {
    for (; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

// The placement of a collider's object in its body's object, from local values alone, so that it
// reads the same while none of them are written.
Matrix4x4 BelowBody(const Transform& t, const Transform& body) {
    Matrix4x4 m = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parent(); p && p != &body; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

std::uint64_t BelowBodyVersion(const Transform& t, const Transform& body) {
    std::uint64_t version = 0;
    for (const Transform* p = &t; p && p != &body; p = p->parent()) version = std::max(version, p->version());
    return version;
}

// A collider's world shape in the frame of a body at the place and turn given.
void ShapeInFrame(const Collider2D::WorldShape& s, Vector3 position, float angle, b2CircleShape& circle,
                  b2PolygonShape& box) {
    const b2Vec2 center = b2MulT(b2Rot(angle), b2Vec2(s.center.x - position.x, s.center.y - position.y));
    if (s.circle) {
        circle.m_p = center;
        circle.m_radius = std::max(s.radius, b2_linearSlop);
        return;
    }
    if (s.polygon) {
        b2Vec2 points[b2_maxPolygonVertices];
        b2Vec2 mean(0, 0);
        float area = 0;
        for (int i = 0; i < s.pointCount; ++i) {
            const Vector2 p = s.points[static_cast<std::size_t>(i)];
            points[i] = b2MulT(b2Rot(angle), b2Vec2(p.x - position.x, p.y - position.y));
            mean += points[i];
        }
        for (int i = 0; i < s.pointCount; ++i) area += b2Cross(points[i], points[(i + 1) % s.pointCount]);
        // Scaled down to nothing, the outline is a speck Box2D cannot hull.
        if (area < 4 * b2_linearSlop * b2_linearSlop) {
            mean *= 1.f / static_cast<float>(s.pointCount);
            box.SetAsBox(b2_linearSlop, b2_linearSlop, mean, 0);
            return;
        }
        box.Set(points, s.pointCount);
        return;
    }
    box.SetAsBox(std::max(s.halfSize.x, b2_linearSlop), std::max(s.halfSize.y, b2_linearSlop), center,
                 std::atan2(s.xAxis.y, s.xAxis.x) - angle);
    if (s.radius > 0) box.m_radius = s.radius;
}

using ColliderPair = std::pair<const Collider2D*, const Collider2D*>;
ColliderPair PairOf(const Collider2D* a, const Collider2D* b) {
    return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
}

struct ContactEvent {
    bool begin;
    bool trigger;
    Ref<Collider2D> a, b;
    b2Vec2 normal{0, 0};  // from a to b
    b2Vec2 points[b2_maxManifoldPoints];
    float separations[b2_maxManifoldPoints] = {};
    int pointCount = 0;
    b2Vec2 relativeVelocity{0, 0};  // b's minus a's
};

}  // namespace

struct PhysicsWorld2D::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
    b2World world{b2Vec2(0, -9.81f)};
    // The fixed body joints without a connected body hold to, made with the first of them.
    b2Body* ground = nullptr;
    bool stepping = false;
    // The casts' own tree of the colliders' shapes where their transforms are now, apart from the
    // world's, which knows them only as of the last step.
    b2DynamicTree castTree;
    b2AABB castBounds{};
    std::vector<ContactEvent> events;
    // Contacts begun in the step being told: they get an enter, not a stay.
    std::vector<const b2Contact*> begun;
    // Kept between steps for their room: the objects of contacts that go on, and a listener's fixtures.
    std::vector<const GameObject*> stayingObjects;
    std::vector<b2Fixture*> heard;
    // Answers of casts since the shapes last changed; the limit of a frame's few casts.
    static constexpr std::size_t RECALLED = 64;
    struct Recalled {
        CastKey key;
        RaycastHit2D hit;
        const Collider2D* hitCollider;  // kept apart: the hit's reference reads null once it is gone
        Vector2 direction;              // of unit length, or zero
        float reach;                    // how far along it the answer can be changed
    };
    std::vector<Recalled> recalled;
    // Pairs of colliders told to pass through each other.
    std::set<ColliderPair> ignored;
    // Per layer, the layers its colliders pass through.
    std::array<std::uint32_t, LayerMask::LAYER_COUNT> ignoredLayers{};

    Impl() {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        world.SetDestructionListener(this);
    }
    // A body leaving the world takes its joints: they are made again when both bodies are back.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->m_joint = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        if (LayersIgnored(ColliderOf(a), ColliderOf(b))) return false;
        return ignored.empty() || !ignored.contains(PairOf(ColliderOf(a), ColliderOf(b)));
    }
    bool LayersIgnored(const Collider2D* a, const Collider2D* b) const {
        if (!a || !b) return false;
        const int la = a->gameObject()->layer(), lb = b->gameObject()->layer();
        if (la < 0 || la >= LayerMask::LAYER_COUNT || lb < 0 || lb >= LayerMask::LAYER_COUNT) return false;
        return (ignoredLayers[static_cast<std::size_t>(la)] >> lb) & 1u;
    }
    void Queue(b2Contact* contact, bool begin) {
        // A fixture destroyed outside the step ends its contacts unheard.
        if (!stepping) return;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        ContactEvent e{begin, fa->IsSensor() || fb->IsSensor(), ColliderOf(fa), ColliderOf(fb)};
        if (!e.trigger) {
            const b2Vec2 va = fa->GetBody()->GetLinearVelocity(), vb = fb->GetBody()->GetLinearVelocity();
            e.relativeVelocity = vb - va;
            if (begin) {
                b2WorldManifold wm;
                contact->GetWorldManifold(&wm);
                e.normal = wm.normal;
                e.pointCount = contact->GetManifold()->pointCount;
                for (int i = 0; i < e.pointCount; ++i) {
                    e.points[i] = wm.points[i];
                    e.separations[i] = wm.separations[i];
                }
            }
        }
        events.push_back(std::move(e));
        if (begin) begun.push_back(contact);
    }
    // Touching, on, not at rest on both sides and not begun in the step being told.
    bool Persists(const b2Contact* contact) const {
        if (!contact->IsTouching() || !contact->IsEnabled()) return false;
        // Pairs at rest, both asleep, go unheard until something wakes them.
        if (!contact->GetFixtureA()->GetBody()->IsAwake() && !contact->GetFixtureB()->GetBody()->IsAwake())
            return false;
        return std::find(begun.begin(), begun.end(), contact) == begun.end();
    }
    void BeginContact(b2Contact* contact) override { Queue(contact, true); }
    void EndContact(b2Contact* contact) override { Queue(contact, false); }
};

PhysicsWorld2D::PhysicsWorld2D() : m(std::make_unique<Impl>()) {
    m_system = Application::Current().AddSystem(Application::Phase::FixedStep,
                                                [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
    if (Application::Exists()) Application::Current().RemoveSystem(m_system);
    // The components may outlive the world in a teardown: they forget their Box2D parts.
    for (Collider2D* c : m_colliders) {
        c->m_fixture = nullptr;
        c->m_ownBody = nullptr;
        c->m_inWorld = false;
        c->m_castProxy = -1;
    }
    for (Rigidbody2D* r : m_bodies) r->m_body = nullptr;
    for (Joint2D* j : m_joints) {
        j->m_joint = nullptr;
        j->m_inWorld = false;
    }
}

PhysicsWorld2D* PhysicsWorld2D::Find() {
    return Application::Exists() ? Application::Current().FindService<PhysicsWorld2D>() : nullptr;
}

PhysicsWorld2D* PhysicsWorld2D::Get() {
    return Application::Exists() ? &Application::Current().Service<PhysicsWorld2D>() : nullptr;
}

Vector2 PhysicsWorld2D::gravity() const {
    const b2Vec2 g = m->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::SetIterations(int velocity, int position) {
    m_velocityIterations = std::max(1, velocity);
    m_positionIterations = std::max(1, position);
    m_worldTouched = true;
}

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    m->world.SetGravity(b2Vec2(gravity.x, gravity.y));
    m_worldTouched = true;
}

Rigidbody2D* PhysicsWorld2D::BodyOf(const Collider2D& collider) {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        if (Rigidbody2D* r = t->GetComponent<Rigidbody2D>(); r && r->m_body) return r;
    return nullptr;
}

void PhysicsWorld2D::BuildFixture(Collider2D& c) {
    const Transform& t = *c.transform();
    Rigidbody2D* const r = BodyOf(c);
    // The fixture is made in its body's frame: its object's place and turn.
    const Transform& frame = r ? *r->transform() : t;
    const Vector3 position = frame.position();
    const float angle = AngleOf(frame);
    b2Body* body = nullptr;
    if (r) {
        body = r->m_body;
        if (&frame != &t) {
            c.m_builtBelowBody = BelowBody(t, frame);
            c.m_belowBodyVersion = BelowBodyVersion(t, frame);
        }
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(position.x, position.y);
        def.angle = angle;
        body = m->world.CreateBody(&def);
        c.m_ownBody = body;
        c.m_seenPosition = {position.x, position.y};
        c.m_seenAngle = angle;
    }
    const Collider2D::WorldShape s = c.worldShape();
    b2FixtureDef def;
    def.friction = c.m_material.friction;
    def.restitution = c.m_material.bounciness;
    // A sensor weighs nothing: a side sensor must not tip its body over.
    def.density = c.isTrigger() ? 0.f : 1.f;
    def.isSensor = c.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    b2CircleShape circle;
    b2PolygonShape box;
    ShapeInFrame(s, position, angle, circle, box);
    def.shape = s.circle ? static_cast<const b2Shape*>(&circle) : &box;
    c.m_fixture = body->CreateFixture(&def);
    m_worldTouched = true;
    c.m_builtScale = t.lossyScale();
    c.m_dirty = false;
    if (r) Refresh(*r);
}

void PhysicsWorld2D::DropFixture(Collider2D& c) {
    m_worldTouched = true;
    if (c.m_ownBody) {
        m->world.DestroyBody(c.m_ownBody);
        c.m_ownBody = nullptr;
    } else if (c.m_fixture) {
        b2Body* body = c.m_fixture->GetBody();
        body->DestroyFixture(c.m_fixture);
        if (Rigidbody2D* r = RigidbodyOf(body)) Refresh(*r);
    }
    c.m_fixture = nullptr;
}

void PhysicsWorld2D::Join(Collider2D& c) {
    // Switched back on before it was seen off: what the casts remember may no longer hold.
    m_castsStale = true;
    if (c.m_inWorld) return;
    c.m_inWorld = true;
    m_colliders.push_back(&c);
    BuildFixture(c);
    c.m_joinRank = ++m_joins;
    c.m_castLayer = c.gameObject()->layer() & 31;
    c.m_castShape = c.worldShape();
    c.m_castProxy = m->castTree.CreateProxy(BoxOf(c.m_castShape, CAST_MARGIN), &c);
    m_castsStale = true;
    Forget(c, true);
}

void PhysicsWorld2D::Leave(Collider2D& c) {
    if (!c.m_inWorld) return;
    DropFixture(c);
    c.m_inWorld = false;
    std::erase(m_colliders, &c);
    m->castTree.DestroyProxy(c.m_castProxy);
    c.m_castProxy = -1;
    m_castsStale = true;
    Forget(c, false);
    if (!m->ignored.empty())
        std::erase_if(m->ignored, [&](const ColliderPair& p) { return p.first == &c || p.second == &c; });
}

void PhysicsWorld2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (&a == &b) return;
    if (!a.m_inWorld || !b.m_inWorld) {
        Debug::LogWarning("Physics2D.IgnoreCollision needs two colliders that are on");
        return;
    }
    const ColliderPair key = PairOf(&a, &b);
    const bool changed = ignore ? m->ignored.insert(key).second : m->ignored.erase(key) > 0;
    if (!changed) return;
    // Box2D sees the pair afresh in the next step: a touching contact ends, a held-off one may begin.
    if (a.m_fixture) a.m_fixture->Refilter();
    m_worldTouched = true;
}

void PhysicsWorld2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::LAYER_COUNT || layer2 < 0 || layer2 >= LayerMask::LAYER_COUNT) {
        Debug::LogError("Physics2D.IgnoreLayerCollision: no layer " + std::to_string(layer1) + " or " +
                        std::to_string(layer2));
        return;
    }
    auto set = [&](int from, int to) {
        std::uint32_t& mask = m->ignoredLayers[static_cast<std::size_t>(from)];
        const std::uint32_t bit = 1u << to;
        mask = ignore ? (mask | bit) : (mask & ~bit);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Touching pairs of those layers end, held-off ones may begin, from the next step.
    for (b2Body* body = m->world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->Refilter();
    m_worldTouched = true;
}

bool PhysicsWorld2D::IsIgnoringLayers(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= LayerMask::LAYER_COUNT || layer2 < 0 || layer2 >= LayerMask::LAYER_COUNT)
        return false;
    return (m->ignoredLayers[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

bool PhysicsWorld2D::IsIgnoring(const Collider2D& a, const Collider2D& b) const {
    return m->ignored.contains(PairOf(&a, &b));
}

void PhysicsWorld2D::RefreshCasts() {
    // While no transform is written, no shape moved; else only those whose stamps moved are read.
    const std::uint64_t latest = Transform::LatestVersion();
    if (!m_castsStale && latest == m_castsVersion) return;
    SharedParent parents;
    ChainVersion versions;
    const bool all = m_castsStale;
    bool changed = all;
    for (Collider2D* c : m_colliders) {
        const Transform& t = *c->transform();
        const std::uint64_t version = versions.Of(t);
        if (!all && version <= c->m_castVersion) continue;
        c->m_castVersion = version;
        const Collider2D::WorldShape was = c->m_castShape;
        c->m_castShape = c->worldShape(parents.LocalToWorld(t));
        const Collider2D::WorldShape& now = c->m_castShape;
        if (now.circle == was.circle && now.center == was.center && now.radius == was.radius &&
            now.halfSize == was.halfSize && now.xAxis == was.xAxis)
            continue;
        m->castTree.MoveProxy(c->m_castProxy, BoxOf(now, CAST_MARGIN), b2Vec2_zero);
        Forget(*c, true);
        changed = true;
    }
    m_castsVersion = latest;
    m_castsStale = false;
    if (!changed) return;
    b2AABB bounds{};
    bool first = true;
    for (const Collider2D* c : m_colliders) {
        const b2AABB box = BoxOf(c->m_castShape, CAST_MARGIN);
        if (first) {
            bounds = box;
            first = false;
        } else {
            bounds.Combine(box);
        }
    }
    m->castBounds = bounds;
}

bool PhysicsWorld2D::Recall(const CastKey& key, RaycastHit2D& hit) {
    RefreshCasts();
    // A collider put on another layer may have come into or left the masks of either layer.
    const std::uint64_t layers = GameObject::LayerChanges();
    if (layers != m_recallLayers) {
        for (const Collider2D* c : m_colliders) {
            const GameObject* go = c->gameObject();
            if (go->layerChange() <= m_recallLayers) continue;
            const int was = c->m_castLayer;
            c->m_castLayer = go->layer() & 31;
            if (was != c->m_castLayer) Forget(*c, true, 1 << was);
        }
        m_recallLayers = layers;
    }
    for (auto it = m->recalled.begin(); it != m->recalled.end(); ++it) {
        if (!(it->key == key)) continue;
        // A collider switched off is seen off at once; until then it may still be listed.
        const Collider2D* c = it->hit.collider.Get();
        if (c && !c->isActiveAndEnabled()) {
            m->recalled.erase(it);
            return false;
        }
        hit = it->hit;
        return true;
    }
    return false;
}

void PhysicsWorld2D::Remember(const CastKey& key, const RaycastHit2D& hit) {
    if (m->recalled.size() >= Impl::RECALLED) m->recalled.clear();
    const float length = key.direction.Magnitude();
    const Vector2 d = length > 1e-5f ? key.direction / length : Vector2{};
    const float reach = hit ? hit.distance : key.distance;
    m->recalled.push_back({key, hit, hit.collider.Get(), d, reach});
}

void PhysicsWorld2D::Forget(const Collider2D& c, bool placed, int layers) {
    auto& recalled = m->recalled;
    if (recalled.empty()) return;
    layers |= 1 << c.m_castLayer;
    const b2AABB box = BoxOf(c.m_castShape, CAST_MARGIN);
    std::erase_if(recalled, [&](const Impl::Recalled& r) {
        if (r.hitCollider == &c) return true;
        if (!placed || !(r.key.layerMask & layers)) return false;
        // Its box grown by the cast's radius against the stretch of the cast before the answer,
        // ties included.
        const float grow = r.key.radius + CAST_MARGIN;
        b2AABB grown = box;
        grown.lowerBound -= b2Vec2(grow, grow);
        grown.upperBound += b2Vec2(grow, grow);
        const bool still = r.direction.x == 0 && r.direction.y == 0;
        const float exit = ExitOf(grown, r.key.origin, r.direction);
        if (exit < 0) return false;
        if (still) return true;
        const float enter = ExitOf(grown, r.key.origin + r.direction * exit, -r.direction);
        return exit - enter <= r.reach + CAST_MARGIN;
    });
}

void PhysicsWorld2D::Cast(Vector2 origin, Vector2 direction, float distance, float radius, const CastVisit& visit) {
    RefreshCasts();
    if (m_colliders.empty()) return;
    const float grow = radius + CAST_MARGIN;
    b2AABB bounds = m->castBounds;
    bounds.lowerBound -= b2Vec2(grow, grow);
    bounds.upperBound += b2Vec2(grow, grow);
    const bool still = direction.x == 0 && direction.y == 0;
    // Nothing lies beyond where the cast leaves the box around every shape.
    const float exit = ExitOf(bounds, origin, direction);
    if (exit < 0) return;
    const float reach = still ? 0.f : std::min(exit, distance);
    const auto visitProxy = [&](int32 proxy) {
        Collider2D& c = *static_cast<Collider2D*>(m->castTree.GetUserData(proxy));
        return visit(c, c.m_castShape, c.m_joinRank);
    };
    if (radius == 0 && reach > 0) {
        struct Ray {
            const decltype(visitProxy)& visit;
            float reach;
            float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
                // Later candidates matter up to the nearest hit so far, ties included.
                const float left = (visit(proxy) + CAST_MARGIN) / reach;
                return std::min(input.maxFraction, left);
            }
        } ray{visitProxy, reach};
        b2RayCastInput input;
        input.p1.Set(origin.x, origin.y);
        input.p2.Set(origin.x + direction.x * reach, origin.y + direction.y * reach);
        input.maxFraction = 1;
        m->castTree.RayCast(&ray, input);
        return;
    }
    struct Sweep {
        const decltype(visitProxy)& visit;
        const b2DynamicTree& tree;
        Vector2 origin, direction;
        float grow, reach;
        bool QueryCallback(int32 proxy) {
            b2AABB box = tree.GetFatAABB(proxy);
            box.lowerBound -= b2Vec2(grow, grow);
            box.upperBound += b2Vec2(grow, grow);
            const float exit = ExitOf(box, origin, direction);
            if (exit < 0) return true;
            if (direction.x != 0 || direction.y != 0) {
                // Entered beyond the reach: the box's entry is where the line first is inside it.
                const float enter = ExitOf(box, origin + direction * reach, -direction);
                if (enter < 0) return true;
            }
            const float left = visit(proxy) + CAST_MARGIN;
            reach = std::min(reach, left);
            return true;
        }
    } sweep{visitProxy, m->castTree, origin, direction, grow, reach};
    b2AABB swept;
    const Vector2 end = origin + direction * reach;
    swept.lowerBound.Set(std::min(origin.x, end.x) - grow, std::min(origin.y, end.y) - grow);
    swept.upperBound.Set(std::max(origin.x, end.x) + grow, std::max(origin.y, end.y) + grow);
    m->castTree.Query(&sweep, swept);
}

void PhysicsWorld2D::Join(Rigidbody2D& r) {
    if (r.m_body) return;
    FlushStatic();
    m_worldTouched = true;
    const Transform& t = *r.transform();
    const Vector3 position = t.position();
    b2BodyDef def;
    def.type = r.m_type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : r.m_type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                        : b2_staticBody;
    def.position.Set(position.x, position.y);
    def.angle = AngleOf(t);
    def.linearVelocity.Set(r.m_velocity.x, r.m_velocity.y);
    def.angularVelocity = r.m_angularVelocity / RAD_TO_DEG;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    r.m_body = m->world.CreateBody(&def);
    r.m_seenPosition = {position.x, position.y};
    r.m_seenAngle = def.angle;
    m_bodies.push_back(&r);
    // The colliders of the object and of its children without a nearer body move onto this one.
    for (Collider2D* c : m_colliders)
        if (IsWithin(c->transform(), t) && BodyOf(*c) == &r) {
            DropFixture(*c);
            BuildFixture(*c);
        }
    Refresh(r);
}

void PhysicsWorld2D::Leave(Rigidbody2D& r) {
    if (!r.m_body) return;
    m_worldTouched = true;
    const b2Vec2 v = r.m_body->GetLinearVelocity();
    r.m_velocity = {v.x, v.y};
    r.m_angularVelocity = r.m_body->GetAngularVelocity() * RAD_TO_DEG;
    std::erase(m_bodies, &r);
    std::vector<Collider2D*> carried;
    for (Collider2D* c : m_colliders)
        if (c->m_fixture && !c->m_ownBody && c->m_fixture->GetBody() == r.m_body) carried.push_back(c);
    // Destroying the body takes its fixtures; the colliders go onto a body further up or get fixed
    // bodies of their own.
    m->world.DestroyBody(r.m_body);
    r.m_body = nullptr;
    for (Collider2D* c : carried) {
        c->m_fixture = nullptr;
        BuildFixture(*c);
    }
}

void PhysicsWorld2D::Rematerial(Collider2D& c) {
    b2Fixture* fixture = c.m_fixture;
    if (!fixture) return;
    m_worldTouched = true;
    fixture->SetFriction(c.m_material.friction);
    fixture->SetRestitution(c.m_material.bounciness);
    // Box2D mixes a contact's friction and bounciness when it begins: touching ones mix again.
    for (b2ContactEdge* e = fixture->GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* contact = e->contact;
        if (contact->GetFixtureA() != fixture && contact->GetFixtureB() != fixture) continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
}

void PhysicsWorld2D::Refresh(Rigidbody2D& r) {
    b2Body* body = r.m_body;
    if (!body) return;
    m_worldTouched = true;
    body->SetGravityScale(r.m_gravityScale);
    body->SetLinearDamping(r.m_drag);
    body->SetAngularDamping(r.m_angularDrag);
    if (body->IsFixedRotation() != r.m_freezeRotation) body->SetFixedRotation(r.m_freezeRotation);
    if (body->GetType() != b2_dynamicBody) return;
    // Box2D spreads a density of 1 over the shapes; scaled so that the total is the set mass.
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    if (md.mass > 0) {
        md.I *= r.m_mass / md.mass;
    } else {
        md.I = 0;
        md.center.SetZero();
    }
    md.mass = r.m_mass;
    if (r.m_inertia >= 0) md.I = r.m_inertia + r.m_mass * b2Dot(md.center, md.center);
    body->SetMassData(&md);
}

void PhysicsWorld2D::Sync() {
    // A script may have moved an object or changed a shape since the last step; only transforms
    // whose stamps moved are read.
    const std::uint64_t latest = Transform::LatestVersion();
    if (!m_shapesDirty && latest == m_syncVersion) return;
    m_syncVersion = latest;
    m_shapesDirty = false;
    // Only a sleeping body needs waking: with none, a shape moved by hand queries nothing.
    m_anyAsleep = std::any_of(m_bodies.begin(), m_bodies.end(), [](const Rigidbody2D* r) {
        return r->m_body->GetType() != b2_staticBody && !r->m_body->IsAwake();
    });
    for (Rigidbody2D* r : m_bodies) {
        const Transform& t = *r->transform();
        const std::uint64_t version = ChainVersion().Of(t);
        if (version <= r->m_syncVersion) continue;
        r->m_syncVersion = version;
        const Vector3 p = t.position();
        const float angle = AngleOf(t);
        if (p.x != r->m_seenPosition.x || p.y != r->m_seenPosition.y || angle != r->m_seenAngle) {
            r->m_body->SetTransform(b2Vec2(p.x, p.y), angle);
            WakeAround(r->m_body);
            m_worldTouched = true;
            r->m_seenPosition = {p.x, p.y};
            r->m_seenAngle = angle;
        }
    }
    SharedParent parents;
    ChainVersion versions;
    for (Collider2D* c : m_colliders) {
        const Transform& t = *c->transform();
        const std::uint64_t version = versions.Of(t);
        if (!c->m_dirty && version <= c->m_syncVersion) continue;
        c->m_syncVersion = version;
        if (c->m_dirty || !(parents.LossyScale(t) == c->m_builtScale)) {
            DropFixture(*c);
            BuildFixture(*c);
            continue;
        }
        if (!c->m_ownBody) {
            if (c->m_fixture) Replace(*c);
            continue;
        }
        const Vector3 p = parents.Position(t);
        const float angle = AngleOf(parents.Rotation(t));
        if (p.x != c->m_seenPosition.x || p.y != c->m_seenPosition.y || angle != c->m_seenAngle) {
            c->m_ownBody->SetTransform(b2Vec2(p.x, p.y), angle);
            WakeAround(c->m_ownBody);
            m_worldTouched = true;
            c->m_seenPosition = {p.x, p.y};
            c->m_seenAngle = angle;
        }
    }
}

void PhysicsWorld2D::Replace(Collider2D& c) {
    // Only a collider on a body further up can move against it.
    b2Body* body = c.m_fixture->GetBody();
    Rigidbody2D* r = RigidbodyOf(body);
    if (!r || r->gameObject() == c.gameObject()) return;
    const Transform& t = *c.transform();
    const Transform& frame = *r->transform();
    const std::uint64_t below = BelowBodyVersion(t, frame);
    if (below <= c.m_belowBodyVersion) return;
    c.m_belowBodyVersion = below;
    const Matrix4x4 now = BelowBody(t, frame);
    if (std::equal(std::begin(now.m), std::end(now.m), std::begin(c.m_builtBelowBody.m))) return;
    c.m_builtBelowBody = now;
    // The fixture's shape is moved in place, so that its contacts end and begin in the next step
    // as it leaves and meets shapes, heard as for any move.
    b2CircleShape circle;
    b2PolygonShape box;
    const Collider2D::WorldShape s = c.worldShape();
    ShapeInFrame(s, frame.position(), AngleOf(frame), circle, box);
    b2Shape* shape = c.m_fixture->GetShape();
    if (s.circle)
        *static_cast<b2CircleShape*>(shape) = circle;
    else
        *static_cast<b2PolygonShape*>(shape) = box;
    Refresh(*r);
    // Putting the body where it is carries the moved shape into the broad phase.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    body->SetAwake(true);
    m_worldTouched = true;
}

void PhysicsWorld2D::WakeAround(b2Body* body) {
    // Box2D leaves bodies asleep when a shape is put somewhere by hand: those resting on a pin
    // pulled away would hang in the air.
    if (!m_anyAsleep) return;
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) m->world.QueryAABB(&waker, f->GetAABB(i));
}

bool PhysicsWorld2D::AnyAwake() const {
    for (const Rigidbody2D* r : m_bodies)
        if (r->m_body->IsAwake()) return true;
    return false;
}

void PhysicsWorld2D::FlushStatic() {
    if (!m_staticPending) return;
    m_staticPending = false;
    m->world.Step(m_lastDt, m_velocityIterations, m_positionIterations);
}

void PhysicsWorld2D::Step(float dt) {
    Sync();
    // A world told of nothing since a step of the same length, every body asleep, would step to
    // the same state and report nothing.
    if (!m_worldTouched && dt == m_lastDt && !AnyAwake()) return;
    m_worldTouched = false;
    m_lastDt = dt;
    // Fixed shapes alone never touch one another: their steps are one, taken when a body comes.
    if (m_bodies.empty()) {
        m_staticPending = true;
        return;
    }
    m_staticPending = false;
    if (!m_joints.empty()) BuildJoints();
    // Box2D has no axis lock: a frozen axis loses its speed before the step and gets its place back after.
    struct Held {
        b2Body* body;
        b2Vec2 at;
        bool x, y;
    };
    std::vector<Held> held;
    for (Rigidbody2D* r : m_bodies) {
        if (!(r->m_freezeX || r->m_freezeY) || r->m_body->GetType() != b2_dynamicBody) continue;
        b2Vec2 v = r->m_body->GetLinearVelocity();
        if (r->m_freezeX) v.x = 0;
        if (r->m_freezeY) v.y = 0;
        r->m_body->SetLinearVelocity(v);
        held.push_back({r->m_body, r->m_body->GetPosition(), r->m_freezeX, r->m_freezeY});
    }
    m->stepping = true;
    m->begun.clear();
    m->world.Step(dt, m_velocityIterations, m_positionIterations);
    m->stepping = false;
    for (const Held& h : held) {
        b2Vec2 p = h.body->GetPosition(), v = h.body->GetLinearVelocity();
        if (h.x) p.x = h.at.x, v.x = 0;
        if (h.y) p.y = h.at.y, v.y = 0;
        if (!(p == h.body->GetPosition())) h.body->SetTransform(p, h.body->GetAngle());
        h.body->SetLinearVelocity(v);
    }
    // The objects follow their bodies.
    for (Rigidbody2D* r : m_bodies) {
        if (r->m_body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = r->m_body->GetPosition();
        const float angle = r->m_body->GetAngle();
        if (p.x == r->m_seenPosition.x && p.y == r->m_seenPosition.y && angle == r->m_seenAngle) continue;
        Transform& t = *r->transform();
        // A resting body whose turn reads back rounded would be written again every step; while
        // nothing touched the transform since a write that reads back as written, the same write
        // would store the same values.
        if (r->m_writtenVersion != 0 && p.x == r->m_writtenPosition.x && p.y == r->m_writtenPosition.y &&
            angle == r->m_writtenAngle && ChainVersion().Of(t) == r->m_writtenVersion)
            continue;
        const float z = t.position().z;
        t.SetPosition({p.x, p.y, z});
        t.SetRotation(Quaternion::Euler(0, 0, angle * RAD_TO_DEG));
        // What the transform now reads, so that its rounding is not taken for a script's move.
        const Vector3 read = t.position();
        r->m_seenPosition = {read.x, read.y};
        r->m_seenAngle = AngleOf(t);
        // The next sync would read back only what was just written: the body and the colliders it
        // carries count as read.
        r->m_syncVersion = ChainVersion().Of(t);
        r->m_writtenPosition = {p.x, p.y};
        r->m_writtenAngle = angle;
        r->m_writtenVersion = read.z == z ? r->m_syncVersion : 0;
        for (b2Fixture* f = r->m_body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D& c = *ColliderOf(f);
            c.m_syncVersion = ChainVersion().Of(*c.transform());
        }
    }
    Dispatch();
    if (!m_joints.empty()) BreakJoints(dt);
}

namespace {

// carrier: the body the collider's fixture is on, when another object's.
template <class F>
void ToReceivers(Component& own, const Rigidbody2D* carrier, F&& call) {
    GameObject* go = own.gameObject();
    if (!go) return;
    std::vector<Ref<Behaviour>> receivers;
    const auto collect = [&](const GameObject& from) {
        for (const auto& component : from.components())
            if (Behaviour* b = component->AsBehaviour(); b && dynamic_cast<ContactCallbacks2D*>(b))
                receivers.emplace_back(b);
    };
    collect(*go);
    // The object of the body it moves with hears it too.
    if (carrier && carrier->gameObject() != go) collect(*carrier->gameObject());
    for (const Ref<Behaviour>& ref : receivers) {
        Behaviour* b = ref.Get();
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<ContactCallbacks2D*>(b));
        } catch (const std::exception& e) {
            Debug::LogError("Exception in '" + go->name() + "': " + e.what());
        } catch (...) {
            Debug::LogError("Unknown exception in '" + go->name() + "'");
        }
    }
}

// A contact still touching after the step, as its begin would have told it.
ContactEvent StayOf(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent e{true, fa->IsSensor() || fb->IsSensor(), ColliderOf(fa), ColliderOf(fb)};
    if (e.trigger) return e;
    e.relativeVelocity = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    e.normal = wm.normal;
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[i] = wm.points[i];
        e.separations[i] = wm.separations[i];
    }
    return e;
}

Collision2D MakeCollision(const ContactEvent& e, Collider2D& own, Collider2D& other, bool ownIsA) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &own;
    const float sign = ownIsA ? 1.f : -1.f;
    c.relativeVelocity = {e.relativeVelocity.x * sign, e.relativeVelocity.y * sign};
    // Box2D's normal runs from a to b; the receiver's points from the other towards it.
    const Vector2 normal{-e.normal.x * sign, -e.normal.y * sign};
    for (int i = 0; i < e.pointCount; ++i)
        c.contacts.push_back({{e.points[i].x, e.points[i].y}, normal, e.separations[i]});
    return c;
}

}  // namespace

void PhysicsWorld2D::Dispatch() {
    // Handlers may switch colliders off, destroy objects or make new ones: the list is taken first.
    std::vector<ContactEvent> events;
    events.swap(m->events);
    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* own = (side == 0 ? e.a : e.b).Get();
            Collider2D* other = (side == 0 ? e.b : e.a).Get();
            if (!own || !other) break;
            const Rigidbody2D* carrier = own->m_fixture && !own->m_ownBody ? RigidbodyOf(own->m_fixture->GetBody()) : nullptr;
            if (e.trigger) {
                ToReceivers(*own, carrier, [&](ContactCallbacks2D& r) {
                    e.begin ? r.OnTriggerEnter2D(*other) : r.OnTriggerExit2D(*other);
                });
            } else {
                const Collision2D collision = MakeCollision(e, *own, *other, side == 0);
                ToReceivers(*own, carrier, [&](ContactCallbacks2D& r) {
                    e.begin ? r.OnCollisionEnter2D(collision) : r.OnCollisionExit2D(collision);
                });
            }
        }
    }
    // The list's room serves the next step, unless a handler's own step queued events meanwhile.
    events.clear();
    if (m->events.empty()) m->events.swap(events);
    DispatchStays();
}

void PhysicsWorld2D::DispatchStays() {
    // Gathered from the listeners' own colliders first, since the handlers may end contacts.
    struct Stay {
        Ref<Behaviour> receiver;
        ContactEvent event;
        bool ownIsA;
    };
    std::vector<Stay> stays;
    const std::vector<ContactCallbacks2D*>& listeners = ContactCallbacks2D::stayListeners();
    if (listeners.empty()) return;
    // Most steps have no contact that goes on: the objects of those that do are found once, and
    // only listeners on them look further.
    std::vector<const GameObject*>& staying = m->stayingObjects;
    staying.clear();
    for (b2Contact* contact = m->world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!m->Persists(contact)) continue;
        for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
            staying.push_back(ColliderOf(f)->gameObject());
            if (const Rigidbody2D* r = RigidbodyOf(f->GetBody())) staying.push_back(r->gameObject());
        }
    }
    if (staying.empty()) return;
    std::vector<b2Fixture*>& heard = m->heard;
    for (ContactCallbacks2D* callbacks : listeners) {
        auto* b = dynamic_cast<Behaviour*>(callbacks);
        if (!b || !b->isActiveAndEnabled()) continue;
        GameObject* go = b->gameObject();
        if (std::find(staying.begin(), staying.end(), go) == staying.end()) continue;
        // Its object's fixtures and, on a body's object, those of every collider the body carries.
        heard.clear();
        for (const auto& component : go->components())
            if (const auto* c = detail::CastComponent<Collider2D>(component.get());
                c && !component->IsGone() && c->m_fixture)
                heard.push_back(c->m_fixture);
        if (const Rigidbody2D* r = go->GetComponent<Rigidbody2D>(); r && r->m_body)
            for (b2Fixture* f = r->m_body->GetFixtureList(); f; f = f->GetNext())
                if (std::find(heard.begin(), heard.end(), f) == heard.end()) heard.push_back(f);
        for (b2Fixture* f : heard)
            for (b2ContactEdge* edge = f->GetBody()->GetContactList(); edge; edge = edge->next) {
                b2Contact* contact = edge->contact;
                const bool ownIsA = contact->GetFixtureA() == f;
                if (!ownIsA && contact->GetFixtureB() != f) continue;
                if (!m->Persists(contact)) continue;
                stays.push_back({b, StayOf(contact), ownIsA});
            }
    }
    for (const Stay& stay : stays) {
        Behaviour* b = stay.receiver.Get();
        Collider2D* own = (stay.ownIsA ? stay.event.a : stay.event.b).Get();
        Collider2D* other = (stay.ownIsA ? stay.event.b : stay.event.a).Get();
        if (!b || !own || !other || !b->isActiveAndEnabled()) continue;
        auto& callbacks = *dynamic_cast<ContactCallbacks2D*>(b);
        try {
            if (stay.event.trigger)
                callbacks.OnTriggerStay2D(*other);
            else
                callbacks.OnCollisionStay2D(MakeCollision(stay.event, *own, *other, stay.ownIsA));
        } catch (const std::exception& e) {
            Debug::LogError("Exception in '" + b->gameObject()->name() + "': " + e.what());
        } catch (...) {
            Debug::LogError("Unknown exception in '" + b->gameObject()->name() + "'");
        }
    }
}

void PhysicsWorld2D::Join(Joint2D& j) {
    if (j.m_inWorld) return;
    j.m_inWorld = true;
    j.m_dirty = true;
    m_joints.push_back(&j);
    m_worldTouched = true;
}

void PhysicsWorld2D::Leave(Joint2D& j) {
    if (!j.m_inWorld) return;
    DropJoint(j);
    j.m_inWorld = false;
    std::erase(m_joints, &j);
}

void PhysicsWorld2D::DropJoint(Joint2D& j) {
    if (!j.m_joint) return;
    // What the joint held moves on by itself at once.
    j.m_joint->GetBodyA()->SetAwake(true);
    j.m_joint->GetBodyB()->SetAwake(true);
    m->world.DestroyJoint(j.m_joint);
    j.m_joint = nullptr;
    m_worldTouched = true;
}

void PhysicsWorld2D::BuildJoints() {
    for (Joint2D* j : m_joints) {
        if (j->m_broken || (j->m_joint && !j->m_dirty)) continue;
        DropJoint(*j);
        const Rigidbody2D* own = j->gameObject()->GetComponent<Rigidbody2D>();
        const Rigidbody2D* connected = j->m_connectedBody.Get();
        if (!own || !own->m_body || (connected && !connected->m_body) || connected == own) continue;
        if (!connected && !m->ground) {
            b2BodyDef def;
            m->ground = m->world.CreateBody(&def);
        }
        b2Body* a = connected ? connected->m_body : m->ground;
        b2Body* b = own->m_body;
        const Vector3 at = j->transform()->TransformPoint(Vector3(j->m_anchor));
        b2RevoluteJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.localAnchorB = b->GetLocalPoint(b2Vec2(at.x, at.y));
        if (j->m_autoConnectedAnchor) {
            def.localAnchorA = a->GetLocalPoint(b2Vec2(at.x, at.y));
            j->m_connectedAnchor = {def.localAnchorA.x, def.localAnchorA.y};
        } else {
            def.localAnchorA.Set(j->m_connectedAnchor.x, j->m_connectedAnchor.y);
        }
        def.referenceAngle = b->GetAngle() - a->GetAngle();
        def.userData.pointer = reinterpret_cast<uintptr_t>(j);
        j->m_joint = m->world.CreateJoint(&def);
        j->m_dirty = false;
        if (auto* hinge = dynamic_cast<HingeJoint2D*>(j)) hinge->ApplyMotor();
        m_worldTouched = true;
    }
}

void PhysicsWorld2D::BreakJoints(float dt) {
    std::vector<Ref<Joint2D>> broken;
    for (Joint2D* j : m_joints)
        if (j->m_joint && !std::isinf(j->m_breakForce) &&
            j->m_joint->GetReactionForce(1 / dt).Length() > j->m_breakForce)
            broken.emplace_back(j);
    for (const Ref<Joint2D>& ref : broken) {
        Joint2D* j = ref.Get();
        if (!j || !j->m_joint) continue;
        DropJoint(*j);
        j->m_broken = true;
        Destroy(j);
        ToReceivers(*j, nullptr, [&](ContactCallbacks2D& r) { r.OnJointBreak2D(*j); });
    }
}

}  // namespace Engine
