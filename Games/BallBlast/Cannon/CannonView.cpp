/*
 * Moves the cannon towards the held pointer and takes it apart when it is destroyed. Update turns
 * the pointer into a target x in world space, and FixedUpdate closes part of the gap on each
 * physics step and spins the wheels to match. Kill ends both for good by clearing _alive, frees
 * the body and wheels from their constraints, and leaves the pushes that scatter them to a routine
 * over the next frames.
 */
#include "Games/BallBlast/Cannon/CannonView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/UI/Camera.h"
#include "Games/BallBlast/Cannon/MissileSpawnView.h"
#include "Games/BallBlast/Cannon/SpriteGroupAlpha.h"
#include "Games/BallBlast/EventConstants.h"

namespace BallBlast {

void CannonView::Start() {
    // The first wheel's motor serves as the pattern for both wheels, so MotorActivate replaces
    // only the speed and keeps its other settings.
    if (Engine::HingeJoint2D* wheel = wheels[0].Get()) motor = wheel->motor();
    _pos = transform()->position();
}

void CannonView::Update() {
    if (!_alive) return;
    if (!MissileSpawnView::PointerHeld()) {
        // Letting go stops the cannon where it is, even if it has not reached the target yet.
        _isMoving = false;
        return;
    }
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    // On a screen 2000 high, the pointer steers only while its y is below 1500.
    _isMoving = pointer.y < MOVE_AREA * static_cast<float>(Engine::Screen::height());
    if (!_isMoving || _isPaused) return;
    if (const Engine::Camera* camera = Engine::Camera::main())
        _pos.x = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}).x;
}

void CannonView::FixedUpdate() {
    if (!_alive) return;
    Engine::Rigidbody2D* body = _body.Get();
    if (!body) return;
    if (_isMoving && !_isPaused) {
        // With a speed of 10 and a step of 0.02, k is 0.2, so a gap of 5 shrinks to 4. The clamp
        // keeps a high speed from carrying the cannon past the target.
        const float k = std::clamp(_cannonSpeed * Engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
        Engine::Transform* t = body->transform();
        const Engine::Vector3 at = t->position();
        t->SetPosition({at.x + (_pos.x - at.x) * k, at.y, at.z});
        // This is the distance left after the move, not a speed. In the example above it is 4,
        // which MotorActivate turns into a motor speed of 2000; its sign gives the direction.
        _velocityX = _pos.x - t->position().x;
        // The wheels stand still once the target is reached or the cannon is outside the bounds.
        MotorActivate(_velocityX != 0 && std::abs(t->position().x) < _screenBounds);
    } else {
        MotorActivate(false);
        body->SetVelocity({0, 0});
    }
}

void CannonView::MotorActivate(bool on) {
    for (const Engine::Ref<Engine::HingeJoint2D>& ref : wheels) {
        Engine::HingeJoint2D* wheel = ref.Get();
        if (!wheel) continue;
        Engine::JointMotor2D running = motor;
        running.motorSpeed = on ? _velocityX * WHEEL_SPEED_FACTOR : 0;
        wheel->SetMotor(running);
        wheel->SetUseMotor(on);
    }
}

void CannonView::SetShieldBoosterActive(bool on) {
    if (SpriteGroupAlpha* alpha = _alpha.Get()) alpha->SetAlpha(on ? 0.7f : 1.0f);
    if (Engine::GameObject* outline = _shieldOutline.Get()) outline->SetActive(on);
}

void CannonView::SetDoubleShootBoosterActive(bool on) {
    if (Engine::Collider2D* collider = _doubleShootCollider.Get()) collider->gameObject()->SetActive(on);
}

void CannonView::Kill() {
    if (!_alive) return;
    // Cleared first, so a second hit is ignored and FixedUpdate no longer overrides the physics
    // that now moves the body.
    _alive = false;
    if (Engine::GameObject* shadow = _shadowEffect.Get()) shadow->SetActive(false);
    Engine::Rigidbody2D* body = _body.Get();
    // The effect is placed under the cannon's parent, so it does not move with the falling cannon.
    if (_explosionEffect)
        if (Engine::GameObject* effect = Engine::Instantiate(_explosionEffect, transform()->parent())) {
            effect->transform()->SetPosition(transform()->position());
            Engine::Destroy(effect, 1);
        }
    if (body) {
        body->SetConstraints(Engine::RigidbodyConstraints2D::None);
        body->SetGravityScale(1);
    }
    Engine::Transform* outside = body ? body->transform()->parent() : transform()->parent();
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Engine::HingeJoint2D* wheel = wheels[i].Get();
        if (!wheel) continue;
        // The wheel's body is kept now, because KillRoutine can no longer reach it through the
        // joint once that breaks.
        _wheelBodies[i] = wheel->gameObject()->GetComponent<Engine::Rigidbody2D>();
        // With no break force left, the joint gives way under load and the wheel comes loose.
        wheel->SetBreakForce(0);
        for (Engine::Collider2D* collider : wheel->gameObject()->GetComponents<Engine::Collider2D>())
            collider->SetIsTrigger(false);
        if (auto* wheelBody = wheel->gameObject()->GetComponent<Engine::Rigidbody2D>())
            wheelBody->SetConstraints(Engine::RigidbodyConstraints2D::None);
        // Moved out of the cannon's body, the wheel no longer follows its transform.
        wheel->transform()->SetParent(outside);
    }
    StartRoutine(KillRoutine());
}

Engine::Routine CannonView::KillRoutine() {
    co_await Engine::NextFrame{};
    if (BallBlastPrefs::VibrationOn()) Engine::Haptics::Impact(Engine::HapticImpact::Medium);
    if (Engine::Rigidbody2D* body = _body.Get()) {
        body->AddForce({100, 200});
        body->AddTorque(100);
    }
    co_await Engine::NextFrame{};
    // The pushes match the wheels by index and send them to opposite sides, with a slight lift.
    const Engine::Vector2 pushes[] = {{60, 3}, {-60, 3}};
    for (std::size_t i = 0; i < _wheelBodies.size(); ++i)
        if (Engine::Rigidbody2D* wheelBody = _wheelBodies[i].Get()) wheelBody->AddForce(pushes[i]);
}

}  // namespace BallBlast
