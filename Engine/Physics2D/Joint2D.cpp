/*
 * Keeps a joint's settings on the component and passes them to the Box2D joint that the physics
 * world makes from them. A new anchor or connected body marks the joint dirty and wakes its body,
 * and the world's next step drops the old joint and makes a new one. Motor settings go straight
 * into a live joint. The pointer to that joint is null until a step has built it and again after
 * it is dropped, so what reads it checks first.
 */
#include "Engine/Physics2D/Joint2D.h"

#include <box2d/box2d.h>

#include "Engine/Physics2D/PhysicsWorld2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {
namespace {

constexpr float DEG_TO_RAD = 0.017453292519943295f;

}  // namespace

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    if (body == m_connectedBody.Get()) return;
    m_connectedBody = body;
    Changed();
}

void Joint2D::SetAnchor(Vector2 anchor) {
    if (anchor == m_anchor) return;
    m_anchor = anchor;
    Changed();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    // No early return for an equal anchor: even then the joint must stop working the point out by
    // itself.
    m_autoConnectedAnchor = false;
    m_connectedAnchor = anchor;
    Changed();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool on) {
    if (on == m_autoConnectedAnchor) return;
    m_autoConnectedAnchor = on;
    Changed();
}

void Joint2D::SetBreakForce(float force) {
    // At 0 any force at all breaks the joint; infinity leaves it out of the world's break check.
    m_breakForce = force < 0 ? 0 : force;
}

Vector2 Joint2D::reactionForce() const {
    if (!m_joint) return {};
    const PhysicsWorld2D* world = PhysicsWorld2D::Find();
    const float dt = world ? world->lastStep() : 0;
    if (dt <= 0) return {};
    // Box2D keeps impulses, so the inverse step length turns them into a force: 0.5 over a step of
    // 0.02 s reads as 25 N.
    const b2Vec2 f = m_joint->GetReactionForce(1 / dt);
    return {f.x, f.y};
}

void Joint2D::Changed() {
    // Body B is the joint's own body; body A may be the fixed ground.
    m_dirty = true;
    // A world asleep takes no step, and the joint is remade in one.
    if (m_joint) m_joint->GetBodyB()->SetAwake(true);
}

void Joint2D::OnEnable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Get()) world->Join(*this);
}

void Joint2D::OnDisable() {
    if (PhysicsWorld2D* world = PhysicsWorld2D::Find()) world->Leave(*this);
}

void Joint2D::OnDestroy() {
    OnDisable();
}

void HingeJoint2D::SetUseMotor(bool on) {
    m_useMotor = on;
    ApplyMotor();
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
    m_motor = motor;
    ApplyMotor();
}

// The world calls this too after making a joint, so motor settings given earlier, or held across a
// rebuild, reach the new one.
void HingeJoint2D::ApplyMotor() {
    if (!m_joint) return;
    auto* hinge = static_cast<b2RevoluteJoint*>(m_joint);
    hinge->EnableMotor(m_useMotor);
    hinge->SetMotorSpeed(m_motor.motorSpeed * DEG_TO_RAD);
    hinge->SetMaxMotorTorque(m_motor.maxMotorTorque < 0 ? 0 : m_motor.maxMotorTorque);
}

float HingeJoint2D::jointAngle() const {
    return m_joint ? static_cast<b2RevoluteJoint*>(m_joint)->GetJointAngle() / DEG_TO_RAD : 0;
}

float HingeJoint2D::jointSpeed() const {
    return m_joint ? static_cast<b2RevoluteJoint*>(m_joint)->GetJointSpeed() / DEG_TO_RAD : 0;
}

}  // namespace Engine
