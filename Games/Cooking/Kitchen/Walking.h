#pragma once

#include "Engine/Core/Math.h"

namespace Engine {
class Transform;
}

namespace Cooking {

// One frame of a walk in the screen plane (z kept): false while farther from the target than the
// threshold, after stepping toward it by speed × frame time without passing it.
bool StepToward(Engine::Transform& walker, Engine::Vector3 target, float speed, float threshold);

// The distance in the screen plane.
float PlaneDistance(Engine::Vector3 a, Engine::Vector3 b);

}  // namespace Cooking
