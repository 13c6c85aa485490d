#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Animator;
}

namespace VEDErire {

// Fires the element's animator trigger "Show" after a short random wait, then at a regular
// interval; the random start keeps a row of such elements from flashing together.
class DelayAnimation : public Engine::Behaviour {
public:
    static constexpr const char* SHOW_TRIGGER = "Show";

    bool m_autoPlay = true;
    float m_delayShow = 2;
    float m_minRandomStart = 0.1f;
    float m_maxRandomStart = 0.7f;

    void Start() override;
    void OnDisable() override { Stop(); }

    // Nothing on an inactive element; restart waits the random start again.
    void Play(bool restart);
    void Stop();

private:
    Engine::Routine PlayRoutine();

    Engine::Ref<Engine::Animator> m_animator;
    bool m_isInit = false;
    Engine::RoutineHandle playCoroutine;
};

}  // namespace VEDErire
