#include "Games/Pool/PERotate.h"

#include <cmath>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEBall.h"

namespace Pool {

void PERotate::Restart(Engine::Vector3 position) {
    transform()->SetPosition(position);
    m_angle = 0;
    visible = true;
    if (inTutorial) m_angle = 90;
}

void PERotate::SetTarget(PEBall* ball) {
    _target = ball;
    if (ball) transform()->SetPosition(ball->transform()->position());
    enable = true;
    visible = true;
}

void PERotate::SetRandomAngle() {
    PEBall* ball = _target.Get();
    if (!ball) {
        m_angle = 0;
        return;
    }
    const Engine::Vector3 p = ball->transform()->position();
    float b = std::atan2(p.y, p.x) * 57.29578f - 90;
    if (b < 0) b += 360;
    const float r = Kits::MatchPlatform::IsPresent() ? VEDErire::ZuvRandom::Range(-15.0f, 15.0f)
                                                     : Engine::Random::Range(-15.0f, 15.0f);
    m_angle = b - (r + 180);
}

Engine::Vector2 PERotate::GetDirection() const {
    const float z = m_angle * 0.017453292f;
    return {-std::sin(z), std::cos(z)};
}

}  // namespace Pool
