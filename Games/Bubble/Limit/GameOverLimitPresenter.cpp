/*
 * Ends the match when a grid bubble reaches the limit line, and fades in a warning as bubbles come
 * near. Each frame the view casts a row of rays from the line, takes the shortest hit and turns it
 * into the warning's alpha. At distance zero it calls the action the presenter gave it, which
 * plays a sound and tells the state model. The view latches this, so the action runs once.
 */
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Games/Bubble/Limit/GameOverLimitPresenter.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/PhysicsLayers.h"
#include "Games/Bubble/Shooter/PlayArea.h"
#include "Games/Bubble/Shooter/ShooterBallPresenter.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace {

// A grid bubble, not the shooter's ball on its way.
bool IsGridBubble(const Engine::GameObject& object) {
    if (!object.GetComponent<BubbleItem>()) return false;
    // A bubble with no ShooterBallView on itself or above it counts at once; one that has it
    // counts only while that ball is not flying.
    const ShooterBallView* ball = object.GetComponentInParent<ShooterBallView>(true);
    return !ball || !ball->IsFlying();
}

}  // namespace

float GameOverLimitView::NearestBubbleDistance() const {
    const Engine::Transform* line = transform();
    // Half the width covered by the rays. They start h to the right of the line's position and
    // move left by one step each.
    const float h = line->localPosition().x + HALF_SPAN;
    const float step = 2 * h / RAYS;
    const Engine::Vector3 at = line->position();
    const Engine::Vector3 up = line->rotation() * Engine::Vector3(0, 1, 0);
    const int mask = 1 << PhysicsLayers::Of(PhysicsLayers::BUBBLE);
    // Doubles as the answer when no ray meets a grid bubble, so a result of RAY_LENGTH means
    // nothing was found within reach.
    float nearest = RAY_LENGTH;
    for (int i = 0; i < RAYS; ++i) {
        const Engine::Vector2 origin{at.x + h - static_cast<float>(i) * step, at.y};
        const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(origin, {up.x, up.y}, RAY_LENGTH, mask);
        // A ray whose hit is the flying ball, or anything else that is no grid bubble, adds
        // nothing to this frame's result.
        if (!hit || !IsGridBubble(*hit.collider->gameObject())) continue;
        if (hit.distance <= nearest) nearest = hit.distance;
    }
    return nearest;
}

float GameOverLimitView::WarningAlpha(float distance) {
    // Zero at WARNING_DISTANCE and beyond, 0.5 at half of it and 1 on the line. The outer clamp
    // also keeps a negative distance at 1.
    return std::clamp(1 - std::min(distance / WARNING_DISTANCE, 1.f), 0.f, 1.f);
}

void GameOverLimitView::Update() {
    if (_gameOver) return;
    const float distance = NearestBubbleDistance();
    Engine::SpriteRenderer* warning = _fadeMaxScroll.Get();
    if (distance <= 0) {
        // Set before the action is called, so an Update reached from inside it, or in a later
        // frame, returns at the top.
        _gameOver = true;
        if (warning) warning->color = {1, 0, 0, 1};
        if (_finishGame) _finishGame();
    }
    // Also runs in the frame that ends the match, where the distance gives alpha 1 and so leaves
    // the full red as it was.
    if (warning) warning->color.a = WarningAlpha(distance);
}

Engine::Template GameOverLimitView::PlaceholderTemplate() {
    return Engine::Template("Limit line", [](Engine::GameObject& root) {
        root.SetLayer(PhysicsLayers::Of(PhysicsLayers::GAME_OVER));
        auto* view = root.AddComponent<GameOverLimitView>();
        // The line the bubbles must not reach, across the field.
        auto* line = Engine::GameObject::Create("Line", root.transform())->AddComponent<Engine::SpriteRenderer>();
        line->shape = Engine::SpriteRenderer::Shape::Rectangle;
        line->color = {1, 1, 1, 0.6f};
        line->size = {2 * HALF_SPAN, 0.04f};
        line->SetSortingOrder(1);
        // The warning band just above it, transparent until bubbles come near.
        Engine::GameObject* band = Engine::GameObject::Create("Warning", root.transform());
        // The band is 1 high and centred 0.5 up, so it covers 0 to 1 above the line.
        band->transform()->SetLocalPosition({0, 0.5f, 0});
        auto* warning = band->AddComponent<Engine::SpriteRenderer>();
        warning->shape = Engine::SpriteRenderer::Shape::Rectangle;
        // Update changes only the alpha until the match ends, so this tint is the one that fades
        // in.
        warning->color = {1, 0.2f, 0.2f, 0};
        warning->size = {2 * HALF_SPAN, 1};
        view->_fadeMaxScroll = warning;
        // The camera fit keeps the line in view; a trigger, so the flying ball passes it.
        auto* bounds = root.AddComponent<Engine::BoxCollider2D>();
        bounds->SetSize({2 * HALF_SPAN, 0.04f});
        bounds->SetIsTrigger(true);
    });
}

void GameOverLimitPresenter::Initialize() {
    _view = _viewObject ? _viewObject->GetComponent<GameOverLimitView>() : nullptr;
    if (!_view) {
        Engine::Debug::LogError("GameOverLimitPresenter: no limit line view; the line ends no match");
        return;
    }
    // The action is in place before the view is activated, so even its first Update can end the
    // match. It captures this, so the presenter has to outlive the view's use of it.
    _view->SetActions([this] { FinishGame(); });
    _viewObject->SetActive(true);
}

void GameOverLimitPresenter::FinishGame() {
    if (_AudioController) _AudioController->PlaySoundEffect(COLLAPSE_SOUND);
    // The cast gives null when the model is absent or of another type; the sound is then still
    // played but no state changes.
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->GameOver();
}

Engine::Template GameOverLimitPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<GameOverLimitPresenter>("Limit", GameOverLimitView::PlaceholderTemplate(), false);
}

}  // namespace Bubble
