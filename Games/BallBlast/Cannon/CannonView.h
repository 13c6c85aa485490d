#pragma once

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics2D/Joint2D.h"

namespace Engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace Engine

namespace BallBlast {

class SpriteGroupAlpha;

// The cannon on its two wheels: it follows the pointer held in the lower three quarters of the
// screen along the ground, and flies apart when a meteor destroys it.
class CannonView : public Engine::Behaviour {
public:
    // The motor speed per unit of distance still to go.
    static constexpr float WHEEL_SPEED_FACTOR = 500;
    // The pointer moves the cannon only below this share of the screen's height.
    static constexpr float MOVE_AREA = 0.75f;

    Engine::Ref<Engine::Rigidbody2D> _body;
    std::array<Engine::Ref<Engine::HingeJoint2D>, 2> wheels;
    Engine::JointMotor2D motor;
    Engine::Template _explosionEffect;
    Engine::Ref<Engine::GameObject> _shadowEffect;
    Engine::Ref<Engine::Collider2D> _doubleShootCollider;
    Engine::Ref<Engine::GameObject> _shieldOutline;
    Engine::Ref<SpriteGroupAlpha> _alpha;
    bool _isMoving = false;
    Engine::Vector3 _pos;
    float _screenBounds = 1000;
    float _velocityX = 0;
    bool _isPaused = false;
    float _cannonSpeed = 10;
    bool _alive = true;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SetData(float cannonSpeed) { _cannonSpeed = cannonSpeed; }
    void SetPause(bool pause) { _isPaused = pause; }
    void Kill();
    void MotorActivate(bool on);
    void SetShieldBoosterActive(bool on);
    void SetDoubleShootBoosterActive(bool on);

    bool IsAlive() const { return _alive; }
    Engine::Vector3 Target() const { return _pos; }

private:
    Engine::Routine KillRoutine();
    // The wheels' bodies outlive their joints, which break when the cannon is destroyed.
    std::array<Engine::Ref<Engine::Rigidbody2D>, 2> _wheelBodies;
};

}  // namespace BallBlast
