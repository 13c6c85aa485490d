#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

class btRigidBody;

namespace Engine {

class Collider;
class PhysicsWorld3D;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class RigidbodyInterpolation { None, Interpolate };

// Moves its object by the 3D physics world: the colliders on the same object and on children
// without a nearer body move with it, their mass spread by volume (a convex outline weighs as its
// box), about the centre of mass that gives. After each
// fixed step the object's pose follows the body; a transform moved by script carries the body
// along at the next step or query.
class Rigidbody : public Behaviour {
public:
    // A kinematic body is moved only by its transform and pushes dynamic ones without being pushed.
    bool isKinematic() const { return m_kinematic; }
    void SetIsKinematic(bool kinematic);
    float mass() const { return m_mass; }
    void SetMass(float mass);
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool on);
    // Shares of the linear and angular speed lost per second (0 to 1).
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    // Radians per second the spin is held to (7 at the start).
    float maxAngularVelocity() const { return m_maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);
    // With Interpolate the drawn pose moves smoothly between the fixed steps, a step behind.
    RigidbodyInterpolation interpolation() const { return m_interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode) { m_interpolation = mode; }

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    // Force and Acceleration act over the next fixed step; Impulse and VelocityChange change the
    // velocity at once. A kinematic body takes none.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps until something touches, pushes or moves it.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // The centre of mass in the object's frame (world units, unscaled).
    Vector3 centerOfMass() const { return m_centerOfMass; }
    // The object's pose as the world last stepped or synced the body.
    Vector3 position() const;
    Quaternion rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Set by its destroy: switched on again in a teardown, it stays out of the world it would
    // outlive.
    bool m_destroyed = false;
    friend class PhysicsWorld3D;
    void ClampSpin();

    bool m_kinematic = false;
    bool m_useGravity = true;
    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    float m_maxAngularVelocity = 7;
    RigidbodyInterpolation m_interpolation = RigidbodyInterpolation::None;
    // Kept while the body does not exist, handed to it when it is made.
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    btRigidBody* m_body = nullptr;
    // The pose the world last wrote to the transform (stepped or interpolated), so that only a
    // script's move carries the body along; and the poses of the last two steps, to interpolate.
    Vector3 m_written;
    Quaternion m_writtenRotation;
    Vector3 m_previous, m_current;
    Quaternion m_previousRotation, m_currentRotation;
    Vector3 m_velocityBeforeStep;
    Vector3 m_centerOfMass;
    // The colliders its shape is made of, in the shape's order, as the world keeps them while the
    // body is in it: read for every contact of every step.
    const std::vector<Collider*>* m_shapeColliders = nullptr;
};

}  // namespace Engine
