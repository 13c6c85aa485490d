#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Logic::Eases {

// The overshoot of this game's out-back (a touch above the usual 1.70158).
constexpr float GAME_BACK = 1.7105f;

// 0 at the start, 1 at the end, above 1 on the way.
inline float OutBack(float u, float overshoot) {
    const float b = u - 1;
    return 1 + (overshoot + 1) * b * b * b + overshoot * b * b;
}

inline float OutCubic(float u) {
    const float r = 1 - u;
    return std::clamp(1 - r * r * r, 0.f, 1.f);
}

inline float InSine(float u) {
    return 1 - std::cos(u * std::numbers::pi_v<float> / 2);
}

// On the elapsed seconds themselves, not on the fraction of a duration.
inline float QuinticOfSeconds(float seconds) {
    const float r = seconds - 1;
    return r * r * r * r * r + 1;
}

}  // namespace Logic::Eases
