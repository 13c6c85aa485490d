#pragma once

#include "Engine/Core/Event.h"

namespace Engine {
class GameObject;
struct Collision;
}  // namespace Engine

namespace Bowling {

// The lane's notices, each made on first use: the throw, the ball at the end of the lane and on
// its way there, and every contact that makes a sound (the recorder keeps those for the replay).
class GameEvents {
public:
    GameEvents() = delete;
    static Engine::Event<>& BallReleased();
    static Engine::Event<>& BallReachedEndOfLane();
    static Engine::Event<>& BallApproachingEndOfLane();
    static Engine::Event<Engine::GameObject*, const Engine::Collision&>& SoundProduced();
};

}  // namespace Bowling
