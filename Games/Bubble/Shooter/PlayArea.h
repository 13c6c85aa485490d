#pragma once

#include "Engine/Core/Object.h"

namespace Engine {
class BoxCollider2D;
class Transform;
}  // namespace Engine

namespace Bubble {

// The game's physics layers. Grid bubbles are on layer 9, which the limit line's rays ask for.
struct Layers {
    static constexpr int WALL = 8;
    static constexpr int BUBBLE = 9;
    static constexpr int SHOOTER_BALL = 10;
    static constexpr int GAME_OVER = 11;
    static constexpr const char* WALL_NAME = "Wall";
    static constexpr const char* BUBBLE_NAME = "Bubble";
    static constexpr const char* SHOOTER_BALL_NAME = "ShooterBall";
    static constexpr const char* GAME_OVER_NAME = "GameOver";
    static constexpr const char* TOP_WALL_TAG = "Top Wall";
    static constexpr const char* RIGHT_WALL_TAG = "Right Wall";

    // Names the four layers; the engine keeps the names for the life of the app.
    static void Name();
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
