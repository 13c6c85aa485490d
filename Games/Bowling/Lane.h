#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics3D/Physics.h"
#include "Games/Bowling/SoundManager.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Bowling {

// The names the game finds the lane's objects by.
namespace LaneNames {
constexpr const char* BALL = "Ball";
constexpr const char* BALL_ALIAS = "Sphere";
constexpr const char* PIN_PREFIX = "Bowl_";
constexpr const char* LANE_FLOOR = "CentralLaneFloor";
constexpr const char* GUTTER_FLOOR = "CentralLaneFloorForGutter";
constexpr const char* BACK_WALL = "FinalWall";
constexpr const char* PIT = "BottomBox";
}  // namespace LaneNames

// How far the oil is between the dry (20 % and less) and the fully oiled lane: 0 to 1.
float OilFactor(float oil);
// The lane's surface for this oil, between its two end points.
void SetLaneGrip(Engine::PhysicMaterial& lane, const Engine::PhysicMaterial& dry,
                 const Engine::PhysicMaterial& oiled, float oil);
// The pin-down test: tilted, slid or lifted off its spot.
bool HasBowlFallen(Engine::Vector3 position, Engine::Vector3 up, Engine::Vector3 spot);
// Standing pins in the struck pin's group (pins 1 to 10; down: indices 0 to 9 down at the start
// of the ball), the struck one included; 0 for a back-row pin, which has no group.
int32_t StandingInCrashGroup(int32_t struckPin, const std::vector<int32_t>& down);
NativeBowlingSound CrashSound(int32_t standingInGroup);
// The pin number after "Bowl_", or 0.
int32_t PinNumber(const std::string& name);

// Curls a spinning ball across the lane, harder on a dry lane.
class CurlEffect : public Engine::Behaviour {
public:
    void FixedUpdate() override;
    // The force of one step; none off the lane or at rest.
    Engine::Vector3 Force(Engine::Vector3 position, Engine::Vector3 velocity, Engine::Vector3 angularVelocity,
                          float oil);

    float maxCurlForce_20oil = 15;
    float maxCurlForce_100oil = 5;
    float maxCurlForce = 10;
    float ballRadius = 0.108f;
};

// Pushes a ball off the centre line toward that side's gutter.
class LaneCurvatureEffect : public Engine::Behaviour {
public:
    void FixedUpdate() override;
    Engine::Vector3 Force(Engine::Vector3 position, Engine::Vector3 velocity) const;

    float laneWidth = 1.06f;
    float ballRadius = 0.108f;
    float maxForce = 0.075f;
};

// The ball: its throw flags, its looks for each ball of the match and the sounds of its contacts.
class BowlingBall : public Engine::Behaviour, public Engine::ContactCallbacks {
public:
    // Draws the colour indices (before the match seed is set).
    void Awake() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    // A contact, live or replayed.
    void HandleContact(const Engine::Collision& collision);

    // The looks of ball 1 or 2 of a frame (1-based).
    void changeColorBall(int32_t frame, int32_t ball);
    void BallReachedEnd();
    void ResetToPosition(Engine::Vector3 position);
    bool HasFallenToLateralsOrPitch() const { return m_hasFallentoPitch; }

    bool m_hasTouchedGround = false;
    bool m_hasTouchedGutter = false;
    bool m_hasTouchedABowl = false;
    bool m_hasFallentoPitch = false;
    bool fxDone = false;

    Engine::Template ColisionFX;
    Engine::Color fxColor;
    // The body colours stand in for the ball's textures.
    std::vector<Engine::Color> colorCollection;
    std::vector<Engine::Color> holesColorCollection;
    std::vector<Engine::Color> fresnelColorCollection;
    int32_t _randomColorsToGenerate = 24;
    std::vector<int32_t> _randomColorsList;
    // What the ball is drawn with; its holes and rim are not drawn apart.
    Engine::Ref<Engine::MeshRenderer> body;
    Engine::Color holesColor;
    Engine::Color fresnelColor;

private:
    void StopRollingLoops();
    void CrashWith(int32_t pin, float loudness);
    void ShowCollisionEffect(const Engine::Collision& collision);
};

// A rack pin: its reset to its spot and the sounds of its contacts.
class Bowl : public Engine::Behaviour, public Engine::ContactCallbacks {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void HandleContact(const Engine::Collision& collision);
    // Shown, still, at the spot; dynamic again a frame later.
    void ResetToPositionAndRotation(Engine::Vector3 position, Engine::Quaternion rotation);

private:
    Engine::Routine LetGo();
};

// The trigger at the end of the lane; it also tells whether the ball ended in a gutter.
class EndOfLane : public Engine::Behaviour, public Engine::ContactCallbacks {
public:
    static constexpr float GUTTER_X = 0.62f;
    void OnTriggerEnter(Engine::Collider& other) override;
    bool wasLastThrowGutterBall = false;
};

class ApproachingEndOfLane : public Engine::Behaviour, public Engine::ContactCallbacks {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// The bar in front of the rack: lowered half a second after the ball passes under it.
class BowlGuardScript : public Engine::Behaviour, public Engine::ContactCallbacks {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void Update() override;
    void resetPosition();
    bool IsLowering() const { return m_lowering; }

    Engine::Ref<Engine::GameObject> bar;
    float yDist = 1;
    float lerpSpeed = 1;

private:
    Engine::Routine LowerLater();
    bool m_lowering = false;
    float m_progress = 0;
};

bool IsBallName(const std::string& name);

}  // namespace Bowling
