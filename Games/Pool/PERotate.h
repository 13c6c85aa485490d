#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Pool {

class PEBall;

// The aim's state: the ball aimed with and the angle (degrees about z) the shot leaves at.
class PERotate : public Engine::Behaviour {
public:
    Engine::Ref<PEBall> target() const { return _target; }
    float angle() const { return m_angle; }
    bool visible = true;
    bool enable = true;
    bool inTutorial = false;
    // Set by the tutorial's prepared shots: touches no longer aim for the rest of the run.
    bool _blocked = false;

    void Restart(Engine::Vector3 position);
    void SetTarget(PEBall* ball);
    void SetAngle(float angle) { m_angle = angle; }
    // Points from the target towards the table centre, turned by up to 15 degrees (one draw);
    // without a target the angle becomes 0 and nothing is drawn.
    void SetRandomAngle();
    // The shot direction for the angle: (-sin z, cos z).
    Engine::Vector2 GetDirection() const;

private:
    Engine::Ref<PEBall> _target;
    float m_angle = 0;
};

}  // namespace Pool
