#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class CanvasScaler;
}

namespace VEDErire {

// Sits on the lobby's user-interface root: after the screen has turned it chooses again whether
// the lobby scales with the screen's width or its height.
class CanvasResolutionChanger : public Engine::Behaviour {
public:
    // The width the lobby's layout was drawn for: such a screen keeps the scalers as they are.
    static constexpr int LAID_OUT_WIDTH = 1440;
    // At or below this width-to-height ratio the layout follows the width, above it the height.
    static constexpr float WIDTH_RATIO = 0.6f;

    void Start() override;
    void ChangeResolution();

    // The scaler of the hidden screen pool; may be empty.
    Engine::Ref<Engine::CanvasScaler> _poolCanvas;

    // Only phones turn their screen for a video; every other platform keeps its shape.
    static bool TurnsScreen();
    // Sets the orientation (portrait, else landscape left) and waits frame by frame until the
    // screen's resolution has the new shape: a phone turns it some frames later.
    static Engine::Routine TurnTo(bool portrait);
    // ChangeResolution of the one on the lobby's user-interface root, when there is one.
    static void ChangeLobbyResolution();
};

}  // namespace VEDErire
