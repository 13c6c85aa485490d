/*
 * Runs one volley after another: on entering Shoot the presenter tops up its list of balls, then a
 * routine launches them in turn from a point fixed at the start. Each ball moves on its own until
 * it drops under the floor height and then calls back to the presenter. The first to land sets the
 * next launch point and later ones roll to it. Once as many have landed as the volley holds, the
 * volley grows by one and the state model is told to wait for the next shot. The launch point is
 * kept in the game data.
 */
#include "Games/BrickBreaker/Play/Balls.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/Kits/WorldText.h"

namespace BrickBreaker {

namespace {

const Engine::Color BALL_WHITE{0.96f, 0.97f, 1, 1};
// Higher than the orders of the bricks (2) and their hit flash (3), so balls are drawn over both.
constexpr int BALL_ORDER = 5;
constexpr float ROLL_BACK_SPEED = 10;

// The viewport's x of a world point, 0 at the screen's left edge and 1 at its right; none
// without a main camera.
std::optional<float> ViewportX(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::main();
    // A zero width would make the division below meaningless, so it counts as having no camera.
    if (!camera || camera->pixelWidth() <= 0) return std::nullopt;
    return camera->WorldToScreenPoint(world).x / static_cast<float>(camera->pixelWidth());
}

}  // namespace

// ---------------------------------------------------------------- ball

void BallItem::Awake() {
    _minimumYPosition = -9.5f;
    _body = GetComponent<Engine::Rigidbody2D>();
    if (_body) _body->SetBodyType(Engine::RigidbodyType2D::Static);
    _collider = GetComponent<Engine::CircleCollider2D>();
    _renderer = GetComponent<Engine::SpriteRenderer>();
    // Remembers the speed set on the component, because wall bounces overwrite _speed and a reset
    // needs the original.
    _initialSpeed = _speed;
}

// Visibility is the renderer's flag, not the object's active state: a spawned ball is active but
// unseen until it is fired.
bool BallItem::IsShown() const {
    return _renderer && _renderer->enabled();
}

// The body must turn Dynamic before the force is added, as a static body does not respond to
// forces. Only the direction of the force matters in the end, since Update rescales the velocity
// to _speed.
void BallItem::GetReadyAndAddForce(Engine::Vector2 direction) {
    Engine::Tweening::Kill(transform());
    if (_renderer) _renderer->SetEnabled(true);
    if (_body) _body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    if (_collider) _collider->SetEnabled(true);
    if (_body) _body->AddForce(direction);
    _wallBounceCount = 0;
    _speed = _initialSpeed;
}

void BallItem::Update() {
    if (!_body || _body->bodyType() != Engine::RigidbodyType2D::Dynamic) return;
    const Engine::Vector2 velocity = _body->velocity();
    const float length = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    // Keeps the direction and replaces the length: at speed 10 a velocity of (3, 4) has length 5
    // and becomes (6, 8). A nearly still ball gets zero instead of a division by almost nothing.
    _body->SetVelocity(length <= 0.00001f ? Engine::Vector2{0, 0}
                                          : Engine::Vector2{velocity.x / length * _speed, velocity.y / length * _speed});
    const Engine::Vector3 local = transform()->localPosition();
    if (local.y >= _minimumYPosition) return;
    // Clamped before the callback, because the presenter may store this position as the next
    // launch point and it has to lie exactly on the floor line.
    transform()->SetLocalPosition({local.x, _minimumYPosition, 0});
    if (_finishedBall) _finishedBall(this);
    // Turning the body Static makes the next Update return early, so one landing is reported once.
    DisablePhysics();
}

void BallItem::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.gameObject();
    if (other && other->CompareTag(WALL_TAG)) {
        ++_wallBounceCount;
        // The first two wall bounces in a row leave the speed alone. From the third on it grows by
        // a fifth each time: 10, 12, 14.4, 17.28 and so on, held at 25. Touching anything not
        // tagged as a wall starts the count and the speed over.
        if (_wallBounceCount > SPEED_INCREASE_THRESHOLD) _speed = std::min(_speed * SPEED_MULTIPLIER, MAX_SPEED);
        CheckAndAdjustAngle();
        return;
    }
    _wallBounceCount = 0;
    _speed = _initialSpeed;
}

void BallItem::CheckAndAdjustAngle() {
    if (!_body) return;
    const Engine::Vector2 v = _body->velocity();
    // Only nearly horizontal flight is changed, which could otherwise go on between the side walls
    // without coming down. Excluding a zero x also keeps the length below from being zero.
    if (std::fabs(v.y) >= MIN_VERTICAL_ANGLE || v.x == 0) return;
    // Cosmetic: the engine's own source, not the match's.
    const float r = Engine::Random::Range(0.3f, 0.8f);
    const float y = Engine::Random::Range(0, 2) == 1 ? -r : r;
    const float length = std::sqrt(v.x * v.x + y * y);
    // The new slope is scaled back to _speed: with v.x 10 and y 0.5 the length is about 10.01, so
    // at speed 10 the ball leaves with a vertical part of about 0.5.
    _body->SetVelocity({v.x / length * _speed, y / length * _speed});
}

