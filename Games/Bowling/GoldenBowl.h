#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
}

namespace Bowling {

// A golden pin. It counts as knocked only when the ball itself touched it and it then moved: a
// pin pushed over by a falling rack pin pays nothing.
class GoldenBowl : public Engine::Behaviour {
public:
    // The name of the ball's object, the only one whose touch counts.
    static constexpr const char* BALL_NAME = "Ball";
    // How far from its place a touched pin must go to count as knocked.
    static constexpr float KNOCK_DISTANCE = 0.01f;
    // A knocked pin's fireworks burst this long, and it and they go this long after.
    static constexpr float FIREWORKS_TIME = 0.2f;
    static constexpr float REMOVE_DELAY = 6.0f;

    void Start() override;
    void Update() override;

    // A contact from the physics: the other object's name and the speed of the hit.
    void OnCollisionEnter(const std::string& otherName, float relativeSpeed);

    // The effects' templates; the fireworks object is built from its template beside the pin.
    Engine::Template m_fireworks;
    Engine::Template m_pickUpFX;
    Engine::Ref<Engine::GameObject> m_fireworksObject;

    bool isHit = false;
    // Touched by the ball, waiting to be seen moving.
    bool _collision = false;
    Engine::Vector3 _initialPosition;
    // The loudness of the last contact, for the knock's sound.
    float _audioLevel = 0;

private:
    void Knocked();
    Engine::Routine Effect();
};

}  // namespace Bowling
