/*
 * Turns the pointer, sampled once per physics step, into an aimed launcher and a thrown ball. Step
 * drives the states: a new press goes to BeginTouch, which picks turning, sliding or throwing by a
 * ray, and the following steps apply the pointer's movement. During a swing the ball is placed
 * along a curve; its measured motion gives the throw's direction, while the flick gives speed and
 * torque. ReleaseBall hands the ball to the physics and leaves the state at RELEASED, where Step
 * does nothing until Reset.
 */
#include "Games/Bowling/InputManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Games/Bowling/GameEvents.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/LaneMath.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/TimeManager.h"
#include "Games/Bowling/UIManager.h"

namespace Bowling {

namespace {
constexpr float GRAB_DISTANCE = 10;
constexpr float SPIN_LIMIT = 999999;
// Negative swing positions lie in front of the launcher: with chargeMaxDistance 0.6 this one is
// 0.255 ahead of it.
constexpr float EARLY_RELEASE_SWING = -0.425f;

float Sign(float v) { return v > 0 ? 1.f : (v < 0 ? -1.f : 0.f); }
}  // namespace

void InputManager::Start() {
    // The body is cached before Reset runs, since Reset stops the ball through it.
    if (BowlingBall* ball = m_Ball.Get()) {
        m_ballCollider = ball->GetComponent<Engine::Collider>();
        m_ballBody = ball->GetComponent<Engine::Rigidbody>();
        m_lastBallPosition = ball->transform()->position();
    }
    // Raises the body's limit on angular speed so that the limit doesn't cut the spin of a throw.
    if (Engine::Rigidbody* body = m_ballBody.Get()) body->SetMaxAngularVelocity(SPIN_LIMIT);
    Reset();
}

Engine::Vector3 InputManager::Forward() const {
    return LaneMath::Forward(transform()->rotation());
}

void InputManager::SetGameplayUI(bool visible) {
    const GameManager* manager = GameManager::sharedManager();
    if (manager && manager->uiManager) manager->uiManager->SetGameplayUIVisible(visible, true);
}

// The one way out of RELEASED. The launcher goes back to the middle, facing straight ahead, but
// keeps its height and its z.
void InputManager::Reset() {
    m_currentState = InputState::NONE;
    const Engine::Vector3 at = transform()->position();
    transform()->SetPosition({0, at.y, at.z});
    transform()->SetRotation(Engine::Quaternion::Identity());
    if (Engine::Rigidbody* body = m_ballBody.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        // Kinematic again, so the ball stays where the swing code puts it instead of falling.
        body->SetIsKinematic(true);
    }
    if (BowlingBall* ball = m_Ball.Get()) ball->ResetToPosition(transform()->position());
    // Without this the next step would measure the jump back from the lane as ball speed.
    m_lastBallPosition = transform()->position();
    m_currentBallVelocity = {};
    m_mousePositionDeltaAcummulated = 0;
    SetGameplayUI(true);
}

void InputManager::FixedUpdate() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) Reset();
    PointerSample pointer;
    pointer.held = Engine::Input::GetMouseButton(0);
    pointer.position = Engine::Input::mousePosition();
    Step(pointer, Engine::Time::fixedDeltaTime());
}

// Maps the lowest verticalScreenPercentageToTrack percent of the screen onto the curve's time,
// upside down: the bottom edge gives 1, and the top of the band or anything above gives the start
// time. On a screen 1000 high, a pointer at 275 is halfway up the 55 percent band, so a curve
// starting at -0.5 gives -0.5 + 0.5 * 1.5 = 0.25.
float InputManager::SwingPosition(float pointerY, float screenHeight) const {
    const float t0 = chargeTrajectory.StartTime();
    const float y = pointerY / std::max(screenHeight, 1.f) / (verticalScreenPercentageToTrack / 100);
    const float u = y < 0 ? 1 : 1 - std::min(y, 1.f);
    return t0 + Engine::Mathf::Clamp01(u) * (1 - t0);
}

// A positive p lies behind the launcher and a negative one in front, since the forward part is
// subtracted. The curve sets only the height.
Engine::Vector3 InputManager::SwingPoint(float p) const {
    const Engine::Quaternion r = transform()->rotation();
    return transform()->position() - LaneMath::Forward(r) * (p * chargeMaxDistance) +
           LaneMath::Up(r) * (chargeTrajectory.Evaluate(p) * maxChargeHeight);
}

