/*
 * Measures how the engine's frame loop scales with the number of live objects: an ordinary frame,
 * application teardown, mass destruction and the unloading of a scene. Each benchmark fills an
 * application with root objects that carry one trivial behaviour, then reports the cost per object
 * beside the cost per iteration. Where the objects must be rebuilt for every iteration, manual
 * timing covers only the step of interest and leaves the building out.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace {

// The update is a bare increment, so the measured time is nearly all the engine's own dispatch.
class Spinner : public Engine::Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// The time per object, next to the time per iteration.
void CountPerObject(benchmark::State& state, std::int64_t objects) {
    state.SetItemsProcessed(state.iterations() * objects);
    // The rate flag multiplies by the iterations and divides by the time; the invert flag turns
    // that into seconds per object. For 1000 objects, 10 iterations and 0.02 s: 500000 objects per
    // second, shown as 2 microseconds each.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(objects),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Objects are created without naming an application, so it has to exist before the loop that
// creates them.
std::unique_ptr<Engine::Application> AppWithSpinners(const std::shared_ptr<Engine::ManualClock>& clock,
                                                     std::int64_t count) {
    auto app = std::make_unique<Engine::Application>(clock);
    for (std::int64_t i = 0; i < count; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    app->Step();  // every Start behind us
    return app;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One frame of N active objects with one Update each.
void BM_Frame(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    auto clock = std::make_shared<Engine::ManualClock>();
    auto app = AppWithSpinners(clock, n);
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        app->Step();
    }
    CountPerObject(state, n);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Destroying the application with N root objects (each with one behaviour) still alive.
void BM_TearDown(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    auto clock = std::make_shared<Engine::ManualClock>();
    for (auto _ : state) {
        auto app = AppWithSpinners(clock, n);
        // Only the reset lies between the two clock readings; building the objects and their first
        // frame stay out of the result.
        auto start = std::chrono::steady_clock::now();
        app.reset();
        state.SetIterationTime(Seconds(start));
    }
    CountPerObject(state, n);
}
BENCHMARK(BM_TearDown)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The frame in which all N root objects, destroyed in creation order, go at the destroy step.
void BM_DestroyAllInOneFrame(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    auto clock = std::make_shared<Engine::ManualClock>();
    for (auto _ : state) {
        auto app = AppWithSpinners(clock, n);
        // Destroy only marks the objects here; they go during the step below, which is why the
        // clock is read after this loop.
        for (Engine::GameObject* root : Engine::AllRootObjects()) Engine::Destroy(root);
        clock->Advance(1.0 / 60);
        auto start = std::chrono::steady_clock::now();
        app->Step();
        state.SetIterationTime(Seconds(start));
    }
    CountPerObject(state, n);
}
BENCHMARK(BM_DestroyAllInOneFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The frame in which an additive scene of N root objects is unloaded.
void BM_UnloadScene(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    auto clock = std::make_shared<Engine::ManualClock>();
    // Registered once for all iterations, and n is captured by value, so the builder does not
    // depend on this function's locals.
    Engine::SceneManager::Register("BenchCrowd", [n](Engine::Scene&) {
        for (std::int64_t i = 0; i < n; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    });
    for (auto _ : state) {
        auto app = std::make_unique<Engine::Application>(clock);
        auto load = Engine::SceneManager::LoadSceneAsync("BenchCrowd", Engine::LoadSceneMode::Additive);
        // Loading may take several frames, so it is stepped until done, untimed. Unloading gets
        // exactly one step.
        while (!load->isDone()) {
            clock->Advance(1.0 / 60);
            app->Step();
        }
        auto unload = Engine::SceneManager::UnloadSceneAsync("BenchCrowd");
        clock->Advance(1.0 / 60);
        auto start = std::chrono::steady_clock::now();
        app->Step();
        state.SetIterationTime(Seconds(start));
        // If the unload needed more frames, the measured step would hold only part of the work, so
        // an error is reported instead.
        if (!unload->isDone()) state.SkipWithError("the scene was not unloaded in one frame");
    }
    // The registration is not tied to an application's lifetime here, so the name is removed by
    // hand once the last one is gone.
    Engine::SceneManager::Unregister("BenchCrowd");
    CountPerObject(state, n);
}
BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
