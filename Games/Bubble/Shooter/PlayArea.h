#pragma once

#include "Engine/Core/Object.h"

namespace Engine {
class BoxCollider2D;
class Transform;
}  // namespace Engine

namespace Bubble {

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
