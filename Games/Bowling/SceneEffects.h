#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/UI/Sprite.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Bowling {

class GameManager;

// The game's texts come from the platform's table through the shared kit.
using LocalizationGameManager = Kits::GameLocalizationManager;

// Puts the text of its key into the label on its object, at start.
class LocalizedText : public Engine::Behaviour {
public:
    void Start() override;

    std::string key;
};

// Fireworks over the lane: random templates at random spawn points, from the engine's own random
// source (they are no part of the match).
class RandomFireworks : public Engine::Behaviour {
public:
    void StartFireworks();
    void StopFireworks();
    bool IsRunning() const { return doFireworks; }
    int Launched() const { return m_launched; }

    float timeBetweenFireworksMin = 0.2f;
    float timeBetweenFireworksMax = 0.6f;
    float positionoffset = 1;
    std::vector<Engine::Color> colors;
    std::vector<Engine::Template> fireworkTemplates;
    std::vector<Engine::Ref<Engine::Transform>> spawnpoints;
    bool doFireworks = true;

private:
    Engine::Routine Spawn();

    Engine::RoutineHandle fireworksRoutine;
    int m_launched = 0;
};

// A trigger around the pin deck: when the last pin leaves it during a roll, a strike is
// celebrated for three seconds.
class CelebrateManager : public Engine::Behaviour, public Engine::ContactCallbacks {
public:
    static constexpr float CELEBRATION_SECONDS = 3;

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    int Count() const { return m_boloCount; }
    int Celebrations() const { return m_celebrations; }

    int m_boloCount = 10;
    Engine::Ref<RandomFireworks> m_fireworks;
    Engine::Ref<Engine::ParticleSystem> m_celeb1;
    Engine::Ref<Engine::ParticleSystem> m_celeb2;
    Engine::Ref<GameManager> _gm;
    int bowlCount = 10;

private:
    Engine::Routine Celebrate();
    int m_celebrations = 0;
};

// Keeps the frame rate the scene asks for.
class FPSTarget : public Engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    int target = 30;
};

// Every child faces the way the main camera looks.
class Billboard : public Engine::Behaviour {
public:
    void LateUpdate() override;
};

// Follows a target on the flagged axes; the others keep where they started.
class FollowPosition : public Engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Transform> m_target;
    bool follow_x = true;
    bool follow_y = false;
    bool follow_z = true;
    Engine::Vector3 newPosition;
};

// The aiming arrow's running light: one sprite after another lights up for its share of the loop.
class ForwardAnim : public Engine::Behaviour {
public:
    void Update() override;
    int Current() const { return m_current; }

    std::optional<Engine::Sprite> SpriteOff;
    std::optional<Engine::Sprite> SpriteON;
    float LoopTime = 1;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> mySprites;

private:
    int m_current = 0;
    float m_time = 0;
};

// The ball's shadow: its projector follows the target, a little above it.
class SHadowProjector : public Engine::Behaviour {
public:
    void LateUpdate() override;

    Engine::Ref<Engine::Transform> myTarget;
    Engine::Ref<Engine::GameObject> projector;
    float YOffset = 1;
};

}  // namespace Bowling
