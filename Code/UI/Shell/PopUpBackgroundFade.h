#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

// The dark layer behind every popup (its object also carries the canvas group it fades).
class PopUpBackgroundFade : public Engine::Behaviour {
public:
    static constexpr float FADE_OUT_SECONDS = 0.8f;
    // Beyond the lobby's height, so that a popup's entrance from below never shows an edge.
    static constexpr float EXTRA_HEIGHT = 100;

    // Takes the lobby's size, and EXTRA_HEIGHT more in height.
    void Start() override;

    // Fully opaque again.
    void Reset();
    // Fades to transparent over 0.8 seconds.
    void FadeOut();

private:
    Engine::Routine FadeOutRoutine();
    Engine::RoutineHandle m_fade;
};

}  // namespace VEDErire
