#include "Games/Pool/PEBall.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/Pool/PoolLayers.h"

namespace Pool {

Engine::CircleCollider2D* PEBall::collider() const {
    return GetComponent<Engine::CircleCollider2D>();
}

Engine::Rigidbody2D* PEBall::body() const {
    return GetComponent<Engine::Rigidbody2D>();
}

float PEBall::GetCircleColliderRadius() const {
    const Engine::CircleCollider2D* c = collider();
    return c ? c->radius() : 0;
}

float PEBall::Remove() {
    const Engine::Rigidbody2D* b = body();
    const float v = b ? b->velocity().Magnitude() : 0;
    if (Engine::CircleCollider2D* c = collider()) c->SetSharedMaterial(inactiveMaterial);
    const float f = v > 0 ? 1.2f / v * 0.5f : 0.5f;
    DestroyBody(f, f);
    return std::min(f, 0.5f);
}

void PEBall::DestroyBody(float fade, float delay) {
    if (m_leaving) return;
    m_leaving = true;
    fade = std::min(fade, 0.5f);
    delay = std::min(delay, 0.5f);
    Engine::Destroy(gameObject(), fade + delay);
}

void PEBall::CollisionBallLogic(const Engine::Collision2D& collision, bool enterCollision) {
    const Engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(PoolLayers::BORDER_TAG)) {
        if (enterCollision) ++borderHits;
        return;
    }
    if (other->layer() == PoolLayers::CueBall()) {
        if (enterCollision) ++ballHits;
        _tricky = false;
        return;
    }
    if (other->CompareTag(PoolLayers::BALL_TAG) && other->layer() == PoolLayers::Ball()) {
        if (gameObject()->layer() == PoolLayers::CueBall()) return;
        if (enterCollision) ++ballHits;
        _tricky = true;
    }
}

}  // namespace Pool
