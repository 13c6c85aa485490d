/*
 * Holds the settings and playback state of a looping sprite animation. Enabling the component
 * starts it again, even after StopAnimation.
 */
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// A frame-by-frame sprite animation on an image (loading spinners).
class SpriteAnimatorManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> image;
    std::vector<Engine::Sprite> frames;
    // Seconds each frame stays up; zero or less halts the animation.
    float frameTime = 0.1f;

    void OnEnable() override { m_playing = true; }
    void Update() override;

    void PlayAnimation() { m_playing = true; }
    // Keeps the frame and elapsed time, so PlayAnimation resumes from there.
    void StopAnimation() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }

private:
    bool m_playing = true;
    float m_elapsed = 0;
    std::size_t m_frame = 0;
};

}  // namespace VEDErire
