/*
 * Turns mouse input into the aim angle and keeps the prediction in step with it. LateUpdate tells
 * a tap from a drag by a countdown: a tap lets PressRoutine finish and aim straight at the
 * pointer, while a drag cancels that routine and turns the aim by the pointer's change of angle.
 * Both end in ApplyAngle, which stores the angle, rotates the object and refreshes the prediction.
 * CanUpdate tracks whether the pointer is outside the ring round the ball and records the drag's
 * starting angles as it leaves.
 */
#include "Games/Pool/PERotate.h"

#include <cmath>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PECue.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PEPrediction.h"

namespace Pool {
namespace {

constexpr float DEGREES = 57.29578f;
constexpr float FADE = 0.25f;

}  // namespace

// The prediction has to be enabled before it is updated, since an unforced update does nothing
// while it is off.
void PERotate::SetVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    if (predictionLine) predictionLine->SetEnable(visible);
    if (cue) cue->SetEnable(visible);
    if (!visible) return;
    if (predictionLine) predictionLine->UpdatePrediction(m_angle, false);
    if (cueForce) cueForce->Show(true);
}

void PERotate::Restart(Engine::Vector3 position) {
    transform()->SetPosition(position);
    _currAngle = _startAngle = 0;
    // Shown before the angle is applied, so that UpdateLine redraws a prediction that is already
    // enabled.
    SetVisible(true);
    UpdateLine(0.0f);
    if (inTutorial) SetAngle(90);
}

void PERotate::SetTarget(PEBall* ball) {
    _target = ball;
    if (ball) {
        transform()->SetPosition(ball->transform()->position());
        // Set before SetVisible below, so that the first prediction casts from the new ball. A
        // null ball leaves the previous position and collider in place.
        if (predictionLine) predictionLine->ballCollider = ball->collider();
    }
    enable = true;
    // Shown afresh: the prediction is drawn from the new place.
    _visible = false;
    SetVisible(true);
}

// Angle changes go through here so that m_angle, the object's rotation and the drawn prediction
// cannot drift apart.
void PERotate::ApplyAngle(float angle) {
    m_angle = angle;
    transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, angle));
    if (predictionLine) predictionLine->UpdatePrediction(angle, false);
}

void PERotate::SetAngle(float angle) {
    Engine::Debug::Log("SETTING ANGELE");
    ApplyAngle(angle);
    // With both drag bases at 0, UpdateLine computes 0 + (angle - 0) and so keeps the angle just
    // applied.
    _currAngle = _startAngle = 0;
    UpdateLine(angle);
}

void PERotate::SetRandomAngle() {
    PEBall* ball = _target.Get();
    if (!ball) {
        ApplyAngle(0);
        return;
    }
    Engine::Debug::Log("SETTING RANDOM");
    const Engine::Vector3 p = ball->transform()->position();
    // The ball's bearing from the table centre, shifted by 90 because aim angles start at +y. For
    // a ball at (-5, 0), atan2 gives 180 and b is 90; with r = 0 the angle becomes -90, whose
    // direction is (1, 0), back towards the centre.
    float b = std::atan2(p.y, p.x) * DEGREES - 90;
    if (b < 0) b += 360;
    const float r = Kits::MatchPlatform::IsPresent() ? VEDErire::ZuvRandom::Range(-15.0f, 15.0f)
                                                     : Engine::Random::Range(-15.0f, 15.0f);
    ApplyAngle(b - (r + 180));
}

// Uses the same formula as PEPrediction::UpdatePrediction for an angle. Change both together, or
// the shot will leave the drawn line.
Engine::Vector2 PERotate::GetDirection() const {
    const float z = m_angle * 0.017453292f;
    return {-std::sin(z), std::cos(z)};
}

// Relative aiming: the aim turns by as much as the pointer has since the base was recorded. With
// _startAngle 30, _currAngle 100 and a pointer at 110, the aim becomes 40.
void PERotate::UpdateLine(float pointerAngle) {
    ApplyAngle(_startAngle + (pointerAngle - _currAngle));
    LaunchTutorialEvent("MOVETOAIM", 1);
}

// Absolute aiming, the inverse of GetDirection: a pointer directly to the left gives atan2(1, 0),
// which is 90 degrees. A pointer on the centre has no direction, so the angle is kept.
void PERotate::UpdateLine(Engine::Vector2 screenPoint) {
    const Engine::Vector2 w = WorldPoint({screenPoint.x, screenPoint.y, 0});
    const Engine::Vector3 c = transform()->position();
    const Engine::Vector2 d{w.x - c.x, w.y - c.y};
    if (d.Magnitude() < 1e-5f) return;
    ApplyAngle(std::atan2(-d.x, d.y) * DEGREES);
}

Engine::Vector2 PERotate::WorldPoint(Engine::Vector3 screenPoint) const {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return {};
    const Engine::Vector3 w = camera->ScreenToWorldPoint(screenPoint);
    return {w.x, w.y};
}

