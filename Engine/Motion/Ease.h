#pragma once

namespace Engine {

// The shapes a tween can follow from its start value (0) to its end value (1).
enum class Ease {
    Unset,  // takes the engine's default (OutQuad) when the tween is created
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {

constexpr float DEFAULT_OVERSHOOT = 1.70158f;

// The eased fraction at `time` of `duration`. Back eases read `overshootOrAmplitude` as their
// overshoot; elastic eases read it as the amplitude and `period` as the period (0 picks the
// usual 0.3 of the duration, 0.45 for InOutElastic). A duration of 0 or less gives 1.
float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = DEFAULT_OVERSHOOT,
               float period = 0);

}  // namespace Easing
}  // namespace Engine
