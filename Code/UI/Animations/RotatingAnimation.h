#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Image;
}

namespace VEDErire {

// A stepped spinner: the image turns by m_rotationAngle, m_velocity times a second, in discrete
// steps, as a ticking loader does.
class RotatingAnimation : public Engine::Behaviour {
public:
    float m_rotationAngle = 0;
    Engine::Ref<Engine::Image> m_targetGraphic;
    float m_velocity = 10;

    void OnEnable() override { SetAnimationActive(true); }
    void OnDisable() override { SetAnimationActive(false); }

    void SetAnimationActive(bool active);

private:
    Engine::Routine Spin();

    Engine::RoutineHandle m_animation;
    float m_currentTimePassed = 0;
};

}  // namespace VEDErire
