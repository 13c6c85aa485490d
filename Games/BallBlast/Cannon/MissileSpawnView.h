#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Kits::Presenter {
class ObjectPooling;
}

// One barrel of the cannon: while the screen is held it fires missiles straight up at its rate,
// or, with the ray booster on, shows the ray instead.
class MissileSpawnView : public Engine::Behaviour {
public:
    // Whether the barrel shows its firing look.
    bool Shooting = false;
    Engine::Ref<Engine::GameObject> _x10Shooter;
    Engine::Ref<Engine::SpriteRenderer> _x10Look;
    Engine::Color _iceRaySprite{0.5f, 0.95f, 1, 0.75f};
    Engine::Color _normalCannonSprite{1, 0.35f, 0.9f, 0.75f};
    bool _isPaused = false;
    float timeElapsed = 0;
    float _missilesPerSecond = 12;
    float _missilesSpeed = 15;
    bool _isX10ShooterActive = false;
    bool _isFreezingBoosterActive = false;
    std::function<void()> _soundEffect;
    Kits::Presenter::ObjectPooling* _pool = nullptr;

    void Start() override;
    void Update() override;

    void SetData(float missilesPerSecond, float missilesSpeed, std::function<void()> soundEffect);
    void SetPause(bool pause);
    void Setx10Shooter(bool on);
    void SetFreezingBooster(bool on);
    // Fires unless the ray is on.
    void Spawn();
    void SpawnAtPosition();
    void GameOver();

    // Its missiles still flying.
    int MissilesInFlight() const;

    // Whether the primary pointer is held this frame.
    static bool PointerHeld();

private:
    void ApplyRayLook();
    // The missiles stay under the pool, so that the cannon's moves do not carry them sideways; the
    // barrel remembers which are its own.
    std::vector<Engine::Ref<Engine::GameObject>> _fired;
};
