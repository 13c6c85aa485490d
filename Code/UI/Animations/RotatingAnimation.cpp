/*
 * Runs a routine that adds up frame time and lowers the image's depth angle by one step whenever
 * the interval has passed.
 */
#include "Code/UI/Animations/RotatingAnimation.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/EulerAngles.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void RotatingAnimation::SetAnimationActive(bool active) {
    // Stopping the old routine first keeps two loops from feeding the same timer.
    if (m_animation) StopRoutine(m_animation);
    m_animation = {};
    if (active) m_animation = StartRoutine(Spin());
}

Engine::Routine RotatingAnimation::Spin() {
    for (;;) {
        co_await Engine::EndOfFrame{};
        m_currentTimePassed += Engine::Time::deltaTime();
        // A velocity of 0 or less never steps.
        if (m_velocity > 0 && m_currentTimePassed >= 1 / m_velocity) {
            // Leftover time is dropped: at velocity 10, 0.25 seconds still makes one step.
            m_currentTimePassed = 0;
            if (Engine::Image* image = m_targetGraphic.Get()) {
                Engine::Transform* t = image->transform();
                const float z = Engine::EulerAngles(t->localRotation()).z;
                t->SetLocalRotation(Engine::Quaternion::Euler(0, 0, z - m_rotationAngle));
            }
        }
    }
}

}  // namespace VEDErire
