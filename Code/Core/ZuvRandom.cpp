/*
 * Draws all numbers from one generator held in a function-local static. A draw before any
 * InitState builds the generator on the default seed; InitState replaces it at any time. The draws
 * share one position, so one draw more or less shifts every later result.
 */
#include "Code/Core/ZuvRandom.h"

#include <optional>

#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/MersenneTwister.h"

namespace VEDErire {
namespace {

struct RandomSettings {
    uint32_t seed = 0;
    ZUV_RECORD(RandomSettings, seed)
};

struct RandomState {
    std::optional<uint32_t> defaultSeed;
    std::optional<MersenneTwister> mt;
};

RandomState& State() {
    static RandomState state;
    return state;
}

MersenneTwister& Mt() {
    RandomState& state = State();
    if (!state.mt) state.mt.emplace(ZuvRandom::seed());
    return *state.mt;
}

}  // namespace

uint32_t ZuvRandom::seed() {
    RandomState& state = State();
    // Loaded on first use and then kept, so the settings record is read once until ResetForTests.
    if (!state.defaultSeed) state.defaultSeed = LoadSettingsRecord<RandomSettings>(SETTINGS_NAME).seed;
    return *state.defaultSeed;
}

void ZuvRandom::InitState(int32_t newSeed) {
    // The cast wraps modulo 2^32: -1 seeds the generator with 4294967295.
    InitState(static_cast<uint32_t>(newSeed));
}

void ZuvRandom::InitState(uint32_t newSeed) {
    State().mt.emplace(newSeed);
}

void ZuvRandom::InitState() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager) {
        Log::Show("ZuvRandom: no platform manager to take the match seed from", Log::LogType::ERROR);
        return;
    }
    InitState(manager->CurrentSeed);
}

int32_t ZuvRandom::Range(int32_t min, int32_t max) {
    return Mt().NextInt(min, max);
}

float ZuvRandom::Range(float min, float max) {
    if (min > max) {
        Log::Show("In parameters are not the minimum/maximum value expected", Log::LogType::ERROR);
        return min;
    }
    // With min -1, max 1 and a draw of 0.75 this gives -1 + 2 * 0.75 = 0.5. Equal bounds return
    // min but still use up a draw.
    return min + (max - min) * Mt().NextFloat();
}

float ZuvRandom::Value() {
    return Mt().NextFloat();
}

void ZuvRandom::ResetForTests() {
    State() = RandomState();
}

}  // namespace VEDErire