// The old tween is stopped even when the ball is hidden and no new one starts. Only the exact text
// "Deactive" attaches a completion step; other values give a plain move.
void BallItem::MoveTo(Engine::Vector3 position, Engine::Ease ease, float time, const std::string& onComplete) {
    Engine::Tweening::Kill(transform());
    if (!IsShown()) return;
    auto tween = Engine::Tween::Move(transform(), position, time).SetEase(ease);
    if (onComplete == "Deactive") tween.OnComplete([this] { Deactive(); });
}

void BallItem::BackToStartPosition(Engine::Vector3 position) {
    const Engine::Vector3 here = transform()->position();
    // Dividing by the speed gives a constant pace at any distance: 5 units take half a second.
    const float distance = std::hypot(position.x - here.x, position.y - here.y);
    MoveTo(position, Engine::Ease::Linear, distance / ROLL_BACK_SPEED, "Deactive");
}

// Runs when a roll-back ends. The presenter is told first, while the sprite is still shown, and
// the sprite goes off afterwards.
void BallItem::Deactive() {
    if (_finishedReturningBall) _finishedReturningBall();
    if (_renderer) _renderer->SetEnabled(false);
}

void BallItem::Disable() {
    if (_renderer) _renderer->SetEnabled(false);
    DisablePhysics();
}

void BallItem::DisablePhysics() {
    if (_collider) _collider->SetEnabled(false);
    if (_body) _body->SetBodyType(Engine::RigidbodyType2D::Static);
}

Engine::Template BallItem::PlaceholderTemplate() {
    return Engine::Template("Ball", [](Engine::GameObject& root) {
        root.SetLayer(BALLS_LAYER);
        auto* shape = root.AddComponent<Engine::SpriteRenderer>();
        shape->shape = Engine::SpriteRenderer::Shape::Circle;
        shape->size = {2 * RADIUS, 2 * RADIUS};
        shape->color = BALL_WHITE;
        shape->SetSortingOrder(BALL_ORDER);
        auto* body = root.AddComponent<Engine::Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetFreezeRotation(true);
        auto* collider = root.AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(RADIUS);
        collider->SetSharedMaterial({0, 1});
        // Added after the other components because Awake looks them up and keeps the pointers it
        // finds.
        root.AddComponent<BallItem>();
    });
}

// ---------------------------------------------------------------- spawner view

void BallSpawnerView::Show(bool shown) {
    // Matches the volley size of one that the presenter's Initialize sets.
    if (Engine::Text* text = _amountBallsTxt.Get()) text->SetText("1");
    gameObject()->SetActive(shown);
}

void BallSpawnerView::SetStartPositionBall(Engine::Vector3 position) {
    if (Engine::GameObject* ball = _startPositionBall.Get()) ball->transform()->SetPosition(position);
    PositionAmountText();
}

void BallSpawnerView::ActiveStartPositionBall(bool shown) {
    if (Engine::GameObject* ball = _startPositionBall.Get()) ball->SetActive(shown);
    if (shown) PositionAmountText();
}

void BallSpawnerView::SetAmountBallsText(int amount) {
    // Zero is shown as an empty label, so the count vanishes with the last ball thrown.
    if (Engine::Text* text = _amountBallsTxt.Get()) text->SetText(amount == 0 ? std::string() : std::to_string(amount));
}

void BallSpawnerView::PositionAmountText() {
    Engine::Text* text = _amountBallsTxt.Get();
    Engine::GameObject* ball = _startPositionBall.Get();
    if (!text || !ball) return;
    // The count's canvas carries it in the world.
    Engine::Transform* label = text->transform()->parent() ? text->transform()->parent() : text->transform();
    const Engine::Vector3 at = ball->transform()->position();
    if (!_offsetCalculated) {
        const Engine::Vector3 from = label->position();
        _initialTextOffset = {from.x - at.x, from.y - at.y, from.z - at.z};
        _offsetCalculated = true;
        return;
    }
    const std::optional<float> viewport = ViewportX(at);
    const bool right = viewport && *viewport > 0.5f;
    // The absolute offset lets the side depend on the screen half alone: with an offset of 0.3, a
    // ball at x 2 in the right half gets its label at 1.7, and one at -2 in the left half at -1.7.
    // Without a camera the ball counts as being on the left.
    const float dx = std::fabs(_initialTextOffset.x);
    text->SetAlignment(right ? Engine::TextAnchor::MiddleRight : Engine::TextAnchor::MiddleLeft);
    label->SetPosition({right ? at.x - dx : at.x + dx, at.y + _initialTextOffset.y, at.z});
}