void InputManager::PlaceBallInSwing() {
    BowlingBall* ball = m_Ball.Get();
    if (!ball) return;
    const Engine::Vector3 at = SwingPoint(m_currentTrajectoryPosition);
    // The direction of travel is taken from a second point slightly further along the curve.
    // Growing p leads backward, so the result is flipped where needed to keep the ball facing down
    // the lane.
    Engine::Vector3 look = SwingPoint(m_currentTrajectoryPosition + 0.05f) - at;
    if (Engine::Vector3::Dot(look, Forward()) < 0) look = -look;
    const Engine::Quaternion facing = LaneMath::LookRotation(look);
    ball->transform()->SetPosition(at);
    ball->transform()->SetRotation(facing * Engine::Quaternion::AngleAxis(m_mousePositionDeltaAcummulated, {0, 0, 1}));
}

// Step calls this on each step without a press, not just after a failed throw, so an idle ball is
// held at the launcher.
void InputManager::ReturnBall() {
    if (BowlingBall* ball = m_Ball.Get()) {
        ball->transform()->SetPosition(transform()->position());
        ball->transform()->SetRotation(LaneMath::LookRotation(Forward()));
    }
    m_currentBallVelocity = {};
    m_mousePositionDeltaAcummulated = 0;
}

bool InputManager::IsPointerOverUIObject(Engine::Vector2 pointer) const {
    Engine::EventSystem* events = Engine::EventSystem::current();
    return events && !events->RaycastAll(pointer).empty();
}

void InputManager::BeginTouch(Engine::Vector2 pointer) {
    // Makes the movement of the first step zero; otherwise the distance from the previous touch
    // would count as a drag.
    m_lastMousePosition = pointer;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const std::vector<Engine::RaycastHit> hits =
        Engine::Physics::RaycastAll(camera->ScreenPointToRay(pointer), GRAB_DISTANCE);
    const auto hit = [&hits](const Engine::Collider* collider) {
        return collider && std::any_of(hits.begin(), hits.end(), [collider](const Engine::RaycastHit& h) {
                   return h.collider.Get() == collider;
               });
    };
    // The ball wins over the areas, even when the ray passes through both. With launching
    // disabled, a touch on the ball falls through to whichever area lies on the same ray.
    if (hit(m_ballCollider.Get()) && _isEnabledLaunch) {
        m_currentState = InputState::THROWING;
        m_currentTrajectoryPosition = 0;
        m_mousePositionDeltaAcummulated = 0;
        SetGameplayUI(false);
        const GameManager* manager = GameManager::sharedManager();
        if (manager && manager->soundManager) manager->soundManager->PlayNativeSound(NativeBowlingSound::BallGrabbing, 1);
    } else if (!hits.empty() && hit(m_yawAreaCollider.Get())) {
        m_currentState = InputState::ADJUSTING_YAW;
    } else if (!hits.empty() && hit(m_PositionAreaCollider.Get())) {
        m_currentState = InputState::ADJUSTING_POSITION;
    }
}

