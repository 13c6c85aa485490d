#pragma once

#include "Engine/Physics2D/Physics2D.h"

namespace Bubble {

// The game's named physics layers and tags: grid bubbles, the play area's walls, the ball on its
// way and the limit line (which the aiming probe looks through). Compared by name, as the scene
// names them.
struct PhysicsLayers {
    static constexpr const char* BUBBLE = "Bubble";
    static constexpr const char* WALL = "Wall";
    static constexpr const char* SHOOTER_BALL = "ShooterBall";
    static constexpr const char* GAME_OVER = "GameOver";
    static constexpr int BUBBLE_LAYER = 9;
    static constexpr int WALL_LAYER = 8;
    static constexpr int SHOOTER_BALL_LAYER = 10;
    static constexpr int GAME_OVER_LAYER = 11;
    static constexpr const char* TOP_WALL_TAG = "Top Wall";
    static constexpr const char* RIGHT_WALL_TAG = "Right Wall";

    // Names them once; the layer table lives for the program.
    static void Name() {
        NameOnce(BUBBLE_LAYER, BUBBLE);
        NameOnce(WALL_LAYER, WALL);
        NameOnce(SHOOTER_BALL_LAYER, SHOOTER_BALL);
        NameOnce(GAME_OVER_LAYER, GAME_OVER);
    }
    // The number of a named layer, the names made first.
    static int Of(const char* name) {
        Name();
        return Engine::LayerMask::NameToLayer(name);
    }
    static int BubbleLayer() { return Of(BUBBLE); }

private:
    static void NameOnce(int layer, const char* name) {
        if (Engine::LayerMask::NameToLayer(name) < 0) Engine::LayerMask::SetLayerName(layer, name);
    }
};

}  // namespace Bubble
