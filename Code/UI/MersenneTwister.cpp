#include "Code/UI/MersenneTwister.h"

#include "Code/Core/Log.h"

namespace VEDErire {

MersenneTwister::MersenneTwister(uint32_t seed) {
    mt[0] = seed;
    for (int32_t i = 1; i < n; ++i) {
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<uint32_t>(i);
    }
    index = n;
}

int32_t MersenneTwister::NextInt(int32_t min, int32_t max) {
    if (max <= min) {
        Log::Show("MersenneTwister: NextInt needs max above min", Log::LogType::ERROR);
        return min;
    }
    // In unsigned words, so that wide ranges such as INT32_MIN..INT32_MAX wrap instead of overflowing.
    uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    return static_cast<int32_t>(static_cast<uint32_t>(min) + ExtractNumber() % range);
}

float MersenneTwister::NextFloat() {
    return static_cast<float>(ExtractNumber() & 0xFFFFu) / 65535.0f;
}

uint32_t MersenneTwister::ExtractNumber() {
    if (index >= n) Twist();
    uint32_t y = mt[index];
    ++index;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

void MersenneTwister::Twist() {
    // In place: from index 500 on, the middle word was already rewritten in this pass.
    for (int32_t i = 0; i < n; ++i) {
        uint32_t y = (mt[i] & 0x80000000u) | (mt[(i + 1) % n] & 0x7FFFFFFFu);
        uint32_t next = mt[(i + m) % n] ^ (y >> 1);
        if (y & 1u) next ^= 0x9908B0DFu;
        mt[i] = next;
    }
    index = 0;
}

}  // namespace VEDErire
