#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/AnimationCurve.h"

namespace Engine {
class Collider;
class GameObject;
class Image;
class Rigidbody;
}  // namespace Engine

namespace Bowling {

class BowlingBall;

enum class InputState { NONE = 0, ADJUSTING_YAW = 1, ADJUSTING_POSITION = 2, THROWING = 3, RELEASED = 4 };

// The pointer as one physics step sees it.
struct PointerSample {
    bool held = false;
    Engine::Vector2 position;
};

// Aim and throw with one finger, in the physics step; its own transform is the launcher. Drag in
// the yaw area to turn it, in the position area to slide it; grab the ball, swing it back and
// flick it upward to throw.
class InputManager : public Engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    // One physics step with the pointer as given (FixedUpdate passes the live pointer).
    void Step(const PointerSample& pointer, float stepSeconds);
    void Reset();
    void EnableLaunch(bool enabled) { _isEnabledLaunch = enabled; }
    void ReleaseBall();
    void SetArrowsShowed(bool shown);
    bool IsPointerOverUIObject(Engine::Vector2 pointer) const;
    void SendTutorialEvent(const std::string& name);

    // The throw's ball speed and spin torque from the last step's pointer movement, before the
    // swing's alignment; and what is left of a speed swung off the launcher's direction.
    float ThrowSpeed(float dy) const;
    float ThrowTorque(float dx) const;
    static float AlignmentFactor(Engine::Vector3 direction, Engine::Vector3 forward);
    // The swing position for a pointer height (pixels) on a screen of that height.
    float SwingPosition(float pointerY, float screenHeight) const;

    InputState state() const { return m_currentState; }
    float swingPosition() const { return m_currentTrajectoryPosition; }

    float maxDragSpeed = 1;
    float maxYawSpeed = 0.25f;
    float maxYawDegrees = 40;
    float maxHorizontalSpeed = 0.1f;
    float maxHorizontalDistance = 1;
    float verticalScreenPercentageToTrack = 55;
    Engine::AnimationCurve chargeTrajectory;
    float chargeMaxDistance = 0.6f;
    float maxChargeHeight = 0.6f;
    float maxThrowSpeed = 10, minThrowSpeed = 5;
    float maxThrowTorque = 40, minThrowTorque = 1;
    float minMousePositionDeltaAtShoot_Y = 10, maxMousePositionDeltaAtShoot_Y = 20;
    float minMousePositionDeltaAtShoot_X = 0, maxMousePositionDeltaAtShoot_X = 5;
    float rotatingSpeedWhileThrowing = 1;
    Engine::Ref<Engine::Collider> m_yawAreaCollider;
    Engine::Ref<Engine::Collider> m_PositionAreaCollider;
    Engine::Ref<BowlingBall> m_Ball;
    // Rotate left, rotate right, move left, move right, straight line.
    std::vector<Engine::Ref<Engine::Image>> arrows;
    Engine::Color whiteArrow{1, 1, 1, 1};
    Engine::Color greyArrow{0.5f, 0.5f, 0.5f, 1};
    bool _isEnabledLaunch = true;
    bool _firstShoot = false;

private:
    Engine::Vector3 Forward() const;
    Engine::Vector3 SwingPoint(float p) const;
    void PlaceBallInSwing();
    void ReturnBall();
    void BeginTouch(Engine::Vector2 pointer);
    void AdjustYaw(float dx);
    void AdjustPosition(float dx);
    void TintArrows(int white);
    void SetGameplayUI(bool visible);
    Engine::Routine TutorialEventLater(std::string name);

    InputState m_currentState = InputState::NONE;
    float m_currentTrajectoryPosition = 0;
    Engine::Vector2 m_lastMousePosition;
    Engine::Vector2 m_mousePositionDelta;
    float m_mousePositionDeltaAcummulated = 0;
    Engine::Vector3 m_lastBallPosition;
    Engine::Vector3 m_currentBallVelocity;
    bool m_wasHeld = false;
    Engine::Ref<Engine::Collider> m_ballCollider;
    Engine::Ref<Engine::Rigidbody> m_ballBody;
};

}  // namespace Bowling
