#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace {

void Wall(Engine::Vector2 at, Engine::Vector2 size) {
    auto* go = Engine::GameObject::Create("Wall");
    go->transform()->SetPosition(Engine::Vector3(at));
    go->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
}

// N balls thrown into a walled field of fixed pegs, then one second of frames (50 fixed steps):
// the step, the contacts and the transforms following the bodies.
void BM_PhysicsSecond(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    auto clock = std::make_shared<Engine::ManualClock>();
    for (auto _ : state) {
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Physics2D::SetGravity({0, -9.81f});
        Wall({-10.5f, 0}, {1, 40});
        Wall({10.5f, 0}, {1, 40});
        Wall({0, -20.5f}, {22, 1});
        for (int i = 0; i < 100; ++i) {
            auto* peg = Engine::GameObject::Create("Peg");
            peg->transform()->SetPosition({static_cast<float>(i % 10) * 2 - 9, static_cast<float>(i / 10) * 2 - 18, 0});
            peg->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.4f);
        }
        for (std::int64_t i = 0; i < n; ++i) {
            auto* ball = Engine::GameObject::Create("Ball");
            ball->transform()->SetPosition(
                {static_cast<float>(i % 30) * 0.6f - 9, 2 + static_cast<float>(i / 30) * 0.6f, 0});
            ball->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.25f);
            auto* body = ball->AddComponent<Engine::Rigidbody2D>();
            body->AddForce({std::sin(static_cast<float>(i)) * 2, -3}, Engine::ForceMode2D::Impulse);
        }
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 60; ++frame) {
            clock->Advance(1.0 / 60);
            app->Step();
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PhysicsSecond)->Arg(100)->Arg(300)->Arg(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// A level's water: ~200 small particles poured above a cup, falling into it and settling, for ten
// seconds of frames (500 fixed steps); the pour is counted with the steps. Arguments: particles and
// the solver's position passes. With the 3 passes of the start a pile of 200 never has its overlaps
// solved within a step and never sleeps; with more it falls asleep once settled.
void BM_WaterIntoCup(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    const std::int64_t n = state.range(0);
    auto clock = std::make_shared<Engine::ManualClock>();
    for (auto _ : state) {
        auto app = std::make_unique<Engine::Application>(clock);
        const auto start = std::chrono::steady_clock::now();
        Engine::Physics2D::SetGravity({0, -9.81f});
        Engine::Physics2D::SetPositionIterations(static_cast<int>(state.range(1)));
        Wall({0, -0.25f}, {5, 0.5f});
        Wall({-2.75f, 2.5f}, {0.5f, 6});
        Wall({2.75f, 2.5f}, {0.5f, 6});
        for (std::int64_t i = 0; i < n; ++i) {
            auto* drop = Engine::GameObject::Create("Drop");
            drop->SetTag("FluidParticle");
            drop->transform()->SetPosition(
                {static_cast<float>(i % 14) * 0.3f - 2, 4 + static_cast<float>(i / 14) * 0.3f, 0});
            drop->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.12f);
            drop->AddComponent<Engine::Rigidbody2D>();
        }
        for (int frame = 0; frame < 600; ++frame) {
            clock->Advance(1.0 / 60);
            app->Step();
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WaterIntoCup)
    ->Args({200, 3})
    ->Args({200, 10})
    ->Args({200, 20})
    ->Args({100, 3})
    ->Args({50, 3})->UseManualTime()->Unit(benchmark::kMillisecond);

// The aiming probe's query: a circle cast among 400 fixed circles (a full grid of bubbles).
void BM_CircleCast(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    auto app = std::make_unique<Engine::Application>(std::make_shared<Engine::ManualClock>());
    for (int i = 0; i < 400; ++i) {
        auto* bubble = Engine::GameObject::Create("Bubble");
        bubble->transform()->SetPosition({static_cast<float>(i % 9) - 4, static_cast<float>(i / 9) * 0.87f, 0});
        bubble->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.5f);
    }
    float x = -0.9f;
    for (auto _ : state) {
        x = x > 0.9f ? -0.9f : x + 0.01f;
        benchmark::DoNotOptimize(Engine::Physics2D::CircleCast({0, -10}, 0.375f, {x, 1}));
    }
}
BENCHMARK(BM_CircleCast)->Unit(benchmark::kMicrosecond);

}  // namespace
