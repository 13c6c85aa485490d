#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// The engine's general random source, for cosmetic choices (scatter, avatar picks, animation
// offsets). Matches never draw from it: they have their own seeded source. Seeded from the system
// at first use; InitState makes the sequence repeatable for tests.
class Random {
public:
    Random() = delete;

    // The raw 32-bit draws behind every range; tests put their own to fix what a widget picks.
    using Source = std::function<uint32_t()>;

    static void InitState(uint32_t seed);
    // Replaces the generator until reset with an empty source.
    static void SetSource(Source source);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive]; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
};

}  // namespace Engine
