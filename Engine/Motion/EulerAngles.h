#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

// A rotation read back as the engine's Euler angles (z, then x, then y), each in 0..360 degrees.
Vector3 EulerAngles(Quaternion q);

// The signed short way from one angle to another, in -180..180 degrees.
float DeltaAngle(float from, float to);

}  // namespace Engine
