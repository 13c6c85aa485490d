/*
 * Runs the moving parts of a pin-pulling level: a walking figure, sliding pins, floating rocks,
 * water drops and their blur. The figure does not walk, pins do not slide and rocks get no lift
 * until Activate sets the running flag they inherit. Side sensors hand their contacts to the
 * figure, which stops at pins, turns at walls and walks on when a pin leaves. Drops, falling rocks
 * and kill zones lead to Die, which reports to the mini-game through the level. Drops, pins, walls
 * and the goal are recognised by tag alone.
 */
#include "Games/LogicChallenge/Minigames/PullThePin/FluidsMechanics.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"

namespace Logic {

namespace {

// Free layers: the bubble game and the engine tests name others.
constexpr int PIN_HEAD_LAYER_NUMBER = 12;
constexpr int CHARACTER_LAYER_NUMBER = 13;

// A layer that already bears the name wins over the number passed in, so callers must use the
// returned number and not the constant.
int NamedLayer(int layer, const char* name) {
    const int named = Engine::LayerMask::NameToLayer(name);
    if (named >= 0) return named;
    Engine::LayerMask::SetLayerName(layer, name);
    return layer;
}

Engine::Vector2 Flat(Engine::Vector3 v) {
    return {v.x, v.y};
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Degrees about z: the 2D world turns about nothing else.
float TurnOf(Engine::Quaternion rotation) {
    const Engine::Vector3 x = rotation * Engine::Vector3(1, 0, 0);
    // The turned x axis gives the angle, from -180 to 180: a quarter turn sends it to (0, 1),
    // which reads as 90.
    return std::atan2(x.y, x.x) * 57.29577951308232f;
}

bool Tagged(const Engine::Collider2D& collider, const char* tag) {
    const Engine::GameObject* go = collider.gameObject();
    return go && go->CompareTag(tag);
}

}  // namespace

int FluidsNames::PinHeadLayer() {
    return NamedLayer(PIN_HEAD_LAYER_NUMBER, PIN_HEAD_LAYER);
}

int FluidsNames::CharacterLayer() {
    return NamedLayer(CHARACTER_LAYER_NUMBER, CHARACTER_LAYER);
}

// ---- the figure

void FluidsCharacter::Activate() {
    FluidsMechanic::Activate();
    if (_walkOnActivate) _shouldWalk = true;
    ShowWalking();
}

bool FluidsCharacter::IsGrounded() const {
    // The circle spans 0.2 to 0.5 below the centre, while the side sensors end 0.15 below it.
    // Another collider of the figure's own within that circle would count as ground.
    const Engine::Vector2 at = Flat(transform()->position()) + Engine::Vector2{0, _groundCheckHeight};
    // Its own collider holds the point: one more is ground.
    return Engine::Physics2D::OverlapCircleAll(at, _groundCheckRadius).size() > 1;
}

void FluidsCharacter::FixedUpdate() {
    if (!_isLevelRunning || !_shouldWalk || _dead || !_rb) return;
    Engine::Vector2 velocity = _rb->velocity();
    if (!IsGrounded()) {
        // Sideways speed fades by a share of itself per step, 0.08 of it at a 0.02 s step. The
        // clamp stops a long step from overshooting zero and sending the figure backwards.
        velocity.x += (0 - velocity.x) * Clamp01(_inAirStopSpeed * Engine::Time::fixedDeltaTime());
        _rb->SetVelocity(velocity);
        return;
    }
    // The ray looks past the figure itself and the pins' heads.
    const int mask = Engine::LayerMask::ALL & ~(1 << FluidsNames::CharacterLayer()) & ~(1 << FluidsNames::PinHeadLayer());
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Flat(transform()->position()), {0, -1}, 2.0f, mask);
    // With no hit the normal is zero, so the direction below is zero too and only the vertical
    // speed is kept.
    const Engine::Vector2 n = hit ? hit.normal : Engine::Vector2{0, 0};
    // The normal turned a quarter gives the line of the ground, with x never negative so that the
    // sign of s alone picks the side. Flat ground (0, 1) gives (1, 0); a rise with normal (-0.6,
    // 0.8) gives (0.8, 0.6).
    const Engine::Vector2 direction = n.y > 0 ? Engine::Vector2{n.y, -n.x} : Engine::Vector2{-n.y, n.x};
    const float s = _movingRight ? _walkSpeed : -_walkSpeed;
    _rb->SetVelocity({s * direction.x, s * direction.y + velocity.y});
}

void FluidsCharacter::ShowWalking() {
    if (!_animator) return;
    Engine::Transform* picture = _animator->transform();
    Engine::Vector3 scale = picture->localScale();
    // Taking the size without its sign first makes repeated calls harmless: the picture is set to
    // a side, not flipped from its last one.
    scale.x = std::abs(scale.x) * (_movingRight ? 1.0f : -1.0f);
    picture->SetLocalScale(scale);
    _animator->SetBool(FluidsNames::WALKING, _shouldWalk);
}

// FixedUpdate leaves the body alone once _shouldWalk is off, so the sideways speed must be cleared
// here or the figure would slide on. The vertical speed stays, so a fall continues.
void FluidsCharacter::StopWalking() {
    _shouldWalk = false;
    if (_rb) _rb->SetVelocity({0, _rb->velocity().y});
    ShowWalking();
}

void FluidsCharacter::ResumeWalking() {
    _shouldWalk = true;
    ShowWalking();
}

void FluidsCharacter::ToggleWalkDirection() {
    _movingRight = !_movingRight;
    ShowWalking();
}

void FluidsCharacter::StartWalk() {
    Activate();
}

// Sets _walkOnActivate again, even if a pin or wall cleared it, so that a later StartWalk gets the
// figure going.
void FluidsCharacter::StopWalk() {
    StopWalking();
    _walkOnActivate = true;
}

void FluidsCharacter::Die(bool playDeathSound) {
    if (_dead) return;
    // Set before anything is reported, so that several drops hitting at once, or a late kill zone,
    // count as one death.
    _dead = true;
    StopWalking();
    if (_parentLevel && _parentLevel->_minigame) _parentLevel->_minigame->OnCharacterDied(playDeathSound);
}

void FluidsCharacter::OnSideEnter(Engine::Collider2D& other, bool rightSide) {
    // Only the sensor on the leading side counts. After a turn at a wall the other sensor leads.
    if (_dead || rightSide != _movingRight) return;
    if (Tagged(other, FluidsNames::PIN_TAG)) {
        StopWalking();
        // A pin can be touched before the level runs. Clearing this keeps Activate from walking
        // the figure into it; OnSideExit starts the walk once the pin has gone.
        _walkOnActivate = false;
    } else if (Tagged(other, FluidsNames::WALL_TAG)) {
        ToggleWalkDirection();
        _walkOnActivate = false;
    }
}

void FluidsCharacter::OnSideExit(Engine::Collider2D& other, bool rightSide) {
    if (_dead || rightSide != _movingRight || !_isLevelRunning) return;
    if (Tagged(other, FluidsNames::PIN_TAG)) ResumeWalking();
}

void FluidsCharacter::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (_dead || !Tagged(other, FluidsNames::GOAL_TAG)) return;
    StopWalking();
    if (_parentLevel && _parentLevel->_minigame) _parentLevel->_minigame->OnCharacterReachedGoal();
}

