/*
 * Moves a transform toward a target in the x-y plane, one step per call, until a call finds it
 * within the threshold.
 */
#include "Games/Cooking/Kitchen/Walking.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Cooking {

float PlaneDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector2::Distance(Engine::Vector2{a.x, a.y}, Engine::Vector2{b.x, b.y});
}

bool StepToward(Engine::Transform& walker, Engine::Vector3 target, float speed, float threshold) {
    Engine::Vector3 position = walker.position();
    const float distance = PlaneDistance(position, target);
    if (distance <= threshold) return true;
    const float step = speed * Engine::Time::deltaTime();
    // From 10 units away, a step of 4 covers 0.4 of the way; a step of 12 is capped at 1 and lands
    // on the target.
    const float fraction = step >= distance ? 1.0f : step / distance;
    position.x += (target.x - position.x) * fraction;
    position.y += (target.y - position.y) * fraction;
    walker.SetPosition(position);
    return false;
}

}  // namespace Cooking
