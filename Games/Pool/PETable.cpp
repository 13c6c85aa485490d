/*
 * Builds the balls and runs the scene objects that hold or take them: the pockets, the rack of
 * numbered balls and the row of spare cue balls. MakeBall is the shared factory; the rack asks it
 * for balls with a body, the spares for balls without one. A ball entering a pocket's trigger is
 * announced through the pocket's event and then removed, and the rack's count leaves out balls
 * that are gone or leaving. Both ball groups restart by clearing their list first, because their
 * create methods only append.
 */
#include "Games/Pool/PETable.h"

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEPrediction.h"
#include "Games/Pool/PoolLayers.h"
#include "Games/Pool/PoolRules.h"
#include "Games/Pool/PoolTableView.h"

namespace Pool {

// Number 0 means a cue ball: it gets the cue ball layer and no trajectory line. Both kinds carry
// the same tag, so code that must tell them apart has to use the layer or the number.
PEBall* MakeBall(const BallMaterial& material, int number, Engine::Transform* parent, bool withBody) {
    auto* go = Engine::GameObject::Create(number ? "Ball " + std::to_string(number) : "CueBall", parent);
    go->SetTag(PoolLayers::BALL_TAG);
    go->SetLayer(number ? PoolLayers::Ball() : PoolLayers::CueBall());
    auto* collider = go->AddComponent<Engine::CircleCollider2D>();
    collider->SetRadius(material.radius);
    collider->SetSharedMaterial(material.surface);
    if (withBody) {
        auto* body = go->AddComponent<Engine::Rigidbody2D>();
        body->SetMass(material.mass);
        body->SetDrag(material.drag);
        body->SetAngularDrag(material.angularDrag);
    }
    auto* ball = go->AddComponent<PEBall>();
    ball->SetNumber(number);
    ball->ballRadius = material.radius;
    if (number) {
        auto* line = Engine::GameObject::Create("LineaTrayectoria", go->transform())->AddComponent<LineaTrayectoria>();
        line->ballCollider = collider;
        // With the fallback layers 13 and 14 this mask is 8192 + 16384 = 24576.
        line->ignoreLayer = PoolLayers::AimIgnoreMask();
        ball->lineaTrayectoria = line;
    }
    if (material.drawn) PoolTableView::DrawBall(*ball);
    return ball;
}

void PEPocket::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Waiting spares carry the ball tag too, but they are triggers, so this test passes them over.
    if (!other.gameObject()->CompareTag(PoolLayers::BALL_TAG) || other.isTrigger()) return;
    auto* ball = other.GetComponent<PEBall>();
    // A ball already on its way out may touch the trigger again; without this check it would be
    // counted twice.
    if (!ball || ball->leaving()) return;
    // The counter and onPotted move only while pottedBall has a listener; the ball is removed
    // either way.
    if (pottedBall.Count() > 0) {
        ++potted;
        if (onPotted) onPotted();
        pottedBall.Invoke(this, ball);
    }
    // Removal comes last, so that listeners receive the ball before it starts to leave.
    ball->Remove();
}

void PEPocket::SetShow(bool show) {
    // A repeated call with the same state must not restart the fade.
    if (show == _show) return;
    _show = show;
    if (show)
        Appear();
    else
        Disappear(true);
}

void PEPocket::Appear() {
    if (index != 4 && index != 5) return;
    const Engine::Color c = ColorForIndex(index);
    // The hue changes at once but the alpha is kept, so a highlight caught at 0.4 while fading out
    // climbs from 0.4 instead of blinking.
    lineColor = {c.r, c.g, c.b, lineColor.a};
    // The old tween writes the same alpha, so it has to stop before a new one starts.
    m_lineTween.Kill();
    m_lineTween = Engine::Tween::To(this, [this] { return lineColor.a; }, [this](float a) { lineColor.a = a; }, 1.0f,
                                    LINE_FADE);
}

void PEPocket::Disappear(bool animate) {
    m_lineTween.Kill();
    if (!animate) {
        lineColor = {1, 1, 1, 0};
        return;
    }
    m_lineTween = Engine::Tween::To(this, [this] { return lineColor.a; }, [this](float a) { lineColor.a = a; }, 0.0f,
                                    LINE_FADE);
}

Engine::Color PEPocket::ColorForIndex(int idx) const {
    if (idx == 4) return smallBlind;
    if (idx == 5) return bigBlind;
    return {0, 0, 0, 0};
}

void PEBalls::Awake() {
    _startPosition = transform()->position();
}

void PEBalls::Restart() {
    ClearBalls();
    CreateBalls();
    RandomizePosition();
}

