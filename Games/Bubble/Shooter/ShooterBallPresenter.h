#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BoosterId.h"

namespace Engine {
class CircleCollider2D;
class Gradient;
class Rigidbody2D;
class TrailRenderer;
}  // namespace Engine

namespace Bubble {

class BoosterData;
class BubbleData;
class BubbleItem;
class GameData;
struct BoosterDataItem;

// The ball the shooter fires, on the ball itself beside its bubble item: one impulse along the aim,
// a fresh one along the mirrored direction at each side wall, and the end of the flight at the
// first bubble or at the top wall, after which it is an ordinary grid bubble.
class ShooterBallView : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    Engine::Ref<Engine::TrailRenderer> _trialBubble;
    Engine::Ref<Engine::CircleCollider2D> _collider;
    Engine::Ref<Engine::Rigidbody2D> _rigidBody;
    Engine::Ref<BubbleItem> _bubbleItem;

    std::function<void()> _removePresenter;
    std::function<void()> _touchBubble;
    std::function<void()> _touchTopWall;
    std::function<void(BubbleItem*, Engine::Vector2)> _setCollisionPosition;
    // True where a supersonic ball stops; below that the bubble is bored through.
    std::function<bool(BubbleItem&)> _checkSuperSonicBubble;
    std::function<void(Engine::Vector3)> _collisionWithWall;

    void InitView();
    void SetActions(std::function<void()> removePresenter, std::function<void()> touchBubble,
                    std::function<void()> touchTopWall,
                    std::function<void(BubbleItem*, Engine::Vector2)> setCollisionPosition,
                    std::function<bool(BubbleItem&)> checkSuperSonicBubble,
                    std::function<void(Engine::Vector3)> collisionWithWall);
    void Shoot(Engine::Vector2 initialShootDirection, float initialStrength, float strength);
    void SetColliderRadiusModifier(float modifier);
    void ResetColliderRadius();
    void SetBoosterBall(const BoosterDataItem& booster);
    void ActivateShootLogic();
    void DeactivateShootLogic();
    void ResetVelocity();
    void AddInitialForce(Engine::Vector3 shootDirection);
    void AddForce(Engine::Vector3 shootDirection);
    void TouchTopWall(Engine::Vector2 collisionPoint);
    void TouchVerticalWall(const Engine::Collider2D& wallTouched);
    void TouchBubble(BubbleItem* bubbleTouched, Engine::Vector2 collisionPoint);
    void ConvertToNormalBubble();
    void UpdateColorTrial(Engine::Color color);
    void UpdateTrialGradient(const Engine::Gradient& gradient);

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void LateUpdate() override;

    bool SuperSonicApply() const { return _superSonicApply; }
    bool IsShot() const { return _isShot; }
    // Fired and not yet landed.
    bool IsFlying() const { return _isShot && !_landed; }
    Engine::Vector2 ShootDirection() const { return _shootDirection; }
    float InitialColliderRadius() const { return _initialColliderRadius; }

private:
    bool _isShot = false;
    bool _bubbleCollision = false;
    bool _superSonicApply = false;
    bool _landed = false;
    Engine::Vector2 _shootDirection{};
    Engine::Vector3 _lastPosition{};
    float _initialColliderRadius = 0;
    float _initialStrength = 0;
    float _strength = 0;
};

// Sits on the ball's carrier object: launches the ball at the shot, dresses it for a booster
// before it is fired, and reports where it landed.
class ShooterBallPresenter : public Presenter {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ChangedState(State state) override;

    void InitializeView();
    void Show();
    void SetBoosterBall(BoosterId boosterId);
    void UpdateShooterBallTrial();
    void SetCollisionBubblePosition(BubbleItem* bubble, Engine::Vector2 contactPoint);
    void TouchBubble();
    void TouchTopWall();
    void ShowBubblesParticles(Engine::Vector3 position);
    void RemovePresenter();

    ShooterBallView* View() const { return _view; }

    // The carrier and its ball: a bubble on the layer "ShooterBall" with a body without gravity
    // and a trail, as the next-bubble generator makes it.
    static Engine::Template PlaceholderTemplate();

private:
    ShooterBallView* _view = nullptr;
    GameData* _gameData = nullptr;
    BubbleData* _bubbleData = nullptr;
    BoosterData* _boosterData = nullptr;
};

}  // namespace Bubble
