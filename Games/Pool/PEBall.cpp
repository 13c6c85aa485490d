/*
 * Handles a pool ball from its contacts to its removal. Physics callbacks enter
 * CollisionBallLogic, which sorts them by tag and layer into cushion and ball hits and sets the
 * trick-shot flag. Update turns the drawn model from the body's velocity, and Remove works out how
 * soon a potted ball goes and leaves the rest to DestroyBody.
 */
#include "Games/Pool/PEBall.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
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
    // The time is 0.6 divided by the speed: speed 2 gives 0.3 s, and the ball is destroyed after
    // 0.3 + 0.3 s. Speed 1 gives 0.6, capped to 0.5. A ball at rest takes 0.5 directly, which
    // avoids dividing by zero.
    const float f = v > 0 ? 1.2f / v * 0.5f : 0.5f;
    DestroyBody(f, f);
    return std::min(f, 0.5f);
}

void PEBall::DestroyBody(float fade, float delay) {
    // A second call does nothing, so a lost cue ball is announced once.
    if (m_leaving) return;
    m_leaving = true;
    if (bolaRojaSprite) bolaRojaSprite->SetEnabled(true);
    if (isCueBall())
        if (const PELives* lives = GetComponentInParent<PELives>(); lives && lives->hud)
            lives->hud->AnunciaBola(lives->Count() - 1);
    fade = std::min(fade, 0.5f);
    delay = std::min(delay, 0.5f);
    Engine::Destroy(gameObject(), fade + delay);
}

void PEBall::Update() {
    // The half circumference is 0 until Start has run, and it is a divisor below.
    if (!ball3D || c <= 0) return;
    const Engine::Rigidbody2D* b = body();
    const Engine::Vector2 v = b ? b->velocity() : Engine::Vector2{};
    // The cross product is (v.y, -v.x, 0), an axis in the table plane at right angles to the
    // travel.
    axis = Engine::Vector3::Cross({v.x, v.y, 0}, {0, 0, 1});
    // Degrees per second: radius 0.8 makes c about 2.51, so speed 1 gives about 286. The frame
    // time is applied below.
    angle = v.Magnitude() * 360 / c * 2;
    if (angle <= 0) return;
    Engine::Transform* t = ball3D->transform();
    // The new turn is multiplied on the left, so it acts about the table's axes however the ball
    // is already turned.
    t->SetRotation(Engine::Quaternion::AngleAxis(angle * Engine::Time::deltaTime(), axis) * t->rotation());
}

void PEBall::ResetGiro() {
    if (!ball3D) return;
    // Update writes the same rotation while the ball moves, so this suits a ball at rest.
    Engine::Tween::Rotate(ball3D->transform(), {0, 0, 0}, GIRO_RESET);
}

float PEBall::WhiteBallAlpha() const {
    return bolablancaSprite ? bolablancaSprite->color.a : 0;
}

void PEBall::SetWhiteBallAlpha(float alpha) {
    if (bolablancaSprite) bolablancaSprite->color.a = alpha;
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
        // Touching a cue ball clears the flag and touching another object ball sets it, so the
        // latest contact decides. If the cue ball hits the 3 and the 3 then hits the 5, both end
        // up tricky.
        _tricky = false;
        return;
    }
    if (other->CompareTag(PoolLayers::BALL_TAG) && other->layer() == PoolLayers::Ball()) {
        // The object ball's own callback handles this pair, so one hit isn't counted and sounded
        // twice.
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
    // Counted before the sound switch is asked, so the count is right with the sound off.
    ++ballHits;
    if (!SoundSwitchOn()) return;
    // Without a clip no source is made, and the next hit tries again.
    if (!_audioSource)
        if (auto clip = BallClickClip()) {
            _audioSource = gameObject()->AddComponent<Engine::AudioSource>();
            _audioSource->clip = clip;
        }
    if (_audioSource) {
        // Volume grows with impact speed: 12.5 plays at half, 25 and above at full.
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
