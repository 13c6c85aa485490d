/*
 * Steps an image through its frames on unscaled time, so changes to the time scale don't affect
 * it.
 */
#include "Code/UI/SpriteAnimatorManager.h"

#include "Engine/Core/Time.h"

namespace VEDErire {

void SpriteAnimatorManager::Update() {
    if (!m_playing || frames.empty() || !image || frameTime <= 0) return;
    m_elapsed += Engine::Time::unscaledDeltaTime();
    // At 0.1 per frame, 0.25 elapsed advances two frames and carries 0.05 over.
    while (m_elapsed >= frameTime) {
        m_elapsed -= frameTime;
        m_frame = (m_frame + 1) % frames.size();
    }
    image->SetSprite(frames[m_frame]);
}

}  // namespace VEDErire
