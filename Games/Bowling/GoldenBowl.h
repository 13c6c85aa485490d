#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Bowling {

// A golden pin. It counts as knocked only when the ball itself touched it and it then moved: a
// pin pushed over by a falling rack pin pays nothing.
class GoldenBowl : public Engine::Behaviour {
public:
    // The name of the ball's object, the only one whose touch counts.
    static constexpr const char* BALL_NAME = "Ball";
    // How far from its place a touched pin must go to count as knocked.
    static constexpr float KNOCK_DISTANCE = 0.01f;

    void Start() override;
    void Update() override;

    // A contact from the physics: the other object's name and the speed of the hit.
    void OnCollisionEnter(const std::string& otherName, float relativeSpeed);

    bool isHit = false;
    // Touched by the ball, waiting to be seen moving.
    bool _collision = false;
    Engine::Vector3 _initialPosition;
    // The loudness of the last contact, for the knock's sound.
    float _audioLevel = 0;

private:
    void Knocked();
};

}  // namespace Bowling
