/*
 * Draws the aiming guides: a circle cast from the cue ball finds the first thing the shot would
 * touch, and a pair of lines, a ghost ball and a guide on the struck ball show the result.
 * PEPrediction::UpdatePrediction drives this: it casts, has ManejaLineasBolas switch on the guide
 * whose collider belongs to the struck ball, then hands that guide the hit so it can draw itself.
 * Both classes skip updates while disabled, so SetEnable has to come first; PEPrediction's update
 * can also be forced, which yields the direction and tocaBola without drawing the path.
 */
#include "Games/Pool/PEPrediction.h"

#include <cmath>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PoolLayers.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {
namespace {

Engine::Vector2 Flat(Engine::Vector3 v) {
    return {v.x, v.y};
}

Engine::LineRenderer* Line(Engine::Transform* parent, const char* name, float width, Engine::Color color) {
    auto* go = Engine::GameObject::Create(name, parent);
    auto* line = go->AddComponent<Engine::LineRenderer>();
    line->startWidth = line->endWidth = width;
    line->SetStartColor(color);
    line->SetEndColor(color);
    line->SetSortingOrder(2);
    return line;
}

void SetLine(Engine::LineRenderer* line, Engine::Vector2 a, Engine::Vector2 b) {
    if (line) line->SetPositions({{a.x, a.y, 0}, {b.x, b.y, 0}});
}

bool GuidesOn() {
    return Engine::Preferences::GetInt(PoolPreferences::GUIDES, PoolPreferences::SWITCH_DEFAULT) == 1;
}

}  // namespace

// A vector of exactly zero counts as no point. Callers skip SetLine on false, so the lines keep
// the positions they had before.
bool UsableLine(Engine::Vector2 a, Engine::Vector2 b) {
    for (float c : {a.x, a.y, b.x, b.y})
        if (c > 100) return false;
    return !(a == Engine::Vector2{} || b == Engine::Vector2{});
}

void LineaTrayectoria::Awake() {
    if (!_direction) _direction = Line(transform(), "Direction", WIDTH_START, {1, 1, 1, 0.8f});
    if (!_normal) _normal = Line(transform(), "Normal", WIDTH_END, {1, 1, 1, 0.5f});
    if (ballCollider) _radius = ballCollider->radius();
    _direction->SetEnabled(false);
    _normal->SetEnabled(false);
}

// ManejaLineasBolas calls this for each guide on every aim update, so an unchanged state has to
// return cheaply.
void LineaTrayectoria::SetEnable(bool e) {
    if (e == _enable) return;
    if (!GuidesOn()) {
        if (_direction) _direction->SetEnabled(false);
        if (_normal) _normal->SetEnabled(false);
        return;
    }
    // The renderers go on for either value of e. When turning off, it is the position count of 0
    // below that leaves nothing to draw, and the next SetLine supplies both points again.
    if (_direction) _direction->SetEnabled(true);
    if (_normal) _normal->SetEnabled(true);
    _enable = e;
    if (!e) {
        if (_direction) _direction->SetPositionCount(0);
        if (_normal) _normal->SetPositionCount(0);
    }
}

void LineaTrayectoria::UpdatePrediction(float /*angle*/, const Engine::RaycastHit2D& hit) {
    if (!_enable || !ballCollider) return;
    _radius = ballCollider->radius();
    const Engine::Vector2 centre = Flat(ballCollider->transform()->position());
    // Runs from the contact point to this ball's centre, the way the blow pushes it, so its length
    // is about one radius.
    const Engine::Vector2 d = centre - hit.point;
    // Only whether something lies ahead matters here; where the cast lands is not used for the
    // line.
    const Engine::RaycastHit2D next =
        Engine::Physics2D::CircleCast(centre, _radius, d, PEPrediction::CAST_LENGTH, ~ignoreLayer);
    if (!next) return;
    const float length = d.Magnitude();
    const Engine::Vector2 unit = length > 1e-6f ? d / length : Engine::Vector2{};
    // d is not normalised here, so the start offset is about 1.5 times the radius squared, while
    // the end is one unit from the centre. With a radius of 0.5 and d = (0.5, 0), the line runs
    // from 0.375 to 1 to the right of the centre.
    const Engine::Vector2 a = centre + d * _radius * 1.5f;
    const Engine::Vector2 b = centre + unit;
    if (!UsableLine(a, b)) return;
    SetLine(_direction.Get(), a, b);
    SetLine(_normal.Get(), a, b);
}

void PEPrediction::Awake() {
    if (!_direction) _direction = Line(transform(), "Direction", PATH_WIDTH, {1, 1, 1, 0.6f});
    if (!_normal) _normal = Line(transform(), "Normal", NORMAL_WIDTH, {1, 1, 1, 0.9f});
    if (!_ghostBall) _ghostBall = Engine::GameObject::Create("Ghost", transform());
    if (ballCollider) _radius = ballCollider->radius();
    SetEnable(false);
}

