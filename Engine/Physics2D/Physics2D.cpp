/*
 * Answers casts and overlap queries against the physics world's colliders, and passes settings and
 * ignore rules on to that world. A cast first asks the world for a remembered answer; failing
 * that, the world hands over candidate shapes one by one, each is solved exactly here, and the
 * nearest distance so far goes back to narrow the search. Overlaps use the same walk with no
 * direction. Layer names and the list of stay listeners live here as process-wide statics, apart
 * from any world.
 */
#include "Engine/Physics2D/Physics2D.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <cstdint>
#include <optional>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/PhysicsWorld2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {
namespace {

// Built on first use, so it can be called while other statics are still being set up. Layers not
// named here, such as 3, hold an empty string.
std::array<std::string, LayerMask::LAYER_COUNT>& LayerNames() {
    static std::array<std::string, LayerMask::LAYER_COUNT> names = [] {
        std::array<std::string, LayerMask::LAYER_COUNT> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

// How far along the unit direction the cast meets the shape, and the surface normal there. Inside
// the box test the normal is in the box's own frame until Enter turns it back.
struct Entry {
    float t;
    Vector2 normal;
};

// Entry of the ray p + t d (d of unit length) into the circle, for a start outside it.
std::optional<Entry> EnterCircle(Vector2 p, Vector2 d, Vector2 center, float radius) {
    // A sharp corner has no circle to meet, and the normal below divides by the radius.
    if (radius <= 0) return std::nullopt;
    const Vector2 m = p - center;
    // b is negative while the centre lies ahead, and c is the squared distance beyond the surface.
    // From (0, 0) along (1, 0) to a circle at (5, 0) of radius 1: b = -5, c = 24, disc = 1, so t =
    // 4 and the normal is (-1, 0).
    const float b = Vector2::Dot(m, d);
    const float c = Vector2::Dot(m, m) - radius * radius;
    if (b > 0) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = std::max(0.f, -b - std::sqrt(disc));
    return Entry{t, (m + d * t) / radius};
}

// Entry into the box |x| <= hx, |y| <= hy (local frame), for a start outside it.
std::optional<Entry> EnterBox(Vector2 p, Vector2 d, float hx, float hy) {
    // Each axis gives a stretch of t within its pair of faces; the ray is in the box where both
    // stretches overlap.
    float tEnter = -INFINITY, tExit = INFINITY;
    Vector2 normal;
    const float pos[2] = {p.x, p.y}, dir[2] = {d.x, d.y}, half[2] = {hx, hy};
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to these faces: the ray is between them for its whole length or not at all, and
        // a division by 0 is avoided.
        if (dir[axis] == 0) {
            if (std::abs(pos[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - pos[axis]) / dir[axis], t1 = (half[axis] - pos[axis]) / dir[axis];
        // Entering through the face the ray comes from.
        const float side = dir[axis] > 0 ? -1.f : 1.f;
        if (t0 > t1) std::swap(t0, t1);
        // The last face pair entered decides the hit face. From (-3, 0.5) along (1, 0) into half
        // sizes of 1, x gives t from 2 to 4 and y sets no limit, so t = 2 with normal (-1, 0).
        if (t0 > tEnter) {
            tEnter = t0;
            normal = axis == 0 ? Vector2(side, 0) : Vector2(0, side);
        }
        tExit = std::min(tExit, t1);
    }
    // The second test drops a box that lies wholly behind the start.
    if (tEnter > tExit || tExit < 0) return std::nullopt;
    return Entry{std::max(tEnter, 0.f), normal};
}

// Entry into a convex polygon (counter-clockwise) grown by the radius: its edges pushed out along
// their normals and a circle at each corner.
std::optional<Entry> EnterPolygon(const Collider2D::WorldShape& s, Vector2 p, Vector2 d, float r) {
    std::optional<Entry> best;
    for (int i = 0; i < s.pointCount; ++i) {
        const Vector2 a = s.points[static_cast<std::size_t>(i)];
        const Vector2 b = s.points[static_cast<std::size_t>((i + 1) % s.pointCount)];
        const Vector2 edge = b - a;
        const float length = edge.Magnitude();
        // Two corners at one place give an edge without a normal.
        if (length <= 0) continue;
        // For counter-clockwise corners this points outwards: a bottom edge running along (1, 0)
        // gets (0, -1).
        const Vector2 n{edge.y / length, -edge.x / length};
        const float towards = Vector2::Dot(d, n);
        if (towards < 0) {
            // Solves for the distance r in front of the edge's line. The hit counts where it falls
            // between the two corners, along running from 0 to 1; past them the corner circles
            // take over.
            const float t = (r - Vector2::Dot(p - a, n)) / towards;
            const float along = Vector2::Dot(p + d * t - a, edge) / (length * length);
            if (t >= 0 && along >= 0 && along <= 1 && (!best || t < best->t)) best = Entry{t, n};
        }
        if (const std::optional<Entry> e = EnterCircle(p, d, a, r); e && (!best || e->t < best->t)) best = e;
    }
    return best;
}

// The swept circle against one collider's shape; a start already touching is no entry here.
std::optional<Entry> Enter(const Collider2D::WorldShape& s, Vector2 p, Vector2 d, float castRadius) {
    const float r = s.radius + castRadius;
    if (s.circle) return EnterCircle(p, d, s.center, r);
    if (s.polygon) return EnterPolygon(s, p, d, castRadius);
    // In the box's frame the grown shape is two crossed boxes and four corner circles.
    const Vector2 yAxis{-s.xAxis.y, s.xAxis.x};
    const Vector2 rel = p - s.center;
    const Vector2 lp{Vector2::Dot(rel, s.xAxis), Vector2::Dot(rel, yAxis)};
    const Vector2 ld{Vector2::Dot(d, s.xAxis), Vector2::Dot(d, yAxis)};
    std::optional<Entry> best;
    auto keep = [&](std::optional<Entry> e) {
        if (e && (!best || e->t < best->t)) best = e;
    };
    // One box is widened by r and the other made taller; the circles fill the corners between
    // them. With r = 0 both are the plain box and the circles report nothing.
    keep(EnterBox(lp, ld, s.halfSize.x + r, s.halfSize.y));
    keep(EnterBox(lp, ld, s.halfSize.x, s.halfSize.y + r));
    for (float cx : {-s.halfSize.x, s.halfSize.x})
        for (float cy : {-s.halfSize.y, s.halfSize.y}) keep(EnterCircle(lp, ld, {cx, cy}, r));
    // Only the normal needs turning back to world space: a rotation keeps lengths, so t is the
    // same in both frames.
    if (best) best->normal = s.xAxis * best->normal.x + yAxis * best->normal.y;
    return best;
}

RaycastHit2D Cast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    PhysicsWorld2D* world = PhysicsWorld2D::Find();
    // Written as a negation so that a NaN distance gives an empty hit too.
    if (!world || !(distance >= 0)) return best;
    const float length = direction.Magnitude();
    // A direction too short to normalise leaves d zero, and the cast then finds just the shapes
    // that hold its start.
    const Vector2 d = length > 1e-5f ? direction / length : Vector2{};
    // The limit line asks the same rays frame after frame while nothing moves.
    const PhysicsWorld2D::CastKey key{origin, direction, distance, radius, layerMask};
    // Recall also brings the shapes up to date with their transforms, and drops remembered answers
    // that this may change.
    if (world->Recall(key, best)) return best;
    // The nearest hit wins; of equal ones, the collider that joined first.
    float bestT = INFINITY;
    std::uint64_t bestRank = 0;
    const auto before = [&](float t, std::uint64_t rank) { return t < bestT || (t == bestT && rank < bestRank); };
    // The visitor returns the best distance so far, which the world uses to cut the search short.
    // Candidates come in no useful order, so ties are settled by rank here.
    world->Cast(origin, d, distance, radius, [&](Collider2D& c, const Collider2D::WorldShape& s, std::uint64_t rank) {
        // The mask has one bit per layer: layer 4 is tested against 1 << 4 = 16. The & 31 keeps
        // the shift in range.
        if (!c.isActiveAndEnabled() || !(layerMask & (1 << (c.gameObject()->layer() & 31)))) return bestT;
        // A shape that already holds the start is hit at once, facing back along the cast.
        const Vector2 nearest = Collider2D::ClosestPoint(s, origin);
        // A start inside gives itself as nearest point, so the distance is 0 and a ray of radius 0
        // passes this test as well.
        if (Vector2::Distance(nearest, origin) <= radius) {
            if (before(0, rank)) {
                bestT = 0;
                bestRank = rank;
                best = {};
                best.point = nearest;
                best.normal = -d;
                best.centroid = origin;
                best.collider = &c;
            }
            return bestT;
        }
        if (length <= 1e-5f) return bestT;
        const std::optional<Entry> e = Enter(s, origin, d, radius);
        if (!e || e->t > distance || !before(e->t, rank)) return bestT;
        bestT = e->t;
        bestRank = rank;
        best.centroid = origin + d * e->t;
        best.normal = e->normal;
        // The circle's centre stops one radius short of the surface: radius 0.5, centre at x = 3.5
        // and normal (-1, 0) put the point at x = 4.
        best.point = best.centroid - e->normal * radius;
        best.distance = e->t;
        // An unbounded cast has no length to take a part of, and a length of 0 would divide by
        // zero.
        best.fraction = std::isinf(distance) ? 0.f : (distance > 0 ? e->t / distance : 0.f);
        best.collider = &c;
        return bestT;
    });
    // Misses are remembered as well, so a ray into empty space is also worked out once.
    world->Remember(key, best);
    return best;
}

// The colliders on the mask within the radius of the point, in the order they joined.
std::vector<Collider2D*> Overlaps(Vector2 point, float radius, int layerMask) {
    std::vector<std::pair<std::uint64_t, Collider2D*>> found;
    PhysicsWorld2D* world = PhysicsWorld2D::Find();
    if (!world || !(radius >= 0)) return {};
    // Without a direction the world visits the shapes whose boxes come near the circle. The reach
    // is already 0, so the 0 returned cuts nothing off and every candidate is seen.
    world->Cast(point, {}, 0, radius, [&](Collider2D& c, const Collider2D::WorldShape& s, std::uint64_t rank) {
        if (c.isActiveAndEnabled() && (layerMask & (1 << (c.gameObject()->layer() & 31))) &&
            Vector2::Distance(Collider2D::ClosestPoint(s, point), point) <= radius)
            found.emplace_back(rank, &c);
        return 0.f;
    });
    // Ranks are unique, so the pointers in the pairs never decide the order and results repeat
    // from run to run.
    std::sort(found.begin(), found.end());
    std::vector<Collider2D*> colliders;
    colliders.reserve(found.size());
    for (const auto& f : found) colliders.push_back(f.second);
    return colliders;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        Debug::LogError("Layer " + std::to_string(layer) + " does not exist; layers run from 0 to 31");
        return;
    }
    LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    // With the starting names, "Water" and "UI" give 16 | 32 = 48.
    int mask = 0;
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

namespace {
// Holds plain pointers, so a listener must take itself out before it is gone; the destructor does
// that.
std::vector<ContactCallbacks2D*>& StayListeners() {
    static std::vector<ContactCallbacks2D*> listeners;
    return listeners;
}
}  // namespace

// The copy must enter the list under its own address. Copying the flag alone would leave it marked
// as hearing stays yet never called.
ContactCallbacks2D::ContactCallbacks2D(const ContactCallbacks2D& other) {
    HearStays(other.m_hearsStays);
}

ContactCallbacks2D& ContactCallbacks2D::operator=(const ContactCallbacks2D& other) {
    // A target already listening keeps its place in the order; otherwise it joins at the end or
    // leaves, as the other's flag says.
    HearStays(other.m_hearsStays);
    return *this;
}

ContactCallbacks2D::~ContactCallbacks2D() {
    HearStays(false);
}

void ContactCallbacks2D::HearStays(bool on) {
    // Asking twice must not list a listener twice, or it would get each stay notice twice.
    if (on == m_hearsStays) return;
    m_hearsStays = on;
    if (on)
        StayListeners().push_back(this);
    else
        std::erase(StayListeners(), this);
}

const std::vector<ContactCallbacks2D*>& ContactCallbacks2D::stayListeners() {
    return StayListeners();
}

Transform* RaycastHit2D::transform() const {
    // The reference reads null once the collider is gone, so a hit kept for later gives null here
    // rather than a stale object.
    const Collider2D* c = collider.Get();
    return c ? c->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    const Collider2D* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* Collision2D::gameObject() const {
    const Collider2D* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

Rigidbody2D* Collision2D::rigidbody() const {
    const Collider2D* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

Vector2 Physics2D::gravity() {
    PhysicsWorld2D* world = PhysicsWorld2D::Get();
    // With no application running, the value a new world starts with is reported.
    return world ? world->gravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Get()) world->SetGravity(gravity);
}

int Physics2D::velocityIterations() {
    PhysicsWorld2D* world = PhysicsWorld2D::Get();
    return world ? world->velocityIterations() : 8;
}

void Physics2D::SetVelocityIterations(int iterations) {
    // The world takes both counts at once, so the other is passed back unchanged; it raises
    // anything below 1 to 1.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Get()) world->SetIterations(iterations, world->positionIterations());
}

int Physics2D::positionIterations() {
    PhysicsWorld2D* world = PhysicsWorld2D::Get();
    return world ? world->positionIterations() : 3;
}

void Physics2D::SetPositionIterations(int iterations) {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Get()) world->SetIterations(world->velocityIterations(), iterations);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Cast(origin, 0, direction, distance, layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    // A negative radius casts as a ray, whereas the overlap queries find nothing for one.
    return Cast(origin, radius < 0 ? 0 : radius, direction, distance, layerMask);
}

}  // namespace Engine

namespace Engine {

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // A radius of 0 is enough: for a point inside a shape the nearest point is the point itself,
    // at distance 0.
    return OverlapCircle(point, 0, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    const std::vector<Collider2D*> found = Overlaps(point, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return Overlaps(point, radius, layerMask);
}

std::vector<Rigidbody2D*> Physics2D::bodies() {
    PhysicsWorld2D* world = PhysicsWorld2D::Find();
    return world ? world->bodies() : std::vector<Rigidbody2D*>{};
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // Find is enough, since a pair can be set only for colliders already in a world.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    const PhysicsWorld2D* world = PhysicsWorld2D::Find();
    return world && world->IsIgnoring(a, b);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Get rather than Find: layer rules belong to the world itself and may be set before any
    // collider has joined it.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Get()) world->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Without a world no rule has been set, so the answer is false.
    const PhysicsWorld2D* world = PhysicsWorld2D::Find();
    return world && world->IsIgnoringLayers(layer1, layer2);
}

}  // namespace Engine
