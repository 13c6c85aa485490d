#pragma once

#include "Engine/Physics2D/Physics2D.h"

namespace Bubble {

// The game's named physics layers: grid bubbles and the play area's walls.
struct PhysicsLayers {
    static constexpr const char* BUBBLE = "Bubble";
    static constexpr const char* WALL = "Wall";
    static constexpr int BUBBLE_LAYER = 9;
    static constexpr int WALL_LAYER = 8;

    // Names them once; the layer table lives for the program.
    static void Name() {
        if (Engine::LayerMask::NameToLayer(BUBBLE) < 0) Engine::LayerMask::SetLayerName(BUBBLE_LAYER, BUBBLE);
        if (Engine::LayerMask::NameToLayer(WALL) < 0) Engine::LayerMask::SetLayerName(WALL_LAYER, WALL);
    }
    static int BubbleLayer() {
        Name();
        return Engine::LayerMask::NameToLayer(BUBBLE);
    }
};

}  // namespace Bubble
