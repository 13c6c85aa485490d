/*
 * Times a million integer draws, a million float draws, and the derivation of one match seed from
 * two strings and the key images. The generator's state is static, so both draw benchmarks seed it
 * with a fixed number before their loop to repeat the same sequence on every run.
 */
#include <benchmark/benchmark.h>

#include "Code/Core/ZUVCrypto.h"
#include "Code/Core/ZuvRandom.h"

namespace {

// A game deals its whole match from these draws.
void BM_ZuvRandomRangeInt(benchmark::State& state) {
    VEDErire::ZuvRandom::InitState(int32_t{123456789});
    for (auto _ : state) {
        int64_t sum = 0;
        // Summing uses every draw; with the sum passed to DoNotOptimize, the compiler cannot drop
        // the loop.
        for (int i = 0; i < 1000000; ++i) sum += VEDErire::ZuvRandom::Range(0, 52);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ZuvRandomRangeInt)->Unit(benchmark::kMillisecond);

void BM_ZuvRandomRangeFloat(benchmark::State& state) {
    VEDErire::ZuvRandom::InitState(int32_t{123456789});
    for (auto _ : state) {
        float sum = 0;
        // The float literals select the float overload; integer bounds would time the other one.
        for (int i = 0; i < 1000000; ++i) sum += VEDErire::ZuvRandom::Range(-1.0f, 1.0f);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_ZuvRandomRangeFloat)->Unit(benchmark::kMillisecond);

// One match start: the derivation on the shipped keys, the key copies included.
void BM_SeedDerivation(benchmark::State& state) {
    // Loaded once outside the loop, so reading the assets is not part of the time.
    const VEDErire::SeedKeys keys = VEDErire::SeedKeys::LoadFromAssets();
    if (keys.encodedImage.empty() || keys.encodedQROld.empty()) {
        state.SkipWithError("the key images are not in the assets");
        return;
    }
    for (auto _ : state) {
        VEDErire::ZUVCrypto crypto("c0ffee-4b1d-9e77", "20240517134509", keys);
        benchmark::DoNotOptimize(crypto.GetSeed());
    }
}
BENCHMARK(BM_SeedDerivation)->Unit(benchmark::kMicrosecond);

}  // namespace
