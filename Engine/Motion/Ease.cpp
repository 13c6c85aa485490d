/*
 * Maps elapsed time to eased progress, where 0 is the start value and 1 the end value. Evaluate
 * turns time into a fraction of the duration and picks a formula by ease; the bounce and elastic
 * cases share the helpers above it. Progress may leave the range 0 to 1 on the way, as the back
 * and elastic eases do. The functions keep no state, so calls may come in any order.
 */
#include "Engine/Motion/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine::Easing {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI / 2;
constexpr float TWO_PI = PI * 2;

// Four parabolas of equal steepness, each shifted to its own low point. As 7.5625 is 2.75 squared,
// they meet at 1: the second is 0.5 / 2.75 from its centre at either edge, giving 0.25 + 0.75.
// Changing one constant alone opens a jump.
float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce turned around in both time and value.
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Phase shift of an elastic wave: an amplitude below 1 cannot reach the end value, so it is
// raised to 1, as the classic equations do.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    // Chosen so that the sine is -1 / amplitude at the wave's start, which makes OutElastic begin
    // at 1 - 1 = 0. Amplitude 2 gives a twelfth of the period. The amplitude is a reference, so
    // callers go on with the raised value.
    return period / TWO_PI * std::asin(1 / amplitude);
}

}  // namespace

float Evaluate(Ease ease, float time, float duration, float a, float period) {
    // Without a duration the ease counts as finished, which also avoids the division.
    if (duration <= 0) return 1;
    // The fraction is not clamped: a time past the duration gives a Linear result above 1.
    float t = time / duration;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            if (t < 0.5f) return 2 * t * t;
            t = 2 * t - 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            if (t < 0.5f) return 4 * t * t * t;
            // The second half runs t from -1 to 0, so the curve ends flat. At the middle it gives
            // 0.5 * (-1 + 2) = 0.5, where the first half stops.
            t = 2 * t - 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1;
            return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            if (t < 0.5f) return 8 * t * t * t * t;
            t = 2 * t - 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            if (t < 0.5f) return 16 * t * t * t * t * t;
            t = 2 * t - 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo:
            // The power is still about 0.001 at t = 0, so the ends are returned exactly.
            return t <= 0 ? 0 : std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::pow(2.f, 10 * (2 * t - 1));
            return 0.5f * (2 - std::pow(2.f, -10 * (2 * t - 1)));
        case Ease::InCirc:
            // The max keeps the root real when t runs slightly past 1.
            return -(std::sqrt(std::max(0.f, 1 - t * t)) - 1);
        case Ease::OutCirc:
            t -= 1;
            return std::sqrt(std::max(0.f, 1 - t * t));
        case Ease::InOutCirc:
            if (t < 0.5f) return -0.5f * (std::sqrt(std::max(0.f, 1 - 4 * t * t)) - 1);
            t = 2 * t - 2;
            return 0.5f * (std::sqrt(std::max(0.f, 1 - t * t)) + 1);
        case Ease::InBack:
            // Here a sets the overshoot: the result is negative while t is below a / (a + 1). With
            // a = 1.5 and t = 0.5 it is 0.25 * (1.25 - 1.5) = -0.0625.
            return t * t * ((a + 1) * t - a);
        case Ease::OutBack:
            t -= 1;
            return t * t * ((a + 1) * t + a) + 1;
        case Ease::InOutBack: {
            float s = a * 1.525f;
            if (t < 0.5f) {
                t *= 2;
                return 0.5f * (t * t * ((s + 1) * t - s));
            }
            t = 2 * t - 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        }
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // A period is given in the units of duration and becomes a fraction of it: 0.6 over 2
            // gives 0.3. Zero selects the default.
            float p = period == 0 ? 0.3f : period / duration;
            float s = ElasticShift(a, p);
            t -= 1;
            return -(a * std::pow(2.f, 10 * t) * std::sin((t - s) * TWO_PI / p));
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float p = period == 0 ? 0.3f : period / duration;
            float s = ElasticShift(a, p);
            return a * std::pow(2.f, -10 * t) * std::sin((t - s) * TWO_PI / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float p = period == 0 ? 0.45f : period / duration;
            float s = ElasticShift(a, p);
            t = 2 * t - 1;
            // Both halves give 0.5 at the middle: there the sine is -1 / a, which cancels the
            // amplitude.
            if (t < 0) return -0.5f * (a * std::pow(2.f, 10 * t) * std::sin((t - s) * TWO_PI / p));
            return a * std::pow(2.f, -10 * t) * std::sin((t - s) * TWO_PI / p) * 0.5f + 1;
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half plays a full bounce at double speed and half height: t = 0.25 gives
            // InBounce(0.5) * 0.5, about 0.117.
            if (t < 0.5f) return InBounce(t * 2) * 0.5f;
            return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
    }
    // An ease value without a case above behaves as Linear.
    return t;
}

}  // namespace Engine::Easing
