#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"

namespace Engine {
class AudioSource;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}

namespace Pool {

class LineaTrayectoria;

// A ball on the table, cue balls included: its number, the trick-shot flag its contacts set, and
// its way off the table once potted.
class PEBall : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    PEBall() { HearStays(); }  // a contact that merely goes on makes a ball tricky too

    // Target colour of the fade-out (drawn balls only).
    Engine::Color color{1, 1, 1, 0};
    // Put on the collider when the ball is potted.
    Engine::PhysicsMaterial2D inactiveMaterial{1, 0};
    float ballRadius = 0.8f;
    // Half the circumference, set when the ball starts; the rolling visual turns by it.
    float c = 0;
    // The drawn ball turning as it rolls (may be empty), and its turn of this frame.
    Engine::Ref<Engine::GameObject> ball3D;
    Engine::Vector3 axis;
    float angle = 0;
    // Flat white-ball picture shown while a cue ball waits as a spare.
    Engine::Ref<Engine::SpriteRenderer> bolablancaSprite;
    // Cue balls only: shown as the ball leaves the table.
    Engine::Ref<Engine::SpriteRenderer> bolaRojaSprite;
    // The ball's own guide line (object balls).
    Engine::Ref<LineaTrayectoria> lineaTrayectoria;
    // The drawn model shows; off while an overlay covers the table, the body playing on.
    bool modelShown = true;

    // 1 to 8 for object balls (8 the black ball), 0 for cue balls.
    int number() const { return m_number; }
    void SetNumber(int number) { m_number = number; }
    bool isCueBall() const { return m_number == 0; }

    bool GetTricky() const { return _tricky; }
    void SetTrickyToFalse() { _tricky = false; }
    float GetCircleColliderRadius() const;
    Engine::CircleCollider2D* collider() const;
    Engine::Rigidbody2D* body() const;

    // Potted: leaves the table, the faster the sooner; answers the fade time.
    float Remove();
    // Fades the ball out and destroys it; both times capped at 0.5 s.
    void DestroyBody(float fade, float delay);
    // Removed or fading out: no longer on the table.
    bool leaving() const { return m_leaving; }

    // Turns the drawn ball back upright over a second (end of each shot).
    void ResetGiro();
    static constexpr float GIRO_RESET = 1.0f;
    // The white-ball picture's alpha (0 without one).
    float WhiteBallAlpha() const;
    void SetWhiteBallAlpha(float alpha);

    void Start() override { c = ballRadius * 3.1415927f; }
    void Update() override;

    // Contact handling; enter false for a contact that goes on.
    void CollisionBallLogic(const Engine::Collision2D& collision, bool enterCollision);

    // Ball-on-ball and cushion hits: counted, sounded (the click at the contact's speed, the
    // cushion's effect) and felt.
    int ballHits = 0;
    int borderHits = 0;
    void HitBall(const Engine::Collision2D& collision);
    void HitBorder();
    // Plays the ball-on-ball click; made when the first click sounds.
    Engine::Ref<Engine::AudioSource> _audioSource;

    void OnCollisionEnter2D(const Engine::Collision2D& collision) override { CollisionBallLogic(collision, true); }
    void OnCollisionStay2D(const Engine::Collision2D& collision) override { CollisionBallLogic(collision, false); }

private:
    int m_number = 0;
    bool _tricky = false;
    bool m_leaving = false;
};

}  // namespace Pool
