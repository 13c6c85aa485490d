#pragma once

#include <cmath>

#include "Engine/Core/Math.h"

namespace Bowling::LaneMath {

inline Engine::Vector3 Forward(Engine::Quaternion q) { return q * Engine::Vector3{0, 0, 1}; }
inline Engine::Vector3 Up(Engine::Quaternion q) { return q * Engine::Vector3{0, 1, 0}; }

// The rotation whose forward (+z) is the direction and whose up leans toward up.
inline Engine::Quaternion LookRotation(Engine::Vector3 forward, Engine::Vector3 up = {0, 1, 0}) {
    const Engine::Vector3 f = forward.Normalized();
    if (f.Magnitude() == 0) return Engine::Quaternion::Identity();
    Engine::Vector3 r = Engine::Vector3::Cross(up, f).Normalized();
    // Looking straight along up: any side will do.
    if (r.Magnitude() == 0) r = Engine::Vector3::Cross(Engine::Vector3{0, 0, 1}, f).Normalized();
    if (r.Magnitude() == 0) r = {1, 0, 0};
    const Engine::Vector3 u = Engine::Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Engine::Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Degrees from one direction to another about an axis, negative when turning clockwise seen
// from the axis' tip.
inline float SignedAngle(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 axis) {
    const Engine::Vector3 a = from.Normalized(), b = to.Normalized();
    const float cosine = std::clamp(Engine::Vector3::Dot(a, b), -1.f, 1.f);
    const float angle = std::acos(cosine) * 180.f / 3.14159265358979f;
    return Engine::Vector3::Dot(axis, Engine::Vector3::Cross(a, b)) < 0 ? -angle : angle;
}

inline float SmoothStep01(float p) {
    p = Engine::Mathf::Clamp01(p);
    return p * p * (3 - 2 * p);
}

}  // namespace Bowling::LaneMath
