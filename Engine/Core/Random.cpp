/*
 * Draws cosmetic random numbers from one shared source. Both Range overloads and Value go through
 * Next, which takes 32 bits from the injected source if there is one and otherwise from the
 * generator. One mutex guards both.
 */
#include "Engine/Core/Random.h"

#include <mutex>
#include <random>

namespace Engine {
namespace {

struct SharedSource {
    std::mutex mutex;
    std::mt19937 generator{std::random_device{}()};
    Random::Source injected;
};

SharedSource& Shared() {
    static SharedSource source;
    return source;
}

uint32_t Next() {
    SharedSource& s = Shared();
    std::lock_guard lock(s.mutex);
    // The injected source runs with the lock held, so it must not call back into Random.
    if (s.injected) return s.injected();
    return s.generator();
}

}  // namespace

void Random::InitState(uint32_t seed) {
    SharedSource& s = Shared();
    std::lock_guard lock(s.mutex);
    s.generator.seed(seed);
}

void Random::SetSource(Source source) {
    SharedSource& s = Shared();
    std::lock_guard lock(s.mutex);
    s.injected = std::move(source);
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since a span such as INT32_MIN to INT32_MAX does not fit in 32 bits. For
    // Range(10, 14) the span is 4, and a draw of 0x80000000 picks 2, giving 12.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-and-shift keeps the draw unbiased enough for cosmetics without a rejection loop.
    const uint64_t pick = (static_cast<uint64_t>(Next()) * span) >> 32;
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(pick));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 bits: every value is a float exactly, and 1 itself can come.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

}  // namespace Engine
