/*
 * Small independent behaviours that each write their own transform every frame or physics step.
 * Two of them share MoveTowards, one to ease a speed and the other to move a position, and two
 * share RotateSelf.
 */
#include "Code/UI/Animations/RotationKeepers.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/EulerAngles.h"

namespace VEDErire {

namespace {

Engine::Vector3 MoveTowards(Engine::Vector3 from, Engine::Vector3 to, float maxDelta) {
    const Engine::Vector3 d = to - from;
    const float length = d.Magnitude();
    // Within reach the target itself is returned, so nothing overshoots: from zero to (3, 4, 0) by
    // 1 takes five calls.
    if (length <= maxDelta || length == 0) return to;
    return from + d / length * maxDelta;
}

void RotateSelf(Engine::Transform* t, Engine::Vector3 degrees) {
    // Multiplying on the right applies the turn about the object's own axes rather than its
    // parent's.
    t->SetLocalRotation(t->localRotation() * Engine::Quaternion::Euler(degrees.x, degrees.y, degrees.z));
}

}  // namespace

void RotationMotionAnimation::Update() {
    m_currentSpeed = MoveTowards(m_currentSpeed, m_play ? RotationSpeed : m_stopSpeed, 1);
    Engine::Transform* t = transform();
    const Engine::Vector3 angles =
        Engine::EulerAngles(t->rotation()) + m_currentSpeed * Engine::Time::deltaTime();
    t->SetRotation(Engine::Quaternion::Euler(angles.x, angles.y, angles.z));
}

void SpinnerAnim::FixedUpdate() {
    const Engine::Quaternion q = transform()->rotation();
    RotateSelf(transform(), {q.x, q.y, q.z + Engine::Time::fixedDeltaTime()});
}

void ConstantRotateAnim::FixedUpdate() {
    const float step = Engine::Time::fixedDeltaTime();
    RotateSelf(transform(), {xRotation + step, yRotation + step, zRotation + step});
}

void MaintainRotation::OnEnable() {
    rotation = transform()->rotation();
}

// Runs after the frame's Update calls, so it overrides turns that parents made there.
void MaintainRotation::LateUpdate() {
    transform()->SetRotation(rotation);
}

void RandomMovementTest::PickTarget() {
    // Cosmetic: the engine's own random source, never the match's.
    targetPosition = {Engine::Random::Range(-Range, Range), Engine::Random::Range(-Range, Range),
                      Engine::Random::Range(-Range, Range)};
}

void RandomMovementTest::Update() {
    Engine::Transform* t = transform();
    t->SetPosition(MoveTowards(t->position(), targetPosition, MoveSpeed * Engine::Time::deltaTime()));
    // The next point is picked slightly before arrival, so the motion doesn't pause at a target.
    if (Engine::Vector3::Distance(t->position(), targetPosition) < 0.1f) PickTarget();
}

}  // namespace VEDErire
