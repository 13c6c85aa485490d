/*
 * Reads a quaternion back as Euler angles in degrees and measures the signed difference between
 * two angles.
 */
#include "Engine/Motion/EulerAngles.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float PI = 3.14159265358979f;

float NormalizeAngle(float a) {
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}

}  // namespace

Vector3 EulerAngles(Quaternion q) {
    constexpr float DEG = 180.f / PI;
    float r12 = 2 * (q.y * q.z - q.w * q.x);
    float x, y, z;
    // Near straight up or down, y and z turn about the same axis, so the whole turn goes to y and
    // z is 0.
    if (std::fabs(r12) > 0.99999f) {
        x = r12 < 0 ? 90.f : -90.f;
        y = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) * DEG;
        z = 0;
    } else {
        x = std::asin(-r12) * DEG;
        y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)) * DEG;
        z = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * DEG;
    }
    return {NormalizeAngle(x), NormalizeAngle(y), NormalizeAngle(z)};
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace Engine