void PEBalls::ClearBalls() {
    for (const Engine::Ref<PEBall>& ball : _instantiateBalls)
        if (ball) Engine::DestroyImmediate(ball->gameObject());
    _instantiateBalls.clear();
}

void PEBalls::CreateBalls() {
    for (const BallTemplate& t : balls) {
        PEBall* ball = MakeBall(material, t.number, transform(), true);
        // Places are local to the rack, so moving the rack's transform later carries the balls
        // along.
        ball->transform()->SetLocalPosition({t.place.x, t.place.y, 0});
        _instantiateBalls.emplace_back(ball);
    }
}

void PEBalls::RandomizePosition() {
    // The match's first two draws: r, then a.
    float r = 0, a = 0;
    if (Kits::MatchPlatform::IsPresent()) {
        // Two separate statements fix the order of the draws; as arguments of one call their order
        // would be unspecified in C++.
        r = VEDErire::ZuvRandom::Range(0.0f, radius);
        a = VEDErire::ZuvRandom::Range(0.0f, 360.0f);
    } else {
        r = Engine::Random::Range(0.0f, radius);
        a = Engine::Random::Range(0.0f, 360.0f);
    }
    const Engine::Vector2 offset = RackOffset(r, a);
    // The offset is added to the position stored in Awake, not to the current one, so repeated
    // restarts never drift beyond the radius.
    transform()->SetPosition(_startPosition + Engine::Vector3(offset.x, offset.y, 0));
}

void PEBalls::QuitarBolas() {
    // The search goes by tag and leaves _instantiateBalls uncleared, so its entries must be tested
    // before use.
    for (Engine::GameObject* ball : Engine::GameObject::FindGameObjectsWithTag(PoolLayers::BALL_TAG))
        Engine::Destroy(ball);
}

int PEBalls::count() const {
    int n = 0;
    for (const Engine::Ref<PEBall>& ball : _instantiateBalls)
        if (ball && !ball->leaving()) ++n;
    return n;
}

PEBall* PEBalls::GetBall(int i) const {
    if (i < 0 || i >= static_cast<int>(_instantiateBalls.size())) return nullptr;
    return _instantiateBalls[static_cast<std::size_t>(i)].Get();
}

PEBall* PELives::Item(int i) const {
    if (i < 0 || i >= Count()) return nullptr;
    return _lives[static_cast<std::size_t>(i)].Get();
}

void PELives::RemoveAt(int i) {
    if (i < 0 || i >= Count()) return;
    // Only the list entry goes; the ball object stays in the scene, and later spares move down one
    // index.
    _lives.erase(_lives.begin() + i);
}

void PELives::ClearLives() {
    for (const Engine::Ref<PEBall>& spare : _lives)
        if (spare) Engine::DestroyImmediate(spare->gameObject());
    _lives.clear();
}

void PELives::CreateLives() {
    for (int i = 0; i < count; ++i) {
        _lives.emplace_back(CreateLive(i, scale, offset));
        _lives.back()->SetWhiteBallAlpha(1);
    }
    if (bolaExtra) bolaExtra->SetActive(false);
    // Note the pairing: pos3 places the first spare and pos2 the second, each only if that spare
    // exists.
    if (pos3 && Count() > 0) _lives[0]->transform()->SetPosition(*pos3);
    if (pos2 && Count() > 1) _lives[1]->transform()->SetPosition(*pos2);
}

void PELives::Restart() {
    ClearLives();
    CreateLives();
}

PEBall* PELives::CreateLive(int idx, float s, float o) {
    PEBall* ball = MakeBall(material, 0, transform(), false);
    ball->transform()->SetLocalScale({s, s, s});
    ball->collider()->SetIsTrigger(true);
    // Each spare sits one scaled diameter times o below the last: with radius 0.3, scale 1 and
    // offset 1.2 the step is 0.72.
    ball->transform()->SetPosition(transform()->position() -
                                   Engine::Vector3(0, 2 * material.radius * s * o * static_cast<float>(idx), 0));
    return ball;
}

PEBall* PELives::CueBall(Engine::Vector3 position) {
    PEBall* ball = CreateLive(0, 1, 0);
    ball->transform()->SetPosition(position);
    // Made solid again, as pockets ignore triggers. The ball is not added to _lives, so ClearLives
    // does not destroy it.
    ball->collider()->SetIsTrigger(false);
    return ball;
}

void PELives::Start() {
    // Spares made by an earlier Restart are kept, along with the count they were made with.
    if (!_lives.empty()) return;
    count = SPARE_COUNT_DEFAULT;
    Restart();
}

}  // namespace Pool
