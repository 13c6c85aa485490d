/*
 * Turns the physics of a bowling lane into play: grip that depends on oil, sideways forces on the
 * ball, contact sounds, end-of-lane events and resets of ball, pins and bar. The free functions
 * near the top hold the rules, and the behaviours below them use several of these. The two force
 * behaviours push the ball in FixedUpdate, while contacts go through HandleContact, which raises a
 * shared event before it picks a sound by the other object's name. The ball's touch flags keep
 * one-off sounds from repeating until ResetToPosition clears them. The triggers report the ball
 * through GameEvents.
 */
#include "Games/Bowling/Lane.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Engine/Render3D/MeshRenderer.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/GameEvents.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/LaneMath.h"

namespace Bowling {

namespace {

// Null when there is no game manager or it has no sound manager, so callers test the result before
// playing anything.
SoundManager* Sounds() {
    GameManager* manager = GameManager::sharedManager();
    return manager ? manager->soundManager.Get() : nullptr;
}

// An impact at speed 5 gives 0.5. There is no upper limit here, so a speed above 10 gives more
// than 1.
float Loudness(const Engine::Collision& collision) {
    return collision.relativeVelocity.Magnitude() / 10;
}

// Returns a reference, so the empty fallback is static: a local string would be gone by the time
// the caller read it.
const std::string& OtherName(const Engine::Collision& collision) {
    static const std::string none;
    const Engine::GameObject* other = collision.gameObject();
    return other ? other->name() : none;
}

}  // namespace

// Oil of 60 gives (60 - 20) / 80 = 0.5, and anything above 100 counts as 100.
float OilFactor(float oil) {
    if (oil < 20) return 0;
    return Engine::Mathf::Clamp01((std::min(oil, 100.f) - 20) / 80);
}

// Overwrites three values of the lane material from the two end points, which stay unchanged.
// Since it does not start from the lane's current values, repeated calls do not add up.
void SetLaneGrip(Engine::PhysicMaterial& lane, const Engine::PhysicMaterial& dry,
                 const Engine::PhysicMaterial& oiled, float oil) {
    const float t = OilFactor(oil);
    lane.dynamicFriction = dry.dynamicFriction + t * (oiled.dynamicFriction - dry.dynamicFriction);
    lane.staticFriction = dry.staticFriction + t * (oiled.staticFriction - dry.staticFriction);
    lane.bounciness = dry.bounciness + t * (oiled.bounciness - dry.bounciness);
}

bool HasBowlFallen(Engine::Vector3 position, Engine::Vector3 up, Engine::Vector3 spot) {
    // A dot product of 0.95 is a tilt of about 18 degrees. The absolute value makes a pin standing
    // on its head pass this test, leaving the other two to decide.
    if (std::fabs(Engine::Vector3::Dot(up, {0, 1, 0})) <= 0.95f) return true;
    if (Engine::Vector3::Distance(position, spot) > 0.3f) return true;
    // Height has its own, much tighter limit: a pin raised by 0.03 is within the 0.3 distance but
    // still counts as down.
    return std::fabs(position.y - spot.y) > 0.02f;
}

// Group entries are pin numbers from 1, while the down list holds indices from 0, hence the pin -
// 1. Striking pin 2 with indices 3 and 4 down removes pins 4 and 5 from its group of six, which
// leaves 4.
int32_t StandingInCrashGroup(int32_t struckPin, const std::vector<int32_t>& down) {
    // The empty first entry lets the pin number index the table directly.
    static const std::vector<int32_t> groups[] = {
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {2, 4, 5, 7, 8, 9},
        {3, 5, 6, 8, 9, 10},
        {4, 7, 8},
        {5, 8, 9},
        {6, 9, 10},
    };
    if (struckPin < 1 || struckPin > 6) return 0;
    int32_t standing = 0;
    for (int32_t pin : groups[struckPin])
        if (std::find(down.begin(), down.end(), pin - 1) == down.end()) ++standing;
    return standing;
}

// The limits are inclusive: 4 gives BallWith2To5Bowls and 5 gives BallWith5To7Bowls. A struck pin
// without a group arrives as 0 and gets the first sound.
NativeBowlingSound CrashSound(int32_t standingInGroup) {
    if (standingInGroup <= 1) return NativeBowlingSound::BallWith0To2Bowls;
    if (standingInGroup <= 4) return NativeBowlingSound::BallWith2To5Bowls;
    if (standingInGroup <= 7) return NativeBowlingSound::BallWith5To7Bowls;
    return NativeBowlingSound::BallWithLotsOfBowls;
}

// The prefix may stand anywhere in the name, and reading stops at the first character that is not
// a digit, so "Bowl_10 x" gives 10. No digits gives 0.
int32_t PinNumber(const std::string& name) {
    const std::size_t at = name.find(LaneNames::PIN_PREFIX);
    if (at == std::string::npos) return 0;
    int32_t number = 0;
    for (std::size_t i = at + std::string(LaneNames::PIN_PREFIX).size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') break;
        number = number * 10 + (name[i] - '0');
        // Giving up past 1000 also keeps a long run of digits from overflowing the integer.
        if (number > 1000) return 0;
    }
    return number;
}

bool IsBallName(const std::string& name) {
    return name == LaneNames::BALL || name == LaneNames::BALL_ALIAS;
}

// ---- curl and push

Engine::Vector3 CurlEffect::Force(Engine::Vector3 position, Engine::Vector3 velocity,
                                  Engine::Vector3 angularVelocity, float oil) {
    // With the default radius the ball's centre may be at most 0.064 high, so a ball in the air
    // gets no curl.
    if (position.y > ballRadius * 0.5f + 0.01f || velocity.Magnitude() <= 0) return {};
    const float t = OilFactor(oil);
    // The field is recomputed on each call that gets this far, so a value set from outside does
    // not last. With the defaults, oil of 60 gives 15 + 0.5 * (5 - 15) = 10, and a spin of 2 then
    // gives a force of 20.
    maxCurlForce = maxCurlForce_20oil + t * (maxCurlForce_100oil - maxCurlForce_20oil);
    const float size = maxCurlForce * std::fabs(angularVelocity.y);
    // The sign of the spin about the vertical axis picks the side: positive pushes toward +x,
    // negative toward -x.
    if (angularVelocity.y > 0) return {size, 0, 0};
    if (angularVelocity.y < 0) return {-size, 0, 0};
    return {};
}

void CurlEffect::FixedUpdate() {
    Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    if (!body || body->isKinematic()) return;
    const GameManager* manager = GameManager::sharedManager();
    // Without a manager the oil counts as 0, which gives the strongest curl.
    const Engine::Vector3 force =
        Force(transform()->position(), body->velocity(), body->angularVelocity(), manager ? manager->oil : 0);
    if (force.x != 0) body->AddForce(force, Engine::ForceMode::Force);
}

Engine::Vector3 LaneCurvatureEffect::Force(Engine::Vector3 position, Engine::Vector3 velocity) const {
    // A dead band of 0.05 on both sides of the centre line leaves a straight ball alone.
    if (std::fabs(position.x) <= 0.05f) return {};
    if (position.y > ballRadius * 0.5f + 0.05f || velocity.Magnitude() <= 0) return {};
    // The push grows with the distance from the centre and reaches maxForce at half the lane's
    // width. With the defaults, x = 0.265 gives half of it, 0.0375.
    const float size = maxForce * std::fabs(position.x / (laneWidth / 2));
    return {position.x > 0 ? size : -size, 0, 0};
}

void LaneCurvatureEffect::FixedUpdate() {
    Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    if (!body || body->isKinematic()) return;
    const Engine::Vector3 force = Force(transform()->position(), body->velocity());
    if (force.x != 0) body->AddForce(force, Engine::ForceMode::Force);
}

// ---- the ball

void BowlingBall::Awake() {
    // Three indices are stored per ball, in the order body, holes, fresnel. changeColorBall relies
    // on this order, so draws must not be moved or skipped, not even for an empty collection: the
    // max keeps the range at 1 or more for that case.
    _randomColorsList.clear();
    const auto draw = [](std::size_t count) {
        return VedErireAdapter::GetRandomNumber(0, static_cast<int32_t>(std::max<std::size_t>(count, 1)));
    };
    for (int32_t i = 0; i < _randomColorsToGenerate; ++i) {
        _randomColorsList.push_back(draw(colorCollection.size()));
        _randomColorsList.push_back(draw(holesColorCollection.size()));
        _randomColorsList.push_back(draw(fresnelColorCollection.size()));
    }
}

void BowlingBall::changeColorBall(int32_t frame, int32_t ball) {
    // A frame takes six entries, three per ball. Frame 2, ball 2 starts at 6 * 1 + 3 = 9 and reads
    // 9, 10 and 11. The default 24 rounds of drawing give 72 entries, enough for 12 frames.
    const std::size_t k = static_cast<std::size_t>(std::max(0, 6 * (frame - 1) + (ball == 2 ? 3 : 0)));
    if (k + 2 >= _randomColorsList.size()) {
        Engine::Debug::LogWarning("BowlingBall: no colours drawn for frame " + std::to_string(frame));
        return;
    }
    // An index outside its collection keeps the present colour, so empty collections do no harm.
    const auto pick = [](const std::vector<Engine::Color>& colours, int32_t index, Engine::Color fallback) {
        return index >= 0 && static_cast<std::size_t>(index) < colours.size() ? colours[static_cast<std::size_t>(index)]
                                                                               : fallback;
    };
    if (Engine::MeshRenderer* renderer = body.Get())
        renderer->color = pick(colorCollection, _randomColorsList[k], renderer->color);
    holesColor = pick(holesColorCollection, _randomColorsList[k + 1], holesColor);
    // The impact effect takes the colour of the holes; ShowCollisionEffect reads it later.
    fxColor = holesColor;
    fresnelColor = pick(fresnelColorCollection, _randomColorsList[k + 2], fresnelColor);
}

void BowlingBall::StopRollingLoops() {
    if (SoundManager* sounds = Sounds()) {
        sounds->StopBallRollingOnFloor();
        sounds->StopBallRollingOnGutter();
    }
}

void BowlingBall::OnCollisionEnter(const Engine::Collision& collision) {
    HandleContact(collision);
}

void BowlingBall::HandleContact(const Engine::Collision& collision) {
    // Raised before anything else, so listeners hear of contacts that make no sound here too.
    GameEvents::SoundProduced().Invoke(gameObject(), collision);
    const float loudness = Loudness(collision);
    const std::string& other = OtherName(collision);
    SoundManager* sounds = Sounds();
    if (other == LaneNames::LANE_FLOOR) {
        if (sounds) sounds->PlayNativeSound(NativeBowlingSound::BallHitWithLane, loudness);
        if (!(m_hasTouchedGround && m_hasTouchedGutter)) {
            StopRollingLoops();
            if (sounds) sounds->PlayBallRollingOnFloor();
            m_hasTouchedGround = true;
        }
    } else if (other == LaneNames::GUTTER_FLOOR) {
        if (sounds) sounds->PlayNativeSound(NativeBowlingSound::BallHitWithGutter, loudness);
        if (!m_hasTouchedGutter) {
            // Both loops stop before the new one starts, so the floor loop does not run on under
            // the gutter loop.
            StopRollingLoops();
            if (sounds) sounds->PlayBallRollingOnGutter();
            m_hasTouchedGutter = true;
        }
    } else if (other == LaneNames::BACK_WALL || other == LaneNames::PIT) {
        StopRollingLoops();
        // The wall, the pit and BallReachedEnd share this flag, so whichever comes first plays the
        // fall and the others stay silent.
        if (!m_hasFallentoPitch) {
            m_hasFallentoPitch = true;
            if (sounds) sounds->PlayBallSound(BallSound::BallFallsToPitch, loudness);
        }
    } else if (const int32_t pin = PinNumber(other); pin > 0) {
        StopRollingLoops();
        CrashWith(pin, loudness);
        if (!fxDone) ShowCollisionEffect(collision);
    }
}

// The first pin struck decides the sound; later pins return at once until the ball is reset.
void BowlingBall::CrashWith(int32_t pin, float loudness) {
    if (m_hasTouchedABowl) return;
    m_hasTouchedABowl = true;
    const GameManager* manager = GameManager::sharedManager();
    static const std::vector<int32_t> none;
    // Uses the pins down at the start of the turn, so pins this ball has just felled still count
    // as standing. Without a manager the whole group counts.
    const int32_t standing = StandingInCrashGroup(pin, manager ? manager->fallenBowlsIndicesAtTurnStart : none);
    if (SoundManager* sounds = Sounds()) sounds->PlayNativeSound(CrashSound(standing), loudness);
}

void BowlingBall::ShowCollisionEffect(const Engine::Collision& collision) {
    fxDone = true;
    if (!ColisionFX || collision.contacts.empty()) return;
    // The effect goes under the ball's parent rather than the ball itself, so it stays at the
    // contact point while the ball moves on.
    Engine::GameObject* effect = Engine::Instantiate(ColisionFX, transform()->parent());
    effect->transform()->SetPosition(collision.contacts.front().point);
    effect->transform()->SetRotation(Engine::Quaternion::Identity());
    for (Engine::MeshRenderer* renderer : effect->GetComponentsInChildren<Engine::MeshRenderer>())
        renderer->color = fxColor;
    Engine::Destroy(effect, 3);
}

void BowlingBall::BallReachedEnd() {
    StopRollingLoops();
    if (m_hasFallentoPitch) return;
    m_hasFallentoPitch = true;
    // No collision is at hand to measure, so the loudness is fixed at what an impact of speed 5
    // would give.
    if (SoundManager* sounds = Sounds()) sounds->PlayBallSound(BallSound::BallFallsToPitch, 0.5f);
}

// Moves the transform and clears the touch flags so that the next throw sounds again. The
// rigidbody's velocity and kinematic state are not changed here.
void BowlingBall::ResetToPosition(Engine::Vector3 position) {
    transform()->SetPosition(position);
    transform()->SetRotation(Engine::Quaternion::Identity());
    m_hasTouchedGround = m_hasTouchedGutter = m_hasTouchedABowl = m_hasFallentoPitch = false;
    StopRollingLoops();
}

// ---- the pins

void Bowl::OnCollisionEnter(const Engine::Collision& collision) {
    HandleContact(collision);
}

void Bowl::HandleContact(const Engine::Collision& collision) {
    GameEvents::SoundProduced().Invoke(gameObject(), collision);
    const float loudness = Loudness(collision);
    const std::string& other = OtherName(collision);
    SoundManager* sounds = Sounds();
    if (!sounds) return;
    if (other.find("Bowl") != std::string::npos)
        sounds->PlaySound(SFXSound::BowlWithBowl1, loudness);
    else if (other == LaneNames::LANE_FLOOR) {
        // Drops contacts at a speed of 0.5 or less, so a pin settling on the floor stays quiet.
        if (loudness > 0.05f) sounds->PlaySound(SFXSound::BowlWithFloor, loudness);
    } else if (IsBallName(other))
        sounds->PlayBallSound(BallSound::BallHitWithBowl, loudness);
}

void Bowl::ResetToPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation) {
    gameObject()->SetActive(true);
    Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    // Kinematic during the move, so physics does not push the pin while it is being placed; LetGo
    // undoes this.
    if (body) body->SetIsKinematic(true);
    transform()->SetPosition(position);
    transform()->SetRotation(rotation);
    if (body) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Stopping first leaves one pending release when a pin is reset twice in quick succession.
    StopRoutine("LetGo");
    StartRoutine("LetGo", LetGo());
}

