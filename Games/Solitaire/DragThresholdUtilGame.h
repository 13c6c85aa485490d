#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class EventSystem;
}

namespace Solitaire {

// Scales the scene's drag threshold with the screen's density, so that a tap on a dense screen
// is not taken for a drag: max(T, integer part of dpi x T / 160) pixels.
class DragThresholdUtilGame : public Engine::Behaviour {
public:
    static constexpr float REFERENCE_DPI = 160.0f;

    // The event system on the same object when left empty.
    Engine::Ref<Engine::EventSystem> _eventSystem;

    void Start() override;

    static int ScaledThreshold(int threshold, float dpi);
};

}  // namespace Solitaire
