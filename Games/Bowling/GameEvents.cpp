/*
 * Each accessor keeps its event in a function-local static that outlives the scene, so a listener
 * must remove itself before it goes, or its handler would later run on a destroyed object.
 */
#include "Games/Bowling/GameEvents.h"

#include "Engine/Physics3D/Physics.h"

namespace Bowling {

Engine::Event<>& GameEvents::BallReleased() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<>& GameEvents::BallReachedEndOfLane() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<>& GameEvents::BallApproachingEndOfLane() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<Engine::GameObject*, const Engine::Collision&>& GameEvents::SoundProduced() {
    static Engine::Event<Engine::GameObject*, const Engine::Collision&> event;
    return event;
}

}  // namespace Bowling
