/*
 * A single coroutine, Animate, advances index and has ShowCurrent put the matching sprite on the
 * image. StartAnimation replaces a running routine, so two never advance the same index.
 */
#include "Code/UI/Animations/SpriteAnimatorManager.h"

namespace VEDErire {

void SpriteAnimatorManager::Awake() {
    sr = GetComponent<Engine::Image>();
    ShowCurrent();
}

void SpriteAnimatorManager::OnEnable() {
    if (m_startOnAwake) StartAnimation();
    ResetAnimation();
}

void SpriteAnimatorManager::ShowCurrent() {
    Engine::Image* image = sr.Get();
    // Does nothing before Awake has found the image or when the sprite list is empty.
    if (!image || index < 0 || index >= static_cast<int>(m_sprites.size())) return;
    image->SetSprite(m_sprites[static_cast<std::size_t>(index)]);
}

void SpriteAnimatorManager::StartAnimation() {
    if (m_animation) StopRoutine(m_animation);
    // A stop is spent once the animation starts again; else a restarted spinner would end at once.
    exit = false;
    m_animation = StartRoutine(Animate());
}

void SpriteAnimatorManager::StopAnimation() {
    exit = true;
    if (m_animation) StopRoutine(m_animation);
    m_animation = {};
}

void SpriteAnimatorManager::ResetAnimation() {
    index = 0;
    ShowCurrent();
}

Engine::Routine SpriteAnimatorManager::Animate() {
    bool lastPass = false;
    for (;;) {
        if (exit) {
            OnAnimationEnded.Invoke();
            co_return;
        }
        // A zero or negative m_fps shows one sprite per rendered frame.
        if (m_fps > 0)
            co_await Engine::WaitSeconds(m_fps);
        else
            co_await Engine::NextFrame{};
        ++index;
        if (index >= static_cast<int>(m_sprites.size())) {
            index = 0;
            // A single pass still wraps before it ends: three sprites starting at 0 show 1, 2, 0,
            // and then the event fires.
            if (!m_loop) lastPass = true;
        }
        ShowCurrent();
        if (lastPass) {
            OnAnimationEnded.Invoke();
            co_return;
        }
    }
}

}  // namespace VEDErire
