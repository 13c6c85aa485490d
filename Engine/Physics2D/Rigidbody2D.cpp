/*
 * Keeps a body's settings and velocities in the component and mirrors them into a Box2D body while
 * one exists. Setters store the value first and push it to the body second, so a change made while
 * there is no body is kept. Motion getters ask the live body and fall back on the stored fields.
 * m_body is only read here, and each use tests it for null first. Callers see degrees, while Box2D
 * and m_seenAngle hold radians.
 */
#include "Engine/Physics2D/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "Engine/Physics2D/PhysicsWorld2D.h"

namespace Engine {
namespace {

constexpr float DEG_TO_RAD = 0.017453292519943295f;

// Dynamic leaves the switch for the final return, which also catches a value outside the enum.
b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::ApplySettings() {
    if (!m_body) return;
    // The type goes first: changing it makes Box2D recompute the mass from the fixtures, so
    // Refresh has to follow with the component's own figures.
    if (m_body->GetType() != ToBox2D(m_type)) m_body->SetType(ToBox2D(m_type));
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->Refresh(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_type = type;
    ApplySettings();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN all become 0.0001, so the division by m_mass in AddForce never meets
    // zero.
    m_mass = mass > 0 ? mass : 0.0001f;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    ApplySettings();
}

void Rigidbody2D::SetDrag(float drag) {
    m_drag = drag < 0 ? 0 : drag;
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = drag < 0 ? 0 : drag;
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    ApplySettings();
}

RigidbodyConstraints2D Rigidbody2D::constraints() const {
    using C = RigidbodyConstraints2D;
    // Frozen x and rotation give 1 | 4 = 5.
    return static_cast<C>((m_freezeX ? static_cast<int>(C::FreezePositionX) : 0) |
                          (m_freezeY ? static_cast<int>(C::FreezePositionY) : 0) |
                          (m_freezeRotation ? static_cast<int>(C::FreezeRotation) : 0));
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    // The enum's & yields true on any shared bit, so FreezePosition (3) sets both position flags.
    m_freezeX = constraints & RigidbodyConstraints2D::FreezePositionX;
    m_freezeY = constraints & RigidbodyConstraints2D::FreezePositionY;
    // Comes last because it runs ApplySettings, which then sees all three flags in one push.
    SetFreezeRotation(constraints & RigidbodyConstraints2D::FreezeRotation);
}

Vector2 Rigidbody2D::velocity() const {
    if (!m_body) return m_velocity;
    const b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    m_velocity = velocity;
    if (m_body) m_body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() / DEG_TO_RAD : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (m_type != RigidbodyType2D::Dynamic) return;
    if (!m_body) {
        // An impulse of 6 on a mass of 2 adds 3 to the kept velocity; a plain force needs a step
        // to act over, so it is dropped.
        if (mode == ForceMode2D::Impulse) m_velocity += force / m_mass;
        return;
    }
    // The true argument wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse)
        m_body->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        m_body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (m_type != RigidbodyType2D::Dynamic) return;
    if (!m_body) {
        // Without a body only an inertia set by hand is known: the default -1 reads as 0 and the
        // impulse is skipped, not divided by zero. An impulse of 2 on inertia 4 is 0.5 rad/s, kept
        // as about 28.6 degrees per second.
        if (mode == ForceMode2D::Impulse && inertia() > 0) m_angularVelocity += torque / inertia() / DEG_TO_RAD;
        return;
    }
    if (mode == ForceMode2D::Impulse)
        m_body->ApplyAngularImpulse(torque, true);
    else
        m_body->ApplyTorque(torque, true);
}

float Rigidbody2D::inertia() const {
    if (!m_body) return m_inertia > 0 ? m_inertia : 0;
    // Box2D keeps it about the body's origin.
    const b2Vec2 c = m_body->GetLocalCenter();
    // The parallel axis theorem moves it to the centre of mass: 20 about the origin, with mass 2
    // and the centre 3 away, gives 20 - 2 * 9 = 2.
    return m_body->GetInertia() - m_body->GetMass() * b2Dot(c, c);
}

void Rigidbody2D::SetInertia(float inertia) {
    // Held at 0 or above, since a negative value is the mark ResetInertia uses for "from the
    // shapes".
    m_inertia = inertia > 0 ? inertia : 0;
    ApplySettings();
}

void Rigidbody2D::ResetInertia() {
    m_inertia = -1;
    ApplySettings();
}

bool Rigidbody2D::IsSleeping() const {
    return m_body && !m_body->IsAwake();
}

void Rigidbody2D::Sleep() {
    if (m_body) m_body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (m_body) m_body->SetAwake(true);
}

Vector2 Rigidbody2D::position() const {
    if (!m_body) return m_seenPosition;
    const b2Vec2 p = m_body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return m_body ? m_body->GetAngle() / DEG_TO_RAD : m_seenAngle / DEG_TO_RAD;
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Get()) world->Join(*this);
}

void Rigidbody2D::OnDisable() {
    // Find, not Get, so that switching off never creates a world just to leave it.
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->Leave(*this);
}

void Rigidbody2D::OnDestroy() {
    OnDisable();
}

}  // namespace Engine
