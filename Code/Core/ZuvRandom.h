#pragma once

#include <cstdint>

namespace VEDErire {

// The process-wide seeded source every mini-game draws its match from. Both players of a match
// seed it with the same match seed and draw in the same order, so they are dealt alike.
class ZuvRandom {
public:
    ZuvRandom() = delete;

    // Settings asset holding the default seed.
    static constexpr const char* SETTINGS_NAME = "ZuvRandom";

    // The default seed (build data), used until the first InitState so that a game run without
    // the platform still draws a reproducible sequence.
    static uint32_t seed();

    // Replaces the generator with a new one on the value; the old one and its position are dropped.
    static void InitState(int32_t newSeed);
    static void InitState(uint32_t newSeed);
    // From the manager's current match seed; without a manager the generator is kept (logged).
    static void InitState();

    // min + (next word mod (max - min)): max is exclusive.
    static int32_t Range(int32_t min, int32_t max);
    // min + (max - min) * Value(); both ends reachable. With min above max nothing is drawn and
    // min comes back, with an error line.
    static float Range(float min, float max);
    // 0 to 1, both included.
    static float Value();

    // Drops the generator and the default seed, as a new process would have them.
    static void ResetForTests();
};

}  // namespace VEDErire
