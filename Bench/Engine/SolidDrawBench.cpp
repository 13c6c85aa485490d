#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render3D/MeshRenderer.h"
#include "Engine/Render3D/SolidDrawList.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"

using namespace Engine;

namespace {

// A bowling lane of 15 solids (lane, two gutters, pin deck, back wall, ten capsule pins, a ball)
// on a 540 x 1170 screen, seen from a camera behind the ball looking down the lane.
struct Lane {
    std::unique_ptr<Application> app;
    Transform* ball = nullptr;
    Window window;

    MeshRenderer* Solid(PrimitiveShape shape, Vector3 at, Vector3 scale, Color color) {
        GameObject* object = GameObject::Create("Solid");
        object->transform()->SetPosition(at);
        object->transform()->SetLocalScale(scale);
        auto* solid = object->AddComponent<MeshRenderer>();
        solid->shape = shape;
        solid->color = color;
        return solid;
    }

    Lane() {
        Debug::SetConsoleEcho(false);
        app = std::make_unique<Application>(std::make_shared<ManualClock>());
        Screen::SetResolution(540, 1170);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
        cameraObject->AddComponent<Camera>();
        cameraObject->transform()->SetPosition({0, 1.2f, -2.5f});
        cameraObject->transform()->SetRotation(Quaternion::Euler(12, 0, 0));
        Solid(PrimitiveShape::Cube, {0, -0.05f, 9}, {1.05f, 0.1f, 18.3f}, {0.85f, 0.7f, 0.45f, 1});
        Solid(PrimitiveShape::Cube, {-0.65f, -0.12f, 9}, {0.24f, 0.1f, 18.3f}, {0.3f, 0.3f, 0.35f, 1});
        Solid(PrimitiveShape::Cube, {0.65f, -0.12f, 9}, {0.24f, 0.1f, 18.3f}, {0.3f, 0.3f, 0.35f, 1});
        Solid(PrimitiveShape::Cube, {0, -0.05f, 18.9f}, {1.6f, 0.1f, 1}, {0.8f, 0.65f, 0.4f, 1});
        Solid(PrimitiveShape::Cube, {0, 0.5f, 19.6f}, {2, 1, 0.2f}, {0.15f, 0.15f, 0.2f, 1});
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i <= row; ++i) {
                const float x = (static_cast<float>(i) - static_cast<float>(row) / 2) * 0.3f;
                Solid(PrimitiveShape::Capsule, {x, 0.19f, 18 + 0.26f * static_cast<float>(row)},
                      {0.12f, 0.19f, 0.12f}, {0.95f, 0.95f, 0.95f, 1});
            }
        ball = Solid(PrimitiveShape::Sphere, {0, 0.11f, 0}, {0.22f, 0.22f, 0.22f}, {0.2f, 0.3f, 0.8f, 1})
                   ->transform();
        app->Step();
    }
};

// The lane's draw list: every solid projected, culled, cut and shaded, then sorted.
void BM_SolidDrawListOfALane(benchmark::State& state) {
    Lane lane;
    for (auto _ : state) benchmark::DoNotOptimize(SolidDrawList().size());
}
BENCHMARK(BM_SolidDrawListOfALane)->Unit(benchmark::kMicrosecond);

// A frame brought up to date while the ball rolls down the lane, drawn in software.
void BM_LaneFrameBallRolling(benchmark::State& state) {
    Lane lane;
    const PixelSize size{540, 1170};
    lane.window.UpdateFrame(size);
    float z = 0;
    for (auto _ : state) {
        z = z > 17 ? 0 : z + 0.1f;
        lane.ball->SetPosition({0, 0.11f, z});
        benchmark::DoNotOptimize(lane.window.UpdateFrame(size).size());
    }
}
BENCHMARK(BM_LaneFrameBallRolling)->Unit(benchmark::kMillisecond);

}  // namespace
