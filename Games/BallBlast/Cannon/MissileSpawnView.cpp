/*
 * Times the shots of one barrel and sends pooled missiles upward. Update gathers time while the
 * pointer is held and calls Spawn once per interval; Spawn does nothing while the ray is on,
 * otherwise SpawnAtPosition takes an object from _pool and records it in _fired. Without a pool,
 * or when the pool gives no object, nothing is fired and no sound plays.
 */
#include "Games/BallBlast/Cannon/MissileSpawnView.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/BallBlast/Cannon/Missile.h"
#include "Games/Kits/Presenter/ObjectPooling.h"

bool MissileSpawnView::PointerHeld() {
    return Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0;
}

void MissileSpawnView::Start() {
    if (Engine::GameObject* ray = _x10Shooter.Get()) ray->SetActive(_isX10ShooterActive);
}

void MissileSpawnView::SetData(float missilesPerSecond, float missilesSpeed, std::function<void()> soundEffect) {
    _missilesPerSecond = missilesPerSecond;
    _missilesSpeed = missilesSpeed;
    _soundEffect = std::move(soundEffect);
}

void MissileSpawnView::SetPause(bool pause) { _isPaused = pause; }

void MissileSpawnView::Update() {
    if (!PointerHeld() || _isPaused) {
        Shooting = false;
        return;
    }
    Shooting = true;
    // Time gathers only while firing is allowed, and a release or pause keeps what has gathered
    // for the next press.
    timeElapsed += Engine::Time::deltaTime();
    // The rate is tested before the division, so zero or less means no shots. At 12 per second the
    // interval is about 0.083 s.
    if (_missilesPerSecond <= 0 || timeElapsed < 1 / _missilesPerSecond) return;
    // The surplus over the interval is dropped, so one long frame still gives a single missile.
    timeElapsed = 0;
    Spawn();
}

void MissileSpawnView::Spawn() {
    if (!_isX10ShooterActive) SpawnAtPosition();
}

void MissileSpawnView::SpawnAtPosition() {
    Engine::GameObject* object = _pool ? _pool->GetPooledObject() : nullptr;
    if (!object) return;
    auto* missile = object->GetComponent<BallBlast::Missile>();
    // The flag is written on every shot, on or off, because a pooled missile may have flown before
    // in the other mode.
    if (missile) missile->SetFreezeMissile(_isFreezingBoosterActive);
    // Placed before it is activated, so that it does not show at its former position.
    object->transform()->SetPosition(transform()->position());
    object->SetActive(true);
    if (_soundEffect) _soundEffect();
    if (missile)
        if (Engine::Rigidbody2D* body = missile->_body.Get()) body->SetVelocity({0, _missilesSpeed});
    std::erase_if(_fired, [](const Engine::Ref<Engine::GameObject>& fired) { return !fired || !fired->activeSelf(); });
    _fired.emplace_back(object);
}

int MissileSpawnView::MissilesInFlight() const {
    return static_cast<int>(std::count_if(_fired.begin(), _fired.end(), [](const Engine::Ref<Engine::GameObject>& fired) {
        return fired && fired->activeSelf();
    }));
}

// Switching either way also takes this barrel's missiles out of play, so missiles and ray are not
// mixed.
void MissileSpawnView::Setx10Shooter(bool on) {
    _isX10ShooterActive = on;
    if (Engine::GameObject* ray = _x10Shooter.Get()) ray->SetActive(on);
    ApplyRayLook();
    for (const Engine::Ref<Engine::GameObject>& fired : _fired)
        if (fired) fired->SetActive(false);
    _fired.clear();
}

void MissileSpawnView::SetFreezingBooster(bool on) {
    _isFreezingBoosterActive = on;
    ApplyRayLook();
}

// Both booster setters end here, so the ray gets the right colour whichever booster is switched
// first.
void MissileSpawnView::ApplyRayLook() {
    if (Engine::SpriteRenderer* look = _x10Look.Get())
        look->color = _isFreezingBoosterActive ? _iceRaySprite : _normalCannonSprite;
}

void MissileSpawnView::GameOver() {
    SetPause(true);
    Setx10Shooter(false);
}
