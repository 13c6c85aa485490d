#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {

class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;
class Transform;

// Names of the 32 object layers. Layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water" and 5 "UI" are named from the start; a game names its own.
struct LayerMask {
    static constexpr int ALL = ~0;
    static constexpr int LAYER_COUNT = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names a layer; an out-of-range one is refused with an error line.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

// What a ray or circle cast hit. An empty hit (no collider) tests false.
struct RaycastHit2D {
    Vector2 point;     // on the hit collider's surface
    Vector2 normal;    // of that surface, pointing back towards the cast
    Vector2 centroid;  // the cast circle's centre at the hit (the point itself for a ray)
    float distance = 0;
    float fraction = 0;  // of the cast's length; 0 for an unbounded cast
    Ref<Collider2D> collider;

    explicit operator bool() const { return collider.Get() != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider towards the one the notice is for.
    Vector2 normal;
    float separation = 0;
};

// A collision as told to one of its two colliders: `collider` is the other one.
struct Collision2D {
    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;  // the receiver's own
    Vector2 relativeVelocity;       // the other's velocity minus the receiver's, before the step
    std::vector<ContactPoint2D> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
    GameObject* gameObject() const;
    Rigidbody2D* rigidbody() const;
};

// A behaviour that also derives from this hears of its object's colliders touching others, after
// the fixed step in which it happened, while it is enabled on an active object; on the object of
// a body it hears of the colliders of the children the body carries too. A collider switched off
// or destroyed sends no exit. Stay notices come after each step's enters and exits, for every pair
// still touching that did not begin in that step, while one of its bodies is awake, to those that
// asked for them with HearStays (most listeners want none, and gathering them costs every step).
class ContactCallbacks2D {
public:
    ContactCallbacks2D() = default;
    ContactCallbacks2D(const ContactCallbacks2D&);
    ContactCallbacks2D& operator=(const ContactCallbacks2D&);
    virtual ~ContactCallbacks2D();
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    // A joint on the object broke; the component is destroyed at the end of the frame.
    virtual void OnJointBreak2D(Joint2D& /*joint*/) {}

    bool hearsStays() const { return m_hearsStays; }
    // Those that hear stays, in the order they asked: the stay notices go through these rather
    // than through every contact of a world full of water.
    static const std::vector<ContactCallbacks2D*>& stayListeners();

protected:
    void HearStays(bool on = true);

private:
    bool m_hearsStays = false;
};

// The running application's 2D physics world: settings and queries. Queries see every collider
// that is on, where its transform is now, triggers included; one whose shape holds the start of
// the cast is hit at distance 0.
class Physics2D {
public:
    static constexpr float INFINITY_DISTANCE = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    // The solver's passes per step (8 and 3 at the start, at least 1). A pile of many small bodies
    // falls asleep only when its overlaps are solved within a step's position passes.
    static int velocityIterations();
    static void SetVelocityIterations(int iterations);
    static int positionIterations();
    static void SetPositionIterations(int iterations);

    // The first collider on the mask along the ray, or an empty hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITY_DISTANCE,
                                int layerMask = LayerMask::ALL);
    // The first collider a circle of the radius meets when swept along the direction.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = INFINITY_DISTANCE, int layerMask = LayerMask::ALL);

    // The collider on the mask whose shape holds the point; of several, the one that joined first.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::ALL);
    // The same for shapes that come within the radius of the point, edges touching included.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = LayerMask::ALL);
    // Every such collider, in the order they joined.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = LayerMask::ALL);

    // The bodies in the world (on, on active objects), in the order they joined.
    static std::vector<Rigidbody2D*> bodies();

    // Lets two colliders pass through each other, or meet again; both must be on, and the pair is
    // forgotten when either is switched off or destroyed.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);
    // Lets every collider on one layer pass through every one on the other (the two may be the
    // same layer), or meet again; kept by the world for as long as it lives. A collider's object
    // moved to another layer while touching keeps that contact until it ends.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace Engine
