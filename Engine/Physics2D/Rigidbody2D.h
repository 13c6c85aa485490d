#pragma once

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

class b2Body;

namespace Engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Axes the physics may not move a body along or turn it about; a script's move still holds.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// Moves its object by the physics world: the colliders on the same object and on children without
// a nearer body move with it. After each fixed step the object's position and turn about z follow
// the body; a transform moved by script carries the body along at the next step or query.
class Rigidbody2D : public Behaviour {
public:
    RigidbodyType2D bodyType() const { return m_type; }
    // Switched at run time: a kinematic body keeps its velocity and ignores forces, a static one stops.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return m_type == RigidbodyType2D::Kinematic; }
    // Kinematic, or dynamic again.
    void SetIsKinematic(bool kinematic);
    // Kilograms; the colliders' shapes spread it, the total stays this.
    float mass() const { return m_mass; }
    void SetMass(float mass);
    // Times the world's gravity.
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    // Linear and angular damping, per second.
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    // A figure that walks stays upright: contacts never turn the body.
    bool freezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // The frozen axes; FreezeRotation is the same as freezeRotation.
    RigidbodyConstraints2D constraints() const;
    void SetConstraints(RigidbodyConstraints2D constraints);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second about z.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force acts over the next fixed step; an impulse changes the velocity at once by force / mass.
    // A force on a switched-off body is lost; an impulse still changes its kept velocity.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // The same about z: a torque acts over the next fixed step; an angular impulse changes the
    // angular velocity at once by impulse / inertia (radians per second).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Rotational inertia about the centre of mass, kg m^2: by default what the colliders' shapes
    // give for the mass; a value set here is kept until the default is asked back.
    float inertia() const;
    void SetInertia(float inertia);
    void ResetInertia();

    // Box2D puts a body that has come to rest to sleep until something moves it.
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    // Puts the body to sleep at once (its velocities cleared) or wakes it.
    void Sleep();
    void WakeUp();

    // The body's place as the physics world last stepped or synced it.
    Vector2 position() const;
    // Degrees about z.
    float rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld2D;
    void ApplySettings();

    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
    bool m_freezeX = false, m_freezeY = false;
    float m_inertia = -1;  // below 0: from the shapes
    // Kept while the body does not exist (a disabled component), handed to it when it is made.
    Vector2 m_velocity;
    float m_angularVelocity = 0;
    b2Body* m_body = nullptr;
    Vector2 m_seenPosition;  // the transform's place as last written or read, to notice a script's move
    float m_seenAngle = 0;
    std::uint64_t m_syncVersion = 0;  // the stamps of its transform and ancestors as last read
    // The body's place last written to the transform, and the stamps just after, while writing it
    // again would change nothing (0 otherwise).
    Vector2 m_writtenPosition;
    float m_writtenAngle = 0;
    std::uint64_t m_writtenVersion = 0;
};

}  // namespace Engine
