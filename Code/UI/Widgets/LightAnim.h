#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class SpriteAnimatorManager;

// The rays behind a medal: they shine up and fade down while turning, twice, with a pause
// between. The routine runs on the app manager so that it outlives a closing result screen.
class LightAnim : public Engine::Behaviour {
public:
    void PlayAnim(SpriteAnimatorManager* medalIcon);
    void StopAnim();
    bool IsPlaying() const { return animMedalCoroutine.IsRunning(); }

    std::vector<Engine::Ref<Engine::RectTransform>> brights;
    float alphaChanelValue = 0.007f;
    float rotateValue = 0.1f;
    float rotateSpeed = 0;

private:
    static Engine::Routine Shine(Engine::Ref<LightAnim> self, Engine::Ref<SpriteAnimatorManager> medalIcon);

    Engine::RoutineHandle animMedalCoroutine;
};

}  // namespace VEDErire
