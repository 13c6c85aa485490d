#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

// The dark layer behind every popup (its object also carries the canvas group it fades).
class PopUpBackgroundFade : public Engine::Behaviour {
public:
    static constexpr float FADE_OUT_SECONDS = 0.8f;

    // Fully opaque again.
    void Reset();
    // Fades to transparent over 0.8 seconds.
    void FadeOut();

private:
    Engine::Routine FadeOutRoutine();
    Engine::RoutineHandle m_fade;
};

}  // namespace VEDErire