void FluidsCharacter::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::Collider2D* other = collision.collider.Get();
    if (!other || _dead) return;
    if (Tagged(*other, FluidsNames::PARTICLE_TAG)) {
        Die(true);
        return;
    }
    const Engine::Rigidbody2D* body = other->attachedRigidbody();
    // The rock is sought on the body first, as the collider hit may belong to a child of it. With
    // radii 0.45 and 0.4 the centres are about 0.85 apart at contact, so the 0.5 below asks for a
    // hit well up on the figure.
    const FluidsRock* rock = body ? body->GetComponent<FluidsRock>() : other->GetComponent<FluidsRock>();
    // Only a rock coming down on the head kills; one met from the side or below does not.
    if (rock && rock->transform()->position().y > transform()->position().y + 0.5f) Die(true);
}

void FluidsCharacterTrigger::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (_character) _character->OnSideEnter(other, _rightSide);
}

void FluidsCharacterTrigger::OnTriggerExit2D(Engine::Collider2D& other) {
    if (_character) _character->OnSideExit(other, _rightSide);
}

// ---- pins

void FluidsPin::Awake() {
    // The world position is taken once, before any sliding. A target that is a child of the pin
    // moves along with it and would never be reached if read each frame. Without a target the pin
    // stays where it is.
    _targetPos = _targetPoint ? _targetPoint->position() : transform()->position();
}

