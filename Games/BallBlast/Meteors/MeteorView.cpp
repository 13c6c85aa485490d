/*
 * Runs one meteor from its release to its explosion. The owner fills it in with SetMeteor and
 * SetActionOnDestroy while it is inactive; activation then launches it through OnEnable, and
 * trigger contacts drive bounces, freezing and TakeDamage. Die is the single way out, whether
 * health ran out or the meteor fell too low, and it makes the effect, the halves and the coin. The
 * flags _dead, isStopped and _isFreeze decide what later contacts and pauses may still change.
 */
#include "Games/BallBlast/Meteors/MeteorView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/BallBlast/Cannon/BoosterCoin.h"
#include "Games/BallBlast/Cannon/Missile.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/Kits/WorldText.h"

namespace BallBlast {

namespace {

bool Contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// Alpha is left as it is, so a cracked meteor is darker but no more transparent.
Engine::Color Darker(Engine::Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

void MeteorView::SetActionOnDestroy(std::function<void()> onDestroy, std::function<void(int)> onDamage,
                                    std::function<void()> onKillPlayer) {
    _onDestroyAction = std::move(onDestroy);
    _onDamage = std::move(onDamage);
    _onKillPlayer = std::move(onKillPlayer);
}

void MeteorView::SetMeteor(int initialHealth, float velocityX, int leftOrRightIndex) {
    _initialHealth = initialHealth;
    _health = initialHealth;
    _velocityX = velocityX;
    _leftOrRight = leftOrRightIndex;
}

void MeteorView::OnEnable() {
    // Launching happens once; a later deactivation and activation must not send the meteor back to
    // its entry point.
    if (_released) return;
    _released = true;
    // Kept as the base that TakeDamage returns to before each pulse.
    _initialScale = transform()->localScale();
    UpdateHealthUI();
    isShowing = true;
    Engine::Rigidbody2D* body = rb.Get();
    // Halves carry side -1, which must not reach the array below. They keep the velocity
    // SplitMeteor gave them and simply start falling.
    if (isChildMeteor || _leftOrRight < 0) {
        FallDown();
        return;
    }
    // Index 0 gives -1, so the meteor starts at x = -3.75 and moves right; index 1 starts at 3.75
    // and moves left. Other indices from 2 up would be out of range.
    const float side = leftAndRight[static_cast<std::size_t>(_leftOrRight)];
    const Engine::Vector3 at = transform()->position();
    // The depth is cosmetic and not part of the match's draws.
    transform()->SetPosition({side * ENTRY_X, at.y, Engine::Random::Range(0.0f, 10.0f)});
    if (body) body->SetVelocity({-side * _velocityX, ENTRY_SPEED_Y});
}

void MeteorView::FixedUpdate() {
    Engine::Rigidbody2D* body = rb.Get();
    if (!body || _dead) return;
    // Leaving through the bottom is a full death, with the same callback, halves and coin as a
    // kill.
    if (transform()->position().y < DEATH_Y) {
        Die();
        return;
    }
    const Engine::Vector2 velocity = body->velocity();
    const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
    // Only the vertical part is scaled back: the sideways drift stays.
    if (speed > maxSpeed) body->SetVelocity({velocity.x, velocity.y / speed * maxSpeed});
}

void MeteorView::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (_dead) return;
    const std::string& name = other.gameObject()->name();
    Engine::Rigidbody2D* body = rb.Get();
    // Names are matched in this order, so one holding both the cannon's and the missile's text
    // counts as the cannon.
    if (Contains(name, CANNON)) {
        Engine::Debug::Log("gameover");
        if (_onKillPlayer) _onKillPlayer();
    } else if (Contains(name, MISSILE)) {
        // Freezing comes before the damage, so that TakeDamage already sees _isFreeze and leaves
        // the ice colour alone.
        if (auto* missile = other.GetComponentInParent<Missile>(); missile && missile->IsFreezingMissile)
            FreezeMeteor();
        TakeDamage(1);
    } else if (name == WALL) {
        // Walls are ignored during the entry, since the meteor has to pass one to get in.
        if (!isShowing && body && !isStopped) {
            const Engine::Vector2 v = body->velocity();
            body->SetVelocity({-v.x, v.y});
        }
    } else if (name == GROUND) {
        // The bounce has a set height whatever the landing speed: with jumpForce 18 and the
        // falling gravity of 0.62 it leaves at 11.16.
        if (body && !isStopped) body->SetVelocity({body->velocity().x, jumpForce * body->gravityScale()});
    } else if (Contains(name, RAY)) {
        if (_isRayFreezing && _isRayFreezing()) FreezeMeteor();
        TakeDamage(1);
        // Set before the routine starts, because StayInRay loops only while it is true.
        _inRay = true;
        // The first hit may have killed the meteor, and a routine already running must not be
        // doubled.
        if (!_dead && !_onStayInx10Ray) _onStayInx10Ray = StartRoutine(StayInRay());
    }
}

void MeteorView::OnTriggerExit2D(Engine::Collider2D& other) {
    const std::string& name = other.gameObject()->name();
    if (Contains(name, WALL)) {
        // Leaving a wall while still showing marks the end of the entry; the fall follows half a
        // second later.
        if (isShowing && !_fallDown) StartRoutine(FallAfterWall());
    } else if (Contains(name, RAY)) {
        _inRay = false;
        StopRoutine(_onStayInx10Ray);
        _onStayInx10Ray = {};
    }
}

Engine::Routine MeteorView::FallAfterWall() {
    co_await Engine::WaitSeconds(FALL_AFTER_WALL);
    // Asked again after the wait, as another wall contact may have started the fall meanwhile.
    if (isShowing && !_fallDown) FallDown();
}

Engine::Routine MeteorView::StayInRay() {
    // Both flags are read on each pass, so leaving the ray or dying ends the repeated hits even
    // without StopRoutine.
    while (_inRay && !_dead) {
        Engine::Tween::ShakePosition(transform(), 0.05f, Engine::Vector3{1, 1, 1}, 10, 90, true);
        TakeDamage(1);
        co_await Engine::WaitSeconds(RAY_REPEAT);
    }
}

void MeteorView::FallDown() {
    isShowing = false;
    _fallDown = true;
    // Only gravity and drag change here; the current velocity carries on into the fall.
    if (Engine::Rigidbody2D* body = rb.Get()) {
        body->SetGravityScale(FALLING_GRAVITY);
        body->SetDrag(0);
    }
}

void MeteorView::TakeDamage(int damage) {
    if (isStopped || _dead) return;
    // Reported before the health is touched, so the killing hit scores too: a meteor of health 8
    // hit eight times reports 8 points.
    if (_onDamage) _onDamage(damage);
    // At 1 the next hit kills instead of subtracting, so the label does not reach 0 through
    // single-point hits.
    if (_health >= 2) {
        _health -= damage;
        if (!_isFreeze) {
            // From health 8, the first hit leaves 7 and the first crack, 6 to 3 show the second,
            // and 2 and 1 the third, since 8 / 4 is 2.
            if (_health == _initialHealth - 1)
                SetLook(_breakSprites[0]);
            else if (_health > _initialHealth / 4)
                SetLook(_breakSprites[1]);
            else
                SetLook(_breakSprites[2]);
        }
        // The running pulse is ended and the scale put back first; otherwise quick hits would
        // start from an enlarged scale.
        Engine::Tweening::Kill(transform());
        transform()->SetLocalScale(_initialScale);
        Engine::Tween::Scale(transform(), _initialScale * 1.1f, 0.1f).SetLoops(2, Engine::LoopType::Yoyo);
        if (BallBlastPrefs::VibrationOn()) Engine::Haptics::Impact(Engine::HapticImpact::Light);
    } else {
        Die();
    }
    UpdateHealthUI();
}

void MeteorView::UpdateHealthUI() {
    Engine::Text* label = textHealth.Get();
    if (!label) return;
    label->SetText(std::to_string(_health));
    Engine::Transform* t = label->transform();
    const Engine::Vector3 at = t->localPosition();
    t->SetLocalPosition({at.x, at.y, at.z - 0.01f});
}

void MeteorView::FreezeMeteor() {
    if (Engine::Rigidbody2D* body = rb.Get()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        // A static body hangs where it was hit. _isFreeze is not cleared again in this class, and
        // RestoreBody leaves such a body static after a pause.
        body->SetBodyType(Engine::RigidbodyType2D::Static);
    }
    _isFreeze = true;
    SetLook(_iceSprite);
}

void MeteorView::Die() {
    if (_dead) return;
    // Set before any callback or spawning, so a contact or call arriving during the death cannot
    // run it twice.
    _dead = true;
    StopRoutine(_onStayInx10Ray);
    Engine::Transform* parent = transform()->parent();
    const Engine::Vector3 at = transform()->position();
    if (_explossionEffect) {
        // Effect, halves and coin go under the parent, not under this object, which is destroyed
        // at the end.
        if (Engine::GameObject* effect = Engine::Instantiate(_explossionEffect, parent)) {
            effect->transform()->SetPosition(at);
            // A frozen meteor bursts in cyan, inactive sprites of the effect included.
            if (_isFreeze)
                for (Engine::SpriteRenderer* sprite : effect->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                    sprite->color = {0, 1, 1, 1};
            Engine::Destroy(effect, 1);
        }
    }
    // The halves receive this same callback, so each of them reports its own death as well.
    if (_onDestroyAction) _onDestroyAction();
    if (_isFissionable) SplitMeteor();
    if (hasBooster && _boosterCoin) {
        if (Engine::GameObject* coin = Engine::Instantiate(_boosterCoin, parent)) {
            coin->transform()->SetPosition(at);
            if (auto* booster = coin->GetComponent<BoosterCoin>()) booster->StartBoosterCoin(boosterIndex);
        }
    }
    Engine::Destroy(gameObject());
}

void MeteorView::SplitMeteor() {
    Engine::Transform* parent = transform()->parent();
    const Engine::Vector3 at = transform()->position();
    for (std::size_t k = 0; k < _halfTemplates.size(); ++k) {
        if (!_halfTemplates[k]) continue;
        Engine::GameObject* object = Engine::Instantiate(_halfTemplates[k], parent);
        auto* half = object ? object->GetComponent<MeteorView>() : nullptr;
        if (!half) continue;
        object->transform()->SetPosition(at);
        object->SetName(object->name() + SPLIT);
        half->isChildMeteor = true;
        // The shared id makes the spawner count both halves as one meteor until the last is gone.
        half->id = id;
        half->SetActionOnDestroy(_onDestroyAction, _onDamage, _onKillPlayer);
        half->_isRayFreezing = _isRayFreezing;
        // Half of the starting health, rounded down, not of what was left: 9 gives two halves of
        // 4. The -1 marks that there is no entry side.
        half->SetMeteor(_initialHealth / 2, _velocityX, -1);
        // The slot picks the direction: the first half goes left at 1, the second right at 1, both
        // upward at 5.
        if (Engine::Rigidbody2D* body = half->rb.Get()) body->SetVelocity({leftAndRight[k], HALF_SPEED_Y});
        // Activated last, because OnEnable reads the child flag and the health set above.
        object->SetActive(true);
    }
}

void MeteorView::StopBody() {
    // A second stop would save the zeroed velocities over the real ones, and the motion would be
    // lost.
    if (isStopped) return;
    if (Engine::Rigidbody2D* body = rb.Get()) {
        initialVelocity = body->velocity();
        initialAngularVelocity = body->angularVelocity();
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->SetBodyType(Engine::RigidbodyType2D::Static);
    }
    isStopped = true;
}

void MeteorView::RestoreBody() {
    // A frozen meteor only loses its stopped flag, so it can be damaged again but does not move.
    if (isStopped && !_isFreeze) {
        if (Engine::Rigidbody2D* body = rb.Get()) {
            // Made dynamic before the saved motion is given back, undoing StopBody in reverse
            // order.
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            body->SetVelocity(initialVelocity);
            body->SetAngularVelocity(initialAngularVelocity);
        }
    }
    isStopped = false;
}

void MeteorView::SetLook(Engine::Color color) {
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) sprite->color = color;
}

Engine::Color MeteorView::CurrentLook() const {
    const Engine::SpriteRenderer* sprite = _renderer.Get();
    return sprite ? sprite->color : Engine::Color{};
}

Engine::Template MeteorView::PlaceholderTemplate(const MeteorLook& look, const Engine::Template& half,
                                                 const Engine::Template& coin) {
    // Look, half and coin are captured by value, so the template can outlive the arguments it was
    // made from.
    return Engine::Template(look.name, [look, half, coin](Engine::GameObject& root) {
        // Inactive before the view is added, so that its one launch in OnEnable waits until the
        // release has filled it in.
        root.SetActive(false);
        auto* sprite = root.AddComponent<Engine::SpriteRenderer>();
        sprite->shape = Engine::SpriteRenderer::Shape::Circle;
        sprite->size = {look.radius * 2, look.radius * 2};
        sprite->color = look.color;
        auto* body = root.AddComponent<Engine::Rigidbody2D>();
        // The entry gravity; FallDown later replaces it with the lighter falling one.
        body->SetGravityScale(SHOWING_GRAVITY);
        body->SetFreezeRotation(true);
        auto* collider = root.AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(look.radius);
        // As a trigger the meteor is not pushed by what it meets; its bounces come from the
        // velocities set in OnTriggerEnter2D.
        collider->SetIsTrigger(true);
        auto* view = root.AddComponent<MeteorView>();
        view->rb = body;
        view->_renderer = sprite;
        view->jumpForce = look.jumpForce;
        view->_isFissionable = look.fissionable;
        view->_normalSprite = look.color;
        view->_breakSprites = {Darker(look.color, 0.85f), Darker(look.color, 0.7f), Darker(look.color, 0.55f)};
        // Both slots take the same template, as the direction depends on the slot. Without halves,
        // SplitMeteor would find empty slots and skip them.
        if (look.fissionable) view->_halfTemplates = {half, half};
        view->_boosterCoin = coin;
        view->_explossionEffect = Engine::Template("Explosion", [look](Engine::GameObject& effect) {
            auto* flash = effect.AddComponent<Engine::SpriteRenderer>();
            flash->shape = Engine::SpriteRenderer::Shape::Circle;
            flash->size = {look.radius * 2.6f, look.radius * 2.6f};
            flash->color = {1, 0.7f, 0.2f, 0.6f};
        });
        // The label's box is as wide as the circle. Its text grows with the radius but not below
        // 0.4: a radius of 0.4 would give 0.36 and gets 0.4.
        const float box = look.radius * 2;
        Engine::Canvas* canvas = Kits::WorldText::MakeCanvas("HealthLabel", root.transform(), {box, box});
        view->textHealth = Kits::WorldText::MakeText("Health", canvas->transform(), {box, box},
                                                     std::max(0.4f, look.radius * 0.9f), {1, 1, 1, 1});
    });
}

}  // namespace BallBlast
