/*
 * Keeps a body's settings in plain fields and mirrors them into a Bullet body while one exists.
 * Each setter stores its value first and then passes it on, so settings made without a body are
 * kept. Velocity and pose reads prefer the live Bullet body and fall back on the fields. Enabling
 * joins the physics world, and disabling or destroying leaves it.
 */
#include "Engine/Physics3D/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics3D/PhysicsWorld3D.h"

namespace Engine {
namespace {

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 Of(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

void Refresh(Rigidbody& r) {
    if (PhysicsWorld3D* world = PhysicsWorld3D::Find()) world->Refresh(r);
}

}  // namespace

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not reach the velocity resets below, or a moving body
    // would stop.
    if (kinematic == m_kinematic) return;
    m_kinematic = kinematic;
    // Either way the body starts still: a kinematic one moves by its transform alone, and one let
    // go again falls from rest.
    SetVelocity({});
    SetAngularVelocity({});
    if (m_body) Refresh(*this);
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN masses all become 0.0001, which keeps AddForce's division by mass
    // finite; Bullet would also take a mass of zero as static.
    m_mass = mass > 0 ? mass : 0.0001f;
    if (!m_body) return;
    // The shapes' shares of the mass are worked out with the shapes.
    if (PhysicsWorld3D* world = PhysicsWorld3D::Find()) world->Reweigh(*this);
}

void Rigidbody::SetUseGravity(bool on) {
    m_useGravity = on;
    if (m_body) Refresh(*this);
}

void Rigidbody::SetDrag(float drag) {
    m_drag = drag < 0 ? 0 : drag;
    if (m_body) Refresh(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
    m_angularDrag = drag < 0 ? 0 : drag;
    if (m_body) Refresh(*this);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    m_maxAngularVelocity = radiansPerSecond < 0 ? 0 : radiansPerSecond;
    ClampSpin();
}

void Rigidbody::ClampSpin() {
    if (!m_body) {
        const float speed = m_angularVelocity.Magnitude();
        // Scales the length and keeps the axis: a spin of 14 under a limit of 7 is multiplied by
        // 0.5. The limit is never negative, so speed is above zero whenever it divides.
        if (speed > m_maxAngularVelocity) m_angularVelocity = m_angularVelocity * (m_maxAngularVelocity / speed);
        return;
    }
    const btVector3 w = m_body->getAngularVelocity();
    const float speed = w.length();
    if (speed > m_maxAngularVelocity) m_body->setAngularVelocity(w * (m_maxAngularVelocity / speed));
}

Vector3 Rigidbody::velocity() const {
    return m_body ? Of(m_body->getLinearVelocity()) : m_velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    m_velocity = velocity;
    if (!m_body) return;
    m_body->setLinearVelocity(Bt(velocity));
    // Bullet does not wake a sleeping body when its velocity is set, so a nonzero one has to. Zero
    // leaves a sleeper asleep.
    if (!m_kinematic && !(velocity == Vector3{})) m_body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return m_body ? Of(m_body->getAngularVelocity()) : m_angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    m_angularVelocity = velocity;
    if (m_body) {
        m_body->setAngularVelocity(Bt(velocity));
        if (!m_kinematic && !(velocity == Vector3{})) m_body->activate(true);
    }
    ClampSpin();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (m_kinematic) return;
    // Bullet divides by mass, so multiplying first cancels it: a VelocityChange of 3 on a mass of
    // 2 becomes an impulse of 6 and adds 3.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) force = force * m_mass;
    const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    if (!m_body) {
        // A force on a switched-off body is lost; an impulse still changes its kept velocity.
        if (instant) m_velocity += force / m_mass;
        return;
    }
    m_body->activate(true);
    if (instant)
        m_body->applyCentralImpulse(Bt(force));
    else
        m_body->applyCentralForce(Bt(force));
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (m_kinematic || !m_body) return;
    m_body->activate(true);
    const bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    const bool scaled = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // Acceleration and a change of spin do not depend on the body's inertia.
    btVector3 t = Bt(torque);
    // Bullet will multiply by the inverse inertia, so the inertia goes in beforehand and the two
    // cancel.
    if (scaled) t = m_body->getInvInertiaTensorWorld().inverse() * t;
    if (instant) {
        m_body->applyTorqueImpulse(t);
        // An impulse changes the spin at once, while a torque only accumulates until the step.
        ClampSpin();
    } else {
        m_body->applyTorque(t);
    }
}

bool Rigidbody::IsSleeping() const {
    return m_body && m_body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!m_body || m_kinematic) return;
    m_body->setLinearVelocity(btVector3(0, 0, 0));
    m_body->setAngularVelocity(btVector3(0, 0, 0));
    m_body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (m_body && !m_kinematic) m_body->activate(true);
}

Vector3 Rigidbody::position() const {
    if (!m_body) return m_current;
    const btTransform& pose = m_body->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated offset is taken off: origin (0, 5, 0)
    // with offset (0, 1, 0), unrotated, gives (0, 4, 0).
    return Of(pose.getOrigin() - pose.getBasis() * Bt(m_centerOfMass));
}

Quaternion Rigidbody::rotation() const {
    if (!m_body) return m_currentRotation;
    const btQuaternion q = m_body->getWorldTransform().getRotation();
    return {q.x(), q.y(), q.z(), q.w()};
}

void Rigidbody::OnEnable() {
    if (m_destroyed) return;
    if (PhysicsWorld3D* world = PhysicsWorld3D::Get()) world->Join(*this);
}

void Rigidbody::OnDisable() {
    // Find rather than Get, so that leaving never creates a world.
    if (PhysicsWorld3D* world = PhysicsWorld3D::Find()) world->Leave(*this);
}

void Rigidbody::OnDestroy() {
    // Set first, so that a later OnEnable cannot join again.
    m_destroyed = true;
    OnDisable();
}

}  // namespace Engine
