#include "Games/Pool/PoolTableView.h"

#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/WorldText.h"
#include "Games/Pool/PECue.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PEPrediction.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PoolRules.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolTable.h"

namespace Pool {
namespace {

constexpr Engine::Color FELT{0.05f, 0.42f, 0.2f, 1};
constexpr Engine::Color CUSHION_WOOD{0.42f, 0.24f, 0.1f, 1};
constexpr Engine::Color POCKET_HOLE{0.02f, 0.02f, 0.02f, 1};
constexpr Engine::Color CUE_WOOD{0.78f, 0.6f, 0.36f, 1};
constexpr Engine::Color CUE_TIP{0.92f, 0.92f, 0.86f, 1};
constexpr Engine::Color INK{0.05f, 0.05f, 0.05f, 1};
constexpr Engine::Color FLAT_WHITE{1, 1, 1, 0};
constexpr Engine::Color LOST_RED{0.85f, 0.1f, 0.1f, 1};
constexpr Engine::Color BANNER_GOLD{1, 0.82f, 0.3f, 0};
constexpr Engine::Color SHINE{1, 1, 1, 0};
constexpr float BANNER_WIDTH = 12;
constexpr float BANNER_HEIGHT = 2.4f;
constexpr float SHINE_WIDTH = 0.5f;
// Across the view (the camera looks at x 0.9), above the side pockets so that their values stay clear.
constexpr Engine::Vector2 BANNER_CENTRE{0.9f, 3.5f};
constexpr float BOLA8_SIZE = 5;
// Over the table and its balls; their words under the screen's canvas (the results open over them).
constexpr int BANNER_ORDER = 40;
constexpr int PICTURE_TEXT_ORDER = 9;
// World text draws over the shapes around it.
constexpr int BALL_TEXT_ORDER = 5;
constexpr int LABEL_TEXT_ORDER = 10;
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

    // An extra ball beside the spare row; put away whenever the spares are made.
    PELives& lives = *table.lives;
    auto* extra = Engine::GameObject::Create("ExtraBall", lives.transform());
    const float d = 2 * lives.material.radius;
    extra->transform()->SetLocalPosition({0, d * 2 * lives.offset * static_cast<float>(lives.count), 0});
    Shape(extra, Engine::SpriteRenderer::Shape::Circle, BallColor(0), {d, d}, 0);
    lives.bolaExtra = extra;

