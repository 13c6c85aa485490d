#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class CanvasGroup;
}

namespace VEDErire {

// Fades a panel in or out through the opacity group on its object.
class FadeEffectItem : public Engine::Behaviour {
public:
    float _duration = 1;

    void Awake() override;

    // Fades to opaque; with activeObject the object is set active at the end.
    void ActivateFadeIn(bool activeObject, float duration);
    // Fades to transparent; with desactiveObj the object is set inactive at the end.
    void ActivateFadeOut(bool desactiveObj, float duration);

private:
    Engine::Routine Fade(bool fadeIn, bool setActive);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::RoutineHandle m_fade;
};

}  // namespace VEDErire
