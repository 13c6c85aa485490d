#pragma once

#include <array>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/Physics2D.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace BallBlast {

// How a meteor template looks and behaves: its size, its colour, its bounce and whether it splits.
struct MeteorLook {
    std::string name;
    float radius = 1;
    Engine::Color color{0.75f, 0.45f, 0.3f, 1};
    float jumpForce = 18;
    bool fissionable = false;
};

// A meteor on its body: it flies in from a side, then falls and bounces off the ground and the
// side walls; each hit takes a point of health and scores it; at none it explodes, may split in
// two and may drop a booster coin. The colliders it meets are told apart by their objects' names.
class MeteorView : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    static constexpr const char* CANNON = "Cannon";
    static constexpr const char* MISSILE = "Missile";
    static constexpr const char* RAY = "x10";
    static constexpr const char* WALL = "wall";
    static constexpr const char* GROUND = "ground";
    static constexpr const char* METEOR = "Meteor";
    static constexpr const char* SPLIT = "SPLIT";
    // Where a whole meteor enters, times its side factor.
    static constexpr float ENTRY_X = 3.75f;
    static constexpr float ENTRY_SPEED_Y = 6;
    static constexpr float SHOWING_GRAVITY = 0.85f;
    static constexpr float FALLING_GRAVITY = 0.62f;
    static constexpr float FALL_AFTER_WALL = 0.5f;
    static constexpr float DEATH_Y = -30;
    static constexpr float HALF_SPEED_Y = 5;
    static constexpr float RAY_REPEAT = 1.0f / 65.0f;

    int size = 0;
    Engine::Ref<Engine::Rigidbody2D> rb;
    Engine::Ref<Engine::Text> textHealth;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    float jumpForce = 18;
    Engine::Template _explossionEffect;
    bool _isFissionable = false;
    // The cracked looks, first hit, medium and heavy, and the frozen one.
    std::array<Engine::Color, 3> _breakSprites{};
    Engine::Color _normalSprite{};
    Engine::Color _iceSprite{0.55f, 0.9f, 1, 1};
    Engine::Template _boosterCoin;
    std::array<Engine::Template, 2> _halfTemplates;
    std::array<float, 2> leftAndRight{-1, 1};
    bool isChildMeteor = false;
    bool hasBooster = false;
    int boosterIndex = 0;
    bool isShowing = false;
    int id = 0;
    std::function<void()> _onDestroyAction;
    std::function<void(int)> _onDamage;
    std::function<void()> _onKillPlayer;
    // Read by meteors entering the ray: whether the shooters are in freezing mode.
    std::function<bool()> _isRayFreezing;
    float maxSpeed = 13;
    float stopDuration = 2;

    void SetActionOnDestroy(std::function<void()> onDestroy, std::function<void(int)> onDamage,
                            std::function<void()> onKillPlayer);
    void SetMeteor(int initialHealth, float velocityX, int leftOrRightIndex);

    // Released: placed at its side and sent toward the middle, upward; a half falls at once.
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    void UpdateHealthUI();
    void FallDown();
    void Die();
    void FreezeMeteor();
    void TakeDamage(int damage);
    void SplitMeteor();
    // A pause holds the body where it is, with its motion kept; the release gives it back.
    void StopBody();
    void RestoreBody();

    int Health() const { return _health; }
    int InitialHealth() const { return _initialHealth; }
    bool isFreezeMeteor() const { return _isFreeze; }
    bool IsStopped() const { return isStopped; }
    bool IsDead() const { return _dead; }
    bool HasFallen() const { return _fallDown; }
    int Side() const { return _leftOrRight; }
    Engine::Color CurrentLook() const;

    // A meteor of that look, its halves from the half template when it splits, inactive until
    // released.
    static Engine::Template PlaceholderTemplate(const MeteorLook& look, const Engine::Template& half,
                                                const Engine::Template& coin);

private:
    Engine::Routine FallAfterWall();
    Engine::Routine StayInRay();
    void SetLook(Engine::Color color);

    int _health = 0;
    int _initialHealth = 0;
    Engine::Vector3 _initialScale{1, 1, 1};
    Engine::Vector2 initialVelocity;
    float initialAngularVelocity = 0;
    bool isStopped = false;
    bool _fallDown = false;
    bool _released = false;
    bool _dead = false;
    Engine::RoutineHandle _onStayInx10Ray;
    bool _inRay = false;
    bool _isFreeze = false;
    float _velocityX = 0;
    int _leftOrRight = -1;
};

}  // namespace BallBlast