void FluidsPin::StartMoving() {
    if (!_isLevelRunning || _hasMoved) return;
    // Never cleared here, so a pin that has arrived cannot be pulled again.
    _hasMoved = true;
    _moving = true;
}

void FluidsPin::Update() {
    if (!_moving) return;
    const Engine::Vector3 at = transform()->position();
    const Engine::Vector3 to = _targetPos - at;
    const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    // Within 0.1 units counts as arrived, and the pin rests there without a last snap.
    if (distance * distance <= 0.01f) {
        _moving = false;
        return;
    }
    const float step = _speed * Engine::Time::deltaTime();
    // A step that would pass the target lands on it: at speed 10 and 0.02 s the step is 0.2, so
    // 0.15 left is covered whole. _moving then clears on the next Update. The distance is above
    // 0.1 here, so the division is sound.
    transform()->SetPosition(step >= distance ? _targetPos : at + to * (step / distance));
}

// ---- rocks

void FluidsRock::Start() {
    // The picture is drawn apart from the body, so that it can ease after it while it floats.
    if (_spriteTransform) _spriteTransform->SetParent(transform()->parent(), true);
}

void FluidsRock::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::Collider2D* other = collision.collider.Get();
    if (!other || !_collider || !Tagged(*other, FluidsNames::PARTICLE_TAG)) return;
    // Drops at or below the line stay solid to the rock. Those above it are let through and
    // remembered, which is what makes the rock float.
    if (other->transform()->position().y <= transform()->position().y + _buoyancyLine) return;
    Engine::Physics2D::IgnoreCollision(*_collider, *other, true);
    _touchedParticles.emplace_back(other);
}

