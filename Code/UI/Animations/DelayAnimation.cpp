#include "Code/UI/Animations/DelayAnimation.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Motion/Animator.h"

namespace VEDErire {

void DelayAnimation::Start() {
    m_animator = GetComponent<Engine::Animator>();
    m_isInit = true;
    if (m_autoPlay) Play(true);
}

void DelayAnimation::Play(bool restart) {
    if (!gameObject()->activeInHierarchy()) return;
    m_isInit = restart;
    if (restart) Stop();
    playCoroutine = StartRoutine(PlayRoutine());
}

void DelayAnimation::Stop() {
    if (playCoroutine) StopRoutine(playCoroutine);
    playCoroutine = {};
}

Engine::Routine DelayAnimation::PlayRoutine() {
    // One routine loops instead of starting itself anew, which is the same as chaining Play(false).
    for (;;) {
        if (m_isInit) {
            // Cosmetic: the engine's own random source, never the match's.
            co_await Engine::WaitSeconds(Engine::Random::Range(m_minRandomStart, m_maxRandomStart));
            m_isInit = false;
        }
        if (Engine::Animator* animator = m_animator.Get()) animator->SetTrigger(SHOW_TRIGGER);
        co_await Engine::WaitSeconds(m_delayShow);
    }
}

}  // namespace VEDErire
