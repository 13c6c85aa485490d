/*
 * Compares the engine's easing functions and animation curves with independently written formulas.
 * A table pairs each listed ease with a closed form, and the first two tests walk that table: one
 * compares values at fixed times and over two durations, the other checks the end points and then
 * the effect of the overshoot and amplitude arguments. Curves are checked separately, between
 * keys, on keys and outside their range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Engine/Motion/AnimationCurve.h"
#include "Engine/Motion/Ease.h"

using namespace Engine;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double C1 = 1.70158;  // overshoot of the back eases
// The in-out back ease uses a larger overshoot, about 2.595, for its two half-size swings.
constexpr double C2 = C1 * 1.525;
// With this factor on the cubic term and C1 on the square term, InBack gives C3 - C1 = 1 at t = 1.
constexpr double C3 = C1 + 1;

// Four parabolas, each touching 1 where it meets the next. As n is d squared, the first reaches 1
// at t = 1/d. The others are centred between their borders, with the second argument of arc as
// their lowest value: t = 0.5 lies in the second, 0.5 - 1.5/d is about -0.045, and the result is
// 0.765625.
double OutBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    auto arc = [n](double u, double top) { return n * u * u + top; };
    if (t < 2 / d) return arc(t - 1.5 / d, 0.75);
    if (t < 2.5 / d) return arc(t - 2.25 / d, 0.9375);
    return arc(t - 2.625 / d, 0.984375);
}

// One row of the table. The closed form works in double on a time from 0 to 1, while the amplitude
// is handed to the engine: the back eases read it as overshoot, and the elastic formulas below
// hold for amplitude 1.
struct EaseCase {
    Ease ease;
    const char* name;
    std::function<double(double)> closedForm;
    float amplitude = static_cast<float>(C1);  // the elastic rows use amplitude 1
};

// Closed forms written the other way round from the engine's (from 1 - (1 - t)^n and the like), so
// that a slip in either shows.
const EaseCase CASES[] = {
    {Ease::Linear, "Linear", [](double t) { return t; }},
    {Ease::InSine, "InSine", [](double t) { return 1 - std::cos(t * PI / 2); }},
    {Ease::OutSine, "OutSine", [](double t) { return std::sin(t * PI / 2); }},
    {Ease::InOutSine, "InOutSine", [](double t) { return (1 - std::cos(PI * t)) / 2; }},
    {Ease::InQuad, "InQuad", [](double t) { return t * t; }},
    {Ease::OutQuad, "OutQuad", [](double t) { return 1 - (1 - t) * (1 - t); }},
    {Ease::InOutQuad, "InOutQuad",
     [](double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }},
    {Ease::InCubic, "InCubic", [](double t) { return t * t * t; }},
    {Ease::OutCubic, "OutCubic", [](double t) { return 1 - std::pow(1 - t, 3); }},
    {Ease::InOutCubic, "InOutCubic",
     [](double t) { return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2; }},
    {Ease::InQuart, "InQuart", [](double t) { return std::pow(t, 4); }},
    {Ease::OutQuart, "OutQuart", [](double t) { return 1 - std::pow(1 - t, 4); }},
    {Ease::InOutQuart, "InOutQuart",
     [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2; }},
    {Ease::InQuint, "InQuint", [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, "OutQuint", [](double t) { return 1 - std::pow(1 - t, 5); }},
    {Ease::InOutQuint, "InOutQuint",
     [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2; }},
    {Ease::InExpo, "InExpo", [](double t) { return t == 0 ? 0 : std::pow(2, 10 * t - 10); }},
    {Ease::OutExpo, "OutExpo", [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::InOutExpo, "InOutExpo",
     [](double t) {
         // The powers don't reach the ends by themselves: at t = 0 the first branch would give
         // 2^-10 / 2, about 0.0005, far outside the tolerance.
         if (t == 0 || t == 1) return t;
         return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
     }},
    {Ease::InCirc, "InCirc", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, "OutCirc", [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InOutCirc, "InOutCirc",
     [](double t) {
         // Two quarter circles at half size. At t = 0.4 the first gives (1 - 0.6) / 2 = 0.2, and
         // at 0.6 the second gives (0.6 + 1) / 2 = 0.8.
         return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
     }},
    {Ease::InBack, "InBack", [](double t) { return C3 * t * t * t - C1 * t * t; }},
    {Ease::OutBack, "OutBack",
     [](double t) { return 1 + C3 * std::pow(t - 1, 3) + C1 * std::pow(t - 1, 2); }},
    {Ease::InOutBack, "InOutBack",
     [](double t) {
         // The first half dips below zero before rising: at t = 0.25 it is 0.25 * (1.797 - 2.595)
         // / 2, about -0.1. The second half mirrors it above 1.
         return t < 0.5 ? (std::pow(2 * t, 2) * ((C2 + 1) * 2 * t - C2)) / 2
                        : (std::pow(2 * t - 2, 2) * ((C2 + 1) * (t * 2 - 2) + C2) + 2) / 2;
     }},
    {Ease::InElastic, "InElastic",
     [](double t) {
         // Without this the formula leaves about -0.0005 at t = 0, since the decaying power is
         // small there but not zero.
         if (t == 0 || t == 1) return t;
         return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * (2 * PI / 3));
     },
     1.f},
    {Ease::OutElastic, "OutElastic",
     [](double t) {
         if (t == 0 || t == 1) return t;
         // A sine with a period of 0.3 in t under a decaying power. At t = 0.1 it is 0.5 * sin(30
         // degrees) + 1 = 1.25, already past the end value.
         return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * (2 * PI / 3)) + 1;
     },
     1.f},
    {Ease::InOutElastic, "InOutElastic",
     [](double t) {
         if (t == 0 || t == 1) return t;
         // Each half runs at double speed with a period of 0.45 in its own time, hence 4.5 here
         // where the one-sided forms have 3.
         double c5 = 2 * PI / 4.5;
         return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5)) / 2 + 1;
     },
     1.f},
    {Ease::InBounce, "InBounce", [](double t) { return 1 - OutBounce(1 - t); }},
    {Ease::OutBounce, "OutBounce", [](double t) { return OutBounce(t); }},
    {Ease::InOutBounce, "InOutBounce",
     [](double t) { return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }},
};

// Holds both ends, the seam of the in-out eases at 0.5 and pairs mirrored around it. The values
// also reach all four arcs of the bounce, the last one at t = 1.
const double TIMES[] = {0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1};

}  // namespace

TEST(Ease, EveryEaseMatchesItsClosedForm) {
    for (const EaseCase& c : CASES) {
        for (double t : TIMES) {
            // The last argument is 0 throughout this test, and the elastic rows expect the
            // engine's default period for it.
            float got = Easing::Evaluate(c.ease, static_cast<float>(t), 1, c.amplitude, 0);
            EXPECT_NEAR(got, c.closedForm(t), 2e-5) << c.name << " at " << t;
            // The same shape over any duration.
            float stretched = Easing::Evaluate(c.ease, static_cast<float>(t * 2.5), 2.5f, c.amplitude, 0);
            // Compared with the engine's own result for 1 s, so only the scaling by duration is
            // tested: t = 0.4 becomes 1 s of 2.5.
            EXPECT_NEAR(stretched, got, 2e-5) << c.name << " over 2.5 s at " << t;
        }
    }
}

// Leaves out the optional arguments, so the ends must also be met with the default amplitude,
// which for the elastic eases is not the 1 used in the table.
TEST(Ease, EndsAtZeroAndOneAndTakesItsParameters) {
    for (const EaseCase& c : CASES) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0, 1), 0, 1e-6) << c.name;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1, 1), 1, 1e-6) << c.name;
    }
    // No overshoot turns the back ease into a plain cubic one.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.3f, 1, 0), Easing::Evaluate(Ease::OutCubic, 0.3f, 1), 1e-6);
    // A larger overshoot swings further past the end.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f, 1, 4), Easing::Evaluate(Ease::OutBack, 0.7f, 1));
    // The default elastic amplitude (the overshoot constant) swings wider than amplitude 1.
    EXPECT_GT(std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f, 1) - 1),
              std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f, 1, 1) - 1));
    // Zero duration is already at the end.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 0, 0), 1);
}

// Covers straight and flat tangents, replacing a key and a stepped segment. The line from (0, 0)
// to (2, 4) has slope 2, so 0.5 gives 1, while times before or after the keys give the nearest
// key's value.
TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutside) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);

    AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);  // flat ends: 3t^2 - 2t^3
    for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
        EXPECT_NEAR(smooth.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6);
    }

    // Each key is time, value, incoming and outgoing tangent. Flat tangents make both segments
    // symmetric, so the middle of the second one is exactly halfway between 1 and 0.
    AnimationCurve keys{{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}};
    EXPECT_FLOAT_EQ(keys.Evaluate(1), 1);
    EXPECT_NEAR(keys.Evaluate(1.5f), 0.5f, 1e-6);
    // Returns the index of the key. The length stays 3 because a time holds one key.
    EXPECT_EQ(keys.AddKey(1, 2), 1);  // replaces the key at that time
    EXPECT_EQ(keys.length(), 3);
    EXPECT_FLOAT_EQ(keys.Evaluate(1), 2);

    // An infinite outgoing tangent turns the segment into a step: the value stays 1 until the next
    // key instead of being interpolated.
    AnimationCurve step{{0, 1, 0, INFINITY}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1);
}
