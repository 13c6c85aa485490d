#include "Games/Pool/PoolTableView.h"

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolTable.h"

namespace Pool {
namespace {

constexpr Engine::Color FELT{0.05f, 0.42f, 0.2f, 1};
constexpr Engine::Color CUSHION_WOOD{0.42f, 0.24f, 0.1f, 1};
constexpr Engine::Color POCKET_HOLE{0.02f, 0.02f, 0.02f, 1};
// Ball 1 to 8, the usual colours of a set; 8 is the black ball.
constexpr std::array<Engine::Color, 8> BALL_COLORS{{{0.98f, 0.8f, 0.1f, 1},
                                                   {0.1f, 0.25f, 0.8f, 1},
                                                   {0.85f, 0.1f, 0.1f, 1},
                                                   {0.45f, 0.15f, 0.6f, 1},
                                                   {0.95f, 0.5f, 0.1f, 1},
                                                   {0.1f, 0.55f, 0.25f, 1},
                                                   {0.5f, 0.1f, 0.1f, 1},
                                                   {0.08f, 0.08f, 0.08f, 1}}};

Engine::SpriteRenderer* Shape(Engine::GameObject* go, Engine::SpriteRenderer::Shape shape, Engine::Color color,
                              Engine::Vector2 size, int order) {
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    r->shape = shape;
    r->color = color;
    r->size = size;
    r->SetSortingOrder(order);
    return r;
}

}  // namespace

void PoolTableView::Draw(const PoolTable& table) {
    Engine::Transform* root = table.gamePlay->transform()->parent();
    auto* cameraObject = Engine::GameObject::Create("Main Camera", root);
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    cameraObject->transform()->SetPosition({0.9f, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The table with its cushions and the spare row beside it.
    camera->SetOrthographicSize(Engine::Camera::OrthographicSizeToFit({12.2f, 16.4f}, camera->aspect()));

    auto* felt = Engine::GameObject::Create("Felt", root);
    Shape(felt, Engine::SpriteRenderer::Shape::Rectangle, FELT, {8, 14}, -3);
    for (Engine::BoxCollider2D* box : root->gameObject()->GetComponentsInChildren<Engine::BoxCollider2D>(true))
        if (box->gameObject()->CompareTag("Border"))
            Shape(box->gameObject(), Engine::SpriteRenderer::Shape::Rectangle, CUSHION_WOOD, box->size(), -2);
    for (const auto& pocket : table.pockets) {
        const float r = pocket->GetComponent<Engine::CircleCollider2D>()->radius();
        Shape(pocket->gameObject(), Engine::SpriteRenderer::Shape::Circle, POCKET_HOLE, {2 * r, 2 * r}, -1);
    }
}

void PoolTableView::DrawBall(PEBall& ball) {
    const float d = 2 * ball.GetCircleColliderRadius();
    const int n = ball.number();
    const Engine::Color color = n >= 1 && n <= 8 ? BALL_COLORS[static_cast<std::size_t>(n - 1)]
                                                 : Engine::Color{0.96f, 0.96f, 0.92f, 1};
    Shape(ball.gameObject(), Engine::SpriteRenderer::Shape::Circle, color, {d, d}, 0);
    if (n == 0) return;
    // The white spot the number will sit on.
    auto* spot = Engine::GameObject::Create("Spot", ball.transform());
    spot->transform()->SetLocalPosition({0, 0, 0});
    Shape(spot, Engine::SpriteRenderer::Shape::Circle, Engine::Color::White(), {d * 0.55f, d * 0.55f}, 1);
}

}  // namespace Pool
