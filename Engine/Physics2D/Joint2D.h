#pragma once

#include <limits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

class b2Joint;

namespace Engine {

class PhysicsWorld2D;
class Rigidbody2D;

// Ties the Rigidbody2D of its object to another body, or to the world when none is given. It
// takes part while it is enabled on an active object and both bodies are in the world.
class Joint2D : public Behaviour {
public:
    // Null ties the body to a fixed point of the world.
    Rigidbody2D* connectedBody() const { return m_connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // Where the joint holds, in the own object's local units.
    Vector2 anchor() const { return m_anchor; }
    void SetAnchor(Vector2 anchor);
    // The same point on the connected body (in world units without one). Until one is set it is
    // taken from where the anchor is when the joint is made.
    Vector2 connectedAnchor() const { return m_connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    bool autoConfigureConnectedAnchor() const { return m_autoConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool on);
    // When the force the joint needs to hold passes this, it breaks after the step: its object's
    // ContactCallbacks2D hear OnJointBreak2D once and the component is destroyed.
    float breakForce() const { return m_breakForce; }
    void SetBreakForce(float force);
    // The force the joint applied in the last step, newtons.
    Vector2 reactionForce() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The joint's settings changed: the physics world makes it again before its next step.
    void Changed();
    b2Joint* m_joint = nullptr;

private:
    friend class PhysicsWorld2D;
    Ref<Rigidbody2D> m_connectedBody;
    Vector2 m_anchor;
    Vector2 m_connectedAnchor;
    bool m_autoConnectedAnchor = true;
    float m_breakForce = std::numeric_limits<float>::infinity();
    bool m_inWorld = false;
    bool m_dirty = false;
    bool m_broken = false;
};

// A hinge's motor: the speed it drives the own body round relative to the connected one, in
// degrees per second counter-clockwise, with at most this torque.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
    bool operator==(const JointMotor2D&) const = default;
};

// Lets the two bodies turn about the anchor and holds them together there.
class HingeJoint2D : public Joint2D {
public:
    bool useMotor() const { return m_useMotor; }
    void SetUseMotor(bool on);
    const JointMotor2D& motor() const { return m_motor; }
    void SetMotor(const JointMotor2D& motor);
    // The own body's turn and spin relative to the connected one since the joint was made, degrees.
    float jointAngle() const;
    float jointSpeed() const;

private:
    friend class PhysicsWorld2D;
    void ApplyMotor();
    bool m_useMotor = false;
    JointMotor2D m_motor;
};

}  // namespace Engine
