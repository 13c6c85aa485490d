#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Games/Pool/PoolRules.h"

namespace Pool {

class PEBall;
class PEGameHud;

// Where a ball is made: its number and its place within the rack.
struct BallTemplate {
    int number = 1;
    Engine::Vector2 place;
};

// The size of the balls and what they are made of; the table's assets in a drawn scene.
struct BallMaterial {
    float radius = 0.3f;
    float mass = 1;
    float drag = 1.6f;
    float angularDrag = 2;
    Engine::PhysicsMaterial2D surface{0.2f, 0.9f};
    // Balls are drawn as numbered discs.
    bool drawn = false;
};

// Makes a ball object: circle collider, tag "Ball", layer by kind; a body only when asked.
PEBall* MakeBall(const BallMaterial& material, int number, Engine::Transform* parent, bool withBody);

// One of the six pockets: a trigger that takes solid balls in and tells the controller.
class PEPocket : public Engine::Behaviour, public Engine::ContactCallbacks2D {
public:
    // Raised with the pocket and the ball as it drops in.
    Engine::Event<PEPocket*, PEBall*> pottedBall;
    // The pocket's place in the rotating list (set by the pocket labels).
    int index = 0;

    // Highlight colours of the pockets at list index 5 and 4; the others never light up.
    Engine::Color bigBlind{1, 0.84f, 0, 0};
    Engine::Color smallBlind{0.75f, 0.75f, 0.75f, 0};
    // The highlight as drawn: its colour and alpha.
    Engine::Color lineColor{1, 1, 1, 0};

    bool show() const { return _show; }
    // Shown: the highlight appears (index 4 and 5 only); hidden: it fades away.
    void SetShow(bool show);
    void Appear();
    void Disappear(bool animate);
    Engine::Color ColorForIndex(int idx) const;
    static constexpr float LINE_FADE = 0.2f;
    // Balls that dropped in here.
    int potted = 0;
    // Raised for every ball dropping in; the tutorial listens for "POCKET".
    std::function<void()> onPotted;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    bool _show = false;
    Engine::Tween m_lineTween;
};

// The rack: the eight object balls, moved as a whole by the match's first two draws.
class PEBalls : public Engine::Behaviour {
public:
    // The farthest the rack may move from where it woke.
    float radius = 0.5f;
    std::vector<BallTemplate> balls;
    BallMaterial material;

    void Awake() override;
    // Clears, makes and places the rack again (two draws).
    void Restart();
    void ClearBalls();
    void CreateBalls();
    void RandomizePosition();
    // Every ball object, cue balls included, is removed at the end of a match.
    void QuitarBolas();

    // Object balls still on the table (not potted, not fading).
    int count() const;
    PEBall* GetBall(int i) const;
    const std::vector<Engine::Ref<PEBall>>& InstantiateBalls() const { return _instantiateBalls; }
    Engine::Vector3 startPosition() const { return _startPosition; }

private:
    Engine::Vector3 _startPosition;
    bool m_started = false;
    std::vector<Engine::Ref<PEBall>> _instantiateBalls;
};

// The spare cue balls waiting in their row, and the cue ball in play made from the same template.
class PELives : public Engine::Behaviour {
public:
    BallMaterial material;
    // Told when a cue ball leaves the table.
    Engine::Ref<PEGameHud> hud;
    float scale = 1;
    float offset = 1.2f;
    int count = SPARE_COUNT_DEFAULT;
    // Resting places of the first and second spare; the spare row's own places when unset.
    std::optional<Engine::Vector3> pos3, pos2;
    // A third resting place, never used.
    std::optional<Engine::Vector3> pos1;
    // The extra-ball picture, hidden whenever the spares are made.
    Engine::Ref<Engine::GameObject> bolaExtra;
    // An exit point kept with the table, never used (the first ball rolls in from the controller's).
    std::optional<Engine::Vector3> salidaReal;

    static constexpr int SPARE_COUNT_DEFAULT = 2;

    int Count() const { return static_cast<int>(_lives.size()); }
    PEBall* Item(int i) const;
    void RemoveAt(int i);
    void ClearLives();
    void CreateLives();
    void Restart();
    // A spare: a trigger in the row, below the container.
    PEBall* CreateLive(int idx, float s, float o);
    // The cue ball in play, solid, at the position; not in the spare list.
    PEBall* CueBall(Engine::Vector3 position);

    void Start() override;

private:
    std::vector<Engine::Ref<PEBall>> _lives;
};

}  // namespace Pool