Engine::Routine Bowl::LetGo() {
    co_await Engine::NextFrame{};
    if (Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>()) {
        body->SetIsKinematic(false);
        // Still on its spot: it rests until the ball or another pin touches it.
        body->Sleep();
    }
}

// ---- the end of the lane

void EndOfLane::OnTriggerEnter(Engine::Collider& other) {
    if (!IsBallName(other.gameObject()->name())) return;
    // Set before the event, so listeners can already read the result of this throw. Either side
    // counts: x = -0.7 is a gutter ball, x = 0.5 is not.
    wasLastThrowGutterBall = std::fabs(other.transform()->position().x) > GUTTER_X;
    GameEvents::BallReachedEndOfLane().Invoke();
}

void ApproachingEndOfLane::OnTriggerEnter(Engine::Collider& other) {
    if (IsBallName(other.gameObject()->name())) GameEvents::BallApproachingEndOfLane().Invoke();
}

void BowlGuardScript::OnTriggerEnter(Engine::Collider& other) {
    if (!IsBallName(other.gameObject()->name())) return;
    // Local zero is the raised position. A ball entering again lifts the bar and restarts the
    // wait.
    if (Engine::GameObject* b = bar.Get()) b->transform()->SetLocalPosition({});
    StopRoutine("Lower");
    StartRoutine("Lower", LowerLater());
}

