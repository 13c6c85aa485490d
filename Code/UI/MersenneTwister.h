#pragma once

#include <array>
#include <cstdint>

namespace VEDErire {

// The platform's deterministic generator: MT19937's seeding, twist and tempering over a state of
// 1000 words with a middle offset of 500. Every client must use these two values, or two players
// of one match would be dealt differently.
class MersenneTwister {
public:
    static constexpr int32_t n = 1000;
    static constexpr int32_t m = 500;

    explicit MersenneTwister(uint32_t seed);

    // min + (next word mod (max - min)); max is exclusive. Bounds with max not above min draw
    // nothing and give min (with an error line), since there is no range to draw from.
    int32_t NextInt(int32_t min, int32_t max);
    // The low 16 bits of the next word over 65535: 0 to 1, both ends included.
    float NextFloat();

private:
    uint32_t ExtractNumber();
    void Twist();

    std::array<uint32_t, n> mt{};
    int32_t index = n;
};

}  // namespace VEDErire