    // The win banner across the table, and its shine waiting at the left end to sweep across.
    PEGamePlay& play = *table.gamePlay;
    auto* banner = Engine::GameObject::Create("WinBanner", root);
    banner->transform()->SetPosition({BANNER_CENTRE.x, BANNER_CENTRE.y, 0});
    play.success =
        Shape(banner, Engine::SpriteRenderer::Shape::Rectangle, BANNER_GOLD, {BANNER_WIDTH, BANNER_HEIGHT}, BANNER_ORDER);
    auto* words = banner->AddComponent<PoolCaptionView>();
    words->text = Kits::GameLocalizationManager::Instance()->GetLocalizedValue("#YOU_WON");
    words->size = {BANNER_WIDTH * 0.6f, BANNER_HEIGHT * 0.7f};
    words->fontSize = 1.1f;
    words->color = INK;
    words->order = PICTURE_TEXT_ORDER;
    auto* shine = Engine::GameObject::Create("Shine", root);
    shine->transform()->SetPosition({BANNER_CENTRE.x - BANNER_WIDTH / 2 + SHINE_WIDTH, BANNER_CENTRE.y, 0});
    play.brillo = Shape(shine, Engine::SpriteRenderer::Shape::Rectangle, SHINE, {SHINE_WIDTH, BANNER_HEIGHT}, BANNER_ORDER + 1);
    banner->SetActive(false);
    shine->SetActive(false);
}

Engine::Color PoolTableView::BallColor(int n) {
    return n >= 1 && n <= 8 ? BALL_COLORS[static_cast<std::size_t>(n - 1)] : Engine::Color{0.96f, 0.96f, 0.92f, 1};
}

void PoolTableView::DrawBall(PEBall& ball) {
    const float d = 2 * ball.GetCircleColliderRadius();
    const int n = ball.number();
    const Engine::Color color = BallColor(n);
    Shape(ball.gameObject(), Engine::SpriteRenderer::Shape::Circle, color, {d, d}, 0);
    if (n == 0) {
        auto* white = Engine::GameObject::Create("WhiteBall", ball.transform());
        ball.bolablancaSprite = Shape(white, Engine::SpriteRenderer::Shape::Circle, FLAT_WHITE, {d, d}, 1);
        auto* red = Engine::GameObject::Create("RedBall", ball.transform());
        ball.bolaRojaSprite = Shape(red, Engine::SpriteRenderer::Shape::Circle, LOST_RED, {d, d}, 2);
        ball.bolaRojaSprite->SetEnabled(false);
        ball.gameObject()->AddComponent<PoolBallView>();
        return;
    }
    // The model that turns as the ball rolls; the disc with the number shows where it has turned.
    ball.ball3D = Engine::GameObject::Create("Ball3D", ball.transform());
    auto* spot = Engine::GameObject::Create("Spot", ball.transform());
    spot->transform()->SetLocalPosition({0, 0, 0});
    Shape(spot, Engine::SpriteRenderer::Shape::Circle, Engine::Color::White(), {d * 0.55f, d * 0.55f}, 1);
    Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Canvas", ball.transform(), {d, d});
    canvas->SetSortingOrder(BALL_TEXT_ORDER);
    Engine::Text* text = Kits::WorldText::MakeText("Text", canvas->transform(), {d, d * 0.6f}, d * 0.36f, INK);
    text->SetText(std::to_string(n));
    ball.gameObject()->AddComponent<PoolBallView>();
}

void PoolBallView::LateUpdate() {
    auto* ball = GetComponent<PEBall>();
    if (!ball) return;
    // Hidden as a whole under an overlay: the disc and every picture on it, whatever their own state.
    const bool shown = ball->modelShown;
    if (auto* disc = GetComponent<Engine::SpriteRenderer>(); disc && disc->enabled() != shown)
        disc->SetEnabled(shown);
    for (const char* part : {"Spot", "Canvas", "WhiteBall", "RedBall"})
        if (Engine::Transform* t = transform()->Find(part); t && t->gameObject()->activeSelf() != shown)
            t->gameObject()->SetActive(shown);
    if (!ball->ball3D) return;
    // The face towards the viewer (the camera looks along +z).
    const Engine::Vector3 face = ball->ball3D->transform()->rotation() * Engine::Vector3{0, 0, -1};
    const float r = ball->GetCircleColliderRadius() * 0.7f;
    const float toward = -face.z;
    const Engine::Vector3 at{face.x * r, face.y * r, 0};
    const float scale = toward > 0 ? toward : 0;
    for (const char* part : {"Spot", "Canvas"})
        if (Engine::Transform* t = transform()->Find(part)) {
            t->SetLocalPosition(at);
            t->SetLocalScale({scale, scale, 1});
        }
}

void PoolTableView::DrawAim(PERotate& rotate, PECue& cue, PEPrediction& prediction) {
    // The stick: a wooden shaft with a light tip towards the ball, drawn as lines so that it
    // turns with the aim.
    auto stick = [](Engine::GameObject* go, Engine::Color color, float width, int order) {
        auto* line = go->AddComponent<Engine::LineRenderer>();
        line->startWidth = line->endWidth = width;
        line->SetStartColor(color);
        line->SetEndColor(color);
        line->SetSortingOrder(order);
    };
    stick(cue.gameObject(), CUE_WOOD, 0.16f, 3);
    stick(Engine::GameObject::Create("Tip", cue.transform()), CUE_TIP, 0.16f, 4);
    auto* ring = Engine::GameObject::Create("TooClose", rotate.transform());
    Shape(ring, Engine::SpriteRenderer::Shape::Circle, Engine::Color{1, 1, 1, 0.12f},
          {rotate.tooCloseWidth, rotate.tooCloseWidth}, -1);
    if (Engine::GameObject* ghost = prediction._ghostBall.Get()) {
        const float d = 2 * cue.ballRadius;
        Shape(ghost, Engine::SpriteRenderer::Shape::Circle, Engine::Color{1, 1, 1, 0.5f}, {d, d}, 2);
    }
    rotate.gameObject()->AddComponent<PoolAimView>();
}

void PoolTableView::DrawLabels(PEPocketLabels& labels) {
    labels.gameObject()->AddComponent<PoolLabelsView>();
    // The black ball, large over the table, turning while the values go round three times.
    auto* ball = Engine::GameObject::Create("BlackBall", labels.transform());
    ball->transform()->SetPosition({0, 0, 0});
    labels.Bola8 = Shape(ball, Engine::SpriteRenderer::Shape::Circle, Engine::Color{BallColor(8).r, BallColor(8).g,
                                                                                    BallColor(8).b, 0},
                         {BOLA8_SIZE, BOLA8_SIZE}, BANNER_ORDER);
    auto* spot = Engine::GameObject::Create("Spot", ball->transform());
    spot->transform()->SetLocalPosition({0, BOLA8_SIZE * 0.22f, 0});
    Shape(spot, Engine::SpriteRenderer::Shape::Circle, Engine::Color::White(), {BOLA8_SIZE * 0.4f, BOLA8_SIZE * 0.4f},
          BANNER_ORDER + 1);
    auto* number = spot->AddComponent<PoolCaptionView>();
    number->text = "8";
    number->size = {BOLA8_SIZE * 0.4f, BOLA8_SIZE * 0.3f};
    number->fontSize = BOLA8_SIZE * 0.24f;
    number->color = INK;
    number->order = PICTURE_TEXT_ORDER;
    ball->SetActive(false);
}

void PoolCaptionView::LateUpdate() {
    if (transform()->Find("Canvas")) return;
    Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Canvas", transform(), size);
    canvas->SetSortingOrder(order);
    Kits::WorldText::MakeText("Text", canvas->transform(), size, fontSize, color)->SetText(text);
}

void PoolAimView::LateUpdate() {
    auto* rotate = GetComponent<PERotate>();
    if (!rotate) return;
    auto set = [](Engine::GameObject* go, float alpha) {
        if (!go) return;
        if (auto* r = go->GetComponent<Engine::SpriteRenderer>()) r->color.a = alpha;
    };
    if (PECue* cue = rotate->cue.Get()) {
        const Engine::Vector3 c = cue->transform()->position();
        const Engine::Vector2 d = rotate->GetDirection();
        const Engine::Vector3 up{d.x, d.y, 0};
        const float h = cue->halfLength;
        auto place = [&](Engine::GameObject* go, float from, float to) {
            auto* line = go ? go->GetComponent<Engine::LineRenderer>() : nullptr;
            if (!line) return;
            line->SetEnabled(cue->alphaShown > 0);
            line->SetPositions({c + up * from, c + up * to});
        };
        place(cue->gameObject(), -h, h - 0.2f);
        if (Engine::Transform* tip = cue->transform()->Find("Tip")) place(tip->gameObject(), h - 0.2f, h);
    }
    if (Engine::Transform* ring = transform()->Find("TooClose"))
        set(ring->gameObject(), rotate->visible() && rotate->enable ? 0.12f * rotate->ringAlpha : 0);
}

void PoolLabelsView::LateUpdate() {
    auto* labels = GetComponent<PEPocketLabels>();
    if (!labels) return;
    for (const auto& label : labels->labels()) {
        if (!label) continue;
        Engine::Transform* t = label->transform();
        Engine::Transform* canvasT = t->Find("Canvas");
        if (!canvasT) {
            Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("Canvas", t, {1.6f, 1.6f});
            canvas->SetSortingOrder(LABEL_TEXT_ORDER);
            Kits::WorldText::MakeText("Value", canvas->transform(), {1.4f, 0.6f}, 0.5f, POOL_GREEN);
            Engine::Text* points =
                Kits::WorldText::MakeText("Points", canvas->transform(), {1.6f, 0.6f}, 0.45f, Engine::Color::White());
            points->transform()->SetLocalPosition({0, -0.6f, 0});
            canvasT = canvas->transform();
        }
        if (Engine::Transform* value = canvasT->Find("Value"))
            if (auto* text = value->GetComponent<Engine::Text>()) {
                text->SetText(label->text);
                text->SetColor({label->textColor.r, label->textColor.g, label->textColor.b, label->textAlpha});
            }
        if (Engine::Transform* points = canvasT->Find("Points"))
            if (auto* text = points->GetComponent<Engine::Text>()) {
                if (label->pointsAlpha > 0) {
                    points->SetPosition(label->pointsPosition);
                    const float k = label->pointsScale / Kits::WorldText::TEXT_SCALE;
                    points->SetLocalScale({k, k, 1});
                }
                text->SetText(label->pointsText);
                text->SetColor({1, 1, 1, label->pointsAlpha});
            }
    }
}

}  // namespace Pool
