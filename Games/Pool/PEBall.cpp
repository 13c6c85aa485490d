#include "Games/Pool/PEBall.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolLayers.h"
#include "Games/Pool/Settings/PoolPreferences.h"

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
    if (isCueBall())
        if (const PELives* lives = GetComponentInParent<PELives>(); lives && lives->hud)
            lives->hud->AnunciaBola(lives->Count() - 1);
    fade = std::min(fade, 0.5f);
    delay = std::min(delay, 0.5f);
    Engine::Destroy(gameObject(), fade + delay);
}

void PEBall::CollisionBallLogic(const Engine::Collision2D& collision, bool enterCollision) {
    const Engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag(PoolLayers::BORDER_TAG)) {
        if (enterCollision) HitBorder();
        return;
    }
    if (other->layer() == PoolLayers::CueBall()) {
        if (enterCollision) HitBall(collision);
        _tricky = false;
        return;
    }
    if (other->CompareTag(PoolLayers::BALL_TAG) && other->layer() == PoolLayers::Ball()) {
        if (gameObject()->layer() == PoolLayers::CueBall()) return;
        if (enterCollision) HitBall(collision);
        _tricky = true;
    }
}

namespace {

void Pulse() {
    if (Engine::Preferences::GetInt(PoolPreferences::VIBRATE, PoolPreferences::SWITCH_DEFAULT) == 1)
        Engine::Haptics::Vibrate();
}

}  // namespace

void PEBall::HitBall(const Engine::Collision2D& collision) {
    ++ballHits;
    if (!SoundSwitchOn()) return;
    if (!_audioSource)
        if (auto clip = BallClickClip()) {
            _audioSource = gameObject()->AddComponent<Engine::AudioSource>();
            _audioSource->clip = clip;
        }
    if (_audioSource) {
        _audioSource->volume = std::min(1.0f, collision.relativeVelocity.Magnitude() / 25);
        _audioSource->Play();
    }
    Pulse();
}

void PEBall::HitBorder() {
    ++borderHits;
    if (PESoundManager* sounds = PESoundManager::instance()) sounds->Border(1);
    Pulse();
}

}  // namespace Pool
