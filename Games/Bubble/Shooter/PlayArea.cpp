/*
 * Builds three box colliders around the field, offsetting each centre by half the thickness so
 * that the inner faces, not the centres, lie on the field's edges.
 */
#include "Games/Bubble/Shooter/PlayArea.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/PhysicsLayers.h"

namespace Bubble {

namespace {

Engine::BoxCollider2D* Wall(const char* name, Engine::Transform* parent, Engine::Vector2 centre,
                            Engine::Vector2 size, const char* tag) {
    Engine::GameObject* wall = Engine::GameObject::Create(name, parent);
    wall->SetLayer(PhysicsLayers::Of(PhysicsLayers::WALL));
    // A null tag leaves the wall untagged, as for the left one; ShooterBallView takes a side wall
    // without the right wall's tag as the left.
    if (tag) wall->SetTag(tag);
    wall->transform()->SetPosition({centre.x, centre.y, 0});
    auto* box = wall->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

}  // namespace

PlayAreaWalls PlayAreaWalls::Build(Engine::Transform* parent, float bottom, float top, float thickness) {
    PhysicsLayers::Name();
    const float x = BubbleData::WallX() + thickness / 2;
    // The side walls reach past the top wall so that no gap is left at the corners.
    const float height = top - bottom + thickness;
    // Keeps the lower end at bottom: from -4 to 6 with thickness 1, height is 11 and middle 1.5,
    // so the sides span -4 to 7.
    const float middle = (bottom + top + thickness) / 2;
    PlayAreaWalls walls;
    walls.left = Wall("Left Wall", parent, {-x, middle}, {thickness, height}, nullptr);
    walls.right = Wall("Right Wall", parent, {x, middle}, {thickness, height}, PhysicsLayers::RIGHT_WALL_TAG);
    walls.top = Wall("Top Wall", parent, {0, top + thickness / 2}, {2 * BubbleData::WallX(), thickness},
                     PhysicsLayers::TOP_WALL_TAG);
    return walls;
}

}  // namespace Bubble
