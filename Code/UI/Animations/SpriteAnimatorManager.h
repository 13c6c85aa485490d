#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

// A frame-by-frame sprite animation on the image of its object (loading spinners, sparkles).
class SpriteAnimatorManager : public Engine::Behaviour {
public:
    // Shared by every instance: a non-looping animation has ended or one was stopped.
    static inline Engine::Event<> OnAnimationEnded;

    std::vector<Engine::Sprite> m_sprites;
    bool m_loop = false;
    // Seconds per frame, despite the name.
    float m_fps = 0.05f;
    bool m_startOnAwake = false;

    void Awake() override;
    void OnEnable() override;

    void StartAnimation();
    // Ends the routine at once, without the event.
    void StopAnimation();
    // Back to the first sprite.
    void ResetAnimation();

    bool IsPlaying() const { return m_animation.IsRunning(); }
    int Index() const { return index; }

private:
    Engine::Routine Animate();
    void ShowCurrent();

    Engine::Ref<Engine::Image> sr;
    int index = 0;
    Engine::RoutineHandle m_animation;
    bool exit = false;
};

}  // namespace VEDErire