// Only arms the movement after the wait; Update carries it out.
Engine::Routine BowlGuardScript::LowerLater() {
    co_await Engine::WaitSeconds(0.5f);
    m_progress = 0;
    m_lowering = true;
}

void BowlGuardScript::Update() {
    Engine::GameObject* b = bar.Get();
    if (!m_lowering || !b) return;
    const Engine::Vector3 lowered = transform()->position() + Engine::Vector3{0, -yDist, 0};
    // Despite its name, lerpSpeed acts as a duration: progress takes that many seconds to go from
    // 0 to 1, so a larger value is slower. It must not be 0.
    m_progress = Engine::Mathf::Clamp01(m_progress + Engine::Time::deltaTime() / lerpSpeed);
    b->transform()->SetPosition(transform()->position() + Engine::Vector3{0, -yDist, 0} * LaneMath::SmoothStep01(m_progress));
    // Movement ends within 0.1 of the target, so the bar can rest slightly above it. With yDist 1
    // that happens at a progress of about 0.8.
    if (Engine::Vector3::Distance(b->transform()->position(), lowered) < 0.1f) m_lowering = false;
}

void BowlGuardScript::resetPosition() {
    // The pending wait must go too, or it would lower the bar again after the reset.
    StopRoutine("Lower");
    m_lowering = false;
    m_progress = 0;
    if (Engine::GameObject* b = bar.Get()) b->transform()->SetLocalPosition({});
}

}  // namespace Bowling