Engine::Template BallSpawnerView::PlaceholderTemplate() {
    return Engine::Template("BallSpawnerView", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<BallSpawnerView>();
        Engine::GameObject* ball = Engine::GameObject::Create("LaunchBall", root.transform());
        auto* shape = ball->AddComponent<Engine::SpriteRenderer>();
        shape->shape = Engine::SpriteRenderer::Shape::Circle;
        // Same diameter and colour as a fired ball, so the waiting one looks like those that leave
        // it.
        shape->size = {2 * BallItem::RADIUS, 2 * BallItem::RADIUS};
        shape->color = BALL_WHITE;
        shape->SetSortingOrder(BALL_ORDER);
        view->_startPositionBall = ball;
        // The count, a little beside and above the ball; its box reaches away from the ball.
        Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("BallsCount", root.transform(), {1.6f, 0.6f});
        canvas->transform()->SetLocalPosition({0.3f, 0.35f, 0});
        Engine::Text* text = Kits::WorldText::MakeText("Count", canvas->transform(), {1.6f, 0.6f}, 0.4f, BALL_WHITE);
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        view->_amountBallsTxt = text;
    });
}

// ---------------------------------------------------------------- spawner

void BallSpawnerPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<BallSpawnerView>() : nullptr;
    _gameData = dynamic_cast<GameData*>(_GameData);
}

void BallSpawnerPresenter::ChangedState(State state) {
    switch (state) {
        case State::WaitFirstShoot:
            Initialize();
            break;
        case State::Shoot:
            // Balls are kept from turn to turn, so only the shortfall is spawned: with 3 in the
            // list and a volley of 4, one is added.
            if (static_cast<int>(_balls.size()) < _ballsAmount) SpawnBall(_ballsAmount - static_cast<int>(_balls.size()));
            // Both landing trackers are reset before the routine starts, so no ball of the new
            // volley can be counted against old values.
            _counterBalls = 0;
            _isFirstFinishedBall = true;
            StartRoutine(ShootingBalls());
            break;
        case State::GameOver:
            if (_view) _view->Show(false);
            HideAllBalls();
            break;
        default:
            break;
    }
}

void BallSpawnerPresenter::Initialize() {
    if (_view) {
        _view->Show(true);
        _view->SetStartPositionBall(transform()->position());
        _view->ActiveStartPositionBall(true);
    }
    _balls.clear();
    _ballsAmount = 1;
    if (ObjectPooling* pool = GetPool(PoolsId::Balls)) pool->InitPool(transform()->parent());
    _gameData = dynamic_cast<GameData*>(_GameData);
    // Seeds the stored launch point, which ShootingBalls reads before any ball has ever landed.
    if (_gameData) _gameData->SetFirstFinishedBallPosition(transform()->position());
}

void BallSpawnerPresenter::SpawnBall(int count) {
    ObjectPooling* pool = GetPool(PoolsId::Balls);
    if (!pool) return;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* object = pool->GetPooledObject();
        auto* ball = object ? object->GetComponent<BallItem>() : nullptr;
        if (!ball) continue;
        // Copying a local position puts the ball on the spawner only if both have the same parent,
        // which is why Initialize hands the pool the spawner's own parent.
        object->transform()->SetLocalPosition(transform()->localPosition());
        object->SetActive(true);
        // Both callbacks hold a plain pointer to this presenter, so it has to outlive any ball
        // that can still call them.
        ball->SetCallbacks([this](BallItem* finished) { OnFinishedBall(finished); }, [this] { OnFinishedReturnBall(); });
        // Comes after activation, since Disable works through pointers that the ball's Awake fills
        // in. The ball then stays unseen and static until it is fired.
        ball->Disable();
        _balls.emplace_back(ball);
    }
}

void BallSpawnerPresenter::PlayShootSound() {
    static constexpr const char* SOUNDS[] = {GameSoundsType::SPAWN_BALL_1, GameSoundsType::SPAWN_BALL_2,
                                             GameSoundsType::SPAWN_BALL_3};
    if (_AudioController) _AudioController->PlaySoundEffect(SOUNDS[Engine::Random::Range(0, 3)]);
}

void BallSpawnerPresenter::HideAllBalls() {
    for (const Engine::Ref<BallItem>& ball : _balls)
        if (BallItem* b = ball.Get()) b->gameObject()->SetActive(false);
}

