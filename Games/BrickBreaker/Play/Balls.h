#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Games/BrickBreaker/Main.h"

namespace Engine {
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace BrickBreaker {

class GameData;

// One ball: a circle body whose speed is re-imposed every frame, faster after bounces between
// walls alone, nudged off flat paths, and finished when it falls below the field.
class BallItem : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    static constexpr int SPEED_INCREASE_THRESHOLD = 2;
    static constexpr float SPEED_MULTIPLIER = 1.2f;
    static constexpr float MAX_SPEED = 25;
    static constexpr float MIN_VERTICAL_ANGLE = 0.1f;
    static constexpr float RADIUS = 0.15f;

    float _speed = 10;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    void SetCallbacks(std::function<void(BallItem*)> finished, std::function<void()> finishedReturning) {
        _finishedBall = std::move(finished);
        _finishedReturningBall = std::move(finishedReturning);
    }
    // Fires the ball: what moved it before (a roll-back under way) stops first.
    void GetReadyAndAddForce(Engine::Vector2 direction);
    void CheckAndAdjustAngle();
    void MoveTo(Engine::Vector3 position, Engine::Ease ease, float time, const std::string& onComplete);
    // Rolls back along the floor at 10 units a second, then hides.
    void BackToStartPosition(Engine::Vector3 position);
    void Deactive();
    void Disable();
    void DisablePhysics();

    float Speed() const { return _speed; }
    float InitialSpeed() const { return _initialSpeed; }
    int WallBounceCount() const { return _wallBounceCount; }
    bool IsShown() const;
    Engine::Rigidbody2D* Body() const { return _body; }

    static Engine::Template PlaceholderTemplate();

private:
    float _initialSpeed = 10;
    float _minimumYPosition = -9.5f;
    int _wallBounceCount = 0;
    std::function<void(BallItem*)> _finishedBall;
    std::function<void()> _finishedReturningBall;
    Engine::Rigidbody2D* _body = nullptr;
    Engine::CircleCollider2D* _collider = nullptr;
    Engine::SpriteRenderer* _renderer = nullptr;
};

// The ball waiting at the launch point and the count of balls the next volley holds.
class BallSpawnerView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _amountBallsTxt;
    Engine::Ref<Engine::GameObject> _startPositionBall;

    void Show(bool shown);
    void SetStartPositionBall(Engine::Vector3 position);
    void ActiveStartPositionBall(bool shown);
    void SetAmountBallsText(int amount);
    // Beside the ball, on the side of the screen's middle.
    void PositionAmountText();

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Vector3 _initialTextOffset;
    bool _offsetCalculated = false;
};

// Fires the volley one ball every 0.1 s, gathers the balls as they come down and grows the volley
// by one each turn.
class BallSpawnerPresenter : public Presenter {
public:
    static constexpr float SpawnNudge = 0.015f;

    void Awake() override;
    void ChangedState(State state) override;

    void Initialize();
    void SpawnBall(int count);
    void PlayShootSound();
    void HideAllBalls();
    static void NudgeFromWall(Engine::Transform* ball);

    void OnFinishedBall(BallItem* ball);
    void OnFinishedReturnBall();

    int BallsAmount() const { return _ballsAmount; }
    const std::vector<Engine::Ref<BallItem>>& Balls() const { return _balls; }
    BallSpawnerView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate(Engine::Vector3 launchPoint);

private:
    Engine::Routine ShootingBalls();

    BallSpawnerView* _view = nullptr;
    GameData* _gameData = nullptr;
    std::vector<Engine::Ref<BallItem>> _balls;
    int _ballsAmount = 1;
    int _counterBalls = 0;
    bool _isFirstFinishedBall = true;
    bool _backToStartLastBall = false;
};

}  // namespace BrickBreaker