void InputManager::Step(const PointerSample& pointer, float stepSeconds) {
    if (m_currentState == InputState::RELEASED) return;
    const bool began = pointer.held && !m_wasHeld;
    m_wasHeld = pointer.held;
    if (!pointer.held) {
        if (m_currentState == InputState::THROWING) {
            // The movement tested here is that of the previous step, as the lifting step hasn't
            // computed its own. The length covers both axes, so (9, 5), about 10.3 long, throws
            // with a limit of 10, while a downward flick doesn't.
            if (m_mousePositionDelta.Magnitude() > minMousePositionDeltaAtShoot_Y && m_mousePositionDelta.y > 0) {
                ReleaseBall();
                return;
            }
            SetGameplayUI(true);
        }
        m_currentState = InputState::NONE;
        ReturnBall();
    }
    // Needs a fresh press: a finger that went down on the UI and slides off it starts nothing
    // until it is lifted.
    if (m_currentState == InputState::NONE && began) {
        const Engine::EventSystem* events = Engine::EventSystem::current();
        if ((events && events->IsPointerOverGameObject()) || IsPointerOverUIObject(pointer.position)) return;
        BeginTouch(pointer.position);
    }
    // Pixels per physics step, not per second, so the drag and flick limits depend on the length
    // of the fixed step.
    m_mousePositionDelta = pointer.position - m_lastMousePosition;
    SetArrowsShowed(m_currentState != InputState::THROWING);
    const float dx = m_mousePositionDelta.x;
    switch (m_currentState) {
        case InputState::NONE: TintArrows(-1); break;
        case InputState::ADJUSTING_YAW: AdjustYaw(dx); break;
        case InputState::ADJUSTING_POSITION: AdjustPosition(dx); break;
        case InputState::THROWING:
            m_currentTrajectoryPosition = SwingPosition(pointer.position.y, static_cast<float>(Engine::Screen::height()));
            PlaceBallInSwing();
            m_mousePositionDeltaAcummulated += dx * rotatingSpeedWhileThrowing;
            TintArrows(-1);
            break;
        case InputState::RELEASED: break;
    }
    // Not advanced while idle; BeginTouch sets it when a drag starts.
    if (m_currentState != InputState::NONE) m_lastMousePosition = pointer.position;
    if (BowlingBall* ball = m_Ball.Get()) {
        const Engine::Vector3 at = ball->transform()->position();
        // Must follow the placement above and precede the release below, which takes its direction
        // from this velocity. A step of zero length keeps the old value.
        if (stepSeconds > 0) m_currentBallVelocity = (at - m_lastBallPosition) / stepSeconds;
        m_lastBallPosition = at;
    }
    // Throws with the finger still down once the swing is far enough forward. SwingPosition
    // returns nothing below the curve's start time, so this happens only with a curve that starts
    // before -0.425.
    if (m_currentState == InputState::THROWING && m_mousePositionDelta.Magnitude() > minMousePositionDeltaAtShoot_Y &&
        m_mousePositionDelta.y > 0 && m_currentTrajectoryPosition < EARLY_RELEASE_SWING)
        ReleaseBall();
}

void InputManager::AdjustYaw(float dx) {
    // The drag is capped at maxDragSpeed, so with the defaults half a pixel turns 0.125 degrees
    // and one pixel or more turns the full 0.25 per step.
    const float a = Sign(dx) * maxYawSpeed * Engine::Mathf::Clamp01(std::min(std::fabs(dx), maxDragSpeed) / maxDragSpeed);
    const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(a, {0, 1, 0});
    const Engine::Vector3 pivot = m_Ball ? m_Ball->transform()->position() : transform()->position();
    // The launcher circles the ball instead of turning on its own centre, so its position has to
    // turn too.
    transform()->SetPosition(pivot + turn * (transform()->position() - pivot));
    transform()->SetRotation((turn * transform()->rotation()).Normalized());
    // Measured from the launcher's direction back to straight ahead, so the sign is opposite to
    // the yaw: turned to 41 degrees, s is -41 and the yaw is set to 40. The other side is set to
    // 320, which is -40.
    const float s = LaneMath::SignedAngle(Forward(), {0, 0, 1}, {0, 1, 0});
    if (s < -maxYawDegrees) transform()->SetRotation(Engine::Quaternion::Euler(0, maxYawDegrees, 0));
    if (s > maxYawDegrees) transform()->SetRotation(Engine::Quaternion::Euler(0, 360 - maxYawDegrees, 0));
    TintArrows(a < 0 ? 0 : (a > 0 ? 1 : -1));
    SendTutorialEvent("YAW");
}

void InputManager::AdjustPosition(float dx) {
    const float m =
        Sign(dx) * maxHorizontalSpeed * Engine::Mathf::Clamp01(std::min(std::fabs(dx), maxDragSpeed) / maxDragSpeed);
    Engine::Vector3 at = transform()->position();
    // The limit applies to the world x, so the launcher stays within the same band whatever its
    // yaw.
    at.x = Engine::Mathf::Clamp(at.x + m, -maxHorizontalDistance, maxHorizontalDistance);
    transform()->SetPosition(at);
    TintArrows(m < 0 ? 2 : (m > 0 ? 3 : -1));
    SendTutorialEvent("POSITION");
}