float PERotate::DiffAngle(Engine::Vector3 screenPoint) const {
    const Engine::Vector2 w = WorldPoint(screenPoint);
    const Engine::Vector3 c = transform()->position();
    return std::atan2(0.25f * w.y - c.y, 0.25f * w.x - c.x) * DEGREES;
}

// Also changes state, so LateUpdate calls it on a press even though it ignores the answer. In the
// tutorial the manager's TutorialEnabledClicks decides the answer instead of the ring.
bool PERotate::CanUpdate() {
    if (_blocked) return false;
    const Engine::Vector2 w = WorldPoint(Engine::Input::mousePosition());
    const Engine::Vector3 c = transform()->position();
    const bool outside = Engine::Vector2::Distance(w, {c.x, c.y}) > tooCloseWidth / 2;
    if (outside != m_outside) {
        m_outside = outside;
        if (!outside) {
            // Entering the ring flashes it.
            m_ringFlash.Kill();
            ringAlpha = 0;
            m_ringFlash =
                Engine::Tween::To(
                    this, [this] { return ringAlpha; }, [this](float a) { ringAlpha = a; }, 1.0f, 0.12f)
                    .SetLoops(2, Engine::LoopType::Yoyo);
        } else {
            // Leaving the ring records a new drag base, so the aim continues from its present
            // angle instead of jumping to the pointer.
            _currAngle = DiffAngle(Engine::Input::mousePosition());
            _startAngle = m_angle;
        }
    }
    _canUpgrade = outside;
    if (inTutorial) {
        const PEGameManager* manager = PEGameManager::instance();
        return manager ? manager->TutorialEnabledClicks : true;
    }
    return outside;
}

// The running fade is killed first; otherwise two tweens would write aimAlpha at once.
void PERotate::Alpha(float a) {
    m_aimFade.Kill();
    m_aimFade = Engine::Tween::To(
        this, [this] { return aimAlpha; }, [this](float v) { aimAlpha = v; }, a, FADE);
}

void PERotate::LaunchTutorialEvent(const std::string& eventName, float time) {
    Engine::Tween::DelayedCall(
        time,
        [eventName] {
            // The name is captured by value because the call outlives the argument, and the
            // manager is looked up when the delay ends, as it may have changed by then.
            if (PEGameManager* manager = PEGameManager::instance()) manager->LaunchTutorialEvents(eventName);
        },
        false)
        .SetTarget(this);
}

bool PERotate::ControlsShown() const {
    return !gamePlay || gamePlay->controlsShown();
}

void PERotate::LateUpdate() {
    if (pause || !enable || uiIgnore || !ControlsShown()) return;
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    const bool pressed = Engine::Input::GetMouseButtonDown(0);
    const bool held = Engine::Input::GetMouseButton(0);
    const bool released = Engine::Input::GetMouseButtonUp(0);
    // A width of 0 means no limit. Releases are let through from anywhere, so that the clean-up at
    // the end still runs.
    if ((pressed || held) && _areaOfTouching.width > 0 && !_areaOfTouching.Contains(pointer)) return;
    if (!pressed && !held && !released) return;
    if (pressed) {
        // A tap aims wherever it lands, inside the ring too; only a drag needs to leave it.
        CanUpdate();
        LaunchTutorialEvent("PRESSTOAIM", 1);
        if (m_press) StopRoutine(m_press);
        m_press = StartRoutine(PressRoutine());
    } else if (held && CanUpdate()) {
        // Until the countdown runs out the touch may still be a tap. After that the pending
        // PressRoutine is stopped once, and each further frame turns the aim.
        _currentTime -= Engine::Time::deltaTime();
        if (_currentTime <= 0) {
            if (m_press) {
                StopRoutine(m_press);
                m_press = {};
                Alpha(alpha / 255);
            }
            UpdateLine(DiffAngle({pointer.x, pointer.y, 0}));
        }
    } else if (_currentTime > 0) {
        // Reached on a release, or while held when CanUpdate refuses, with time still left: the
        // touch counts as a tap and PressRoutine may go on.
        _canByPressDown = true;
    }
    if (released) {
        Alpha(0);
        _canUpgrade = false;
        tocaBola = false;
    }
}

Engine::Routine PERotate::PressRoutine() {
    _canByPressDown = false;
    _currentTime = _timerDuration;
    while (!_canByPressDown) co_await Engine::NextFrame{};
    m_press = {};
    SetVisible(true);
    UpdateLine(Engine::Input::mousePosition());
    // Read after UpdateLine, whose prediction refreshes the flag.
    if (predictionLine) tocaBola = predictionLine->tocaBola;
}

// Holding the button down makes LateUpdate ignore the pointer, so pressing it does not also move
// the aim.
void PEMenuBotton::OnPointerDown(Engine::PointerEventData&) {
    if (rotate) rotate->uiIgnore = true;
}

void PEMenuBotton::OnPointerUp(Engine::PointerEventData&) {
    if (rotate) rotate->uiIgnore = false;
}

}  // namespace Pool