void BallSpawnerPresenter::NudgeFromWall(Engine::Transform* ball) {
    const std::optional<float> viewport = ViewportX(ball->position());
    if (!viewport) return;
    // A ball starting within 5% of either screen edge is shifted slightly inwards. With no camera
    // to measure by, it stays where it is.
    if (*viewport <= 0.05f) ball->Translate({SpawnNudge, 0, 0});
    else if (*viewport >= 0.95f) ball->Translate({-SpawnNudge, 0, 0});
}

Engine::Routine BallSpawnerPresenter::ShootingBalls() {
    // Copied before the first wait: the first ball to land overwrites the stored point, possibly
    // while later balls are still being launched, and the whole volley must leave from one place.
    const Engine::Vector3 launchPoint = _gameData ? _gameData->FirstFinishedBallPosition() : transform()->position();
    int toThrow = _ballsAmount;
    co_await Engine::NextFrame{};
    auto* states = dynamic_cast<StateData*>(_StateData);
    // The state may have changed during the skipped frame, so it is checked again before moving
    // on.
    if (states && states->CurrentState() == State::Shoot) states->BallCollision();
    const Engine::Vector3 direction = _gameData ? _gameData->ShootDirection() : Engine::Vector3{0, 1, 0};
    for (int i = 0; i < _ballsAmount && i < static_cast<int>(_balls.size()); ++i) {
        BallItem* ball = _balls[static_cast<std::size_t>(i)].Get();
        if (ball) {
            // HideAllBalls switches the objects off, so each ball is activated again before it is
            // placed and fired.
            ball->gameObject()->SetActive(true);
            ball->transform()->SetPosition(launchPoint);
            NudgeFromWall(ball->transform());
            ball->GetReadyAndAddForce({direction.x, direction.y});
        }
        --toThrow;
        if (_view) _view->SetAmountBallsText(toThrow);
        PlayShootSound();
        // Also runs after the last ball. A volley of 3 shows 2, 1 and then nothing, and the
        // waiting ball disappears 0.1 s after the third launch.
        co_await Engine::WaitSeconds(0.1f);
    }
    if (_view) _view->ActiveStartPositionBall(false);
}

// With a volley of 3, the first landing stores the point and that ball stays put, the second rolls
// there, and the third rolls too while the volley becomes 4 and the flag is set for
// OnFinishedReturnBall.
void BallSpawnerPresenter::OnFinishedBall(BallItem* ball) {
    _backToStartLastBall = false;
    const bool first = _isFirstFinishedBall;
    if (first) {
        _isFirstFinishedBall = false;
        if (_gameData) _gameData->SetFirstFinishedBallPosition(ball->transform()->position());
    } else if (_gameData) {
        ball->BackToStartPosition(_gameData->FirstFinishedBallPosition());
    }
    ++_counterBalls;
    if (_counterBalls != _ballsAmount) return;
    ++_ballsAmount;
    if (_view) {
        _view->SetStartPositionBall(_gameData ? _gameData->FirstFinishedBallPosition() : transform()->position());
        _view->ActiveStartPositionBall(true);
    }
    // Here the first ball to land was also the last, so the volley held one ball. Nothing is
    // rolling whose arrival could end the turn, so it ends at once.
    if (first) {
        if (_view) _view->SetAmountBallsText(_ballsAmount);
        if (auto* states = dynamic_cast<StateData*>(_StateData)) states->WaitingForShoot();
        return;
    }
    _backToStartLastBall = true;
}

void BallSpawnerPresenter::OnFinishedReturnBall() {
    // Rolls that end while balls are still out are ignored. The first to end after the last
    // landing opens the next turn, and clearing the flag keeps later arrivals from opening it
    // again.
    if (!_backToStartLastBall) return;
    _backToStartLastBall = false;
    if (_view) _view->SetAmountBallsText(_ballsAmount);
    if (auto* states = dynamic_cast<StateData*>(_StateData)) states->WaitingForShoot();
}

Engine::Template BallSpawnerPresenter::PlaceholderTemplate(Engine::Vector3 launchPoint) {
    return Engine::Template("BallSpawnerPresenter", [launchPoint](Engine::GameObject& root) {
        Engine::GameObject* spawner = Engine::GameObject::Create("BallSpawner", root.transform());
        spawner->transform()->SetLocalPosition(launchPoint);
        Engine::GameObject* view = Engine::Instantiate(BallSpawnerView::PlaceholderTemplate(), root.transform());
        // Inactive while the component is added, so that Awake runs only after _viewObject is set
        // and can find the view.
        spawner->SetActive(false);
        auto* presenter = spawner->AddComponent<BallSpawnerPresenter>();
        presenter->_viewObject = view;
        spawner->SetActive(true);
    });
}

}  // namespace BrickBreaker
