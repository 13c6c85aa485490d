#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Pool {

class PEBall;
class PECue;
class PECueForce;
class PEGamePlay;
class PEPrediction;

// The aim: a transform on the cue ball whose up direction is the shot direction (local z angle in
// degrees). A touch released within 0.15 s aims at the touched point; a longer one turns the aim
// by dragging around the cue ball, once the pointer is outside the too-close ring.
class PERotate : public Engine::Behaviour {
public:
    // Screen pixels where aiming touches count; an empty one takes the whole screen.
    Engine::Rect _areaOfTouching;
    Engine::Ref<PEPrediction> predictionLine;
    Engine::Ref<PECue> cue;
    Engine::Ref<PECueForce> cueForce;
    // Its spin and cue control group hides while an overlay covers the table: no aiming then.
    Engine::Ref<PEGamePlay> gamePlay;
    // World width of the too-close ring around the cue ball; half of it is the least drag distance.
    float tooCloseWidth = 1.6f;
    // 0-255: the aim picture's alpha while dragging.
    float alpha = 120;
    bool pause = false;
    bool uiIgnore = false;
    bool enable = true;
    bool inTutorial = false;
    bool tocaBola = false;
    static constexpr float _timerDuration = 0.15f;

    // As drawn: the aim picture's and the ring's alpha.
    float aimAlpha = 0;
    float ringAlpha = 1;

    Engine::Ref<PEBall> target() const { return _target; }
    float angle() const { return m_angle; }
    bool visible() const { return _visible; }
    // The prediction and the cue follow; becoming visible recomputes the prediction and slides the
    // force slider in.
    void SetVisible(bool visible);

    void LateUpdate() override;

    void Restart(Engine::Vector3 position);
    void SetTarget(PEBall* ball);
    // Logs and turns the aim to the angle.
    void SetAngle(float angle);
    // Points from the target towards the table centre, turned by up to 15 degrees (one draw);
    // without a target the angle becomes 0 and nothing is drawn.
    void SetRandomAngle();
    // The shot direction for the angle: (-sin z, cos z).
    Engine::Vector2 GetDirection() const;
    // Turns by the pointer's angle change since the drag left the ring.
    void UpdateLine(float pointerAngle);
    // Aims straight at the screen point.
    void UpdateLine(Engine::Vector2 screenPoint);
    float DiffAngle(Engine::Vector3 screenPoint) const;
    bool CanUpdate();
    void SetBlocked(bool blocked) { _blocked = blocked; }
    bool blocked() const { return _blocked; }
    void Alpha(float a);
    void LaunchTutorialEvent(const std::string& eventName, float time);

private:
    Engine::Routine PressRoutine();
    void ApplyAngle(float angle);
    Engine::Vector2 WorldPoint(Engine::Vector3 screenPoint) const;
    bool ControlsShown() const;

    Engine::Ref<PEBall> _target;
    float m_angle = 0;
    bool _canUpgrade = false;
    float _currAngle = 0;
    float _startAngle = 0;
    bool _blocked = false;
    Engine::RoutineHandle m_press;
    float _currentTime = 0;
    bool _canByPressDown = false;
    bool _visible = true;
    bool m_outside = false;
    Engine::Tween m_aimFade;
    Engine::Tween m_ringFlash;
};

// A menu button held down keeps the touch from aiming.
class PEMenuBotton : public Engine::Behaviour,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
public:
    Engine::Ref<PERotate> rotate;
    void OnPointerDown(Engine::PointerEventData&) override;
    void OnPointerUp(Engine::PointerEventData&) override;
};

}  // namespace Pool