void PEPrediction::Update() {
    // The ghost turns while it shows.
    if (!_enable || !_ghostBall) return;
    // Turns 90 degrees a second and wraps at 180, so 179 plus a step of 2 gives 1.
    m_ghostSpin = std::fmod(m_ghostSpin + 90 * Engine::Time::deltaTime(), 180.0f);
    _ghostBall->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, m_ghostSpin));
}

// There is no early return for an unchanged state: _enable starts false, and Awake relies on
// SetEnable(false) to hide the parts it has just made.
void PEPrediction::SetEnable(bool e) {
    _enable = e;
    if (_direction) _direction->SetEnabled(e);
    if (_normal) _normal->SetEnabled(e);
    if (_ghostBall) _ghostBall->SetActive(e);
    if (!e) ManejaLineasBolas(nullptr);
}

Engine::Vector2 PEPrediction::origin() const {
    return ballCollider ? Flat(ballCollider->transform()->position()) : Flat(transform()->position());
}

// A circle of the ball's radius is swept instead of a thin ray, so a ball that would only be
// clipped at its edge still counts as hit. ignoreLayer masks the layers to skip, hence the
// inversion.
Engine::RaycastHit2D PEPrediction::PredictionCast(Engine::Vector2 from, Engine::Vector2 direction) const {
    return Engine::Physics2D::CircleCast(from, _radius, direction, CAST_LENGTH, ~ignoreLayer);
}

Engine::Vector2 PEPrediction::GetShootDirection(Engine::Vector2 worldPoint) const {
    const Engine::Vector2 d = worldPoint - origin();
    const float length = d.Magnitude();
    // A point on top of the ball gives no direction, so straight up is used instead of dividing by
    // zero.
    return length > 1e-6f ? d / length : Engine::Vector2{0, 1};
}

// Angles count anticlockwise from +y: 0 gives (0, 1) and 90 gives (-1, 0). The point lies one unit
// from the origin, and the other overload turns it back into the same direction.
Engine::Vector2 PEPrediction::UpdatePrediction(float angle, bool force) {
    const float z = angle * 0.017453292f;
    return UpdatePrediction(origin() + Engine::Vector2{-std::sin(z), std::cos(z)}, angle, force);
}

Engine::Vector2 PEPrediction::UpdatePrediction(Engine::Vector2 worldPoint, float angle, bool force) {
    if (!_enable && !force) return {0, 1};
    if (ballCollider) _radius = ballCollider->radius();
    const Engine::Vector2 from = origin();
    const Engine::Vector2 dir = GetShootDirection(worldPoint);
    const Engine::RaycastHit2D hit = PredictionCast(from, dir);
    tocaBola = false;
    // With no hit, the lines, ghost and ball guides stay as last drawn; only tocaBola has been
    // cleared.
    if (!hit) return {0, 1};
    Engine::GameObject* other = hit.collider->gameObject();
    Engine::Debug::Log("===============================> UpdatePredictionElements " + other->name());
    if (other->CompareTag(PoolLayers::BALL_TAG)) {
        Engine::Debug::Log("===============================> UpdatePredictionElements COMPARE TAG BALL " +
                           other->name());
        const auto* ball = other->GetComponent<PEBall>();
        tocaBola = true;
        // Has to precede the loop below, because a guide that is still off ignores its update. A
        // tagged object without a PEBall passes null, which turns all guides off while tocaBola
        // stays true.
        ManejaLineasBolas(ball);
        if (ball)
            for (const auto& line : lineasBolas)
                if (line && line->ballCollider && line->ballCollider->gameObject() == other)
                    line->UpdatePrediction(angle, hit);
    } else {
        ManejaLineasBolas(nullptr);
    }
    if (_enable) {
        // The cue ball's centre at the moment of touch, one radius back from the surface. From (0,
        // 0) going up with radius 0.5, a hit at (0, 3) with normal (0, -1) puts the ghost at (0,
        // 2.5), and the path runs from y 0.75 to 1.75, clear of both balls.
        const Engine::Vector2 contact = hit.point + hit.normal * _radius;
        const Engine::Vector2 a = from + dir * _radius * 1.5f;
        const Engine::Vector2 b = contact - dir * _radius * 1.5f;
        SetGhostPosition({contact.x, contact.y, 0});
        if (UsableLine(a, b)) {
            SetLine(_direction.Get(), a, b);
            SetLine(_normal.Get(), a, b);
        }
    }
    return dir;
}

void PEPrediction::ManejaLineasBolas(const PEBall* ball) {
    for (const auto& line : lineasBolas) {
        if (!line) continue;
        const bool struck =
            ball && line->ballCollider && line->ballCollider->gameObject() == ball->gameObject();
        line->SetEnable(struck);
    }
}

void PEPrediction::SetGhostPosition(Engine::Vector3 position) {
    if (_ghostBall) _ghostBall->transform()->SetPosition(position);
}

Engine::Vector3 PEPrediction::ghostPosition() const {
    return _ghostBall ? _ghostBall->transform()->position() : Engine::Vector3{};
}

}  // namespace Pool
