#include "Games/Pool/PoolTable.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PECue.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PEPrediction.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolLayers.h"
#include "Games/Pool/PoolTableView.h"

namespace Pool {
namespace {

constexpr float HALF_WIDTH = 4;
constexpr float HALF_LENGTH = 7;
constexpr float CUSHION = 1;
// Room left at a corner on each cushion, and the side pockets' opening.
constexpr float CORNER_GAP = 0.6f;
constexpr float SIDE_GAP = 0.5f;
constexpr float POCKET_RADIUS = 0.45f;

void Cushion(Engine::Transform* parent, float x, float y, float w, float h) {
    auto* go = Engine::GameObject::Create("Cushion", parent);
    go->SetTag(PoolLayers::BORDER_TAG);
    go->transform()->SetPosition({x, y, 0});
    auto* box = go->AddComponent<Engine::BoxCollider2D>();
    box->SetSize({w, h});
    box->SetSharedMaterial({0.2f, 0.8f});
}

PEPocket* Pocket(Engine::Transform* parent, float x, float y) {
    auto* go = Engine::GameObject::Create("Pocket", parent);
    go->SetLayer(PoolLayers::Pocket());
    go->transform()->SetPosition({x, y, 0});
    auto* trigger = go->AddComponent<Engine::CircleCollider2D>();
    trigger->SetRadius(POCKET_RADIUS);
    trigger->SetIsTrigger(true);
    return go->AddComponent<PEPocket>();
}

}  // namespace

PoolTable BuildPoolTable(const PoolTableOptions& options) {
    auto* root = Engine::GameObject::Create("PoolTable");
    root->SetActive(false);
    Engine::Transform* r = root->transform();
    PoolTable table;

    auto* managerObject = Engine::GameObject::Create("GameManager", r);
    table.manager = managerObject->AddComponent<PEGameManager>();
    table.manager->IsTutorial = options.tutorial;
    table.manager->_dispatcher = options.dispatcher;

    auto* border = Engine::GameObject::Create("Cushions", r)->transform();
    const float along = HALF_WIDTH * 2 - 2 * CORNER_GAP;
    const float side = HALF_LENGTH - SIDE_GAP - CORNER_GAP;
    for (float s : {-1.0f, 1.0f}) {
        Cushion(border, 0, s * (HALF_LENGTH + CUSHION / 2), along, CUSHION);
        for (float t : {-1.0f, 1.0f})
            Cushion(border, s * (HALF_WIDTH + CUSHION / 2), t * (SIDE_GAP + side / 2), CUSHION, side);
    }

    // In the order the values first go round: the two far corners, the far side of each long
    // cushion, the near corners.
    auto* pocketsObject = Engine::GameObject::Create("Pockets", r)->transform();
    const float corner = POCKET_RADIUS * 0.2f;
    table.pockets = {
        Pocket(pocketsObject, -HALF_WIDTH - corner, HALF_LENGTH + corner),
        Pocket(pocketsObject, HALF_WIDTH + corner, HALF_LENGTH + corner),
        Pocket(pocketsObject, HALF_WIDTH + POCKET_RADIUS * 0.75f, 0),
        Pocket(pocketsObject, HALF_WIDTH + corner, -HALF_LENGTH - corner),
        Pocket(pocketsObject, -HALF_WIDTH - corner, -HALF_LENGTH - corner),
        Pocket(pocketsObject, -HALF_WIDTH - POCKET_RADIUS * 0.75f, 0),
    };

    auto* rackObject = Engine::GameObject::Create("Balls", r);
    rackObject->transform()->SetPosition({0, 3, 0});
    table.balls = rackObject->AddComponent<PEBalls>();
    table.balls->material.drawn = options.drawn;
    const float d = table.balls->material.radius * 2 + 0.02f;
    const float h = d * 0.8660254f;
    // A diamond pointing at the cue ball, the black ball in its middle.
    table.balls->balls = {{1, {0, 0}},          {2, {-d / 2, h}},     {3, {d / 2, h}},      {4, {-d, 2 * h}},
                          {5, {d, 2 * h}},      {6, {-d / 2, 3 * h}}, {7, {d / 2, 3 * h}}, {8, {0, 2 * h}}};

    auto* livesObject = Engine::GameObject::Create("Lives", r);
    livesObject->transform()->SetPosition({HALF_WIDTH + CUSHION + 0.8f, -2, 0});
    table.lives = livesObject->AddComponent<PELives>();
    table.lives->material.drawn = options.drawn;

    table.rotate = Engine::GameObject::Create("Aim", r)->AddComponent<PERotate>();
    table.rotate->inTutorial = options.tutorial;
    table.rotate->tooCloseWidth = table.lives->material.radius * 5;
    // The prediction's lines lie in the world, the cue turns with the aim.
    auto* predictionObject = Engine::GameObject::Create("Prediction", r);
    predictionObject->SetActive(false);
    table.prediction = predictionObject->AddComponent<PEPrediction>();
    table.prediction->ignoreLayer = PoolLayers::AimIgnoreMask();
    predictionObject->SetActive(true);
    table.rotate->predictionLine = table.prediction;
    auto* cueObject = Engine::GameObject::Create("Cue", table.rotate->transform());
    cueObject->SetActive(false);
    table.cue = cueObject->AddComponent<PECue>();
    table.cue->ballRadius = table.lives->material.radius;
    cueObject->SetActive(true);
    table.rotate->cue = table.cue;
    table.hud = Engine::GameObject::Create("Hud", r)->AddComponent<PEGameHud>();
    table.lives->hud = table.hud;
    table.labels = Engine::GameObject::Create("PocketLabels", r)->AddComponent<PEPocketLabels>();
    table.labels->pockets = table.pockets;
    table.labels->hud = table.hud;

    table.gamePlay = Engine::GameObject::Create("GamePlay", r)->AddComponent<PEGamePlay>();
    PEGamePlay& play = *table.gamePlay;
    play.lives = table.lives;
    play.balls = table.balls;
    play.rotate = table.rotate;
    play.pockets = table.pockets;
    play.labels = table.labels;
    play.gameHud = table.hud;
    play.startPosition = {0, -4, 0};
    play.salidaGG = {HALF_WIDTH + CUSHION + 0.8f, -HALF_LENGTH, 0};
    play.onEffect = PlayPoolEffect;
    table.labels->onEffect = PlayPoolEffect;
    table.rotate->gamePlay = table.gamePlay;
    table.labels->gamePlay = table.gamePlay;
    if (options.drawn) {
        PoolTableView::Draw(table);
        PoolTableView::DrawAim(*table.rotate, *table.cue, *table.prediction);
        PoolTableView::DrawLabels(*table.labels);
    }

    root->SetActive(true);
    return table;
}

}  // namespace Pool
