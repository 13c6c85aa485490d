/*
 * Supplies the value types for 2D and 3D geometry: vectors, quaternions, rays, colours, rectangles
 * and affine matrices, all plain data with inline arithmetic. Rotations start as unit quaternions
 * from Euler or AngleAxis, are combined by multiplication, and then turn vectors directly or go
 * into a matrix through TRS. Products of quaternions and of matrices both apply the right operand
 * first. Degenerate input to the normalizing functions and to the matrix inverse gives a fixed
 * fallback value instead of a division by zero.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, so values outside [0, 1] extrapolate: from (0, 0) to (2, 0) with t = 1.5
    // gives (3, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Widening is implicit and puts the point at z = 0; the way back is explicit because it drops
    // z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vector3&) const = default;
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // A vector of length 1e-5 or less becomes zero, so callers can get a result that is not of
        // unit length.
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// The vector part comes first and w last, which matters to every brace initializer below. The
// default value is the identity rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // The product a * b turns by b first, then by a; swapping the operands generally gives another
    // rotation.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v without building a matrix; the quaternion must be of unit length. For 90 degrees
    // about z, u = (0, 0, 0.707) and w = 0.707; v = (1, 0, 0) gives t = (0, 1.414, 0), then (1, 0,
    // 0) + (0, 1, 0) + (-1, 0, 0) = (0, 1, 0).
    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // This is the conjugate, which equals the inverse only at unit length; there is no division by
    // the squared length.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Of unit length; a zero quaternion gives the identity.
    Quaternion Normalized() const {
        const float m = std::sqrt(Dot(*this, *this));
        return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
    }
    // The normalized linear blend, taken the short way round; t is clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        // q and -q are the same rotation, so a negative dot product means b's negation lies nearer
        // to a, and blending towards that avoids the long way round.
        const float s = Dot(a, b) < 0 ? -1.f : 1.f;
        return Quaternion{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
                          a.w + (b.w * s - a.w) * t}
            .Normalized();
    }
    // The turn at constant speed from a to b, the short way round; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        float d = Dot(a, b);
        const float s = d < 0 ? -1.f : 1.f;
        d *= s;
        // Nearly equal rotations make sin(angle) approach zero, and rounding can push d above 1,
        // where acos gives NaN. The linear blend handles both and hardly differs at such small
        // angles.
        if (d > 0.9995f) return Lerp(a, b, t);
        const float angle = std::acos(d);
        // The sign travels in wb, so b itself stays unflipped. With d = 0 and t = 0.5 the angle is
        // 90 degrees and both weights are 0.707.
        const float wa = std::sin((1 - t) * angle) / std::sin(angle), wb = std::sin(t * angle) / std::sin(angle) * s;
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
            .Normalized();
    }
    // Degrees, applied in the order z, x, y as the engine's Euler convention.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        constexpr float rad = 3.14159265358979f / 180.f;
        float cx = std::cos(xDeg * rad / 2), sx = std::sin(xDeg * rad / 2);
        float cy = std::cos(yDeg * rad / 2), sy = std::sin(yDeg * rad / 2);
        float cz = std::cos(zDeg * rad / 2), sz = std::sin(zDeg * rad / 2);
        Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        // The rightmost factor acts first, which yields the z, x, y order.
        return qy * qx * qz;
    }
    static Quaternion AngleAxis(float deg, Vector3 axis) {
        constexpr float rad = 3.14159265358979f / 180.f;
        // The axis may have any length above the normalizing threshold. Half the angle is used
        // since rotating a vector applies the quaternion twice: 90 degrees about z gives (0, 0,
        // 0.707, 0.707).
        Vector3 n = axis.Normalized();
        float s = std::sin(deg * rad / 2);
        return {n.x * s, n.y * s, n.z * s, std::cos(deg * rad / 2)};
    }
};

// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    constexpr Ray() = default;
    // Normalizing here makes the argument of GetPoint a true distance. Writing to the direction
    // field later bypasses it.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        // The low edges are inside and the high edges outside, so rectangles sharing an edge do
        // not both claim a point on it, and one of zero width or height contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) {
    // lo must not exceed hi; std::clamp is undefined otherwise.
    return std::clamp(v, lo, hi);
}
inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    // Unlike the vector versions this one clamps t: Lerp(0, 10, 1.5) gives 10.
    return a + (b - a) * Clamp01(t);
}
inline bool Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude: about 0.001 near 1000. The tiny floor lets
    // two zeros pass the strict comparison, yet 0 and 1e-7 still count as different.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}
}  // namespace Mathf

// An affine transform as a column-major 4x4 matrix.
struct Matrix4x4 {
    // Row r of column c is m[c * 4 + r], so the translation sits in 12 to 14. The default is the
    // identity.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Scales first, then rotates, then translates. Each of the first three columns is a rotated
    // axis times its scale; r must be of unit length for them to be a pure rotation.
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
        float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
        float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
        float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
        Matrix4x4 o;
        o.m[0] = (1 - 2 * (yy + zz)) * s.x;
        o.m[1] = 2 * (xy + wz) * s.x;
        o.m[2] = 2 * (xz - wy) * s.x;
        o.m[3] = 0;
        o.m[4] = 2 * (xy - wz) * s.y;
        o.m[5] = (1 - 2 * (xx + zz)) * s.y;
        o.m[6] = 2 * (yz + wx) * s.y;
        o.m[7] = 0;
        o.m[8] = 2 * (xz + wy) * s.z;
        o.m[9] = 2 * (yz - wx) * s.z;
        o.m[10] = (1 - 2 * (xx + yy)) * s.z;
        o.m[11] = 0;
        o.m[12] = t.x;
        o.m[13] = t.y;
        o.m[14] = t.z;
        o.m[15] = 1;
        return o;
    }
    Matrix4x4 operator*(const Matrix4x4& b) const {
        Matrix4x4 o;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * b.m[c * 4 + k];
                o.m[c * 4 + r] = sum;
            }
        return o;
    }
    // Takes the bottom row as 0, 0, 0, 1, so there is no divide by w.
    Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Leaves out the translation, as suits directions and offsets.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    // Inverse of an affine matrix; a singular one gives the identity.
    Matrix4x4 InverseAffine() const {
        // The letters name the upper 3x3 part row by row: a, b, c is the first row.
        float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
        float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        // The determinant shrinks with the cube of a uniform scale, so a scale of 0.00005 (about
        // 1.25e-13) already counts as singular.
        if (std::fabs(det) < 1e-12f) return {};
        float inv = 1.f / det;
        Matrix4x4 o;
        o.m[0] = (e * i - f * h) * inv;
        o.m[4] = (c * h - b * i) * inv;
        o.m[8] = (b * f - c * e) * inv;
        o.m[1] = (f * g - d * i) * inv;
        o.m[5] = (a * i - c * g) * inv;
        o.m[9] = (c * d - a * f) * inv;
        o.m[2] = (d * h - e * g) * inv;
        o.m[6] = (b * g - a * h) * inv;
        o.m[10] = (a * e - b * d) * inv;
        // Undoing p * A + t means subtracting t before applying the inverse, so the new
        // translation is minus the inverted part times t. With scale 2 and translation 4 it is -2:
        // 1 maps to 6, and 6 * 0.5 - 2 is 1 again.
        Vector3 t = o.MultiplyVector({m[12], m[13], m[14]});
        o.m[12] = -t.x;
        o.m[13] = -t.y;
        o.m[14] = -t.z;
        return o;
    }
};

}  // namespace Engine