void FluidsRock::FixedUpdate() {
    if (!_isLevelRunning || !_rb) return;
    // One push however many drops are remembered: 2000 at a 0.02 s step gives a force of 40. It
    // comes before the list is pruned, so a drop leaving in this step still counts.
    if (!_touchedParticles.empty())
        _rb->AddForce({0, _buoyancyForce * Engine::Time::fixedDeltaTime()}, Engine::ForceMode2D::Force);
    const float line = transform()->position().y + _buoyancyLine;
    // Runs from the back, because an erase shifts only the entries already visited.
    for (std::size_t i = _touchedParticles.size(); i-- > 0;) {
        Engine::Collider2D* particle = _touchedParticles[i].Get();
        // The drop was destroyed while remembered, so there is no collision left to restore.
        if (!particle) {
            _touchedParticles.erase(_touchedParticles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (particle->transform()->position().y > line) continue;
        // The drop has sunk to the line, so it becomes solid to the rock again before it is
        // forgotten.
        if (_collider && particle->isActiveAndEnabled()) Engine::Physics2D::IgnoreCollision(*_collider, *particle, false);
        _touchedParticles.erase(_touchedParticles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FluidsRock::LateUpdate() {
    if (!_spriteTransform) return;
    const Engine::Vector3 position = transform()->position();
    const Engine::Quaternion rotation = transform()->rotation();
    // Out of the water the picture sticks to the body. It is no longer a child after Start, so it
    // must be moved by hand each frame.
    if (_touchedParticles.empty()) {
        _spriteTransform->SetPosition(position);
        _spriteTransform->SetRotation(rotation);
        return;
    }
    const float t = Clamp01(Engine::Time::deltaTime() * _spriteFollowSpeed);
    const Engine::Vector3 from = _spriteTransform->position();
    _spriteTransform->SetPosition(from + (position - from) * t);
    // Angles wrap at 180, so a plain difference can go the long way: from 170 to -170 it is -340,
    // which the remainder turns into 20.
    const float fromTurn = TurnOf(_spriteTransform->rotation());
    // The short way round.
    const float delta = std::remainder(TurnOf(rotation) - fromTurn, 360.0f);
    _spriteTransform->SetRotation(Engine::Quaternion::Euler(0, 0, fromTurn + delta * t));
}

// The picture hangs beside the rock after Start, so switching the rock on, off or destroying it
// has to be passed on by hand here and in the two methods below.
void FluidsRock::OnEnable() {
    if (_spriteTransform) _spriteTransform->gameObject()->SetActive(true);
}

void FluidsRock::OnDisable() {
    if (_spriteTransform) _spriteTransform->gameObject()->SetActive(false);
}

void FluidsRock::OnDestroy() {
    if (_spriteTransform) Engine::Destroy(_spriteTransform->gameObject());
}

// ---- water

void FluidSpawner::Start() {
    if (!_spawnZone || !_particle) return;
    // The box's size is local, so the scale is applied to get world units. Both are read before
    // the zone is switched off.
    const Engine::Vector3 scale = _spawnZone->transform()->lossyScale();
    const Engine::Vector2 size = _spawnZone->size();
    const float width = size.x * std::abs(scale.x), height = size.y * std::abs(scale.y);
    _spawnZone->gameObject()->SetActive(false);
    const Engine::Vector3 at = transform()->position();
    for (int i = 0; i < _particlesToSpawn; ++i) {
        // Drawn over twice the box and halved when placed: a width of 2 gives -2 to 2 here, so an
        // offset of -1 to 1.
        const float a = Engine::Random::Range(-width, width);
        const float b = Engine::Random::Range(-height, height);
        Engine::GameObject* drop = Engine::Instantiate(_particle, transform());
        if (!drop) return;
        drop->transform()->SetPosition({at.x + 0.5f * a, at.y + 0.5f * b, at.z});
        drop->SetActive(true);
        if (_parentLevel) _parentLevel->AddSpawnedParticle(drop->GetComponent<FluidParticle>());
    }
}

bool FluidParticle::IsMoving() const {
    if (!_rb) return false;
    const Engine::Vector2 v = _rb->velocity();
    return v.x * v.x + v.y * v.y >= _speedToConsiderMoving * _speedToConsiderMoving;
}

void FluidsKillTrigger::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Going through the body lets a side sensor stand for the figure as well. Several parts may
    // each start a wait, but Die acts once.
    Engine::Rigidbody2D* body = other.attachedRigidbody();
    FluidsCharacter* character = body ? body->GetComponent<FluidsCharacter>() : nullptr;
    if (!character) return;
    Engine::Ref<FluidsCharacter> ref(character);
    // The figure and delay are passed as parameters because the coroutine keeps its own copies of
    // them. Captures would live in the lambda object, which is gone before the wait ends.
    StartRoutine([](Engine::Ref<FluidsCharacter> who, float delay) -> Engine::Routine {
        co_await Engine::WaitSeconds(delay);
        if (who) who->Die(false);
    }(ref, _killDelay));
}

std::string FluidsCharacterAudio::PlayFootstepClip() {
    // An empty list has no index to draw, so it is answered before the draw.
    if (_footstepSounds.empty()) return {};
    return _footstepSounds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_footstepSounds.size())))];
}

// ---- the water's blur

namespace {
// The list is made on first use and holds plain pointers. Awake adds and OnDestroy removes; an
// effect left in it would have AnyOn read a dead object.
std::vector<const FluidBlurEffect*>& Effects() {
    static std::vector<const FluidBlurEffect*> effects;
    return effects;
}
}  // namespace

void FluidBlurEffect::Awake() {
    _material = _blurShader + " material";
    Effects().push_back(this);
}

void FluidBlurEffect::OnDestroy() {
    _material.clear();
    std::erase(Effects(), this);
}

std::vector<float> FluidBlurEffect::PassOffsets() const {
    std::vector<float> offsets{1.0f};
    // With 5 iterations and an extend of 0.5 the list is 1, 0.5, 1, 1.5, 2, 2.5. Zero iterations
    // leave just the first 1.
    for (int i = 0; i < _blurIterations; ++i) offsets.push_back(_blurExtend * static_cast<float>(i) + 0.5f);
    return offsets;
}

bool FluidBlurEffect::AnyOn() {
    return std::any_of(Effects().begin(), Effects().end(),
                       [](const FluidBlurEffect* e) { return e->isActiveAndEnabled(); });
}

}  // namespace Logic
