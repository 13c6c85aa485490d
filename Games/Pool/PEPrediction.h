#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics2D/Physics2D.h"

namespace Engine {
class CircleCollider2D;
class GameObject;
class LineRenderer;
}  // namespace Engine

namespace Pool {

class PEBall;

// An object ball's guide line: where it leaves once the cue ball strikes it.
class LineaTrayectoria : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CircleCollider2D> ballCollider;
    int ignoreLayer = 0;
    Engine::Ref<Engine::LineRenderer> _direction;
    Engine::Ref<Engine::LineRenderer> _normal;

    void Awake() override;
    bool enabledLine() const { return _enable; }
    // Off with the preference "guides" not 1, whatever is asked; turning off empties the lines.
    void SetEnable(bool e);
    // From the cue ball's contact with this ball.
    void UpdatePrediction(float angle, const Engine::RaycastHit2D& hit);

    static constexpr float WIDTH_START = 0.3f;
    static constexpr float WIDTH_END = 0.2f;

private:
    float _radius = 0;
    bool _enable = false;
};

// The cue ball's path to its first contact, the ghost ball where it will touch, and the guide
// line of the object ball it will hit.
class PEPrediction : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CircleCollider2D> ballCollider;
    // Layers the casts pass through (the cue ball's own and the spares').
    int ignoreLayer = 0;
    Engine::Ref<Engine::LineRenderer> _direction;
    Engine::Ref<Engine::LineRenderer> _normal;
    Engine::Ref<Engine::GameObject> _ghostBall;
    // Every object ball's guide line.
    std::vector<Engine::Ref<LineaTrayectoria>> lineasBolas;
    bool tocaBola = false;

    static constexpr float CAST_LENGTH = 100;
    static constexpr float PATH_WIDTH = 0.3f;
    static constexpr float NORMAL_WIDTH = 0.04f;

    void Awake() override;
    void Update() override;

    bool enabledPrediction() const { return _enable; }
    void SetEnable(bool e);
    // The cast along the angle; draws the path and ghost when shown (or forced). Answers the
    // direction, (0, 1) when nothing is hit or nothing is shown.
    Engine::Vector2 UpdatePrediction(float angle, bool force);
    Engine::Vector2 UpdatePrediction(Engine::Vector2 worldPoint, float angle, bool force);
    Engine::RaycastHit2D PredictionCast(Engine::Vector2 origin, Engine::Vector2 direction) const;
    // The unit vector from the cue ball to the point.
    Engine::Vector2 GetShootDirection(Engine::Vector2 worldPoint) const;
    // Only the struck ball's line on; none for nothing.
    void ManejaLineasBolas(const PEBall* ball);
    void SetGhostPosition(Engine::Vector3 position);
    Engine::Vector3 ghostPosition() const;
    // The cue ball's centre.
    Engine::Vector2 origin() const;

private:
    float _radius = 0;
    bool _enable = false;
    float m_ghostSpin = 0;
};

// Both points of a guide or path, unless one is out of the table's reach or zero.
bool UsableLine(Engine::Vector2 a, Engine::Vector2 b);

}  // namespace Pool
