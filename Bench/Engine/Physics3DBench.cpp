#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/Rigidbody.h"

namespace {

constexpr float STEP = 0.02f;

// How the pins are shaped: capsules, a convex lathed outline, or the boxes the game uses.
enum PinShape { CAPSULE = 0, HULL = 1, BOX = 2 };

// A lane, ten pins in their triangle and a spinning ball sent at them.
Engine::Rigidbody* Lane(int shape, std::vector<Engine::Rigidbody*>* pins = nullptr) {
    using namespace Engine;
    auto* floor = GameObject::Create("Lane");
    floor->transform()->SetPosition({0, -0.5f, 10});
    floor->AddComponent<BoxCollider>()->SetSize({2, 1, 30});
    const float radii[] = {0.025f, 0.06f, 0.06f, 0.03f, 0.04f, 0.02f};
    const float heights[] = {0, 0.06f, 0.15f, 0.25f, 0.32f, 0.38f};
    std::vector<Vector3> outline;
    for (int ring = 0; ring < 6; ++ring)
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 3.14159265f / 4;
            outline.push_back({radii[ring] * std::cos(a), heights[ring], radii[ring] * std::sin(a)});
        }
    int index = 0;
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k <= row; ++k) {
            auto* pin = GameObject::Create("Bowl_" + std::to_string(++index));
            pin->transform()->SetPosition(
                {(static_cast<float>(k) - static_cast<float>(row) / 2) * 0.3f, 0, 18 + static_cast<float>(row) * 0.26f});
            if (shape == HULL) {
                pin->AddComponent<MeshCollider>()->SetPoints(outline);
            } else if (shape == BOX) {
                auto* box = pin->AddComponent<BoxCollider>();
                box->SetSize({0.11f, 0.38f, 0.11f});
                box->SetCenter({0, 0.19f, 0});
            } else {
                auto* capsule = pin->AddComponent<CapsuleCollider>();
                capsule->SetRadius(0.06f);
                capsule->SetHeight(0.38f);
                capsule->SetCenter({0, 0.19f, 0});
            }
            auto* body = pin->AddComponent<Rigidbody>();
            body->SetMass(1.5f);
            if (pins) pins->push_back(body);
        }
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.05f, 0.11f, 16});
    ball->AddComponent<SphereCollider>()->SetRadius(0.11f);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetMass(6);
    body->SetMaxAngularVelocity(999999);
    body->SetVelocity({0, 0, 7});
    body->AddTorque({0, 0.5f, 0}, ForceMode::Impulse);
    return body;
}

// One Bullet step of the ball and the ten pins while they are in contact: the ball among the
// pins, 0.12 s after it met the head pin, the rack falling.
void BM_Physics3DStepBallAndPins(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    for (auto _ : state) {
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Rigidbody* ball = Lane(static_cast<int>(state.range(0)));
        // 2 units to the head pin at 7 per second, then a few steps into the crash.
        for (int i = 0; i < 20 && ball->transform()->position().z < 17.9f; ++i) Engine::Physics::Simulate(STEP);
        for (int i = 0; i < 6; ++i) Engine::Physics::Simulate(STEP);
        const auto start = std::chrono::steady_clock::now();
        Engine::Physics::Simulate(STEP);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_Physics3DStepBallAndPins)->ArgName("shape")->Arg(CAPSULE)->Arg(HULL)->Arg(BOX)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole throw: three seconds of fixed steps from the release to the pins at rest.
void BM_Physics3DThrow(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    for (auto _ : state) {
        auto app = std::make_unique<Engine::Application>(clock);
        Lane(static_cast<int>(state.range(0)));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 150; ++i) Engine::Physics::Simulate(STEP);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_Physics3DThrow)->ArgName("shape")->Arg(CAPSULE)->Arg(HULL)->Arg(BOX)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The pins standing still on the lane before the ball comes: a step of ten resting bodies.
void BM_Physics3DStepStandingPins(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    auto clock = std::make_shared<Engine::ManualClock>();
    auto app = std::make_unique<Engine::Application>(clock);
    std::vector<Engine::Rigidbody*> pins;
    Engine::Rigidbody* ball = Lane(static_cast<int>(state.range(0)), &pins);
    ball->SetIsKinematic(true);
    ball->transform()->SetPosition({0, 0.11f, 2});
    for (int i = 0; i < 10; ++i) Engine::Physics::Simulate(STEP);
    for (auto _ : state) {
        // Woken as a pin reset wakes them, so that none falls asleep while measured.
        for (Engine::Rigidbody* pin : pins) pin->WakeUp();
        Engine::Physics::Simulate(STEP);
    }
}
BENCHMARK(BM_Physics3DStepStandingPins)->ArgName("shape")->Arg(CAPSULE)->Arg(HULL)->Arg(BOX)->Unit(benchmark::kMicrosecond);

}  // namespace
