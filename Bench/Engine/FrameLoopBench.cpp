#include <benchmark/benchmark.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace {

class Spinner : public Engine::Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// One frame of 10 000 active objects with one Update each.
void BM_FrameOf10000Objects(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Application app(clock);
    for (int i = 0; i < 10000; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    app.Step();
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        app.Step();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
