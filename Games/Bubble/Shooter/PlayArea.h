#pragma once

#include "Engine/Core/Object.h"

namespace Engine {
class BoxCollider2D;
class Transform;
}  // namespace Engine

namespace Bubble {

// The layers the shot adds to the grid's ("Bubble", "Wall"): the ball on its way and the limit
// line, which the aiming probe looks through. Compared by name, as the scene names them.
struct Layers {
    static constexpr const char* SHOOTER_BALL = "ShooterBall";
    static constexpr const char* GAME_OVER = "GameOver";
    static constexpr int SHOOTER_BALL_LAYER = 10;
    static constexpr int GAME_OVER_LAYER = 11;
    static constexpr const char* TOP_WALL_TAG = "Top Wall";
    static constexpr const char* RIGHT_WALL_TAG = "Right Wall";

    // Names the grid's layers and these two, each once.
    static void Name();
    // The number of a named layer, the names made first.
    static int Of(const char* name);
};

// The colliders that close the field: both side walls, whose inner faces stand at the grid's
// walls (x = -WallX and x = WallX), and the top wall, whose lower face is at `top`.
struct PlayAreaWalls {
    Engine::Ref<Engine::BoxCollider2D> left;
    Engine::Ref<Engine::BoxCollider2D> right;
    Engine::Ref<Engine::BoxCollider2D> top;

    // Walls from `bottom` to `top` (world y), on the layer "Wall"; the top one tagged "Top Wall",
    // the right one "Right Wall". Names the layers first.
    static PlayAreaWalls Build(Engine::Transform* parent, float bottom, float top, float thickness = 1);
};

}  // namespace Bubble
