#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/Window/Window.h"

using namespace Engine;

namespace {

// A field of 300 bubbles (10 x 30 circles of one unit) and a two-segment aiming line, seen by a
// camera fitted to a 10 x 16 box on a 540 x 1170 screen.
struct World {
    std::unique_ptr<Application> app;
    std::vector<SpriteRenderer*> sprites;
    Window window;

    World() {
        Debug::SetConsoleEcho(false);
        app = std::make_unique<Application>(std::make_shared<ManualClock>());
        Screen::SetResolution(540, 1170);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(Camera::OrthographicSizeToFit({10, 16}, camera->aspect()));
        for (int row = 0; row < 30; ++row)
            for (int column = 0; column < 10; ++column) {
                GameObject* bubble = GameObject::Create("Bubble");
                const float x = -4.5f + static_cast<float>(column) + (row % 2 ? 0.5f : 0);
                bubble->transform()->SetPosition({x, 10 - 0.866f * static_cast<float>(row), 0});
                auto* sprite = bubble->AddComponent<SpriteRenderer>();
                sprite->color = {0.2f + 0.2f * static_cast<float>(row % 4), 0.3f, 0.9f - 0.2f * static_cast<float>(column % 4), 1};
                sprite->SetSortingOrder(row % 3);
                sprites.push_back(sprite);
            }
        auto* line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
        line->SetPositions({{0, -7, 0}, {4.5f, -2, 0}, {1, 3, 0}});
        line->startWidth = line->endWidth = 0.1f;
        app->Step();
    }
};

// One whole frame of the world drawn in software.
void BM_WorldFrameOf300Sprites(benchmark::State& state) {
    World world;
    for (auto _ : state) benchmark::DoNotOptimize(world.window.RenderToTexture().width());
}
BENCHMARK(BM_WorldFrameOf300Sprites)->Unit(benchmark::kMillisecond);

// A frame brought up to date while one bubble flies across the field: the draw list, the
// comparison with the last frame and the redraw around the moved sprite.
void BM_WorldFrameOneSpriteMoving(benchmark::State& state) {
    World world;
    const PixelSize size{540, 1170};
    world.window.UpdateFrame(size);
    Transform* flying = world.sprites.front()->transform();
    float x = -4.5f;
    for (auto _ : state) {
        x = x > 4.5f ? -4.5f : x + 0.05f;
        flying->SetPosition({x, 0, 0});
        benchmark::DoNotOptimize(world.window.UpdateFrame(size).size());
    }
}
BENCHMARK(BM_WorldFrameOneSpriteMoving)->Unit(benchmark::kMillisecond);

}  // namespace