// -1: all grey; else the one arrow (0 rotate left, 1 rotate right, 2 move left, 3 move right) white.
void InputManager::TintArrows(int white) {
    // Stops at four, so the straight line, fifth in the list, keeps its colour.
    for (std::size_t i = 0; i < std::min<std::size_t>(arrows.size(), 4); ++i)
        if (Engine::Image* arrow = arrows[i].Get())
            arrow->SetColor(static_cast<int>(i) == white ? whiteArrow : greyArrow);
}

void InputManager::SetArrowsShowed(bool shown) {
    for (const Engine::Ref<Engine::Image>& arrow : arrows)
        if (Engine::Image* image = arrow.Get()) image->gameObject()->SetActive(shown);
}

float InputManager::ThrowSpeed(float dy) const {
    // The divisor is a span above the minimum, not an upper limit: with the defaults full speed
    // comes at 30 pixels, and 20 gives 5 + 0.5 * 5 = 7.5. Smaller movements still get the minimum
    // speed.
    const float f = Engine::Mathf::Clamp01((dy - minMousePositionDeltaAtShoot_Y) / maxMousePositionDeltaAtShoot_Y);
    return minThrowSpeed + f * (maxThrowSpeed - minThrowSpeed);
}

float InputManager::ThrowTorque(float dx) const {
    // The factor 0.125 stretches the span eightfold, so the default 5 reaches full torque at 40
    // pixels. A dx of 8 gives 0.2, hence 1 + 0.2 * 39 = 8.8.
    const float g = Engine::Mathf::Clamp01((std::fabs(dx) - minMousePositionDeltaAtShoot_X) /
                                           maxMousePositionDeltaAtShoot_X * 0.125f);
    return minThrowTorque + g * (maxThrowTorque - minThrowTorque);
}

// Both vectors must have length 1, as the dot product is then the cosine of the angle between
// them. Being 30 degrees off keeps about 0.42 of the speed, and 90 degrees keeps none.
float InputManager::AlignmentFactor(Engine::Vector3 direction, Engine::Vector3 forward) {
    return std::pow(Engine::Vector3::Dot(direction, forward), 6.f);
}

void InputManager::ReleaseBall() {
    // The match clock starts with the first throw only; Reset leaves the flag set.
    if (!_firstShoot) {
        _firstShoot = true;
        if (TimeManager* clock = TimeManager::Instance()) clock->Init();
    }
    Engine::Rigidbody* body = m_ballBody.Get();
    // Has to come before the velocity and torque, which don't drive a kinematic body.
    if (body) body->SetIsKinematic(false);
    Engine::Vector3 d = m_currentBallVelocity;
    // A ball that hardly moved has no usable direction, and normalising it would be meaningless,
    // so it goes straight along the launcher. The limit is on the squared speed.
    if (Engine::Vector3::Dot(d, d) < 1e-10f) {
        d = Forward();
        m_currentBallVelocity = d;
    }
    d = d.Normalized();
    const Engine::Vector3 forward = Forward();
    if (body) {
        body->SetVelocity(d * ThrowSpeed(m_mousePositionDelta.y) * AlignmentFactor(d, forward));
        const float dx = m_mousePositionDelta.x;
        // A flick to the right or straight up spins about the backward axis, one to the left about
        // the forward axis. Even dx 0 gets the minimum torque.
        body->AddTorque((dx >= 0 ? -forward : forward) * ThrowTorque(dx), Engine::ForceMode::Force);
    }
    // Set before the event is raised, so that a listener calling Reset doesn't have its state
    // overwritten afterwards.
    m_currentState = InputState::RELEASED;
    SetGameplayUI(false);
    GameEvents::BallReleased().Invoke();
}

void InputManager::SendTutorialEvent(const std::string& name) {
    // Both adjusting methods call this on every step, so one drag starts many routines and the
    // same name is reported repeatedly.
    StartRoutine(TutorialEventLater(name));
}

// Takes the name by value because the routine outlives the call; a reference could dangle after
// the wait. The manager is likewise looked up only once the wait is over.
Engine::Routine InputManager::TutorialEventLater(std::string name) {
    co_await Engine::WaitSeconds(2);
    if (GameManager* manager = GameManager::sharedManager()) manager->LaunchTutorialEvents(name);
}

}  // namespace Bowling
