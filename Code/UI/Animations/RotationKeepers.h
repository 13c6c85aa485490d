#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace VEDErire {

// Turns at a speed that winds up and down by one degree per second each frame.
class RotationMotionAnimation : public Engine::Behaviour {
public:
    Engine::Vector3 RotationSpeed;

    void Update() override;
    void StartAnimation() { m_play = true; }
    void StopAnimation() { m_play = false; }

    Engine::Vector3 CurrentSpeed() const { return m_currentSpeed; }

private:
    Engine::Vector3 m_stopSpeed;
    Engine::Vector3 m_currentSpeed;
    bool m_play = true;
};

// Every physics step turns about its own axes by its own rotation's quaternion parts, the depth
// axis a step's duration more: a slow, irregular wobble.
class SpinnerAnim : public Engine::Behaviour {
public:
    void FixedUpdate() override;
};

// Every physics step turns about its own axes by the angles plus the step's duration.
class ConstantRotateAnim : public Engine::Behaviour {
public:
    float xRotation = 0;
    float yRotation = 0;
    float zRotation = 0;

    void FixedUpdate() override;
};

// Keeps the world rotation it had when enabled, whatever its parents do.
class MaintainRotation : public Engine::Behaviour {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Quaternion rotation;
};

// Wanders to random points of a cube around the origin.
class RandomMovementTest : public Engine::Behaviour {
public:
    float MoveSpeed = 5;
    float Range = 5;

    void Start() override { PickTarget(); }
    void Update() override;

    Engine::Vector3 Target() const { return targetPosition; }

private:
    void PickTarget();

    Engine::Vector3 targetPosition;
};

}  // namespace VEDErire
