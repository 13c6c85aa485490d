#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"

namespace {

// One frame of 1 000 running tweens: half move transforms, half carry plain floats, all looping
// without end so that none finishes during the run.
void BM_FrameOf1000Tweens(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Application app(clock);
    std::vector<float> values(500);
    for (int i = 0; i < 500; ++i) {
        Engine::Transform* t = Engine::GameObject::Create("mover")->transform();
        Engine::Tween::LocalMove(t, {10, 5, 0}, 1 + i % 7 * 0.1f)
            .SetEase(Engine::Ease::OutBack)
            .SetLoops(-1, Engine::LoopType::Yoyo);
        float* v = &values[static_cast<std::size_t>(i)];
        Engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 2).SetLoops(-1).SetId(i);
    }
    app.Step();
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        app.Step();
    }
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
