#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

namespace {

void CountPerChild(benchmark::State& state, std::int64_t children) {
    state.SetItemsProcessed(state.iterations() * children);
    state.counters["per_child"] =
        benchmark::Counter(static_cast<double>(children),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Every child of one parent moved under another, one SetParent at a time in sibling order (as a
// list of panels or cards is moved), then back, at N children.
void BM_ReparentEveryChild(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    Engine::Application app(std::make_shared<Engine::ManualClock>());
    Engine::Transform* from = Engine::GameObject::Create("from")->transform();
    Engine::Transform* to = Engine::GameObject::Create("to")->transform();
    std::vector<Engine::Transform*> children;
    for (std::int64_t i = 0; i < n; ++i)
        children.push_back(Engine::GameObject::Create("child", from)->transform());
    app.Step();
    for (auto _ : state) {
        for (Engine::Transform* child : children) child->SetParent(to);
        benchmark::DoNotOptimize(to->childCount());
        std::swap(from, to);
    }
    CountPerChild(state, n);
}
BENCHMARK(BM_ReparentEveryChild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N root objects, each with a child, marked to survive scene loads one by one.
void BM_DontDestroyOnLoadEveryRoot(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    auto clock = std::make_shared<Engine::ManualClock>();
    std::vector<Engine::GameObject*> roots;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh application each time: it takes all the objects with it in one sweep.
        auto app = std::make_unique<Engine::Application>(clock);
        roots.clear();
        for (std::int64_t i = 0; i < n; ++i) {
            roots.push_back(Engine::GameObject::Create("root"));
            Engine::GameObject::Create("child", roots.back()->transform());
        }
        state.ResumeTiming();
        for (Engine::GameObject* root : roots) Engine::DontDestroyOnLoad(root);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    CountPerChild(state, n);
}
BENCHMARK(BM_DontDestroyOnLoadEveryRoot)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
