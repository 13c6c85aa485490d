#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/Physics2D.h"

namespace Engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Logic {

class MinigameInterstitialLevel;

// The names the level parts are found and told apart by.
struct FluidsNames {
    static constexpr const char* PARTICLE_TAG = "FluidParticle";
    static constexpr const char* PIN_TAG = "FluidPin";
    static constexpr const char* WALL_TAG = "FluidWall";
    static constexpr const char* GOAL_TAG = "FluidGoal";
    static constexpr const char* PIN_HEAD_LAYER = "PinHead";
    static constexpr const char* CHARACTER_LAYER = "FluidCharacter";
    static constexpr const char* WALKING = "Walking";
    static constexpr const char* BACKGROUND_PATH = "Backgrounds/Background";

    // The layer numbers, their names made first.
    static int PinHeadLayer();
    static int CharacterLayer();
};

// A part of a level that waits for the mini-game to start.
class FluidsMechanic : public Engine::Behaviour {
public:
    virtual void Activate() { _isLevelRunning = true; }
    bool IsLevelRunning() const { return _isLevelRunning; }

protected:
    bool _isLevelRunning = false;
};

// The figure that walks to the goal: along the ground, turning at walls, waiting at pins.
class FluidsCharacter : public FluidsMechanic, public Engine::ContactCallbacks2D {
public:
    Engine::Ref<Engine::Rigidbody2D> _rb;
    float _walkSpeed = 2.2f;
    float _inAirStopSpeed = 4.0f;
    float _groundCheckHeight = -0.35f;
    float _groundCheckRadius = 0.15f;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<MinigameInterstitialLevel> _parentLevel;
    bool _movingRight = true;
    bool _shouldWalk = false;
    bool _walkOnActivate = true;

    void Activate() override;
    void FixedUpdate() override;

    void StopWalking();
    void ResumeWalking();
    void ToggleWalkDirection();
    void StartWalk();
    void StopWalk();
    void Die(bool playDeathSound);

    // From a side sensor: what entered or left it, and on which side.
    void OnSideEnter(Engine::Collider2D& other, bool rightSide);
    void OnSideExit(Engine::Collider2D& other, bool rightSide);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    bool IsGrounded() const;
    bool IsDead() const { return _dead; }

private:
    // Faces the picture the way it walks and tells the animator whether it walks.
    void ShowWalking();

    bool _dead = false;
};

// A sensor on one side of the figure.
class FluidsCharacterTrigger : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    Engine::Ref<FluidsCharacter> _character;
    bool _rightSide = true;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
};

// A pin the player pulls once: it slides to its target point.
class FluidsPin : public FluidsMechanic {
public:
    Engine::Ref<Engine::Transform> _targetPoint;
    float _speed = 10.0f;

    void Awake() override;
    void Update() override;

    // Acts once, while the level runs.
    void StartMoving();
    bool HasMoved() const { return _hasMoved; }
    bool IsMoving() const { return _moving; }

private:
    Engine::Vector3 _targetPos;
    bool _hasMoved = false;
    bool _moving = false;
};

// A rock: falls, floats in water that reaches above its buoyancy line, and kills from above.
class FluidsRock : public FluidsMechanic, public Engine::ContactCallbacks2D {
public:
    Engine::Ref<Engine::Rigidbody2D> _rb;
    Engine::Ref<Engine::Collider2D> _collider;
    float _buoyancyLine = 0.1f;
    float _buoyancyForce = 2000.0f;
    Engine::Ref<Engine::Transform> _spriteTransform;
    float _spriteFollowSpeed = 8.0f;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    const std::vector<Engine::Ref<Engine::Collider2D>>& TouchedParticles() const { return _touchedParticles; }

private:
    std::vector<Engine::Ref<Engine::Collider2D>> _touchedParticles;
};

// Pours the level's water into its box on the level's first frame.
class FluidSpawner : public FluidsMechanic {
public:
    Engine::Template _particle;
    Engine::Ref<Engine::BoxCollider2D> _spawnZone;
    int _particlesToSpawn = 60;
    Engine::Ref<MinigameInterstitialLevel> _parentLevel;

    void Start() override;
};

// One drop of water.
class FluidParticle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Rigidbody2D> _rb;
    float _speedToConsiderMoving = 3.0f;

    bool IsMoving() const;
};

// A zone the figure must not fall into: it dies a moment after it enters.
class FluidsKillTrigger : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    float _killDelay = 1.0f;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

// The figure's footsteps, played from its walk's frames.
class FluidsCharacterAudio : public Engine::Behaviour {
public:
    std::vector<std::string> _footstepSounds;

    // The footstep drawn (the engine's own source), or empty without any.
    std::string PlayFootstepClip();
};

// Softens the water on the camera that draws it. The blur is a stand-in: while the effect is on,
// each drop draws a soft plain halo; the passes it would take are worked out as they would run.
class FluidBlurEffect : public Engine::Behaviour {
public:
    std::string _blurShader = "FluidBlur";
    int _blurIterations = 5;
    float _blurExtend = 0.5f;

    void Awake() override;
    void OnDestroy() override;

    // The tap offsets of each pass of one rendered image: 1, then _blurExtend * i + 0.5.
    std::vector<float> PassOffsets() const;
    bool HasMaterial() const { return !_material.empty(); }

    // An effect is on a camera that draws now.
    static bool AnyOn();

private:
    std::string _material;
};

}  // namespace Logic
