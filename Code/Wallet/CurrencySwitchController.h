#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

// A two-position switch between real money and practice money: a circle slides from one side to
// the other, the two shines cross-fade, the new side's shine pulses in size, the new icon shows
// and the old one hides at the end. It keeps no currency of its own: the host screen binds the
// two operations to its controls and acts on the choice itself.
class SwitchCurrencyController : public Engine::Behaviour {
public:
    // Seconds between two animation steps.
    static constexpr float STEP_SECONDS = 0.05f;

    // --- set in the layout
    // Progress units per second of the slide and of the pulse.
    float m_animSpeed = 4;
    Engine::Ref<Engine::RectTransform> m_circleSwitch;
    float m_circleSwithRealMoneyPosition = -60;
    float m_circleSwitchFakeMoneyPosition = 60;
    Engine::Ref<Engine::Image> m_realMoneyShine, m_fakeMoneyShine;
    float m_shineAlphaMaxValue = 1;
    float m_shineFadeSpeed = 4;
    Engine::Vector2 m_shineStartSize{100, 100};
    Engine::Vector2 m_shineEndSize{130, 130};
    Engine::Ref<Engine::GameObject> m_realMoneyIcon, m_fakeMoneyIcon;

    void OnEnable() override;

    void SwitchToReal();
    void SwitchToFake();

    // A switch to real money waits for the widget to be shown.
    bool SwitchWhenEnabled() const { return m_switchWhenEnabled; }

    // A labelled placeholder switch: "REAL" and "GG" sides, a circle and two shines.
    static Engine::Template PlaceholderTemplate();

private:
    void Start(float from, float to, Engine::Ref<Engine::Image> shineToShow,
               Engine::Ref<Engine::Image> shineToHide, Engine::Ref<Engine::GameObject> iconToShow,
               Engine::Ref<Engine::GameObject> iconToHide);
    Engine::Routine Slide(float from, float to, Engine::Ref<Engine::Image> shineToShow,
                          Engine::Ref<Engine::Image> shineToHide, Engine::Ref<Engine::GameObject> iconToShow,
                          Engine::Ref<Engine::GameObject> iconToHide);
    Engine::Routine Pulse(Engine::Ref<Engine::Image> shine);

    bool m_switchWhenEnabled = false;
};

}  // namespace VEDErire
